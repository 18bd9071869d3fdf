import QtQuick 2.8
import ".."

// Whether the screen chooses the scale of the interface or the factor below does; taken up at the
// next start, so nothing is told and the page shows a notice once it changed.
SettingsOptionChoice {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected
    property bool changed: false

    label: qsTr("UI Scaling")
    settingsKey: "appUIScaleFactorSource"
    notification: ""
    onStored: changed = true

    // Every value above "Manual" shows as "Manual".
    function segmentFor(value) {
        return value > 1 ? 1 : value
    }

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        anchors.fill: parent
        segment0Title: qsTr("System")
        segment1Title: qsTr("Manual")
    }
}
