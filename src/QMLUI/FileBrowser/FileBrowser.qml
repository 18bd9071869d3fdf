import QtQuick 2.8

Rectangle {
    id: fileBrowser

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: 0
    property string operationMode: "UNKNOWN"
    property string itemUID: ""
    property string folder: ""
    property bool requstBackgroundShading: false

    signal fileSelected(string file)
    signal saveToFolderSelected(string folder)

    visible: requstBackgroundShading
    color: "white"
    radius: 6 * pixelScaleFactor

    function show() {
        requstBackgroundShading = true
    }
    function cancel() {
        requstBackgroundShading = false
    }

    Text {
        x: 16 * fileBrowser.pixelScaleFactor
        y: 12 * fileBrowser.pixelScaleFactor
        text: fileBrowser.operationMode === "SAVETOFOLDERPICKER" ? qsTr("Save to Folder") : qsTr("Add File")
        color: "#2b2f36"
        renderType: fileBrowser._globalFontRenderType
        font.family: "Segoe UI Semilight"
        font.pixelSize: 17 * fileBrowser.pixelScaleFactor
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16 * fileBrowser.pixelScaleFactor
        text: qsTr("Cancel")
        color: "#1370d9"
        renderType: fileBrowser._globalFontRenderType
        font.family: "Segoe UI"
        font.pixelSize: 13 * fileBrowser.pixelScaleFactor
        MouseArea {
            objectName: "fileBrowserCancel"
            anchors.fill: parent
            onClicked: fileBrowser.cancel()
        }
    }
}
