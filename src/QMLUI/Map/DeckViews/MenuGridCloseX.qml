import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The cross of a close button, drawn from corner to corner; the host sets its size and colour.
Canvas {
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color color: "green"
    property color strokeColor_: color
    property color fillColor_: color
    property int strokeWidth_: 1

    height: (XATheme.platformOS === "windows" || XATheme.platformOS === "osx" ? 7 : 10) * pixelScaleFactor
    width: 2 * height

    onColorChanged: requestPaint()
    onStrokeColor_Changed: requestPaint()
    onFillColor_Changed: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        ctx.lineWidth = 1
        ctx.strokeStyle = strokeColor_
        ctx.fillStyle = fillColor_
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(width, height)
        ctx.closePath()
        if (strokeWidth_ > 0)
            ctx.stroke()
        ctx.beginPath()
        ctx.moveTo(width, 0)
        ctx.lineTo(0, height)
        ctx.closePath()
        if (strokeWidth_ > 0)
            ctx.stroke()
    }

    Component.onCompleted: requestPaint()
}
