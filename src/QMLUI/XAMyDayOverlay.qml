import QtQuick 2.15

// My Day: the day's plan beside the main window. Its task panel receives the model of the
// selected tab from QtMyDayHandler.
Rectangle {
    id: myDay

    property real pixelScaleFactor: 1
    property color baseColor: "#e2000000"
    property string showLoadAnimation: "false"

    color: baseColor

    function showAsOverlay(preloadTaskList) {
        visible = true
        if (preloadTaskList === "TODAY")
            taskPanel_.selectedTab = 0
        else if (preloadTaskList === "INBOX")
            taskPanel_.selectedTab = 1
        else if (preloadTaskList === "OVERDUE")
            taskPanel_.selectedTab = 2
        QtMyDayHandler.updateModelForMyDay()
    }

    Text {
        id: greeting_
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 16 * myDay.pixelScaleFactor
        text: qsTr("My Day")
        color: "white"
        font.pixelSize: 22 * myDay.pixelScaleFactor
    }

    Item {
        id: taskPanel_
        objectName: "taskPanel_"
        property int selectedTab: 0
        property var model: null
        anchors.top: greeting_.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16 * myDay.pixelScaleFactor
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
