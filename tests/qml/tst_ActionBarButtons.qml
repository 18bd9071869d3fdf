import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The action bar's icon button (click, checked variants, layout by style) and its wallpaper swatch
// (press, colour or picture); both fade and go deaf through their own enabled.
Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: buttonComponent
        ActionBarButton {
            x: 40; y: 40; height: 34
            image: "qrc:/AX/ToolbarDuplicateButton20px.png"
            imageChecked: "qrc:/AX/ToolbarAdd2Button20px.png"
            title: "Duplicate Task"
            titleChecked: "Add Subtask"
        }
    }
    Component {
        id: swatchComponent
        ActionBarUIStyleButton {
            x: 40; y: 40; width: 28; height: 28
            color: "#9ab0d2"
            image: "qrc:/wallicons/QMLUI/Wallpapers/StockImages/thumbs/boat01_thumb.jpg"
        }
    }
    SignalSpy { id: pressed; signalName: "buttonPressed" }

    TestCase {
        name: "ActionBarButtons"
        when: windowShown

        function init() {
            Harness.reset()
            pressed.clear()
        }

        function make(component, properties) {
            var button = createTemporaryObject(component, scene, properties || {})
            pressed.target = button
            return button
        }

        // A press, a move to (toX, toY) in the button and the release there.
        function pressAndRelease(button, toX, toY) {
            mousePress(button, 5, 5)
            var afterPress = pressed.count
            mouseMove(button, toX, toY)
            mouseRelease(button, toX, toY)
            return afterPress
        }

        function test_barButtonEmitsOnACompletedClickOnly_data() {
            return [
                { tag: "released inside", toX: 20, toY: 20, atPress: 0, count: 1 },
                { tag: "released outside", toX: 200, toY: 20, atPress: 0, count: 0 },
                { tag: "disabled", enabled: false, toX: 20, toY: 20, atPress: 0, count: 0 }
            ]
        }

        function test_barButtonEmitsOnACompletedClickOnly(data) {
            var button = make(buttonComponent, { enabled: data.enabled !== false, style: 0, width: 120 })
            compare(pressAndRelease(button, data.toX, data.toY), data.atPress)
            compare(pressed.count, data.count)
        }

        function test_swatchEmitsOnThePress_data() {
            return [
                { tag: "released inside", toX: 20, toY: 20, atPress: 1, count: 1 },
                { tag: "released outside", toX: 200, toY: 20, atPress: 1, count: 1 },
                { tag: "disabled", enabled: false, toX: 20, toY: 20, atPress: 0, count: 0 }
            ]
        }

        function test_swatchEmitsOnThePress(data) {
            var swatch = make(swatchComponent, { enabled: data.enabled !== false })
            compare(pressAndRelease(swatch, data.toX, data.toY), data.atPress)
            compare(pressed.count, data.count)
        }

        // The declared enabled fades what is drawn; the item itself stays enabled.
        function test_disabledButtonsFade() {
            var button = make(buttonComponent, { style: 0, width: 120, enabled: false })
            compare(findChild(button, "barButtonImage").opacity, 0.5)
            compare(findChild(button, "barButtonTitle").opacity, 0.5)
            verify(!findChild(button, "barButtonMouseArea").visible)
            var swatch = make(swatchComponent, { enabled: false })
            compare(findChild(swatch, "barButtonColor").opacity, 0.5)
            compare(findChild(swatch, "barButtonImage").opacity, 0.5)
            swatch.enabled = true
            compare(findChild(swatch, "barButtonColor").opacity, 1)
            verify(findChild(swatch, "barButtonMouseArea").visible)
        }

        function test_checkedSwapsImageAndTitle_data() {
            return [
                { tag: "plain", checked: false, image: "qrc:/AX/ToolbarDuplicateButton20px.png", title: "Duplicate Task" },
                { tag: "checked", checked: true, image: "qrc:/AX/ToolbarAdd2Button20px.png", title: "Add Subtask" },
                { tag: "checked without its image", checked: true, imageChecked: "", image: "", title: "Add Subtask" }
            ]
        }

        function test_checkedSwapsImageAndTitle(data) {
            var properties = { checked: data.checked, style: 0, width: 120 }
            if (data.imageChecked !== undefined)
                properties.imageChecked = data.imageChecked
            var button = make(buttonComponent, properties)
            compare(String(findChild(button, "barButtonImage").source), data.image)
            compare(findChild(button, "barButtonTitle").text, data.title)
            // A click leaves the checked state as it was.
            mouseClick(button, 10, 10)
            compare(button.checked, data.checked)
        }

        function test_barButtonLayout_data() {
            return [
                { tag: "style 1, image centred", style: 1, scale: 1, titleShown: false, imageX: 7, width: 34 },
                { tag: "style 2 draws like 1", style: 2, scale: 1, titleShown: false, imageX: 7, width: 34 },
                { tag: "style 0, image then title", style: 0, scale: 1, titleShown: true, imageX: 0, width: 34 },
                { tag: "scale 2", style: 1, scale: 2, titleShown: false, imageX: 14, width: 68 }
            ]
        }

        function test_barButtonLayout(data) {
            var button = make(buttonComponent, { style: data.style, pixelScaleFactor: data.scale, height: 34 * data.scale })
            compare(button.width, data.width)
            var image = findChild(button, "barButtonImage")
            compare(image.width, 20 * data.scale)
            compare(image.height, 20 * data.scale)
            compare(image.x, data.imageX)
            compare(findChild(button, "barButtonTitle").visible, data.titleShown)
            if (data.titleShown)
                compare(findChild(button, "barButtonTitle").x, 24)
            verify(button.clip)
        }

        function test_swatchShowsColourOrPicture_data() {
            return [
                { tag: "colour", type: 0, colour: true, picture: false },
                { tag: "picture", type: 1, colour: false, picture: true },
                { tag: "unknown type shows nothing", type: 2, colour: false, picture: false }
            ]
        }

        function test_swatchShowsColourOrPicture(data) {
            var swatch = make(swatchComponent, { buttonType: data.type, radius: 3 })
            compare(findChild(swatch, "barButtonColor").visible, data.colour)
            compare(findChild(swatch, "barButtonMask").visible, data.picture)
            // The picture only feeds the mask; checked changes nothing that is drawn.
            verify(!findChild(swatch, "barButtonImage").visible)
            swatch.checked = true
            compare(findChild(swatch, "barButtonColor").visible, data.colour)
            compare(findChild(swatch, "barButtonMask").visible, data.picture)
            var colour = findChild(swatch, "barButtonColor")
            compare(colour.width, 26)
            compare(colour.radius, 3)
        }
    }
}
