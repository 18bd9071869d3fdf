import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0

// Files one task into a project: a filter field above the inbox and the project tree. The rows
// come from a ProjectListModel that QtHandler builds for this picker's objectName on every reload.
// A click on a project other than the task's own moves the task there and reports the project.
Rectangle {
    id: pickerProject

    property alias projectModel: treeView.model
    property alias text: filterBarFrame.text
    // The task's current project: its row is marked and a click on it does nothing.
    property string projectUID: ""
    // The task to move.
    property string itemUID: ""
    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property bool darkBackgroundUIStyle: false
    property int labelFontSize: 13 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property font syleFont: XATheme.lightFont(labelFontSize - 2 * pixelScaleFactor)
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property color filterBarFrameColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color filterBarPlaceholderColor: darkBackgroundUIStyle ? "#888888" : "#b8b8b8"
    property color filterBarTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"
    readonly property string _os: XATheme.platformOS
    property bool desktopStyle: _os === "osx" || _os === "windows"
    property bool showPressIndicator: _os === "osx" || _os === "windows"
    // Why the last Return created nothing; typing clears it.
    property string notice: ""

    signal triggered(string selectedProjectUID)

    color: "transparent"
    focus: true
    Keys.forwardTo: [filterBarFrame.field]

    // Empties the field and lists every project again: the field never shows a filter the list
    // does not apply.
    function resetFilterAndReload() {
        filterBarFrame.text = ""
        filterBarFrame.cancelPendingReload()
        QtHandler.resetProjectModelForSelector(objectName)
    }

    // Reads the list again with the filter the field shows.
    function reloadForCurrentFilter() {
        _reloadForFilter()
    }

    function _reloadForFilter() {
        filterBarFrame.cancelPendingReload()
        QtHandler.resetProjectModelForSelector(objectName, filterBarFrame.text)
    }

    function _clearFilterAndReload() {
        filterBarFrame.text = ""
        _reloadForFilter()
    }

    function keyReturnPressed() {
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
        var name = filterBarFrame.text
        if (name === "" || !projectModel)
            return
        var uid = projectModel.appendProject(name)
        // A project that was not stored is not announced; the text stays for another try.
        if (!uid) {
            console.debug("PickerProject project not created")
            notice = qsTr("The project could not be created.")
            return
        }
        QtHandler.setProjectModelInvalidated()
        _clearFilterAndReload()
        console.debug("CREATED PROJECT: " + uid)
    }

    function keyEscapePressed() {
        if (filterBarFrame.text !== "")
            _clearFilterAndReload()
    }

    function activateFocus() { filterBarFrame.activate() }
    function keyPressed(value) { filterBarFrame.insertText(value) }
    function keyBackspacePressed() { filterBarFrame.removeBeforeCursor() }
    function keyDeletePressed() { filterBarFrame.removeAfterCursor() }
    function keyLeftPressed() { filterBarFrame.moveCursorLeft() }
    function keyRightPressed() { filterBarFrame.moveCursorRight() }

    function _choose(uid) {
        console.debug("MOVE TO PROJECT " + uid)
        if (projectUID === uid)
            return
        QtHandler.moveAIItemToAIProject(itemUID, uid, projectUID)
        triggered(uid)
    }

    Rectangle {
        id: contentRectangle
        anchors.fill: parent
        color: "transparent"

        PickerInputShield {}

        PickerFilterBar {
            id: filterBarFrame
            objectName: "filterBarFrame"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: 2 * pickerProject.pixelScaleFactor
            anchors.leftMargin: 3 * pickerProject.pixelScaleFactor
            anchors.rightMargin: 3 * pickerProject.pixelScaleFactor
            pixelScaleFactor: pickerProject.pixelScaleFactor
            desktopStyle: pickerProject.desktopStyle
            darkBackgroundUIStyle: pickerProject.darkBackgroundUIStyle
            syleFont: pickerProject.syleFont
            color: pickerProject.filterBarFrameColor
            placeholderColor: pickerProject.filterBarPlaceholderColor
            textColor: pickerProject.filterBarTextColor
            fontRenderType: pickerProject._globalFontRenderType
            logPrefix: "PickerProject "
            onReloadRequested: pickerProject._reloadForFilter()
            onReturnPressed: pickerProject.keyReturnPressed()
            onEscapePressed: pickerProject.keyEscapePressed()
            onTextChanged: pickerProject.notice = ""
        }

        ListView {
            id: treeView
            objectName: "treeView"
            anchors.top: filterBarFrame.bottom
            anchors.topMargin: 2 * pickerProject.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            pixelAligned: true
            visible: count > 0
            delegate: treeDelegate
            ScrollBar.vertical: XAScrollBar { pixelScaleFactor: pickerProject.pixelScaleFactor }
        }
        XAWheelScroller {
            anchors.fill: treeView
            flickable: treeView
        }

        Rectangle {
            objectName: "noProjectPanel_"
            anchors.fill: treeView
            color: "transparent"
            visible: treeView.count === 0

            Text {
                id: noSelectionLabel
                objectName: "noSelectionLabel"
                anchors.fill: parent
                anchors.margins: 12 * pickerProject.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                text: qsTr("No project available")
                color: "#e0e0e0"
                font: pickerProject.labelFont
                renderType: pickerProject._globalFontRenderType
            }
        }

        Rectangle {
            objectName: "noticePanel"
            anchors.left: treeView.left
            anchors.right: treeView.right
            anchors.bottom: treeView.bottom
            height: noticeLabel.implicitHeight + 8 * pickerProject.pixelScaleFactor
            color: pickerProject.darkBackgroundUIStyle ? "#e0303030" : "#e0ffffff"
            visible: pickerProject.notice !== ""

            Text {
                id: noticeLabel
                objectName: "noticeLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 6 * pickerProject.pixelScaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: pickerProject.notice
                color: pickerProject.labelColor
                font: pickerProject.syleFont
                renderType: pickerProject._globalFontRenderType
            }
        }
    }

    Component {
        id: treeDelegate

        Rectangle {
            id: wrapper
            width: treeView.width
            height: (pickerProject.desktopStyle ? 22 : 42) * pickerProject.pixelScaleFactor
            color: "transparent"

            readonly property int _radius: pickerProject._os === "osx" || pickerProject._os === "ios"
                                           ? 2 * pickerProject.pixelScaleFactor : 0

            Rectangle {
                objectName: "selectionBackground"
                anchors.fill: parent
                anchors.leftMargin: 3 * pickerProject.pixelScaleFactor
                anchors.rightMargin: 3 * pickerProject.pixelScaleFactor
                radius: wrapper._radius
                color: pickerProject.projectUID === model.uid ? pickerProject.markerActiveColor : "transparent"
            }

            Rectangle {
                objectName: "pressedBackground"
                anchors.fill: parent
                anchors.leftMargin: 3 * pickerProject.pixelScaleFactor
                anchors.rightMargin: 3 * pickerProject.pixelScaleFactor
                radius: wrapper._radius
                color: pickerProject.markerActiveColor
                opacity: 0.42
                visible: pickerProject.showPressIndicator && mouseAreaPicker_.pressed && mouseAreaPicker_.containsMouse
            }

            Item {
                id: levelMarginElement
                objectName: "levelMarginElement"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: (Math.min(model.level, 6) * 10 + 5) * pickerProject.pixelScaleFactor
                height: 1
            }

            Item {
                id: nodeOpenElement
                objectName: "nodeOpenElement"
                anchors.left: levelMarginElement.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * pickerProject.pixelScaleFactor
                height: (pickerProject.desktopStyle ? 20 : 40) * pickerProject.pixelScaleFactor
            }

            Text {
                objectName: "nameTextElement"
                anchors.left: nodeOpenElement.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                textFormat: Text.PlainText
                text: model.subject
                color: pickerProject.labelColor
                font: pickerProject.labelFont
                renderType: pickerProject._globalFontRenderType
            }

            MouseArea {
                id: mouseAreaPicker_
                objectName: "mouseAreaPicker_"
                anchors.fill: parent
                onClicked: pickerProject._choose(model.uid)
            }
        }
    }
}
