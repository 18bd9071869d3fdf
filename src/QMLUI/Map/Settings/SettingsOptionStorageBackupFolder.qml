import QtQuick 2.8
import ".."

// Choose the folder the backups go to.
SettingsOptionButtonRow {
    id: settingsMenuOption

    label: qsTr("Backup Folder")

    MapExtInspectorInlineButton {
        objectName: "chooseFolderButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentTitle: qsTr("Choose...")
        segmentSelected: true
        onTriggered: {
            QtPreferencesHandler.chooseBackupFolder()
            settingsMenuOption.actionFinished()
        }
    }
}
