import QtQuick 2.8
import ".."

// The row of the button that saves the new password; the page does the saving.
SettingsOptionButtonRow {
    id: settingsMenuOption

    MapExtInspectorInlineButton {
        objectName: "savePasswordButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentTitle: qsTr("Set new Password")
        segmentSelected: true
        onTriggered: settingsMenuOption.actionFinished()
    }
}
