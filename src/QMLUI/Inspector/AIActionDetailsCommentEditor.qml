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

    onItemCommentChanged: {
        console.log("QML onItemCommentChanged: " + itemComment)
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
                onEditorTextChanged: {
                    maincomponent.updated(commentField.text)
                    isModified = true
                }
            }
        }
    }
}
