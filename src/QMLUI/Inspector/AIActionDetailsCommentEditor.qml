import QtQuick 2.8
import "../Map"

// The note editor of the comment inspector and of the project settings, with the field
// interface of the inspector's inputs.
Item {
    id: maincomponent
    objectName: "CommentEditor"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string itemComment: ""
    property alias text: commentField.text
    property alias _isLoading: commentField._isLoading
    property bool showToolbar: true
    property bool isModified: false
    property bool readOnly: false
    // Above 0: a change is reported once the typing has paused this many milliseconds (or at
    // flushUpdate), so a long note is not read out as a whole on every keystroke.
    property int reportDelay: 0
    property bool _reportPending: false
    property string _lastReported: ""

    signal updated(string newComment)

    function activateFocus() {
        commentField.activateFocus()
    }

    function setFontSize(size) {
        console.debug("setFontSize " + size)
        commentField.setFontSize(size)
    }

    function setFontFamily(family) {
        console.debug("setFontFamily " + family)
        commentField.setFontFamily(family)
    }

    function updateRibbonUIForSelection() {
        console.debug("updateRibbonUIForSelection")
        commentField.updateRibbonUIForSelection()
    }

    function setupInputForEmptyComment() {
        commentField.setupInputForEmptyComment()
    }

    // Reports a change that still waits for its pause; an unchanged text is not reported again.
    function flushUpdate() {
        reportTimer.stop()
        if (!_reportPending)
            return
        _reportPending = false
        var current = text
        if (current === _lastReported)
            return
        _lastReported = current
        updated(current)
    }

    // The text as it stands now counts as known: a deferred report of it is left out.
    function takeTextAsReported() {
        reportTimer.stop()
        _reportPending = false
        if (reportDelay > 0)
            _lastReported = text
    }

    Timer {
        id: reportTimer
        interval: maincomponent.reportDelay
        repeat: false
        onTriggered: maincomponent.flushUpdate()
    }

    onItemCommentChanged: {
        // The note itself stays out of the log.
        console.log("QML onItemCommentChanged: length " + itemComment.length)
        commentField.text = itemComment
    }

    Rectangle {
        id: detailsPanel
        anchors.fill: parent
        color: "transparent"

        Item {
            id: backgroundImageMiddle
            anchors.fill: parent

            // Wheel turns the editor does not use stop here, not in the inspector behind.
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                preventStealing: true
                propagateComposedEvents: false
                onWheel: wheel.accepted = true
            }

            HTMLEditorItem {
                id: commentField
                objectName: "commentField"
                anchors.fill: parent
                pixelScaleFactor: maincomponent.pixelScaleFactor
                ribbonBarVisible: showToolbar
                readOnly: maincomponent.readOnly
                compareTextOnChange: maincomponent.reportDelay <= 0
                onEditorTextChanged: {
                    isModified = true
                    if (maincomponent.reportDelay > 0) {
                        maincomponent._reportPending = true
                        reportTimer.restart()
                        return
                    }
                    maincomponent.updated(commentField.text)
                }
            }
        }
    }
}
