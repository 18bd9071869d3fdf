import QtQuick 2.8
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0
import "imports/XAComponents.2"
import "Map"
import "Map/Widgets"
import "Inspector"
import "Map/ShownTextJS.js" as ShownText

// The quick-add scene: a task title, a note, a reminder and contexts for a new task of the project
// the window was opened for. QtHandler is the native window; it creates the task and then asks the
// scene to clear itself. The same scene serves the free window and the pop-over (pickerShowHandle).
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property bool darkBackgroundUIStyle: !pickerShowHandle
    property string windowTitle: qtInputTitle
    property string windowGotFocus: qtWindowGotFocus
    property string windowDisplaysItemOfType: qtItemType
    property bool pickerShowHandle: false
    property color popOverBackgroundColor: pickerShowHandle ? "#444444" : "transparent"
    property color topLabelColor: "white"
    property color titlePanelBackground: darkBackgroundUIStyle ? "transparent" : "#c0ffffff"
    property color tabPanelBackgroundColor: darkBackgroundUIStyle ? "transparent" : "#c0ffffff"
    property color tabPanelTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color tabPanelMarkerColor: "#4d9adf"
    property color tabPanelContentBackgroundColor: darkBackgroundUIStyle ? "#c0e0e0e0" : "white"
    property font topPanelFont: XATheme.lightFont(18 * pixelScaleFactor)
    property font tabLabelFont: XATheme.lightFont(15 * pixelScaleFactor)
    property font projectLabelFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font noteFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font buttonFont: XATheme.lightFont(15 * pixelScaleFactor)
    property int buttonRadius: XATheme.platformOS === "osx" ? 2 * pixelScaleFactor
                               : XATheme.platformOS === "ios" ? 3 * pixelScaleFactor : 0
    property color linkActiveColor: "#4d9adf"
    property color footerColor: darkBackgroundUIStyle ? "#141414" : "#909090"
    property font footerFont: XATheme.lightFont(12 * pixelScaleFactor)

    property alias itemSQLDTS: taskReviewPicker.sqlDTS
    property alias text: textField.text

    function setProjectTitle(title) {
        // A line of the name, however long the stored one.
        projectTag.text = qsTr("Add to: ") + ShownText.shown(title)
    }

    function activateInputFocus() {
        updatePanelSelection()
    }

    function updatePanelSelection() {
        if (windowDisplaysItemOfType === "T")
            detailsPanel.selectTab(0)
        else
            detailsPanel.selectTab(1)
    }

    function doOp(opcode, operation) {
        console.debug("AIQuickAddInspector.qml doOp " + opcode)
        QtHandler.closeAllPicker()
        if (opcode === "clear") {
            if (taskPage_.visible) {
                titleInput.text = ""
                commentInput.text = ""
                QtHandler.removeQuickAddTemps()
                QtHandler.dateChanged("review_dt", "")
                // The contexts just dropped must not stay ticked on screen for the next task.
                if (tabPanelForContext_.visible)
                    pickerContextInlinePicker_.resetFilterAndReload()
            } else if (listPage_.visible) {
                textField.text = ""
            }
        } else if (opcode === "add") {
            if (taskPage_.visible) {
                QtHandler.quickAddTaskRequested(titleInput.text, commentInput.text)
            } else if (listPage_.visible) {
                QtHandler.quickAddRequested(textField.text)
                textField.text = ""
            }
        }
    }

    Keys.onEscapePressed: QtHandler.hide()
    Keys.onCancelPressed: QtHandler.hide()
    // Keypad Enter that no control took: nothing to confirm here, so it is swallowed.
    Keys.onEnterPressed: {
        console.debug("AIQuickAddInspector.qml keypad Enter at the root")
        event.accepted = true
    }

    Component.onCompleted: {
        updatePanelSelection()
        setProjectTitle(qsTr("Inbox"))
    }

    PopOver4Picker {
        id: popOver_
        objectName: "popOver_"
        anchors.fill: parent
        showHandle: maincomponent.pickerShowHandle
        direction: 0
        pointToX: Math.floor(width / 2)
        fillColor: maincomponent.popOverBackgroundColor
        strokeColor: maincomponent.pickerShowHandle ? fillColor : "transparent"

        Item {
            anchors.fill: parent

            XAWindowTitleBar {
                id: xaWindowTitleBar
                objectName: "xaWindowTitleBar"
                windowTitle: maincomponent.windowTitle
                windowGotFocus: maincomponent.windowGotFocus
                windowDrawBorder: XATheme.platformOS === "windows"
                pixelScaleFactor: maincomponent.pixelScaleFactor
                visible: !maincomponent.pickerShowHandle
            }

            Item {
                id: topPanel
                objectName: "topPanel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: xaWindowTitleBar.visible ? 21 * maincomponent.pixelScaleFactor : 0
                height: 68 * maincomponent.pixelScaleFactor

                Text {
                    objectName: "topPanelLabel"
                    anchors.fill: parent
                    anchors.margins: 12 * maincomponent.pixelScaleFactor
                    text: qsTr("Add Task")
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    color: maincomponent.topLabelColor
                    font: maincomponent.topPanelFont
                    renderType: maincomponent.fontRenderType
                }

                Rectangle {
                    id: topPanelBottomLine
                    objectName: "topPanelBottomLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1 * maincomponent.pixelScaleFactor
                    color: xaWindowTitleBar.windowGotFocus === "1" ? xaWindowTitleBar.titleBarActivatedBottomLineColor
                                                                   : xaWindowTitleBar.titleBarDeactivatedBottomLineColor
                }
            }

            Item {
                id: taskPage_
                objectName: "taskPage_"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: topPanel.bottom
                anchors.bottom: footerPanel.top

                Rectangle {
                    id: titlePanel
                    objectName: "titlePanel"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 48 * maincomponent.pixelScaleFactor
                    color: maincomponent.titlePanelBackground

                    AIQuickAddTitleInput {
                        id: titleInput
                        objectName: "titleInput"
                        anchors.fill: parent
                        anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
                        anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                        anchors.bottomMargin: 4 * maincomponent.pixelScaleFactor
                        pixelScaleFactor: maincomponent.pixelScaleFactor
                        focus: taskPage_.visible
                        textColor: maincomponent.darkBackgroundUIStyle ? "white" : "black"
                        placeholderColor: maincomponent.darkBackgroundUIStyle ? "#88ffffff" : "#444444"
                        onAddTask: maincomponent.doOp("add", qsTr("Add"))
                    }
                }

                Rectangle {
                    id: detailsPanel
                    objectName: "detailsPanel"

                    property int tabWidths: 80 * maincomponent.pixelScaleFactor
                    property int tabHeights: 32 * maincomponent.pixelScaleFactor

                    function selectTab(tab) {
                        tab0.isSelected = false
                        tab1.isSelected = false
                        tab2.isSelected = false
                        QtHandler.closeAllPicker()
                        if (tab === 0) {
                            tab0.isSelected = true
                            tabPanelForComment_.visible = true
                            tabPanelForReview_.visible = false
                            tabPanelForContext_.visible = false
                        } else if (tab === 1) {
                            tab1.isSelected = true
                            tabPanelForComment_.visible = false
                            tabPanelForReview_.visible = true
                            tabPanelForContext_.visible = false
                        } else if (tab === 2) {
                            tab2.isSelected = true
                            tabPanelForComment_.visible = false
                            tabPanelForReview_.visible = false
                            tabPanelForContext_.visible = true
                        }
                    }

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: titlePanel.bottom
                    anchors.bottom: parent.bottom
                    color: maincomponent.tabPanelBackgroundColor

                    Row {
                        id: tabRow_
                        objectName: "tabRow_"
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        anchors.topMargin: 8 * maincomponent.pixelScaleFactor
                        height: detailsPanel.tabHeights
                        spacing: 12 * maincomponent.pixelScaleFactor

                        AIInspectorTabPanelTab {
                            id: tab0
                            objectName: "tab0"
                            width: detailsPanel.tabWidths
                            height: detailsPanel.tabHeights
                            pixelScaleFactor: maincomponent.pixelScaleFactor
                            text: qsTr("Note")
                            isSelected: true
                            backgroundColor: "transparent"
                            selectionColor: maincomponent.tabPanelMarkerColor
                            titleFont: maincomponent.tabLabelFont
                            textColor: maincomponent.tabPanelTextColor
                            onTriggered: detailsPanel.selectTab(0)
                        }
                        AIInspectorTabPanelTab {
                            id: tab1
                            objectName: "tab1"
                            width: detailsPanel.tabWidths
                            height: detailsPanel.tabHeights
                            pixelScaleFactor: maincomponent.pixelScaleFactor
                            text: qsTr("Reminder")
                            backgroundColor: "transparent"
                            selectionColor: maincomponent.tabPanelMarkerColor
                            titleFont: maincomponent.tabLabelFont
                            textColor: maincomponent.tabPanelTextColor
                            onTriggered: detailsPanel.selectTab(1)
                        }
                        AIInspectorTabPanelTab {
                            id: tab2
                            objectName: "tab2"
                            width: detailsPanel.tabWidths
                            height: detailsPanel.tabHeights
                            pixelScaleFactor: maincomponent.pixelScaleFactor
                            text: qsTr("Context")
                            backgroundColor: "transparent"
                            selectionColor: maincomponent.tabPanelMarkerColor
                            titleFont: maincomponent.tabLabelFont
                            textColor: maincomponent.tabPanelTextColor
                            onTriggered: detailsPanel.selectTab(2)
                        }
                    }

                    Rectangle {
                        id: tabPanelBottomLine
                        objectName: "tabPanelBottomLine"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: tabRow_.bottom
                        height: 1
                        color: maincomponent.tabPanelMarkerColor
                    }

                    Rectangle {
                        id: tabPanelContentRect
                        objectName: "tabPanelContentRect"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: tabPanelBottomLine.bottom
                        anchors.topMargin: 1 * maincomponent.pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1 * maincomponent.pixelScaleFactor
                        color: maincomponent.tabPanelContentBackgroundColor

                        Item {
                            id: tabPanelForComment_
                            objectName: "tabPanelForComment_"
                            anchors.fill: parent

                            AIActionDetailsCommentInput {
                                id: commentInput
                                objectName: "commentInput"
                                anchors.fill: parent
                                anchors.margins: 6 * maincomponent.pixelScaleFactor
                                pixelScaleFactor: maincomponent.pixelScaleFactor
                                showBorderFrame: false
                                ribbonBarVisible: true
                                focus: true
                            }
                        }

                        Item {
                            id: tabPanelForReview_
                            objectName: "tabPanelForReview_"
                            anchors.fill: parent
                            onVisibleChanged: taskReviewPicker.initFromSQLDTS()

                            // A short window (a large scale on a small screen) scrolls the calendar
                            // and the times instead of hiding their lower rows under the footer.
                            Flickable {
                                id: reviewScroll_
                                objectName: "reviewScroll_"
                                anchors.fill: parent
                                contentWidth: width
                                contentHeight: Math.max(height, taskReviewPicker.height + 28 * maincomponent.pixelScaleFactor)
                                interactive: contentHeight > height
                                boundsBehavior: Flickable.StopAtBounds
                                clip: interactive
                                ScrollBar.vertical: ScrollBar { policy: reviewScroll_.interactive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

                                Item {
                                    id: reviewContent_
                                    objectName: "reviewContent_"
                                    width: reviewScroll_.contentWidth
                                    height: reviewScroll_.contentHeight

                                    PickerReviewDateInline {
                                        id: taskReviewPicker
                                        objectName: "taskReviewPicker"
                                        anchors.top: parent.top
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 408 * maincomponent.pixelScaleFactor
                                        height: 204 * maincomponent.pixelScaleFactor
                                        pixelScaleFactor: maincomponent.pixelScaleFactor
                                        color: "transparent"
                                        labelColor: maincomponent.footerColor
                                        timeLabelColor: maincomponent.footerColor
                                        weekdayLabelColor: maincomponent.footerColor
                                        onSqlDTSChanged: initFromSQLDTS()
                                    }

                                    Text {
                                        id: footerLabel
                                        objectName: "footerLabel"
                                        anchors.left: taskReviewPicker.left
                                        anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
                                        anchors.right: removeLabel.left
                                        anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                                        anchors.top: taskReviewPicker.bottom
                                        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                                        anchors.bottom: parent.bottom
                                        horizontalAlignment: Text.AlignLeft
                                        verticalAlignment: Text.AlignVCenter
                                        elide: Text.ElideRight
                                        font: maincomponent.footerFont
                                        color: maincomponent.footerColor
                                        renderType: maincomponent.fontRenderType
                                    }

                                    Text {
                                        id: removeLabel
                                        objectName: "removeLabel"
                                        anchors.right: taskReviewPicker.right
                                        anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                                        anchors.top: taskReviewPicker.bottom
                                        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                                        anchors.bottom: parent.bottom
                                        width: implicitWidth
                                        text: qsTr("Remove")
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        color: maincomponent.linkActiveColor
                                        font: maincomponent.footerFont
                                        renderType: maincomponent.fontRenderType
                                        visible: maincomponent.itemSQLDTS !== ""

                                        MouseArea {
                                            objectName: "removeLabelMouseArea"
                                            anchors.fill: parent
                                            onClicked: taskReviewPicker.dateDeselected()
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            id: tabPanelForContext_
                            objectName: "tabPanelForContext_"
                            anchors.fill: parent
                            onVisibleChanged: pickerContextInlinePicker_.resetFilterAndReload()

                            PickerContextInline {
                                id: pickerContextInlinePicker_
                                objectName: "pickerContextInlinePicker_"
                                anchors.top: parent.top
                                anchors.bottom: parent.bottom
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 408 * maincomponent.pixelScaleFactor
                                pixelScaleFactor: maincomponent.pixelScaleFactor
                                color: "transparent"
                                contextType: ""
                                enabled: true
                                filterBarFrameColor: maincomponent.darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
                                filterBarPlaceholderColor: maincomponent.footerColor
                            }
                        }
                    }
                }
            }

            // A page for several tasks at once, one per line; nothing shows it yet.
            Item {
                id: listPage_
                objectName: "listPage_"
                anchors.fill: parent
                visible: false

                Item {
                    id: tabListInputEditor
                    objectName: "tabListInputEditor"
                    anchors.fill: parent

                    TextArea {
                        id: textField
                        objectName: "textField"
                        anchors.fill: parent
                        anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
                        anchors.rightMargin: 12
                        anchors.topMargin: 4 * maincomponent.pixelScaleFactor
                        anchors.bottomMargin: 8 * maincomponent.pixelScaleFactor
                        font: maincomponent.noteFont
                        textFormat: TextEdit.PlainText
                        focus: tabListInputEditor.visible
                    }
                }
            }

            Item {
                id: footerPanel
                objectName: "footerPanel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: addButton.height + 16 * maincomponent.pixelScaleFactor

                PickerCloudButton {
                    id: addButton
                    objectName: "addButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * maincomponent.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 128 * maincomponent.pixelScaleFactor
                    height: 34 * maincomponent.pixelScaleFactor
                    pixelScaleFactor: maincomponent.pixelScaleFactor
                    text: qsTr("Add")
                    labelColor: "white"
                    radius: maincomponent.buttonRadius
                    labelFont: maincomponent.buttonFont
                    renderType: maincomponent.fontRenderType
                    onTriggered: maincomponent.doOp("add", qsTr("Add"))
                }

                PickerCloudButton {
                    id: clearButton
                    objectName: "clearButton"
                    anchors.right: addButton.left
                    anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 128 * maincomponent.pixelScaleFactor
                    height: 34 * maincomponent.pixelScaleFactor
                    pixelScaleFactor: maincomponent.pixelScaleFactor
                    text: qsTr("Clear")
                    labelColor: "white"
                    normalColor: "transparent"
                    hoverColor: "#262626"
                    pressColor: "black"
                    radius: maincomponent.buttonRadius
                    labelFont: maincomponent.buttonFont
                    renderType: maincomponent.fontRenderType
                    onTriggered: maincomponent.doOp("clear", qsTr("Clear"))
                }

                Item {
                    id: projectTag
                    objectName: "projectTag"

                    property string text: ""

                    anchors.left: parent.left
                    anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
                    anchors.right: clearButton.left
                    anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    onTextChanged: buttonText.text = text

                    Text {
                        id: buttonText
                        objectName: "projectTagText"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: implicitHeight
                        textFormat: Text.PlainText
                        color: "white"
                        font: maincomponent.projectLabelFont
                        elide: Text.ElideRight
                        renderType: maincomponent.fontRenderType
                    }
                }
            }
        }
    }
}
