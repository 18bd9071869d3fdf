import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import ".."

// Show the backup folder, or back the database up now. The copy runs in the background; the button
// says "Working..." until the settings object reports the end, then actionFinished follows.
SettingsOptionButtonRow {
    id: settingsMenuOption

    readonly property bool working: QtPreferencesHandler.backupRunning
    // Why the last backup failed; empty after a success.
    property string failure: ""

    label: qsTr("Backup")

    MapExtInspectorInlineButton {
        objectName: "revealBackupButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        visible: XATheme.platformOS === "osx" || XATheme.platformOS === "windows"
        segmentTitle: qsTr("Reveal")
        segmentSelected: true
        onTriggered: QtPreferencesHandler.revealBackupPath()
    }
    MapExtInspectorInlineButton {
        objectName: "backupNowButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        enabled: !settingsMenuOption.working
        segmentTitle: settingsMenuOption.working ? qsTr("Working...") : qsTr("Backup Now")
        segmentSelected: !settingsMenuOption.working
        onTriggered: {
            // The reason of an earlier failure goes while this backup runs; its own end says how it went.
            settingsMenuOption.failure = ""
            QtPreferencesHandler.backupDatabase()
        }
    }

    Connections {
        target: QtPreferencesHandler
        function onBackupFinished(success, message) {
            settingsMenuOption.failure = success ? "" : (message !== "" ? message : qsTr("The backup failed."))
            settingsMenuOption.actionFinished()
        }
    }
}
