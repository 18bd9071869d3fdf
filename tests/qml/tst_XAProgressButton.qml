import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The progress cell: the bar's width at the edges of its range, the frame per scale, the click.
Item {
    id: scene
    width: 420
    height: 120

    Component {
        id: cellComponent
        XAProgressButton { x: 20; y: 20 }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "XAProgressButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
        }

        function test_fill_data() {
            return [
                { tag: "0", scale: 1, width: 21, progress: 0, bar: 0, border: 1 },
                { tag: "50", scale: 1, width: 21, progress: 50, bar: 10, border: 1 },
                { tag: "100", scale: 1, width: 21, progress: 100, bar: 21, border: 1 },
                { tag: "150 is not limited", scale: 1, width: 21, progress: 150, bar: 31, border: 1 },
                { tag: "33 at s1.5", scale: 1.5, width: 31.5, progress: 33, bar: 10, border: 1 },
                { tag: "75 at s2", scale: 2, width: 42, progress: 75, bar: 31, border: 2 }
            ]
        }

        function test_fill(data) {
            var cell = createTemporaryObject(cellComponent, scene, { pixelScaleFactor: data.scale, progress: data.progress })
            var filling = findChild(cell, "cellFilling")
            var frame = findChild(cell, "cellFrame")
            compare(cell.width, data.width)
            compare(filling.width, data.bar)
            compare(filling.height, cell.height)
            compare(frame.border.width, data.border)
        }

        function test_clickWithoutHoverLook() {
            var cell = createTemporaryObject(cellComponent, scene, { progress: 40 })
            var frame = findChild(cell, "cellFrame")
            clicked.target = cell
            mouseMove(cell, 5, 5)
            verify(Qt.colorEqual(frame.border.color, "#6D7783"))
            mouseClick(cell, 5, 5)
            compare(clicked.count, 1)
            compare(cell.progress, 40)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XAProgressButton-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 4
            Repeater {
                model: [0, 30, 70, 100]
                XAProgressButton { pixelScaleFactor: sheet.s; width: 40 * sheet.s; height: 8 * sheet.s; progress: modelData }
            }
        }
    }
}
