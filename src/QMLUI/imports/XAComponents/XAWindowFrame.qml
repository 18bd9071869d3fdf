import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The frame of a frameless tool window, dark or light: it fills its parent with the window's
// background and border and draws the title strip with a close button. The strip reports drags
// in its own coordinates and the close button a click; the title bars pass them to the window.
Item {
    id: frame

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: ""
    property string windowGotFocus: "0"
    property bool windowDrawBorder: false
    property string platformID: ""
    property bool light: false
    property real titleHeight: 22 * pixelScaleFactor
    // Only "1" is the active window.
    readonly property bool active_: windowGotFocus === "1"
    readonly property bool onWindows: platformID == "WIN"

    signal dragStarted(int pressX, int pressY)
    signal dragMoved(int pointX, int pointY)
    signal closeClicked()

    anchors.fill: parent

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: frame.light ? "#f7f7f8" : "#1d1f22"
        radius: frame.onWindows ? 0 : 6 * frame.pixelScaleFactor
        border.width: frame.windowDrawBorder ? 1 : 0
        border.color: frame.light ? (frame.active_ ? "#8a919c" : "#c9ced6")
                                  : (frame.active_ ? "#4a4f57" : "#2b2f36")
        clip: true

        Rectangle {
            id: titleStrip
            objectName: "titleStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: background.border.width
            height: frame.titleHeight - anchors.margins
            color: frame.light ? (frame.active_ ? "#e9ebee" : "#f2f3f5")
                               : (frame.active_ ? "#303338" : "#24272b")

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: frame.light ? "#d5d9df" : "#3c4046"
            }

            MouseArea {
                id: dragArea
                objectName: "dragArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onPressed: frame.dragStarted(mouse.x, mouse.y)
                onPositionChanged: frame.dragMoved(mouse.x, mouse.y)
            }
        }
    }

    Text {
        id: titleLabel
        objectName: "titleLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 40 * frame.pixelScaleFactor
        anchors.rightMargin: 40 * frame.pixelScaleFactor
        anchors.top: parent.top
        height: frame.titleHeight
        text: frame.windowTitle
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: frame.light ? (frame.active_ ? "#2b2f36" : "#8a919c") : (frame.active_ ? "white" : "#a8adb5")
        font: XATheme.regularFont(11 * frame.pixelScaleFactor)
        renderType: XATheme.uiFeatureRenderStyle
    }

    Rectangle {
        id: closeButton
        objectName: "closeButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: background.border.width
        anchors.rightMargin: background.border.width
        width: 34 * frame.pixelScaleFactor
        height: frame.titleHeight - 2 * background.border.width
        color: closeArea.containsMouse ? "#e5484d" : "transparent"

        Text {
            anchors.centerIn: parent
            text: "\u2715"
            color: closeArea.containsMouse ? "white" : titleLabel.color
            font.pixelSize: 11 * frame.pixelScaleFactor
        }

        MouseArea {
            id: closeArea
            objectName: "closeArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: frame.closeClicked()
        }
    }
}
