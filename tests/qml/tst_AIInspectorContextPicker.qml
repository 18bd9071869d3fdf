import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// The context or role button of a task-details inspector, hosted by an inspector whose QtHandler
// opens the context picker (the action details scene) and which hands it a recording tool tip.
Item {
    id: scene
    width: 400
    height: 300

    QtObject {
        id: recordingToolTip
        property string text: ""
        property var moves: []
        property int exits: 0
        function mouseMovedXY(x, y) { moves.push([x, y]) }
        function mouseExited() { exits++ }
    }

    Component {
        id: buttonComponent
        AIInspectorContextPicker { x: 8; y: 5; toolTip: recordingToolTip }
    }
    SignalSpy { id: requestedSpy; signalName: "pickerRequested" }

    TestCase {
        name: "AIInspectorContextPicker"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("actionDetails")
            recordingToolTip.text = ""
            recordingToolTip.moves = []
            recordingToolTip.exits = 0
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties)
            requestedSpy.clear()
            requestedSpy.target = button
            tryVerify(function() { return Harness.settled(button) })
            return button
        }

        // The slot's letter, its tool tip and the picker request with the host's offsets.
        function test_slots_data() {
            return [
                { tag: "contexts", type: "", label: "@", tip: "<b>Context</b><br/>Assign one or more contexts (people, locations, events)." },
                { tag: "responsible", type: "R", label: "R", tip: "<b>RACI: Responsible</b><br/>Set the responsible for this task." },
                { tag: "accountable", type: "A", label: "A", tip: "<b>RACI: Accountable</b><br/>Set the accountable for this task." },
                { tag: "consulted", type: "C", label: "C", tip: "<b>RACI: Consulted</b><br/>Set the consulted for this task." },
                { tag: "informed", type: "I", label: "I", tip: "<b>RACI: Informed</b><br/>Set the informed for this task." },
                { tag: "lower case", type: "r", label: "r", tip: "<b>Context</b><br/>Assign one or more contexts (people, locations, events)." }
            ]
        }

        function test_slots(data) {
            var button = make({ contextType: data.type, displayOffsetX: 100, displayOffsetY: 40, attachedToPopover: true })
            compare(findChild(button, "contextPickerText").text, data.label)
            mouseMove(button, 3, 4)
            mouseMove(button, 5, 6)
            compare(recordingToolTip.text, data.tip)
            compare(recordingToolTip.moves[recordingToolTip.moves.length - 1], [113, 51])
            mousePress(button)
            compare(requestedSpy.count, 1)
            compare(Harness.calls("QtHandler.displayContextPickerAt"), [[data.type, 108, 45, true]])
            mouseRelease(button)
            mouseMove(scene, 300, 200)
            compare(recordingToolTip.exits, 1)
        }

        function test_scale_data() {
            return [ { tag: "s1", scale: 1, side: 24, font: 16, hidpi: "" }, { tag: "s1.5", scale: 1.5, side: 36, font: 24, hidpi: "" },
                     { tag: "s2", scale: 2, side: 48, font: 32, hidpi: "@2x" } ]
        }

        function test_scale(data) {
            var button = make({ pixelScaleFactor: data.scale })
            compare([button.width, button.height], [data.side, data.side])
            compare(button.fontSize, data.font)
            compare(button.hidpi, data.hidpi)
        }

        // Without a tool tip the pointer does nothing; a press still asks for the picker.
        function test_withoutToolTip() {
            var button = make({ toolTip: null })
            mouseMove(button, 3, 4)
            mouseMove(button, 5, 6)
            mouseClick(button)
            compare(Harness.calls("QtHandler.displayContextPickerAt"), [["", 8, 5, false]])
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIInspectorContextPicker")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                columns: 6
                AIInspectorContextPicker {}
                AIInspectorContextPicker { contextType: "R" }
                AIInspectorContextPicker { contextType: "A" }
                AIInspectorContextPicker { contextType: "C" }
                AIInspectorContextPicker { contextType: "I" }
                AIInspectorContextPicker { contextType: "R"; pixelScaleFactor: 2 }
            }
        }
    }
}
