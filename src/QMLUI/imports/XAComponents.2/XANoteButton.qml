import QtQuick 2.8

// Note marker: four thin bars like lines of text, the last one shorter.
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color cellBorderNormal: "#6D7783"
    property color cellBorderHover: "#4d9adf"
    property color currentCellBorderColor: cellBorderNormal

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    // Four bars placed directly: the button is made for every task row that has a note.
    Item {
        id: cellFrame
        anchors.fill: parent

        Rectangle {
            objectName: "noteBar0"
            width: cellFrame.width
            height: 1 * container.pixelScaleFactor
            color: container.currentCellBorderColor
        }
        Rectangle {
            objectName: "noteBar1"
            y: 2 * container.pixelScaleFactor
            width: cellFrame.width
            height: 1 * container.pixelScaleFactor
            color: container.currentCellBorderColor
        }
        Rectangle {
            objectName: "noteBar2"
            y: 4 * container.pixelScaleFactor
            width: cellFrame.width
            height: 1 * container.pixelScaleFactor
            color: container.currentCellBorderColor
        }
        Rectangle {
            objectName: "noteBar3"
            y: 6 * container.pixelScaleFactor
            width: cellFrame.width - 3 * container.pixelScaleFactor
            height: 1 * container.pixelScaleFactor
            color: container.currentCellBorderColor
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: container.currentCellBorderColor = container.cellBorderHover
        onExited: container.currentCellBorderColor = container.cellBorderNormal
        onClicked: {
            container.currentCellBorderColor = container.cellBorderNormal
            container.clicked()
        }
    }
}
