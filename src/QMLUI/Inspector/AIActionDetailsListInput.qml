import QtQuick 2.8
import "../Map"
import "../imports/XAComponents"

// A plain-text note on a note sheet: a top strip with a grey title, the text in a scrolling middle
// strip and a bottom strip. Every change of the text is reported with the whole text; the first
// press on the sheet focuses the editor and reports itemClicked.
Item {
    id: maincomponent
    objectName: "ListInput"

    property string itemComment: ""
    property string itemPlaceholder: ""
    property alias text: commentField.text
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color tabPanelMarkerColor: "#d9d9d9"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }

    signal updated(string newComment)
    signal itemClicked()

    function activateFocus() {
        commentField.focus = true
        commentField.forceActiveFocus()
    }

    function _pressed(force) {
        itemClicked()
        commentField.focus = true
        if (force)
            commentField.forceActiveFocus()
    }

    onItemCommentChanged: commentField.text = itemComment

    Rectangle {
        id: detailsPanel
        anchors.fill: parent
        color: "transparent"

        Image {
            id: backgroundImageTop
            objectName: "backgroundImageTop"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/IC/icons/NoteBackgroundTopSlice001.png"

            Text {
                id: backgroundTitlePlaceholder
                objectName: "backgroundTitlePlaceholder"
                anchors.top: parent.top
                anchors.topMargin: 3
                anchors.horizontalCenter: parent.horizontalCenter
                text: maincomponent.itemPlaceholder
                textFormat: Text.PlainText
                color: "#aaaaaa"
                font.family: "Open Sans"
                font.pixelSize: 12
                font.bold: false
            }

            MouseArea {
                objectName: "topStripArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: maincomponent._pressed(false)
            }
        }

        Image {
            id: backgroundImageMiddle
            objectName: "backgroundImageMiddle"
            anchors.top: backgroundImageTop.bottom
            anchors.bottom: backgroundImageBottom.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            fillMode: Image.TileVertically
            source: "qrc:/IC/icons/NoteBackgroundMiddleSlice001.png"

            Flickable {
                id: flickArea
                objectName: "flickArea"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                clip: true
                flickableDirection: Flickable.VerticalFlick
                contentWidth: commentField.width
                contentHeight: commentField.height

                TextEdit {
                    id: commentField
                    objectName: "commentField"
                    width: flickArea.width - 18
                    wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                    textFormat: TextEdit.PlainText
                    font.pixelSize: 12
                    selectByMouse: true
                    selectionColor: "lightblue"
                    activeFocusOnPress: true
                    smooth: true
                    enabled: maincomponent.isEditable

                    onTextChanged: {
                        maincomponent.updated(text)
                        maincomponent.isModified = true
                        scroller1.updateSizing()
                    }
                    // The cursor's line stays in view.
                    onCursorRectangleChanged: {
                        var c = cursorRectangle
                        if (c.y + c.height > flickArea.contentY + flickArea.height)
                            flickArea.contentY = c.y + c.height - flickArea.height
                        else if (c.y < flickArea.contentY)
                            flickArea.contentY = c.y
                    }

                    MouseArea {
                        objectName: "textArea"
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton
                        visible: !commentField.focus
                        onPressed: maincomponent._pressed(true)
                    }
                }
            }

            MouseArea {
                objectName: "belowTextArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.top: parent.top
                anchors.topMargin: commentField.height
                acceptedButtons: Qt.LeftButton
                visible: !commentField.focus
                onPressed: maincomponent._pressed(true)
            }

            XATextScrollBar {
                id: scroller1
                objectName: "scroller1"
                scrollArea: flickArea
                width: 12
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                visible: commentField.paintedHeight > flickArea.height
            }
        }

        Image {
            id: backgroundImageBottom
            objectName: "backgroundImageBottom"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/IC/icons/NoteBackgroundBottomSlice001.png"

            MouseArea {
                objectName: "bottomStripArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: maincomponent._pressed(false)
            }
        }
    }
}
