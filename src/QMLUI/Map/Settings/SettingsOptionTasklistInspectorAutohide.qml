import QtQuick 2.8
import ".."

// Whether deselecting the last task closes the task inspector.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Hide on Task deselect")
    settingsKey: "itemUIAutohideInspector"

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Manual Hide")
        segment1Title: qsTr("Auto Hide")
    }
}
