import QtQuick 2.8
import ".."

// The display theme of the library and the bars.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("UI Style")
    settingsKey: "displayLibraryUIStyle4Selection"

    MapExtInspectorInlinePicker4Elements {
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("Light")
        segment1Title: qsTr("Dark")
        segment2Title: qsTr("Classic")
        segment3Title: qsTr("Modern")
    }
}
