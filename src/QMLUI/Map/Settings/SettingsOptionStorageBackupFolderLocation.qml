import QtQuick 2.8

// The folder the next backup goes to, cut at its start. chosenMissing: a folder was chosen but is
// gone, and the backups go to the default folder shown instead.
SettingsOptionInfoText {
    property bool chosenMissing: false

    function reload() {
        text = QtPreferencesHandler.activeBackupPath()
        var chosen = QtPreferencesHandler.getStringFromSettings("prefBackupPath", "") || ""
        chosenMissing = chosen !== "" && chosen !== text
    }

    elide: Text.ElideLeft
    onVisibleChanged: if (visible) reload()
}
