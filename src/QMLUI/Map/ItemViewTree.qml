import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "../imports/XAComponents.2"

// One row of the tree list: a task, the list's top row, a section header, a project or a context.
// The map controller fills it and calls its functions; every change the user makes goes back
// through QtHandler. A row with an empty itemType is a task row and loads the task line; any other
// row loads the project header instead. Rows are made by the thousand, so a row builds only what
// its kind and state show.
Rectangle {
    id: itemView
    objectName: "ItemViewTreeNode"

    color: "transparent"
    border.color: "#444444"
    border.width: 0
    focus: true
    width: 300 * pixelScaleFactor
    height: 40 * pixelScaleFactor

    // Identity and context
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int uiStyle: 0
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property string platform: qtPlatformID
    property int _itemContainerWidth: 300 * pixelScaleFactor
    property int _itemLevel: 0
    property bool itemIsReadOnly: false
    property bool isFlatModel: true
    property bool itemIsDragable: itemIsReadOnly ? false
                                : itemUID === "INTERNAL RECENTLY COMPLETED" ? false
                                : itemUID.indexOf("INTERNAL") === 0 ? false
                                : itemType === ""
    property int currentProjectType: qtCurrentProjectType
    property bool mobileDragStyle: QtHandler.uiFeatureMobileDrag()
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0
    property var itemModelIndex
    property string itemCurrentListUID: ""
    property string itemUID: qtItemUID
    property string itemType: qtItemType
    property string itemProjectUID: ""
    property string itemSuperUID: ""

    // Values of the entry
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote: ""
    property string itemNotePreview: ""
    property int itemBackgroundColor: 0
    property int itemStatus: 0
    property int itemRunstatus: 0
    property string itemIconPathSelected: ""
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemProjectType: 0
    property string itemProjectName: ""
    property string itemCompletedDTS: ""
    property string itemReviewSQLDTS: ""
    property string itemStartSQLDTS: ""
    property string itemEndSQLDTS: ""
    property string itemReviewDTS: ""
    property string itemStartDTS: ""
    property string itemEndDTS: ""
    property bool itemReviewDTSIsOverdue: false
    property bool itemStartDTSIsOverdue: false
    property bool itemEndDTSIsOverdue: false
    property int itemIsFlagged: 0
    property int itemPriority: 0
    property string itemRepeatReviewDTS: ""
    property int itemRepeatReviewIcon: 0
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false
    property bool itemCollapseIsTemporaryForDrag: false
    property int contextPillCount: 0

    // Layout, style and fonts
    property int layoutCollapsedIndicatorStyle: 0
    property bool _globalPillActionEnabled: XATheme.platformOS !== "android" && XATheme.platformOS !== "ios"
    property color deactivatedTextColor: "#9a9a9a"
    property color layoutNotePreviewColor: deactivatedTextColor
    property int layoutBorderWidth: 1
    property int nodeStyle: 0
    property int mapStyle: 0
    property int colorMarkerStyle: 0
    property bool layoutExpanded: qtLayoutExpanded
    property int layoutDisplayNotePreviewLines: qtLayoutDisplayNotePreviewLines
    property int titleHeight: 14 * pixelScaleFactor
    property int backgroundRadius: 0
    property color backgroundColor: "#d9d9d9"
    property color selectionColor: "#4d9adf"
    property color specialColor: XATheme.platformOS === "ios" ? "#161616" : "#393a39"
    property color backgroundColorBar1: "#ffff9c"
    property color backgroundColorBar2: "#ff2b36"
    property color backgroundColorBar3: "#ce9048"
    property color backgroundColorBar4: "#b2ff33"
    property color backgroundColorBar5: "#56b1ff"
    property color backgroundColorBar6: "#ffa2f8"
    property color backgroundColorBar7: "#d37fff"
    property color backgroundColorCC1: "#f9f9de"
    property color backgroundColorCC2: "#f4bbbc"
    property color backgroundColorCC3: "#dccbb8"
    property color backgroundColorCC4: "#e0f6bd"
    property color backgroundColorCC5: "#c3dcf3"
    property color backgroundColorCC6: "#f4d9f2"
    property color backgroundColorCC7: "#e9d3f6"

    readonly property bool _touchOS: XATheme.platformOS === "ios" || XATheme.platformOS === "android"
    property int buttonFontSize: (_touchOS ? 15 : 12) * pixelScaleFactor
    property int layoutFontSize: (XATheme.platformOS === "winrt" ? 25 : 13) * pixelScaleFactor
    property int layoutPickerButtonFontSize: (XATheme.platformOS === "osx" ? 12 : 11) * pixelScaleFactor
    property int layoutTimeFontSize: (XATheme.platformOS === "osx" ? 10 : 9) * pixelScaleFactor
    property int layoutDurationFontSize: (XATheme.platformOS === "osx" ? 10 : 9) * pixelScaleFactor
    property int longPressInfoFontSize: 17 * pixelScaleFactor
    property font layoutFont: XATheme.lightFont(layoutFontSize)
    property font layoutPreviewFont
    property font buttonFont: XATheme.lightFont(buttonFontSize)
    property font layoutPickerButtonFont: XATheme.lightFont(layoutPickerButtonFontSize)
    property font layoutTimeFont: XATheme.lightFont(layoutTimeFontSize)
    property font layoutDurationFont: XATheme.lightFont(layoutDurationFontSize)
    property font longPressInfoFont: XATheme.lightFont(longPressInfoFontSize)

    // Interaction state
    property bool isSelected: false
    property bool isPartOfMultiselection: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isDragable: true
    property bool isValidDropTarget: true
    property bool inDragOperation: false
    property bool inLongPressOperation: false
    property bool accessoryButtonPartiallyVisible: false
    property bool accessoryButtonFullyVisible: false
    property bool accessoryButtonVisible: accessoryButtonPartiallyVisible || accessoryButtonFullyVisible
    property bool swipeStarted: false
    property bool swipeOngoing: false

    // The width the expand/collapse indicator takes at the right end of the title line.
    readonly property int _indicatorWidth: (uiStyle === 0 || uiStyle === 1 ? 26 : 16) * pixelScaleFactor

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

    onItemBackgroundColorChanged: loadBackgroundColor()
    // The frame's colour depends on these too: a deleted task with marker 0 is still tinted.
    onItemDeletedChanged: loadBackgroundColor()
    onItemTypeChanged: loadBackgroundColor()
    onItemUIDChanged: loadBackgroundColor()

    function setMapStyle(style) {
        mapStyle = style
        if (style !== 2)
            return
        var h = (_touchOS ? 48 : 44) * pixelScaleFactor
        titleHeight = h
        var rowHeight = h
        if (layoutExpanded && itemNotePreview !== "")
            rowHeight += layoutPreviewFont.pixelSize * 1.2 * layoutDisplayNotePreviewLines + 8 * pixelScaleFactor
        height = rowHeight + platformHeightAdjust()
    }

    function platformHeightAdjust() {
        if (XATheme.platformOS === "windows")
            return 5 * pixelScaleFactor
        if (XATheme.platformOS === "winrt")
            return 4 * pixelScaleFactor
        return 0
    }

    function setNodeStyle(style) {
        nodeStyle = style
        if (style === 0) {
            backgroundRadius = 3
            layoutBorderWidth = 0
            backgroundColor = "white"
            bottomLine.visible = false
        } else if (style === 1) {
            backgroundRadius = 0
            layoutBorderWidth = 0
            backgroundColor = "transparent"
            bottomLine.visible = true
        } else if (style === 2) {
            backgroundRadius = 0
            layoutBorderWidth = 0
            backgroundColor = "white"
            bottomLine.visible = false
        }
        loadBackgroundColor()
    }

    function setColorMarkerStyle(style) {
        colorMarkerStyle = style
        loadBackgroundColor()
    }

    function setCollapsedIndicatorStyle(style) { layoutCollapsedIndicatorStyle = style }
    function setTitle(title) { itemTitle = title }
    function setStatus(status) { itemStatus = status }
    function setRunstatus(runstatus) { itemRunstatus = runstatus }
    function enableEditMode() { isEditable = true }
    function disableEditMode() { isEditable = false }
    function disableDragMode() { isDragable = false }
    function disableDropMode() { isValidDropTarget = false }

    function select(multi) {
        isPartOfMultiselection = multi
        isSelected = true
    }

    function deselect() {
        if (itemTitleInput)
            itemTitleInput.deactivateControl()
        isSelected = false
        isPartOfMultiselection = false
    }

    function setNodeLabelFont(nodefont) {
        layoutFont = nodefont
    }

    function setNodePreviewFont(previewfont) {
        layoutPreviewFont = previewfont
        setMapStyle(mapStyle)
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

    function loadBackgroundColor() {
        if (itemType !== "") {
            widgetFrame.indicatorColor = "White"
            widgetFrame.color = itemUID === "INTERNAL RECENTLY COMPLETED" ? "transparent" : specialColor
            itemColorMarker.visible = false
        } else {
            widgetFrame.indicatorColor = ""
            var marker = itemBackgroundColor >= 1 && itemBackgroundColor <= 7 ? itemBackgroundColor : 0
            if (colorMarkerStyle === 0) {
                itemColorMarker.visible = false
                widgetFrame.color = marker > 0 ? [backgroundColorCC1, backgroundColorCC2, backgroundColorCC3,
                                                  backgroundColorCC4, backgroundColorCC5, backgroundColorCC6,
                                                  backgroundColorCC7][marker - 1]
                                               : backgroundColor
            } else if (colorMarkerStyle === 1) {
                widgetFrame.color = backgroundColor
                itemColorMarker.visible = marker > 0
                if (marker > 0)
                    itemColorMarker.color = [backgroundColorBar1, backgroundColorBar2, backgroundColorBar3,
                                             backgroundColorBar4, backgroundColorBar5, backgroundColorBar6,
                                             backgroundColorBar7][marker - 1]
            }
        }
        if (itemDeleted) {
            widgetFrame.indicatorColor = ""
            widgetFrame.color = "#80ff0000"
        }
    }

    Rectangle {
        id: widgetFrame
        objectName: "widgetFrame"

        property string indicatorColor: ""

        anchors.fill: parent
        radius: itemView.backgroundRadius
        border.width: itemView.layoutBorderWidth
        border.color: itemView.border.color
        antialiasing: radius !== 0
        clip: true
        opacity: itemView.itemCompleted || itemView.itemDeleted ? 0.82 : 1.0
        color: "white"

        Rectangle {
            id: background
            objectName: "background"
            anchors.fill: parent
            color: "transparent"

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
                active: itemView.itemType === ""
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
                visible: false
            }
        }

        Loader {
            id: projectHeaderLoader
            objectName: "projectHeaderLoader"
            anchors.fill: parent
            active: itemView.itemType !== ""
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
        color: "white"
        visible: itemView.itemType === ""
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
        visible: itemView.itemUID !== "INTERNAL RECENTLY COMPLETED" && !itemView.accessoryButtonVisible
    }

    Loader {
        id: longPressMarkerLoader
        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        active: itemView.inDragOperation || itemView.inLongPressOperation
        sourceComponent: Rectangle {
            objectName: "longPressMarker"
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
                font: itemView.longPressInfoFont
                renderType: itemView._globalFontRenderType
                text: qsTr("Drag to rearrange") + " L" + itemView._itemLevel
            }
        }
    }

    Component {
        id: projectHeaderComponent

        Item {
            objectName: "displayAsProjectBackground"
        }
    }

    Component {
        id: titleEditorComponent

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

    Component {
        id: taskLineComponent

        Item {
            id: taskLine

            // The controller sets the title, then the font, then the width: laid out at each step the
            // elided title would be shaped three times per row. It follows once all are in.
            property string shownTitle: ""
            function showTitle() { shownTitle = itemView.itemTitle }
            Connections { target: itemView; function onItemTitleChanged() { Qt.callLater(taskLine.showTitle) } }
            Component.onCompleted: Qt.callLater(taskLine.showTitle)
            readonly property Item titleInput: titleEditorLoader.item
            function makeTitleEditor() { titleEditorLoader.active = true }
            readonly property real s: itemView.pixelScaleFactor
            // Pill rows under the title shift its bottom edge up.
            property bool infoPillsShown: false
            property bool contextPillsShown: false
            readonly property real titleBottomMargin: {
                var allowance = XATheme.platformOS === "android" || XATheme.platformOS === "ios"
                                || XATheme.platformOS === "winrt" ? 2 : 0
                return (infoPillsShown || contextPillsShown ? 13 + allowance + 2 : 2) * s
            }

            Item {
                id: displayAsTaskBackground
                objectName: "displayAsTaskBackground"
                anchors.fill: parent
                anchors.bottomMargin: itemView.layoutExpanded ? itemView.height - itemView.titleHeight : 0
                anchors.rightMargin: itemView.isFlatModel ? 0 : itemView._indicatorWidth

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
                    width: rightBoundInfoTagsRow.implicitWidth
                    height: 18 * taskLine.s

                    Row {
                        id: rightBoundInfoTagsRow
                        objectName: "rightBoundInfoTagsRow"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height
                        spacing: 2 * taskLine.s
                    }
                }

                // The title as the inactive editor shows it. The editor itself is made the first time
                // the title is edited: it is the heaviest part of a row, and rows come by the thousand.
                Item {
                    id: itemTitleArea
                    objectName: "itemTitleArea"

                    anchors.top: parent.top
                    anchors.topMargin: 1 * taskLine.s
                    anchors.left: itemPriorityButton.right
                    anchors.leftMargin: 4 * taskLine.s
                    anchors.right: rightBoundInfoTags.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: taskLine.titleBottomMargin
                    clip: true
                    visible: itemView.itemUID !== "INTERNAL RECENTLY COMPLETED"

                    Text {
                        objectName: "itemTitlePreview"
                        anchors.left: parent.left
                        anchors.leftMargin: Math.floor(1 + 2 * taskLine.s)
                        anchors.right: parent.right
                        anchors.rightMargin: 2 * taskLine.s
                        anchors.verticalCenter: parent.verticalCenter
                        visible: titleEditorLoader.item === null
                        text: taskLine.shownTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: itemView.layoutFont
                        color: "black"
                        renderType: itemView._globalFontRenderType
                    }

                    Loader {
                        id: titleEditorLoader
                        anchors.fill: parent
                        active: false
                        sourceComponent: titleEditorComponent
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

            Loader {
                id: contentLoader
                anchors.fill: parent
                anchors.topMargin: itemView.titleHeight + 1 * taskLine.s
                active: itemView.layoutExpanded
                sourceComponent: Rectangle {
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
