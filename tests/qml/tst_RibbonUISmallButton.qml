import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/RibbonUI"

// The compact ribbon button: dimmed and inert while disabled.
Item {
    id: scene
    width: 600
    height: 400

    readonly property string icon: "qrc:/QMLUI/Map/pics/PickerTabClock14px.png"

    Component {
        id: buttonComponent
        RibbonUISmallButton {}
    }
    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "RibbonUISmallButton"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties)
            clickedSpy.clear()
            clickedSpy.target = button
            tryVerify(function() { return Harness.settled(button) })
            return button
        }

        // Width: the label's natural width (also when empty) and 8 units, plus the icon and
        // 8 units, or 4 units without an icon.
        function test_width_data() {
            return [
                { tag: "label and icon s1", scale: 1, icon: true, label: "Print", extra: 34, inset: 26 },
                { tag: "label and icon s2", scale: 2, icon: true, label: "Print", extra: 68, inset: 52 },
                { tag: "label only", scale: 1, icon: false, label: "Print", extra: 12, inset: 4 },
                { tag: "icon only", scale: 1, icon: true, label: "", extra: 34, inset: 26 }
            ]
        }

        function test_width(data) {
            var button = make({ pixelScaleFactor: data.scale, iconSource: data.icon ? scene.icon : "", label: data.label })
            var label = findChild(button, "buttonLabel")
            compare(button.width, label.implicitWidth + data.extra)
            compare(button.height, 26 * data.scale)
            compare(label.x, data.inset)
        }

        function test_disabled() {
            var button = make({ label: "Print" })
            mouseClick(button)
            compare(clickedSpy.count, 1)
            compare(button.opacity, 1.0)
            button.enabled = false
            compare(button.opacity, 0.7)
            mouseClick(button)
            compare(clickedSpy.count, 1)
        }

        // A label size from a scale too small still draws at the theme's 6-pixel minimum.
        function test_tinyScale() {
            var button = make({ pixelScaleFactor: 0.25, label: "Print" })
            compare(button.labelFontSize, 3)
            compare(findChild(button, "buttonLabel").font.pixelSize, 6)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonUISmallButton")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "white"
                columns: 4
                RibbonUISmallButton { iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"; label: "Review" }
                RibbonUISmallButton { iconSource: "qrc:/AX/ToolbarDuplicateButtonBlack20px.png"; label: "Disabled"; enabled: false }
                RibbonUISmallButton { label: "Text only" }
                RibbonUISmallButton { pixelScaleFactor: 2; iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px@2x.png"; label: "Scaled" }
            }
        }
    }
}
