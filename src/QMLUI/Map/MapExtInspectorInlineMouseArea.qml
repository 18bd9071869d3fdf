import QtQuick 2.15

// Beneath an inspector section: reports clicks, and turns a sideways drag or a sideways wheel
// movement into swipedRight, with which the panel slides out. pixelScaleFactor is the host's.
MouseArea {
    id: inlineMouseArea

    property point origin
    property int dragThreshold: 32 * pixelScaleFactor

    signal triggered(var mouse)
    signal swipedRight()

    onPressed: origin = Qt.point(mouse.x, mouse.y)
    onClicked: {
        console.debug("MapExtInspectorInlineMouseArea onClicked")
        inlineMouseArea.triggered(mouse)
    }
    onPositionChanged: {
        if (Math.abs(mouse.x - origin.x) > dragThreshold)
            inlineMouseArea.swipedRight()
    }
    onWheel: {
        console.debug("MapExtInspectorInlineMouseArea onWheel")
        if (wheel.angleDelta.x > 15) {
            inlineMouseArea.swipedRight()
            wheel.accepted = true
        } else {
            wheel.accepted = false
        }
    }
}
