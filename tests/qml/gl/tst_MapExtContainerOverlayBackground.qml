import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import ".."

// The canvas panel read back from the screen pixel by pixel: fill, the upper-left corner, the left and
// top line only, and a hidden panel painted clear. Where the canvas is clear the green scene shows.
Rectangle {
    id: scene
    color: "#00ff00"
    width: 300
    height: 200

    Component {
        id: panelComponent
        MapExtContainerOverlayBackground { x: 20; y: 20; width: 100; height: 30; color: "#202830"; borderColor: "red"; borderWidth: 2 }
    }
    SignalSpy { id: painted; signalName: "painted" }

    TestCase {
        name: "MapExtContainerOverlayBackground"
        when: windowShown

        function init() {
            Harness.reset()
            painted.clear()
        }

        function make(properties) {
            var panel = createTemporaryObject(panelComponent, scene, properties || {})
            painted.target = findChild(panel, "mapExtContainerOverlayBackgroundCanvas")
            tryVerify(function() { return painted.count > 0 })
            return panel
        }

        function pixelIs(image, x, y, expected) {
            var p = image.pixel(x, y)
            verify(Qt.colorEqual(p, expected), "(" + x + ", " + y + ") is " + p + ", not " + expected)
        }


        function test_shape_data() {
            return [
                { tag: "square", radius: 0, fill: true, stroke: true },
                { tag: "radius 9", radius: 9, fill: true, stroke: true },
                { tag: "line only", radius: 0, fill: false, stroke: true },
                { tag: "fill only", radius: 0, fill: true, stroke: false },
                { tag: "nothing", radius: 0, fill: false, stroke: false }
            ]
        }

        function test_shape(data) {
            var panel = make({ _topLeftRadius: data.radius, _fill: data.fill, _stroke: data.stroke })
            var image = grabImage(panel)
            var fill = data.fill ? "#202830" : scene.color
            var line = data.stroke ? "red" : fill
            // Right and bottom edges and the lower-right corner: never a line.
            pixelIs(image, 99, 15, fill)
            pixelIs(image, 50, 29, fill)
            pixelIs(image, 99, 29, fill)
            pixelIs(image, 50, 15, fill)
            // Left and top edges: the inner half of the 2-pixel line.
            pixelIs(image, 0, 20, line)
            pixelIs(image, 50, 0, line)
            pixelIs(image, 99, 0, line)
            pixelIs(image, 0, 29, line)
            pixelIs(image, 2, 15, fill)
            if (data.radius === 0) {
                pixelIs(image, 0, 0, line)
            } else {
                // Outside the curve the canvas stays clear; the other three corners are square.
                pixelIs(image, 0, 0, scene.color)
                pixelIs(image, 12, 0, line)
                pixelIs(image, 0, 12, line)
            }
        }

        function test_transparentBorderShowsNoLine() {
            var panel = make({ borderColor: "transparent" })
            var image = grabImage(panel)
            pixelIs(image, 0, 0, "#202830")
            pixelIs(image, 50, 0, "#202830")
        }

        function test_hiddenIsClearedAndShownRepaints() {
            var panel = make()
            var canvas = findChild(panel, "mapExtContainerOverlayBackgroundCanvas")
            var before = painted.count
            panel.visible = false
            tryVerify(function() { return painted.count > before })
            compare(canvas.getContext("2d").getImageData(50, 15, 1, 1).data[3], 0)

            // A border change alone waits for the next repaint.
            panel.borderColor = "lime"
            before = painted.count
            panel.visible = true
            tryVerify(function() { return painted.count > before })
            var image = grabImage(panel)
            pixelIs(image, 50, 15, "#202830")
            pixelIs(image, 50, 0, "lime")
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "MapExtContainerOverlayBackground")
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            columns: 2
            MapExtContainerOverlayBackground { width: 200; height: 32; color: "#2b2f36"; borderColor: "#c8c8c8"; borderWidth: 1 }
            MapExtContainerOverlayBackground { width: 200; height: 32; color: "#2b2f36"; borderColor: "#c8c8c8"; borderWidth: 2; _topLeftRadius: 9 }
        }
    }
}
