import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The one-line task entry of My Day: a hint until clicked, then an input with "X" and "ADD". A
// confirmed title goes to the My Day handler, which files it in the selected tab's list.
Item {
    id: quickAddPanel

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
        case "osx": return 0
        case "windows": return -1
        case "android": return 2
        case "ios": return 1
        case "winrt": return 1
        default: return 0
        }
    }
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    readonly property string _os: XATheme.platformOS

    function initComponent() {
        baseFont = XATheme.lightFont((13 + platformFontAdjust) * pixelScaleFactor)
    }

    function addTask() {
        console.debug("XAMyDayQuickAddPanel addTask()")
        // Text still being composed belongs to the title.
        Qt.inputMethod.commit()
        var title = addInput_.text
        // Back to rest first: the input then loses the focus and ends its editing with an empty
        // text, so one confirmation hands on exactly one title.
        addInput_.text = ""
        showPlaceholder = true
        if (title.length > 0) {
            console.debug("Create Task: " + title)
            // A title the database did not take goes back into the line, to be added again.
            if (QtMyDayHandler.addTaskFromMyDay(title) === false) {
                addInput_.text = title
                showPlaceholder = false
            }
        }
    }

    function clearTask() {
        Qt.inputMethod.commit()
        addInput_.text = ""
        showPlaceholder = true
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()

    Rectangle {
        anchors.fill: parent
        color: quickAddPanel.baseColor
    }

    Rectangle {
        id: box_
        objectName: "box_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 4 * quickAddPanel.pixelScaleFactor
        height: 32 * quickAddPanel.pixelScaleFactor
        radius: quickAddPanel._os === "osx" || quickAddPanel._os === "ios" ? 2 * quickAddPanel.pixelScaleFactor : 0
        color: quickAddPanel.boxFillColor
        border.width: 1
        border.color: quickAddPanel.borderColor

        MouseArea {
            objectName: "boxMouseArea_"
            anchors.fill: parent
            onClicked: {
                if (!quickAddPanel.showPlaceholder)
                    return
                quickAddPanel.showPlaceholder = false
                addInput_.forceActiveFocus()
            }
        }

        Text {
            objectName: "placeholder_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * quickAddPanel.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: quickAddPanel._os === "ios" || quickAddPanel._os === "android" ? qsTr("Tap to add task")
                                                                                   : qsTr("Click to add task")
            color: quickAddPanel.placeholderColor
            font: quickAddPanel.baseFont
            renderType: quickAddPanel._globalFontRenderType
            visible: quickAddPanel.showPlaceholder
        }

        TextInput {
            id: addInput_
            objectName: "addInput_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * quickAddPanel.pixelScaleFactor
            anchors.right: clearAction_.left
            anchors.rightMargin: 8 * quickAddPanel.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: !quickAddPanel.showPlaceholder
            enabled: !quickAddPanel.showPlaceholder
            color: quickAddPanel.textColor
            font: quickAddPanel.baseFont
            clip: true
            selectByMouse: true
            selectionColor: "#006cdd"

            Keys.onReturnPressed: {
                event.accepted = true
                quickAddPanel.addTask()
            }
            Keys.onEnterPressed: {
                event.accepted = true
                quickAddPanel.addTask()
            }
            Keys.onEscapePressed: {
                event.accepted = true
                quickAddPanel.clearTask()
            }
            onEditingFinished: quickAddPanel.addTask()
        }

        Text {
            id: clearAction_
            objectName: "clearAction_"
            anchors.right: addAction_.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 24 * quickAddPanel.pixelScaleFactor
            text: qsTr("X")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: quickAddPanel.textColor
            font: quickAddPanel.baseFont
            renderType: quickAddPanel._globalFontRenderType
            visible: !quickAddPanel.showPlaceholder

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: quickAddPanel.borderColor
            }
            MouseArea {
                objectName: "clearActionMouseArea_"
                anchors.fill: parent
                onClicked: quickAddPanel.clearTask()
            }
        }

        Text {
            id: addAction_
            objectName: "addAction_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: contentWidth + 16 * quickAddPanel.pixelScaleFactor
            text: qsTr("ADD")
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: quickAddPanel.textColor
            font: quickAddPanel.baseFont
            renderType: quickAddPanel._globalFontRenderType
            visible: !quickAddPanel.showPlaceholder

            Rectangle {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: quickAddPanel.borderColor
            }
            MouseArea {
                objectName: "addActionMouseArea_"
                anchors.fill: parent
                onClicked: quickAddPanel.addTask()
            }
        }
    }
}
