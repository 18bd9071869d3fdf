import QtQuick 2.15

// Quick add: a title and a note for a new task in the target project. QtHandler is the window.
Rectangle {
    id: quickAdd

    property string itemSQLDTS: ""
    property bool pickerShowHandle: false
    property real pixelScaleFactor: qtPixelScaleFactor
    property string projectTitle: ""

    color: "#f8f8f8"
    border.color: "#6c7784"

    function setProjectTitle(title) { projectTitle = title }
    function activateInputFocus() { title_.forceActiveFocus() }
    function doOp(operation, value) {
        if (operation === "clear") {
            title_.text = ""
            note_.text = ""
            QtHandler.removeQuickAddTemps()
            QtHandler.dateChanged("review_dt", "")
        } else if (operation === "add") {
            QtHandler.quickAddTaskRequested(title_.text, note_.text)
        }
    }

    Keys.onEscapePressed: QtHandler.hide()

    Column {
        anchors.fill: parent
        anchors.margins: 16 * quickAdd.pixelScaleFactor
        spacing: 10 * quickAdd.pixelScaleFactor

        Text {
            text: quickAdd.projectTitle.length > 0 ? qsTr("Add to: ") + quickAdd.projectTitle : qtInputTitle
            font.pixelSize: 15 * quickAdd.pixelScaleFactor
        }
        Rectangle {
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
            width: parent.width
            height: 120 * quickAdd.pixelScaleFactor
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
    }
}
