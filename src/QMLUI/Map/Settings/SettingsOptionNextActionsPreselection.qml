import QtQuick 2.8
import ".."

// The date bucket the "Next Actions" review list selects when it opens.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Preselection")
    settingsKey: "reviewPreSelection"
    notification: "defaultReviewSettingsChanged"
    controlLines: 2

    MapExtInspectorInlinePicker8Elements {
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Someday")
        segment1Title: qsTr("Month")
        segment2Title: qsTr("Week")
        segment3Title: qsTr("Overdue")
        segment4Title: qsTr("Upcoming")
        segment5Title: qsTr("Yesterday")
        segment6Title: qsTr("Today")
        segment7Title: qsTr("Tomorrow")
    }
}
