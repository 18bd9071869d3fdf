import QtQuick 2.8

// The dark frame of a frameless inspector window. The window (QtHandler) moves itself by the drag
// of its title strip and closes on the close button.
XAWindowFrame {
    onDragStarted: QtHandler.startMoveTrigger(pressX, pressY)
    onDragMoved: QtHandler.moveTrigger(pointX, pointY)
    onCloseClicked: QtHandler.CloseButtonClicked()
}
