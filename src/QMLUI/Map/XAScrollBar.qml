import QtQuick 2.15
import QtQuick.Controls 2.15

// A scroll bar wide enough to see and grab: shown while the user scrolls its view (a flick or a
// drag makes it active; the wheel and the keys go through XAWheelScroller, which calls showMoved)
// or while the pointer is over it, and faded out a moment after. Rows that come, go or change
// under a view that stays put move its position too, but not the user's eye: they show nothing.
ScrollBar {
    id: bar

    property real pixelScaleFactor: 1
    property bool recentlyMoved_: false

    hoverEnabled: true
    interactive: true
    minimumSize: 0.04
    padding: 2 * pixelScaleFactor

    function showMoved() {
        recentlyMoved_ = true
        fadeTimer_.restart()
    }

    Timer {
        id: fadeTimer_
        interval: 1200
        onTriggered: bar.recentlyMoved_ = false
    }

    contentItem: Rectangle {
        objectName: "scrollBarHandle"
        implicitWidth: (bar.hovered || bar.pressed ? 10 : 7) * bar.pixelScaleFactor
        implicitHeight: (bar.hovered || bar.pressed ? 10 : 7) * bar.pixelScaleFactor
        radius: Math.min(width, height) / 2
        color: bar.pressed ? "#505050" : "#808080"
        opacity: bar.size < 1.0 && (bar.policy === ScrollBar.AlwaysOn || bar.active || bar.hovered || bar.recentlyMoved_)
                 ? 0.85 : 0.0
        Behavior on opacity { NumberAnimation { duration: 250 } }
    }
}
