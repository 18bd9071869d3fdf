import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The start-here hint on its pop-over frame, at the host's scale.
Item {
    id: scene
    width: 820
    height: 500

    Component {
        id: hintComponent
        AIStartHere {}
    }

    TestCase {
        name: "AIStartHere"
        when: windowShown

        function init() {
            Harness.reset()
        }

        // The block keeps its size at the top of a larger frame, centred; the heading's height is
        // not scaled, the fonts are whole pixels.
        function test_sizes_data() {
            return [ { tag: "s1", scale: 1, heading: 23, hint: 16 }, { tag: "s1.5", scale: 1.5, heading: 35, hint: 24 },
                     { tag: "s2", scale: 2, heading: 46, hint: 32 } ]
        }

        function test_sizes(data) {
            var s = data.scale
            var hint = createTemporaryObject(hintComponent, scene, { pixelScaleFactor: s, width: 300 * s, height: 200 * s })
            tryVerify(function() { return Harness.settled(hint) })
            var block = findChild(hint, "selectionRect")
            compare([block.width, block.height], [230 * s, 170 * s])
            var origin = block.mapToItem(findChild(hint, "selectionRect").parent, 0, 0)
            compare(origin.y, 0)
            fuzzyCompare(origin.x, (block.parent.width - block.width) / 2, 1)
            compare(findChild(hint, "titleBarRect").height, 32 * s)
            var heading = findChild(hint, "heading")
            compare(heading.height, 38)
            compare(heading.font.pixelSize, data.heading)
            compare(heading.text, "Start here...")
            var text = findChild(hint, "hint")
            compare(text.font.pixelSize, data.hint)
            compare(text.width, 206 * s)
            verify(text.lineCount > 1)
            compare(text.y, 42 * s)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIStartHere")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                Item { width: 250; height: 190; AIStartHere { width: 250; height: 190; showHandle: false } }
                Item { width: 500; height: 380; AIStartHere { width: 500; height: 380; pixelScaleFactor: 2; showHandle: false } }
            }
        }
    }
}
