import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// What shows over a tree-list row only for a while: the long-press marker, the drop-position
// markers, the drag handle and the swipe buttons' click areas. The row makes it while any of them
// shows and hands in itself and its frame. Fills the row.
Item {
    id: overlay

    property Item row: null
    property Item frame: null

    anchors.fill: parent
    readonly property real s: row ? row.pixelScaleFactor : 1
    readonly property bool dragHandleActive: dragHandle.dragHandleActive
    // The frame's place in the row; the row itself without one.
    readonly property rect frameBox: frame ? Qt.rect(frame.x, frame.y, frame.width, frame.height)
                                           : Qt.rect(0, 0, width, height)

    Rectangle {
        objectName: "longPressMarker"
        anchors.fill: parent
        anchors.margins: -1 * overlay.s
        visible: !!row && (row.inDragOperation || row.inLongPressOperation)
        color: "#404394fd"
        radius: row ? row.backgroundRadius : 0
        antialiasing: false
        border.width: !row ? 0 : row.isSelected ? 2 * overlay.s : row.layoutBorderWidth
        border.color: !!row && row.isSelected ? row.selectionColor : "transparent"

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: XATheme.lightFont(row ? row.longPressInfoFontSize : 17)
            renderType: row ? row._globalFontRenderType : Text.QtRendering
            text: qsTr("Drag to rearrange") + " L" + (row ? row._itemLevel : 0)
        }
    }

    // Where a drop would land: a line above, a frame around or a line below the row.
    Item {
        id: dropMarkers
        anchors.fill: parent
        visible: !!row && row._dropMarkerShown
        readonly property int segment: row ? row.showDragOverMarkerInSegment : -1
        readonly property color lineColor: !!row && row.showDragOverMarker ? "#0354bd" : "transparent"

        Rectangle {
            id: dragOverMarkerFrameAbove
            objectName: "dragOverMarkerFrameAbove"
            x: frameBox.x - 2 * overlay.s
            y: frameBox.y - 1 * overlay.s - height
            width: frameBox.width + 2 * overlay.s
            height: 2 * overlay.s
            radius: row ? row.backgroundRadius : 0
            smooth: radius !== 0
            clip: true
            color: dropMarkers.segment === 1 ? dropMarkers.lineColor : "transparent"
            visible: dropMarkers.segment === 1
        }

        Rectangle {
            id: dragOverMarkerFrame
            objectName: "dragOverMarkerFrame"
            anchors.fill: parent
            anchors.margins: -1 * overlay.s
            radius: row ? row.backgroundRadius : 0
            smooth: radius !== 0
            clip: true
            color: "transparent"
            border.width: !!row && row.showDragOverMarker ? 2 * overlay.s : 0
            border.color: !!row && row.showDragOverMarker ? "#0354bd" : "transparent"
            visible: dropMarkers.segment === 0
        }

        Rectangle {
            id: dragOverMarkerFrameBelow
            objectName: "dragOverMarkerFrameBelow"
            // In a tree the line below starts one indent in: a drop there makes a sub-task.
            readonly property real start: !row || row.isFlatModel ? -2 * overlay.s
                                                               : QtHandler.treeItemSpacingX() - 2 * overlay.s
            x: frameBox.x + start
            y: frameBox.y + frameBox.height + 1 * overlay.s
            width: frameBox.width - start
            height: 2 * overlay.s
            radius: row ? row.backgroundRadius : 0
            smooth: radius !== 0
            clip: true
            color: dropMarkers.segment === 2 ? dropMarkers.lineColor : "transparent"
            visible: dropMarkers.segment === 2
        }
    }

    Rectangle {
        id: dragHandle
        objectName: "dragHandleIndicator_"

        property bool dragHandleActive: false
        property color hoveredIndicatorColor: "#444444"
        property color regularIndicatorColor: "#aaaaaa"
        property color indicatorColor: dragHandleActive ? hoveredIndicatorColor : regularIndicatorColor

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 10 * overlay.s
        height: 7 * overlay.s
        color: "transparent"
        visible: !!row && row._dragHandleShown && row._handleAllowed

        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top
                    height: 1; color: dragHandle.indicatorColor }
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                    height: 1; color: dragHandle.indicatorColor }
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
                    height: 1; color: dragHandle.indicatorColor }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            hoverEnabled: true
            cursorShape: Qt.OpenHandCursor
            onEntered: dragHandle.dragHandleActive = true
            onExited: {
                dragHandle.dragHandleActive = false
                if (!row._hovered)
                    row._dragHandleShown = false
            }
        }
    }

    // The click areas of the swipe buttons, above everything else of the row.
    MouseArea {
        objectName: "swipeButtonLeftSideMouseArea_"
        readonly property Item button: row && row._swipeButtons ? row._swipeButtons.leftButton : null
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 112 * overlay.s
        visible: !!row && !row.swipeOngoing && row.accessoryButtonFullyVisible && button !== null
                 && button.visible
        enabled: visible
        onClicked: {
            console.debug("swipeButtonLeftSide_ onClicked")
            QtHandler.toggleCompletedForIndex(row.itemModelIndex)
            QtHandler.hideAccessoryButtons()
            QtHandler.unlockScrollInList()
        }
    }

    MouseArea {
        objectName: "swipeButtonRightSideMouseArea_"
        readonly property Item button: row && row._swipeButtons ? row._swipeButtons.rightButton : null
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 112 * overlay.s
        visible: !!row && !row.swipeOngoing && row.accessoryButtonFullyVisible && button !== null
                 && button.visible
        enabled: visible
        onClicked: {
            console.debug("swipeButtonRightSide_ onClicked")
            if (row.itemDeleted)
                QtHandler.undeleteItem(row.itemUID)
            else
                QtHandler.deleteItem(row.itemUID)
            QtHandler.hideAccessoryButtons()
            QtHandler.unlockScrollInList()
        }
    }
}
