import QtQuick 2.8
import ".."

// Whether the ribbon folds up when the window gets low; the map container reads it at its next
// change of height, so nothing is told.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Hide on small screen")
    settingsKey: "displayRibbonUIHideOnSmallScreen"
    notification: ""

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Auto-Hide")
        segment1Title: qsTr("Keep")
    }
}
