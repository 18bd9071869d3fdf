import QtQuick 2.8

// Flag of the tree rows: a notched pennant, red while flagged. The host owns isFlagged.
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isFlagged: false
    property color cellBorderNormalFlagged: "#B32F34"
    property color cellBorderNormalUnflagged: "#C7C7CC"
    property color cellBorderHover: "#4d9adf"
    property bool isHovering: false

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    onIsFlaggedChanged: cellFrame.requestPaint()

    Canvas {
        id: cellFrame
        objectName: "cellFrame"
        anchors.fill: parent

        readonly property color strokeColor: container.isHovering ? container.cellBorderHover
            : (container.isFlagged ? container.cellBorderNormalFlagged : container.cellBorderNormalUnflagged)
        readonly property color fillColor: container.isFlagged ? container.cellBorderNormalFlagged
                                                               : container.cellBorderNormalUnflagged

        onPaint: {
            var ctx = getContext("2d")
            var w = width
            var h = height
            var n = Math.floor(w / 2)
            ctx.lineWidth = 1
            ctx.strokeStyle = strokeColor
            ctx.fillStyle = fillColor
            ctx.clearRect(0, 0, w, h)
            ctx.beginPath()
            ctx.moveTo(0, 0)
            ctx.lineTo(0, h)
            ctx.lineTo(n, h - n)
            ctx.lineTo(w, h)
            ctx.lineTo(w, 0)
            ctx.lineTo(0, 0)
            ctx.fill()
            ctx.stroke()
        }
        Component.onCompleted: requestPaint()
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            container.isHovering = true
            cellFrame.requestPaint()
        }
        onExited: {
            container.isHovering = false
            cellFrame.requestPaint()
        }
        onClicked: {
            container.isHovering = false
            cellFrame.requestPaint()
            container.clicked()
        }
    }
}
