import QtQuick 2.8
import "../Map"
import "../imports/XAComponents"

// The title row of a task-details inspector: the completed check box, the title editor and the
// flag. Every change goes to the host as a signal; the row stores nothing.
Item {
    id: maincomponent

    property string itemTitle: "untitled " + new Date().toLocaleTimeString()
    property bool itemCompleted: false
    property bool itemIsFlagged: false
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property var toolTip

    signal titleUpdated(string title)
    signal completedTriggered()
    signal setFlagged(bool isFlagged)

    function edit() {
        startEdit()
    }

    function startEdit() {
        console.debug("QML++++++++ startEdit()")
        itemTitleInput.setFocus()
        itemTitleInput.activateControl(true)
    }

    // A cancelled edit shows the host's title again and follows it from then on.
    function endEdit(success) {
        console.debug("QML++++++++ endEdit()")
        if (success) {
            if (isModified)
                titleUpdated(itemTitleInput.text)
        } else {
            itemTitleInput.text = Qt.binding(function() { return maincomponent.itemTitle })
        }
        isModified = false
        isEditing = false
        itemTitleInput.deactivateControl()
    }

    function deactivateEdit() {
        itemTitleInput.deactivateEdit()
    }

    // The tool tip, if the host gave one, follows the pointer in the coordinates of the row's parent.
    function _showToolTip(text) {
        if (toolTip)
            toolTip.text = text
    }

    function _moveToolTip(mouse, image) {
        if (toolTip)
            toolTip.mouseMovedXY(mouse.x + image.x + background.x + x, mouse.y + image.y + background.y + y)
        mouse.accepted = true
    }

    function _hideToolTip() {
        if (toolTip)
            toolTip.mouseExited()
    }

    width: parent ? parent.width : 0
    height: 49

    Rectangle {
        id: background
        anchors.fill: parent
        color: "#ebebeb"

        Image {
            id: itemCompletedImage
            objectName: "itemCompletedImage"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12
            smooth: true
            source: maincomponent.itemCompleted ? "pics/DetailCheckboxTaskOn14.png" : "pics/DetailCheckboxTaskOff14.png"

            MouseArea {
                id: itemCompletedMouseArea
                objectName: "itemCompletedMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                onPressed: {
                    maincomponent.itemCompleted = !maincomponent.itemCompleted
                    maincomponent.completedTriggered()
                }
                onEntered: maincomponent._showToolTip(qsTr("<b>Complete</b><br/>Mark this task as completed."))
                onPositionChanged: maincomponent._moveToolTip(mouse, itemCompletedImage)
                onExited: maincomponent._hideToolTip()
            }
        }

        ItemViewTextInput {
            id: itemTitleInput
            objectName: "itemTitleInput"
            // What a cancelled edit goes back to.
            property string defaultText: maincomponent.itemTitle
            anchors.top: parent.top
            anchors.topMargin: 10
            anchors.left: itemCompletedImage.right
            anchors.leftMargin: 44
            anchors.right: parent.right
            anchors.rightMargin: 46
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 11
            editable: maincomponent.isEditable
            text: maincomponent.itemTitle
            enabled: true
            visible: true
            clip: true
            smooth: true
            textColor: "black"
            activatedColor: "white"
            deactivatedColor: "transparent"
            font.family: "Open Sans"
            font.bold: true
            font.pixelSize: 15

            onFocusReceived: {
                console.debug("Focus Received with " + defaultText)
                maincomponent.isSelected = true
                itemTitleInput.activateControl(true)
                maincomponent.isEditing = true
            }
            // Only typing during an edit counts: a new title of the host is no edit.
            onInputTextChanged: {
                if (maincomponent.isEditing)
                    maincomponent.isModified = true
            }
            onReturnPressed: maincomponent.endEdit(true)
            onFocusLost: maincomponent.endEdit(true)
            onEscapePressed: maincomponent.endEdit(false)
        }

        Image {
            id: itemFlaggedImage
            objectName: "itemFlaggedImage"
            anchors.top: parent.top
            anchors.topMargin: -1
            anchors.right: parent.right
            anchors.rightMargin: 12
            smooth: true
            source: maincomponent.itemIsFlagged ? "pics/ActionFlagTitlebarNewOn.png" : "pics/ActionFlagTitlebarNewOff.png"

            MouseArea {
                id: itemFlaggedMouseArea
                objectName: "itemFlaggedMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                onClicked: {
                    maincomponent.itemIsFlagged = !maincomponent.itemIsFlagged
                    maincomponent.setFlagged(maincomponent.itemIsFlagged)
                }
                onEntered: maincomponent._showToolTip(qsTr("<b>Flag</b><br/>Mark this task as important."))
                onPositionChanged: maincomponent._moveToolTip(mouse, itemFlaggedImage)
                onExited: maincomponent._hideToolTip()
            }
        }
    }
}
