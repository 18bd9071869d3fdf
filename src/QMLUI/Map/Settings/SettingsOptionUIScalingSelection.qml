import QtQuick 2.8
import ".."

// The scale of the whole interface, taken up at the next start; the page says so once it changed.
SettingsOptionChoice {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("UI Scale Factor")
    settingsKey: "appUIScaleFactor"
    notification: "defaultIconSettingsChanged"
    onStored: changed = true

    MapExtInspectorInlinePicker5Elements {
        id: _inlinePicker
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("1x")
        segment1Title: qsTr("1.5x")
        segment2Title: qsTr("2x")
        segment3Title: qsTr("3x")
        segment4Title: qsTr("4x")
    }
}
