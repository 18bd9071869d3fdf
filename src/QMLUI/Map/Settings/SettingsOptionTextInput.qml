import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import ".."

// An option row whose control is a one-line text field. With a settingsKey it shows that text
// setting whenever it is shown and stores an edit when it is confirmed (Return or leaving the
// field), then tells the settings object; Escape goes back to the stored text. Without a key it
// stores nothing and the page reads text. A secret row masks what is typed.
SettingsOptionFrame {
    id: settingsMenuOption

    property string settingsKey: ""
    property string notification: "defaultNetworkSettingsChanged"
    property bool secret: false
    // Where set: a function of the typed text that gives why it cannot be stored, empty when it can.
    // A refused edit stays in the field, unstored, and refusal tells the page why.
    property var check: null
    property string refusal: ""
    // What the field shows now, typing included; assigning it replaces the field's text.
    property alias text: settingsInlineTextInput.typedText
    readonly property Item field: settingsInlineTextInput

    // After a store and its notification.
    signal stored(string value)

    function reload() {
        if (settingsKey === "")
            return
        settingsInlineTextInput.text = QtPreferencesHandler.getStringFromSettings(settingsKey, "")
        settingsInlineTextInput.defaultText = settingsInlineTextInput.text
        // A value stored before it was checked (or by hand) is named as well.
        refusal = check && settingsInlineTextInput.text !== "" ? check(settingsInlineTextInput.text) : ""
    }

    MapExtInspectorInlineTextInput {
        id: settingsInlineTextInput
        objectName: "settingsInlineTextInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 26 * pixelScaleFactor
        isEditable: true
        focus: true
        deactivatedColor: "#f6f6fa"
        echoMode: !settingsMenuOption.secret ? TextInput.Normal
            : (XATheme.platformOS === "ios" || XATheme.platformOS === "android") ? TextInput.PasswordEchoOnEdit
            : TextInput.Password

        onVisibleChanged: if (visible) settingsMenuOption.reload()
        onTitleUpdated: {
            if (settingsMenuOption.settingsKey === "")
                return
            settingsMenuOption.refusal = settingsMenuOption.check ? settingsMenuOption.check(title) : ""
            if (settingsMenuOption.refusal !== "")
                return
            QtPreferencesHandler.setStringForSettings(settingsMenuOption.settingsKey, title)
            // An edit the settings file did not take stays in the field, unstored and unannounced,
            // while the page says why.
            if (QtPreferencesHandler.settingsWriteFailure !== "")
                return
            if (settingsMenuOption.notification !== "")
                QtPreferencesHandler[settingsMenuOption.notification]()
            settingsMenuOption.stored(title)
            settingsMenuOption.reload()
        }
    }

    Component.onCompleted: if (settingsInlineTextInput.visible) reload()
}
