import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "../ShownTextJS.js" as ShownText

// One project, folder or context row of the library deck. The deck's row Loader is its context
// object: the row's data, the deck's styling and the drop-marker flags are read by plain name.
Rectangle {
    id: menu_item_frame_
    objectName: "menu_item_frame_"

    property bool isEditing: false
    property bool isSelected: itemIsSelected
    property bool accessoryButtonVisible: false

    readonly property bool editingSelected_: isEditing && itemIsSelected
    readonly property real s_: pixelScaleFactor

    color: itemIsSelected ? selectionBackgroundColor : "transparent"

    function trace_(line) {
        console.debug("MenuGridItemView " + line)
    }

    function commitInputMethod_() {
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
    }

    function startEdit() {
        trace_("startEdit() for index " + index + " currentSelectionUID = " + currentSelectionUID)
        if (isEditing) {
            trace_("ALERT: ALREADY IN EDIT MODE - BAILING OUT")
            return
        }
        // A project joined as team member keeps its owner's title.
        if (sharedProjectOwner !== "" && joinedProjectMemberType !== "1")
            return
        isEditing = true
        menu_item_title_edit_.text = name
        menu_item_title_edit_.enabled = true
        menu_item_title_edit_.visible = true
        menu_item_title_edit_.focus = true
        menu_item_title_edit_.forceActiveFocus()
        menu_item_title_edit_.selectAll()
        if (XATheme.platformOS === "ios")
            QtHandler.showInputMethod()
    }

    function cancelEdit() {
        trace_("cancelEdit() for index " + index + " currentSelectionUID = " + currentSelectionUID)
        commitInputMethod_()
        menu_item_title_edit_.text = ""
        menu_item_title_edit_.focus = false
        menu_item_title_edit_.enabled = false
        menu_item_title_edit_.visible = false
        isEditing = false
    }

    function acceptAndCloseEdit() {
        trace_("acceptAndCloseEdit()")
        commitInputMethod_()
        isEditing = false
        menu_item_title_edit_.enabled = false
        menu_item_title_edit_.visible = false
        menu_item_title_edit_.focus = false
        if (XATheme.platformOS === "ios")
            QtHandler.hideInputMethod()
        var title = menu_item_title_edit_.text
        menu_item_title_edit_.text = ""
        // Nothing typed, only blanks, or the old title: there is nothing to store.
        if (title.trim() === "" || title === name)
            return
        if (modelType === 1)
            QtHandler.updateProjectTitle(uid, title)
        else if (modelType === 2)
            QtHandler.updateContextTitle(uid, title)
    }

    function enableRightAccessoryButton() {
        swipe_button_.visible = true
    }

    function showRightAccessoryButton() {
        trace_("showRightAccessoryButton()")
        swipe_button_.visible = true
        accessoryButtonVisible = true
    }

    function verifyAccessoryButtonsAfterSwipe() {
        if (!accessoryButtonVisible)
            swipe_button_.visible = false
    }

    function hideAccessoryButtons() {
        swipe_button_.visible = false
        accessoryButtonVisible = false
    }

    onIsSelectedChanged: {
        if (isEditing)
            acceptAndCloseEdit()
    }

    Rectangle {
        id: menu_item_trafficlight_
        objectName: "menu_item_trafficlight_"
        anchors.fill: parent
        visible: trafficLight === "1" || trafficLight === "2"
        color: trafficLight === "1" ? "#18e6c800" : trafficLight === "2" ? "#18c62d37" : "transparent"
        Image {
            objectName: "stripes"
            anchors.fill: parent
            opacity: 0.4
            fillMode: Image.Tile
            horizontalAlignment: Image.AlignLeft
            verticalAlignment: Image.AlignTop
            source: trafficLight === "1" ? "qrc:/icons3/UI2/rightDiagonalAmberSmall" + hidpi + ".png"
                : trafficLight === "2" ? "qrc:/icons3/UI2/rightDiagonalRedSmall" + hidpi + ".png" : ""
        }
    }

    Rectangle {
        id: menu_item_expandcollapse_
        objectName: "menu_item_expandcollapse_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: (uiStyle === 2 || uiStyle === 3 ? 2 : 0) * s_
        width: (uiStyle === 0 || uiStyle === 1 ? 24 : 16) * s_
        color: "transparent"
        // Hidden, it keeps its width so rows with and without children align.
        visible: hasChildren && !editingSelected_
        Image {
            objectName: "expandImage"
            anchors.centerIn: parent
            width: 16 * s_
            height: width
            source: {
                var base = uiStyle === 1 ? (isOpened ? "qrc:/icons3/UI2/carretUpWhite" : "qrc:/icons3/UI2/carretDownWhite")
                    : (uiStyle === 2 || uiStyle === 3) ? (isOpened ? "qrc:/icons3/UI2/triangleDown" : "qrc:/icons3/UI2/triangleRight")
                    : (isOpened ? "qrc:/icons3/UI2/carretUp" : "qrc:/icons3/UI2/carretDown")
                return base + hidpi + ".png"
            }
        }
        MouseArea {
            objectName: "expandArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: {
                if (uiStyle === 0)
                    parent.color = "#30000000"
                else if (uiStyle === 1)
                    parent.color = "#30ffffff"
            }
            onExited: parent.color = "transparent"
            onClicked: {
                if (isOpened)
                    QtHandler.collapseLibrarySection(uid)
                else
                    QtHandler.expandLibrarySection(uid)
            }
        }
    }

    Rectangle {
        id: dropAsTopleveltaskIndicator
        objectName: "dropAsTopleveltaskIndicator"
        x: menu_item_expandcollapse_.x + menu_item_expandcollapse_.width
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 2 * s_
        color: "#4d9adf"
        visible: showDropAsTopleveltaskIndicator
    }

    Rectangle {
        id: menu_item_colormarker_
        objectName: "menu_item_colormarker_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: (uiStyle === 2 || uiStyle === 3 ? 2 : 0) * s_
        anchors.topMargin: anchors.leftMargin
        anchors.bottomMargin: anchors.leftMargin
        width: 3 * s_
        visible: colorMarker > 0
        color: {
            switch (colorMarker) {
            case 1: return "#ffff9c"
            case 2: return "#ff2b36"
            case 3: return "#af7129"
            case 4: return "#b2ff33"
            case 5: return "#56b1ff"
            case 6: return "#ffa2f8"
            case 7: return "#d37fff"
            default: return "transparent"
            }
        }
    }

    Image {
        id: menu_item_icon_
        objectName: "menu_item_icon_"
        anchors.left: parent.left
        anchors.leftMargin: menu_item_expandcollapse_.width + (level > 0 ? 12 * level * s_ : 0)
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * s_
        height: width
        smooth: true
        visible: !editingSelected_
        source: currentSelectionUID === itemUID ? itemIconPathSelected : itemIconPath

        Image {
            id: menu_item_activity
            objectName: "menu_item_activity"
            anchors.top: parent.top
            anchors.right: parent.right
            width: 10 * s_
            height: width
            visible: activity === "1" || activity === "2" || activity === "3"
            source: activity === "1" ? "qrc:/IC2/icons2/RunStatusPause10px" + hidpi + ".png"
                : activity === "2" ? "qrc:/IC2/icons2/RunStatusStop10px" + hidpi + ".png"
                : activity === "3" ? "qrc:/IC2/icons2/RunStatusCompleted10px" + hidpi + ".png" : ""
        }
        Image {
            id: menu_item_shared_by_me
            objectName: "menu_item_shared_by_me"
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: 10 * s_
            height: width
            visible: sharedProjectOwner !== "" || sharedProjectPublishedByMe !== ""
            source: !visible ? "" : sharedProjectOwner !== "" ? "qrc:/IC2/icons2/RunStatusShared10px" + hidpi + ".png"
                                                               : "qrc:/IC2/icons2/RunStatusSharedGrey10px" + hidpi + ".png"
        }
        Text {
            id: menu_item_joined_member_type
            objectName: "menu_item_joined_member_type"
            anchors.fill: parent
            anchors.rightMargin: 3 * s_
            anchors.topMargin: 4 * s_
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: joinedProjectMemberType !== ""
            text: joinedProjectMemberType === "0" ? qsTr("TM") : joinedProjectMemberType === "1" ? qsTr("PM") : ""
            color: itemIsSelected ? "white" : "#306ddc"
            font: itemBadgeFont
            renderType: fontRenderType
        }
    }

    Rectangle {
        id: menu_item_title_frame_
        objectName: "menu_item_title_frame_"
        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * s_
        anchors.right: editFrame_.visible ? editFrame_.left : parent.right
        anchors.rightMargin: 8 * s_
        anchors.top: parent.top
        anchors.topMargin: 2 * s_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: multiLine ? subtitleFontPixelSize + 6 * s_ : 2 * s_
        color: "transparent"
        visible: !editingSelected_

        Rectangle {
            id: dropAsSubtaskIndicator
            objectName: "dropAsSubtaskIndicator"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 2 * s_
            color: "#4d9adf"
            visible: showDropAsSubtaskIndicator
        }
        Text {
            id: menu_item_title_
            objectName: "menu_item_title_"
            anchors.fill: parent
            anchors.rightMargin: menu_item_counter_frame_.visible ? menu_item_counter_frame_.width : 0
            // The first line, however long the stored name.
            text: ShownText.shown(name)
            textFormat: Text.PlainText
            color: itemIsSelected ? selectionFontColor : fontColor
            style: itemIsSelected ? Text.Normal : fontStyle
            styleColor: fontStyleColor
            font: itemFont
            renderType: fontRenderType
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            clip: true
        }
    }

    Rectangle {
        id: menu_item_title_edit_frame_
        objectName: "menu_item_title_edit_frame_"
        property bool fullLineEdit: true
        anchors.left: parent.left
        anchors.leftMargin: 2 * s_
        anchors.right: editFrame_.visible ? editFrame_.left : parent.right
        anchors.rightMargin: 2 * s_
        anchors.top: parent.top
        anchors.topMargin: 2 * s_
        anchors.bottom: parent.bottom
        anchors.bottomMargin: multiLine ? subtitleFontPixelSize + 6 * s_ : 2 * s_
        visible: editingSelected_
        color: "#60ffffff"
        border.width: visible ? 1 : 0
        border.color: "#4d9adf"

        TextInput {
            id: menu_item_title_edit_
            objectName: "menu_item_title_edit_"
            anchors.fill: parent
            anchors.leftMargin: 4 * s_
            // The name comes in when an edit starts: a row laid out no name it does not edit. The
            // default limit of 32767 characters cut a longer name, which the rename then stored.
            maximumLength: 2147483647
            color: "white"
            selectionColor: "#b9d4fe"
            selectByMouse: true
            cursorVisible: isEditing
            font: itemFont
            renderType: fontRenderType
            horizontalAlignment: TextInput.AlignLeft
            verticalAlignment: TextInput.AlignVCenter
            wrapMode: TextInput.NoWrap
            clip: true
            enabled: false
            visible: false
            Keys.onEscapePressed: cancelEdit()
            // The deck would move its current row and take the keys away from the open rename.
            Keys.onUpPressed: event.accepted = true
            Keys.onDownPressed: event.accepted = true
            onAccepted: acceptAndCloseEdit()
            onEditingFinished: {
                trace_("onEditingFinished")
                if (XATheme.platformOS === "ios" && isEditing)
                    acceptAndCloseEdit()
            }
        }
    }

    Text {
        id: menu_item_subtitle_
        objectName: "menu_item_subtitle_"
        anchors.left: menu_item_title_frame_.left
        anchors.right: menu_item_title_frame_.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * s_
        height: subtitleFontPixelSize + 2 * s_
        visible: multiLine
        text: subtitle
        textFormat: Text.PlainText
        font: itemSubtitleFont
        color: itemIsSelected ? selectionFontColor : fontColor
        style: itemIsSelected ? Text.Normal : fontStyle
        styleColor: fontStyleColor
        renderType: fontRenderType
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        clip: true
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.rightMargin: 1 * s_
        clip: true
        color: showDragOverMarker ? "#400354bd" : "transparent"
        border.width: showDragOverMarker ? 2 * s_ : 0
        border.color: showDragOverMarker ? "#0354bd" : "transparent"
    }

    Rectangle {
        id: menu_item_counter_frame_
        objectName: "menu_item_counter_frame_"
        anchors.right: parent.right
        anchors.rightMargin: 4 * s_
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * s_
        height: 16 * s_
        radius: 3 * s_
        visible: itemCount > 0 && !menu_item_title_edit_.visible && !(showEditIndicator && itemIsSelected)
        color: uiStyle === 0 ? "#434343" : uiStyle === 1 ? "#181818" : "#9ba8c8"
        Text {
            id: menu_item_counter_label_
            objectName: "menu_item_counter_label_"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: itemCount
            color: "white"
            font: itemCounterFont
            renderType: fontRenderType
        }
    }

    Rectangle {
        id: editFrame_
        objectName: "editFrame_"
        property int buttonWidth: 48 * s_
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: buttonWidth
        color: uiStyle === 1 ? "#30ffffff" : "#30000000"
        visible: showEditIndicator
        Item {
            id: editTitleFrame_
            objectName: "editTitleFrame_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: editFrame_.buttonWidth
            Image {
                anchors.centerIn: parent
                width: 32 * s_
                height: width
                source: pixelScaleFactor > 1.5 ? "qrc:/ISW/QMLUI/Map/IconSetWhite/ActionEdit32@2x.png"
                                               : "qrc:/ISW/QMLUI/Map/IconSetWhite/ActionEdit32.png"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    trace_("EDIT PROJECT TITLE")
                    if (isEditing)
                        acceptAndCloseEdit()
                    else
                        startEdit()
                }
            }
        }
    }

    Rectangle {
        id: moveFrame_
        objectName: "moveFrame_"
        property color indicatorColor: uiStyle === 1 ? "white" : "black"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 48 * s_
        color: uiStyle === 1 ? "black" : "white"
        visible: showMoveIndicator && !accessoryButtonVisible
        Repeater {
            model: [-3, 0, 3]
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 13 * s_
                anchors.rightMargin: 13 * s_
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: modelData * s_
                height: 1 * s_
                color: moveFrame_.indicatorColor
            }
        }
    }

    Rectangle {
        id: swipe_button_
        objectName: "swipe_button_"
        x: menu_item_frame_.x + menu_item_frame_.width
        y: menu_item_frame_.y
        width: 112 * s_
        height: menu_item_frame_.height
        color: "red"
        visible: false
        Text {
            anchors.fill: parent
            text: qsTr("Delete")
            color: "white"
            font.pixelSize: 17 * s_
            renderType: fontRenderType
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            anchors.fill: parent
            enabled: swipe_button_.visible
            propagateComposedEvents: true
            onPressed: {
                if (itemType === "C")
                    QtHandler.deleteContext(uid)
                else if (itemType === "P")
                    QtHandler.deleteProject(uid)
            }
        }
    }
}
