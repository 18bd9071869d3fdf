import QtQuick 2.8

// A compact one-row ribbon button, the icon left of the label; dimmed and inert while disabled.
RibbonUIControl {
    id: button

    readonly property real labelInset: buttonIcon.visible ? buttonIcon.width + 8 * pixelScaleFactor : 4 * pixelScaleFactor

    width: buttonLabel.implicitWidth + 8 * pixelScaleFactor + labelInset
    height: 26 * pixelScaleFactor
    opacity: enabled ? 1.0 : 0.7

    Image {
        id: buttonIcon
        objectName: "buttonIcon"
        anchors.left: parent.left
        anchors.leftMargin: 4 * button.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 18 * button.pixelScaleFactor
        height: 18 * button.pixelScaleFactor
        source: button.iconSource
        visible: button.iconSource !== ""
    }

    Text {
        id: buttonLabel
        objectName: "buttonLabel"
        anchors.left: parent.left
        anchors.leftMargin: button.labelInset
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: button.label
        textFormat: Text.PlainText
        font: button.labelFont
        color: button.labelColor
    }

    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: {
            if (button.enabled)
                button.clicked()
        }
    }
}
