import QtQuick 2.15

// A filled panel whose upper-left corner alone can be rounded, with a border along its left and top
// edges only, so it joins the panels to its right and below without a seam.
Item {
    id: mapExtContainerOverlayBackground
    objectName: "mapExtContainerOverlayBackground"

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color color: "white"
    property color borderColor: "white"
    property int borderWidth: 1
    property bool _fill: true
    property bool _stroke: true
    property int _topLeftRadius: 0

    onColorChanged: mapExtContainerOverlayBackgroundCanvas.requestPaint()
    onVisibleChanged: mapExtContainerOverlayBackgroundCanvas.requestPaint()

    Canvas {
        id: mapExtContainerOverlayBackgroundCanvas
        objectName: "mapExtContainerOverlayBackgroundCanvas"
        anchors.fill: parent

        property color fillColor: mapExtContainerOverlayBackground.color
        property color strokeColor: mapExtContainerOverlayBackground.borderColor

        onPaint: {
            var root = mapExtContainerOverlayBackground
            var rUL = root._topLeftRadius, rUR = 0, rLR = 0, rLL = 0
            var X = x, Y = y, W = width, H = height
            var ctx = getContext("2d")
            ctx.fillStyle = fillColor
            ctx.clearRect(0, 0, W, H)
            if (!visible)
                return
            ctx.beginPath()
            ctx.moveTo(X + rUL, Y)
            ctx.lineTo(X + W - rUR, Y)
            ctx.arcTo(X + W, Y, X + W, Y + rUR, rUR)
            ctx.lineTo(X + W, Y + H - rLR)
            ctx.arcTo(X + W, Y + H, X + W - rLR, Y + H, rLR)
            ctx.lineTo(X + rLL, Y + H)
            ctx.arcTo(X, Y + H, X, Y + H - rLL, rLL)
            ctx.lineTo(X, Y + rUL)
            ctx.arcTo(X, Y, X + rUL, Y, rUL)
            ctx.closePath()
            if (root._fill)
                ctx.fill()
            if (!root._stroke)
                return
            ctx.lineWidth = root.borderWidth
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            ctx.moveTo(X, Y + H)
            ctx.lineTo(X, Y + rUL)
            ctx.arcTo(X, Y, X + rUL, Y, rUL)
            ctx.lineTo(X + W, Y)
            ctx.stroke()
        }
    }
}
