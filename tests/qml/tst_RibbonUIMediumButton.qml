import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/RibbonUI"

// The one-row ribbon button with a selected look the host drives.
Item {
    id: scene
    width: 600
    height: 400

    readonly property string icon: "qrc:/QMLUI/Map/pics/PickerTabClock14px.png"

    Component {
        id: buttonComponent
        RibbonUIMediumButton {}
    }
    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "RibbonUIMediumButton"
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

        // Width: the label's natural width and 8 units when there is a label, plus the icon's
        // width and 8 units, or 4 units without an icon.
        function test_width_data() {
            return [
                { tag: "label and icon s1", scale: 1, icon: true, label: "Timeline", extra: 38, inset: 30 },
                { tag: "label and icon s2", scale: 2, icon: true, label: "Timeline", extra: 76, inset: 60 },
                { tag: "label only", scale: 1, icon: false, label: "Timeline", extra: 12, inset: 4 },
                { tag: "icon only", scale: 1, icon: true, label: "", extra: 30, inset: 30 },
                { tag: "neither", scale: 1.5, icon: false, label: "", extra: 6, inset: 6 }
            ]
        }

        function test_width(data) {
            var button = make({ pixelScaleFactor: data.scale, iconSource: data.icon ? scene.icon : "", label: data.label })
            var label = findChild(button, "buttonLabel")
            compare(button.width, (data.label !== "" ? label.implicitWidth : 0) + data.extra)
            compare(button.height, 38 * data.scale)
            compare(label.x, data.inset)
            compare(findChild(button, "buttonIcon").visible, data.icon)
        }

        // Selected fills the button; the label keeps its colour; a click does not toggle it.
        function test_selected() {
            var button = make({ label: "Timeline", selected: true })
            verify(Qt.colorEqual(button.color, "#4d9adf"))
            verify(Qt.colorEqual(findChild(button, "buttonLabel").color, "black"))
            mouseClick(button)
            compare(clickedSpy.count, 1)
            compare(button.selected, true)
            button.selected = false
            verify(Qt.colorEqual(button.color, "transparent"))
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonUIMediumButton")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "white"
                columns: 4
                RibbonUIMediumButton { iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"; label: "Timeline"; selected: true }
                RibbonUIMediumButton { iconSource: "qrc:/AX/ToolbarDuplicateButtonBlack20px.png"; label: "Repeat"; showDivisionBar: true }
                RibbonUIMediumButton { label: "Text only" }
                RibbonUIMediumButton { pixelScaleFactor: 1.5; iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"; label: "Scaled" }
            }
        }
    }
}
