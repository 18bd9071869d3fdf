import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 700
    height: 480

    // What the task inspector and the repeat pop-over provide.
    property font labelFont: Qt.font({ family: "Segoe UI", pixelSize: 13 })

    Component {
        id: editorComponent
        PickerRepeatInline { x: 10; y: 10 }
    }
    SignalSpy { id: updated; signalName: "repeatStringResultUpdated" }

    TestCase {
        name: "PickerRepeatInline"
        when: windowShown

        function init() {
            Harness.reset()
            updated.clear()
        }

        function makeEditor(text, properties) {
            var editor = createTemporaryObject(editorComponent, scene, properties || {})
            updated.target = editor
            if (text !== undefined)
                editor.dtsRepeatString = text
            // The strips and lists make their cells and rows when the window polishes.
            waitForRendering(editor)
            return editor
        }

        function clickChild(editor, name) {
            // A list row is scrolled into view first: the lists clip their rows.
            var row = /^(\w+)Row(\d+)$/.exec(name)
            if (row)
                findChild(editor, row[1]).positionViewAtIndex(parseInt(row[2], 10), ListView.Contain)
            var item = findChild(editor, name)
            verify(item !== null, name)
            verify(item.visible, name + " visible")
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function chosenRows(editor, listName) {
            var view = findChild(editor, listName)
            var rows = []
            for (var i = 0; i < view.count; ++i) {
                view.positionViewAtIndex(i, ListView.Contain)
                var row = findChild(view, listName + "Row" + i)
                if (row && row.chosen)
                    rows.push(view.model[i])
            }
            return rows
        }

        function sent() {
            return Harness.calls("QtHandler.repeatStringChanged")
        }

        // The line reads as a sentence in the language: French says "toutes les 2 semaines" but
        // "tous les 2 mois", and writes the unit small.
        function test_intervalLine_data() {
            return [
                { tag: "English, weeks", lang: "", text: "w02:1000000", every: "Every", unit: "Weeks" },
                { tag: "French, days", lang: "fr", text: "d02", every: "Tous les", unit: "jours" },
                { tag: "French, weeks", lang: "fr", text: "w02:1000000", every: "Toutes les", unit: "semaines" },
                { tag: "French, months", lang: "fr", text: "m02:0:14", every: "Tous les", unit: "mois" },
                { tag: "French, years", lang: "fr", text: "y02:0:11:24", every: "Tous les", unit: "ans" }
            ]
        }

        function test_intervalLine(data) {
            Harness.setLanguage(data.lang)
            var editor = makeEditor(data.text)
            compare(findChild(editor, "everyLabel").text, data.every)
            compare(findChild(editor, "periodeQualifierText").text, data.unit)
        }

        // A rule text loads into its panels, and Set right after the load writes it back
        // unchanged; odd texts read as the nearest rule, and Set waits while no day is chosen.
        function test_load_data() {
            return [
                { tag: "daily", text: "d01", type: 1, interval: 1, unit: "Days", set: "d01" },
                { tag: "every two weeks on Sunday", text: "w02:1000000", type: 2, interval: 2, unit: "Weeks",
                  list: "treeView", chosen: ["Sunday"], set: "w02:1000000" },
                { tag: "15th of the month", text: "m01:0:14", type: 3, interval: 1, unit: "Months",
                  cycle: 0, list: "treeViewMonthly", chosen: ["15"], set: "m01:0:14" },
                { tag: "31st every two months", text: "m02:0:30", type: 3, interval: 2, cycle: 0,
                  list: "treeViewMonthly", chosen: ["31"], set: "m02:0:30" },
                { tag: "second Friday", text: "m03:2:05", type: 3, interval: 3, cycle: 2,
                  list: "treeViewMonthly", chosen: ["Friday"], set: "m03:2:05" },
                { tag: "third Monday", text: "m01:3:01", type: 3, interval: 1, cycle: 3,
                  list: "treeViewMonthly", chosen: ["Monday"], set: "m01:3:01" },
                { tag: "25 December", text: "y01:0:11:24", type: 4, interval: 1, unit: "Years", cycle: 0,
                  list: "treeViewYearly", chosen: ["25"], months: ["December"], set: "y01:0:11:24" },
                { tag: "fourth Thursday of November", text: "y01:4:10:04", type: 4, interval: 1, cycle: 4,
                  list: "treeViewYearly", chosen: ["Thursday"], months: ["November"], set: "y01:4:10:04" },
                { tag: "empty", text: "", type: 0, interval: 1, set: "" },
                { tag: "one character", text: "d", type: 0, interval: 1, set: "" },
                { tag: "two characters", text: "w1", type: 0, interval: 1, set: "" },
                { tag: "unknown type keeps its interval", text: "x05", type: 0, interval: 5, set: "" },
                { tag: "interval without digits", text: "dxx", type: 1, interval: 1, set: "d01" },
                { tag: "interval 00", text: "d00", type: 1, interval: 1, set: "d01" },
                { tag: "cycle 9", text: "m01:9:03", type: 3, interval: 1, cycle: 0,
                  list: "treeViewMonthly", chosen: ["4"], set: "m01:0:03" },
                { tag: "cycle not a digit", text: "y02:x:01:03", type: 4, interval: 2, cycle: 0,
                  list: "treeViewYearly", chosen: ["4"], months: ["February"], set: "y02:0:01:03" },
                { tag: "short weekly keeps the pattern", text: "w01:101", type: 2, interval: 1,
                  list: "treeView", chosen: ["Sunday"], set: "w01:1000000" },
                { tag: "monthly without day", text: "m01:0:", type: 3, interval: 1, cycle: 0,
                  list: "treeViewMonthly", chosen: [], set: null },
                { tag: "yearly without day", text: "y01:0:00:", type: 4, interval: 1, cycle: 0,
                  list: "treeViewYearly", chosen: [], months: ["January"], set: null },
                { tag: "yearly without month", text: "y01:0::03", type: 4, interval: 1, cycle: 0,
                  list: "treeViewYearly", chosen: ["4"], months: [], set: null },
                { tag: "weekly without day", text: "w01:0000000", type: 2, interval: 1,
                  list: "treeView", chosen: [], set: null }
            ]
        }

        function test_load(data) {
            var editor = makeEditor(data.text)
            compare(editor.repeaterTypeSegmentSelected, data.type)
            compare(findChild(editor, "segmentGrid").currentIndex, data.type)
            compare(editor.repeatInterval, data.interval)
            compare(findChild(editor, "repeatDaySpecifierInputNumber").text, "" + data.interval)
            compare(findChild(editor, "repeatDaySpecifierControl").visible, data.type !== 0)
            if (data.unit !== undefined)
                compare(findChild(editor, "periodeQualifierText").text, data.unit)
            if (data.cycle !== undefined) {
                var strip = data.type === 3 ? "segmentGridMonthlyCycle" : "segmentGridYearlyCycle"
                compare(findChild(editor, strip).currentIndex, data.cycle)
            }
            if (data.list !== undefined)
                compare(chosenRows(editor, data.list), data.chosen)
            if (data.months !== undefined)
                compare(chosenRows(editor, "treeViewMonthInYearly"), data.months)
            compare(updated.count, 0)
            compare(editor.dtsRepeatChanged, "")
            clickChild(editor, "setButton")
            compare(sent(), data.set === null ? [] : [[data.set]])
        }

        // Only the panels of the chosen type show.
        function test_panels_data() {
            return [
                { tag: "none", type: 0, shown: [] },
                { tag: "daily", type: 1, shown: ["repeatDaySpecifierControl"] },
                { tag: "weekly", type: 2, shown: ["repeatDaySpecifierControl", "repeatWeeklyDetailControl"] },
                { tag: "monthly", type: 3, shown: ["repeatDaySpecifierControl", "repeatMonthlyCycleSegmentControl",
                                                   "repeatMonthlyDetailControl"] },
                { tag: "yearly", type: 4, shown: ["repeatDaySpecifierControl", "repeatYearlyCycleSegmentControl",
                                                  "repeatMonthInYearlyDetailControl", "repeatYearlyDetailControl"] }
            ]
        }

        function test_panels(data) {
            var editor = makeEditor()
            clickChild(editor, "segmentGridCell" + data.type)
            var panels = ["repeatDaySpecifierControl", "repeatWeeklyDetailControl", "repeatMonthlyCycleSegmentControl",
                          "repeatMonthlyDetailControl", "repeatYearlyCycleSegmentControl",
                          "repeatMonthInYearlyDetailControl", "repeatYearlyDetailControl"]
            compare(panels.filter(function(name) { return findChild(editor, name).visible }), data.shown)
        }

        // Each step is a click; after each the composed text and one emission follow.
        function test_edits_data() {
            return [
                { tag: "fresh monthly", load: undefined, steps: ["segmentGridCell3"], texts: ["m01:1:00"] },
                { tag: "fresh yearly", load: undefined, steps: ["segmentGridCell4"], texts: ["y01:1:00:00"] },
                { tag: "none composes empty", load: "d03", steps: ["segmentGridCell0"], texts: [""] },
                { tag: "monthly cycles", load: "m01:1:00",
                  steps: ["segmentGridMonthlyCycleCell3", "segmentGridMonthlyCycleCell0", "treeViewMonthlyRow14"],
                  texts: ["m01:3:00", "m01:0:", "m01:0:14"] },
                { tag: "current cycle does nothing", load: "m01:2:03", steps: ["segmentGridMonthlyCycleCell2"],
                  texts: [] },
                { tag: "yearly cycle keeps the month", load: "y01:0:05:20",
                  steps: ["segmentGridYearlyCycleCell2", "treeViewYearlyRow3", "treeViewMonthInYearlyRow0"],
                  texts: ["y01:2:05:", "y01:2:05:03", "y01:2:00:03"] },
                { tag: "minus stops at 1", load: "d01", steps: ["repeatDaySpecifierButtonLeftControl"], texts: ["d01"] },
                { tag: "plus stops at 99", load: "d98",
                  steps: ["repeatDaySpecifierButtonRightControl", "repeatDaySpecifierButtonRightControl"],
                  texts: ["d99", "d99"] },
                { tag: "plus without a day", load: "m01:0:", steps: ["repeatDaySpecifierButtonRightControl"],
                  texts: ["m02:0:"] },
                { tag: "weekdays on and off", load: "w01:1000000",
                  steps: ["treeViewRow1", "treeViewRow0", "treeViewRow1"],
                  texts: ["w01:1100000", "w01:0100000", "w01:0000000"] }
            ]
        }

        function test_edits(data) {
            var editor = makeEditor(data.load)
            for (var i = 0; i < data.steps.length; ++i)
                clickChild(editor, data.steps[i])
            compare(updated.count, data.texts.length)
            if (data.texts.length > 0)
                compare(editor.dtsRepeatChanged, data.texts[data.texts.length - 1])
            compare(sent().length, 0)
        }

        // Set writes the rule once it is whole; until then it is greyed out, the bar says what is
        // missing and a click writes nothing.
        function test_setWaitsForACompleteRule_data() {
            return [
                { tag: "weekly, no weekday", load: "w01:0100000", steps: ["treeViewRow1"], hint: "Pick a weekday",
                  finish: ["treeViewRow3"], sent: "w01:0001000" },
                { tag: "monthly, no day", load: "m01:1:00", steps: ["segmentGridMonthlyCycleCell0"], hint: "Pick a day",
                  finish: ["treeViewMonthlyRow9"], sent: "m01:0:09" },
                { tag: "monthly weekday, no day", load: "m01:0:04", steps: ["segmentGridMonthlyCycleCell2"],
                  hint: "Pick a day", finish: ["treeViewMonthlyRow1"], sent: "m01:2:01" },
                { tag: "yearly, no day", load: "y01:0:05:20", steps: ["segmentGridYearlyCycleCell2"], hint: "Pick a day",
                  finish: ["treeViewYearlyRow3"], sent: "y01:2:05:03" },
                { tag: "yearly as stored, no month", load: "y01:0:xx:04", steps: [], hint: "Pick a month",
                  finish: ["treeViewMonthInYearlyRow2"], sent: "y01:0:02:04" },
                { tag: "yearly as stored, neither", load: "y01:1::", steps: [], hint: "Pick a month and day",
                  finish: ["treeViewMonthInYearlyRow0", "treeViewYearlyRow6"], sent: "y01:1:00:06" },
                { tag: "yearly as once written without month", load: "y01:0::03", steps: [], hint: "Pick a month",
                  finish: ["treeViewMonthInYearlyRow2"], sent: "y01:0:02:03" }
            ]
        }

        function test_setWaitsForACompleteRule(data) {
            var editor = makeEditor(data.load)
            var set = findChild(editor, "setButton")
            var hint = findChild(editor, "missingChoiceLabel")
            data.steps.forEach(function(name) { clickChild(editor, name) })
            compare(hint.text, data.hint)
            verify(hint.visible && hint.width > 0)
            compare(set.enabled, false)
            verify(set.opacity < 1)
            clickChild(editor, "setButton")
            compare(sent(), [])
            data.finish.forEach(function(name) { clickChild(editor, name) })
            compare(hint.text, "")
            compare(set.enabled, true)
            compare(set.opacity, 1)
            clickChild(editor, "setButton")
            compare(sent(), [[data.sent]])
            clickChild(editor, "removeButton")
            compare(sent(), [[data.sent], [""]])
        }

        // Whatever the editor composes, with any field left open, reads back into the same fields.
        function test_composedTextReadsBack_data() {
            return [
                { tag: "monthly", type: 3, cycle: 2, day: 4 },
                { tag: "monthly, no day", type: 3, cycle: 0, day: 0 },
                { tag: "yearly", type: 4, cycle: 0, month: 3, day: 20 },
                { tag: "yearly, no day", type: 4, cycle: 1, month: 12, day: 0 },
                { tag: "yearly, no month", type: 4, cycle: 0, month: 0, day: 4 },
                { tag: "yearly, neither", type: 4, cycle: 5, month: 0, day: 0 }
            ]
        }

        function test_composedTextReadsBack(data) {
            var fields = function(editor) {
                return data.type === 3 ? [editor.monthlySegmentSelected, editor.dayOfMonthCheck]
                                       : [editor.yearlySegmentSelected, editor.monthInYearCheck, editor.dayInYearCheck]
            }
            var writer = makeEditor("d01")
            writer.repeatInterval = 3
            if (data.type === 3) {
                writer.monthlySegmentSelected = data.cycle
                writer.dayOfMonthCheck = data.day
            } else {
                writer.yearlySegmentSelected = data.cycle
                writer.monthInYearCheck = data.month
                writer.dayInYearCheck = data.day
            }
            clickChild(writer, "segmentGridCell" + data.type)
            var text = writer.dtsRepeatChanged
            var reader = makeEditor(text)
            compare(reader.repeaterTypeSegmentSelected, data.type, text)
            compare(reader.repeatInterval, 3, text)
            compare(fields(reader), fields(writer), text)
            compare(reader.missingChoice, writer.missingChoice, text)
        }

        // Loading a rule keeps the fields its text does not carry.
        function test_fieldsOutliveALoad() {
            var editor = makeEditor("y01:3:06:02")
            editor.dtsRepeatString = "d02"
            clickChild(editor, "segmentGridCell4")
            compare(editor.dtsRepeatChanged, "y02:3:06:02")
        }

        function test_layout_data() {
            var rows = []
            ;[1, 1.5, 2].forEach(function(s) {
                rows.push({ tag: "inline s" + s, scale: s, buttons: true, inset: true })
                rows.push({ tag: "pop-over s" + s, scale: s, buttons: false, inset: false })
                rows.push({ tag: "buttons without inset s" + s, scale: s, buttons: true, inset: false })
            })
            return rows
        }

        function test_layout(data) {
            var s = data.scale
            var editor = makeEditor("w01:1000000", { pixelScaleFactor: s, showInlineButtons: data.buttons,
                                                     insetContent: data.inset })
            var content = findChild(editor, "contentPickerRect")
            var bar = findChild(editor, "contentButtonBar")
            compare(editor.width, 320 * s)
            compare(content.x, data.inset ? 38 * s : 0)
            compare(content.height, editor.height - (data.buttons ? 48 * s : 0))
            compare(bar.visible, data.buttons)
            compare(bar.x, 38 * s)
            compare(findChild(editor, "repeatSegmentControlRect").height, 25 * s)
            compare(findChild(editor, "repeatDaySpecifierControl").height, 27 * s)
            compare(findChild(editor, "segmentGrid").cellWidth, Math.round(content.width / 5) - s)
            compare(findChild(editor, "treeViewRow0").height, 22 * s)
            var image = findChild(findChild(editor, "treeViewRow0"), "checkImage")
            compare(image.status, Image.Ready)
            verify(image.source.toString().indexOf("CheckBox2DarkChecked16px" + (s >= 2 ? "@2x" : "") + ".png") > 0)
        }

        function test_darkStyle() {
            var editor = makeEditor("w01:0100000", { darkBackgroundUIStyle: true })
            var unchecked = findChild(findChild(editor, "treeViewRow0"), "checkImage")
            var checked = findChild(findChild(editor, "treeViewRow1"), "checkImage")
            verify(unchecked.source.toString().indexOf("CheckBox2WhiteUnchecked16px.png") > 0)
            verify(checked.source.toString().indexOf("CheckBox2WhiteChecked16px.png") > 0)
            compare(checked.status, Image.Ready)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var s = data.scale
            ;["w02:0101010", "m01:2:05", "y01:0:11:24"].forEach(function(text) {
                var editor = makeEditor(text, { pixelScaleFactor: s })
                waitForRendering(editor)
                Harness.grab(editor, "PickerRepeatInline-" + text.charAt(0) + "-s" + s)
                editor.destroy()
            })
        }
    }
}
