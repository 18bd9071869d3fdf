import QtQuick 2.15
import QtGraphicalEffects 1.15

// The wallpaper style swatch of the action bar: a plain colour (type 0) or a picture clipped to a
// rounded rectangle (type 1). It answers the press itself, without waiting for the release.
Item {
    id: barButtonBackground
    objectName: "barButtonBackground"

    property int buttonType: 0
    property bool enabled: true
    property bool checkable: false
    property bool checked: false
    property alias image: barButtonImage.source
    property alias color: barButtonColor.color
    property int radius: 0

    signal buttonPressed()

    Rectangle {
        id: barButtonColor
        objectName: "barButtonColor"
        anchors.fill: parent
        anchors.margins: 1
        radius: barButtonBackground.radius
        opacity: barButtonBackground.enabled ? 1.0 : 0.5
        visible: barButtonBackground.buttonType === 0
    }

    // Feeds the mask only.
    Image {
        id: barButtonImage
        objectName: "barButtonImage"
        anchors.fill: parent
        visible: false
        smooth: true
        clip: true
        opacity: barButtonBackground.enabled ? 1.0 : 0.5
    }

    Rectangle {
        id: mask
        anchors.fill: parent
        color: "black"
        radius: barButtonBackground.radius
        clip: true
        visible: false
    }

    OpacityMask {
        objectName: "barButtonMask"
        anchors.fill: mask
        source: barButtonImage
        maskSource: mask
        visible: barButtonBackground.buttonType === 1
        // The hidden picture's own opacity does not reach what the mask draws.
        opacity: barButtonBackground.enabled ? 1.0 : 0.5
    }

    MouseArea {
        objectName: "barButtonMouseArea"
        anchors.fill: parent
        visible: barButtonBackground.enabled
        onPressed: {
            console.debug("ActionBarUIStyleButton::onPressed")
            barButtonBackground.buttonPressed()
        }
    }
}
