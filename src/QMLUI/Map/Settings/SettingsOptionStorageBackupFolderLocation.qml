import QtQuick 2.8

// The folder the next backup goes to, cut at its start.
SettingsOptionInfoText {
    function reload() {
        text = QtPreferencesHandler.activeBackupPath()
    }

    elide: Text.ElideLeft
    onVisibleChanged: if (visible) reload()
}
