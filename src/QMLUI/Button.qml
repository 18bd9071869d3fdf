import QtQuick 2.8

// A flat text button that shrinks a little while it is held down.
Rectangle {
    id: button

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string text: ""

    signal clicked()

    width: 107 * pixelScaleFactor
    height: 32 * pixelScaleFactor
    color: "transparent"
    radius: 3
    scale: buttonMouse.pressed ? 0.95 : 1.0

    Behavior on scale {
        NumberAnimation { duration: 100; easing.type: Easing.InOutQuad }
    }

    Text {
        objectName: "label"
        anchors.centerIn: parent
        text: button.text
        color: "#4d9adf"
        font.family: "Helvetiva Neue"
        font.pixelSize: 13 * button.pixelScaleFactor
        smooth: buttonMouse.pressed
    }

    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
