import QtQuick 2.15

// The header line of a cloud pop-over page: 42 s high across the page, its text centred.
Rectangle {
    id: header

    property real pixelScaleFactor: 1.0
    property alias text: headerText.text
    property alias font: headerText.font
    property color textColor: "#5291d2"
    property int renderType: Text.QtRendering

    anchors.top: parent.top
    anchors.left: parent.left
    anchors.right: parent.right
    height: 42 * pixelScaleFactor
    color: "transparent"

    Text {
        id: headerText
        objectName: "headerText"
        anchors.fill: parent
        textFormat: Text.PlainText
        color: header.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: header.renderType
    }
}
