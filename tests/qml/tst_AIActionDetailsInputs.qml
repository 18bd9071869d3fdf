import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// The inspector's segmented inputs (priority, type, colour marker) and the tab they and the
// quick-add window build on: the value to the marked segment, and which presses report.
Item {
    id: scene
    width: 600
    height: 400

    Item { id: slot; x: 10; y: 10; width: 300; height: 40 }

    Component { id: priorityComponent; AIActionDetailsPriorityInput { anchors.fill: parent } }
    Component { id: typeComponent; AIActionDetailsAIDInput { anchors.fill: parent } }
    Component { id: colorComponent; AIActionDetailsColorInput { anchors.fill: parent } }
    Component { id: tabComponent; AIInspectorTabPanelTab {} }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "AIActionDetailsInputs"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
            slot.width = 300
        }

        function make(component, properties) {
            var input = createTemporaryObject(component, slot, properties || {})
            triggered.target = input
            return input
        }

        function reported() {
            return triggered.signalArguments.map(function(a) { return a[0] })
        }

        function pressSegment(input, name) {
            var segment = findChild(input, name)
            mouseClick(segment, segment.width / 2, segment.height / 2)
        }

        // Priority: which button shows in full colour.
        function test_priorityMarks_data() {
            return [
                { tag: "0", value: 0, marked: [true, false, false, false] },
                { tag: "2", value: 2, marked: [false, false, true, false] },
                { tag: "3", value: 3, marked: [false, false, false, true] },
                { tag: "out of range", value: 5, marked: [false, false, false, false] },
                { tag: "negative", value: -1, marked: [false, false, false, false] }
            ]
        }

        function test_priorityMarks(data) {
            var input = make(priorityComponent, { itemPriority: data.value })
            for (var i = 0; i < 4; ++i) {
                var button = findChild(input, "priorityButton" + i)
                compare(button.selected, data.marked[i], "segment " + i)
                compare(button.priority, i)
                compare(findChild(input, "segment" + i).x, i * 75)
            }
            compare(triggered.count, 0)
        }

        function test_priorityPresses_data() {
            return [
                { tag: "editable", editable: true, value: 2, presses: [0, 2, 3], reports: [0, 2, 3] },
                { tag: "read-only", editable: false, value: 2, presses: [0, 2, 3], reports: [] }
            ]
        }

        function test_priorityPresses(data) {
            var input = make(priorityComponent, { itemPriority: data.value, isEditable: data.editable, pixelScaleFactor: 1.5 })
            compare(findChild(input, "priorityButton1").width, 36)
            for (var i = 0; i < data.presses.length; ++i)
                mouseClick(findChild(input, "priorityButton" + data.presses[i]))
            compare(reported(), data.reports)
            compare(input.itemPriority, data.value)
        }

        function test_typeMarks_data() {
            return [
                { tag: "Action", value: 0, marked: 0 },
                { tag: "Decision", value: 2, marked: 2 },
                { tag: "out of range", value: 3, marked: -1 }
            ]
        }

        function test_typeMarks(data) {
            var input = make(typeComponent, { itemAIDType: data.value })
            for (var i = 0; i < 3; ++i) {
                var segment = findChild(input, "segment" + i)
                verify(Qt.colorEqual(segment.color, i === data.marked ? "#c7c7cc" : "#ebebeb"), "segment " + i)
            }
            compare(triggered.count, 0)
        }

        function test_typePresses_data() {
            return [
                { tag: "editable", editable: true },
                { tag: "not editable still reports", editable: false }
            ]
        }

        function test_typePresses(data) {
            var input = make(typeComponent, { itemAIDType: 1, isEditable: data.editable })
            pressSegment(input, "segment1")
            pressSegment(input, "segment2")
            pressSegment(input, "segment0")
            compare(reported(), [1, 2, 0])
            compare(input.itemAIDType, 1)
        }

        function test_typeRemainderGoesToDecision() {
            slot.width = 301
            var input = make(typeComponent)
            var last = findChild(input, "segment2")
            compare(findChild(input, "segment1").width, 100)
            compare(last.x, 200)
            compare(last.x + last.width, 301)
        }

        function swatchMarked(input) {
            var marked = []
            for (var k = 0; k < 8; ++k)
                if (findChild(input, "tab" + k).isSelected)
                    marked.push(k)
            return marked
        }

        function test_colorFromHost_data() {
            return [
                { tag: "0 at first", value: 0, marked: [0], reports: [] },
                { tag: "5", value: 5, marked: [5], reports: [5] },
                { tag: "9 marks none", value: 9, marked: [], reports: [9] },
                { tag: "-1 marks none", value: -1, marked: [], reports: [-1] }
            ]
        }

        function test_colorFromHost(data) {
            var input = make(colorComponent)
            compare(swatchMarked(input), [0])
            input.itemColor = data.value
            compare(swatchMarked(input), data.marked)
            compare(reported(), data.reports)
        }

        function test_colorPresses_data() {
            return [
                { tag: "editable", editable: true, presses: [0, 0, 6], reports: [0, 6], marked: [6] },
                { tag: "read-only", editable: false, presses: [0, 6], reports: [], marked: [3] }
            ]
        }

        function test_colorPresses(data) {
            var input = make(colorComponent)
            input.itemColor = 3
            triggered.clear()
            input.isEditable = data.editable
            for (var i = 0; i < data.presses.length; ++i)
                mouseClick(findChild(input, "tab" + data.presses[i]))
            compare(reported(), data.reports)
            compare(swatchMarked(input), data.marked)
        }

        function test_colorSwatchesLayout_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_colorSwatchesLayout(data) {
            var input = make(colorComponent, { pixelScaleFactor: data.scale })
            var swatch = 21 * data.scale
            var start = Math.floor(300 / 2 - 8 * swatch / 2)
            var colours = ["white", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]
            for (var k = 0; k < 8; ++k) {
                var tab = findChild(input, "tab" + k)
                compare(tab.x, start + k * (swatch + 2 * data.scale))
                compare([tab.width, tab.height], [swatch, swatch])
                var block = findChild(tab, "selectionPanelColorBlock")
                verify(block.visible)
                verify(Qt.colorEqual(block.color, colours[k]))
                // The swatches keep the tab's own scale: a 2-pixel border at every factor.
                compare(block.border.width, 2)
                verify(Qt.colorEqual(block.border.color, k === 0 ? "#639fff" : "transparent"))
            }
        }

        // The marker frame alone vanishes on the blue swatch: there a ring between frame and swatch
        // shows the choice; elsewhere the frame stays as it is.
        function test_selectedSwatchStandsOut_data() {
            var rows = []
            for (var k = 0; k < 8; ++k)
                rows.push({ tag: "swatch " + k, value: k, ring: k === 5 })
            return rows
        }

        function test_selectedSwatchStandsOut(data) {
            var input = make(colorComponent)
            input.itemColor = data.value
            for (var k = 0; k < 8; ++k) {
                var block = findChild(findChild(input, "tab" + k), "selectionPanelColorBlock")
                var ring = findChild(block, "selectionPanelColorBlockRing")
                compare(ring.visible, data.ring && k === data.value, "swatch " + k)
                if (k === data.value)
                    verify(Qt.colorEqual(block.border.color, "#639fff"))
            }
            Harness.grab(input, "AIActionDetailsInputs-selected-" + data.value)
            if (data.ring) {
                var shown = findChild(findChild(findChild(input, "tab" + data.value), "selectionPanelColorBlock"),
                                      "selectionPanelColorBlockRing")
                verify(Qt.colorEqual(shown.border.color, "#1f1f1f"))
                input.itemColor = 0
                verify(!shown.visible)
            }
        }

        function test_tabCreatedAsBlock() {
            var tab = createTemporaryObject(tabComponent, slot, { displayAsColorBlock: true, isSelected: true, text: "Note",
                                            width: 40, height: 21, colorBlockSelectedBorder: "red" })
            verify(findChild(tab, "selectionPanelColorBlock").visible)
            verify(!findChild(tab, "selectionPanelTitle").visible)
            verify(!findChild(tab, "selectionPanelBottomLine").visible)
            var content = findChild(tab, "selectionPanelContent")
            compare([content.width, content.x], [21, 9.5])
            // Selection then changes only the border.
            tab.isSelected = false
            verify(!findChild(tab, "selectionPanelBottomLine").visible)
            verify(Qt.colorEqual(findChild(tab, "selectionPanelColorBlock").border.color, "transparent"))
            tab.isSelected = true
            verify(!findChild(tab, "selectionPanelBottomLine").visible)
            verify(Qt.colorEqual(findChild(tab, "selectionPanelColorBlock").border.color, "red"))
        }

        function test_tabMode_data() {
            return [
                { tag: "title only", text: "Note", icon: "" },
                { tag: "icon and title", text: "Note", icon: "qrc:/QMLUI/Map/pics/PreviewFlagNewOn32px.png" },
                { tag: "neither", text: "", icon: "" }
            ]
        }

        function test_tabMode(data) {
            var tab = createTemporaryObject(tabComponent, slot, { text: data.text, icon: data.icon, pixelScaleFactor: 2,
                                            width: 200, height: 42, selectionColor: "#4d9adf" })
            var icon = findChild(tab, "selectionPanelIcon")
            var title = findChild(tab, "selectionPanelTitle")
            var content = findChild(tab, "selectionPanelContent")
            var expected = data.icon !== "" ? icon.width + 20 + title.width : data.text !== "" ? title.width : 0
            compare(icon.visible, data.icon !== "")
            compare(content.width, expected)
            compare(content.x, (200 - expected) / 2)
            var bar = findChild(tab, "selectionPanelBottomLine")
            verify(!bar.visible)
            tab.isSelected = true
            verify(bar.visible)
            compare(bar.height, 6)
            var pressed = createTemporaryObject(spyComponent, scene, { target: tab, signalName: "triggered" })
            mousePress(tab)
            compare(pressed.count, 1)
            mouseRelease(tab)
            mousePress(tab)
            mouseRelease(tab)
            compare(pressed.count, 2)
            // Back from block mode: the look follows image and selection as they are now.
            tab.displayAsColorBlock = true
            verify(!bar.visible && !title.visible)
            tab.displayAsColorBlock = false
            verify(title.visible && bar.visible)
            compare(icon.visible, data.icon !== "")
            verify(!findChild(tab, "selectionPanelColorBlock").visible)
        }
        Component { id: spyComponent; SignalSpy {} }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var inputs = [
                ["priority", priorityComponent, { itemPriority: 2, pixelScaleFactor: data.scale }, { darkBackgroundStyle: true }],
                ["type", typeComponent, { itemAIDType: 1, buttonFont: Qt.font({ family: "Segoe UI", pixelSize: 12 * data.scale }) },
                 { selectedColor: "#5a5d63", deselectedColor: "#3a3c40", labelColor: "white" }],
                ["colour", colorComponent, { itemColor: 5, pixelScaleFactor: data.scale }, {}]
            ]
            for (var i = 0; i < inputs.length; ++i) {
                for (var dark = 0; dark < 2; ++dark) {
                    var panel = createTemporaryObject(panelComponent, scene, {
                        width: 260 * data.scale, height: 34 * data.scale, color: dark ? "#2b2d31" : "white" })
                    var properties = inputs[i][2]
                    if (dark)
                        for (var key in inputs[i][3])
                            properties[key] = inputs[i][3][key]
                    var input = inputs[i][1].createObject(panel, properties)
                    Harness.grab(panel, "AIActionDetailsInputs-" + inputs[i][0] + (dark ? "-dark" : "") + "-s" + data.scale)
                    panel.destroy()
                    wait(0)
                }
            }
        }
        Component { id: panelComponent; Rectangle { x: 320; y: 100 } }
    }
}
