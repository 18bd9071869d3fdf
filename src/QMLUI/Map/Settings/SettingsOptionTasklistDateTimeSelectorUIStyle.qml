import QtQuick 2.8

// The look of the date and time selector bar.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Date / Time Selector")
    settingsKey: "dateTimeSelectorUIStyle"
    controlLines: 2

    SettingsOptionUIStylePicker {
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
    }
}
