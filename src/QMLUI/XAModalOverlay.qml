import QtQuick 2.8

// The roots' input blocker: while shown, no press, click or wheel reaches what lies below it; the
// panel that asked for it lies above it and stays usable.
Rectangle {
    id: overlay

    property string blockerLogLine: "main.qml inactiveUIOverlay_ responder chain blocker"

    visible: false

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        acceptedButtons: Qt.AllButtons
        onPressed: {
            console.debug(overlay.blockerLogLine)
            mouse.accepted = true
        }
        onClicked: {
            console.debug(overlay.blockerLogLine)
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }
}
