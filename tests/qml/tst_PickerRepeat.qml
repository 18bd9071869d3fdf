import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The repeat pop-over: the tabs and fields compose a rule, Set stores it once it is whole, and a
// new weekly rule starts on the task's weekday.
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
        function open(rule, words, weekday) {
            var popover = createTemporaryObject(popoverComponent, scene)
            popover.dtsrepeat = rule
            popover.dtsrepeathr = words || ""
            popover.firstWeekday = weekday === undefined ? -1 : weekday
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

        // Each step is a click in the editor, then Set: browsing sends nothing, Set sends the whole
        // rule composed. The footer shows the stored rule in words, or what the rule still lacks.
        function test_setStoresTheComposedRule_data() {
            var today = new Date().getDay()
            var todayPattern = "0000000".substring(0, today) + "1" + "0000000".substring(today + 1)
            return [
                { tag: "daily from none", rule: "", steps: ["segmentGridCell1"], sent: [["d01"]] },
                { tag: "none sends empty", rule: "d03", steps: ["segmentGridCell0"], sent: [[""]] },
                { tag: "interval", rule: "w01:0100000", steps: ["repeatDaySpecifierButtonRightControl"],
                  sent: [["w02:0100000"]] },
                { tag: "weekly from daily on the task's weekday", rule: "d01", weekday: 3, steps: ["segmentGridCell2"],
                  sent: [["w01:0001000"]] },
                { tag: "weekly without a task date on today's", rule: "", steps: ["segmentGridCell2"],
                  sent: [["w01:" + todayPattern]] },
                { tag: "monthly without its day", rule: "m01:1:00", steps: ["segmentGridMonthlyCycleCell0"],
                  sent: [], footer: "Pick a day" },
                { tag: "then the day", rule: "m01:1:00", steps: ["segmentGridMonthlyCycleCell0", "treeViewMonthlyRow9"],
                  sent: [["m01:0:09"]] },
                { tag: "last weekday off", rule: "w01:0100000", steps: ["treeViewRow1"], sent: [],
                  footer: "Pick a weekday" },
                { tag: "yearly without its day", rule: "y01:0:05:20", steps: ["segmentGridYearlyCycleCell2"],
                  sent: [], footer: "Pick a day" }
            ]
        }

        function test_setStoresTheComposedRule(data) {
            var popover = open(data.rule, "As stored", data.weekday)
            compare(findChild(popover, "footerLabel").text, "As stored")
            var editor = findChild(popover, "xaqmlrepeatdatepicker")
            compare(findChild(editor, "contentButtonBar").visible, false)
            compare(findChild(editor, "contentPickerRect").x, 0)
            for (var i = 0; i < data.steps.length; ++i)
                clickChild(editor, data.steps[i])
            compare(sent(), [])
            compare(findChild(popover, "footerLabel").text, data.footer || "As stored")
            clickChild(findChild(popover, "pickerFooter"), "setLabel")
            compare(sent(), data.sent)
            // The host passes the stored rule back; until then the pop-over shows the one it had.
            compare(popover.dtsrepeat, data.rule)
        }

        // The footer's rule in words sits between Set and Remove.
        function test_footerBetweenSetAndRemove() {
            var popover = open("w02:0101000", "Every 2 weeks on Monday and Wednesday")
            var footer = findChild(popover, "pickerFooter")
            var set = findChild(footer, "setLabel")
            var words = findChild(footer, "footerLabel")
            var remove = findChild(footer, "removeLabel")
            verify(set.visible && remove.visible)
            verify(words.x >= set.x + set.width)
            verify(words.x + words.width <= remove.x)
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

        // Tabs browsed and left without Set: the editor opened again shows the stored rule.
        function test_reopeningShowsTheStoredRule() {
            var popover = open("d01", "Every day", 4)
            var editor = findChild(popover, "xaqmlrepeatdatepicker")
            clickChild(editor, "segmentGridCell2")
            compare(editor.weekdayCheckPattern, "0000100")
            clickChild(editor, "treeViewRow1")
            popover.initFromPattern()
            compare(editor.repeaterTypeSegmentSelected, 1)
            compare(editor.weekdayCheckPattern, "0000100")
            compare(sent(), [])
        }
    }
}
