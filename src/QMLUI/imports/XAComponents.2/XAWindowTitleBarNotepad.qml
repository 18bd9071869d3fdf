import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../../Map/ShownTextJS.js" as ShownText

// Title bar of the note editor: a narrow draggable bar with a close "X" in the floating note window,
// a taller header with "Done" when the editor is shown in place. Both close through QtWindowHandler.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowTitle: ""
    property bool windowGotFocus: false
    property int radius: 0
    property bool displayInplace: false
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    // Emitted before the window handler closes the note, so the note can send what it holds.
    signal closeClicked()

    readonly property string os_: XATheme.platformOS
    readonly property bool windowsWindowMode_: os_ === "windows" && !displayInplace
    readonly property bool macWindowMode_: os_ === "osx" && !displayInplace
    readonly property bool headerMode_: !windowsWindowMode_ && !macWindowMode_
    readonly property real s_: pixelScaleFactor

    width: 300 * s_
    height: (headerMode_ ? 32 : 19) * s_

    Item {
        id: background
        anchors.fill: parent
        clip: true

        // Upper half carries the corner radius, the lower part stays square.
        Rectangle {
            id: titlebarBackgroundTop
            objectName: "titlebarBackgroundTop"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: Math.round(maincomponent.height / 2)
            color: "#fdfdcf"
            smooth: true
            radius: maincomponent.radius
        }

        Rectangle {
            id: titlebarBackgroundBottom
            objectName: "titlebarBackgroundBottom"
            anchors.top: titlebarBackgroundTop.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            color: "#fdfdcf"
            clip: true
        }

        // Pales the bar of an inactive window.
        Rectangle {
            id: titleBarBackgroundActiveShade
            objectName: "titleBarBackgroundActiveShade"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: maincomponent.height
            color: "#a0ffffff"
            radius: maincomponent.radius
            visible: maincomponent.os_ === "windows" && !maincomponent.windowGotFocus
        }

        MouseArea {
            id: titlebarDragArea
            objectName: "titlebarDragArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            visible: !maincomponent.displayInplace
            onPressed: QtWindowHandler.startMoveTrigger(mouseX, mouseY)
            onPositionChanged: QtWindowHandler.moveTrigger(mouseX, mouseY)
        }
    }

    Text {
        id: labelWindowTitle
        objectName: "labelWindowTitle"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 25 * maincomponent.s_
        anchors.rightMargin: 25 * maincomponent.s_
        anchors.top: parent.top
        anchors.topMargin: (maincomponent.headerMode_ ? 4 : 1) * maincomponent.s_
        height: (maincomponent.headerMode_ ? 23 : 19) * maincomponent.s_
        // A task's title names a note's window: a line of it, however long the stored one.
        text: ShownText.shown(maincomponent.windowTitle)
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        clip: true
        opacity: 1
        smooth: true
        renderType: maincomponent.fontRenderType
        color: maincomponent.displayInplace ? "#444444" : "black"
        font.bold: false
        font.family: {
            switch (maincomponent.os_) {
            case "osx": return "Helvetica Neue"
            case "ios": return "Lucida Grande"
            case "windows": return "Segoe UI Light"
            case "winrt": return "Segoe UI"
            default: return "Arial"
            }
        }
        font.pixelSize: (!maincomponent.headerMode_ ? 11
                         : maincomponent.os_ === "winrt" && !maincomponent.displayInplace ? 13 : 15) * maincomponent.s_
    }

    Rectangle {
        id: titlebarCloseFrame
        objectName: "titlebarCloseFrame"

        property bool isHovering: false

        x: maincomponent.windowsWindowMode_ ? maincomponent.width - 40 * maincomponent.s_
         : maincomponent.macWindowMode_ ? 5 * maincomponent.s_
         : maincomponent.width - 12 * maincomponent.s_ - titlebarCloseLabel.implicitWidth
        y: (maincomponent.windowsWindowMode_ ? 1 : 4) * maincomponent.s_
        width: maincomponent.windowsWindowMode_ ? 36 * maincomponent.s_
             : maincomponent.macWindowMode_ ? 12 * maincomponent.s_ : titlebarCloseLabel.implicitWidth
        height: (maincomponent.windowsWindowMode_ ? 18 : maincomponent.macWindowMode_ ? 12 : 23) * maincomponent.s_
        radius: maincomponent.os_ === "osx" ? 6 * maincomponent.s_ : 0
        color: maincomponent.windowsWindowMode_ ? (isHovering ? "#d7e2f3" : "transparent")
             : maincomponent.macWindowMode_ ? (isHovering || maincomponent.windowGotFocus ? "#ef5c54" : "#dddddd")
             : "transparent"

        Text {
            id: titlebarCloseLabel
            objectName: "titlebarCloseLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: maincomponent.fontRenderType
            text: maincomponent.headerMode_ ? qsTr("Done") : "X"
            visible: !maincomponent.macWindowMode_ || titlebarCloseFrame.isHovering
            color: maincomponent.windowsWindowMode_ ? (titlebarCloseFrame.isHovering ? "black" : "#777777")
                 : maincomponent.macWindowMode_ ? "black" : "#4d9ade"
            font.family: {
                switch (maincomponent.os_) {
                case "osx": return maincomponent.displayInplace ? "Arial" : "Helvetica Neue"
                case "ios": return "Helvetica Neue"
                case "windows": return "Segoe UI Light"
                case "winrt": return "Segoe UI"
                default: return "Arial"
                }
            }
            font.pixelSize: (maincomponent.headerMode_ ? 15 : 10) * maincomponent.s_
        }

        MouseArea {
            id: titlebarCloseImageMouseArea
            objectName: "titlebarCloseImageMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: titlebarCloseFrame.isHovering = true
            onExited: titlebarCloseFrame.isHovering = false
            onClicked: {
                console.debug("titlebarCloseImageMouseArea")
                maincomponent.closeClicked()
                QtWindowHandler.hideCommentInspector()
            }
        }
    }
}
