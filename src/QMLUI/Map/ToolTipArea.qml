import QtQuick 2.8

// Fills its parent and shows a ToolTip at its top-left corner once the pointer has rested inside for
// showDelay, hiding it hideDelay after the pointer left. Near a window edge the tip moves inwards.
MouseArea {
    id: mouseArea

    property alias tip: tip
    property alias text: tip.text
    property alias hideDelay: hideTimer.interval
    property alias showDelay: showTimer.interval

    // Keeps the whole tip inside the window, as near the area's top-left corner as it fits.
    function placeTip_() {
        var root = mouseArea
        while (root.parent)
            root = root.parent
        var corner = mouseArea.mapToItem(root, 0, 0)
        tip.x = Math.max(-corner.x, Math.min(0, root.width - tip.width - corner.x))
        tip.y = Math.max(-corner.y, Math.min(0, root.height - tip.height - corner.y))
    }

    anchors.fill: parent
    hoverEnabled: true

    Timer {
        id: showTimer
        interval: 1000
        running: mouseArea.containsMouse && !tip.visible
        onTriggered: {
            mouseArea.placeTip_()
            tip.show()
        }
    }

    Timer {
        id: hideTimer
        interval: 100
        running: !mouseArea.containsMouse && tip.visible
        onTriggered: tip.hide()
    }

    ToolTip {
        id: tip
    }
}
