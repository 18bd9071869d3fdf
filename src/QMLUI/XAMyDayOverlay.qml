import QtQuick 2.15

// My Day: the day's plan beside the main window: a greeting, the clock, a quick-add line and the
// task panel with the tabs Today, Inbox and Overdue, whose model comes from QtMyDayHandler.
Rectangle {
    id: myDay

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color baseColor: "#e2000000"
    property string showLoadAnimation: "false"
    property color textColor: "white"
    property bool showHideButton: true

    color: baseColor

    function hideMyDayOverlay() {
        visible = false
    }

    function toggleMyDayOverlay(preloadTaskList) {
        if (visible)
            hideMyDayOverlay()
        else
            showAsOverlay(preloadTaskList)
    }

    function showAsOverlay(preloadTaskList) {
        console.debug("XAMyDayOverlay.qml showAsOverlay", preloadTaskList)
        visible = true
        if (preloadTaskList === "TODAY")
            taskPanel_.selectedTab = 0
        else if (preloadTaskList === "INBOX")
            taskPanel_.selectedTab = 1
        else if (preloadTaskList === "OVERDUE")
            taskPanel_.selectedTab = 2
        QtMyDayHandler.updateModelForMyDay()
    }

    Column {
        id: header_
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16 * myDay.pixelScaleFactor
        spacing: 4 * myDay.pixelScaleFactor

        Text {
            id: greeting_
            text: {
                var hour = clock_.now.getHours()
                return hour < 12 ? qsTr("Good Morning") : hour < 18 ? qsTr("Good Afternoon") : qsTr("Good Evening")
            }
            color: "white"
            font.pixelSize: 22 * myDay.pixelScaleFactor
        }
        Text {
            id: clockText_
            text: Qt.formatTime(clock_.now, Qt.locale().timeFormat(Locale.ShortFormat))
            color: "white"
            font.pixelSize: 15 * myDay.pixelScaleFactor
        }
        Rectangle {
            width: parent.width
            height: 28 * myDay.pixelScaleFactor
            color: "#30ffffff"
            TextInput {
                id: quickAdd_
                objectName: "myDayQuickAdd_"
                anchors.fill: parent
                anchors.margins: 6 * myDay.pixelScaleFactor
                color: "white"
                font.pixelSize: 13 * myDay.pixelScaleFactor
                clip: true
                function add() {
                    if (text.length > 0)
                        QtMyDayHandler.addTaskFromMyDay(text)
                    text = ""
                }
                Keys.onReturnPressed: add()
                Keys.onEnterPressed: add()
            }
        }
    }

    Timer {
        id: clock_
        property date now: new Date()
        interval: 1000
        repeat: true
        running: myDay.visible
        onTriggered: now = new Date()
    }

    Item {
        id: taskPanel_
        objectName: "taskPanel_"
        property int selectedTab: 0
        property var model: null
        anchors.top: header_.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16 * myDay.pixelScaleFactor

        Row {
            id: tabs_
            spacing: 14 * myDay.pixelScaleFactor
            Repeater {
                model: [qsTr("Today"), qsTr("Inbox"), qsTr("Overdue")]
                Text {
                    text: modelData
                    color: "white"
                    font.pixelSize: 13 * myDay.pixelScaleFactor
                    font.bold: taskPanel_.selectedTab === index
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            taskPanel_.selectedTab = index
                            QtMyDayHandler.updateModelForMyDay()
                        }
                        onDoubleClicked: {
                            if (index === 0)
                                QtMyDayHandler.activateReviewToday()
                            else if (index === 1)
                                QtMyDayHandler.activateInbox()
                            else
                                QtMyDayHandler.activateReviewOverdue()
                        }
                    }
                }
            }
        }

        ListView {
            id: taskList_
            anchors.top: tabs_.bottom
            anchors.topMargin: 8 * myDay.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            model: taskPanel_.model
            delegate: Row {
                property bool completed: false
                spacing: 8 * myDay.pixelScaleFactor
                Text {
                    text: parent.completed ? "\u2611" : "\u2610"
                    color: "white"
                    font.pixelSize: 13 * myDay.pixelScaleFactor
                    MouseArea {
                        anchors.fill: parent
                        onClicked: parent.parent.completed =
                                   QtMyDayHandler.setCompletedStateForUID(!parent.parent.completed, model.uid)
                    }
                }
                Text {
                    text: model.name
                    color: "white"
                    font.pixelSize: 13 * myDay.pixelScaleFactor
                }
                Text {
                    text: model.review_dt ? QtMyDayHandler.dayMarkupFromDateTime(model.review_dt) : ""
                    color: "#c0ffffff"
                    font.pixelSize: 11 * myDay.pixelScaleFactor
                }
            }
        }
    }

    Rectangle {
        id: loadIndicator_
        anchors.centerIn: parent
        width: 24 * myDay.pixelScaleFactor
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "white"
        border.width: 3 * myDay.pixelScaleFactor
        visible: myDay.showLoadAnimation === "true"
        opacity: 0.8
        SequentialAnimation on opacity {
            running: loadIndicator_.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0.8; to: 0.2; duration: 500 }
            NumberAnimation { from: 0.2; to: 0.8; duration: 500 }
        }
    }
}
