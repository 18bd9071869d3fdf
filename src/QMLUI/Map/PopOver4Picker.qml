import QtQuick 2.15
import QtQuick.Window 2.15
import com.brindlewax.XATheme 1.0

// The frame of every pop-over picker: a box with an optional pointer aimed at (pointToX, pointToY),
// drawn on the canvas. Items declared inside it go into the content area, which stays clear of the
// pointer. The frame places itself when it is shown and when its width or anchor changes; hosts set
// y (and may set x, which updateLayout then takes over).
Canvas {
    id: popOver

    default property alias content: placeholder.children

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"

    readonly property string _os: XATheme.platformOS
    readonly property bool _desktopFrame: _os === "windows" || _os === "winrt"
    readonly property bool _appleFrame: _os === "osx" || _os === "ios"

    property bool showHandle: _desktopFrame || _appleFrame
    // 0 pointer on the top edge, 1 on the bottom edge, 2 on the right edge, 3 on the left edge.
    property int direction: 0
    property int pointToX: 0
    property int pointToY: 0
    property int strokeWidth: _desktopFrame ? 1 * pixelScaleFactor : 1
    property color strokeColor: _desktopFrame || _os === "android" ? "#444444"
                              : _os === "osx" ? "#e2c0c0c0"
                              : _os === "ios" ? "transparent" : "#e2dddddd"
    property color fillColor: _desktopFrame ? "#ffffff" : "#f2ffffff"
    property int radius: _appleFrame ? 10 * pixelScaleFactor : 0
    property int _pointerSegmentSize: _desktopFrame ? 0 : _appleFrame ? 10 * pixelScaleFactor : 7 * pixelScaleFactor
    property int fontRenderType: Text.NativeRendering
    // The item a frame without a pointer is centred in, like a dialog.
    property var positioningTarget: undefined

    function _rootWidth() {
        return typeof QtHandler !== "undefined" && QtHandler ? QtHandler.rootObjectWidth() : 0
    }

    // Set once the frame is built: a frame declared hidden is visible for a moment while it is
    // created, and is not placed then.
    property bool _built: false

    function updateLayout() {
        if (!visible || !_built)
            return
        console.debug("POPOVER UPDATELAYOUT " + pointToX)
        if (!showHandle && positioningTarget !== undefined && positioningTarget !== null) {
            x = Math.round((positioningTarget.width - width) / 2)
            y = Math.round((positioningTarget.height - height) / 2)
        } else if (direction === 0 || direction === 1) {
            var margin = 4 * pixelScaleFactor
            var rootWidth = _rootWidth()
            var start = Math.round(pointToX - width / 2)
            if (start + width > rootWidth - margin)
                start = rootWidth - width - margin
            if (start < 0)
                start = margin
            x = start
        } else if (direction === 2) {
            x = pointToX - width
        } else if (direction === 3) {
            x = pointToX
        }
        keepInsideWindow_()
        requestPaint()
    }

    // A pop-over is seen whole: it is moved back inside its window where its place would cut it off.
    function keepInsideWindow_() {
        if (!visible || !_built || !parent || !Window.window)
            return
        var margin = 4 * pixelScaleFactor
        var origin = parent.mapToItem(null, 0, 0)
        var inside = function(start, size, room) {
            if (room <= 0 || (start >= 0 && start + size <= room))
                return start
            return Math.max(margin, Math.min(start, room - size - margin))
        }
        x = inside(origin.x + x, width, Window.width) - origin.x
        y = inside(origin.y + y, height, Window.height) - origin.y
    }

    // The outline as path calls on ctx; w and h are the canvas size.
    function buildOutline(ctx, w, h) {
        var r = radius
        if (!showHandle) {
            if (r === 0) {
                ctx.rect(0, 0, w, h)
                return
            }
            ctx.moveTo(r, 0)
            ctx.lineTo(w - r, 0)
            ctx.arcTo(w, 0, w, r, r)
            ctx.lineTo(w, h - r)
            ctx.arcTo(w, h, w - r, h, r)
            ctx.lineTo(r, h)
            ctx.arcTo(0, h, 0, h - r, r)
            ctx.lineTo(0, r)
            ctx.arcTo(0, 0, r, 0, r)
            ctx.closePath()
            return
        }
        var pointerWidth = _pointerSegmentSize * 2
        var pH = _pointerSegmentSize
        var midX = pointToX - x
        var midY = pointToY - y
        var sW = Math.round(pointerWidth / 2)
        var sH = Math.round(pointerWidth / 2)
        if (direction === 0) {
            ctx.moveTo(midX, 0)
            ctx.lineTo(midX + sW, pH)
            if (r === 0) {
                ctx.lineTo(w, pH)
                ctx.lineTo(w, h)
                ctx.lineTo(0, h)
                ctx.lineTo(0, pH)
            } else {
                ctx.lineTo(w - r, pH)
                ctx.arcTo(w, pH, w, pH + r, r)
                ctx.lineTo(w, h - r)
                ctx.arcTo(w, h, w - r, h, r)
                ctx.lineTo(r, h)
                ctx.arcTo(0, h, 0, h - r, r)
                ctx.lineTo(0, pH + r)
                ctx.arcTo(0, pH, r, pH, r)
            }
            ctx.lineTo(midX - sW, pH)
        } else if (direction === 1) {
            if (r === 0) {
                ctx.moveTo(0, 0)
                ctx.lineTo(w, 0)
                ctx.lineTo(w, h - pH)
            } else {
                ctx.moveTo(midX, 0)
                ctx.lineTo(w - r, 0)
                ctx.arcTo(w, 0, w, r, r)
                ctx.lineTo(w, h - pH - r)
                ctx.arcTo(w, h - pH, w - r, h - pH, r)
            }
            ctx.lineTo(midX + sW, h - pH)
            ctx.lineTo(midX, h)
            ctx.lineTo(midX - sW, h - pH)
            if (r === 0) {
                ctx.lineTo(0, h - pH)
            } else {
                ctx.lineTo(r, h - pH)
                ctx.arcTo(0, h - pH, 0, h - pH - r, r)
                ctx.lineTo(0, r)
                ctx.arcTo(0, 0, r, 0, r)
            }
        } else if (direction === 2) {
            if (r === 0) {
                ctx.moveTo(0, 0)
                ctx.lineTo(w - pH, 0)
            } else {
                ctx.moveTo(Math.floor(w / 2), 0)
                ctx.lineTo(w - pH - r, 0)
                ctx.arcTo(w - pH, 0, w - pH, r, r)
            }
            ctx.lineTo(w - pH, midY - sH)
            ctx.lineTo(w, midY)
            ctx.lineTo(w - pH, midY + sH)
            if (r === 0) {
                ctx.lineTo(w - pH, h)
                ctx.lineTo(0, h)
            } else {
                ctx.lineTo(w - pH, h - r)
                ctx.arcTo(w - pH, h, w - pH - r, h, r)
                ctx.lineTo(r, h)
                ctx.arcTo(0, h, 0, h - r, r)
                ctx.lineTo(0, r)
                ctx.arcTo(0, 0, r, 0, r)
            }
        } else if (direction === 3) {
            // The mirror image of the right-hand pointer.
            ctx.moveTo(w, 0)
            ctx.lineTo(pH, 0)
            ctx.lineTo(pH, midY - sH)
            ctx.lineTo(0, midY)
            ctx.lineTo(pH, midY + sH)
            ctx.lineTo(pH, h)
            ctx.lineTo(w, h)
        } else {
            ctx.rect(0, 0, w, h)
            return
        }
        ctx.closePath()
    }

    onPaint: {
        // A hidden frame draws nothing: the canvas would hold a picture of its size until it is
        // shown (a pop-over made ahead and never opened). Showing it paints it.
        if (!visible)
            return
        var ctx = getContext("2d")
        ctx.clearRect(0, 0, width, height)
        ctx.lineWidth = strokeWidth
        ctx.strokeStyle = strokeColor
        ctx.fillStyle = fillColor
        ctx.beginPath()
        buildOutline(ctx, width, height)
        ctx.fill()
        ctx.stroke()
    }

    Component.onCompleted: {
        _built = true
        if (visible) {
            updateLayout()
            requestPaint()
        }
    }
    onVisibleChanged: {
        updateLayout()
        if (visible)
            requestPaint()
    }
    onWidthChanged: updateLayout()
    onPointToXChanged: updateLayout()
    // Hosts place the pop-over's top themselves, before or after it is shown.
    onYChanged: keepInsideWindow_()
    onHeightChanged: keepInsideWindow_()

    // Under the content, so the content gets its input first.
    PickerInputShield {}

    Item {
        id: placeholder
        objectName: "popOverContent_"
        anchors.fill: parent
        readonly property int _p: popOver._pointerSegmentSize
        readonly property bool _vertical: popOver.direction === 0 || popOver.direction === 1
        anchors.topMargin: popOver.showHandle ? (popOver.direction === 0 ? _p : 0) : (_vertical ? _p / 2 : 0)
        anchors.bottomMargin: popOver.showHandle ? (popOver.direction === 1 ? _p : 0) : (_vertical ? _p / 2 : 0)
        anchors.leftMargin: !popOver.showHandle ? 0 : popOver.direction === 2 ? _p : popOver.direction === 3 ? 2 * _p : 0
        anchors.rightMargin: !popOver.showHandle ? 0 : popOver.direction === 2 ? 2 * _p : popOver.direction === 3 ? _p : 0
    }
}
