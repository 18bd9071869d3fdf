import QtQuick 2.8

// The look of the top bar.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Top Bar")
    settingsKey: "topBarUIStyle"
    controlLines: 2

    SettingsOptionUIStylePicker {
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
    }
}
