import QtQuick 2.15
import QtTest 1.15
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 900
    height: 700

    Component {
        id: pickerComponent
        MapExtInspectorTrafficLightPicker {
            x: 20
            y: 20
            width: 300
            height: 32
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorTrafficLightPicker"
        when: windowShown

        property var picker
        property var triggered

        function init() {
            Harness.reset()
            picker = createTemporaryObject(pickerComponent, scene)
            triggered = createTemporaryObject(spyComponent, scene, { target: picker, signalName: "triggered" })
        }

        function button(k) {
            return findChild(picker, "segment" + k)
        }

        function test_widths_data() {
            return [
                { tag: "200 leaves the rest to red", width: 200, spans: [[0, 66], [66, 132], [132, 200]] },
                { tag: "300 in thirds", width: 300, spans: [[0, 100], [100, 200], [200, 300]] }
            ]
        }

        function test_widths(data) {
            picker.width = data.width
            for (var k = 0; k < 3; ++k) {
                compare(button(k).x, data.spans[k][0])
                compare(button(k).x + button(k).width, data.spans[k][1])
                compare(button(k).height, picker.height)
            }
        }

        function test_labelsAndFont() {
            picker.buttonFont = XATheme.lightFont(15)
            var labels = [0, 1, 2].map(function(k) { return button(k).children[0] })
            compare(labels.map(function(label) { return label.text }), ["Green", "Yellow", "Red"])
            for (var i = 0; i < 3; ++i)
                compare(labels[i].font.pixelSize, 15)
        }

        function test_shownValue_data() {
            return [
                { tag: "green", value: 0, chosen: 0 },
                { tag: "red", value: 2, chosen: 2 },
                { tag: "below the scale", value: -1, chosen: -1 },
                { tag: "above the scale", value: 3, chosen: -1 }
            ]
        }

        function test_shownValue(data) {
            picker.itemTrafficLight = data.value
            compare(triggered.count, 0)
            for (var k = 0; k < 3; ++k)
                verify(Qt.colorEqual(button(k).color, k === data.chosen ? "#c7c7cc" : "#ebebeb"), "button " + k)
            // New colours show at once.
            picker.selectedColor = "#2fa84f"
            picker.deselectedColor = "white"
            for (k = 0; k < 3; ++k)
                verify(Qt.colorEqual(button(k).color, k === data.chosen ? "#2fa84f" : "white"), "button " + k)
        }

        function test_clicksOnlyReport_data() {
            return [
                { tag: "another button", value: 0, click: 1, editable: true },
                { tag: "the current button", value: 2, click: 2, editable: true },
                { tag: "not editable", value: 0, click: 2, editable: false }
            ]
        }

        function test_clicksOnlyReport(data) {
            picker.itemTrafficLight = data.value
            picker.isEditable = data.editable
            mouseClick(button(data.click))
            compare(triggered.count, 1)
            compare(triggered.signalArguments[0][0], data.click)
            compare(picker.itemTrafficLight, data.value)
            compare(Harness.calls("QtHandler").length, 0)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "MapExtInspectorTrafficLightPicker-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 8 * s
            Repeater {
                model: 3
                MapExtInspectorTrafficLightPicker {
                    width: 300 * sheet.s
                    height: 30 * sheet.s
                    itemTrafficLight: index
                    buttonFont: XATheme.lightFont(14 * sheet.s)
                }
            }
        }
    }
}
