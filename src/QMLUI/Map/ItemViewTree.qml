import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import com.brindlewax.TreeRowItem 1.0
import com.brindlewax.TreeRowPainter 1.0
import com.brindlewax.XAQuickItemViewDrag 1.0
import "../imports/XAComponents.2"

// One row of the tree list: a task, the list's top row, a section header, a project or a context.
// The map controller fills it and calls its functions; every change the user makes goes back
// through QtHandler. A row with an empty itemType is a task row and loads the task line; any other
// row loads the project header instead. Rows are made by the thousand, so a row builds only what
// its kind and state show. Its values live in the native root; the row draws nothing itself.
TreeRowItem {
    id: itemView
    objectName: "ItemViewTreeNode"

    focus: true

    // The values, the state, the size and what follows them are the native root's; here only what
    // follows the row's own items.

    // The title editor of the task line, once the title has been edited; header rows have none.
    readonly property Item itemTitleInput: taskLineLoader.item ? taskLineLoader.item.titleInput : null

    function _makeTitleEditor() {
        if (!itemTitleInput && taskLineLoader.item)
            taskLineLoader.item.makeTitleEditor()
        return itemTitleInput
    }

    onItemTitleChanged: {
        if (itemTitleInput) {
            itemTitleInput.text = itemTitle
            itemTitleInput.defaultText = itemTitle
        }
    }


    function deselect() {
        if (itemTitleInput)
            itemTitleInput.deactivateControl()
        isSelected = false
        isPartOfMultiselection = false
    }

    function startEdit() {
        if (isEditing) {
            console.debug("ALREADY IN EDITING MODE - BAILING OUT.")
            return
        }
        // Activating focuses the editor, whose focus report comes back here while this runs.
        _startingEdit = true
        var input = _makeTitleEditor()
        if (input)
            input.activateControl(true)
        _startingEdit = false
        isEditing = true
        isSelected = true
    }
    property bool _startingEdit: false

    // Ending the edit takes the focus from the editor, which reports that loss again: the edit
    // is over before that, so the report finds nothing to commit.
    function endEdit(success) {
        if (!isEditing) {
            console.debug("NOT IN EDITING MODE - BAILING OUT.")
            return
        }
        var input = itemTitleInput
        if (input) {
            if (success && input.defaultText !== input.text) {
                QtHandler.dataChangedByIndex(itemModelIndex, itemType, "name", input.text)
                input.defaultText = input.text
            }
            if (!success)
                input.text = input.defaultText
        }
        isEditing = false
        if (input)
            input.deactivateControl()
    }

    function changeSelectionToMe(modifiers) {
        if (!isSelected && !isPartOfMultiselection)
            QtHandler.changeSelectionByIndex(itemType, itemModelIndex, modifiers)
        itemView.forceActiveFocus()
    }

    function hasSelectedText() { return itemTitleInput ? itemTitleInput.hasSelectedText() : false }
    function selectedText() { return itemTitleInput ? itemTitleInput.selectedText() : "" }
    function deleteSelectedText() { if (itemTitleInput) itemTitleInput.deleteSelectedText() }
    function pasteText(text) { if (itemTitleInput) itemTitleInput.pasteText(text) }
    function undo() { if (itemTitleInput) itemTitleInput.undo() }
    function redo() { if (itemTitleInput) itemTitleInput.redo() }
    function isUndoAvailable() { return itemTitleInput ? itemTitleInput.isUndoAvailable() : false }
    function isRedoAvailable() { return itemTitleInput ? itemTitleInput.isRedoAvailable() : false }
    function selectAll() { if (itemTitleInput) itemTitleInput.selectAll() }

    function remove() {
        itemView.destroy()
    }

    // What a drag of the row carries: the controller's payload for a multi-selection, else the task.
    function composeDragMimeData() {
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragData()
        return { "quillcrest/aiitems_id": itemUID, "quillcrest/drag/source/aiprojects_uid": itemProjectUID,
                 "quillcrest/drag/source/type": currentProjectType }
    }

    function composeDragKeys() {
        if (isPartOfMultiselection)
            return QtHandler.multiSelectionDragKeys()
        return ["quillcrest/aiitems_id", "quillcrest/drag/source/aiprojects_uid", "quillcrest/drag/source/type"]
    }

    function handleDoubleClickAction() {
        if (QtHandler.itemDoubleClickDefaultBehaviour() === 1) {
            QtHandler.showTaskInspector()
            return
        }
        var input = _makeTitleEditor()
        if (input)
            input.activateControl(true)
    }

    // Swipe buttons exist only in the touch style; on the desktop these change the flags alone.
    function startSwipeAction() { swipeStarted = true }
    function endSwipeAction() { swipeStarted = false }

    function hideAccessoryButtons() {
        console.debug("ItemViewTree hideAccessoryButtons()")
        widgetFrame.anchors.leftMargin = 0
        widgetFrame.anchors.rightMargin = 0
        var buttons = swipeButtonsLoader.item
        if (buttons) {
            buttons.leftButton.visible = false
            buttons.rightButton.visible = false
        }
        accessoryButtonPartiallyVisible = false
        accessoryButtonFullyVisible = false
    }

    function enableRightAccessoryButton() {
        if (swipeButtonsLoader.item)
            swipeButtonsLoader.item.rightButton.visible = true
    }

    function showRightAccessoryButton() {
        console.debug("ItemViewTree showRightAccessoryButton()")
        enableRightAccessoryButton()
        accessoryButtonFullyVisible = true
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (accessoryButtonVisible || !swipeButtonsLoader.item)
            return
        swipeButtonsLoader.item.leftButton.visible = false
        swipeButtonsLoader.item.rightButton.visible = false
    }

    // The row's own x is its indent, placed by the controller: a reset only closes the frame.
    function resetAccessoryButton() {
        if (swipeButtonsLoader.item) {
            swipeButtonsLoader.item.leftButton.visible = false
            swipeButtonsLoader.item.rightButton.visible = false
        }
        endSwipeAction()
        widgetFrame.anchors.leftMargin = 0
        widgetFrame.anchors.rightMargin = 0
    }

    // The quick-picker tabs of the touch style ask for their pickers here.
    function contextPickerRequested(raciType) {
        if (quickPickersLoader.item)
            quickPickersLoader.item.requestContextPicker(raciType)
    }

    function datePickerRequested(dateType) {
        if (quickPickersLoader.item)
            quickPickersLoader.item.requestDatePicker(dateType)
    }

    // The swipe buttons lie under the frame; a swipe narrows the frame to uncover one.
    Loader {
        id: swipeButtonsLoader
        anchors.fill: parent
        active: itemView.mobileDragStyle
        sourceComponent: Item {
            readonly property Item leftButton: swipeButtonLeftSide_
            readonly property Item rightButton: swipeButtonRightSide_

            Rectangle {
                id: swipeButtonLeftSide_
                objectName: "swipeButtonLeftSide_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 112 * itemView.pixelScaleFactor
                radius: widgetFrame.radius
                color: "#4d9adf"
                visible: false

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    font: XATheme.lightFont(itemView.buttonFontSize)
                    renderType: itemView._globalFontRenderType
                    text: itemView.itemCompleted ? qsTr("Undo") : qsTr("DONE")
                }
            }

            Rectangle {
                id: swipeButtonRightSide_
                objectName: "swipeButtonRightSide_"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 112 * itemView.pixelScaleFactor
                radius: widgetFrame.radius
                color: itemView.itemDeleted ? "green" : "red"
                visible: false

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    font: XATheme.lightFont(itemView.buttonFontSize)
                    renderType: itemView._globalFontRenderType
                    text: itemView.itemDeleted ? qsTr("Undelete") : qsTr("Delete")
                }
            }
        }
    }

    Rectangle {
        id: widgetFrame
        objectName: "widgetFrame"

        // Set with the frame's colour by loadBackgroundColor.
        property string indicatorColor: itemView._frameIndicatorColor

        anchors.fill: parent
        radius: itemView.backgroundRadius
        border.width: itemView.layoutBorderWidth
        border.color: "#444444"
        antialiasing: radius !== 0
        clip: true
        opacity: itemView.itemCompleted || itemView.itemDeleted ? 0.82 : 1.0
        color: itemView._frameColor

        Rectangle {
            id: background
            objectName: "background"
            anchors.fill: parent
            color: "transparent"

            // Clicks, double clicks and the platform drag of a task row. A read-only task row keeps
            // it for its clicks and only starts no drag.
            XAQuickItemViewDrag {
                id: xaQuickItemViewDrag
                objectName: "xaQuickItemViewDrag"
                anchors.fill: parent
                visible: itemView._dragItemShown
                label: itemView.itemTitle
                multiSelection: itemView.isPartOfMultiselection
                dragEnabled: itemView.isDragable && itemView.itemIsDragable
                inSwipeAction: itemView.accessoryButtonVisible

                onClicked: {
                    // Without a pointer over the row first (a touch screen), a press on a control's
                    // picture reaches this: the control takes the click.
                    if (itemView.clickPaintedControl(xaQuickItemViewDrag, xaQuickItemViewDrag.lastPressPosition()))
                        return
                    itemView.changeSelectionToMe(modifiers)
                    if (QtHandler.autoshowTaskInspector())
                        QtHandler.showTaskInspector()
                }
                onDoubleClicked: itemView.handleDoubleClickAction()
                onNeedsMimeDataForDrag: {
                    mimeData = itemView.composeDragMimeData()
                    keys = itemView.composeDragKeys()
                }
                onDragStarted: {
                    if (!itemView.isDragable)
                        return
                    dragScrollTimer.start()
                    itemView.inDragOperation = true
                }
                onDragFinished: {
                    dragScrollTimer.stop()
                    itemView.inDragOperation = false
                    // Whoever took the task with a move changed the list, whether or not this row
                    // takes drops itself.
                    if (dropAction === Qt.MoveAction)
                        QtHandler.reloadAfterDrag()
                }
            }

            MouseArea {
                id: itemRightMouseArea
                objectName: "itemRightMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                visible: !itemView.mobileDragStyle
                enabled: !itemView.mobileDragStyle
                onClicked: {
                    itemView.changeSelectionToMe(0)
                    QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemModelIndex)
                    mouse.accepted = true
                }
            }

            Loader {
                id: taskLineLoader
                objectName: "taskLineLoader"
                anchors.fill: parent
                active: itemView._isTaskRow
                sourceComponent: taskLineComponent
            }

            Rectangle {
                id: bottomLine
                objectName: "bottomLine"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#33333333"
                visible: itemView._bottomLineShown
            }
        }

        Loader {
            id: projectHeaderLoader
            objectName: "projectHeaderLoader"
            anchors.fill: parent
            active: !itemView._isTaskRow
            sourceComponent: projectHeaderComponent
        }
    }

    Rectangle {
        id: itemColorMarker
        objectName: "itemColorMarker"
        x: 3 * itemView.pixelScaleFactor
        y: 3 * itemView.pixelScaleFactor
        width: 3 * itemView.pixelScaleFactor
        height: itemView.height - 6 * itemView.pixelScaleFactor
        color: itemView._markerColor
        visible: itemView._markerShown
    }

    // The touch style's quick-picker strips.
    Loader {
        id: quickPickersLoader
        anchors.fill: parent
        active: itemView.mobileDragStyle
        source: "ItemViewTreeTouchPickers.qml"
        onLoaded: item.row = itemView
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        color: "transparent"
        radius: itemView.backgroundRadius
        antialiasing: false
        border.width: itemView.isSelected ? 2 * itemView.pixelScaleFactor : itemView.layoutBorderWidth
        border.color: itemView.isSelected ? itemView.selectionColor : "transparent"
        visible: !itemView._isRecentlyCompleted && !itemView.accessoryButtonVisible
    }

    Timer {
        id: dragScrollTimer
        objectName: "dragScrollTimer"
        interval: 50
        repeat: true
        onTriggered: QtHandler.dragScrollTreeTrigger()
    }

    // The touch style's press-and-hold drag and swipe, and the marker such a drag carries. Desktop
    // rows neither load nor compile it.
    Loader {
        id: touchDragLoader
        anchors.fill: parent
        active: itemView.mobileDragStyle
        source: "ItemViewTreeTouchDrag.qml"
        onLoaded: {
            item.frame = widgetFrame
            item.scrollTimer = dragScrollTimer
            item.swipeButtons = Qt.binding(function() { return swipeButtonsLoader.item })
            item.taskLine = Qt.binding(function() { return taskLineLoader.item })
            item.row = itemView
        }
    }

    // Hovering a draggable row shows its drag handle. A hover handler, unlike a mouse area over the
    // row, leaves the hover of the controls below it alone.
    HoverHandler {
        id: rowHover
        enabled: !itemView.mobileDragStyle && itemView._isTaskRow
        onHoveredChanged: {
            itemView._hovered = hovered
            if (hovered)
                itemView._dragHandleShown = true
            else if (!(overlayLoader.item && overlayLoader.item.dragHandleActive))
                itemView._dragHandleShown = false
        }
    }

    // Folds and unfolds the row's subtree.
    Loader {
        id: expandCollapseLoader
        anchors.right: parent.right
        anchors.rightMargin: (itemView.layoutCollapsedIndicatorStyle === 0 ? 0 : 7) * itemView.pixelScaleFactor
                             + widgetFrame.anchors.rightMargin
        anchors.top: parent.top
        width: itemView._indicatorWidth
        height: itemView.titleHeight + itemView.platformHeightAdjust()
        active: itemView.itemHasChildren && !itemView._isRecentlyCompleted
        sourceComponent: Rectangle {
            id: expandCollapseIndicator
            objectName: "expandCollapseIndicator"
            color: "transparent"

            Image {
                id: caret
                objectName: "expandCollapseImage"
                property bool isOpened: !itemView.itemIsCollapsed
                anchors.centerIn: parent
                width: 16 * itemView.pixelScaleFactor
                height: 16 * itemView.pixelScaleFactor
                source: "qrc:/icons3/UI2/carret" + (isOpened ? "Up" : "Down") + widgetFrame.indicatorColor
                        + itemView.hidpi + ".png"
            }

            MouseArea {
                objectName: "expandCollapseMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: {
                    if (itemView.uiStyle === 0)
                        expandCollapseIndicator.color = "#30000000"
                    else if (itemView.uiStyle === 1)
                        expandCollapseIndicator.color = "#30ffffff"
                }
                onExited: expandCollapseIndicator.color = "transparent"
                onClicked: {
                    expandCollapseIndicator.color = "transparent"
                    if (itemView.itemIsCollapsed)
                        QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                    else
                        QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                }
            }
        }
    }

    // What shows over the row only for a while: the long-press marker, the drop-position markers,
    // the drag handle and the swipe buttons' click areas. One loader for all, made while any shows.
    Loader {
        id: overlayLoader
        anchors.fill: parent
        active: itemView.inDragOperation || itemView.inLongPressOperation || itemView._dropMarkerShown
                || (itemView._dragHandleShown && itemView._handleAllowed) || itemView.mobileDragStyle
        sourceComponent: Item {
            id: overlay
            readonly property real s: itemView.pixelScaleFactor
            readonly property bool dragHandleActive: dragHandle.dragHandleActive

            Rectangle {
                objectName: "longPressMarker"
                anchors.fill: parent
                anchors.margins: -1 * overlay.s
                visible: itemView.inDragOperation || itemView.inLongPressOperation
                color: "#404394fd"
                radius: selectionMarker.radius
                antialiasing: false
                border.width: selectionMarker.border.width
                border.color: selectionMarker.border.color

                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    font: XATheme.lightFont(itemView.longPressInfoFontSize)
                    renderType: itemView._globalFontRenderType
                    text: qsTr("Drag to rearrange") + " L" + itemView._itemLevel
                }
            }

            // Where a drop would land: a line above, a frame around or a line below the row.
            Item {
                id: dropMarkers
                anchors.fill: parent
                visible: itemView._dropMarkerShown
                readonly property int segment: itemView.showDragOverMarkerInSegment
                readonly property color lineColor: itemView.showDragOverMarker ? "#0354bd" : "transparent"

                Rectangle {
                    id: dragOverMarkerFrameAbove
                    objectName: "dragOverMarkerFrameAbove"
                    x: widgetFrame.x - 2 * overlay.s
                    y: widgetFrame.y - 1 * overlay.s - height
                    width: widgetFrame.width + 2 * overlay.s
                    height: 2 * overlay.s
                    radius: itemView.backgroundRadius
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
                    radius: itemView.backgroundRadius
                    smooth: radius !== 0
                    clip: true
                    color: "transparent"
                    border.width: itemView.showDragOverMarker ? 2 * overlay.s : 0
                    border.color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
                    visible: dropMarkers.segment === 0
                }

                Rectangle {
                    id: dragOverMarkerFrameBelow
                    objectName: "dragOverMarkerFrameBelow"
                    // In a tree the line below starts one indent in: a drop there makes a sub-task.
                    readonly property real start: itemView.isFlatModel ? -2 * overlay.s
                                                                       : QtHandler.treeItemSpacingX() - 2 * overlay.s
                    x: widgetFrame.x + start
                    y: widgetFrame.y + widgetFrame.height + 1 * overlay.s
                    width: widgetFrame.width - start
                    height: 2 * overlay.s
                    radius: itemView.backgroundRadius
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
                visible: itemView._dragHandleShown && itemView._handleAllowed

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
                        if (!rowHover.hovered)
                            itemView._dragHandleShown = false
                    }
                }
            }

            // The click areas of the swipe buttons, above everything else of the row.
            MouseArea {
                objectName: "swipeButtonLeftSideMouseArea_"
                readonly property Item button: swipeButtonsLoader.item ? swipeButtonsLoader.item.leftButton : null
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 112 * overlay.s
                visible: !itemView.swipeOngoing && itemView.accessoryButtonFullyVisible && button !== null
                         && button.visible
                enabled: visible
                onClicked: {
                    console.debug("swipeButtonLeftSide_ onClicked")
                    QtHandler.toggleCompletedForIndex(itemView.itemModelIndex)
                    QtHandler.hideAccessoryButtons()
                    QtHandler.unlockScrollInList()
                }
            }

            MouseArea {
                objectName: "swipeButtonRightSideMouseArea_"
                readonly property Item button: swipeButtonsLoader.item ? swipeButtonsLoader.item.rightButton : null
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 112 * overlay.s
                visible: !itemView.swipeOngoing && itemView.accessoryButtonFullyVisible && button !== null
                         && button.visible
                enabled: visible
                onClicked: {
                    console.debug("swipeButtonRightSide_ onClicked")
                    if (itemView.itemDeleted)
                        QtHandler.undeleteItem(itemView.itemUID)
                    else
                        QtHandler.deleteItem(itemView.itemUID)
                    QtHandler.hideAccessoryButtons()
                    QtHandler.unlockScrollInList()
                }
            }
        }
    }

    // The header places and fills its parts itself (object names below).
    Component {
        id: projectHeaderComponent

        TreeRowHeader {
            id: displayAsProjectBackground
            objectName: "displayAsProjectBackground"

            // Only the recently completed row shows this frame, which folds its group.
            Item {
                id: recentlyCompletedSectionFrame
                objectName: "recentlyCompletedSectionFrame"
                visible: false

                Rectangle {
                    id: recentlyCompletedSectionBackground
                    objectName: "recentlyCompletedSectionBackground"
                    color: "#30000000"
                    radius: 2
                }

                MouseArea {
                    objectName: "recentlyCompletedMouseArea"
                    hoverEnabled: true
                    enabled: false
                    onEntered: recentlyCompletedSectionBackground.color = "#80000000"
                    onExited: recentlyCompletedSectionBackground.color = "#30000000"
                    onClicked: {
                        if (itemView.itemIsCollapsed)
                            QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                        else
                            QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                    }
                }
            }

            Image {
                objectName: "itemProjectIcon"

                Image {
                    objectName: "itemRunstatusImage"
                    smooth: false
                }
            }

            Text {
                objectName: "itemProjectLabel"
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    // A date under a task's title: grey, or tinted with its colour once the date has passed.
    component DatePill: ItemContextPill {
        property bool overdue: false
        property string overdueColour: "#b52d30"
        property color pillColor: overdue ? "#30" + overdueColour.substring(1) : "#d0e3e3e6"
        property color pillHoverColor: overdue ? overdueColour : "#b1b1b3"

        height: 13 * pixelScaleFactor
        pillLocked: true
        pillActionLabel: qsTr(">>>")
        pillColorLocked: pillColor
        pillColorLockedHover: pillHoverColor
    }

    // The line places its parts itself (object names below) and makes the title editor, the live
    // controls and the note preview only when they show.
    Component {
        id: taskLineComponent

        TreeRowTaskLine {
            id: taskLine

            titleEditorComponent: Component {
                ItemViewTextInput {
                    id: itemTitleInput
                    objectName: "itemTitleInput"

                    property string defaultText: ""

                    pixelScaleFactor: itemView.pixelScaleFactor
                    _globalFontRenderType: itemView._globalFontRenderType
                    font: itemView.layoutFont
                    textColor: "black"
                    enabled: true
                    clip: true
                    smooth: false
                    editable: itemView.isEditable && !itemView.itemIsReadOnly

                    Component.onCompleted: {
                        text = itemView.itemTitle
                        defaultText = itemView.itemTitle
                    }

                    onInputTextChanged: itemView.isModified = true
                    onFocusReceived: {
                        if (!itemView.isSelected)
                            itemView.isSelected = true
                        if (editable && !itemView._startingEdit)
                            itemView.startEdit()
                    }
                    onReturnPressed: itemView.endEdit(true)
                    onFocusLost: itemView.endEdit(true)
                    onEscapePressed: itemView.endEdit(false)
                }
            }

            // The line's left part down to the note preview, short of the expand indicator.
            Item {
                id: displayAsTaskBackground
                objectName: "displayAsTaskBackground"

                // The check box, priority, tags, labels, pills and flag as a picture, while nobody
                // points at the row; the same controls live over it otherwise.
                TreeRowPainter {
                    id: painter
                    objectName: "taskLinePainter"
                }

                // The controller fills this row with one pill per context of the task.
                Row {
                    id: contextPillRect
                    objectName: "contextPillRect"
                    clip: true
                }

                // The title as the inactive editor shows it. The editor itself is made the first time
                // the title is edited: it is the heaviest part of a row, and rows come by the thousand.
                Item {
                    id: itemTitleArea
                    objectName: "itemTitleArea"
                    clip: true

                    Text {
                        objectName: "itemTitlePreview"
                        // Follows the title once the controller's title, font and width are in.
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: "black"
                    }
                }

                Loader {
                    id: controlsLoader
                    objectName: "controlsLoader"
                    active: false
                }
            }

            controlsComponent: Component {
                Item {

                        XACheckboxButton {
                            id: itemCompletedImage
                            objectName: "itemCompletedImage"
                            anchors.left: parent.left
                            anchors.leftMargin: 12 * taskLine.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 25 * taskLine.s
                            height: 22 * taskLine.s
                            pixelScaleFactor: itemView.pixelScaleFactor
                            isChecked: itemView.itemCompleted
                            onClicked: {
                                itemView.changeSelectionToMe(0)
                                if (!itemView.itemIsReadOnly)
                                    QtHandler.toggleCompletedForIndex(itemView.itemModelIndex)
                            }
                        }

                        XAPriorityButton {
                            id: itemPriorityButton
                            objectName: "itemPriorityButton"
                            anchors.left: itemCompletedImage.right
                            anchors.leftMargin: 4 * taskLine.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6 * taskLine.s
                            height: 20 * taskLine.s
                            pixelScaleFactor: itemView.pixelScaleFactor
                            priority: itemView.itemPriority
                            onClicked: {
                                itemView.changeSelectionToMe(0)
                                if (itemView._touchOS || XATheme.platformOS === "winrt" || itemView.itemIsReadOnly)
                                    return
                                QtHandler.displayPriorityPickerAt(x, y + height / 2, itemView, itemView.itemModelIndex)
                            }
                        }

                        Item {
                            id: rightBoundInfoTags
                            objectName: "rightBoundInfoTags"
                            anchors.right: parent.right
                            anchors.rightMargin: itemFlaggedActionArea.width - 4 * taskLine.s
                            anchors.verticalCenter: parent.verticalCenter
                            width: tagsLoader.width
                            height: 18 * taskLine.s

                            // Made only when the task has a tag; a hidden cell takes no room.
                            Loader {
                                id: tagsLoader
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                active: itemView.itemType === "" && (itemView.itemAttachmentCount > 0 || itemView.itemProgress > 0
                                        || itemView.itemDuration !== "" || itemView.itemHasNote
                                        || (itemView.itemAIDType >= 0 && itemView.itemProjectType > 0))
                                sourceComponent: Row {
                                    id: rightBoundInfoTagsRow
                                    objectName: "rightBoundInfoTagsRow"
                                    height: 18 * taskLine.s
                                    spacing: 2 * taskLine.s

                                    Item {
                                        objectName: "attachmentCell"
                                        visible: itemView.itemAttachmentCount > 0 && itemView.itemType === ""
                                        width: 16 * taskLine.s
                                        height: 18 * taskLine.s
                                        Image {
                                            objectName: "itemAttachmentImage"
                                            anchors.centerIn: parent
                                            width: 14 * taskLine.s
                                            height: 13 * taskLine.s
                                            smooth: true
                                            source: "qrc:/ISD/QMLUI/Map/IconSetDark/770-mini-paper-clip" + itemView.hidpi + ".png"
                                        }
                                        MouseArea {
                                            objectName: "itemAttachmentMouseArea"
                                            anchors.fill: parent
                                            enabled: !itemView._touchOS
                                            visible: enabled
                                            onPressed: {
                                                itemView.changeSelectionToMe(0)
                                                QtHandler.goToAttachmentForItem(itemView.itemUID)
                                            }
                                        }
                                    }

                                    Item {
                                        objectName: "progressCell"
                                        visible: itemView.itemProgress > 0
                                        width: 16 * taskLine.s
                                        height: 18 * taskLine.s
                                        XAProgressButton {
                                            objectName: "itemProgressImage"
                                            anchors.centerIn: parent
                                            width: 12 * taskLine.s
                                            height: 5 * taskLine.s
                                            pixelScaleFactor: itemView.pixelScaleFactor
                                            progress: itemView.itemProgress
                                            visible: itemView.itemProgress > 0
                                        }
                                    }

                                    Item {
                                        objectName: "durationCell"
                                        visible: itemView.itemDuration !== ""
                                        width: itemDurationLabel.implicitWidth + 4 * taskLine.s
                                        height: 18 * taskLine.s
                                        Text {
                                            id: itemDurationLabel
                                            objectName: "itemDurationLabel"
                                            anchors.centerIn: parent
                                            text: itemView.itemDuration
                                            textFormat: Text.PlainText
                                            font: XATheme.lightFont(itemView.layoutDurationFontSize)
                                            color: "#6d7783"
                                            smooth: true
                                            renderType: itemView._globalFontRenderType
                                        }
                                    }

                                    Item {
                                        objectName: "noteCell"
                                        visible: itemView.itemHasNote
                                        width: 16 * taskLine.s
                                        height: 18 * taskLine.s
                                        XANoteButton {
                                            objectName: "itemNoteImage"
                                            anchors.centerIn: parent
                                            width: 12 * taskLine.s
                                            height: 8 * taskLine.s
                                            pixelScaleFactor: itemView.pixelScaleFactor
                                            onClicked: {
                                                itemView.changeSelectionToMe(0)
                                                if (!itemView._touchOS)
                                                    QtHandler.showCommentInspectorForItem(itemView.itemUID)
                                            }
                                        }
                                    }

                                    Item {
                                        id: aidCell
                                        objectName: "aidCell"
                                        visible: itemView.itemAIDType >= 0 && itemView.itemProjectType > 0 && itemView.itemType === ""
                                        width: 18 * taskLine.s
                                        height: 18 * taskLine.s
                                        Rectangle {
                                            id: aidTag
                                            objectName: "aidTag"
                                            anchors.centerIn: parent
                                            width: 16 * taskLine.s
                                            height: 16 * taskLine.s
                                            radius: height
                                            smooth: true
                                            border.width: 1
                                            border.color: "#6d7783"
                                            Text {
                                                objectName: "aidTagTitle"
                                                anchors.fill: parent
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                                smooth: true
                                                color: "#6d7783"
                                                renderType: itemView._globalFontRenderType
                                                font: XATheme.lightFont((XATheme.platformOS === "windows" ? 14 : 11) * taskLine.s)
                                                text: itemView.itemAIDType === 1 ? qsTr("I")
                                                    : itemView.itemAIDType === 2 ? qsTr("D") : qsTr("A")
                                            }
                                        }
                                        MouseArea {
                                            objectName: "itemAIDMouseArea"
                                            anchors.fill: parent
                                            enabled: !itemView._touchOS
                                            visible: enabled
                                            onPressed: {
                                                itemView.changeSelectionToMe(0)
                                                var cell = aidCell
                                                QtHandler.displayAIDPickerAt(cell.x + rightBoundInfoTags.x + Math.ceil(cell.width / 2),
                                                                             cell.y + aidTag.height / 2, itemView,
                                                                             itemView.itemModelIndex)
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        // The completion time of a completed task at the top right; the repeat rule or date
                        // with its icon at the bottom right. The repeat label gives way to context pills that
                        // run up to it; the icon stays.
                        Loader {
                            objectName: "labelsLoader"
                            anchors.fill: parent
                            active: itemView.itemCompleted || itemView.itemRepeatReviewDTS !== ""
                            sourceComponent: Item {
                                Text {
                                    objectName: "itemNextReviewLabel"
                                    anchors.top: parent.top
                                    anchors.topMargin: 1 * taskLine.s
                                    anchors.right: parent.right
                                    anchors.rightMargin: itemFlaggedActionArea.width
                                    visible: itemView.itemCompleted
                                    horizontalAlignment: Text.AlignRight
                                    text: itemView.itemCompletedDTS
                                    textFormat: Text.PlainText
                                    color: "#00aa3d"
                                    font: XATheme.lightFont(itemView.layoutTimeFontSize)
                                    renderType: itemView._globalFontRenderType
                                }
                                Text {
                                    id: itemRepeatReviewLabel
                                    objectName: "itemRepeatReviewLabel"
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 3 * taskLine.s
                                    anchors.right: parent.right
                                    anchors.rightMargin: 4 * taskLine.s
                                    horizontalAlignment: Text.AlignRight
                                    text: itemView.itemRepeatReviewDTS
                                    textFormat: Text.PlainText
                                    color: "#6d7783"
                                    font: XATheme.lightFont(itemView.layoutTimeFontSize)
                                    renderType: itemView._globalFontRenderType
                                    visible: itemView.itemRepeatReviewDTS !== ""
                                             && (!contextPillRect.visible
                                                 || contextPillRect.x + contextPillRect.implicitWidth <= x - 20 * taskLine.s)
                                }
                                Image {
                                    objectName: "itemRepeatReviewIcon"
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 1 * taskLine.s
                                    anchors.right: itemRepeatReviewLabel.visible ? itemRepeatReviewLabel.left : parent.right
                                    anchors.rightMargin: (itemRepeatReviewLabel.visible ? 2 : 4) * taskLine.s
                                    width: 16 * taskLine.s
                                    height: 16 * taskLine.s
                                    smooth: false
                                    visible: itemView.itemRepeatReviewDTS !== ""
                                    source: itemView.itemRepeatReviewIcon === 1
                                            ? "qrc:/ICD/icons2/AIDelegate/PreviewRepeatInstanceButtonBlue16px" + itemView.hidpi + ".png"
                                            : itemView.itemRepeatReviewIcon === 2
                                            ? "qrc:/ICD/icons2/AIDelegate/PreviewRepeatTButtonBlue16px" + itemView.hidpi + ".png"
                                            : itemView.itemRepeatReviewIcon === 3
                                            ? "qrc:/ICD/icons2/AIDelegate/PreviewRepeatButtonBlue16px" + itemView.hidpi + ".png"
                                            : ""
                                }
                            }
                        }

                        // The task's project and dates as locked pills under the title; each is made only
                        // when the task has that value.
                        Loader {
                            id: infoPillRowLoader
                            y: itemTitleArea.y + itemTitleArea.height - 1 * taskLine.s
                            anchors.left: itemPriorityButton.right
                            anchors.leftMargin: 7 * taskLine.s
                            active: itemView._hasInfoPills
                            sourceComponent: Row {
                                objectName: "infoPillRow"
                                height: 13 * taskLine.s
                                spacing: 4 * taskLine.s

                                // Each loader is the holder of its pill: as wide as the pill, no room when hidden.
                                Loader {
                                    objectName: "projectPillRect"
                                    active: itemView.itemProjectName !== ""
                                    visible: active
                                    sourceComponent: ItemContextPill {
                                        objectName: "projectPill"
                                        height: 13 * taskLine.s
                                        pixelScaleFactor: itemView.pixelScaleFactor
                                        pillLocked: true
                                        pillActionLabel: qsTr(">>>")
                                        pillActionEnabled: itemView._globalPillActionEnabled
                                                           && itemView.itemProjectUID !== itemView.itemCurrentListUID
                                        pillSubject: itemView.itemProjectName
                                        onLockedPillTriggered: QtHandler.goToProject(itemView.itemProjectUID)
                                    }
                                }

                                Loader {
                                    objectName: "reviewDatePillRect"
                                    active: itemView.itemReviewDTS !== ""
                                    visible: active
                                    sourceComponent: DatePill {
                                        objectName: "reviewDatePill"
                                        pixelScaleFactor: itemView.pixelScaleFactor
                                        pillActionEnabled: itemView._globalPillActionEnabled
                                        pillSubject: itemView.itemReviewDTS
                                        overdue: itemView.itemReviewDTSIsOverdue
                                        onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemReviewSQLDTS)
                                    }
                                }

                                Loader {
                                    objectName: "startDatePillRect"
                                    active: itemView.itemStartDTS.length > 0
                                    visible: active
                                    sourceComponent: DatePill {
                                        objectName: "startDatePill"
                                        pixelScaleFactor: itemView.pixelScaleFactor
                                        pillActionEnabled: itemView._globalPillActionEnabled
                                        pillSubject: qsTr("Start ") + itemView.itemStartDTS
                                        overdue: itemView.itemStartDTSIsOverdue
                                        overdueColour: "#6fc666"
                                        onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemStartSQLDTS)
                                    }
                                }

                                Loader {
                                    objectName: "dueDatePillRect"
                                    active: itemView.itemEndDTS.length > 0
                                    visible: active
                                    sourceComponent: DatePill {
                                        objectName: "dueDatePill"
                                        pixelScaleFactor: itemView.pixelScaleFactor
                                        pillActionEnabled: itemView._globalPillActionEnabled
                                        pillSubject: qsTr("Due ") + itemView.itemEndDTS
                                        overdue: itemView.itemEndDTSIsOverdue
                                        onLockedPillTriggered: QtHandler.goToReviewNextStepsForDate(itemView.itemEndSQLDTS)
                                    }
                                }
                            }
                        }

                        Item {
                            id: itemFlaggedActionArea
                            objectName: "itemFlaggedActionArea"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            width: 44 * taskLine.s
                            height: 44 * taskLine.s

                            XAFlagButton {
                                id: itemFlaggedImage
                                objectName: "itemFlaggedImage"
                                anchors.top: parent.top
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 18 * taskLine.s
                                height: 30 * taskLine.s
                                pixelScaleFactor: itemView.pixelScaleFactor
                                isFlagged: (itemView.itemIsFlagged & 1) !== 0
                                onClicked: {
                                    itemView.changeSelectionToMe(0)
                                    if (!itemView.itemIsReadOnly)
                                        QtHandler.setFlaggedForItem(itemView.itemModelIndex, (itemView.itemIsFlagged & 1) === 0)
                                }
                            }
                        }
                }
            }
            // The note preview under the title line of an expanded layout.
            contentComponent: Component {
                Rectangle {
                    id: contentArea
                    objectName: "contentArea"
                    color: itemView.itemDeleted ? "#20ff0000" : "transparent"
                    opacity: itemView.itemCompleted || itemView.itemDeleted ? 0.82 : 1.0
                    radius: itemView.backgroundRadius
                    border.width: 0

                    Text {
                        id: note
                        objectName: "note"
                        anchors.fill: parent
                        anchors.leftMargin: 54 * taskLine.s
                        anchors.rightMargin: 8 * taskLine.s
                        text: itemView.itemNotePreview
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: Math.max(1, itemView.layoutDisplayNotePreviewLines)
                        elide: Text.ElideNone
                        color: itemView.layoutNotePreviewColor
                        font: itemView.layoutPreviewFont
                        renderType: itemView._globalFontRenderType
                        opacity: 0.8
                        clip: true
                    }
                }
            }
        }
    }
}
