import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// The review section of a task-details inspector, hosted as the task list controller hosts its
// panels: QtHandler is that controller (a recording double), which closes the open pickers.
Item {
    id: scene
    width: 780
    height: 560

    Component {
        id: panelComponent
        AIActionDetailsReviewPanel { width: 440; height: 280 }
    }
    SignalSpy { id: aidSpy; signalName: "aidTypeTriggered" }
    SignalSpy { id: dateSpy; signalName: "displayDatePickerAt" }
    SignalSpy { id: contextSpy; signalName: "displayContextPickerAt" }
    SignalSpy { id: repeatSpy; signalName: "displayRepeatPickerAt" }
    SignalSpy { id: securitySpy; signalName: "displaySecurityLevelPickerAt" }
    SignalSpy { id: locationSpy; signalName: "locationUpdated" }
    SignalSpy { id: durationSpy; signalName: "durationUpdated" }

    TestCase {
        name: "AIActionDetailsReviewPanel"
        when: windowShown

        readonly property var spies: [aidSpy, dateSpy, contextSpy, repeatSpy, securitySpy, locationSpy, durationSpy]

        function init() {
            Harness.reset()
            Harness.setContextProperty("QtHandler", Harness.createDouble("AIActionDockWidget"))
        }

        function make(properties) {
            var panel = createTemporaryObject(panelComponent, scene, properties)
            for (var i = 0; i < spies.length; ++i) {
                spies[i].clear()
                spies[i].target = panel
            }
            tryVerify(function() { return Harness.settled(panel) })
            return panel
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found, name)
            return found
        }

        function argumentsOf(spy) {
            var list = []
            for (var i = 0; i < spy.count; ++i)
                list.push(Array.prototype.slice.call(spy.signalArguments[i]))
            return list
        }

        // Every request names the panel's own point beside the row: x 446, the row's y + 105.
        function test_pickerRequests_data() {
            return [
                { tag: "next review", row: "nextReviewInput", y: 33, spy: "date", args: ["review_dt", 446, 138] },
                { tag: "context", row: "contextInput", y: 60, spy: "context", args: ["", 446, 165] },
                { tag: "start", row: "startDateInput", y: 126, spy: "date", args: ["start_dt", 446, 231] },
                { tag: "repeat", row: "repeatInput", y: 153, spy: "repeat", args: ["repeat", 446, 258] },
                { tag: "end", row: "endDateInput", y: 180, spy: "date", args: ["end_dt", 446, 285] },
                { tag: "security", row: "securityLevelInput", y: 246, spy: "security", args: ["protectionlevel", 446, 351] }
            ]
        }

        function test_pickerRequests(data) {
            var panel = make({ itemStartDTSHR: "Tomorrow" })
            var row = child(panel, data.row)
            compare(row.y, data.y)
            compare(row.height, 21)
            mouseClick(row, row.width - 30, 10)
            var spy = { date: dateSpy, context: contextSpy, repeat: repeatSpy, security: securitySpy }[data.spy]
            compare(argumentsOf(spy), [data.args])
            compare(Harness.calls("QtHandler"), [])
        }

        function test_layout() {
            var panel = make({})
            var aid = child(panel, "aidInput")
            compare([aid.x, aid.y, aid.width, aid.height], [0, 6, 440, 21])
            var rows = ["locationInput", "durationInput"]
            for (var i = 0; i < rows.length; ++i) {
                var row = child(panel, rows[i])
                compare([row.x, row.width], [12, 416])
                compare(child(row, "inputRect").x, 144)
            }
            compare(child(panel, "securityLevelInput").y + 21, 267)
        }

        // Each segment click closes the pickers first, then reports the segment, also the one
        // already marked; the mark follows the host.
        function test_itemType_data() {
            return [ { tag: "action", segment: 0 }, { tag: "information", segment: 1 }, { tag: "decision", segment: 2 } ]
        }

        function test_itemType(data) {
            var panel = make({ itemAIDType: 2 })
            var closedBefore = []
            Harness.setReturn("QtHandler.closeAllPicker", function() { closedBefore.push(aidSpy.count) })
            mouseClick(child(panel, "segment" + data.segment))
            compare(closedBefore, [0])
            compare(argumentsOf(aidSpy), [[data.segment]])
            compare(panel.itemAIDType, 2)
            verify(Qt.colorEqual(child(panel, "segment2").color, "#c7c7cc"))
        }

        // Typing reports each change; Return and leaving report the text again.
        function test_durationTyping() {
            var panel = make({})
            var input = child(child(panel, "durationInput"), "itemTextInput")
            mouseClick(input)
            keyClick("2")
            keyClick(",")
            keyClick("5")
            compare(argumentsOf(durationSpy), [["2"], ["2,"], ["2,5"]])
            keyClick(Qt.Key_Return)
            compare(durationSpy.count, 4)
            panel.forceActiveFocus()
            compare(argumentsOf(durationSpy).slice(3), [["2,5"], ["2,5"]])
            compare(Harness.calls("QtHandler.closeAllPicker").length, 1)
        }

        // The first press into a text row closes the pickers; later presses in the field do not.
        function test_textRowsClosePickers_data() {
            return [ { tag: "location", row: "locationInput" }, { tag: "duration", row: "durationInput" } ]
        }

        function test_textRowsClosePickers(data) {
            var panel = make({})
            var input = child(child(panel, data.row), "itemTextInput")
            mouseClick(input)
            mouseClick(input)
            compare(Harness.calls("QtHandler.closeAllPicker").length, 1)
        }

        // A host value reaches the row and comes back as an update; after Escape the row still
        // follows the host.
        function test_locationFollowsTheHost() {
            var panel = make({ itemLocation: "Oslo" })
            panel.itemLocation = "Bergen"
            compare(argumentsOf(locationSpy), [["Bergen"]])
            var input = child(child(panel, "locationInput"), "itemTextInput")
            mouseClick(input)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Escape)
            compare(argumentsOf(locationSpy).slice(-1), [["Bergen"]])
            panel.itemLocation = "Tromsø"
            compare(input.text, "Tromsø")
            locationSpy.clear()
            keyClick(Qt.Key_Return)
            compare(locationSpy.count, 0)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIActionDetailsReviewPanel")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "#ebebeb"
                columns: 2
                AIActionDetailsReviewPanel {
                    width: 440; height: 272
                    itemAIDType: 1
                    itemReviewDTSHR: "Mon, 7 March 2016"; itemContextHR: "Office, Phone"; itemLocation: "Main Street 1"
                    itemStartDTSHR: "Mon, 7 March 2016 09:00"; itemRepeatDTSHR: "Every week on Monday"
                    itemEndDTSHR: "Fri, 11 March 2016"; itemDuration: "2,5"; itemSecurityLevelHR: "L1: Controlled Unclassified"
                }
                AIActionDetailsReviewPanel { width: 300; height: 272 }
            }
        }
    }
}
