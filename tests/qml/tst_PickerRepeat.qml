import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The repeat pop-over: every whole rule the user composes is written through once, a rule that
// names no day is held back, and the host's reloads keep the editor's choices.
Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: popoverComponent
        PickerRepeat {
            visible: false
            direction: 2
            width: 380
            height: 320
            pointToX: 420
            pointToY: 100
            y: 52
            title: "Repeat Reminder"
            displayTitle: true
        }
    }

    TestCase {
        name: "PickerRepeat"
        when: windowShown

        function init() {
            Harness.reset()
        }

        // As the container opens it for the inspected task.
        function open(rule, words) {
            var popover = createTemporaryObject(popoverComponent, scene)
            popover.dtsrepeat = rule
            popover.dtsrepeathr = words || ""
            popover.initFromPattern()
            popover.visible = true
            waitForRendering(popover)
            return popover
        }

        function clickChild(item, name) {
            var row = /^(\w+)Row(\d+)$/.exec(name)
            if (row)
                findChild(item, row[1]).positionViewAtIndex(parseInt(row[2], 10), ListView.Contain)
            var child = findChild(item, name)
            verify(child !== null && child.visible, name)
            mouseClick(child, child.width / 2, child.height / 2)
        }

        function sent() {
            return Harness.calls("QtHandler.repeatStringChanged")
        }

        // Each step is a click in the editor; what was sent and the state Remove shows after them.
        // The footer shows the stored rule in words, or what a rule being composed still lacks.
        function test_writesThrough_data() {
            return [
                { tag: "daily from none", rule: "", steps: ["segmentGridCell1"], sent: [["d01"]], kept: "d01" },
                { tag: "none sends empty", rule: "d03", steps: ["segmentGridCell0"], sent: [[""]], kept: "" },
                { tag: "interval", rule: "w01:0100000", steps: ["repeatDaySpecifierButtonRightControl"],
                  sent: [["w02:0100000"]], kept: "w02:0100000" },
                { tag: "monthly without its day", rule: "m01:1:00", steps: ["segmentGridMonthlyCycleCell0"],
                  sent: [], kept: "m01:1:00", footer: "Pick a day" },
                { tag: "then the day", rule: "m01:1:00", steps: ["segmentGridMonthlyCycleCell0", "treeViewMonthlyRow9"],
                  sent: [["m01:0:09"]], kept: "m01:0:09" },
                { tag: "last weekday off", rule: "w01:0100000", steps: ["treeViewRow1"], sent: [], kept: "w01:0100000",
                  footer: "Pick a weekday" },
                { tag: "yearly without its day", rule: "y01:0:05:20", steps: ["segmentGridYearlyCycleCell2"],
                  sent: [], kept: "y01:0:05:20", footer: "Pick a day" }
            ]
        }

        function test_writesThrough(data) {
            var popover = open(data.rule, "As stored")
            compare(findChild(popover, "footerLabel").text, "As stored")
            var editor = findChild(popover, "xaqmlrepeatdatepicker")
            compare(findChild(editor, "contentButtonBar").visible, false)
            compare(findChild(editor, "contentPickerRect").x, 0)
            for (var i = 0; i < data.steps.length; ++i)
                clickChild(editor, data.steps[i])
            compare(sent(), data.sent)
            compare(popover.dtsrepeat, data.kept)
            compare(findChild(findChild(popover, "pickerFooter"), "removeLabel").visible, data.kept !== "")
            compare(findChild(popover, "footerLabel").text, data.footer || "As stored")
        }

        // At the pop-over's width the cycle strips keep their six choices on one row.
        function test_cycleStripsFitOneRow_data() {
            return [ { tag: "monthly", rule: "m01:1:00", strip: "segmentGridMonthlyCycle" },
                     { tag: "yearly", rule: "y01:1:00:00", strip: "segmentGridYearlyCycle" } ]
        }

        function test_cycleStripsFitOneRow(data) {
            var popover = open(data.rule)
            var strip = findChild(popover, data.strip)
            var first = findChild(strip, data.strip + "Cell0")
            var last = findChild(strip, data.strip + "Cell5")
            compare(last.y, first.y)
            verify(last.x + last.width <= strip.width)
            clickChild(findChild(popover, "xaqmlrepeatdatepicker"), data.strip + "Cell5")
            compare(strip.currentIndex, 5)
        }

        // Remove only asks to clear; the footer and the editor wait for the host's answer.
        function test_remove() {
            var popover = open("w02:0101000", "Every 2 weeks on Monday and Wednesday")
            clickChild(findChild(popover, "pickerFooter"), "removeLabel")
            compare(sent(), [[""]])
            compare(popover.dtsrepeat, "w02:0101000")
            compare(findChild(findChild(popover, "pickerFooter"), "footerLabel").text, "Every 2 weeks on Monday and Wednesday")
            // The host's answer.
            popover.dtsrepeat = ""
            popover.initFromPattern()
            popover.dtsrepeathr = "No repeat"
            var editor = findChild(popover, "xaqmlrepeatdatepicker")
            compare(editor.repeaterTypeSegmentSelected, 0)
            verify(!findChild(findChild(popover, "pickerFooter"), "removeLabel").visible)
            compare(findChild(findChild(popover, "pickerFooter"), "footerLabel").text, "No repeat")
            compare(sent(), [[""]])
        }

        // The host passing back the pattern the editor holds changes nothing in the editor, also
        // while the user's choice is not whole yet.
        function test_samePatternKeepsTheChoices() {
            var popover = open("m01:1:00")
            var editor = findChild(popover, "xaqmlrepeatdatepicker")
            clickChild(editor, "segmentGridMonthlyCycleCell0")
            popover.initFromPattern()
            compare(findChild(editor, "segmentGridMonthlyCycle").currentIndex, 0)
            compare(editor.dayOfMonthCheck, 0)
            clickChild(editor, "treeViewMonthlyRow4")
            compare(sent(), [["m01:0:04"]])
            // The stored rule comes back.
            popover.initFromPattern()
            compare(editor.dayOfMonthCheck, 5)
            compare(sent(), [["m01:0:04"]])
        }
    }
}
