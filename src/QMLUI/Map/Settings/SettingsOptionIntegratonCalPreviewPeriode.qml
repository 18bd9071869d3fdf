import QtQuick 2.8
import ".."

// How many days ahead the calendar side bar lists.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Preview Period")
    settingsKey: "calsidebarPeriodeSelection"
    notification: "defaultCalSidebarSettingsChanged"

    MapExtInspectorInlinePicker4Elements {
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("5 days")
        segment1Title: qsTr("1 week")
        segment2Title: qsTr("2 weeks")
        segment3Title: qsTr("3 weeks")
    }
}
