import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The style swatch's picture is cut by its mask to the rounded frame: read back from the screen
// under Xvfb, where the mask's shader runs.
Rectangle {
    id: scene
    width: 200
    height: 200
    color: "#00ff00"

    Component {
        id: swatchComponent
        ActionBarUIStyleButton {
            x: 50; y: 50; width: 60; height: 60
            buttonType: 1
            image: "qrc:/wallpapers/ArtworkDesktop/build/wood2_xs.png"
        }
    }

    TestCase {
        name: "ActionBarUIStyleButtonMask"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function isBackground(colour) {
            return colour.g > 0.9 && colour.r < 0.1 && colour.b < 0.1
        }

        // The wood texture: reddish brown, no green cast.
        function isWood(colour) {
            return colour.r > colour.g && colour.g < 0.5 && colour.r < 0.6
        }

        function test_pictureIsClippedToTheRoundedFrame_data() {
            return [
                { tag: "square corners", radius: 0, cornerCut: false },
                { tag: "radius 15", radius: 15, cornerCut: true }
            ]
        }

        function test_pictureIsClippedToTheRoundedFrame(data) {
            var swatch = createTemporaryObject(swatchComponent, scene, { radius: data.radius })
            tryCompare(findChild(swatch, "barButtonImage"), "status", Image.Ready)
            waitForRendering(swatch)
            var image = grabImage(swatch)
            verify(isWood(image.pixel(30, 30)), String(image.pixel(30, 30)))
            verify(isWood(image.pixel(30, 1)), "edge middle " + image.pixel(30, 1))
            compare(isBackground(image.pixel(1, 1)), data.cornerCut, "corner " + image.pixel(1, 1))
            compare(isBackground(image.pixel(58, 58)), data.cornerCut, "corner " + image.pixel(58, 58))
        }

        function test_disabledPictureIsFaded() {
            var swatch = createTemporaryObject(swatchComponent, scene, { enabled: false })
            tryCompare(findChild(swatch, "barButtonImage"), "status", Image.Ready)
            waitForRendering(swatch)
            var faded = grabImage(swatch).pixel(30, 30)
            // Half of the green behind shows through.
            verify(faded.g > 0.4 && faded.g < 0.7, String(faded))
        }

        function test_colourTypeDrawsNoPicture() {
            var swatch = createTemporaryObject(swatchComponent, scene, { buttonType: 0, color: "#9ab0d2" })
            waitForRendering(swatch)
            var image = grabImage(swatch)
            verify(Qt.colorEqual(image.pixel(30, 30), "#9ab0d2"), String(image.pixel(30, 30)))
            // One pixel of the frame stays clear around the colour.
            verify(isBackground(image.pixel(0, 30)), String(image.pixel(0, 30)))
        }
    }
}
