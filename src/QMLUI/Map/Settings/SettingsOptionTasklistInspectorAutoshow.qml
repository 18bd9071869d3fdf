import QtQuick 2.8
import ".."

// Whether selecting a task opens the task inspector.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Show on Task select")
    settingsKey: "itemUIAutoshowInspector"

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Manual Show")
        segment1Title: qsTr("Auto Show")
    }
}
