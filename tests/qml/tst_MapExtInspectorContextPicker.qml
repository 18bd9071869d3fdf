import QtQuick 2.15
import QtTest 1.15
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The context slot button and the pointer triangle of the inspectors.
Item {
    id: scene
    width: 900
    height: 700

    // The slot button reads its host's scale factor.
    property real pixelScaleFactor: 1

    Component {
        id: slotComponent
        MapExtInspectorContextPicker {
            x: 40
            y: 40
        }
    }
    Component {
        id: triangleComponent
        PickerTriangle {
            x: 40
            y: 120
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorContextPicker"
        when: windowShown

        function init() {
            Harness.reset()
            scene.pixelScaleFactor = 1
        }

        function test_label_data() {
            return [
                { tag: "default slot", type: "", label: "@" },
                { tag: "responsible", type: "R", label: "R" },
                { tag: "owner", type: "O", label: "O" }
            ]
        }

        function test_label(data) {
            var button = createTemporaryObject(slotComponent, scene, { contextType: data.type })
            var label = findChild(button, "contextPickerText")
            compare(label.text, data.label)
            verify(Qt.colorEqual(label.color, "white"))
            verify(Qt.colorEqual(button.color, "#4d9adf"))
            compare(button.width, 24)
            compare(button.height, 24)
        }

        function test_labelSitsAboveTheCentre_data() {
            return [
                { tag: "windows s1", platform: "windows", scale: 1, offset: -1 },
                { tag: "windows s2", platform: "windows", scale: 2, offset: -2 },
                { tag: "ios", platform: "ios", scale: 2, offset: 0 }
            ]
        }

        function test_labelSitsAboveTheCentre(data) {
            Harness.setPlatformName(data.platform)
            scene.pixelScaleFactor = data.scale
            var button = createTemporaryObject(slotComponent, scene, { width: 40, height: 40 })
            var label = findChild(button, "contextPickerText")
            // Centring aligns to whole pixels: within half a pixel.
            var centre = label.y + label.height / 2
            verify(Math.abs(centre - (button.height / 2 + data.offset)) <= 0.5, centre)
        }

        // Every host opens its own picker: the click reports once and calls nothing, also when a
        // pop-over is asked for, which the map's controller does not offer.
        function test_clickAsksTheHost_data() {
            return [
                { tag: "in place", popover: false, forTask: true },
                { tag: "pop-over for a task", popover: true, forTask: true },
                { tag: "pop-over for a project", popover: true, forTask: false }
            ]
        }

        function test_clickAsksTheHost(data) {
            var button = createTemporaryObject(slotComponent, scene, {
                showPickerAsPopover: data.popover, displayForItemModelIndex: data.forTask, projectUID: "p-1" })
            var requested = createTemporaryObject(spyComponent, scene, { target: button, signalName: "pickerRequested" })
            mouseClick(button)
            compare(requested.count, 1)
            // The map controller takes a task's pop-over request and does nothing with it; it has
            // no project variant.
            var calls = Harness.calls("QtHandler")
            compare(calls.length, data.popover && data.forTask ? 1 : 0)
            if (calls.length > 0)
                compare(calls[0].method, "displayContextPickerAt")
        }

        function test_hostsReachTheMouseArea() {
            var button = createTemporaryObject(slotComponent, scene)
            verify(button.mouseArea.hoverEnabled)
            button.font = XATheme.lightFont(14)
            compare(findChild(button, "contextPickerText").font.pixelSize, 14)
        }

        function test_triangleSize_data() {
            return [
                { tag: "windows s1", platform: "windows", scale: 1, width: 14, height: 7, apex: 7 },
                { tag: "windows s2", platform: "windows", scale: 2, width: 28, height: 14, apex: 14 },
                { tag: "windows s1.5", platform: "windows", scale: 1.5, width: 21, height: 10.5, apex: 11 },
                { tag: "osx s1", platform: "osx", scale: 1, width: 14, height: 7, apex: 7 },
                { tag: "android s1", platform: "android", scale: 1, width: 20, height: 10, apex: 10 }
            ]
        }

        function test_triangleSize(data) {
            Harness.setPlatformName(data.platform)
            var triangle = createTemporaryObject(triangleComponent, scene,
                                                 { pixelScaleFactor: data.scale, fillColor: "#c9ced6", strokeColor: "#c9ced6" })
            compare(triangle.width, data.width)
            compare(triangle.height, data.height)
            triangle.requestPaint()
            tryVerify(function() { return triangle.available })
            var context = triangle.getContext("2d")
            tryVerify(function() { return context.getImageData(data.apex, Math.floor(data.height) - 1, 1, 1).data[3] > 0 })
            // Filled towards the base, clear in the upper corners.
            compare(context.getImageData(1, 1, 1, 1).data[3], 0)
            compare(context.getImageData(Math.floor(data.width) - 2, 1, 1, 1).data[3], 0)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            scene.pixelScaleFactor = data.scale
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            wait(50)
            Harness.grab(sheet, "MapExtInspectorContextPicker-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 6
            spacing: 6 * s
            Repeater {
                model: ["", "R", "A", "C", "I"]
                MapExtInspectorContextPicker {
                    width: 24 * sheet.s; height: 24 * sheet.s; radius: 3 * sheet.s
                    font: XATheme.lightFont(14 * sheet.s)
                    contextType: modelData
                }
            }
            Rectangle {
                width: 40 * sheet.s; height: 24 * sheet.s; color: "#2b2f36"
                PickerTriangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    pixelScaleFactor: sheet.s
                }
            }
        }
    }
}
