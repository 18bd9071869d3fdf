import QtQuick 2.8
import ".."

// Whether the calendar side bar shows when the program starts.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Show on Startup")
    settingsKey: "displayCalSidebarUIShowOnStartup"

    MapExtInspectorInlinePicker3Elements {
        anchors.fill: parent
        segment0Title: qsTr("Hide")
        segment1Title: qsTr("Show")
        segment2Title: qsTr("Remember")
    }
}
