import QtQuick 2.8

// One segment of the segmented pickers and selectors: the face (fill, label) and the mouse area
// over the button's whole extent, which may reach above and below the face. The picker places it
// and turns its signals into its own.
Item {
    id: segmentButton

    property int index: 0
    property string title: ""
    property string toolTip: ""
    property bool selected: false
    property real faceTop: 0
    property real faceHeight: height
    property int radius: 0
    property bool clipLabel: true
    property bool pressFeedback: true
    property bool takesFocusOnClick: false
    property alias faceFocus: face.focus
    property alias font: label.font
    property alias labelRenderType: label.renderType

    signal clicked(int index)
    signal hovered(string toolTip)
    signal moved(real x, real y)
    signal exited()

    Rectangle {
        id: face
        objectName: "segment" + segmentButton.index
        y: segmentButton.faceTop
        width: segmentButton.width
        height: segmentButton.faceHeight
        radius: segmentButton.radius
        clip: segmentButton.clipLabel
        color: segmentButton.selected ? "#4d9adf" : "#9dc3ed"

        Text {
            id: label
            anchors.fill: parent
            text: segmentButton.title
            textFormat: Text.PlainText
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            if (segmentButton.pressFeedback)
                face.opacity = 0.8
        }
        onReleased: face.opacity = 1
        onCanceled: face.opacity = 1
        onClicked: {
            if (segmentButton.takesFocusOnClick)
                face.forceActiveFocus()
            segmentButton.clicked(segmentButton.index)
        }
        onEntered: segmentButton.hovered(segmentButton.toolTip)
        onPositionChanged: segmentButton.moved(mouse.x, mouse.y)
        onExited: segmentButton.exited()
    }
}
