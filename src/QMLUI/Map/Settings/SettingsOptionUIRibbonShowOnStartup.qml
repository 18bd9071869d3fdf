import QtQuick 2.8
import ".."

// Whether the ribbon shows when the program starts; read at the start, so nothing is told.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Show on Startup")
    settingsKey: "displayRibbonUIShowOnStartup"
    notification: ""

    MapExtInspectorInlinePicker3Elements {
        anchors.fill: parent
        segment0Title: qsTr("Hide")
        segment1Title: qsTr("Show")
        segment2Title: qsTr("Remember")
    }
}
