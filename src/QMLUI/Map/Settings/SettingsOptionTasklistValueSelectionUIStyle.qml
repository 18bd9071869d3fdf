import QtQuick 2.8
import ".."

// How the inspector's value pickers open: as the system does, in place or as pop-overs.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Value Selection")
    settingsKey: "itemValueSelectionUIStyle"

    MapExtInspectorInlinePicker3Elements {
        anchors.fill: parent
        segment0Title: qsTr("System")
        segment1Title: qsTr("In Place")
        segment2Title: qsTr("Popover")
    }
}
