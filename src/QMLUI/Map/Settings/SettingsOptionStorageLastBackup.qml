import QtQuick 2.8
import com.brindlewax.LocaleHelper 1.0

// When the last backup was made. The time with its caption is longer than the narrow column is
// wide, in German and French even at scale 1: it wraps to a second line rather than run out.
SettingsOptionInfoText {
    lines: 2

    // The stored time names its day and month in the system's language; shown in the program's.
    LocaleHelper { id: localeHelper }

    function reload() {
        text = qsTr("Last Backup: ")
            + localeHelper.lastBackupText(QtPreferencesHandler.getStringFromSettings("lastBackup", qsTr("Never")))
    }

    onVisibleChanged: if (visible) reload()
}
