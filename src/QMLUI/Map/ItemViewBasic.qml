import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "../imports/XAComponents.2"

// The card of one entry in the mind map and the work-breakdown structure. The map controller fills
// it and calls its functions; every change the user makes goes back through QtHandler. A card with
// an empty itemType is a task card, any other is a header card.
// What only one kind of card or one state shows is loaded on demand: a map holds thousands of cards.
// The card is a focus scope: selecting it (focus follows isSelected) must not take the keyboard
// from its own title editor, which selects the card when it gets the focus.
FocusScope {
    id: itemView

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property string platform: qtPlatformID
    readonly property bool isTaskCard: itemType === ""

    width: Math.ceil(300 * pixelScaleFactor)
    height: Math.ceil(40 * pixelScaleFactor)
    focus: isSelected
    property alias dragViewReference: itemViewDragFrame

    // The entry
    property string itemType: qtItemType
    property string itemUID: qtItemUID
    property string itemProjectUID: qtItemProjectUID
    property var itemModelIndex
    property bool itemIsReadOnly: false

    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemSuperUID: ""
    property int itemAIDType: 0
    property int itemIsFlagged: 0
    property int itemPriority: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote: ""
    property string itemNotePreview: ""
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property string itemReviewDTS: ""
    property string itemStartDTS: ""
    property string itemEndDTS: ""
    property int itemStatus: 0
    property int itemRunstatus: 0
    property bool itemHasChildren: false
    property bool itemIsCollapsed: false

    // Layout, fonts and colours
    property int mapStyle: 0
    property int nodeStyle: 0
    property int colorMarkerStyle: 0
    property int layoutCollapsedIndicatorStyle: 0
    property bool layoutExpanded: qtLayoutExpanded
    property int layoutDisplayNotePreviewLines: qtLayoutDisplayNotePreviewLines
    property int titleHeight: 28 * pixelScaleFactor
    property int layoutBorderWidth: 1 * pixelScaleFactor
    property int backgroundRadius: XATheme.platformOS === "osx" ? 2 * pixelScaleFactor
                                 : XATheme.platformOS === "ios" ? 3 * pixelScaleFactor : 0
    property color backgroundColor: "#ffffff"
    property color specialColor: XATheme.platformOS === "ios" ? "#161616" : "#393a39"
    property color backgroundColorCC1: "#dfdf7c"
    property color backgroundColorCC2: "#df0b16"
    property color backgroundColorCC3: "#af7129"
    property color backgroundColorCC4: "#92df13"
    property color backgroundColorCC5: "#3691df"
    property color backgroundColorCC6: "#de81d7"
    property color backgroundColorCC7: "#b35fdf"
    property color deactivatedTextColor: "#9a9a9a"
    property color layoutNotePreviewColor: deactivatedTextColor
    property int layoutFontSize: (XATheme.platformOS === "winrt" ? 15 : 13) * pixelScaleFactor
    property font layoutFont: XATheme.lightFont(layoutFontSize)
    property int headerFontSize: layoutExpanded ? (XATheme.platformOS === "winrt" ? 17 : 15) * pixelScaleFactor
                                                : layoutFontSize
    property font headerFont: XATheme.thinFont(headerFontSize)
    property font layoutPreviewFont
    property int layoutDurationFontSize: (XATheme.platformOS === "osx" ? 10 : 7) * pixelScaleFactor
    property font layoutDurationFont: XATheme.lightFont(layoutDurationFontSize)
    property int layoutFooterFontSize: (platform === "WIN" ? 10 : 11) * pixelScaleFactor
    property font layoutFooterFont: XATheme.lightFont(layoutFooterFontSize)
    property int longPressInfoFontSize: 17 * pixelScaleFactor
    property font longPressInfoFont: XATheme.lightFont(longPressInfoFontSize)

    // Interaction
    property bool isSelected: false
    property bool isPartOfMultiselection: false
    property bool isEditable: true
    property bool isEditing: false
    property bool isDragable: true
    property bool inDragOperation: false
    property bool showDragOverMarker: false
    property int showDragOverMarkerInSegment: 0

    readonly property bool mobileDragStyle: QtHandler.uiFeatureMobileDrag()

    // The title row's editor; it lives in the task title row that only task cards load.
    readonly property Item itemTitleInput: taskTitleLoader.item ? taskTitleLoader.item.titleInput : null

    function _makeTitleEditor() {
        if (!itemTitleInput && taskTitleLoader.item)
            taskTitleLoader.item.makeTitleEditor()
        return itemTitleInput
    }

    onItemTitleChanged: {
        if (taskTitleLoader.item)
            Qt.callLater(taskTitleLoader.item.showTitle)
    }
    onItemBackgroundColorChanged: loadBackgroundColor()
    // Header and task cards take different colours.
    onItemTypeChanged: loadBackgroundColor()

    function setMapStyle(style) {
        mapStyle = style
        if (layoutExpanded) {
            titleHeight = 28 * pixelScaleFactor
            height = Math.floor(titleHeight + 40 * pixelScaleFactor
                                + 1.2 * layoutPreviewFont.pixelSize * layoutDisplayNotePreviewLines)
            if (platform === "WIN")
                height += 5 * pixelScaleFactor
        } else {
            height = titleHeight
        }
        if (height < 28 * pixelScaleFactor)
            height = 28 * pixelScaleFactor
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
        }
        loadBackgroundColor()
    }

    function setColorMarkerStyle(style) {
        colorMarkerStyle = style
        loadBackgroundColor()
    }

    function setCollapsedIndicatorStyle(style) {
        layoutCollapsedIndicatorStyle = style
    }

    function setTitle(title) {
        if (itemTitleInput)
            itemTitleInput.defaultText = title
        _storedTitle = title
        itemTitle = title
    }

    function disableEditMode() { isEditable = false }
    function disableDragMode() { isDragable = false }
    function setStatus(status) { itemStatus = status }
    function setRunstatus(runstatus) { itemRunstatus = runstatus }

    function setNodeLabelFont(nodefont) {
        layoutFont = nodefont
    }

    function setNodePreviewFont(previewfont) {
        layoutPreviewFont = previewfont
        setMapStyle(mapStyle)
    }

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

    function startEdit() {
        var input = _makeTitleEditor()
        if (!input) {
            isSelected = true
            return
        }
        input.setFocus()
        input.activateControl(true)
    }

    // One deactivation reports the loss of focus more than once; only the first ends the edit.
    function endEdit(success) {
        var input = itemTitleInput
        if (input && isEditing) {
            if (success && input.text !== input.defaultText)
                QtHandler.dataChangedByIndex(itemModelIndex, itemType, "name", input.text)
            if (!success)
                input.text = input.defaultText
        }
        isEditing = false
        if (input)
            input.deactivateControl()
    }

    function cancelDrag() {
        inDragOperation = false
    }

    function changeSelectionToMe(modifiers) {
        if (!isSelected && !isPartOfMultiselection)
            QtHandler.changeSelectionByIndex(itemType, itemModelIndex, modifiers)
        itemView.forceActiveFocus()
    }

    function loadBackgroundColor() {
        if (itemType !== "") {
            background.color = specialColor
            return
        }
        var markers = [backgroundColorCC1, backgroundColorCC2, backgroundColorCC3, backgroundColorCC4,
                       backgroundColorCC5, backgroundColorCC6, backgroundColorCC7]
        background.color = itemBackgroundColor >= 1 && itemBackgroundColor <= 7 ? markers[itemBackgroundColor - 1]
                                                                                 : backgroundColor
    }

    // The title of the last setTitle: the editor is made after the first call on a card that
    // turns into a task card later.
    property string _storedTitle: ""

    // While dragged, the frame lies over every card of the map at this card's place; afterwards it
    // goes back hidden into the card. (Set by hand: a State per card costs more than the rest of it.)
    onInDragOperationChanged: {
        if (inDragOperation) {
            itemViewDragFrame.parent = itemView.parent
            itemViewDragFrame.x = itemView.x
            itemViewDragFrame.y = itemView.y
            itemViewDragFrame.z = 100
            itemViewDragFrame.visible = true
            QtHandler.initMapDragSource(itemView)
            dragScrollTimer.start()
        } else {
            dragScrollTimer.stop()
            itemViewDragFrame.visible = false
            itemViewDragFrame.z = 0
            itemViewDragFrame.parent = itemView
            itemViewDragFrame.x = 0
            itemViewDragFrame.y = 0
        }
    }

    Timer {
        id: dragScrollTimer
        interval: 50
        repeat: true
        running: false
        onTriggered: {
            var p = itemViewDragFrame.mapToItem(itemView.parent, 0, 0)
            QtHandler.dragScrollTrigger(itemView, p.x, p.y, itemViewDragFrame)
            itemViewDragFrame.update()
        }
    }

    Rectangle {
        id: itemViewDragFrame
        objectName: "itemViewDragFrame"
        width: itemView.width
        height: itemView.height
        color: "#404394fd"
        border.width: 2 * itemView.pixelScaleFactor
        border.color: "#0354bd"
        radius: itemView.backgroundRadius
        visible: false

        Drag.supportedActions: Qt.MoveAction
        Drag.proposedAction: Qt.MoveAction

        Loader {
            anchors.fill: parent
            active: itemViewDragFrame.visible
            sourceComponent: Text {
                objectName: "dragFrameLabel"
                text: qsTr("Drag to rearrange")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "white"
                font: itemView.longPressInfoFont
                renderType: itemView._globalFontRenderType
            }
        }
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: "transparent"
        border.color: "black"
        border.width: itemView.isSelected ? 0 : itemView.layoutBorderWidth
        radius: itemView.backgroundRadius
        opacity: itemView.itemCompleted ? 0.7 : 1.0

        MouseArea {
            id: itemMouseArea
            objectName: "itemMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            visible: itemView.isTaskCard
            enabled: itemView.isTaskCard
            drag.target: itemView.isTaskCard && itemView.isDragable && !itemView.mobileDragStyle
                         ? itemViewDragFrame : null

            onPressed: {
                mouse.accepted = true
                if (itemView.mobileDragStyle) {
                    itemViewDragFrame.Drag.hotSpot.x = mouse.x
                    itemViewDragFrame.Drag.hotSpot.y = mouse.y
                }
                QtHandler.initDropTargetMarker(mouse.x, mouse.y, itemView)
            }
            onClicked: {
                itemView.changeSelectionToMe(mouse.modifiers)
                mouse.accepted = true
            }
            onDoubleClicked: {
                if (QtHandler.itemDoubleClickDefaultBehaviour() === 1)
                    QtHandler.showTaskInspector()
                else if (itemView._makeTitleEditor())
                    itemView.itemTitleInput.activateControl(true)
            }
            onPressAndHold: {
                mouse.accepted = true
                if (!itemView.mobileDragStyle || !itemView.isDragable)
                    return
                itemViewDragFrame.Drag.dragType = Drag.Internal
                itemViewDragFrame.Drag.hotSpot.x = mouse.x
                itemViewDragFrame.Drag.hotSpot.y = mouse.y
                drag.target = itemViewDragFrame
                itemView.inDragOperation = true
                itemViewDragFrame.Drag.start(Qt.MoveAction)
            }
            onPositionChanged: {
                if (!pressed || !itemView.inDragOperation)
                    return
                var p = mapToItem(itemView.parent, mouse.x, mouse.y)
                QtHandler.updateMapDropTargetMarker(p.x, p.y, itemView)
            }
            onReleased: {
                QtHandler.removeMapDropTargetMarker()
                if (itemView.inDragOperation)
                    QtHandler.dropNodeAt(itemView, mouse.x, mouse.y)
                if (itemView.mobileDragStyle) {
                    drag.target = null
                    itemView.inDragOperation = false
                }
            }
            drag.onActiveChanged: itemView.inDragOperation = drag.active
        }

        MouseArea {
            id: itemRightMouseArea
            objectName: "itemRightMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            visible: itemMouseArea.visible
            enabled: itemMouseArea.visible
            onClicked: {
                itemView.changeSelectionToMe(0)
                QtHandler.showContextMenu(mouse.x, mouse.y, itemView.x, itemView.y, itemView.itemModelIndex)
                mouse.accepted = true
            }
        }

        Loader {
            id: headerTitleLoader
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: itemView.titleHeight
            active: !itemView.isTaskCard
            sourceComponent: Item {
                objectName: "titleAreaForHeader_"

                Text {
                    objectName: "headerTitle"
                    anchors.fill: parent
                    text: itemView.itemTitle
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: itemView.headerFont
                    color: "white"
                    renderType: itemView._globalFontRenderType
                    elide: Text.ElideRight
                }
            }
        }

        Loader {
            id: taskTitleLoader
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: itemView.titleHeight
            active: itemView.isTaskCard
            sourceComponent: taskTitleComponent
        }

        Rectangle {
            id: titleToContentSeparatorLine_
            objectName: "titleToContentSeparatorLine_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: itemView.platform === "WIN" ? 0 : 1
            anchors.rightMargin: itemView.platform === "WIN" ? 0 : 1 * itemView.pixelScaleFactor
            y: itemView.titleHeight - 2 * itemView.pixelScaleFactor
            height: 1 * itemView.pixelScaleFactor
            visible: itemView.layoutExpanded
            color: itemView.itemType === "I" || itemView.itemType === "P" || itemView.itemType === "C"
                   ? background.color : "black"
        }

        Loader {
            id: contentLoader
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleToContentSeparatorLine_.bottom
            anchors.bottom: parent.bottom
            active: itemView.layoutExpanded
            sourceComponent: contentComponent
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

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.margins: -1 * itemView.pixelScaleFactor
        clip: true
        color: "#404394fd"
        radius: itemView.backgroundRadius
        antialiasing: radius !== 0
        border.width: itemView.showDragOverMarker ? 2 * itemView.pixelScaleFactor : 0
        border.color: itemView.showDragOverMarker ? "#0354bd" : "transparent"
        visible: itemView.showDragOverMarker && !itemView.inDragOperation && itemView.showDragOverMarkerInSegment === 0
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        anchors.fill: background
        color: "transparent"
        radius: background.radius
        border.width: itemView.isSelected ? 2 * itemView.pixelScaleFactor : 0
        border.color: "#4d9adf"
        visible: itemView.isSelected
    }

    Loader {
        id: expandCollapseLoader
        anchors.right: parent.left
        anchors.top: parent.top
        anchors.rightMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? 2 * itemView.pixelScaleFactor
                                                                          : -7 * itemView.pixelScaleFactor
        anchors.topMargin: itemView.layoutCollapsedIndicatorStyle === 0 ? (itemView.height - height) / 2
                                                                        : -7 * itemView.pixelScaleFactor
        width: 14 * itemView.pixelScaleFactor
        height: 14 * itemView.pixelScaleFactor
        active: itemView.itemHasChildren
        sourceComponent: Rectangle {
            objectName: "expandCollapseIndicator"
            radius: 7
            color: "#707070"

            Image {
                objectName: "expandCollapseImage"
                anchors.fill: parent
                source: (itemView.itemIsCollapsed ? "pics/TreeExpand14px" : "pics/TreeCollapse14px")
                        + itemView.hidpi + ".png"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (itemView.itemIsCollapsed)
                        QtHandler.expandItem(itemView.itemUID, itemView.itemProjectUID)
                    else
                        QtHandler.collapseItem(itemView.itemUID, itemView.itemProjectUID)
                }
            }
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
            textColor: "#222222"
            editable: itemView.isEditable && !itemView.itemIsReadOnly
            enabled: true
            visible: true
            clip: true
            smooth: false

            Component.onCompleted: {
                text = itemView.itemTitle
                defaultText = itemView._storedTitle
            }

            onFocusReceived: {
                if (!itemView.isSelected)
                    itemView.isSelected = true
                if (editable)
                    itemView.isEditing = true
            }
            onReturnPressed: itemView.endEdit(true)
            onFocusLost: itemView.endEdit(true)
            onEscapePressed: itemView.endEdit(false)

            Connections {
                target: itemView
                function onItemTitleChanged() { itemTitleInput.text = itemView.itemTitle }
            }
        }
    }

    Component {
        id: taskTitleComponent

        Item {
            id: titleAreaForTask_
            objectName: "titleAreaForTask_"

            readonly property Item titleInput: titleEditorLoader.item
            function makeTitleEditor() { titleEditorLoader.active = true }
            // The controller sets the title, the font and the width one after the other: the
            // elided title follows once all are in instead of being shaped at each step.
            property string shownTitle: ""
            function showTitle() { shownTitle = itemView.itemTitle }
            Component.onCompleted: Qt.callLater(showTitle)
            readonly property real s: itemView.pixelScaleFactor
            readonly property bool isMobileOS: XATheme.platformOS === "android" || XATheme.platformOS === "ios"

            XACheckboxButton {
                id: itemCompletedImage
                objectName: "itemCompletedImage"
                anchors.left: parent.left
                anchors.leftMargin: 5 * titleAreaForTask_.s
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: XATheme.platformOS === "ios" ? -1 * titleAreaForTask_.s : 0
                width: Math.floor(14 * titleAreaForTask_.s)
                height: 14 * titleAreaForTask_.s
                pixelScaleFactor: itemView.pixelScaleFactor
                isSmallControl: true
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
                anchors.right: parent.right
                anchors.rightMargin: 4 * titleAreaForTask_.s
                anchors.verticalCenter: parent.verticalCenter
                width: 6 * titleAreaForTask_.s
                height: 17 * titleAreaForTask_.s
                pixelScaleFactor: itemView.pixelScaleFactor
                priority: itemView.itemPriority
                onClicked: {
                    itemView.changeSelectionToMe(0)
                    if (titleAreaForTask_.isMobileOS || XATheme.platformOS === "winrt" || itemView.itemIsReadOnly)
                        return
                    QtHandler.displayPriorityPickerAt(x, y + height / 2, itemView, itemView.itemModelIndex)
                }
            }

            Image {
                id: itemAttachmentImage
                objectName: "itemAttachmentImage"
                anchors.right: itemPriorityButton.left
                anchors.rightMargin: 4 * titleAreaForTask_.s
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * titleAreaForTask_.s
                height: 13 * titleAreaForTask_.s
                smooth: true
                visible: itemView.itemAttachmentCount > 0
                source: visible ? "qrc:/ISD/QMLUI/Map/IconSetDark/770-mini-paper-clip" + itemView.hidpi + ".png" : ""

                MouseArea {
                    objectName: "itemAttachmentMouseArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onPressed: {
                        itemView.changeSelectionToMe(0)
                        QtHandler.goToAttachmentForItem(itemView.itemUID)
                    }
                }
            }

            Item {
                id: itemNoteImage
                objectName: "itemNoteImage"
                anchors.right: itemAttachmentImage.visible ? itemAttachmentImage.left : itemPriorityButton.left
                anchors.rightMargin: 4 * titleAreaForTask_.s
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * titleAreaForTask_.s
                height: 14 * titleAreaForTask_.s
                visible: !itemView.layoutExpanded && itemView.itemHasNote

                Loader {
                    anchors.centerIn: parent
                    width: 12 * titleAreaForTask_.s
                    height: 8 * titleAreaForTask_.s
                    active: itemNoteImage.visible
                    sourceComponent: XANoteButton {
                        pixelScaleFactor: itemView.pixelScaleFactor
                        onClicked: {
                            itemView.changeSelectionToMe(0)
                            if (!titleAreaForTask_.isMobileOS)
                                QtHandler.showCommentInspectorForItem(itemView.itemUID)
                        }
                    }
                }
            }

            Item {
                id: itemProgressImage
                objectName: "itemProgressImage"
                anchors.right: itemNoteImage.visible ? itemNoteImage.left
                             : itemAttachmentImage.visible ? itemAttachmentImage.left : itemPriorityButton.left
                anchors.rightMargin: 4 * titleAreaForTask_.s
                anchors.verticalCenter: parent.verticalCenter
                width: 14 * titleAreaForTask_.s
                height: 14 * titleAreaForTask_.s
                visible: !itemView.layoutExpanded && itemView.itemProgress > 0

                Loader {
                    anchors.centerIn: parent
                    width: 12 * titleAreaForTask_.s
                    height: 5 * titleAreaForTask_.s
                    active: itemProgressImage.visible
                    sourceComponent: XAProgressButton {
                        pixelScaleFactor: itemView.pixelScaleFactor
                        progress: itemView.itemProgress
                        visible: itemView.itemProgress > 0
                    }
                }
            }

            Text {
                id: itemDurationLabel
                objectName: "itemDurationLabel"
                anchors.right: itemProgressImage.visible ? itemProgressImage.left
                             : itemNoteImage.visible ? itemNoteImage.left
                             : itemAttachmentImage.visible ? itemAttachmentImage.left : itemPriorityButton.left
                anchors.rightMargin: 4 * titleAreaForTask_.s
                anchors.verticalCenter: parent.verticalCenter
                visible: !itemView.layoutExpanded && itemView.itemDuration !== ""
                text: visible ? itemView.itemDuration : ""
                textFormat: Text.PlainText
                font: itemView.layoutDurationFont
                color: "#6d7783"
                renderType: itemView._globalFontRenderType
                smooth: true
            }

            // The title as the inactive editor shows it. The editor itself is made the first time the
            // title is edited: it is the heaviest part of a card, and a map holds thousands.
            Item {
                id: itemTitleArea
                objectName: "itemTitleArea"

                anchors.top: parent.top
                anchors.topMargin: 1 * titleAreaForTask_.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * titleAreaForTask_.s
                anchors.left: itemCompletedImage.right
                anchors.leftMargin: 2 * titleAreaForTask_.s
                anchors.right: parent.right
                anchors.rightMargin: 1 * titleAreaForTask_.s
                                     + 6 * titleAreaForTask_.s + 4 * titleAreaForTask_.s
                                     + (itemAttachmentImage.visible ? itemAttachmentImage.width + 4 * titleAreaForTask_.s : 0)
                                     + (itemNoteImage.visible ? itemNoteImage.width + 4 * titleAreaForTask_.s : 0)
                                     + (itemProgressImage.visible ? itemProgressImage.width + 4 * titleAreaForTask_.s : 0)
                                     + (itemDurationLabel.visible ? itemDurationLabel.width + 4 * titleAreaForTask_.s : 0)
                clip: true

                Text {
                    objectName: "itemTitlePreview"
                    anchors.left: parent.left
                    anchors.leftMargin: Math.floor(1 + 2 * titleAreaForTask_.s)
                    anchors.right: parent.right
                    anchors.rightMargin: 2 * titleAreaForTask_.s
                    anchors.verticalCenter: parent.verticalCenter
                    visible: titleEditorLoader.item === null
                    text: titleAreaForTask_.shownTitle
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: itemView.layoutFont
                    color: "#222222"
                    renderType: itemView._globalFontRenderType
                }

                Loader {
                    id: titleEditorLoader
                    anchors.fill: parent
                    active: false
                    sourceComponent: titleEditorComponent
                }
            }
        }
    }

    Component {
        id: contentComponent

        Item {
            id: contentArea
            objectName: "contentArea"
            opacity: itemView.itemCompleted ? 0.7 : 1.0
            readonly property real s: itemView.pixelScaleFactor

            Text {
                id: note
                objectName: "note"
                anchors.fill: parent
                anchors.leftMargin: 3 * contentArea.s
                anchors.rightMargin: 3 * contentArea.s
                anchors.topMargin: 3 * contentArea.s
                anchors.bottomMargin: (itemView.isTaskCard ? 37 : 2) * contentArea.s
                text: itemView.itemNotePreview
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: Math.max(1, itemView.layoutDisplayNotePreviewLines)
                elide: Text.ElideNone
                clip: true
                smooth: true
                font: itemView.layoutPreviewFont
                color: itemView.layoutNotePreviewColor
                renderType: Text.QtRendering
            }

            Loader {
                anchors.fill: parent
                sourceComponent: itemView.isTaskCard ? taskFooterComponent : projectFooterComponent
            }
        }
    }

    Component {
        id: taskFooterComponent

        Item {
            id: taskFooterSection
            objectName: "taskFooterSection"
            readonly property real s: itemView.pixelScaleFactor
            readonly property real w: itemView.width
            readonly property bool win: itemView.platform === "WIN"

            Rectangle {
                objectName: "durationSegmentBorderTopLineRectangle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: taskFooterSection.win ? 0 : 1
                anchors.rightMargin: taskFooterSection.win ? 0 : 1 * taskFooterSection.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 35 * taskFooterSection.s
                height: 1 * taskFooterSection.s
                color: "transparent"
                border.width: 1
                border.color: "black"
            }
            Rectangle {
                objectName: "durationSegmentBorderMidLineRectangle1"
                anchors.left: parent.left
                anchors.leftMargin: taskFooterSection.w / 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 18 * taskFooterSection.s
                width: 1 * taskFooterSection.s
                height: 17 * taskFooterSection.s
                color: "transparent"
                border.width: 1 * taskFooterSection.s
                border.color: "black"
            }
            Text {
                objectName: "durationHR"
                anchors.left: parent.left
                anchors.leftMargin: 2 * taskFooterSection.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 18 * taskFooterSection.s
                width: taskFooterSection.w / 2 - 2
                height: 15 * taskFooterSection.s
                horizontalAlignment: Text.AlignHCenter
                clip: true
                text: itemView.itemDuration === "" ? "-" : itemView.itemDuration
                textFormat: Text.PlainText
                font: itemView.layoutFooterFont
                renderType: itemView._globalFontRenderType
            }
            Text {
                objectName: "progressHR"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 18 * taskFooterSection.s
                width: taskFooterSection.w / 2 - 2 * taskFooterSection.s
                height: 15 * taskFooterSection.s
                horizontalAlignment: Text.AlignHCenter
                clip: true
                text: itemView.itemProgress + " %"
                textFormat: Text.PlainText
                font: itemView.layoutFooterFont
                renderType: itemView._globalFontRenderType
            }
            Rectangle {
                objectName: "dateSegmentBorderTopLineRectangle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: taskFooterSection.win ? 0 : 1
                anchors.rightMargin: taskFooterSection.win ? 0 : 1 * taskFooterSection.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 17 * taskFooterSection.s
                height: 1 * taskFooterSection.s
                color: "black"
            }
            Rectangle {
                objectName: "dateSegmentBorderMidLineRectangle1"
                anchors.left: parent.left
                anchors.leftMargin: taskFooterSection.w / 3
                anchors.bottom: parent.bottom
                anchors.bottomMargin: taskFooterSection.win ? 0 : 1 * taskFooterSection.s
                width: 1 * taskFooterSection.s
                height: 17 * taskFooterSection.s
                color: "black"
            }
            Rectangle {
                objectName: "dateSegmentBorderMidLineRectangle2"
                anchors.right: parent.right
                anchors.rightMargin: taskFooterSection.w / 3
                anchors.bottom: parent.bottom
                anchors.bottomMargin: taskFooterSection.win ? 0 : 1 * taskFooterSection.s
                width: 1 * taskFooterSection.s
                height: 17 * taskFooterSection.s
                color: "black"
            }
            Text {
                objectName: "reviewDTSHR"
                anchors.left: parent.left
                anchors.leftMargin: 2 * taskFooterSection.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * taskFooterSection.s
                width: taskFooterSection.w / 3 - 2 * taskFooterSection.s
                height: 15 * taskFooterSection.s
                horizontalAlignment: Text.AlignHCenter
                clip: true
                text: itemView.itemReviewDTS
                textFormat: Text.PlainText
                font: itemView.layoutFooterFont
                renderType: itemView._globalFontRenderType
            }
            Text {
                objectName: "startDTSHR"
                anchors.left: parent.left
                anchors.leftMargin: taskFooterSection.w / 3
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * taskFooterSection.s
                width: taskFooterSection.w / 3 - 2 * taskFooterSection.s
                height: 15 * taskFooterSection.s
                horizontalAlignment: Text.AlignHCenter
                clip: true
                text: itemView.itemStartDTS
                textFormat: Text.PlainText
                font: itemView.layoutFooterFont
                renderType: itemView._globalFontRenderType
            }
            Text {
                objectName: "endDTSHR"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * taskFooterSection.s
                width: taskFooterSection.w / 3 - 2 * taskFooterSection.s
                height: 15 * taskFooterSection.s
                horizontalAlignment: Text.AlignHCenter
                clip: true
                text: itemView.itemEndDTS
                textFormat: Text.PlainText
                font: itemView.layoutFooterFont
                renderType: itemView._globalFontRenderType
            }
        }
    }

    Component {
        id: projectFooterComponent

        Item {
            id: projectFooterSection
            objectName: "projectFooterSection"
            readonly property real s: itemView.pixelScaleFactor
            readonly property real w: itemView.width
            readonly property bool win: itemView.platform === "WIN"

            Rectangle {
                objectName: "updateSegmentBorderTopLineRectangle"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: projectFooterSection.win ? 0 : 1 * projectFooterSection.s
                anchors.rightMargin: projectFooterSection.win ? 0 : 1 * projectFooterSection.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 18 * projectFooterSection.s
                height: 1 * projectFooterSection.s
                color: "black"
            }
            Rectangle {
                objectName: "updateSegmentBorderMidLineRectangle1"
                anchors.left: parent.left
                anchors.leftMargin: projectFooterSection.w / 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: projectFooterSection.win ? 0 : 1 * projectFooterSection.s
                width: 1 * projectFooterSection.s
                height: 17 * projectFooterSection.s
                color: "black"
            }
            Text {
                objectName: "pstartDTSHR"
                anchors.left: parent.left
                anchors.leftMargin: 2 * projectFooterSection.s
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * projectFooterSection.s
                width: projectFooterSection.w / 2 - 2 * projectFooterSection.s
                height: 15 * projectFooterSection.s
                horizontalAlignment: Text.AlignHCenter
                clip: true
                color: "white"
                text: itemView.itemStartDTS
                textFormat: Text.PlainText
                font: itemView.layoutFooterFont
                renderType: itemView._globalFontRenderType
            }
            Text {
                objectName: "pendDTSHR"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 1 * projectFooterSection.s
                width: projectFooterSection.w / 2 - 2 * projectFooterSection.s
                height: 15 * projectFooterSection.s
                horizontalAlignment: Text.AlignHCenter
                clip: true
                color: "white"
                text: itemView.itemEndDTS
                textFormat: Text.PlainText
                font: itemView.layoutFooterFont
                renderType: itemView._globalFontRenderType
            }
        }
    }
}
