import QtQuick 2.8
import ".."

// When the program backs the database up by itself, as it closes; read at closing, so nothing is told.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Automatic Backup")
    settingsKey: "prefBackupFrequencySelection"
    notification: ""

    MapExtInspectorInlinePicker4Elements {
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Never")
        segment1Title: qsTr("On Quit")
        segment2Title: qsTr("Daily")
        segment3Title: qsTr("Weekly")
    }
}
