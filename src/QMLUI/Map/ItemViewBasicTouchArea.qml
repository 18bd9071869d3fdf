import QtQuick 2.15

// The pointer area of a map card in the touch style: a long press picks the card's frame up and
// drags it. The card makes it in place of its native area, places it and hands in itself.
MouseArea {
    id: area
    objectName: "itemMouseArea"

    property Item row: null
    readonly property Item frame: row ? row.dragViewReference : null

    acceptedButtons: Qt.LeftButton

    onPressed: {
        mouse.accepted = true
        frame.Drag.hotSpot.x = mouse.x
        frame.Drag.hotSpot.y = mouse.y
        QtHandler.initDropTargetMarker(mouse.x, mouse.y, row)
    }
    onClicked: {
        row.changeSelectionToMe(mouse.modifiers)
        mouse.accepted = true
    }
    onDoubleClicked: row.handleDoubleClickAction()
    onPressAndHold: {
        mouse.accepted = true
        if (!row.isDragable)
            return
        frame.Drag.supportedActions = Qt.MoveAction
        frame.Drag.proposedAction = Qt.MoveAction
        frame.Drag.dragType = Drag.Internal
        frame.Drag.hotSpot.x = mouse.x
        frame.Drag.hotSpot.y = mouse.y
        drag.target = frame
        row.inDragOperation = true
        frame.Drag.start(Qt.MoveAction)
    }
    onPositionChanged: {
        if (!pressed || !row.inDragOperation)
            return
        var p = mapToItem(row.parent, mouse.x, mouse.y)
        QtHandler.updateMapDropTargetMarker(p.x, p.y, row)
    }
    onReleased: {
        QtHandler.removeMapDropTargetMarker()
        if (row.inDragOperation)
            QtHandler.dropNodeAt(row, mouse.x, mouse.y)
        drag.target = null
        row.inDragOperation = false
    }
    drag.onActiveChanged: row.inDragOperation = drag.active
}
