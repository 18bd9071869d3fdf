import QtQuick 2.8

// The background of a ribbon group: the caption along the bottom and a division bar on the right.
// The items a host puts inside keep the places it gives them.
RibbonUIControl {
    id: section

    height: 96 * pixelScaleFactor
    labelFontSize: 11 * pixelScaleFactor
    labelColor: "#444444"
    showDivisionBar: true

    Text {
        objectName: "caption"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * section.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideMiddle
        text: section.label
        textFormat: Text.PlainText
        font: section.labelFont
        color: section.labelColor
    }

    Rectangle {
        objectName: "divisionBar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 2 * section.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * section.pixelScaleFactor
        width: 1 * section.pixelScaleFactor
        color: section.divisionBarColor
        visible: section.showDivisionBar
    }
}
