import QtQuick 2.8

Rectangle {
    id: commentInspector

    property real pixelScaleFactor: 1
    property bool displayInplace: false
    property string windowTitle: qsTr("Note")
    property bool itemIsReadOnly: false

    color: "white"
    radius: displayInplace ? 6 * pixelScaleFactor : 0

    function activateInputFocus() {
        editor_.forceActiveFocus()
    }
    function setupInputForEmptyComment() {
        editor_.text = ""
    }

    Text {
        id: title_
        x: 16 * commentInspector.pixelScaleFactor
        y: 12 * commentInspector.pixelScaleFactor
        text: commentInspector.windowTitle
        color: "#2b2f36"
        font.family: "Segoe UI Semilight"
        font.pixelSize: 17 * commentInspector.pixelScaleFactor
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 16 * commentInspector.pixelScaleFactor
        anchors.verticalCenter: title_.verticalCenter
        text: qsTr("Close")
        color: "#1370d9"
        font.family: "Segoe UI"
        font.pixelSize: 13 * commentInspector.pixelScaleFactor
        MouseArea {
            objectName: "commentInspectorClose"
            anchors.fill: parent
            onClicked: QtWindowHandler.hideCommentInspector()
        }
    }
    TextEdit {
        id: editor_
        anchors.fill: parent
        anchors.margins: 16 * commentInspector.pixelScaleFactor
        anchors.topMargin: 48 * commentInspector.pixelScaleFactor
        readOnly: commentInspector.itemIsReadOnly
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        color: "#2b2f36"
        font.family: "Segoe UI"
        font.pixelSize: 14 * commentInspector.pixelScaleFactor
    }
}
