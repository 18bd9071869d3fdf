import QtQuick 2.8

// The path of the active database file, cut at its start so the file name stays visible.
SettingsOptionInfoText {
    function reload() {
        text = QtPreferencesHandler.pathForActiveDatabaseFile()
    }

    elide: Text.ElideLeft
    onVisibleChanged: if (visible) reload()
}
