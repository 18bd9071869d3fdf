import QtQuick 2.8
import ".."

// Whether the ribbon folds up when the window gets low. The map container keeps what it read until
// the display settings change, and acts on it at its next change of height: the pick is told.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Hide on small screen")
    settingsKey: "displayRibbonUIHideOnSmallScreen"

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Auto-Hide")
        segment1Title: qsTr("Keep")
    }
}
