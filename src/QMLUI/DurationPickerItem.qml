import QtQuick 2.8

// A row of a scrolling step list (the delegate of parentListView): its label, white and larger
// while it is the list's current row. A press on another row flashes a dark highlight for at
// least highlightInterval and makes that row current.
Rectangle {
    id: durationPickerItem

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string durationIndex: ""
    property bool pressed: itemMouse.pressed || highlightTimer.running
    property bool isCurrentItem: ListView.isCurrentItem
    property var parentListView: undefined
    property int highlightInterval: 200

    readonly property string rowLabel: typeof label !== "undefined" && label !== null ? String(label) : ""

    width: parent ? parent.width : 0
    height: 52 * pixelScaleFactor
    color: "transparent"

    Rectangle {
        objectName: "pressHighlight"
        anchors.fill: parent
        anchors.margins: -1 * durationPickerItem.pixelScaleFactor
        color: "black"
        opacity: durationPickerItem.pressed ? 0.3 : 0

        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
        }
    }

    Text {
        objectName: "label"
        anchors.centerIn: parent
        text: durationPickerItem.rowLabel
        textFormat: Text.PlainText
        color: durationPickerItem.isCurrentItem ? "white" : "#acadac"
        font.pixelSize: (durationPickerItem.isCurrentItem ? 17 : 15) * durationPickerItem.pixelScaleFactor
    }

    MouseArea {
        id: itemMouse
        objectName: "itemMouse"
        anchors.fill: parent
        enabled: !durationPickerItem.isCurrentItem
        // The highlight stays for the whole interval, also after a short click.
        onPressed: highlightTimer.restart()
        onClicked: durationPickerItem.parentListView.currentIndex = index
    }

    Timer {
        id: highlightTimer
        objectName: "highlightTimer"
        interval: durationPickerItem.highlightInterval
        repeat: false
    }
}
