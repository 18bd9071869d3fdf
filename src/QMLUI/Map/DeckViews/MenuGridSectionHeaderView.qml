import QtQuick 2.8

// A title row inside a deck list, loaded by file name for rows of level -2; its values come from
// the deck's row Loader by name. Its own scale factor stays 1: the offset is 2 at every scale.
Rectangle {
    property real pixelScaleFactor: 1.0

    color: backgroundColor

    function verifyAccessoryButtonsAfterSwipe() {
    }
    function hideAccessoryButtons() {
    }
    function showRightAccessoryButton() {
    }

    Text {
        objectName: "title"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Number(sectionHeaderLeftInset)
        anchors.bottomMargin: Number(sectionHeaderBottomInset)
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2 * parent.pixelScaleFactor
        height: implicitHeight
        horizontalAlignment: Text.AlignLeft
        text: itemLabel
        textFormat: Text.PlainText
        clip: true
        wrapMode: Text.NoWrap
        color: fontColor
        font: sectionHeaderFont
        renderType: sectionHeaderFontRenderType
    }

    MouseArea {
        objectName: "mouseArea"
        anchors.fill: parent
        onClicked: mouse.accepted = false
    }
}
