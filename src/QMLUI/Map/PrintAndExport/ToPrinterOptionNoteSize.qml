import QtQuick 2.8
import "../Settings"
import ".."

// How much of each note a printed task sheet shows. The choice stays in the row.
SettingsOptionFrame {
    id: settingsMenuOption

    property int currentSegmentSelection: noteSizeSelected.segmentSelected

    label: qsTr("Note Size")

    MapExtInspectorInlinePicker4Elements {
        id: noteSizeSelected
        objectName: "noteSizeSelected"
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segmentSelected: 1
        segment0Title: qsTr("Large")
        segment1Title: qsTr("Normal")
        segment2Title: qsTr("Small")
        segment3Title: qsTr("None")
        onTriggered: segmentSelected = newSegment
    }
}
