import QtQuick 2.8
import QtQml 2.12
import com.brindlewax.XATheme 1.0
import com.brindlewax.XAQuickItemViewDrag 1.0

// One entry of the calendar deck, loaded by file name: title, time text, colour marker. Dragged, it
// carries the entry as a calendar-entry payload; a double click shows it in the calendar. Its values
// come from the deck's row Loader by name (name, subtitle, level, uid, realColorMarker, styling).
Rectangle {
    id: menu_item_frame_

    property bool isEditing: false
    property bool isSelected: itemIsSelected
    property bool accessoryButtonVisible: false
    property bool swipeStarted: false
    property bool swipeOngoing: false
    property int swipeStartX: -1
    property int swipeStartY: -1
    property bool inDragOperation: false

    readonly property bool touchPlatform_: XATheme.platformOS === "ios" || XATheme.platformOS === "android"
    readonly property int markerInset_: (uiStyle === 2 || uiStyle === 3) ? 2 * pixelScaleFactor : 0
    readonly property int contentHeight_: fontPixelSize + (multiLine ? subtitleFontPixelSize + 2 * pixelScaleFactor : 0)

    clip: true
    color: level === -2 ? "#33ffffff" : itemIsSelected ? selectionBackgroundColor : "transparent"

    LoggingCategory {
        id: lcCalendarRow
        name: "plumdeck.qml.calendardeck"
        defaultLogLevel: LoggingCategory.Warning
    }
    // Lines never carry the entry's title or uid.
    function trace_(text) {
        console.debug(lcCalendarRow, text)
    }

    function composeDragMimeData() {
        return { "application/x-brindlewax-url-name-list": name, "quillcrest/aicalendar_entry_notes": uid }
    }
    function composeDragKeys() {
        return ["quillcrest/aicalendar_entry_notes", "application/x-brindlewax-url-name-list"]
    }
    function currentIndexChanged() {
    }

    MouseArea {
        objectName: "mouseArea"
        anchors.fill: parent
        onDoubleClicked: QtHandler.showEventInCalendar(uid)
    }

    XAQuickItemViewDrag {
        id: xaQuickItemViewDrag
        objectName: "xaQuickItemViewDrag"
        anchors.fill: parent
        // Only calendar entries travel: the model's "Calendar disabled." row dropped on a list made a task.
        dragEnabled: !menu_item_frame_.touchPlatform_ && level === 0
        visible: dragEnabled
        label: name
        multiSelection: false
        inSwipeAction: false

        onNeedsMimeDataForDrag: {
            menu_item_frame_.trace_("QML::CalendarGridItemView::XAQuickItemViewDrag onNeedsMimeDataForDrag")
            mimeData = menu_item_frame_.composeDragMimeData()
            keys = menu_item_frame_.composeDragKeys()
        }
        onDragStarted: {
            menu_item_frame_.trace_("QML::CalendarGridItemView::XAQuickItemViewDrag.onDragStarted")
            menu_item_frame_.inDragOperation = true
        }
        onDragFinished: {
            menu_item_frame_.trace_("QML::CalendarGridItemView::XAQuickItemViewDrag.onDragFinished")
            menu_item_frame_.inDragOperation = false
        }
        onClicked: menu_item_frame_.trace_("QML::CalendarGridItemView::XAQuickItemViewDrag onClicked")
        onDoubleClicked: {
            menu_item_frame_.trace_("QML::CalendarGridItemView::XAQuickItemViewDrag onDoubleClicked")
            QtHandler.showEventInCalendar(uid)
        }
    }

    Rectangle {
        id: menu_item_colormarker_
        objectName: "colorMarker"
        anchors.left: parent.left
        anchors.leftMargin: 3 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: menu_item_frame_.markerInset_
        anchors.bottomMargin: menu_item_frame_.markerInset_
        width: 3 * pixelScaleFactor
        visible: realColorMarker.length > 0
        color: realColorMarker.length > 0 ? realColorMarker : "transparent"
    }

    Rectangle {
        id: menu_item_title_frame_
        objectName: "titleFrame"
        anchors.left: menu_item_colormarker_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: (itemIsSelected && itemIsEditable ? 40 : 12) * pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: Math.floor((menu_item_frame_.height - menu_item_frame_.contentHeight_) / 2)
        height: fontPixelSize
        color: itemIsSelected ? "#60ffffff" : "transparent"
        border.color: "#4d9adf"
        border.width: itemIsSelected ? 1 * pixelScaleFactor : 0

        Text {
            id: menu_item_title_
            objectName: "title"
            anchors.fill: parent
            visible: !(menu_item_frame_.isEditing && itemIsSelected)
            text: name
            textFormat: Text.PlainText
            font: XATheme.lightFont(fontPixelSize)
            color: itemIsSelected ? selectionFontColor : fontColor
            style: itemIsSelected ? Text.Normal : fontStyle
            styleColor: fontStyleColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            wrapMode: TextEdit.NoWrap
            elide: Text.ElideRight
            renderType: sectionHeaderFontRenderType
        }
    }

    Text {
        id: menu_item_subtitle_
        objectName: "subtitle"
        anchors.left: menu_item_title_frame_.left
        anchors.right: menu_item_title_frame_.right
        anchors.top: parent.top
        anchors.topMargin: menu_item_title_frame_.height + menu_item_title_frame_.anchors.topMargin + 2 * pixelScaleFactor
        height: subtitleFontPixelSize
        visible: multiLine
        opacity: 0.8
        clip: true
        text: subtitle
        textFormat: Text.PlainText
        font: XATheme.thinFont(subtitleFontPixelSize)
        color: itemIsSelected ? selectionFontColor : fontColor
        style: itemIsSelected ? Text.Normal : fontStyle
        styleColor: fontStyleColor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: TextEdit.NoWrap
        elide: Text.ElideRight
        renderType: sectionHeaderFontRenderType
    }

    Rectangle {
        id: menu_item_bottom_line_
        objectName: "bottomLine"
        anchors.left: parent.left
        anchors.leftMargin: 8 * pixelScaleFactor
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        opacity: 0.2
        color: backgroundColor
        visible: !desktopStyle
    }
}
