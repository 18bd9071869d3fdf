import QtQuick 2.8

// 8 segments in two rows of 4, one shown as chosen; a click reports the segment's index and the
// host assigns segmentSelected. The picker is two line heights tall.
MapExtInspectorInlinePicker6Elements {
    property string segment6Title: "6"
    property string segment7Title: "7"
    property string segment6ToolTip: ""
    property string segment7ToolTip: ""
    tabCount: 4
}
