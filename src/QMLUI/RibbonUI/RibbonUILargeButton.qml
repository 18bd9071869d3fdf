import QtQuick 2.8

// A tall ribbon button: the icon on top, the label wrapped below it.
RibbonUIControl {
    id: button

    width: 46 * pixelScaleFactor
    height: 78 * pixelScaleFactor

    Image {
        id: buttonIcon
        objectName: "buttonIcon"
        anchors.top: parent.top
        anchors.topMargin: 4 * button.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        width: 32 * button.pixelScaleFactor
        height: 32 * button.pixelScaleFactor
        source: button.iconSource
        visible: button.iconSource !== ""
    }

    Text {
        objectName: "buttonLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 56 * button.pixelScaleFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        elide: Text.ElideMiddle
        text: button.label
        textFormat: Text.PlainText
        font: button.labelFont
        color: button.labelColor
    }

    Rectangle {
        objectName: "divisionBar"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 2 * button.pixelScaleFactor
        anchors.bottom: parent.bottom
        width: 1 * button.pixelScaleFactor
        color: button.divisionBarColor
        visible: button.showDivisionBar
    }

    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
