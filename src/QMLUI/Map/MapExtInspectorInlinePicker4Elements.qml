import QtQuick 2.8

// A row of 4 equal segments, one shown as chosen; a click reports the segment's index and the
// host assigns segmentSelected. Tool tips are the host's: the picker only reports the pointer.
MapExtInspectorInlinePicker2Elements {
    pixelScaleFactor: 1.0
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"
    tabCount: 4
}
