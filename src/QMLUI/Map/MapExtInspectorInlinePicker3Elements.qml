import QtQuick 2.8

// A row of 3 equal segments, one shown as chosen; a click reports the segment's index and the
// host assigns segmentSelected. Tool tips are the host's: the picker only reports the pointer.
MapExtInspectorInlinePicker2Elements {
    property string segment2Title: "2"
    property string segment2ToolTip: "2"
    tabCount: 3
}
