import QtQuick 2.8
import ".."

// The duration bucket the "By Duration" review list selects when it opens.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Preselection")
    settingsKey: "reviewByDurationPreSelection"
    notification: "defaultReviewSettingsChanged"
    controlLines: 2

    MapExtInspectorInlinePicker8Elements {
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Open")
        segment1Title: qsTr("10 mins")
        segment2Title: qsTr("30 mins")
        segment3Title: qsTr("1 hour")
        segment4Title: qsTr("2 hours")
        segment5Title: qsTr("4 hours")
        segment6Title: qsTr("1 day")
        segment7Title: qsTr("2 days")
    }
}
