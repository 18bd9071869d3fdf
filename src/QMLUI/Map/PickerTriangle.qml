import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The small triangle under the button that opened an in-place picker, its apex pointing up at
// the button. Hosts fill it in the colour of their dividing lines and repaint it when shown.
Canvas {
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int direction: 0
    property color strokeColor: "white"
    property color fillColor: "white"

    height: (XATheme.platformOS === "windows" || XATheme.platformOS === "osx" ? 7 : 10) * pixelScaleFactor
    width: 2 * height

    onPaint: {
        var centerX = Math.ceil(width / 2)
        var context = getContext("2d")
        context.lineWidth = 1
        context.strokeStyle = strokeColor
        context.fillStyle = fillColor
        context.beginPath()
        context.moveTo(centerX, 0)
        context.lineTo(width, height)
        context.lineTo(0, height)
        context.closePath()
        context.fill()
        context.stroke()
    }
}
