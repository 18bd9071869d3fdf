import QtQuick 2.8

// A one-row ribbon button, the icon left of the label; the host marks it selected.
RibbonUIControl {
    id: button

    property bool selected: false
    property color selectionColor: "#4d9adf"
    readonly property real labelInset: buttonIcon.visible ? buttonIcon.width + 8 * pixelScaleFactor : 4 * pixelScaleFactor

    // The label's end, then 8 units; without a label the icon's inset alone.
    width: (label !== "" ? buttonLabel.implicitWidth + 8 * pixelScaleFactor : 0) + labelInset
    height: 38 * pixelScaleFactor
    color: selected ? selectionColor : "transparent"

    Image {
        id: buttonIcon
        objectName: "buttonIcon"
        anchors.left: parent.left
        anchors.leftMargin: 4 * button.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 22 * button.pixelScaleFactor
        height: 22 * button.pixelScaleFactor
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
