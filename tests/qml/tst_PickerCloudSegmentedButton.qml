import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Widgets"

// The two-segment button of the cloud pop-overs: its two looks, what a click reports (the host
// writes the selection back), the pointer signals and a press released outside.
Item {
    id: scene
    width: 500
    height: 200

    Component {
        id: buttonComponent
        PickerCloudSegmentedButton { x: 10; y: 20; width: 300; height: 42; segment0Title: "Log In"; segment1Title: "Sign Up" }
    }
    SignalSpy { id: triggered; signalName: "triggered" }
    SignalSpy { id: tooltipText; signalName: "tooltipTextChanged" }
    SignalSpy { id: tooltipMoved; signalName: "tooltipMousePositionChanged" }
    SignalSpy { id: tooltipExited; signalName: "tooltipMouseExited" }

    TestCase {
        name: "PickerCloudSegmentedButton"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
            tooltipText.clear()
            tooltipMoved.clear()
            tooltipExited.clear()
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties || {})
            triggered.target = button
            tooltipText.target = button
            tooltipMoved.target = button
            tooltipExited.target = button
            return button
        }

        function part(button, name) {
            var found = findChild(button, name)
            verify(found, name)
            return found
        }

        function test_look_data() {
            return [
                { tag: "tabs, left, s1", framed: false, selected: 0, scale: 1 },
                { tag: "tabs, right, s2", framed: false, selected: 1, scale: 2 },
                { tag: "tabs, none (-1)", framed: false, selected: -1, scale: 1 },
                { tag: "tabs, none (2)", framed: false, selected: 2, scale: 1.5 },
                { tag: "framed, left", framed: true, selected: 0, scale: 1 },
                { tag: "framed, right, s1.5", framed: true, selected: 1, scale: 1.5 },
            ]
        }

        function test_look(data) {
            var button = make({ layoutStyleFramed: data.framed, segmentSelected: data.selected, pixelScaleFactor: data.scale })
            var segments = [part(button, "segment0"), part(button, "segment1")]
            compare(button.tabWidths, 148)
            compare(segments[0].x, 1)
            compare(segments[1].x, 300 - 1 - 148)
            compare(segments[0].height, 40)
            compare(part(button, "fullFrame_").visible, data.framed)
            compare(part(button, "fullLine_").visible, !data.framed)
            compare(part(button, "fullLine_").height, Math.floor(1 * data.scale))
            for (var i = 0; i < 2; ++i) {
                var chosen = data.selected === i
                verify(Qt.colorEqual(segments[i].color, chosen ? "#4d9adf" : "#9dc3ed"), "segment " + i)
                // The default marker colour is transparent: unchosen labels are black at alpha 180.
                verify(Qt.colorEqual(part(button, "segmentLabel" + i).color, chosen ? "white" : "#b4000000"))
                compare(part(button, "fullLineSelected" + i + "_").visible, !data.framed && chosen)
                compare(part(button, "segmentLabel" + i).font.pixelSize, Math.floor(9 * data.scale) + Math.floor(2 * data.scale))
            }
            verify(Qt.colorEqual(part(button, "fullLine_").color, "#50000000"))
            if (data.framed) {
                compare(part(button, "fullFrame_").border.width, 1)
                verify(Qt.colorEqual(part(button, "fullFrame_").border.color, "black"))
            }
        }

        // A click reports the segment, the chosen one too; only the host changes the selection.
        function test_clicks() {
            var button = make()
            mouseClick(button, 220, 20)
            mouseClick(button, 40, 20)
            compare(triggered.count, 2)
            compare(triggered.signalArguments[0][0], 1)
            compare(triggered.signalArguments[1][0], 0)
            compare(button.segmentSelected, 0)
            button.triggered.connect(function(segment) { button.segmentSelected = segment })
            mouseClick(button, 220, 20)
            compare(button.segmentSelected, 1)
            verify(Qt.colorEqual(part(button, "segment1").color, "#4d9adf"))
        }

        // The controller's radius, unless the host gives one.
        function test_radius() {
            Harness.setReturn("QtHandler.pickerButtonRadius", 4)
            compare(part(make(), "segment0").radius, 4)
            compare(part(make({ pickerButtonRadius: 0 }), "segment1").radius, 0)
        }

        function test_pressReleasedOutside() {
            var button = make()
            var segment = part(button, "segment1")
            mousePress(button, 220, 20)
            compare(segment.opacity, 0.8)
            mouseMove(button, 220, 150, -1, Qt.LeftButton)
            mouseRelease(button, 220, 150)
            compare(segment.opacity, 1)
            compare(triggered.count, 0)
        }

        function test_pointer() {
            var button = make({ segment0ToolTip: "Sign in", segment1ToolTip: "New account" })
            mouseMove(button, 220, 20)
            mouseMove(button, 230, 25)
            compare(tooltipText.signalArguments[0][0], "New account")
            var last = tooltipMoved.signalArguments[tooltipMoved.count - 1]
            // x in the parent's coordinates and the segment's offset; y inside the segment.
            compare(last[0], 230 - 151 + 10 + 151)
            compare(last[1], 25 + 1)
            mouseMove(scene, 450, 150)
            verify(tooltipExited.count >= 1)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "PickerCloudSegmentedButton-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            PickerCloudSegmentedButton {
                width: 300 * sheet.s; height: 42 * sheet.s; pixelScaleFactor: sheet.s
                segment0Title: "Log In"; segment1Title: "Sign Up"
                tabPanelMarkerColor: "#5291d2"; pickerButtonColor: "#5291d2"
                selectedSegmentColor: "transparent"; deselectedSegmentColor: "transparent"
            }
            PickerCloudSegmentedButton {
                width: 300 * sheet.s; height: 42 * sheet.s; pixelScaleFactor: sheet.s; segmentSelected: 1
                layoutStyleFramed: true; segment0Title: "Team Member"; segment1Title: "Project Manager"
                pickerButtonColor: "#5291d2"; pickerButtonDeselectedColor_: "#5291d2"
                frameBackgroundColor: "#f8f8f8"; frameBorderColor: "#5291d2"
                selectedSegmentColor: "#335291d2"; deselectedSegmentColor: "transparent"
            }
        }
    }
}
