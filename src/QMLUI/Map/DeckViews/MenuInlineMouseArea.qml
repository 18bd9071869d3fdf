import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// Mouse area of library rows: every click comes again as triggered(mouse); a sideways swipe (a
// horizontal wheel or touch-pad gesture, or a horizontal drag on touch platforms) as swipedLeft().
// pixelScaleFactor comes from the host.
MouseArea {
    property string tooltip: ""
    property point origin: Qt.point(0, 0)
    property int dragThreshold: 32 * pixelScaleFactor
    property bool inAction_: false

    signal triggered(var mouse)
    signal swipedLeft()

    onPressed: {
        console.debug("MenuInlineMouseArea onPressed")
        mouse.accepted = true
        origin = Qt.point(mouse.x, mouse.y)
        inAction_ = true
    }
    onReleased: {
        console.debug("MenuInlineMouseArea onReleased")
        mouse.accepted = true
        inAction_ = false
    }
    onClicked: {
        console.debug("MenuInlineMouseArea onClicked")
        mouse.accepted = true
        inAction_ = false
        triggered(mouse)
    }
    onPositionChanged: {
        console.debug("MenuInlineMouseArea onPositionChanged")
        if (!inAction_)
            return
        if (Math.abs(mouse.x - origin.x) <= dragThreshold)
            return
        if (XATheme.platformOS === "android" || XATheme.platformOS === "ios")
            swipedLeft()
    }
    onWheel: {
        console.debug("MenuInlineMouseArea onWheel")
        if (wheel.angleDelta.x < -15) {
            swipedLeft()
            return
        }
        // A vertical wheel keeps scrolling the list that holds the row.
        wheel.accepted = false
    }
}
