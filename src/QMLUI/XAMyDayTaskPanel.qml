import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0
import "Map" as Map

// The My Day task panel: the tabs Today, Inbox and Overdue over the list of the selected one. The
// My Day handler finds the panel by its object name, reads selectedTab and sets model.
Item {
    id: taskPanel

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property alias model: taskListView_.model
    property alias selectedTab: tabBar_.selectedTab
    // The list is not read yet: neither rows nor "No tasks" are shown.
    property bool listPending: false
    property color panelbaseColor: "transparent"
    property color textColor: "white"
    property color boxFillColor: XATheme.addAlphaToColor(textColor, 8)
    property color divisionLineColor: XATheme.addAlphaToColor(textColor, 20)
    property int baseSize: 12 + platformFontAdjust
    property int platformFontAdjust: {
        switch (XATheme.platformOS) {
        case "osx": return 0
        case "windows": return -1
        case "android": return 2
        case "ios": return 1
        case "winrt": return 2
        default: return 0
        }
    }
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property font tabFont
    property font taskFont
    property font infoFont
    readonly property string _os: XATheme.platformOS
    readonly property bool _desktop: _os === "osx" || _os === "windows"
    readonly property bool _touch: _os === "ios" || _os === "android"
    readonly property bool _alwaysBordered: _touch || _os === "winrt"
    property bool showDropButtons: _desktop
    property bool showGoToButtons: _desktop

    // The list each tab stands for, and the handler's slot that opens it in the main window.
    readonly property var _listKeys: ["INTERNAL REVIEW TODAY", "GLOBAL INBOX", "INTERNAL REVIEW OVERDUE"]
    readonly property var _listNames: ["Today", "Inbox", "Overdue"]

    function initComponent() {
        tabFont = XATheme.lightFont(baseSize * pixelScaleFactor)
        infoFont = XATheme.thinFont((baseSize + 4) * pixelScaleFactor)
        taskFont = _os === "osx" ? XATheme.thinFont(baseSize * pixelScaleFactor) : XATheme.lightFont(baseSize * pixelScaleFactor)
    }

    function changeTabBarSelection(selection) {
        console.debug("XAMyDayTaskPanel changeTabBarSelection(selection) " + selection)
        selectedTab = selection
        QtMyDayHandler.updateModelForMyDay()
    }

    // Brings a row into view, as one just added.
    function showRow(row) {
        if (row >= 0 && row < taskListView_.count) {
            taskListView_.currentIndex = row
            taskListView_.positionViewAtIndex(row, ListView.Contain)
        }
    }

    function _openList(tab) {
        if (tab === 1)
            QtMyDayHandler.activateInbox()
        else if (tab === 2)
            QtMyDayHandler.activateReviewOverdue()
        else
            QtMyDayHandler.activateReviewToday()
    }

    function _dropOnList(tab, x, y, uri, urlname, comment) {
        QtMyDayHandler.dropURLOnMap(x, y, uri, urlname, _listKeys[tab], "P", comment)
    }

    Component.onCompleted: initComponent()
    onPixelScaleFactorChanged: initComponent()

    Rectangle {
        anchors.fill: parent
        color: taskPanel.panelbaseColor
    }

    // One tab label with its underline, its drop button at the left end and its go-to button at the right.
    // The text stays between the buttons: a longer translation ("AUJOURD'HUI", "BOÎTE DE RÉCEPTION")
    // goes to two lines and a smaller size there rather than under the buttons.
    component TabLabel: Text {
        id: tabLabel
        property int tabIndex: 0
        property bool inHover: false
        readonly property real buttonRoom: height
        height: parent.height
        leftPadding: taskPanel.showDropButtons ? buttonRoom : 0
        rightPadding: taskPanel.showGoToButtons ? buttonRoom : 0
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.round(7 * taskPanel.pixelScaleFactor)
        font: taskPanel.tabFont
        color: taskPanel.textColor
        renderType: taskPanel._globalFontRenderType

        MouseArea {
            anchors.fill: parent
            hoverEnabled: !taskPanel._touch
            onEntered: if (!taskPanel._touch) tabLabel.inHover = true
            onExited: if (!taskPanel._touch) tabLabel.inHover = false
            onClicked: taskPanel.changeTabBarSelection(tabLabel.tabIndex)
        }
        XAMyDayTaskPanelButton {
            objectName: "dropTo" + taskPanel._listNames[tabLabel.tabIndex] + "Button_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 2 * taskPanel.pixelScaleFactor
            width: height
            visible: taskPanel.showDropButtons
            inHover: tabLabel.inHover
            inHoverBorder: false
            inHoverBackground: true
            inHoverBackgroundColor: taskPanel.divisionLineColor
            normalBackgroundColor: "transparent"
            pointerDirection: 1
            fillPointer: false
            onClicked: taskPanel._openList(tabLabel.tabIndex)
            onDropped: taskPanel._dropOnList(tabLabel.tabIndex, x, y, uri, urlname, comment)
        }
        XAMyDayTaskPanelButton {
            objectName: "goTo" + taskPanel._listNames[tabLabel.tabIndex] + "Button_"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 2 * taskPanel.pixelScaleFactor
            width: height
            visible: taskPanel.showGoToButtons
            inHover: tabLabel.inHover
            inHoverBorder: false
            circle: true
            onClicked: taskPanel._openList(tabLabel.tabIndex)
            onDropped: taskPanel._dropOnList(tabLabel.tabIndex, x, y, uri, urlname, comment)
        }
        Rectangle {
            objectName: "underline"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: taskPanel.textColor
            visible: tabBar_.selectedTab === tabLabel.tabIndex
        }
    }

    Rectangle {
        id: tabBar_
        objectName: "tabBar_"
        property int selectedTab: 0
        property int buttonCount: 3
        property int buttonWidth: Math.floor(width / buttonCount)
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: (taskPanel._touch || taskPanel._os === "winrt" ? 32 : 24) * taskPanel.pixelScaleFactor
        color: taskPanel.boxFillColor

        TabLabel {
            id: tabLeft_
            objectName: "tabLeft_"
            tabIndex: 0
            anchors.left: parent.left
            width: tabBar_.buttonWidth
            text: qsTr("TODAY")
        }
        TabLabel {
            id: tabCenter_
            objectName: "tabCenter_"
            tabIndex: 1
            anchors.left: tabLeft_.right
            anchors.right: tabRight_.left
            text: qsTr("INBOX")
        }
        TabLabel {
            id: tabRight_
            objectName: "tabRight_"
            tabIndex: 2
            anchors.right: parent.right
            width: tabBar_.buttonWidth
            text: qsTr("OVERDUE")
        }
    }

    Rectangle {
        id: taskView_
        objectName: "taskView_"
        anchors.top: tabBar_.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: "transparent"
        visible: !taskPanel.listPending

        ListView {
            id: taskListView_
            objectName: "taskListView_"
            anchors.fill: parent
            // Only the rows in view are made: rows ahead would be made in the background, and at
            // start, when this window shows today's list, that held back the main window. A row is
            // small enough to be made as it scrolls in.
            cacheBuffer: 0
            clip: true
            pixelAligned: true
            delegate: taskListViewItemComponent_
            ScrollBar.vertical: Map.XAScrollBar { pixelScaleFactor: taskPanel.pixelScaleFactor }
            onModelChanged: console.debug("XAMyDayTaskPanel MODEL CHANGED " + (model && model.count !== undefined ? model.count : count))
        }
        Map.XAWheelScroller {
            anchors.fill: taskListView_
            flickable: taskListView_
        }

        Text {
            objectName: "noTasksLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 48 * taskPanel.pixelScaleFactor
            text: qsTr("No tasks")
            font: taskPanel.infoFont
            color: taskPanel.textColor
            opacity: 0.82
            renderType: taskPanel._globalFontRenderType
            visible: taskListView_.count === 0
        }
    }

    Component {
        id: taskListViewItemComponent_

        Item {
            id: taskListViewItem_
            objectName: "taskRow_" + index
            property bool inHover: false
            // A list shows open tasks; a repeating one's row shows its occurrence of the day, read
            // with the list in one query.
            property bool itemCompleted: model.occurrenceCompleted === true
            readonly property string _uid: model.uid === undefined || model.uid === null ? "" : String(model.uid)
            width: taskListView_.width
            height: 32 * taskPanel.pixelScaleFactor

            Rectangle {
                objectName: "taskBox"
                width: 24 * taskPanel.pixelScaleFactor
                height: 24 * taskPanel.pixelScaleFactor
                radius: 2 * taskPanel.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 4 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                color: taskPanel.divisionLineColor
                opacity: 0.72
                border.color: taskPanel.textColor
                border.width: taskPanel._alwaysBordered || taskListViewItem_.inHover ? 1 : 0

                Rectangle {
                    objectName: "subtaskMarker"
                    x: 10 * taskPanel.pixelScaleFactor
                    y: 10 * taskPanel.pixelScaleFactor
                    width: 10 * taskPanel.pixelScaleFactor
                    height: 10 * taskPanel.pixelScaleFactor
                    radius: 2 * taskPanel.pixelScaleFactor
                    color: taskPanel.divisionLineColor
                    border.color: parent.border.color
                    border.width: parent.border.width
                    // Read with the row from the handler's one query, never asked per row.
                    visible: model.hasOpenSubtasks === true
                }
            }

            Image {
                objectName: "itemCompletedImage"
                width: 25 * taskPanel.pixelScaleFactor
                height: 22 * taskPanel.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 6 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                smooth: true
                visible: taskListViewItem_.itemCompleted
                source: taskListViewItem_.itemCompleted ? "Map/pics/ActionCheckboxTaskOnWhite25" + taskPanel.hidpi + ".png" : ""
            }

            Text {
                objectName: "taskName"
                anchors.left: parent.left
                anchors.leftMargin: 40 * taskPanel.pixelScaleFactor
                anchors.right: itemReviewDTTag.left
                anchors.rightMargin: 4 * taskPanel.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font: taskPanel.taskFont
                color: taskPanel.textColor
                renderType: taskPanel._globalFontRenderType
                text: {
                    var name = model.name === undefined || model.name === null ? "" : String(model.name)
                    console.debug("XAMyDayTaskPanel SHOWING " + name + taskListViewItem_._uid)
                    return name
                }
            }

            Text {
                id: itemReviewDTTag
                objectName: "itemReviewDTTag"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font: taskPanel.taskFont
                color: taskPanel.textColor
                renderType: taskPanel._globalFontRenderType
                text: {
                    console.debug("XAMyDayTaskPanel REVIEW ON " + model.review_dt)
                    return model.review_dt ? QtMyDayHandler.dayMarkupFromDateTime(model.review_dt) : ""
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: taskPanel.divisionLineColor
            }

            MouseArea {
                objectName: "rowMouseArea"
                anchors.fill: parent
                hoverEnabled: !taskPanel._touch
                onEntered: if (!taskPanel._touch) taskListViewItem_.inHover = true
                onExited: if (!taskPanel._touch) taskListViewItem_.inHover = false
                onClicked: {
                    taskListViewItem_.itemCompleted = QtMyDayHandler.setCompletedStateForUID(!taskListViewItem_.itemCompleted,
                                                                                             taskListViewItem_._uid) === true
                    taskListViewItem_.inHover = false
                }
            }
        }
    }
}
