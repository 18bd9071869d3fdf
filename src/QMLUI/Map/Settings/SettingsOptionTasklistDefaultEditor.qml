import QtQuick 2.8
import ".."

// What a double click on a task opens.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Default Editor")
    settingsKey: "itemDefaultEditor"

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Inline Editor")
        segment1Title: qsTr("Details Inspector")
    }
}
