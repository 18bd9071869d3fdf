import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Widgets"

// The cloud action button: its colours through a click, a press released outside, and the rotating
// indicator (steps, pause and resume, hidden ancestors, invalid steps).
Item {
    id: scene
    width: 620
    height: 360

    // Hosts hand their corner radius down.
    property int buttonRadius: 4

    Component {
        id: buttonComponent
        PickerCloudButton { x: 20; y: 20; text: "Sign In" }
    }
    Component {
        id: holderComponent
        Item {
            property alias button: button
            PickerCloudButton { id: button; x: 20; y: 20; text: "Sign In" }
        }
    }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "PickerCloudButton"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
        }

        function opacities(button) {
            return [1, 2, 3, 4].map(function(i) { return findChild(button, "progressField" + i).opacity })
        }

        function test_freshButton_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_freshButton(data) {
            var button = createTemporaryObject(buttonComponent, scene, { pixelScaleFactor: data.scale })
            var label = findChild(button, "label")
            compare([button.width, button.height], [280 * data.scale, 42 * data.scale])
            verify(Qt.colorEqual(button.color, "#5291d2"))
            compare(button.radius, 4)
            compare(button.opacity, 1)
            verify(label.visible)
            compare(label.text, "Sign In")
            compare(label.textFormat, Text.PlainText)
            verify(Qt.colorEqual(label.color, "white"))
            verify(!findChild(button, "progressIndicatorForInput").visible)
            verify(!findChild(button, "rotationTimer").running)
        }

        function test_colourThroughAClick() {
            var button = createTemporaryObject(buttonComponent, scene)
            triggered.target = button
            mouseMove(button, 50, 10)
            verify(Qt.colorEqual(button.color, "#619bd6"))
            mousePress(button, 50, 10)
            verify(Qt.colorEqual(button.color, "#4b84bf"))
            mouseRelease(button, 50, 10)
            verify(Qt.colorEqual(button.color, "#5291d2"))
            compare(triggered.count, 1)
            mouseMove(scene, 390, 190)
            verify(Qt.colorEqual(button.color, "#5291d2"))
            compare(triggered.count, 1)
        }

        function test_pressReleasedOutside() {
            var button = createTemporaryObject(buttonComponent, scene, { normalColor: "transparent", hoverColor: "#20000000" })
            triggered.target = button
            mousePress(button, 50, 10)
            mouseMove(scene, 390, 190, -1, Qt.LeftButton)
            mouseRelease(scene, 390, 190)
            verify(Qt.colorEqual(button.color, "transparent"))
            compare(triggered.count, 0)
        }

        function test_indicatorRotates() {
            var holder = createTemporaryObject(holderComponent, scene)
            var button = holder.button
            var indicator = findChild(button, "progressIndicatorForInput")
            var timer = findChild(button, "rotationTimer")
            triggered.target = button
            compare(opacities(button), [1, 0.7, 0.4, 0.1])

            button.showProgressIndicator = true
            verify(!findChild(button, "label").visible)
            compare(button.opacity, 0.7)
            verify(timer.running)
            tryCompare(indicator, "activeSegment", 2, 1000)
            compare(opacities(button), [0.1, 1, 0.7, 0.4])
            // Still a button while the indicator runs.
            mouseClick(button, 50, 10)
            compare(triggered.count, 1)

            // Off and on again goes on from the corner where it stopped.
            button.showProgressIndicator = false
            verify(!timer.running)
            var stoppedAt = indicator.activeSegment
            wait(450)
            compare(indicator.activeSegment, stoppedAt)
            button.showProgressIndicator = true
            tryCompare(indicator, "activeSegment", stoppedAt % 4 + 1, 1000)

            // A hidden ancestor stops the timer too.
            holder.visible = false
            verify(!timer.running)
            holder.visible = true
            verify(timer.running)
        }

        function test_activateSegmentIgnoresOtherValues_data() {
            return [ { tag: "0", seg: 0 }, { tag: "5", seg: 5 }, { tag: "text 1", seg: "1" }, { tag: "undefined", seg: undefined } ]
        }

        function test_activateSegmentIgnoresOtherValues(data) {
            var button = createTemporaryObject(buttonComponent, scene)
            var indicator = findChild(button, "progressIndicatorForInput")
            indicator.activateSegment(3)
            indicator.activateSegment(data.seg)
            compare(opacities(button), [0.4, 0.1, 1, 0.7])
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "PickerCloudButton-s" + data.scale)
        }
    }

    // At rest, with the quick-add window's transparent look hovered, and running a request.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            PickerCloudButton { pixelScaleFactor: sheet.s; text: "Sign In"; labelFont.pixelSize: 15 * sheet.s }
            PickerCloudButton {
                pixelScaleFactor: sheet.s; text: "Clear"; labelColor: "#2b2f36"; labelFont.pixelSize: 15 * sheet.s
                normalColor: "transparent"; color: "#20000000"
            }
            PickerCloudButton { pixelScaleFactor: sheet.s; text: "Sign In"; showProgressIndicator: true }
        }
    }
}
