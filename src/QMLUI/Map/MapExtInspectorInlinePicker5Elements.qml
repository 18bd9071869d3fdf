import QtQuick 2.8

// A row of 5 equal segments, one shown as chosen; a click reports the segment's index and the
// host assigns segmentSelected. Tool tips are the host's: the picker only reports the pointer.
MapExtInspectorInlinePicker2Elements {
    pixelScaleFactor: 1.0
    segment0ToolTip: ""
    segment1ToolTip: ""
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment4Title: "4"
    property string segment2ToolTip: ""
    property string segment3ToolTip: ""
    property string segment4ToolTip: ""
    tabCount: 5
}
