import QtQuick 2.8
import ".."

// The system's language or a chosen one. "Manual" stands for every chosen language (1 English,
// 2 German, 3 French), which the language list below it picks; taken up at the next start.
SettingsOptionChoice {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("Language Selection")
    settingsKey: "appLanguage"
    sharedSegment: 1
    notification: ""
    onStored: {
        QtPreferencesHandler.updateAppLanguageSelection(value)
        changed = true
    }

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        anchors.fill: parent
        segment0Title: qsTr("System")
        segment1Title: qsTr("Manual")
    }
}
