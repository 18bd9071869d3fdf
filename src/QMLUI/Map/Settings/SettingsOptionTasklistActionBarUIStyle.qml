import QtQuick 2.8

// The look of the action bar.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Action Bar")
    settingsKey: "actionBarUIStyle"
    controlLines: 2

    SettingsOptionUIStylePicker {
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
    }
}
