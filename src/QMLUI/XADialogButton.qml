import QtQuick 2.15

// A dialog button; hidden while its label is empty.
Rectangle {
    id: button
    property string label: ""
    property bool isDefault: false
    property real pixelScaleFactor: 1
    signal clicked()

    visible: label.length > 0
    width: Math.max(80 * pixelScaleFactor, caption_.implicitWidth + 24 * pixelScaleFactor)
    height: 28 * pixelScaleFactor
    radius: 3 * pixelScaleFactor
    color: isDefault ? "#2146a7" : (mouse_.pressed ? "#d0d0d0" : "#e8e8e8")
    border.color: isDefault ? "#2146a7" : "#b0b0b0"

    Text {
        id: caption_
        anchors.centerIn: parent
        text: button.label
        color: button.isDefault ? "white" : "#202020"
        font.family: "Segoe UI"
        font.pixelSize: 13 * button.pixelScaleFactor
    }

    MouseArea {
        id: mouse_
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
