import QtQuick 2.8
import ".."

// Whether a list opens with its tasks compact, expanded or as last chosen.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Task Style on Load")
    settingsKey: "displayTaskShowPreviewOnLoad"

    MapExtInspectorInlinePicker3Elements {
        anchors.fill: parent
        segment0Title: qsTr("Compact")
        segment1Title: qsTr("Expanded")
        segment2Title: qsTr("Remember")
    }
}
