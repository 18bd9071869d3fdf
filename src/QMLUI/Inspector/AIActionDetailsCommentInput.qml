import QtQuick 2.8
import "../Map"
import "."

// The note input of the quick-add window.
Item {
    id: maincomponent
    objectName: "CommentInput"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string itemComment: ""
    property alias text: commentField.text
    property alias placeholder: commentField.placeholder
    property bool ribbonBarVisible: true
    property bool showBorderFrame: false
    property bool isModified: false

    signal updated(string newComment)
    signal focusRequested()

    function activateFocus() {
        commentField.focus = true
        commentField.forceActiveFocus()
        // The editor item is no focus scope: its text area takes the keys.
        commentField.activateFocus()
        focusRequested()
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

        HTMLEditorItem {
            id: commentField
            objectName: "commentField"
            anchors.fill: parent
            pixelScaleFactor: maincomponent.pixelScaleFactor
            ribbonBarVisible: maincomponent.ribbonBarVisible
            showBorderFrame: maincomponent.showBorderFrame
            onEditorTextChanged: {
                console.debug("AIActionDetailsCommentInput onEditorTextChanged")
                maincomponent.updated(commentField.text)
                isModified = true
            }
            onEditorDeactivated: {
                console.debug("AIActionDetailsCommentInput onEditorDeactivated")
                commentField.focus = false
            }
        }
    }
}
