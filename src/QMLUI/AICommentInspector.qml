import QtQuick 2.8
import QtQuick.Window 2.2
import com.brindlewax.XATheme 1.0
import "imports/XAComponents.2"
import "Inspector"

// The note editor of one task, project or context: a notepad sheet with its title bar, the rich-text
// editor and, in a floating window on the desktop, a bar to pin, move and resize the window.
// Floating, edits go to the window's cache slot once typing pauses and before the window closes or
// loses the focus; shown inside the main window, nothing is sent while typing and the host reads
// itemComment when the editor closes.
Rectangle {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: qsTr("Note")
    property bool windowGotFocus: false
    property int itemType: 0
    property string itemUID: ""
    property bool itemIsReadOnly: false
    property bool displayInplace: false
    property bool _isLoading: false
    property alias itemComment: commentInput.text
    // Whether the user changed the note since it was loaded: the main window stores only such a
    // note, as the editor's HTML of an untouched note differs from the stored text.
    readonly property bool itemEdited: commentInput.isModified
    property bool showWindowOuterFrame_: XATheme.platformOS === "ios"
    property bool showWindowInnerFrame_: XATheme.platformOS === "winrt" || XATheme.platformOS === "android"
    property color windowFrameColor_: "#c8c7cc"
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property font actionBarFont: XATheme.lightFont(12 * pixelScaleFactor)

    readonly property string os_: XATheme.platformOS
    readonly property bool desktop_: os_ === "windows" || os_ === "osx"

    color: "#fdfdcf"
    radius: os_ === "osx" || os_ === "ios" ? 6 * pixelScaleFactor : 0
    border.width: showWindowOuterFrame_ ? 1 : 0
    border.color: windowFrameColor_
    clip: true
    smooth: true
    focus: true

    // A stored note goes into the editor without counting as an edit. An edit still waiting for
    // its pause belongs to the item shown so far and is sent first.
    function setComment(comment) {
        commentInput.flushUpdate()
        _isLoading = true
        if (comment !== commentInput.text)
            commentInput.text = comment
        _isLoading = false
        commentInput.takeTextAsReported()
        commentInput.isModified = false
    }

    function activateInputFocus() {
        commentInput.activateFocus()
    }

    function setupInputForEmptyComment() {
        commentInput.setupInputForEmptyComment()
    }

    function updateRibbonUIForSelection() {
        console.debug("updateRibbonUIForSelection")
        commentInput.updateRibbonUIForSelection()
    }

    function setFontSize(size) {
        console.debug("setFontSize " + size)
        commentInput.setFontSize(size)
    }

    function setFontFamily(family) {
        console.debug("setFontFamily " + family)
        commentInput.setFontFamily(family)
    }

    // Sends an edit that still waits for its pause.
    function flushPendingEdit() {
        commentInput.flushUpdate()
    }

    onWindowTitleChanged: {
        focus = true
        Keys.enabled = true
    }
    onWindowGotFocusChanged: if (!windowGotFocus) flushPendingEdit()
    Window.onActiveChanged: if (!Window.active) flushPendingEdit()

    XAWindowTitleBarNotepad {
        id: xaWindowTitleBar
        objectName: "xaWindowTitleBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: maincomponent.os_ !== "android" && maincomponent.os_ !== "ios"
        windowTitle: maincomponent.os_ === "android" ? "" : maincomponent.windowTitle
        pixelScaleFactor: maincomponent.pixelScaleFactor
        windowGotFocus: maincomponent.windowGotFocus
        displayInplace: maincomponent.displayInplace
        radius: maincomponent.radius
        onCloseClicked: maincomponent.flushPendingEdit()
    }

    Rectangle {
        objectName: "frameLineTop"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 1
        color: maincomponent.windowFrameColor_
        visible: maincomponent.showWindowInnerFrame_
    }
    Rectangle {
        objectName: "frameLineLeft"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: maincomponent.windowFrameColor_
        visible: maincomponent.showWindowInnerFrame_
    }
    Rectangle {
        objectName: "frameLineRight"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: maincomponent.windowFrameColor_
        visible: maincomponent.showWindowInnerFrame_
    }

    AIActionDetailsCommentEditor {
        id: commentInput
        objectName: "commentInput"

        property int lrInset: maincomponent.os_ === "windows" ? 5 : 4

        anchors.left: parent.left
        anchors.leftMargin: lrInset
        anchors.right: parent.right
        anchors.rightMargin: lrInset
        anchors.top: xaWindowTitleBar.visible ? xaWindowTitleBar.bottom : parent.top
        anchors.bottom: bottombarRect.visible ? bottombarRect.top : parent.bottom
        pixelScaleFactor: maincomponent.pixelScaleFactor
        showToolbar: !maincomponent.itemIsReadOnly
        readOnly: maincomponent.itemIsReadOnly
        _isLoading: maincomponent._isLoading
        // The whole note is read only once typing pauses, never per keystroke.
        reportDelay: 300

        onUpdated: {
            console.debug("AICommentInspector.qml: Comment " + maincomponent.itemUID + " in Comment Inspector for type "
                          + maincomponent.itemType + " changed")
            if (maincomponent.itemUID === "")
                return
            // The note itself never goes to the log: its length says enough.
            console.debug("_isLoading " + maincomponent._isLoading + " displayInplace " + maincomponent.displayInplace
                          + " length " + newComment.length)
            if (maincomponent._isLoading || maincomponent.displayInplace)
                return
            if (maincomponent.itemType === 0)
                QtHandler.cachedCommentChanged(maincomponent.itemUID, newComment)
            if (maincomponent.itemType === 1)
                QtHandler.cachedProjectCommentChanged(maincomponent.itemUID, newComment)
            if (maincomponent.itemType === 2)
                QtHandler.cachedContextCommentChanged(maincomponent.itemUID, newComment)
        }
    }

    Item {
        id: bottombarRect
        objectName: "bottombarRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 19 * maincomponent.pixelScaleFactor
        visible: maincomponent.desktop_ && !maincomponent.displayInplace

        function updatePinWindowStatus() {
            console.log("updatePinWindowStatus")
            // Only a floating window can be pinned; the map controller of the main window has no pin.
            if (typeof QtHandler.isWindowPinned !== "function")
                return
            pinWindowLabel_.text = QtHandler.isWindowPinned() ? qsTr("UNPIN") : qsTr("PIN")
        }

        // The main window's loader says in-window only after the scene is complete.
        function _labelIfFloating() {
            if (!maincomponent.displayInplace && visible)
                updatePinWindowStatus()
        }

        Component.onCompleted: Qt.callLater(_labelIfFloating)

        Rectangle {
            id: bottomBarDivisionLine
            objectName: "bottomBarDivisionLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1 * maincomponent.pixelScaleFactor
            color: "gray"
            opacity: 0.2
        }

        Item {
            id: pinWindow_
            objectName: "pinWindow_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 100 * maincomponent.pixelScaleFactor

            Text {
                id: pinWindowLabel_
                objectName: "pinWindowLabel_"
                anchors.left: parent.left
                anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                font: maincomponent.actionBarFont
                renderType: maincomponent.fontRenderType
            }

            MouseArea {
                objectName: "pinWindowMouseArea_"
                anchors.fill: parent
                onClicked: {
                    if (QtHandler.isWindowPinned())
                        QtHandler.unpinWindow()
                    else
                        QtHandler.pinWindow()
                    bottombarRect.updatePinWindowStatus()
                }
            }
        }

        MouseArea {
            id: bottombarDragArea
            objectName: "bottombarDragArea"
            anchors.left: parent.left
            anchors.leftMargin: pinWindow_.width
            anchors.right: parent.right
            anchors.rightMargin: 15 * maincomponent.pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            acceptedButtons: Qt.LeftButton
            onPressed: QtHandler.startMoveTrigger(Math.round(mouseX), Math.round(mouseY))
            onPositionChanged: QtHandler.moveTrigger(Math.round(mouseX), Math.round(mouseY))
        }

        Image {
            id: bottombarResizeImage
            objectName: "bottombarResizeImage"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 15 * maincomponent.pixelScaleFactor
            height: 15 * maincomponent.pixelScaleFactor
            source: "qrc:/QMLUI/Map/pics/PreviewCornerResizeHandle15px" + maincomponent.hidpi + ".png"

            MouseArea {
                id: bottombarResizeArea
                objectName: "bottombarResizeArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                cursorShape: Qt.SizeFDiagCursor
                onPressed: QtHandler.startResizeTrigger(Math.round(mouseX), Math.round(mouseY))
                onPositionChanged: QtHandler.resizeTrigger(Math.round(mouseX), Math.round(mouseY))
            }
        }
    }
}
