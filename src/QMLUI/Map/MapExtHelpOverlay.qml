import QtQuick 2.15
import QtQuick.Controls 2.15

// The keyboard help over the whole scene, made when it is asked for; a click anywhere closes it.
Rectangle {
    id: helpOverlay_
    objectName: "helpOverlay_"
    color: "#a0000000"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: trace_("MapExtContainer helpOverlay_ onPressed")
        onClicked: unloadHelpOverlay()
        onWheel: wheel.accepted = true
    }
    Rectangle {
        id: helpOverlayContentFrame_
        objectName: "helpOverlayContentFrame_"
        color: "white"
        clip: true
        // Its own width and margins where the window has room; in a small window (a 1366 x 768
        // screen at a scale of 1.5) it keeps inside it.
        width: Math.min(640 * pixelScaleFactor, parent.width - 16 * pixelScaleFactor)
        border.color: "#d9d9d9"
        border.width: 1 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: Math.min(96 * pixelScaleFactor, parent.height / 8)
        anchors.bottomMargin: Math.min(96 * pixelScaleFactor, parent.height / 8)
        anchors.horizontalCenter: parent.horizontalCenter

        Flickable {
            id: helpOverlayFlickable_
            objectName: "helpOverlayFlickable_"
            anchors.fill: parent
            anchors.margins: 8 * pixelScaleFactor
            clip: true
            pixelAligned: true
            flickableDirection: Flickable.VerticalFlick
            contentHeight: helpOverlayText_.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            // As wide as the sheet's text area at every scale.
            Text {
                id: helpOverlayText_
                objectName: "helpOverlayText_"
                width: helpOverlayFlickable_.width
                color: "black"
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                text: helpOverlayLoader_.helpText
                renderType: fontRenderType
            }
        }
    }
}
