import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import com.brindlewax.CardItem 1.0
import com.brindlewax.CardTitleRow 1.0
import "../imports/XAComponents.2"

// The card of one entry in the mind map and the work-breakdown structure. The map controller fills
// it and calls its functions; every change the user makes goes back through QtHandler. A card with
// an empty itemType is a task card, any other is a header card.
// What only one kind of card or one state shows is loaded on demand: a map holds thousands of cards.
// The card's values, sizes, fonts, colours and the controller's calls are the native root's, which
// also places and colours the items below (declared here by name with their fixed values), takes
// the pointer and makes the expand/collapse button and the drag label when wanted. The card is a
// focus scope whose focus follows isSelected, so that selecting it does not take the keyboard from
// its own title editor, which selects the card when focused.
CardItem {
    id: itemView

    // The title row's editor; it lives in the task title row that only task cards load.
    readonly property Item itemTitleInput: taskTitleLoader.item ? taskTitleLoader.item.titleInput : null

    function _makeTitleEditor() {
        if (!itemTitleInput && taskTitleLoader.item)
            taskTitleLoader.item.makeTitleEditor()
        return itemTitleInput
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
            if (success && input.text !== input.defaultText) {
                // The title as stored: a refused one goes back to what it was.
                var stored = QtHandler.commitTitle(itemModelIndex, itemUID, itemType, input.text)
                if (typeof stored === "string")
                    input.text = stored
            }
            if (!success)
                input.text = input.defaultText
        }
        isEditing = false
        if (input)
            input.deactivateControl()
    }

    function handleDoubleClickAction() {
        if (QtHandler.itemDoubleClickDefaultBehaviour() === 1)
            QtHandler.showTaskInspector()
        else if (_makeTitleEditor())
            itemTitleInput.activateControl(true)
    }

    // Lies over the map at the card's place while the card is dragged, with its label then.
    Rectangle {
        id: itemViewDragFrame
        objectName: "itemViewDragFrame"
        color: "#404394fd"
        border.color: "#0354bd"
        visible: false
    }

    Rectangle {
        id: background
        objectName: "background"
        color: "transparent"
        border.color: "black"

        Loader {
            id: headerTitleLoader
            objectName: "headerTitleLoader"
            active: false
            // Fills the title itself.
            sourceComponent: CardHeaderTitle {
                objectName: "titleAreaForHeader_"

                Text {
                    objectName: "headerTitle"
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    elide: Text.ElideRight
                }
            }
        }

        Loader {
            id: taskTitleLoader
            objectName: "taskTitleLoader"
            active: false
            sourceComponent: taskTitleComponent
        }

        Rectangle {
            id: titleToContentSeparatorLine_
            objectName: "titleToContentSeparatorLine_"
            visible: false
        }

        Loader {
            id: contentLoader
            objectName: "contentLoader"
            active: false
            sourceComponent: contentComponent
        }

        Rectangle {
            id: bottomLine
            objectName: "bottomLine"
            color: "#33333333"
            visible: false
        }
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        clip: true
        color: "#404394fd"
        visible: false
    }

    Rectangle {
        id: selectionMarker
        objectName: "selectionMarker"
        color: "transparent"
        border.color: "#4d9adf"
        visible: false
    }

    // The title row places its parts itself (object names below): until the pointer is on it or
    // the card is selected or edited, its controls are pictures and its title a plain text; the
    // live controls and the title editor are made only when wanted, as a map holds thousands.
    Component {
        id: taskTitleComponent

        CardTitleRow {
            id: titleAreaForTask_
            objectName: "titleAreaForTask_"

            titleEditorComponent: Component {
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

            controlsComponent: Component {
                Item {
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
                }
            }

            Loader {
                objectName: "controlsLoader"
                active: false
            }

            // The title as the inactive editor shows it; the editor comes here when the title is
            // first edited.
            Item {
                id: itemTitleArea
                objectName: "itemTitleArea"
                clip: true

                Text {
                    objectName: "itemTitlePreview"
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#222222"
                }
            }
        }
    }

    // The note preview and the footer of the expanded layout; the content places and fills them
    // itself (object names below) and makes the footer of the card's kind.
    Component {
        id: contentComponent

        CardContent {
            id: contentArea
            objectName: "contentArea"

            Text {
                id: note
                objectName: "note"
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                elide: Text.ElideNone
                clip: true
                smooth: true
                renderType: Text.QtRendering
            }

            taskFooterComponent: Component {
                id: taskFooterComponent

                Item {
                    objectName: "taskFooterSection"

                    Rectangle {
                        objectName: "durationSegmentBorderTopLineRectangle"
                        color: "transparent"
                        border.width: 1
                        border.color: "black"
                    }
                    Rectangle {
                        objectName: "durationSegmentBorderMidLineRectangle1"
                        color: "transparent"
                        border.color: "black"
                    }
                    Text {
                        objectName: "durationHR"
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "progressHR"
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        textFormat: Text.PlainText
                    }
                    Rectangle {
                        objectName: "dateSegmentBorderTopLineRectangle"
                        color: "black"
                    }
                    Rectangle {
                        objectName: "dateSegmentBorderMidLineRectangle1"
                        color: "black"
                    }
                    Rectangle {
                        objectName: "dateSegmentBorderMidLineRectangle2"
                        color: "black"
                    }
                    Text {
                        objectName: "reviewDTSHR"
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "startDTSHR"
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "endDTSHR"
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        textFormat: Text.PlainText
                    }
                }
            }

            projectFooterComponent: Component {
                id: projectFooterComponent

                Item {
                    objectName: "projectFooterSection"

                    Rectangle {
                        objectName: "updateSegmentBorderTopLineRectangle"
                        color: "black"
                    }
                    Rectangle {
                        objectName: "updateSegmentBorderMidLineRectangle1"
                        color: "black"
                    }
                    Text {
                        objectName: "pstartDTSHR"
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        color: "white"
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "pendDTSHR"
                        horizontalAlignment: Text.AlignHCenter
                        clip: true
                        color: "white"
                        textFormat: Text.PlainText
                    }
                }
            }
        }
    }
}
