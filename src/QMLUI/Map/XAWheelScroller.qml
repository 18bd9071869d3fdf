import QtQuick 2.15
import QtQuick.Controls 2.15

// Scrolls a Flickable as the desktop's lists do: a wheel notch moves the lines the desktop sets
// (three) of stepSize each, a high-resolution wheel or a touchpad its fraction of that or its
// pixels, and quick notches add up instead of being lost in a flick; Page Up/Down move a page,
// Home/End reach the ends. It lies over the flickable and takes no presses; Ctrl with the wheel
// stays with the view below.
MouseArea {
    id: scroller
    objectName: "wheelScroller"

    property Flickable flickable: null
    // A row: the grid's cell, else a list's average row.
    property real stepSize: !flickable ? 40 : flickable.cellHeight !== undefined ? flickable.cellHeight
                            : flickable.count > 0 && flickable.contentHeight > 0 ? flickable.contentHeight / flickable.count : 40

    acceptedButtons: Qt.NoButton

    function maxY_() {
        var f = flickable
        return f.originY + Math.max(0, f.contentHeight + f.topMargin + f.bottomMargin - f.height) - f.topMargin
    }
    function maxX_() {
        var f = flickable
        return f.originX + Math.max(0, f.contentWidth + f.leftMargin + f.rightMargin - f.width) - f.leftMargin
    }
    function scrollTo(x, y) {
        var f = flickable
        if (!f)
            return
        f.cancelFlick()
        var fromX = f.contentX
        var fromY = f.contentY
        if (f.flickableDirection !== Flickable.VerticalFlick)
            f.contentX = Math.max(f.originX - f.leftMargin, Math.min(maxX_(), x))
        f.contentY = Math.max(f.originY - f.topMargin, Math.min(maxY_(), y))
        // The view's bars show the move, as they do for a flick.
        var bars = f.ScrollBar
        if (f.contentX !== fromX && bars.horizontal && bars.horizontal.showMoved)
            bars.horizontal.showMoved()
        if (f.contentY !== fromY && bars.vertical && bars.vertical.showMoved)
            bars.vertical.showMoved()
    }
    function scrollBy(dx, dy) {
        if (flickable)
            scrollTo(flickable.contentX + dx, flickable.contentY + dy)
    }
    // Page and end keys; true when the key was one of them.
    function handleKey(event) {
        if (!flickable || (event.modifiers & ~(Qt.KeypadModifier | Qt.ControlModifier)))
            return false
        var page = Math.max(stepSize, flickable.height - stepSize)
        switch (event.key) {
        case Qt.Key_PageDown: scrollBy(0, page); return true
        case Qt.Key_PageUp: scrollBy(0, -page); return true
        case Qt.Key_Home: scrollTo(flickable.contentX, -Infinity); return true
        case Qt.Key_End: scrollTo(flickable.contentX, Infinity); return true
        }
        return false
    }

    onWheel: {
        if (!flickable || !flickable.interactive || (wheel.modifiers & Qt.ControlModifier)) {
            wheel.accepted = false
            return
        }
        var notch = Qt.styleHints.wheelScrollLines * stepSize
        var dx = wheel.pixelDelta.x !== 0 ? -wheel.pixelDelta.x : -wheel.angleDelta.x / 120 * notch
        var dy = wheel.pixelDelta.y !== 0 ? -wheel.pixelDelta.y : -wheel.angleDelta.y / 120 * notch
        if ((wheel.modifiers & Qt.ShiftModifier) && dx === 0) {
            dx = dy
            dy = 0
        }
        scrollBy(dx, dy)
        wheel.accepted = true
    }
}
