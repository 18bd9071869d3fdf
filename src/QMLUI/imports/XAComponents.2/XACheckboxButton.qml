import QtQuick 2.8

// Completion check box of task cards and tree rows. The host owns isChecked and answers clicked().
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isChecked: false
    property bool isSmallControl: false
    property color cellBorderNormal: "#89919B"
    property color cellBorderHover: "#4d9adf"
    property color emptyCellBorder: cellBorderNormal

    signal clicked()

    width: isSmallControl ? Math.floor(14 * pixelScaleFactor) : 25 * pixelScaleFactor
    height: isSmallControl ? Math.floor(14 * pixelScaleFactor) : 22 * pixelScaleFactor

    Rectangle {
        id: cellFrame
        objectName: "cellFrame"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.floor((container.isSmallControl ? 14 : 22) * container.pixelScaleFactor)
        height: width
        color: "transparent"
        border.width: 1
        border.color: container.emptyCellBorder

        // Wider than the frame: the long stroke reaches past its right edge.
        Image {
            id: itemCompletedImage
            objectName: "itemCompletedImage"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: Math.floor((container.isSmallControl ? 14 : 25) * container.pixelScaleFactor)
            height: Math.floor((container.isSmallControl ? 14 : 22) * container.pixelScaleFactor)
            smooth: true
            visible: container.isChecked
            source: container.isChecked ? "pics/ActionCheckboxTaskOn25" + container.hidpi + ".png" : ""
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: container.emptyCellBorder = container.cellBorderHover
        onExited: container.emptyCellBorder = container.cellBorderNormal
        onClicked: {
            container.emptyCellBorder = container.cellBorderNormal
            container.clicked()
        }
    }
}
