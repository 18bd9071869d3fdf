import QtQuick 2.8

// Wide action button of the cloud and quick-add pop-overs. While a request runs the host swaps the
// label for a rotating indicator of four squares. The radius comes from the host's buttonRadius.
Rectangle {
    id: buttonRect

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color normalColor: "#5291d2"
    property color hoverColor: "#619bd6"
    property color pressColor: "#4b84bf"
    property string text: ""
    property font labelFont
    property color labelColor: "white"
    property int renderType: Text.QtRendering
    property bool showProgressIndicator: false

    signal triggered()

    width: 280 * pixelScaleFactor
    height: 42 * pixelScaleFactor
    color: normalColor
    opacity: showProgressIndicator ? 0.7 : 1.0
    radius: buttonRadius

    Text {
        objectName: "label"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: buttonRect.text
        textFormat: Text.PlainText
        color: buttonRect.labelColor
        font: buttonRect.labelFont
        renderType: buttonRect.renderType
        visible: !buttonRect.showProgressIndicator
    }

    Rectangle {
        id: progressIndicatorForInput
        objectName: "progressIndicatorForInput"

        property int activeSegment: 1

        // The opaque square moves one corner clockwise per step; the others trail at 0.7, 0.4, 0.1.
        function activateSegment(seg) {
            var rows = { 1: [1, 0.7, 0.4, 0.1], 2: [0.1, 1, 0.7, 0.4], 3: [0.4, 0.1, 1, 0.7], 4: [0.7, 0.4, 0.1, 1] }
            if (seg !== 1 && seg !== 2 && seg !== 3 && seg !== 4)
                return
            var row = rows[seg]
            progressField1.opacity = row[0]
            progressField2.opacity = row[1]
            progressField3.opacity = row[2]
            progressField4.opacity = row[3]
        }

        anchors.centerIn: parent
        width: 24 * buttonRect.pixelScaleFactor
        height: width
        color: "transparent"
        visible: buttonRect.showProgressIndicator

        Component.onCompleted: activateSegment(activeSegment)

        // Runs only while the indicator is on screen; a restart goes on from the current corner.
        Timer {
            id: rotationTimer
            objectName: "rotationTimer"
            interval: 200
            repeat: true
            running: progressIndicatorForInput.visible
            onTriggered: {
                var indicator = progressIndicatorForInput
                indicator.activeSegment = indicator.activeSegment < 4 ? indicator.activeSegment + 1 : 1
                indicator.activateSegment(indicator.activeSegment)
            }
        }

        Rectangle {
            id: progressField1
            objectName: "progressField1"
            anchors.top: progressIndicatorForInput.top
            anchors.left: progressIndicatorForInput.left
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }
        Rectangle {
            id: progressField2
            objectName: "progressField2"
            anchors.top: progressIndicatorForInput.top
            anchors.right: progressIndicatorForInput.right
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }
        Rectangle {
            id: progressField3
            objectName: "progressField3"
            anchors.bottom: progressIndicatorForInput.bottom
            anchors.right: progressIndicatorForInput.right
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }
        Rectangle {
            id: progressField4
            objectName: "progressField4"
            anchors.bottom: progressIndicatorForInput.bottom
            anchors.left: progressIndicatorForInput.left
            width: 10 * buttonRect.pixelScaleFactor
            height: width
            color: "white"
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: buttonRect.color = buttonRect.hoverColor
        onExited: buttonRect.color = buttonRect.normalColor
        onPressed: buttonRect.color = buttonRect.pressColor
        onReleased: buttonRect.color = buttonRect.normalColor
        onClicked: buttonRect.triggered()
    }
}
