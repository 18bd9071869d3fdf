import QtQuick 2.15

// Quick add: a title, a note and contexts for a new task in the target project, or a block of
// lines for several tasks. QtHandler is the window; the contexts picked here are held by the
// window until the task exists.
Rectangle {
    id: quickAdd

    property string itemSQLDTS: ""
    property bool pickerShowHandle: false
    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string projectTitle: ""
    // 0 one task with a note, 1 a list of tasks, one per line.
    property int selectedTab: 0

    color: "#f8f8f8"
    border.color: "#6c7784"

    function setProjectTitle(title) { projectTitle = title }
    function activateInputFocus() {
        if (selectedTab === 1)
            list_.forceActiveFocus()
        else
            title_.forceActiveFocus()
    }
    function doOp(operation, value) {
        console.debug("AIQuickAddInspector.qml doOp", operation)
        if (operation === "clear") {
            QtHandler.closeAllPicker()
            if (selectedTab === 1) {
                list_.text = ""
            } else {
                title_.text = ""
                note_.text = ""
                QtHandler.removeQuickAddTemps()
                QtHandler.dateChanged("review_dt", "")
                contextPicker_.reload()
            }
        } else if (operation === "add") {
            if (selectedTab === 1)
                QtHandler.quickAddRequested(list_.text)
            else
                QtHandler.quickAddTaskRequested(title_.text, note_.text)
        }
    }

    Keys.onEscapePressed: QtHandler.hide()

    // Title bar: drags the window.
    Rectangle {
        id: titleBar_
        objectName: "quickAddTitleBar_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 32 * quickAdd.pixelScaleFactor
        color: "#e8eaed"
        Text {
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: 12 * quickAdd.pixelScaleFactor
            text: quickAdd.projectTitle.length > 0 ? qsTr("Add to: ") + quickAdd.projectTitle : qtInputTitle
            font.pixelSize: 14 * quickAdd.pixelScaleFactor
        }
        MouseArea {
            anchors.fill: parent
            onPressed: QtHandler.startMoveTrigger(mouseX, mouseY)
            onPositionChanged: QtHandler.moveTrigger(mouseX, mouseY)
        }
    }

    Column {
        anchors.top: titleBar_.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: buttons_.top
        anchors.margins: 12 * quickAdd.pixelScaleFactor
        spacing: 8 * quickAdd.pixelScaleFactor

        Row {
            spacing: 12 * quickAdd.pixelScaleFactor
            Repeater {
                model: [qsTr("Task"), qsTr("List")]
                Text {
                    text: modelData
                    font.pixelSize: 13 * quickAdd.pixelScaleFactor
                    font.bold: quickAdd.selectedTab === index
                    MouseArea {
                        anchors.fill: parent
                        onClicked: { quickAdd.selectedTab = index; quickAdd.activateInputFocus() }
                    }
                }
            }
        }

        Rectangle {
            visible: quickAdd.selectedTab === 0
            width: parent.width
            height: 30 * quickAdd.pixelScaleFactor
            border.color: "#a0a0a0"
            TextInput {
                id: title_
                objectName: "quickAddTitle_"
                anchors.fill: parent
                anchors.margins: 6 * quickAdd.pixelScaleFactor
                font.pixelSize: 14 * quickAdd.pixelScaleFactor
                clip: true
                Keys.onReturnPressed: quickAdd.doOp("add", "")
                Keys.onEnterPressed: quickAdd.doOp("add", "")
                Keys.onEscapePressed: QtHandler.hide()
            }
        }
        Rectangle {
            visible: quickAdd.selectedTab === 0
            width: parent.width
            height: 80 * quickAdd.pixelScaleFactor
            border.color: "#a0a0a0"
            TextEdit {
                id: note_
                objectName: "quickAddNote_"
                anchors.fill: parent
                anchors.margins: 6 * quickAdd.pixelScaleFactor
                font.pixelSize: 13 * quickAdd.pixelScaleFactor
                wrapMode: TextEdit.Wrap
            }
        }
        Row {
            visible: quickAdd.selectedTab === 0
            spacing: 8 * quickAdd.pixelScaleFactor
            Text {
                text: quickAdd.itemSQLDTS.length > 0 ? qsTr("Review: ") + quickAdd.itemSQLDTS : qsTr("No review date")
                font.pixelSize: 12 * quickAdd.pixelScaleFactor
            }
            Text {
                objectName: "quickAddRemoveReview_"
                visible: quickAdd.itemSQLDTS.length > 0
                text: qsTr("Remove")
                color: "#2146a7"
                font.pixelSize: 12 * quickAdd.pixelScaleFactor
                MouseArea { anchors.fill: parent; onClicked: QtHandler.dateChanged("review_dt", "") }
            }
        }

        // Inline context picker: its model comes from QtHandler, a new one for every filter text.
        Item {
            id: contextPicker_
            objectName: "pickerContextInlinePicker_"
            visible: quickAdd.selectedTab === 0
            width: parent.width
            height: 110 * quickAdd.pixelScaleFactor
            property var contextModel: null
            property string contextType: ""
            property string filterText: ""

            function reload() {
                QtHandler.filterDisplayContentBy(objectName, contextType, filterText, true)
            }
            Component.onCompleted: Qt.callLater(reload)

            ListView {
                anchors.fill: parent
                clip: true
                model: contextPicker_.contextModel
                delegate: Text {
                    text: (model.isSelected ? "\u2611 " : "\u2610 ") + model.subject
                    leftPadding: (model.level > 0 ? model.level : 0) * 12 * quickAdd.pixelScaleFactor
                    font.pixelSize: 12 * quickAdd.pixelScaleFactor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            contextPicker_.contextModel.switchSelectionOnItem(index)
                            QtHandler.setContextModelInvalidated()
                        }
                    }
                }
            }
        }

        Rectangle {
            visible: quickAdd.selectedTab === 1
            width: parent.width
            height: 200 * quickAdd.pixelScaleFactor
            border.color: "#a0a0a0"
            TextEdit {
                id: list_
                objectName: "quickAddList_"
                anchors.fill: parent
                anchors.margins: 6 * quickAdd.pixelScaleFactor
                font.pixelSize: 13 * quickAdd.pixelScaleFactor
                wrapMode: TextEdit.NoWrap
            }
        }
    }

    Row {
        id: buttons_
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * quickAdd.pixelScaleFactor
        spacing: 16 * quickAdd.pixelScaleFactor
        Text {
            text: qsTr("Cancel")
            font.pixelSize: 13 * quickAdd.pixelScaleFactor
            MouseArea { anchors.fill: parent; onClicked: QtHandler.hide() }
        }
        Text {
            text: qsTr("Add")
            font.pixelSize: 13 * quickAdd.pixelScaleFactor
            font.bold: true
            MouseArea { anchors.fill: parent; onClicked: quickAdd.doOp("add", "") }
        }
    }
}
