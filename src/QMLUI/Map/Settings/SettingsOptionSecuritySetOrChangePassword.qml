import QtQuick 2.8
import ".."

// The universal password's row: one button, "Set Password" while none is stored, else "Change
// Password"; pressing it asks the page to open the password fields.
SettingsOptionButtonRow {
    id: settingsMenuOption

    property alias segment1Enabled: settingsButton1.enabled
    property alias segment1Selected: settingsButton1.segmentSelected

    function reload() {
        settingsButton1.reload()
    }

    label: qsTr("Universal Password")

    MapExtInspectorInlineButton {
        id: settingsButton1
        objectName: "settingsButton1"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentSelected: true

        function reload() {
            segmentTitle = QtPreferencesHandler.getStringFromSettings("PWLevel99", "") !== ""
                ? qsTr("Change Password") : qsTr("Set Password")
        }

        onVisibleChanged: if (visible) reload()
        onTriggered: {
            settingsMenuOption.actionFinished()
            reload()
        }
    }
}
