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

    // The task line hands a later title to its editor, once it has one.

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
                // The title as stored: a refused one goes back to what it was.
                var stored = QtHandler.commitTitle(itemModelIndex, itemUID, itemType, input.text)
                if (typeof stored === "string")
                    input.text = stored
                input.defaultText = input.text
            }
            if (!success)
                input.text = input.defaultText
        }
        isEditing = false
        if (input)
            input.deactivateControl()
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
        var buttons = _swipeButtons
        if (buttons) {
            buttons.leftButton.visible = false
            buttons.rightButton.visible = false
        }
        accessoryButtonPartiallyVisible = false
        accessoryButtonFullyVisible = false
    }

    function enableRightAccessoryButton() {
        if (_swipeButtons)
            _swipeButtons.rightButton.visible = true
    }

    function showRightAccessoryButton() {
        console.debug("ItemViewTree showRightAccessoryButton()")
        enableRightAccessoryButton()
        accessoryButtonFullyVisible = true
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (accessoryButtonVisible || !_swipeButtons)
            return
        _swipeButtons.leftButton.visible = false
        _swipeButtons.rightButton.visible = false
    }

    // The row's own x is its indent, placed by the controller: a reset only closes the frame.
    function resetAccessoryButton() {
        if (_swipeButtons) {
            _swipeButtons.leftButton.visible = false
            _swipeButtons.rightButton.visible = false
        }
        endSwipeAction()
        widgetFrame.anchors.leftMargin = 0
        widgetFrame.anchors.rightMargin = 0
    }

    // The quick-picker tabs of the touch style ask for their pickers here.
    function contextPickerRequested(raciType) {
        if (_quickPickers)
            _quickPickers.requestContextPicker(raciType)
    }

    function datePickerRequested(dateType) {
        if (_quickPickers)
            _quickPickers.requestDatePicker(dateType)
    }

    // The frame, the line under the task line, the colour bar and the selection frame follow the
    // row's values natively; the row also puts its drag item and right-button area first in the
    // frame.
    Rectangle {
        id: widgetFrame
        objectName: "widgetFrame"

        // Set with the frame's colour by loadBackgroundColor.
        property string indicatorColor: ""

        border.color: "#444444"
        clip: true

        // The one of the row's kind is active.
        Loader {
            id: taskLineLoader
            objectName: "taskLineLoader"
            active: false
            sourceComponent: taskLineComponent
        }

        Rectangle {
            id: bottomLine
            objectName: "bottomLine"
            color: "#33333333"
            visible: false
        }

        Loader {
            id: projectHeaderLoader
            objectName: "projectHeaderLoader"
            active: false
            sourceComponent: projectHeaderComponent
        }
    }

    Rectangle {
        id: itemColorMarker
        objectName: "itemColorMarker"
        visible: false
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        color: "transparent"
        antialiasing: false
        border.color: "transparent"
    }

    // Whether the pointer is on a task row; a hover handler, unlike a mouse area over the row,
    // leaves the hover of the controls below it alone. The row follows it natively.
    HoverHandler {
        objectName: "rowHover"
    }

    // The touch style's swipe buttons (under the frame), quick-picker strips (over the colour bar)
    // and gesture (over the selection frame), the expand/collapse caret and the overlay of the
    // drag handle and the drop and long-press markers (on top) are made by the row when wanted.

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
                        // with its icon at the bottom right. The repeat label gives way to the pills under the
                        // title (the row's own and the context pills) that run up to it; the icon stays.
                        Loader {
                            id: labelsLoader
                            objectName: "labelsLoader"
                            anchors.fill: parent
                            active: itemView.itemCompleted || itemView.itemRepeatReviewDTS !== ""
                            sourceComponent: Item {
                                // Where the pills under the title must end: 2 before the repeat icon.
                                readonly property real pillsEnd: itemRepeatReviewIcon.visible && itemRepeatReviewIcon.source != ""
                                                                 ? itemRepeatReviewIcon.x - 2 * taskLine.s : width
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
                                             && Math.max(54 * taskLine.s + painter.infoPillsWidth, painter.contextPillsRight)
                                                <= x - 20 * taskLine.s
                                }
                                Image {
                                    id: itemRepeatReviewIcon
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
                        // when the task has that value. In a narrow line they are cut where the repeat
                        // icon begins, or at the line's end.
                        Item {
                            objectName: "infoPillClip"
                            y: itemTitleArea.y + itemTitleArea.height - 1 * taskLine.s
                            anchors.left: itemPriorityButton.right
                            anchors.leftMargin: 7 * taskLine.s
                            width: Math.max(0, (labelsLoader.item ? labelsLoader.item.pillsEnd : parent.width) - x)
                            height: infoPillRowLoader.height
                            clip: true

                            Loader {
                                id: infoPillRowLoader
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
