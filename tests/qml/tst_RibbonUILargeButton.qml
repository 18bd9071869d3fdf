import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/RibbonUI"

// The tall ribbon button: icon on top, the label wrapped below it, at the host's scale.
Item {
    id: scene
    width: 600
    height: 400

    readonly property string icon: "qrc:/QMLUI/Map/pics/PickerTabClock14px.png"

    Component {
        id: buttonComponent
        RibbonUILargeButton {}
    }
    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "RibbonUILargeButton"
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

        function test_layout_data() {
            return [ { tag: "s1", scale: 1, hidpi: "" }, { tag: "s1.5", scale: 1.5, hidpi: "" }, { tag: "s2", scale: 2, hidpi: "@2x" } ]
        }

        function test_layout(data) {
            var s = data.scale
            var button = make({ pixelScaleFactor: s, iconSource: scene.icon, label: "Mind Map", showDivisionBar: true })
            compare([button.width, button.height], [46 * s, 78 * s])
            compare(button.hidpi, data.hidpi)
            var icon = findChild(button, "buttonIcon")
            compare([icon.x, icon.y, icon.width, icon.height], [Math.round(7 * s), 4 * s, 32 * s, 32 * s])
            var label = findChild(button, "buttonLabel")
            compare([label.x, label.y, label.width], [0, 56 * s, 46 * s])
            compare(label.font.pixelSize, Math.max(6, Math.floor(12 * s)))
            var bar = findChild(button, "divisionBar")
            compare([bar.x, bar.y, bar.width, bar.height], [45 * s, 2 * s, s, 76 * s])
        }

        // A long label wraps inside the button, a long word inside itself; lines below the button
        // are drawn past its edge.
        function test_wrapping() {
            var button = make({ label: "Work breakdown structure" })
            var label = findChild(button, "buttonLabel")
            verify(label.lineCount >= 2)
            verify(label.contentWidth <= 46)
            var word = make({ label: "Wochenübersichten" })
            verify(findChild(word, "buttonLabel").lineCount >= 2)
            compare(findChild(button, "buttonIcon").visible, false)
            compare(label.y, 56)
        }

        function test_click() {
            var button = make({ label: "Map" })
            mouseClick(button)
            compare(clickedSpy.count, 1)
            button.enabled = false
            mouseClick(button)
            compare(clickedSpy.count, 1)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonUILargeButton")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "white"
                columns: 4
                RibbonUILargeButton { iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"; label: "Review Date"; showDivisionBar: true }
                RibbonUILargeButton { iconSource: "qrc:/AX/ToolbarDuplicateButtonBlack20px.png"; label: "Repeat" }
                RibbonUILargeButton { label: "No icon" }
                RibbonUILargeButton { pixelScaleFactor: 1.5; iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px@2x.png"; label: "Work breakdown" }
            }
        }
    }
}
