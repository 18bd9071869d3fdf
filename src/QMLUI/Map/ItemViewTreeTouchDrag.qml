import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The touch-style gesture of a task row: press and hold arms a drag that carries the drag marker
// through the scene, a sideways move swipes the row open on its accessory buttons, a click selects
// and a double click opens the task. Fills the row, so x and y here are the row's. The row hands in
// itself, its frame, its swipe buttons, its task line and its drag-scroll timer.
Item {
    id: touch

    property Item row: null
    property Item frame: null
    property Item swipeButtons: null
    property Item taskLine: null
    // Started and stopped with the drag: running, interval, start(), stop().
    property QtObject scrollTimer: null
    readonly property real s: row ? row.pixelScaleFactor : 1
    readonly property Item marker: dragMarker_
    readonly property Item area: itemLeftInternalDragMouseArea_

    anchors.fill: parent

    // The first item below `item` with that object name.
    function _find(item, name) {
        if (!item)
            return null
        for (var i = 0; i < item.children.length; ++i) {
            var child = item.children[i]
            if (child.objectName === name)
                return child
            var found = _find(child, name)
            if (found)
                return found
        }
        return null
    }

    MouseArea {
        id: itemLeftInternalDragMouseArea_
        objectName: "itemLeftInternalDragMouseArea_"
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        visible: touch.row !== null && touch.row.mobileDragStyle && touch.row.itemIsDragable
        enabled: visible

        property point origin: Qt.point(0, 0)
        property int dragThreshold: 32 * touch.s
        property var _nativeParent
        property int _nativeParentX: 0
        property int _nativeParentY: 0
        property bool _dragStartedHere: false

        // Presses left of the completion box's right edge or right of the flag's left edge are
        // theirs: the controls of the task line stay reachable.
        function leftActionInset() {
            var box = touch._find(touch.taskLine, "itemCompletedImage")
            return box ? box.mapToItem(itemLeftInternalDragMouseArea_, box.width, 0).x : 0
        }

        function rightActionInset() {
            var flag = touch._find(touch.taskLine, "itemFlaggedActionArea")
            return flag ? flag.mapToItem(itemLeftInternalDragMouseArea_, 0, 0).x : width
        }

        function outsideInsets(x) {
            return x < leftActionInset() || x > rightActionInset()
        }

        onPressed: {
            _dragStartedHere = false
            origin = Qt.point(mouse.x, mouse.y)
            var row = touch.row
            if (row.accessoryButtonVisible) {
                // A press on an open row only closes it.
                mouse.accepted = false
                QtHandler.hideAccessoryButtons()
                return
            }
            QtHandler.endSwipeForAllNodes(row)
            row.swipeOngoing = false
            row.swipeStarted = false
            if (XATheme.platformOS === "winrt" && mouse.x <= 10 * touch.s) {
                // The drag handle's place arms a drag at once.
                _dragStartedHere = true
                row.inLongPressOperation = true
                _nativeParent = undefined
                return
            }
            if (outsideInsets(mouse.x)) {
                mouse.accepted = false
                return
            }
            _nativeParent = undefined
        }

        onPressAndHold: {
            var row = touch.row
            if (row.accessoryButtonVisible || row.swipeOngoing)
                return
            // The children stay out of the list while their parent is dragged.
            if (row.itemHasChildren && !row.itemIsCollapsed) {
                row.itemIsCollapsed = true
                row.itemCollapseIsTemporaryForDrag = true
                QtHandler.collapseItem(row.itemUID, row.itemProjectUID)
            }
            _dragStartedHere = true
            row.inLongPressOperation = true
            origin = Qt.point(mouse.x, mouse.y)
        }

        onPositionChanged: {
            var row = touch.row
            if (_dragStartedHere && !row.inDragOperation && !row.swipeOngoing) {
                dragMarker_._mobileDragInsetStartX = mouse.x
                dragMarker_._mobileDragInsetDragItemStartX = mapToItem(sceneRoot(), 0, 0).x
                startDragForAction(mouse)
            } else if (!row.inDragOperation) {
                swipeTo(mouse.x)
            } else {
                // The marker moves up and down only, unless the pointer leaves the row to the left.
                dragMarker_._mobileDragInsetCurrentX = mouse.x
                if (mouse.x > 0)
                    dragMarker_.x = dragMarker_._mobileDragInsetDragItemStartX
            }
        }

        onReleased: {
            var row = touch.row
            // A swipe let go before its button was all out snaps back.
            if (row.accessoryButtonPartiallyVisible && !row.accessoryButtonFullyVisible && row.swipeOngoing)
                QtHandler.hideAccessoryButtons()
            QtHandler.unlockScrollInList()
            if (row.inDragOperation) {
                touch.scrollTimer.stop()
                var result = dragMarker_.Drag.drop()
                dragMarker_.Drag.active = false
                drag.target = null
                row.inDragOperation = false
                // After a taken drop the reload replaces the row; else the row comes back.
                if (result === Qt.IgnoreAction)
                    putMarkerBack()
            }
            if (row.itemHasChildren && row.itemIsCollapsed && row.itemCollapseIsTemporaryForDrag) {
                row.itemCollapseIsTemporaryForDrag = false
                QtHandler.expandItem(row.itemUID, row.itemProjectUID)
            }
            row.inLongPressOperation = false
            _dragStartedHere = false
        }

        onClicked: {
            var row = touch.row
            if (row.swipeStarted) {
                row.endSwipeAction()
                return
            }
            if (row.accessoryButtonVisible) {
                QtHandler.hideAccessoryButtons()
                QtHandler.unlockScrollInList()
                return
            }
            if (outsideInsets(mouse.x)) {
                mouse.accepted = false
                return
            }
            // A tap selects alone, whatever keys are held.
            row.changeSelectionToMe(0)
            if (QtHandler.autoshowTaskInspector())
                QtHandler.showTaskInspector()
        }

        onDoubleClicked: touch.row.handleDoubleClickAction()

        function sceneRoot() {
            // Without a scene root the marker stays among the rows.
            return QtHandler.sceneRoot() || touch.row.parent
        }

        // Uncovers the button on the side the pointer moved away from, by the distance moved.
        function swipeTo(x) {
            var left = origin.x - x
            var right = x - origin.x
            if (left > dragThreshold)
                uncover(touch.swipeButtons.rightButton, "rightMargin", left)
            else if (right > dragThreshold)
                uncover(touch.swipeButtons.leftButton, "leftMargin", right)
            else
                touch.row.hideAccessoryButtons()
        }

        function uncover(button, margin, distance) {
            var row = touch.row
            row.startSwipeAction()
            var d = distance
            if (d >= button.width) {
                d = button.width
                row.accessoryButtonFullyVisible = true
                row.swipeOngoing = false
            } else {
                QtHandler.lockScrollInList()
                row.accessoryButtonPartiallyVisible = true
                row.swipeOngoing = true
            }
            touch.frame.anchors[margin] = d + (touch.frame.radius > 0 ? 4 * touch.s : 0)
            button.opacity = d / button.width
            button.visible = true
        }

        function startDragForAction(mouse) {
            var row = touch.row
            QtHandler.endEdit(true)
            if (!row.isDragable || row.accessoryButtonVisible || row.swipeOngoing)
                return
            _nativeParent = dragMarker_.parent
            _nativeParentX = dragMarker_.x
            _nativeParentY = dragMarker_.y
            var root = sceneRoot()
            var p = mapToItem(root, 0, 0)
            dragMarker_.parent = root
            dragMarker_.x = p.x
            dragMarker_.y = p.y
            dragMarker_.visible = true
            drag.target = dragMarker_
            dragMarker_.Drag.keys = row.composeDragKeys()
            dragMarker_.Drag.mimeData = row.composeDragMimeData()
            row.inDragOperation = true
            // The marker stands in for the row while it moves.
            row.opacity = 0.01
            dragMarker_.Drag.hotSpot = Qt.point(mouse.x, mouse.y)
            touch.scrollTimer.start()
            dragMarker_.Drag.start(Qt.MoveAction)
        }

        function cancelDrag() {
            var row = touch.row
            if (row && row.inDragOperation) {
                touch.scrollTimer.stop()
                dragMarker_.Drag.active = false
                drag.target = null
                row.inDragOperation = false
                putMarkerBack()
            }
            _dragStartedHere = false
        }

        function putMarkerBack() {
            dragMarker_.visible = false
            dragMarker_.parent = _nativeParent ? _nativeParent : touch
            dragMarker_.x = _nativeParentX
            dragMarker_.y = _nativeParentY
            touch.row.opacity = 1
        }
    }

    // What the pointer carries in a touch-style drag, and the drag's source: drop areas learn the
    // task from it. A band across the list with a frame the size of the row.
    Item {
        id: dragMarker_
        objectName: "dragMarker_"
        width: touch.row ? touch.row.width : 0
        height: touch.row ? touch.row.height : 0
        visible: false

        property string myName: touch.row ? touch.row.itemTitle : ""
        property string myUID: touch.row ? touch.row.itemUID : ""
        property string myProjectUID: touch.row ? touch.row.itemProjectUID : ""
        property string mySuperUID: touch.row ? touch.row.itemSuperUID : ""
        readonly property Item myItemView: touch.row
        readonly property int myLevel: touch.row ? touch.row._itemLevel : 0
        property int _mobileDragInsetStartX: 0
        property int _mobileDragInsetDragItemStartX: 0
        property int _mobileDragInsetCurrentX: 0
        property int _mobileDragInsetLevelSpacing: 0
        property int _mobileDragInsetLevelMin: 0
        property int _mobileDragInsetLevelMax: 0
        property int _mobileDragInsetLevelCurrent: 0

        Drag.dragType: Drag.Internal
        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction

        onVisibleChanged: {
            if (visible)
                forceActiveFocus()
        }
        Keys.onEscapePressed: {
            console.debug("DRAG ESC >> CANCEL DRAG")
            itemLeftInternalDragMouseArea_.cancelDrag()
        }

        // Reaches from the list's left edge to its visible width, further left with the pointer.
        Rectangle {
            id: dragMarkerBackground_
            objectName: "dragMarkerBackground_"
            readonly property Item row: touch.row
            anchors.fill: parent
            anchors.topMargin: -2 * touch.s
            anchors.bottomMargin: -2 * touch.s
            anchors.leftMargin: row ? -row.x + Math.min(0, dragMarker_._mobileDragInsetCurrentX) : 0
            anchors.rightMargin: row ? row.x + row.width - row._itemContainerWidth : 0
            color: "#a0ffffff"

            Rectangle {
                anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.top
                height: 2 * touch.s; color: "#42000000"
            }
            Rectangle {
                anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.top
                height: 1; color: "#82000000"
            }
            Rectangle {
                anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.bottom
                height: 2 * touch.s; color: "#42000000"
            }
            Rectangle {
                anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.bottom
                height: 1; color: "#82000000"
            }
        }

        Rectangle {
            objectName: "dragMarkerTaskFrame_"
            anchors.fill: parent
            anchors.leftMargin: (dragMarker_._mobileDragInsetLevelCurrent - dragMarker_.myLevel)
                                * dragMarker_._mobileDragInsetLevelSpacing
            color: "#20ffffff"
            border.width: 2 * touch.s
            border.color: "#0354bd"
        }

        // Guides at the lowest and highest level the task may take.
        Repeater {
            model: [dragMarker_._mobileDragInsetLevelMin, dragMarker_._mobileDragInsetLevelMax]
            Rectangle {
                objectName: "dragMarkerLevelGuide" + index
                x: (modelData - dragMarker_.myLevel) * dragMarker_._mobileDragInsetLevelSpacing
                width: 1 * touch.s
                height: parent.height
                color: "#42424242"
                visible: modelData !== 0
            }
        }
    }
}
