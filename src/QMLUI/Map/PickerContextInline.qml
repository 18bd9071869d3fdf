import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0

// Tags the current task, or the current project, with contexts: a filter field above the context
// tree with a check box per row. The rows come from a ContextModel that QtHandler builds for this
// picker's objectName on every reload; clicks and Return act through that model and QtHandler.
Rectangle {
    id: pickerContext

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property string context: ""
    // Empty for plain contexts, else the role letter of the assignments.
    property string contextType: ""
    // Empty: the picker edits the current task; otherwise the current project.
    property string projectUID: ""
    property int labelFontSize: 13 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property font syleFont: XATheme.lightFont(labelFontSize - 2 * pixelScaleFactor)
    property bool darkBackgroundUIStyle: false
    property color filterBarFrameColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color filterBarPlaceholderColor: darkBackgroundUIStyle ? "#888888" : "#b8b8b8"
    property color filterBarTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"
    readonly property string _os: XATheme.platformOS
    property bool desktopStyle: _os === "osx" || _os === "windows"
    property bool showPressIndicator: _os === "osx" || _os === "windows"
    property alias contextModel: treeView.model
    property alias text: filterBarFrame.text
    // Why the last Return did not do all it should; the next edit of the field clears it.
    property string notice: ""

    color: "transparent"
    focus: true
    Keys.forwardTo: [filterBarFrame.field]

    function resetFilterAndReload() {
        console.debug("PickerContext resetFilterAndReload()")
        _setFilterAndReload("")
    }

    function reloadContextListForCurrentFilter() {
        console.debug("PickerContext reloadContextListForCurrentFilter()")
        filterBarFrame.cancelPendingReload()
        QtHandler.filterDisplayContentBy(objectName, contextType, filterBarFrame.text, projectUID === "")
    }

    function _setFilterAndReload(value) {
        filterBarFrame.text = value
        reloadContextListForCurrentFilter()
    }

    function _reportAssignment(uid) {
        if (projectUID === "")
            QtHandler.contextAssignmentChanged(uid)
        else
            QtHandler.contextAssignmentForCurrentProjectChanged(contextType)
    }

    function addContextFromInput() {
        console.debug("PickerContext addContextFromInput()")
        var name = filterBarFrame.text
        if (name === "" || !contextModel)
            return
        var uid = contextModel.appendContext(name)
        // A context that was not stored is not assigned; the text stays for another try.
        if (!uid) {
            console.debug("PickerContext context not created")
            notice = qsTr("The context could not be created.")
            return
        }
        if (!contextModel.assignContextToSelectedTask(uid)) {
            // Stored, but not given to the task: the list shows it unticked and the name stays.
            console.debug("PickerContext context created, not assigned")
            QtHandler.setContextModelInvalidated()
            reloadContextListForCurrentFilter()
            notice = qsTr("The context was created but could not be assigned.")
            return
        }
        _reportAssignment(uid)
        QtHandler.setContextModelInvalidated()
        _setFilterAndReload("")
        console.debug("CREATED CONTEXT: " + uid)
    }

    function keyReturnPressed() {
        if (Qt.inputMethod.visible)
            Qt.inputMethod.commit()
        addContextFromInput()
    }

    function activateFocus() { filterBarFrame.activate() }
    function keyPressed(value) { filterBarFrame.insertText(value) }
    function keyBackspacePressed() { filterBarFrame.removeBeforeCursor() }
    function keyDeletePressed() { filterBarFrame.removeAfterCursor() }
    function keyLeftPressed() { filterBarFrame.moveCursorLeft() }
    function keyRightPressed() { filterBarFrame.moveCursorRight() }

    function keyEscapePressed() {
        if (filterBarFrame.text !== "")
            _setFilterAndReload("")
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
            anchors.topMargin: 2 * pickerContext.pixelScaleFactor
            anchors.leftMargin: 3 * pickerContext.pixelScaleFactor
            anchors.rightMargin: 3 * pickerContext.pixelScaleFactor
            pixelScaleFactor: pickerContext.pixelScaleFactor
            desktopStyle: pickerContext.desktopStyle
            darkBackgroundUIStyle: pickerContext.darkBackgroundUIStyle
            syleFont: pickerContext.syleFont
            color: pickerContext.filterBarFrameColor
            placeholderColor: pickerContext.filterBarPlaceholderColor
            textColor: pickerContext.filterBarTextColor
            fontRenderType: pickerContext._globalFontRenderType
            logPrefix: "PickerContext "
            onReloadRequested: pickerContext.reloadContextListForCurrentFilter()
            onReturnPressed: pickerContext.keyReturnPressed()
            onEscapePressed: pickerContext.keyEscapePressed()
            onTextChanged: pickerContext.notice = ""
        }

        ListView {
            id: treeView
            objectName: "treeView"
            anchors.top: filterBarFrame.bottom
            anchors.topMargin: 2 * pickerContext.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            pixelAligned: true
            visible: count > 0
            delegate: treeDelegate
            ScrollBar.vertical: XAScrollBar { pixelScaleFactor: pickerContext.pixelScaleFactor }
        }
        XAWheelScroller {
            anchors.fill: treeView
            flickable: treeView
        }

        Rectangle {
            objectName: "noContextPanel_"
            anchors.fill: treeView
            color: "transparent"
            visible: treeView.count === 0

            Text {
                id: noSelectionLabel
                objectName: "noSelectionLabel"
                anchors.fill: parent
                anchors.margins: 12 * pickerContext.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                text: qsTr("No context available")
                color: "#e0e0e0"
                font: pickerContext.labelFont
                renderType: pickerContext._globalFontRenderType
            }
        }

        Rectangle {
            objectName: "noticePanel"
            anchors.left: treeView.left
            anchors.right: treeView.right
            anchors.bottom: treeView.bottom
            height: noticeLabel.implicitHeight + 8 * pickerContext.pixelScaleFactor
            color: pickerContext.darkBackgroundUIStyle ? "#e0303030" : "#e0ffffff"
            visible: pickerContext.notice !== ""

            Text {
                id: noticeLabel
                objectName: "noticeLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 6 * pickerContext.pixelScaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: pickerContext.notice
                color: pickerContext.labelColor
                font: pickerContext.syleFont
                renderType: pickerContext._globalFontRenderType
            }
        }
    }

    Component {
        id: treeDelegate

        Rectangle {
            id: wrapper
            width: treeView.width
            height: (pickerContext.desktopStyle ? 22 : 42) * pickerContext.pixelScaleFactor
            color: "transparent"

            // The colour marker comes as text; anything but 1 to 7 draws no colour.
            readonly property int colorMarker: {
                var value = Number(model.viewsettings)
                return isNaN(value) ? 0 : value
            }

            Rectangle {
                objectName: "menu_item_colormarker_"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 3 * pickerContext.pixelScaleFactor
                visible: wrapper.colorMarker > 0
                color: ["transparent", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8",
                        "#d37fff"][wrapper.colorMarker] || "transparent"
            }

            Rectangle {
                objectName: "pressedBackground"
                anchors.fill: parent
                anchors.leftMargin: 3 * pickerContext.pixelScaleFactor
                anchors.rightMargin: 3 * pickerContext.pixelScaleFactor
                radius: pickerContext._os === "osx" || pickerContext._os === "ios" ? 2 * pickerContext.pixelScaleFactor : 0
                color: pickerContext.markerActiveColor
                opacity: 0.42
                visible: pickerContext.showPressIndicator && mouseAreaPicker_.pressed
            }

            Item {
                id: levelMarginElement
                objectName: "levelMarginElement"
                anchors.left: parent.left
                anchors.leftMargin: 3 * pickerContext.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: (Math.min(model.level, 6) * 10 + 5) * pickerContext.pixelScaleFactor
                height: 1
            }

            Item {
                id: nodeOpenElement
                objectName: "nodeOpenElement"
                anchors.left: levelMarginElement.right
                anchors.verticalCenter: parent.verticalCenter
                width: 20 * pickerContext.pixelScaleFactor
                height: (pickerContext.desktopStyle ? 20 : 40) * pickerContext.pixelScaleFactor

                Image {
                    objectName: "triangleOpenImage"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: -1
                    width: 16 * pickerContext.pixelScaleFactor
                    height: 16 * pickerContext.pixelScaleFactor
                    source: "qrc:/QMLUI/Map/pics/CheckBox2" + (pickerContext.darkBackgroundUIStyle ? "White" : "Dark")
                            + (model.isSelected ? "Checked16px" : "Unchecked16px") + pickerContext.hidpi + ".png"
                }
            }

            Text {
                objectName: "nameTextElement"
                anchors.left: nodeOpenElement.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                textFormat: Text.PlainText
                text: model.subject
                color: pickerContext.labelColor
                font: pickerContext.labelFont
                renderType: pickerContext._globalFontRenderType
            }

            MouseArea {
                id: mouseAreaPicker_
                objectName: "mouseAreaPicker_"
                anchors.fill: parent
                onClicked: {
                    console.debug("PickerContext Component onClicked " + model.subject)
                    pickerContext.contextModel.switchSelectionOnItem(index)
                    pickerContext._reportAssignment(model.uid)
                }
            }
        }
    }
}
