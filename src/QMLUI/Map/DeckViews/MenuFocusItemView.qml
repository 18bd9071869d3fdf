import QtQuick 2.8
import QtQml 2.12
import com.brindlewax.XATheme 1.0
import "../DropListJS.js" as DropList

// A fixed entry of the deck's Focus tab (the Inbox or a review list). The Inbox entry also takes
// dropped tasks, calendar entries, mails, links and promised files into the Inbox. Reads hidpi and
// acceptDrop from the deck and the container.
Rectangle {
    id: focusItem

    property real pixelScaleFactor: 1.0
    property int uiStyle: -1
    property string itemUID: ""
    property string itemLabel: ""
    property string itemIconPath: ""
    property string itemIconPathSelected: ""
    property int itemCount: 0
    property string sharedProjectPublishedByMe: ""
    property string currentSelectionUID: ""
    property color selectionBackgroundColor: "blue"
    property color fontColor: "white"
    property color selectionFontColor: "white"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property font itemFont
    property font itemCounterFont
    property string itemFontFamily: ""
    property int itemFontSize: 17
    property int itemLeftInset: 12 * pixelScaleFactor
    property bool showDragOverMarker: false

    readonly property bool isSelected_: currentSelectionUID === itemUID
    readonly property bool isInbox_: itemUID === "GLOBAL INBOX"

    color: isSelected_ ? selectionBackgroundColor : "transparent"

    LoggingCategory {
        id: lcDeckEntry
        name: "plumdeck.qml.deck"
        defaultLogLevel: LoggingCategory.Warning
    }
    // Lines name formats and counts, never what a drop carries.
    property bool traceReady_: false
    function trace_(text) {
        if (traceReady_)
            console.debug(lcDeckEntry, text)
    }
    Component.onCompleted: traceReady_ = true

    // The deck calls these on every row it holds; a fixed entry has no accessory buttons.
    function verifyAccessoryButtonsAfterSwipe() {
    }
    function hideAccessoryButtons() {
    }
    function showRightAccessoryButton() {
    }

    function outlookFormat_(name) {
        return "application/x-qt-windows-mime;value=\"" + name + "\""
    }

    // A refused drop is reported as refused: a program that dragged and moves would otherwise
    // delete its copy.
    function refuse_(drop) {
        drop.accepted = false
        return false
    }

    // Whether a drag may end here: only the Inbox takes drops, and tasks only from this program's
    // own drags, which have a drag source.
    function takesDrag_(drag) {
        return isInbox_ && (drag.keys.indexOf("quillcrest/aiitems_id") < 0 || !!drag.source)
    }

    // A drag whose drop will be refused stays here (nothing beneath takes it) but is told it has no
    // action, so the program it came from neither moves nor deletes anything.
    function answerDrag_(drag) {
        if (!takesDrag_(drag))
            drag.accept(Qt.IgnoreAction)
    }

    // The first matching branch takes the drop; answers whether it was taken.
    function dispatchDrop(drop) {
        var has = function(format) { return drop.formats.indexOf(format) >= 0 }
        var data = function(format) { return drop.getDataAsString(format) }
        var x = Math.round(drop.x)
        var y = Math.round(drop.y)
        if (drop.keys.indexOf("quillcrest/aiitems_id") >= 0) {
            // Task uids are text any program can write: only a drag of this process, which has
            // its drag source here, moves a task.
            var source = drop.source
            if (!source) {
                trace_("MenuFocusItemView task drop without a drag source refused")
                return refuse_(drop)
            }
            trace_("MenufocusItemView MOVE TASK TO PROJECT")
            var mobile = QtHandler.uiFeatureMobileDrag()
            var uid = mobile ? "" : data("quillcrest/aiitems_id")
            var oldProject = mobile ? "" : data("quillcrest/drag/source/aiprojects_uid")
            // A drag inside the scene names its task only on its source.
            if (uid === "" && typeof source.myUID === "string") {
                uid = source.myUID
                oldProject = typeof source.myProjectUID === "string" ? source.myProjectUID : ""
            }
            // A review entry moves nothing: the drop is not taken and the row stays.
            if (!isInbox_)
                return refuse_(drop)
            QtHandler.moveAIItemToAIProject(uid, itemUID, oldProject)
            // The row leaves the shown list only when it moves into the Inbox.
            if (oldProject !== itemUID && uid !== "")
                source.visible = false
            if (!mobile)
                drop.accept()
            return true
        }
        if (!isInbox_)
            return refuse_(drop)
        if (has("quillcrest/aiitems_id")) {
            QtHandler.dropItemOnMap(-1, -1, null, data("quillcrest/aiitems_id"), itemUID, 0)
        } else if (has("quillcrest/aicalendar_entry_notes")) {
            QtHandler.dropXACALOnMap(x, y, data("quillcrest/aicalendar_entry_notes"),
                                     data("application/x-brindlewax-url-name-list"), itemUID, 0)
        } else if (["RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
                    "FileGroupDescriptorW", "FileContents", "Object Descriptor"].every(function(name) {
                        return has(outlookFormat_(name)) })) {
            trace_("OUTLOOK MAIL DROP")
            QtHandler.dropOutlookMailOnMap(x, y, itemUID, 0)
        } else if (has("xa-uidcount")) {
            var count = data("xa-uidcount")
            var uidcount = parseInt(count)
            var uids = DropList.listedTaskUIDs(drop, uidcount)
            trace_("xa-uidcount " + uids.length)
            QtHandler.dropMultiSelectionUIDsOnMap(x, y, count, uids, itemUID, 0)
        } else if (has("application/x-brindlewax-url-name-list")) {
            trace_("application/x-brindlewax-url-name-list")
            QtHandler.dropURLOnMap(x, y, data("text/uri-list"), data("application/x-brindlewax-url-name-list"),
                                   itemUID, 0, data("text/plain"))
        } else if (has("text/uri-list")) {
            trace_("text/uri-list")
            QtHandler.dropURLOnMap(x, y, data("text/uri-list"), data("application/x-brindlewax-url-name-list"),
                                   itemUID, 0, data("application/x-brindlewax-public-url-name"))
        } else if (has("application/x-brindlewax-promised-file-urls")) {
            trace_("application/x-brindlewax-promised-file-urls")
            QtHandler.dropPromisedFileOnMap(x, y, data("application/x-brindlewax-promised-file-url-count"),
                                            data("application/x-brindlewax-promised-file-content-type"),
                                            data("application/x-brindlewax-promised-file-urls"), itemUID, 0)
        } else if (has("text/plain")) {
            // Text dragged from an editor: the drop helper makes a task of it.
            trace_("text/plain")
            QtHandler.dropURLOnMap(x, y, "", "", itemUID, 0, data("text/plain"))
        } else {
            trace_("DROP IS NOT RECOGNIZED")
            return refuse_(drop)
        }
        drop.accept()
        return true
    }

    Image {
        id: menu_item_icon_
        objectName: "icon"
        width: 24 * focusItem.pixelScaleFactor
        height: 24 * focusItem.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: focusItem.itemLeftInset
        anchors.verticalCenter: parent.verticalCenter
        source: focusItem.isSelected_ ? focusItem.itemIconPathSelected : focusItem.itemIconPath

        Image {
            id: menu_item_shared_by_me
            objectName: "sharedBadge"
            width: 10 * focusItem.pixelScaleFactor
            height: 10 * focusItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: focusItem.sharedProjectPublishedByMe !== ""
            source: visible ? "qrc:/IC2/icons2/RunStatusSharedGrey10px" + hidpi + ".png" : ""
        }
    }

    Text {
        objectName: "label"
        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * focusItem.pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: menu_item_counter_frame_.visible ? menu_item_counter_frame_.width : 8 * focusItem.pixelScaleFactor
        text: focusItem.itemLabel
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        // A longer name or translation ends in an ellipsis short of the counter or the panel's edge.
        elide: Text.ElideRight
        clip: true
        color: focusItem.isSelected_ ? focusItem.selectionFontColor : focusItem.fontColor
        font: focusItem.itemFont
        style: focusItem.isSelected_ ? Text.Normal : focusItem.fontStyle
        styleColor: focusItem.fontStyleColor
        renderType: focusItem.fontRenderType
    }

    Rectangle {
        id: dragOverMarkerFrame
        objectName: "dragOverMarkerFrame"
        anchors.fill: parent
        anchors.leftMargin: -1 * focusItem.pixelScaleFactor
        clip: true
        color: focusItem.showDragOverMarker ? "#400354bd" : "transparent"
        border.width: focusItem.showDragOverMarker ? 2 * focusItem.pixelScaleFactor : 0
        border.color: focusItem.showDragOverMarker ? "#0354bd" : "transparent"
    }

    Rectangle {
        id: menu_item_counter_frame_
        objectName: "counterFrame"
        width: 32 * focusItem.pixelScaleFactor
        height: 16 * focusItem.pixelScaleFactor
        radius: 3 * focusItem.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 4 * focusItem.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: focusItem.itemCount > 0
        color: focusItem.uiStyle === 0 ? "#434343" : focusItem.uiStyle === 1 ? "#181818" : "#9ba8c8"

        Text {
            id: menu_item_counter_label_
            objectName: "counterLabel"
            anchors.fill: parent
            text: focusItem.itemCount
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: focusItem.itemCounterFont
            renderType: focusItem.fontRenderType
        }
    }

    MenuInlineMouseArea {
        objectName: "mouseArea"
        anchors.fill: parent
        onClicked: QtHandler.projectSelectionChanged(focusItem.itemUID)
        onSwipedLeft: {
            focusItem.trace_("MenuFocusItemView MenuInlineMouseArea onSwipedLeft")
            QtHandler.setProjectDockVisible(false)
        }
    }

    DropArea {
        id: mapDropArea
        objectName: "mapDropArea"
        anchors.fill: parent
        visible: acceptDrop
        enabled: acceptDrop
        keys: ["quillcrest/aiitems_id", "quillcrest/aicalendar_entry_notes",
               "application/x-qt-windows-mime;value=\"RenPrivateSourceFolder\"", "xa-uidcount",
               "application/x-brindlewax-url-name-list", "text/uri-list", "application/x-brindlewax-promised-file-urls",
               "application/x-brindlewax-promised-file-content-type", "application/x-brindlewax-promised-file-url-list",
               "text/plain"]

        onEntered: {
            focusItem.trace_("QML::MenuFocusItemView::mapDropArea onEntered " + drag.formats)
            focusItem.showDragOverMarker = focusItem.takesDrag_(drag)
            focusItem.answerDrag_(drag)
        }
        onPositionChanged: focusItem.answerDrag_(drag)
        onExited: {
            focusItem.trace_("QML::MenuFocusItemView::mapDropArea onExited ")
            focusItem.showDragOverMarker = false
        }
        onDropped: {
            focusItem.trace_("QML::MenuFocusItemView::mapDropArea onDropped " + drop.formats)
            focusItem.showDragOverMarker = false
            focusItem.dispatchDrop(drop)
        }

        Rectangle {
            anchors.fill: parent
            color: "#400000ff"
            visible: QtHandler.featureCheckDebugMode()
        }
    }
}
