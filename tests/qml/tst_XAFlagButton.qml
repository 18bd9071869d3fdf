import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The flag: the notched pennant's shape, its colours per state, and the hover reset of a click.
Item {
    id: scene
    width: 200
    height: 120

    Component {
        id: cellComponent
        XAFlagButton { x: 20; y: 20 }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "XAFlagButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
        }

        // -1 until the canvas can be read.
        function alphaAt(canvas, x, y) {
            return canvas.available ? canvas.getContext("2d").getImageData(x, y, 1, 1).data[3] : -1
        }

        function test_pennantShape_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_pennantShape(data) {
            var cell = createTemporaryObject(cellComponent, scene, { pixelScaleFactor: data.scale, isFlagged: true })
            var canvas = findChild(cell, "cellFrame")
            compare([cell.width, cell.height], [21 * data.scale, 24 * data.scale])
            var w = canvas.width, h = canvas.height, n = Math.floor(w / 2)
            // Solid above the notch, empty inside it just below the apex at (n, h - n).
            tryVerify(function() { return alphaAt(canvas, n, h - n - 3) > 200 }, 2000, "painted above the apex")
            verify(alphaAt(canvas, 2, h - 4) > 200)
            compare(alphaAt(canvas, n, h - 2), 0)
        }

        function test_colours_data() {
            return [
                { tag: "flagged", flagged: true, hover: false, stroke: "#B32F34", fill: "#B32F34" },
                { tag: "unflagged", flagged: false, hover: false, stroke: "#C7C7CC", fill: "#C7C7CC" },
                { tag: "flagged, hovered", flagged: true, hover: true, stroke: "#4d9adf", fill: "#B32F34" },
                { tag: "unflagged, hovered", flagged: false, hover: true, stroke: "#4d9adf", fill: "#C7C7CC" }
            ]
        }

        function test_colours(data) {
            var cell = createTemporaryObject(cellComponent, scene, { isFlagged: data.flagged })
            var canvas = findChild(cell, "cellFrame")
            if (data.hover)
                mouseMove(cell, 5, 5)
            compare(cell.isHovering, data.hover)
            verify(Qt.colorEqual(canvas.strokeColor, data.stroke))
            verify(Qt.colorEqual(canvas.fillColor, data.fill))
        }

        function test_clickResetsTheHoverOutline() {
            var cell = createTemporaryObject(cellComponent, scene, { isFlagged: true })
            var canvas = findChild(cell, "cellFrame")
            clicked.target = cell
            mouseMove(cell, 5, 5)
            verify(cell.isHovering)
            mouseClick(cell, 5, 5)
            compare(clicked.count, 1)
            verify(!cell.isHovering)
            verify(cell.isFlagged)
            verify(Qt.colorEqual(canvas.strokeColor, "#B32F34"))
            // The host's answer repaints in the new colour.
            cell.isFlagged = false
            tryVerify(function() {
                if (!canvas.available)
                    return false
                var pixel = canvas.getContext("2d").getImageData(4, 4, 1, 1).data
                return pixel[0] === 0xC7 && pixel[1] === 0xC7 && pixel[2] === 0xCC
            }, 2000, "repainted grey")
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XAFlagButton-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            XAFlagButton { pixelScaleFactor: sheet.s; isFlagged: true }
            XAFlagButton { pixelScaleFactor: sheet.s }
        }
    }
}
