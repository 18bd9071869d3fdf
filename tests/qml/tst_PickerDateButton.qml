import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Widgets"

// The calendar day cell: looks per mode and flags, the host's operation on a click (also on a cell
// that is not enabled), fonts and radius per platform and scale, and the pressed shade.
Item {
    id: scene
    width: 500
    height: 200

    // What the month picker provides to its cells.
    property real pixelScaleFactor: 1
    property var operations: []
    function doOp(opcode, operation) {
        operations.push([opcode, operation])
    }

    Component {
        id: cellComponent
        PickerDateButton { x: 20; y: 20; width: 40; height: 30; operation: "17"; opcode: "DAY" }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "PickerDateButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
            scene.operations = []
            scene.pixelScaleFactor = 1
        }

        function part(cell, name) {
            return findChild(cell, name)
        }

        function test_looks_data() {
            return [
                { tag: "fresh", fill: "transparent", label: "black", inner: 1, outer: 1, marker: false },
                { tag: "selected", selected: true, fill: "#4d9adf", label: "white", inner: 0, outer: 1, marker: false },
                { tag: "selected, not enabled", selected: true, enabled: false, fill: "#717171", label: "black",
                  inner: 0, outer: 1, marker: false },
                { tag: "not enabled", enabled: false, disabledColor: "#eeeeee", fill: "#eeeeee", label: "black",
                  inner: 1, outer: 1, marker: false },
                { tag: "today", framed: true, fill: "transparent", label: "black", inner: 1, outer: 1, marker: true },
                { tag: "plain heading", buttonMode: false, header: true, selected: true, framed: true,
                  fill: "transparent", label: "#909090", inner: 0, outer: 0, marker: false }
            ]
        }

        function test_looks(data) {
            var cell = createTemporaryObject(cellComponent, scene, {
                buttonMode: data.buttonMode !== false, header: !!data.header,
                disabledColor: data.disabledColor || "transparent" })
            // Flags arrive from the host's script after the cell exists.
            if (data.enabled === false)
                cell.enabled = false
            if (data.selected)
                cell.selected = true
            if (data.framed)
                cell.framed = true
            verify(Qt.colorEqual(part(cell, "shade").color, data.fill), "fill " + part(cell, "shade").color)
            verify(Qt.colorEqual(part(cell, "buttonText").color, data.label), "label " + part(cell, "buttonText").color)
            compare(part(cell, "innerFrame").border.width, data.inner)
            compare(part(cell, "outerFrame").border.width, data.outer)
            // Frames of the default colours stay invisible.
            verify(Qt.colorEqual(part(cell, "outerFrame").border.color, data.outer ? "transparent" : "black"))
            compare(part(cell, "todayMarker").visible, data.marker)
            var marker = part(cell, "todayMarker")
            compare([marker.x, marker.y, marker.width, marker.height], [3, 26, 34, 1])
        }

        function test_click_data() {
            return [
                { tag: "runs the operation", runOp: true, enabled: true, operations: [["DAY", "17"]] },
                { tag: "runOp false", runOp: false, enabled: true, operations: [] },
                { tag: "not enabled still runs", runOp: true, enabled: false, operations: [["DAY", "17"]] }
            ]
        }

        function test_click(data) {
            var cell = createTemporaryObject(cellComponent, scene, { runOp: data.runOp })
            cell.enabled = data.enabled
            clicked.target = cell
            mouseClick(cell)
            verify(cell.selected)
            compare(clicked.count, 1)
            compare(scene.operations, data.operations)
            verify(Qt.colorEqual(part(cell, "shade").color, data.enabled ? "#4d9adf" : "#717171"))
        }

        function test_lookChangesOnlyThroughLoadSettings() {
            var cell = createTemporaryObject(cellComponent, scene)
            cell.selected = true
            cell.selectedEnabledColor = "#ff0000"
            cell.enabledColor = "#00ff00"
            // A click on a selected cell runs the operation but not the look.
            mouseClick(cell)
            compare(scene.operations.length, 1)
            verify(Qt.colorEqual(part(cell, "shade").color, "#4d9adf"))
            cell.loadSettings()
            verify(Qt.colorEqual(part(cell, "shade").color, "#ff0000"))
            cell.selected = false
            verify(Qt.colorEqual(part(cell, "shade").color, "#00ff00"))
        }

        function test_fontsAndRadius_data() {
            return [
                { tag: "windows s1", os: "windows", scale: 1, header: false, size: 12, fontSize: 12, offset: 1, radius: 0 },
                { tag: "windows s1 heading", os: "windows", scale: 1, header: true, size: 12, fontSize: 10, offset: 4, radius: 0 },
                { tag: "windows s1.5", os: "windows", scale: 1.5, header: false, size: 18, fontSize: 18, offset: 1.5, radius: 0 },
                { tag: "windows s1.5 heading", os: "windows", scale: 1.5, header: true, size: 18, fontSize: 15, offset: 6, radius: 0 },
                { tag: "osx s2", os: "osx", scale: 2, header: false, size: 24, fontSize: 24, offset: 2, radius: 4 },
                { tag: "ios s1", os: "ios", scale: 1, header: false, size: 13, fontSize: 13, offset: 1, radius: 2 },
                { tag: "android s1.5", os: "android", scale: 1.5, header: false, size: 25, fontSize: 25, offset: 1.5, radius: 0 }
            ]
        }

        function test_fontsAndRadius(data) {
            Harness.setPlatformName(data.os)
            scene.pixelScaleFactor = data.scale
            var cell = createTemporaryObject(cellComponent, scene, { header: data.header })
            var label = part(cell, "buttonText")
            compare(cell.labelFontSize, data.size)
            compare(label.font.pixelSize, data.fontSize)
            compare(label.anchors.verticalCenterOffset, data.offset)
            compare(cell.radius, data.radius)
            compare(part(cell, "shade").radius, data.radius)
        }

        function test_pressedShade_data() {
            return [ { tag: "enabled", enabled: true, opacity: 0.4 }, { tag: "not enabled", enabled: false, opacity: 1 } ]
        }

        function test_pressedShade(data) {
            var cell = createTemporaryObject(cellComponent, scene)
            cell.enabled = data.enabled
            mousePress(cell)
            compare(part(cell, "shade").opacity, data.opacity)
            mouseRelease(cell)
            compare(part(cell, "shade").opacity, 1)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            scene.pixelScaleFactor = data.scale
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "PickerDateButton-s" + data.scale)
        }
    }

    // A week of the month grid: headings, days of the previous month, today, the selected day.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 7
            spacing: 0
            Repeater {
                model: ["Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"]
                PickerDateButton {
                    width: 32 * sheet.s; height: 24 * sheet.s; operation: modelData
                    header: true; buttonMode: false; runOp: false
                }
            }
            Repeater {
                model: 7
                PickerDateButton {
                    width: 32 * sheet.s; height: 28 * sheet.s; operation: String(28 + index > 30 ? index - 2 : 28 + index)
                    enabled: index > 2; labelColor: index > 2 ? "black" : "#b0b0b0"
                    framed: index === 4; selected: index === 5
                }
            }
        }
    }
}
