import QtQuick 2.15

Rectangle {
    property real pixelScaleFactor: 1.0
    color: backgroundColor
    function verifyAccessoryButtonsAfterSwipe() {
    }
    Text {
        anchors.left: parent.left
        anchors.leftMargin: Number(sectionHeaderLeftInset)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Number(sectionHeaderBottomInset)
        text: itemLabel
        textFormat: Text.PlainText
        color: fontColor
        font: sectionHeaderFont
        renderType: sectionHeaderFontRenderType
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: mouse.accepted = false
    }
}
