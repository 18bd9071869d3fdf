import QtQuick 2.8

// The light frame of a frameless preview window, 19 units high in its title. The window
// (QtHandler) moves itself by the drag of its title strip and hides on the close button.
XAWindowFrame {
    light: true
    titleHeight: 19 * pixelScaleFactor
    onDragStarted: QtHandler.startMoveTrigger(pressX, pressY)
    onDragMoved: QtHandler.moveTrigger(pointX, pointY)
    onCloseClicked: QtHandler.hide()
}
