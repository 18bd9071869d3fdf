import QtQuick 2.8

// When the last backup was made. The time with its caption is longer than the narrow column is
// wide, in German and French even at scale 1: it wraps to a second line rather than run out.
SettingsOptionInfoText {
    lines: 2

    function reload() {
        text = qsTr("Last Backup: ") + QtPreferencesHandler.getStringFromSettings("lastBackup", qsTr("Never"))
    }

    onVisibleChanged: if (visible) reload()
}
