import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The priority meter: fills and borders per priority, variant and style; geometry; hover resets.
Item {
    id: scene
    width: 300
    height: 260

    Component {
        id: cellComponent
        XAPriorityButton { x: 20; y: 20 }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "XAPriorityButton"
        when: windowShown

        readonly property color none: "transparent"

        function init() {
            Harness.reset()
            clicked.clear()
        }

        function cells(button) {
            return [findChild(button, "cellTop"), findChild(button, "cellMiddle"), findChild(button, "cellBottom")]
        }

        function test_levels_data() {
            var red = "#CB1C25", orange = "#F88021", green = "#3EAA09"
            // The normal border colour at alpha 60 of 255.
            var greyDim = Qt.rgba(0xc0 / 255, 0xc0 / 255, 0xc0 / 255, 60 / 255)
            var whiteDim = Qt.rgba(1, 1, 1, 60 / 255)
            return [
                { tag: "0", priority: 0, width: 21, fills: [none, none, none], borders: [1, 1, 1] },
                { tag: "1", priority: 1, width: 21, fills: [none, none, green], borders: [1, 1, 1] },
                { tag: "2", priority: 2, width: 21, fills: [none, orange, orange], borders: [1, 1, 1] },
                { tag: "3", priority: 3, width: 21, fills: [red, red, red], borders: [1, 1, 1] },
                { tag: "4 fills nothing", priority: 4, width: 21, fills: [none, none, none], borders: [1, 1, 1] },
                { tag: "tiny 1", priority: 1, width: 6, fills: [none, none, green], borders: [1, 1, 0] },
                { tag: "tiny 3", priority: 3, width: 6, fills: [red, red, red], borders: [0, 0, 0] },
                { tag: "tiny 4 draws nothing", priority: 4, width: 6, fills: [none, none, none], borders: [0, 0, 0] },
                { tag: "width 16 is normal", priority: 3, width: 16, fills: [red, red, red], borders: [1, 1, 1] },
                { tag: "width 15 is tiny", priority: 3, width: 15, fills: [red, red, red], borders: [0, 0, 0] },
                { tag: "deselected 2", priority: 2, width: 21, selected: false, fills: [none, greyDim, greyDim], borders: [1, 1, 1] },
                { tag: "deselected 2, dark", priority: 2, width: 21, selected: false, dark: true,
                  fills: [none, whiteDim, whiteDim], borders: [1, 1, 1] }
            ]
        }

        function test_levels(data) {
            var button = createTemporaryObject(cellComponent, scene, {
                priority: data.priority, width: data.width, selected: data.selected !== false, darkBackgroundStyle: !!data.dark })
            var list = cells(button)
            for (var i = 0; i < 3; ++i) {
                verify(Qt.colorEqual(list[i].color, data.fills[i]), list[i].objectName + " " + list[i].color + " vs " + data.fills[i])
                compare(list[i].border.width, data.borders[i], list[i].objectName)
                compare(list[i].radius, 0)
            }
            verify(Qt.colorEqual(list[0].border.color, data.dark ? "#a2ffffff" : "#c0c0c0"))
        }

        function test_geometry_data() {
            return [
                { tag: "s1", scale: 1, tops: [0, 8, 16], height: 7 },
                { tag: "s1.5", scale: 1.5, tops: [0, 12, 24], height: 11 },
                { tag: "s2", scale: 2, tops: [0, 16, 32], height: 14 }
            ]
        }

        function test_geometry(data) {
            var button = createTemporaryObject(cellComponent, scene, { pixelScaleFactor: data.scale, priority: 2 })
            compare([button.width, button.height], [21 * data.scale, 24 * data.scale])
            var list = cells(button)
            compare([list[0].y, list[1].y, list[2].y], data.tops)
            compare(list[2].height, data.height)
            verify(!button.tinyControl)
        }

        function test_roundedOnMac() {
            Harness.setPlatformName("osx")
            var button = createTemporaryObject(cellComponent, scene, { pixelScaleFactor: 2 })
            compare(cells(button)[1].radius, 2)
        }

        function test_hoverResets() {
            var button = createTemporaryObject(cellComponent, scene, { priority: 1 })
            var top = cells(button)[0]
            clicked.target = button
            mouseMove(button, 5, 5)
            verify(Qt.colorEqual(top.border.color, "#4d9adf"))
            mouseClick(button, 5, 5)
            compare(clicked.count, 1)
            compare(button.priority, 1)
            verify(Qt.colorEqual(top.border.color, "#c0c0c0"))

            // A change of selected resets the look under the pointer and says so.
            mouseMove(scene, 150, 100)
            mouseMove(button, 6, 6)
            verify(Qt.colorEqual(top.border.color, "#4d9adf"))
            button.selected = false
            verify(Qt.colorEqual(top.border.color, "#c0c0c0"))
            verify(Harness.messages().some(function(line) { return line.indexOf("onSelectedChanged false for priority 1") >= 0 }))
            mouseMove(button, 7, 7)
            mouseMove(scene, 150, 100)
            mouseMove(button, 6, 6)
            button.darkBackgroundStyle = true
            verify(Qt.colorEqual(top.border.color, "#a2ffffff"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XAPriorityButton-s" + data.scale)
        }
    }

    // Priorities 0 to 3: the inspector's cells, the map's tiny cells, the inspector's deselected cells.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 4
            Repeater {
                model: 4
                XAPriorityButton { pixelScaleFactor: sheet.s; width: 24 * sheet.s; height: 24 * sheet.s; priority: index }
            }
            Repeater {
                model: 4
                XAPriorityButton { pixelScaleFactor: sheet.s; width: 6 * sheet.s; height: 20 * sheet.s; priority: index }
            }
            Repeater {
                model: 4
                XAPriorityButton {
                    pixelScaleFactor: sheet.s; width: 24 * sheet.s; height: 24 * sheet.s; priority: index; selected: false
                }
            }
        }
    }
}
