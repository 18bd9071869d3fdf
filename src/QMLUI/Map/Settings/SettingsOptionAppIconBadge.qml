import QtQuick 2.8
import ".."

// Which count the badge on the program's taskbar button shows.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("App Icon Badge")
    settingsKey: "appIconBadge"
    notification: "defaultIconSettingsChanged"

    MapExtInspectorInlinePicker4Elements {
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("None")
        segment1Title: qsTr("Today")
        segment2Title: qsTr("Overdue")
        segment3Title: qsTr("Inbox")
    }
}
