import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../../Map/ShownTextJS.js" as ShownText

// Frame of a frameless tool window: background, optional border, title bar with close button and a
// drag strip. Moving and closing are the scene's native window's (QtHandler) work.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: ""
    property string windowGotFocus: "0"
    property bool windowDrawBorder: false
    property color titleBarActivatedBackgroundColor: "#303030"
    property color titleBarDeactivatedBackgroundColor: "black"
    property color titleBarActivatedBottomLineColor: "#4e4e4e"
    property color titleBarDeactivatedBottomLineColor: "black"
    property color windowBackgroundColor: onWindows ? "black" : "#ea0e0e0e"
    property int windowRadius: onWindows ? 0 : 6 * pixelScaleFactor

    readonly property bool onWindows: XATheme.platformOS === "windows"
    readonly property bool onMac: XATheme.platformOS === "osx"
    // Compared as text: only "1" is the active window.
    readonly property bool active_: windowGotFocus === "1"

    anchors.fill: parent

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: maincomponent.windowBackgroundColor
        radius: maincomponent.windowRadius
        clip: true
        smooth: true
        border.width: maincomponent.windowDrawBorder ? 1 : 0
        border.color: !maincomponent.onWindows ? "white" : (maincomponent.active_ ? "black" : "#333333")

        // Shows the upper half of a rounded rectangle: rounded top corners, straight lower edge.
        Item {
            id: titlebarBackgroundTopClip
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 10 * maincomponent.pixelScaleFactor
            clip: true

            Rectangle {
                id: titlebarBackgroundTop
                objectName: "titlebarBackgroundTop"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 19 * maincomponent.pixelScaleFactor
                radius: maincomponent.windowRadius
                clip: true
                smooth: true
                visible: !maincomponent.onWindows
                color: maincomponent.active_ ? maincomponent.titleBarActivatedBackgroundColor
                                             : maincomponent.titleBarDeactivatedBackgroundColor
            }
        }

        Rectangle {
            id: titlebarBackgroundBottom
            objectName: "titlebarBackgroundBottom"
            anchors.top: parent.top
            anchors.topMargin: 10 * maincomponent.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: 11 * maincomponent.pixelScaleFactor
            visible: !maincomponent.onWindows
            color: maincomponent.active_ ? maincomponent.titleBarActivatedBackgroundColor
                                         : maincomponent.titleBarDeactivatedBackgroundColor
        }

        Rectangle {
            id: titlebarBottomLine
            objectName: "titlebarBottomLine"
            anchors.top: parent.top
            anchors.topMargin: 21 * maincomponent.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * maincomponent.pixelScaleFactor
            color: maincomponent.active_ ? maincomponent.titleBarActivatedBottomLineColor
                                         : maincomponent.titleBarDeactivatedBottomLineColor
        }

        // Reports the strip's own coordinates; the window moves itself by the difference.
        MouseArea {
            id: titlebarDragArea
            objectName: "titlebarDragArea"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 19 * maincomponent.pixelScaleFactor
            acceptedButtons: Qt.LeftButton
            clip: false
            onPressed: QtHandler.startMoveTrigger(mouseX, mouseY)
            onPositionChanged: QtHandler.moveTrigger(mouseX, mouseY)
        }
    }

    Text {
        id: labelWindowTitle
        objectName: "labelWindowTitle"
        anchors.left: parent.left
        anchors.leftMargin: 25 * maincomponent.pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        height: 19 * maincomponent.pixelScaleFactor
        // A task's title names a note's window: a line of it, however long the stored one.
        text: ShownText.shown(maincomponent.windowTitle)
        textFormat: Text.PlainText
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        opacity: 1
        smooth: true
        font.family: maincomponent.onMac ? "Lucida Grande" : "MS Shell Dlg 2"
        font.pixelSize: 11 * maincomponent.pixelScaleFactor
        font.bold: false
    }

    Rectangle {
        id: titlebarCloseFrame
        objectName: "titlebarCloseFrame"

        property bool isHovering: false

        x: maincomponent.onMac ? 5 * maincomponent.pixelScaleFactor
                               : maincomponent.width - 40 * maincomponent.pixelScaleFactor
        y: (maincomponent.onMac ? 4 : 1) * maincomponent.pixelScaleFactor
        width: (maincomponent.onMac ? 12 : 36) * maincomponent.pixelScaleFactor
        height: (maincomponent.onMac ? 12 : 18) * maincomponent.pixelScaleFactor
        radius: maincomponent.onMac ? 6 * maincomponent.pixelScaleFactor : 0
        color: maincomponent.onMac ? (maincomponent.active_ ? "#ef5c54" : "#dddddd")
                                   : (isHovering ? "#d7e2f3" : "transparent")

        Text {
            id: titlebarCloseLabel
            objectName: "titlebarCloseLabel"
            anchors.fill: parent
            text: "X"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            visible: maincomponent.onWindows || titlebarCloseFrame.isHovering
            color: maincomponent.onWindows && !titlebarCloseFrame.isHovering ? "white" : "black"
            font.family: "Arial"
            font.pixelSize: 10 * maincomponent.pixelScaleFactor
        }

        MouseArea {
            id: titlebarCloseImageMouseArea
            objectName: "titlebarCloseImageMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: titlebarCloseFrame.isHovering = true
            onExited: titlebarCloseFrame.isHovering = false
            onClicked: {
                QtHandler.reviewDataChanged()
                QtHandler.hide()
            }
        }
    }
}
