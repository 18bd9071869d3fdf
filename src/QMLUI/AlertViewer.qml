import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The alert window's page: a dark panel with a title bar to drag the window by and the message
// below it; asked as a question, an allowing and a refusing button under the message. Fixed pixel
// sizes: the window does not follow the UI scale factor.
Item {
    id: alertViewer

    property string alertTitle: qtAlertTitle
    property string alertMessage: qtAlertMessage
    property string allowText: qtAlertAllowText
    property string refuseText: qtAlertRefuseText
    readonly property bool asking: allowText !== "" || refuseText !== ""

    width: 300
    height: 140
    // Takes the keyboard focus the window gets when it is shown, so Escape closes it.
    focus: true

    Keys.onEscapePressed: QtHandler.hide()

    Rectangle {
        id: rectangle1
        anchors.fill: parent
        color: "black"

        Rectangle {
            id: titlebarRect
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 18
            radius: 8
            color: "#222222"

            Rectangle {
                id: titleBarBottomRect
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 9
                height: 9
                color: "#222222"
            }

            Text {
                id: labelWindowTitle
                objectName: "labelWindowTitle"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: XATheme.platformOS === "osx" ? 25 : 0
                height: 20
                text: alertViewer.alertTitle
                textFormat: Text.PlainText
                color: "#a8a8a8"
                font.family: "Arial Black"
                font.pixelSize: 9
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                clip: true
                smooth: true
            }

            MouseArea {
                id: titlebarDragArea
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 18
                acceptedButtons: Qt.LeftButton
                onPressed: QtHandler.startMoveTrigger(mouse.x, mouse.y)
                onPositionChanged: QtHandler.moveTrigger(mouse.x, mouse.y)
            }

            Image {
                id: titlebarCloseImage
                objectName: "titlebarCloseImage"
                x: 8
                y: 4
                width: 11
                height: 11
                visible: XATheme.platformOS === "osx"
                source: visible ? "Map/pics/PanelCloseButton14.png" : ""

                MouseArea {
                    id: titlebarCloseImageMouseArea
                    objectName: "titlebarCloseImageMouseArea"
                    anchors.fill: parent
                    onClicked: QtHandler.hide()
                }
            }
        }

        Text {
            id: alertText
            objectName: "alertText"
            anchors.fill: parent
            anchors.topMargin: 20
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            anchors.bottomMargin: alertViewer.asking ? 40 : 10
            text: alertViewer.alertMessage
            textFormat: Text.PlainText
            color: "#a8a8a8"
            font.family: "AppleGothic"
            font.pixelSize: 12
            wrapMode: Text.WordWrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            smooth: true
        }
        Row {
            id: answerRow
            objectName: "answerRow"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            visible: alertViewer.asking

            Repeater {
                model: [
                    { name: "alertRefuseButton", label: alertViewer.refuseText, allow: false },
                    { name: "alertAllowButton", label: alertViewer.allowText, allow: true }
                ]

                Rectangle {
                    objectName: modelData.name
                    width: 110
                    height: 24
                    radius: 4
                    color: answerMouseArea.pressed ? "#505050" : (answerMouseArea.containsMouse ? "#444444" : "#333333")
                    border.color: modelData.allow ? "#5291d2" : "#555555"
                    visible: modelData.label !== ""

                    Text {
                        anchors.fill: parent
                        text: modelData.label
                        textFormat: Text.PlainText
                        color: "#d8d8d8"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    MouseArea {
                        id: answerMouseArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: QtHandler.answerQuestion(modelData.allow)
                    }
                }
            }
        }
    }
}
