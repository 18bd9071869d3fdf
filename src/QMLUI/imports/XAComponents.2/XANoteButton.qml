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

    Item {
        id: cellFrame
        anchors.fill: parent

        Column {
            anchors.fill: parent
            spacing: 0
            Repeater {
                model: 4
                Item {
                    width: cellFrame.width
                    height: 2 * container.pixelScaleFactor
                    Rectangle {
                        objectName: "noteBar" + index
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.rightMargin: index === 3 ? 3 * container.pixelScaleFactor : 0
                        height: 1 * container.pixelScaleFactor
                        color: container.currentCellBorderColor
                        border.width: 0
                    }
                }
            }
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
