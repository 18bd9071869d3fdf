import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 700
    height: 480

    Component {
        id: levelComponent
        PickerSecurityLevelInline { x: 10; y: 10 }
    }

    TestCase {
        name: "PickerSecurityLevelInline"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function makePicker(properties) {
            var picker = createTemporaryObject(levelComponent, scene, properties)
            // The wheel makes its rows when the window polishes.
            waitForRendering(picker)
            return picker
        }

        function wheel(picker) {
            return findChild(picker, "securityTumblerColumn")
        }

        function clickChild(picker, name) {
            var item = findChild(picker, name)
            verify(item !== null, name)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function sent() {
            return Harness.calls("QtHandler.selectedItemProtectionLevelChanged")
        }

        function test_levels() {
            var picker = makePicker({})
            var model = wheel(picker).model
            compare(model.count, 6)
            compare(model.get(0).label, "L0: Unclassified")
            compare(model.get(5).label, "L5: Top Secret")
        }

        // The wheel writes nothing; Set sends the centred level, Remove sends 0 and leaves the
        // wheel alone. A stored level off the six shows as it is, on a row of its own.
        function test_setAndRemove_data() {
            return [
                { tag: "load 3, Set", load: 3, steps: ["setButton"], wheel: "L3: Confidential", sent: [[3]] },
                { tag: "load 3, Remove", load: 3, steps: ["removeButton"], wheel: "L3: Confidential", sent: [[0]] },
                { tag: "row 5, Set", load: 0, steps: ["securityRow5", "setButton"], wheel: "L5: Top Secret", sent: [[5]] },
                { tag: "row 2 only", load: 4, steps: ["securityRow2"], wheel: "L2: Restricted", sent: [] },
                { tag: "level 9", load: 9, steps: ["setButton"], wheel: "L9", sent: [[9]], rows: 7 },
                { tag: "level 9, then row 5", load: 9, steps: ["securityRow5", "setButton"], wheel: "L5: Top Secret",
                  sent: [[5]], rows: 7 },
                { tag: "level -2", load: -2, steps: ["setButton"], wheel: "L-2", sent: [[-2]], rows: 7 },
                { tag: "level -2, then L0", load: -2, steps: ["securityRow1", "setButton"], wheel: "L0: Unclassified",
                  sent: [[0]], rows: 7 }
            ]
        }

        function test_setAndRemove(data) {
            var picker = makePicker({})
            picker.loadProtectionLevel(data.load)
            compare(picker.protectionLevel, data.load)
            compare(wheel(picker).count, data.rows || 6)
            data.steps.forEach(function(name) {
                clickChild(picker, name)
                tryCompare(wheel(picker), "moving", false)
            })
            compare(wheel(picker).currentItem.text, data.wheel)
            compare(sent(), data.sent)
            compare(picker.protectionLevel, data.load)
        }

        // A level on the wheel again takes the extra row away; another one off it replaces it.
        function test_levelOffTheWheelIsReplaced() {
            var picker = makePicker({})
            picker.loadProtectionLevel(7)
            picker.loadProtectionLevel(12)
            compare(wheel(picker).count, 7)
            compare(wheel(picker).currentItem.text, "L12")
            picker.loadProtectionLevel(2)
            compare(wheel(picker).count, 6)
            compare(wheel(picker).currentItem.text, "L2: Restricted")
            picker.setSecurityFromPicker()
            compare(sent(), [[2]])
        }

        // Hosts load the level as soon as they make the picker, before its wheel is drawn.
        function test_loadBeforeTheWheelIsDrawn() {
            var picker = createTemporaryObject(levelComponent, scene)
            picker.loadProtectionLevel(4)
            waitForRendering(picker)
            compare(wheel(picker).currentIndex, 4)
            picker.setSecurityFromPicker()
            compare(sent(), [[4]])
        }

        // The centre row at full strength, its neighbours fainter, the rest at 0.2.
        function test_rowOpacity() {
            var picker = makePicker({})
            picker.loadProtectionLevel(2)
            var expected = [[2, 1], [3, 0.36], [1, 0.36], [0, 0.2], [5, 0.2]]
            expected.forEach(function(row) {
                var item = findChild(picker, "securityRow" + row[0])
                tryVerify(function() { return Math.abs(item.opacity - row[1]) < 0.01 }, 1000, "row " + row[0])
            })
        }

        function test_layout_data() {
            var rows = []
            ;[1, 1.5, 2].forEach(function(s) {
                rows.push({ tag: "inline s" + s, scale: s, inset: true, buttons: true, dark: false })
                rows.push({ tag: "pop-over s" + s, scale: s, inset: false, buttons: false, dark: true })
            })
            return rows
        }

        function test_layout(data) {
            var s = data.scale
            var picker = makePicker({ pixelScaleFactor: s, insetContent: data.inset, showInlineButtons: data.buttons,
                                      darkBackgroundUIStyle: data.dark })
            var tumbler = findChild(picker, "securityPickerTumbler")
            var bar = findChild(picker, "buttonBar")
            compare(tumbler.x, data.inset ? 38 * s : 0)
            compare(tumbler.width, picker.width - (data.inset ? 38 * s : 0))
            compare(tumbler.height, 172 * s)
            compare(bar.visible, data.buttons)
            compare(bar.x, tumbler.x)
            compare(bar.height, 48 * s)
            verify(Qt.colorEqual(findChild(picker, "separator").color, data.dark ? "#888888" : "#444444"))
            verify(Qt.colorEqual(findChild(picker, "removeLabel").color, data.dark ? "white" : "black"))
            verify(Qt.colorEqual(findChild(picker, "securityRow0").color, data.dark ? "white" : "black"))
            verify(Qt.colorEqual(findChild(picker, "setLabel").color, "#4d9ade"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var picker = makePicker({ pixelScaleFactor: data.scale })
            picker.loadProtectionLevel(3)
            // The wheel turns to the level with an animation.
            var row = findChild(picker, "securityRow3")
            tryVerify(function() { return row.opacity > 0.99 }, 3000)
            Harness.grab(picker, "PickerSecurityLevelInline-s" + data.scale)
        }
    }
}
