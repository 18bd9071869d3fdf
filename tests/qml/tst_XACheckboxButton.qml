import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The completion check box: sizes and artwork per scale, hover look and the click report.
Item {
    id: scene
    width: 260
    height: 120

    Component {
        id: cellComponent
        XACheckboxButton { x: 20; y: 20 }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "XACheckboxButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
        }

        function test_sizesAndArtwork_data() {
            return [
                { tag: "s1", scale: 1, small: false, cell: [25, 22], frame: 22, image: [25, 22], file: "ActionCheckboxTaskOn25.png" },
                { tag: "s1.5", scale: 1.5, small: false, cell: [37.5, 33], frame: 33, image: [37, 33], file: "ActionCheckboxTaskOn25.png" },
                { tag: "s2", scale: 2, small: false, cell: [50, 44], frame: 44, image: [50, 44], file: "ActionCheckboxTaskOn25@2x.png" },
                { tag: "small s1.5", scale: 1.5, small: true, cell: [21, 21], frame: 21, image: [21, 21], file: "ActionCheckboxTaskOn25.png" }
            ]
        }

        function test_sizesAndArtwork(data) {
            var cell = createTemporaryObject(cellComponent, scene, { pixelScaleFactor: data.scale, isSmallControl: data.small })
            var frame = findChild(cell, "cellFrame")
            var image = findChild(cell, "itemCompletedImage")
            compare([cell.width, cell.height], data.cell)
            compare([frame.width, frame.height], [data.frame, data.frame])
            compare(frame.border.width, 1)
            compare(frame.x, 0)
            verify(!image.visible)
            compare(image.source.toString(), "")

            cell.isChecked = true
            verify(image.visible)
            compare(image.source.toString(), "qrc:/QMLUI/imports/XAComponents.2/pics/" + data.file)
            tryCompare(image, "status", Image.Ready)
            compare([image.width, image.height], data.image)
            compare(image.x, 0)
            verify(Qt.colorEqual(frame.border.color, "#89919B"))
        }

        function test_hoverAndClick() {
            var cell = createTemporaryObject(cellComponent, scene)
            var frame = findChild(cell, "cellFrame")
            clicked.target = cell
            mouseMove(cell, 5, 5)
            verify(Qt.colorEqual(frame.border.color, "#4d9adf"))
            // The click resets the hover look and leaves the value to the host.
            mouseClick(cell, 5, 5)
            compare(clicked.count, 1)
            verify(!cell.isChecked)
            verify(Qt.colorEqual(frame.border.color, "#89919B"))
            mouseMove(scene, 150, 100)
            mouseMove(cell, 6, 6)
            verify(Qt.colorEqual(frame.border.color, "#4d9adf"))
            mouseMove(scene, 150, 100)
            verify(Qt.colorEqual(frame.border.color, "#89919B"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XACheckboxButton-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 4
            XACheckboxButton { pixelScaleFactor: sheet.s }
            XACheckboxButton { pixelScaleFactor: sheet.s; isChecked: true }
            XACheckboxButton { pixelScaleFactor: sheet.s; isSmallControl: true }
            XACheckboxButton { pixelScaleFactor: sheet.s; isSmallControl: true; isChecked: true }
        }
    }
}
