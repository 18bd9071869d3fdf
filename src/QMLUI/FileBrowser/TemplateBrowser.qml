import QtQuick 2.8

Rectangle {
    id: templateBrowser

    property real pixelScaleFactor: 1
    property int _globalFontRenderType: 0
    property bool requstBackgroundShading: false
    property var templateModel: null
    property string userDefinedTemplatesFolder: ""
    property bool userDefinedTemplatesFolderExists: false

    signal createFromIncludedTemplate(string templateName)
    signal createFromUDFTemplate(string file)
    signal cancel()

    visible: false
    color: "white"
    radius: 6 * pixelScaleFactor

    function show() {
        visible = true
        requstBackgroundShading = true
    }
    function hide() {
        visible = false
        requstBackgroundShading = false
    }

    Text {
        x: 16 * templateBrowser.pixelScaleFactor
        y: 12 * templateBrowser.pixelScaleFactor
        text: qsTr("New Project from Template")
        color: "#2b2f36"
        renderType: templateBrowser._globalFontRenderType
        font.family: "Segoe UI Semilight"
        font.pixelSize: 17 * templateBrowser.pixelScaleFactor
    }
    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16 * templateBrowser.pixelScaleFactor
        text: qsTr("Cancel")
        color: "#1370d9"
        renderType: templateBrowser._globalFontRenderType
        font.family: "Segoe UI"
        font.pixelSize: 13 * templateBrowser.pixelScaleFactor
        MouseArea {
            objectName: "templateBrowserCancel"
            anchors.fill: parent
            onClicked: templateBrowser.cancel()
        }
    }
}
