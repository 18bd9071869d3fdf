import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// One solid five-pointed star; the host sets its size and colour and handles the mouse.
Canvas {
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color color: "green"
    property color strokeColor_: color
    property color fillColor_: color
    property int strokeWidth_: 0

    height: (XATheme.platformOS === "windows" || XATheme.platformOS === "osx" ? 7 : 10) * pixelScaleFactor
    width: 2 * height

    onColorChanged: requestPaint()
    onStrokeColor_Changed: requestPaint()
    onFillColor_Changed: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        var w = width
        var h = height
        ctx.lineWidth = 1
        ctx.strokeStyle = strokeColor_
        ctx.fillStyle = fillColor_
        ctx.clearRect(0, 0, w, h)
        ctx.beginPath()
        ctx.moveTo(w / 2, 0)
        ctx.lineTo(Math.floor(0.825 * w), h)
        ctx.lineTo(0, Math.floor(0.374 * h))
        ctx.lineTo(w, Math.floor(0.374 * h))
        ctx.lineTo(Math.floor(0.175 * w), h)
        ctx.closePath()
        // Non-zero winding fills the pentagon where the path crosses itself: a solid star.
        ctx.fillRule = Qt.WindingFill
        ctx.fill()
        if (strokeWidth_ > 0)
            ctx.stroke()
    }

    Component.onCompleted: requestPaint()
}
