import QtQuick 2.8
import ".."

// The button that tries the server's values and, when they work, switches to the server.
SettingsOptionButtonRow {
    id: settingsMenuOption

    MapExtInspectorInlineButton {
        objectName: "connectButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentTitle: qsTr("Connect")
        segmentSelected: true
        onTriggered: settingsMenuOption.actionFinished()
    }
}
