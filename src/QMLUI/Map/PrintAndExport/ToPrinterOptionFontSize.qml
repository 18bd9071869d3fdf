import QtQuick 2.8
import "../Settings"
import ".."

// The font size of a printed task sheet. The choice stays in the row.
SettingsOptionFrame {
    id: settingsMenuOption

    property int currentSegmentSelection: fontSizeSelector.segmentSelected

    label: qsTr("Font Size")

    MapExtInspectorInlinePicker3Elements {
        id: fontSizeSelector
        objectName: "fontSizeSelector"
        anchors.fill: parent
        segmentSelected: 1
        segment0Title: qsTr("Large")
        segment1Title: qsTr("Normal")
        segment2Title: qsTr("Small")
        onTriggered: segmentSelected = newSegment
    }
}
