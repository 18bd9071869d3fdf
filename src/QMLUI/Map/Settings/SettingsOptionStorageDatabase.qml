import QtQuick 2.8
import ".."

// Create a new database file, show the active file's folder, or open another file.
SettingsOptionButtonRow {
    id: settingsMenuOption

    // Why the last "Create..." made no file; empty after a success or a cancelled dialog.
    property string failure: ""

    label: qsTr("Database")
    buttonCount: 3
    buttonWidth: Math.floor(controlArea.width / buttonCount - buttonSpacing / buttonCount * (buttonCount - 1))

    MapExtInspectorInlineButton {
        objectName: "createButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentTitle: qsTr("Create...")
        segmentSelected: true
        onTriggered: {
            settingsMenuOption.failure = QtPreferencesHandler.createDatabaseFile() || ""
            settingsMenuOption.actionFinished()
        }
    }
    MapExtInspectorInlineButton {
        objectName: "revealButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentTitle: qsTr("Reveal")
        segmentSelected: true
        onTriggered: QtPreferencesHandler.revealDatabaseFile()
    }
    MapExtInspectorInlineButton {
        objectName: "selectButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentTitle: qsTr("Select...")
        segmentSelected: true
        onTriggered: {
            settingsMenuOption.failure = QtPreferencesHandler.selectDatabaseFile() || ""
            settingsMenuOption.actionFinished()
        }
    }
}
