import QtQuick 2.8

// Progress bar of a task cell: a frame filled from the left in proportion to progress (0 to 100).
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int progress: 0
    property color emptyCellBorder: "#6D7783"
    property color fillColor: "#c0c0c0"

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Rectangle {
        id: cellFilling
        objectName: "cellFilling"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.floor(container.width / 100 * container.progress)
        color: container.fillColor
        border.width: 0
    }

    Rectangle {
        id: cellFrame
        objectName: "cellFrame"
        anchors.fill: parent
        color: "transparent"
        border.width: Math.floor(container.pixelScaleFactor)
        border.color: container.emptyCellBorder
    }

    MouseArea {
        anchors.fill: parent
        onClicked: container.clicked()
    }
}
