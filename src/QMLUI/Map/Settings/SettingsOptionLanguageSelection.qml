import QtQuick 2.8
import ".."

// The language chosen by hand (1 English, 2 German, 3 French), taken up at the next start.
SettingsOptionChoice {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("UI Language")
    settingsKey: "appLanguage"
    valueOffset: 1
    notification: ""
    onStored: {
        QtPreferencesHandler.updateAppLanguageSelection(value)
        changed = true
    }

    MapExtInspectorInlinePicker3Elements {
        id: _inlinePicker
        anchors.fill: parent
        segment0Title: qsTr("English")
        segment1Title: qsTr("Deutsch")
        segment2Title: qsTr("Français")
    }
}
