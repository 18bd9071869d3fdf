import QtQuick 2.15

// The member type cell of a cloud list row ("TM" or "PM"), left of the row's buttons.
Rectangle {
    id: roleCell

    property real pixelScaleFactor: 1.0
    property int renderType: Text.QtRendering
    property string text: ""
    property bool textVisible: true

    objectName: "memberRole"
    anchors.right: parent.right
    anchors.rightMargin: 64 * pixelScaleFactor
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 1 * pixelScaleFactor
    width: 34 * pixelScaleFactor
    color: "transparent"

    Text {
        objectName: "memberRoleText"
        anchors.fill: parent
        text: roleCell.text
        textFormat: Text.PlainText
        visible: roleCell.textVisible
        font.family: "Open Sans"
        font.pixelSize: 16 * roleCell.pixelScaleFactor
        font.bold: false
        color: "#5291d2"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: roleCell.renderType
    }
}
