import QtQuick 2.8

// When the last backup was made.
SettingsOptionInfoText {
    function reload() {
        text = qsTr("Last Backup: ") + QtPreferencesHandler.getStringFromSettings("lastBackup", qsTr("Never"))
    }

    onVisibleChanged: if (visible) reload()
}
