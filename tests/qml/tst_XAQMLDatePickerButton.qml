import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents"

// A calendar cell as a picker places it: the picker's script sets what it shows, and a click runs
// the picker's doOp(opcode, operation), which this scene provides as a picker root would.
Item {
    id: scene
    width: 400
    height: 300

    property var operations: []
    function doOp(opcode, operation) { operations.push([opcode, operation]) }

    Component {
        id: cellComponent
        XAQMLDatePickerButton { width: 30; height: 24; text: "17"; opcode: "day"; operation: 17 }
    }

    TestCase {
        name: "XAQMLDatePickerButton"
        when: windowShown

        function init() {
            Harness.reset()
            scene.operations = []
        }

        // A button runs its operation; a label (a weekday header) or a disabled cell does not.
        function test_click_data() {
            return [ { tag: "button", buttonMode: true, enabled: true, ops: [["day", 17]] },
                     { tag: "label", buttonMode: false, enabled: true, ops: [] },
                     { tag: "disabled", buttonMode: true, enabled: false, ops: [] } ]
        }

        function test_click(data) {
            var cell = createTemporaryObject(cellComponent, scene, { buttonMode: data.buttonMode, enabled: data.enabled })
            tryVerify(function() { return Harness.settled(cell) })
            mouseClick(cell)
            compare(scene.operations, data.ops)
        }

        // The states the script sets show; a label's bold font comes from its placer.
        function test_states() {
            var cell = createTemporaryObject(cellComponent, scene)
            var label = findChild(cell, "label")
            compare(label.text, "17")
            compare(label.textFormat, Text.PlainText)
            verify(Qt.colorEqual(cell.color, "transparent"))
            cell.selected = true
            verify(Qt.colorEqual(cell.color, "#4d9adf"))
            cell.selected = false
            cell.marked = true
            compare(cell.border.width, 1)
            cell.dimmed = true
            verify(Qt.colorEqual(label.color, cell.dimmedTextColor))
            cell.font.bold = true
            compare(label.font.bold, true)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "XAQMLDatePickerButton")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "#222222"
                columns: 6
                XAQMLDatePickerButton { text: "Mo"; buttonMode: false; enabled: false; font.bold: true }
                XAQMLDatePickerButton { text: "7" }
                XAQMLDatePickerButton { text: "8"; selected: true }
                XAQMLDatePickerButton { text: "9"; marked: true }
                XAQMLDatePickerButton { text: "31"; dimmed: true }
                XAQMLDatePickerButton { width: 36; height: 28; text: "14" }
            }
        }
    }
}
