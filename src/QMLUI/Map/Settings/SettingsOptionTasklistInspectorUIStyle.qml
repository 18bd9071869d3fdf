import QtQuick 2.8

// The look of the task inspector.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Task Inspector UI Style")
    settingsKey: "itemInspectorUIStyle"
    controlLines: 2

    SettingsOptionUIStylePicker {
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
    }
}
