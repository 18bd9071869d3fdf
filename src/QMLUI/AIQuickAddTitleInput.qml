import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The title line of the quick-add window: a placeholder box until it is clicked, then a text input
// with a clear action. Return or Enter announces the title; the host reads and empties text.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property font baseFont
    property color baseColor: "transparent"
    property color textColor: "white"
    property color placeholderColor: XATheme.addAlphaToColor(textColor, 136)
    property color borderColor: XATheme.addAlphaToColor(textColor, 64)
    property color boxFillColor: XATheme.addAlphaToColor(textColor, 20)
    property bool showPlaceholder: true
    property int platformFontAdjust: {
        switch (XATheme.platformOS) {
        case "windows": return -1
        case "android": return 2
        case "ios": return 1
        case "winrt": return 1
        default: return 0
        }
    }
    property int _globalFontRenderType: Text.NativeRendering
    property alias text: addInput_.text

    readonly property bool roundedBox_: XATheme.platformOS === "osx" || XATheme.platformOS === "ios"

    signal addTask()

    function initComponent() {
        baseFont = XATheme.lightFont((13 + platformFontAdjust) * pixelScaleFactor)
    }

    function clearTask() {
        // An open input-method composition would come back after the line is emptied.
        Qt.inputMethod.commit()
        addInput_.text = ""
        showPlaceholder = true
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()

    Rectangle {
        anchors.fill: parent
        color: maincomponent.baseColor
    }

    Rectangle {
        id: box_
        objectName: "box_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
        height: 32 * maincomponent.pixelScaleFactor
        radius: maincomponent.roundedBox_ ? 2 * maincomponent.pixelScaleFactor : 0
        color: maincomponent.boxFillColor
        border.width: 1
        border.color: maincomponent.borderColor

        MouseArea {
            objectName: "boxMouseArea_"
            anchors.fill: parent
            onClicked: {
                if (!maincomponent.showPlaceholder)
                    return
                maincomponent.showPlaceholder = false
                addInput_.forceActiveFocus()
            }
        }

        Text {
            id: placeholder_
            objectName: "placeholder_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: XATheme.platformOS === "ios" || XATheme.platformOS === "android" ? qsTr("Tap to add task")
                                                                                   : qsTr("Click to add task")
            color: maincomponent.placeholderColor
            font: maincomponent.baseFont
            renderType: maincomponent._globalFontRenderType
            visible: maincomponent.showPlaceholder
        }

        TextInput {
            id: addInput_
            objectName: "addInput_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
            anchors.right: clearAction_.left
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: !maincomponent.showPlaceholder
            enabled: !maincomponent.showPlaceholder
            color: maincomponent.textColor
            font: maincomponent.baseFont
            clip: true
            selectByMouse: true
            selectionColor: "#006cdd"

            Keys.onReturnPressed: {
                event.accepted = true
                maincomponent.addTask()
            }
            Keys.onEnterPressed: {
                event.accepted = true
                maincomponent.addTask()
            }
            Keys.onEscapePressed: {
                event.accepted = true
                maincomponent.clearTask()
            }
        }

        Text {
            id: clearAction_
            objectName: "clearAction_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 24 * maincomponent.pixelScaleFactor
            text: qsTr("X")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: maincomponent.textColor
            font: maincomponent.baseFont
            renderType: maincomponent._globalFontRenderType
            visible: !maincomponent.showPlaceholder

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: maincomponent.borderColor
            }
            MouseArea {
                objectName: "clearActionMouseArea_"
                anchors.fill: parent
                onClicked: maincomponent.clearTask()
            }
        }
    }
}
