import QtQuick 2.15

// Lies under a picker's controls and keeps every press, click and wheel turn on the picker from
// the items behind it; an enclosing flickable cannot take a press over.
MouseArea {
    anchors.fill: parent
    hoverEnabled: true
    preventStealing: true
    propagateComposedEvents: false
    onPressed: mouse.accepted = true
    onReleased: mouse.accepted = true
    onClicked: mouse.accepted = true
    onWheel: wheel.accepted = true
}
