import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The flat text button of the progress picker.
Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: buttonComponent
        Button { x: 100; y: 60; text: "Set Progress" }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "Button"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
        }

        function test_sizes_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_sizes(data) {
            var button = createTemporaryObject(buttonComponent, scene, { pixelScaleFactor: data.scale })
            compare([button.width, button.height], [107 * data.scale, 32 * data.scale])
            compare(findChild(button, "label").font.pixelSize, 13 * data.scale)
        }

        // Held down it shrinks, and it comes back on release, also off the button; only a click
        // inside reports.
        function test_press() {
            var button = createTemporaryObject(buttonComponent, scene)
            clicked.target = button
            mousePress(button, 10, 10)
            tryCompare(button, "scale", 0.95)
            mouseMove(button, 300, 100, -1, Qt.LeftButton)
            mouseRelease(button, 300, 100)
            tryCompare(button, "scale", 1)
            compare(clicked.count, 0)
            mouseClick(button)
            compare(clicked.count, 1)
        }

        // A label longer than the button overflows it on both sides, uncut.
        function test_longLabel() {
            var button = createTemporaryObject(buttonComponent, scene, { text: "A label much longer than the button" })
            var label = findChild(button, "label")
            verify(label.width > button.width)
            fuzzyCompare(label.x + label.width / 2, button.width / 2, 1)
        }
    }
}
