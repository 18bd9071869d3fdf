import QtQuick 2.15

// The painted background of a ribbon tab: a fill whose upper corners may be rounded and an outline
// open at the bottom, so a selected tab opens into the panel below it.
Item {
    id: ribbonTabButtonBackgroundItem
    objectName: "ribbonTabButtonBackgroundItem"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color color: "white"
    property color strokeColor: "white"
    property int borderWidth: 1
    property bool _fill: true
    property bool _stroke: true
    property int _topRadius: 0

    clip: true

    onColorChanged: if (visible) ribbonTabButtonBackgroundCanvas.requestPaint()
    onStrokeColorChanged: if (visible) ribbonTabButtonBackgroundCanvas.requestPaint()
    on_StrokeChanged: if (visible) ribbonTabButtonBackgroundCanvas.requestPaint()
    // A hidden background clears itself; shown again it paints anew.
    onVisibleChanged: ribbonTabButtonBackgroundCanvas.requestPaint()

    Canvas {
        id: ribbonTabButtonBackgroundCanvas
        objectName: "ribbonTabButtonBackgroundCanvas"
        property color strokeColor: ribbonTabButtonBackgroundItem.strokeColor
        property color fillColor: ribbonTabButtonBackgroundItem.color

        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d")
            var w = width
            var h = height
            var r = { upperLeft: ribbonTabButtonBackgroundItem._topRadius, upperRight: ribbonTabButtonBackgroundItem._topRadius,
                      lowerLeft: 0, lowerRight: 0 }
            ctx.fillStyle = fillColor
            ctx.clearRect(0, 0, w, h)
            if (!visible)
                return
            if (ribbonTabButtonBackgroundItem._fill) {
                if (ribbonTabButtonBackgroundItem._topRadius === 0) {
                    ctx.fillRect(0, 0, w, h)
                } else {
                    ctx.beginPath()
                    ctx.moveTo(r.upperLeft + 1, 0)
                    ctx.lineTo(w - r.upperRight - 1, 0)
                    ctx.arcTo(w - 1, 0, w - 1, r.upperRight, r.upperRight)
                    ctx.lineTo(w - 1, h - r.lowerRight)
                    ctx.arcTo(w - 1, h, w - r.lowerRight - 1, h, r.lowerRight)
                    ctx.lineTo(r.lowerLeft + 1, h)
                    ctx.arcTo(1, h, 1, h - r.lowerLeft, r.lowerLeft)
                    ctx.lineTo(1, r.upperLeft)
                    ctx.arcTo(1, 0, r.upperLeft + 1, 0, r.upperLeft)
                    ctx.closePath()
                    ctx.fill()
                }
            }
            if (!ribbonTabButtonBackgroundItem._stroke)
                return
            var b = ribbonTabButtonBackgroundItem.borderWidth
            ctx.lineWidth = b
            ctx.strokeStyle = strokeColor
            ctx.beginPath()
            ctx.moveTo(b, h)
            ctx.lineTo(b, r.upperLeft + b)
            ctx.arcTo(b, b, b + r.upperLeft, b, r.upperLeft)
            ctx.lineTo(w - r.upperRight - b, b)
            ctx.arcTo(w - b, b, w - b, b + r.upperRight, r.upperRight)
            ctx.lineTo(w - b, h)
            ctx.stroke()
        }
    }
}
