import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The note marker: four bars 2 s apart, the last 3 s short, whatever the cell's height.
Item {
    id: scene
    width: 200
    height: 120

    Component {
        id: cellComponent
        XANoteButton { x: 20; y: 20 }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "XANoteButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
        }

        function test_bars_data() {
            return [ { tag: "s1", scale: 1, height: 24 }, { tag: "s1.5", scale: 1.5, height: 36 },
                     { tag: "s2", scale: 2, height: 48 }, { tag: "s1, host height 12", scale: 1, height: 12 } ]
        }

        function test_bars(data) {
            var cell = createTemporaryObject(cellComponent, scene, { pixelScaleFactor: data.scale, height: data.height })
            var s = data.scale
            waitForRendering(cell)
            for (var i = 0; i < 4; ++i) {
                var bar = findChild(cell, "noteBar" + i)
                var place = bar.mapToItem(cell, 0, 0)
                compare(place.y, 2 * s * i, "bar " + i)
                compare(place.x, 0)
                compare(bar.height, s)
                compare(bar.width, cell.width - (i === 3 ? 3 * s : 0), "bar " + i)
                verify(Qt.colorEqual(bar.color, "#6D7783"))
            }
        }

        function test_hoverAndClick() {
            var cell = createTemporaryObject(cellComponent, scene)
            var bar = findChild(cell, "noteBar0")
            clicked.target = cell
            mouseMove(cell, 5, 5)
            verify(Qt.colorEqual(bar.color, "#4d9adf"))
            mouseClick(cell, 5, 5)
            compare(clicked.count, 1)
            verify(Qt.colorEqual(bar.color, "#6D7783"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XANoteButton-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            XANoteButton { pixelScaleFactor: sheet.s }
            XANoteButton { pixelScaleFactor: sheet.s; height: 12 * sheet.s }
        }
    }
}
