import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "."

// The filter bar's month calendar: its cells' looks, the month layout, the reported day text and
// the header buttons.
Item {
    id: scene
    width: 600
    height: 500

    // Cells call doOp by name on whatever declares them.
    property var ops: []
    function doOp(opcode, operation) {
        ops.push([opcode, "" + operation])
    }

    Component {
        id: cellComponent
        MapExtBarCalendarPickerButton { width: 40; height: 40 }
    }
    Component {
        id: pickerComponent
        MapExtBarCalendarPicker { width: 224 }
    }

    TestCase {
        name: "MapExtBarCalendarPicker"
        when: windowShown

        function init() {
            Harness.reset()
            scene.ops = []
        }

        function make(scale) {
            var picker = createTemporaryObject(pickerComponent, scene, { pixelScaleFactor: scale || 1 })
            var last = findChild(picker, "xld57")
            tryVerify(function() { return Harness.settled(last) })
            return picker
        }

        function cell(picker, name) {
            var c = findChild(picker, name)
            verify(c !== null, name)
            return c
        }

        // The day numbers of the grid in reading order, "" for a blank cell.
        function days(picker) {
            var out = []
            for (var r = 0; r < 6; ++r)
                for (var c = 1; c <= 7; ++c)
                    out.push(cell(picker, "xld" + r + c).operation)
            return out
        }

        function selectedDays(picker) {
            var out = []
            for (var r = 0; r < 6; ++r)
                for (var c = 1; c <= 7; ++c) {
                    var x = cell(picker, "xld" + r + c)
                    if (x.selected)
                        out.push(x.operation)
                }
            return out
        }

        function click(item) {
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function reported() {
            return Harness.calls("QtHandler.pickerbarCalendarSelectionChanged").map(function(a) { return a[0] })
        }

        function test_cellLook_data() {
            return [
                { tag: "live day", mode: true, enabled: true, selected: false, shade: "#50b5b5b5", label: "black" },
                { tag: "selected day", mode: true, enabled: true, selected: true, shade: "#0068d9", label: "white" },
                { tag: "blank", mode: true, enabled: false, selected: false, shade: "transparent", label: "black" },
                { tag: "selected blank", mode: true, enabled: false, selected: true, shade: "#717171", label: "white" },
                { tag: "weekday", mode: false, enabled: false, selected: false, shade: "transparent", label: "black" },
                { tag: "weekday selected", mode: false, enabled: false, selected: true, shade: "transparent",
                  label: "black" },
                { tag: "weekday dark", mode: false, enabled: false, selected: true, dark: true, shade: "transparent",
                  label: "white" },
                { tag: "live day dark", mode: true, enabled: true, selected: false, dark: true, shade: "#50b5b5b5",
                  label: "white" },
                { tag: "selected day dark", mode: true, enabled: true, selected: true, dark: true, shade: "#0068d9",
                  label: "white" },
            ]
        }

        function test_cellLook(data) {
            var c = createTemporaryObject(cellComponent, scene, { buttonMode: data.mode,
                                                                    filterBarDarkUIStyle: !!data.dark })
            c.enabled = data.enabled
            c.selected = data.selected
            verify(Qt.colorEqual(findChild(c, "shade").color, data.shade), "" + findChild(c, "shade").color)
            verify(Qt.colorEqual(findChild(c, "buttonText").color, data.label), "" + findChild(c, "buttonText").color)
        }

        function test_cellClickRunsItsOperationWhateverItsFlag_data() {
            return [
                { tag: "day", enabled: true, opcode: "d", text: "9", dims: true },
                { tag: "blank", enabled: false, opcode: "", text: "", dims: false },
                { tag: "no op", enabled: true, opcode: "d", text: "9", runOp: false, dims: true },
            ]
        }

        function test_cellClickRunsItsOperationWhateverItsFlag(data) {
            var c = createTemporaryObject(cellComponent, scene, { enabled: data.enabled, opcode: data.opcode,
                                                                    operation: data.text,
                                                                    runOp: data.runOp !== false })
            var clicked = signalSpy.createObject(c, { target: c, signalName: "clicked" })
            var shade = findChild(c, "shade")
            mousePress(c, 20, 20)
            compare(shade.opacity, data.dims ? 0.4 : 1)
            mouseRelease(c, 20, 20)
            compare(shade.opacity, 1)
            verify(c.selected)
            compare(scene.ops, data.runOp === false ? [] : [[data.opcode, data.text]])
            compare(clicked.count, 1)
        }

        function test_cellTodayMarkerAndAutoscale() {
            var c = createTemporaryObject(cellComponent, scene, { width: 40, height: 30, autoscaleFontSize: true })
            c.framed = true
            verify(findChild(c, "todayMarker").visible)
            compare(findChild(c, "buttonText").font.pixelSize, 18)
            c.width = 30
            c.height = 40
            c.framed = false
            verify(!findChild(c, "todayMarker").visible)
            compare(findChild(c, "buttonText").font.pixelSize, 18)
        }

        function test_monthLayout_data() {
            var blank = function(n) { var a = []; for (var i = 0; i < n; ++i) a.push(""); return a }
            var run = function(n) { var a = []; for (var i = 1; i <= n; ++i) a.push("" + i); return a }
            return [
                { tag: "February 2015", dts: "2015-02-10 08:00:00 +0000", grid: run(28).concat(blank(14)),
                  title: "February 2015" },
                { tag: "August 2015", dts: "2015-08-10 08:00:00 +0000", grid: blank(6).concat(run(31), blank(5)),
                  title: "August 2015" },
                { tag: "February 1900", dts: "1900-02-01 08:00:00 +0000", grid: blank(4).concat(run(28), blank(10)),
                  title: "February 1900" },
                { tag: "February 2000", dts: "2000-02-01 08:00:00 +0000", grid: blank(2).concat(run(29), blank(11)),
                  title: "February 2000" },
                { tag: "February 2016", dts: "2016-02-01 08:00:00 +0000", grid: blank(1).concat(run(29), blank(12)),
                  title: "February 2016" },
                { tag: "a year below 100", dts: "0042-03-05 08:00:00 +0000", title: "March 42" },
            ]
        }

        function test_monthLayout(data) {
            var picker = make()
            picker.preselectDTS(data.dts)
            if (data.grid)
                compare(days(picker), data.grid)
            compare(findChild(picker, "dateNavLabel").text, data.title)
            compare(selectedDays(picker), [data.dts.substring(8, 10).replace(/^0/, "")])
            compare(cell(picker, "xlwd1").operation, "Su")
            compare(cell(picker, "xlwd7").operation, "Sa")
            compare(reported(), [])
        }

        // In German and French the week begins on Monday: 1 August 2015, a Saturday, stands in the
        // sixth column.
        function test_weekBeginsOnTheLanguagesFirstDay_data() {
            return [
                { tag: "German", lang: "de", head: "Mo", tail: "So" },
                { tag: "French", lang: "fr", head: "Lu", tail: "Di" }
            ]
        }

        function test_weekBeginsOnTheLanguagesFirstDay(data) {
            Harness.setLanguage(data.lang)
            var picker = make()
            picker.preselectDTS("2015-08-10 08:00:00 +0000")
            var grid = days(picker)
            compare(grid.indexOf("1"), 5)
            compare(grid.indexOf("31"), 35)
            compare(cell(picker, "xlwd1").operation, data.head)
            compare(cell(picker, "xlwd7").operation, data.tail)
            compare(selectedDays(picker), ["10"])
        }

        function test_reportedTextCarriesTheZoneOffset_data() {
            return [
                { tag: "UTC", zone: "UTC", offset: "-0000" },
                { tag: "+05:30", zone: "Asia/Kolkata", offset: "+0530" },
                { tag: "-05:00", zone: "America/Bogota", offset: "-0500" },
            ]
        }

        function test_reportedTextCarriesTheZoneOffset(data) {
            Harness.setTimeZone(data.zone)
            var picker = make()
            picker.preselectDTS("2017-08-01 23:15:00 +0200")
            var before = new Date()
            click(cell(picker, "xld14")) // 9 August 2017: a Wednesday in the second row
            var sent = reported()
            compare(sent.length, 1)
            verify(/^2017-08-09 \d\d:\d\d:00 [+-]\d{4}$/.test(sent[0]), sent[0])
            compare(sent[0].substring(20), data.offset)
            // The time of day is the one at which the picker loaded the date, never the text's 23:15.
            var hhmm = sent[0].substring(11, 16)
            var now = new Date()
            verify(hhmm === Qt.formatTime(before, "hh:mm") || hhmm === Qt.formatTime(now, "hh:mm"), hhmm)
            compare(picker.sqlDTS, sent[0])
            compare(selectedDays(picker), ["9"])
        }

        // The day on which the clocks change is laid out and marked on its own day, also where the
        // clocks go forward at midnight; picking the day reports it.
        function test_clockChangeDay_data() {
            return [
                { tag: "UTC", zone: "UTC", date: [2030, 3, 31] },
                { tag: "Sydney", zone: "Australia/Sydney", date: [2030, 10, 6] },
                { tag: "Kolkata", zone: "Asia/Kolkata", date: [2030, 3, 31] },
                { tag: "Berlin", zone: "Europe/Berlin", date: [2030, 3, 31] },
                { tag: "Santiago, at midnight", zone: "America/Santiago", date: [2030, 9, 8] },
            ]
        }

        function test_clockChangeDay(data) {
            Harness.setTimeZone(data.zone)
            var picker = make()
            var d = data.date
            var text = d[0] + "-" + (d[1] < 10 ? "0" : "") + d[1] + "-" + (d[2] < 10 ? "0" : "") + d[2]
            picker.preselectDTS(text + " 09:00:00 +0000")
            compare([picker.theYear, picker.theMonth, picker.theDay], d)
            compare(selectedDays(picker), ["" + d[2]])
            // The 1st stands in the column of its weekday.
            compare(days(picker).indexOf("1"), new Date(Date.UTC(d[0], d[1] - 1, 1)).getUTCDay())
            picker.loadNow()
            compare(selectedDays(picker), [])
            picker.preselectDTS(text + " 09:00:00 +0000")
            var cells = []
            for (var r = 0; r < 6; ++r)
                for (var c = 1; c <= 7; ++c)
                    if (cell(picker, "xld" + r + c).operation === "" + d[2])
                        cells.push(cell(picker, "xld" + r + c))
            compare(cells.length, 1)
            click(cells[0])
            compare(reported().length, 1)
            compare(reported()[0].substring(0, 10), text)
            compare(selectedDays(picker), ["" + d[2]])
        }

        function test_dayPickedAfterPagingIsTheShownMonth() {
            var picker = make()
            picker.preselectDTS("2017-01-31 10:00:00 +0000")
            click(findChild(picker, "dateNavRight"))
            compare(findChild(picker, "dateNavLabel").text, "February 2017")
            compare(selectedDays(picker), [])
            // A blank cell (after 28 February) and a weekday label pick nothing and report nothing.
            click(cell(picker, "xld51"))
            click(cell(picker, "xlwd3"))
            compare(reported(), [])
            verify(!cell(picker, "xld51").selected)
            compare(findChild(picker, "dateNavLabel").text, "February 2017")
            click(cell(picker, "xld21")) // 12 February 2017
            var sent = reported()
            compare(sent.length, 1)
            compare(sent[0].substring(0, 10), "2017-02-12")
            compare(selectedDays(picker), ["12"])
            click(findChild(picker, "dateNavLeft"))
            compare(selectedDays(picker), [])
        }

        function test_headerButtonsWrapTheYear() {
            var picker = make()
            picker.preselectDTS("2017-01-15 10:00:00 +0000")
            click(findChild(picker, "dateNavLeft"))
            compare(findChild(picker, "dateNavLabel").text, "December 2016")
            compare([picker.displayMonth, picker.displayYear], [12, 2016])
            click(findChild(picker, "dateNavRight"))
            compare(findChild(picker, "dateNavLabel").text, "January 2017")
            compare(selectedDays(picker), ["15"])
            click(findChild(picker, "dateNavRight"))
            click(findChild(picker, "dateNavRight"))
            compare([picker.displayMonth, picker.displayYear], [3, 2017])
            compare(Harness.calls("QtHandler"), [])
        }

        function test_todayButtonKeepsTheSelectionLoadNowClearsIt() {
            var picker = make()
            var now = new Date()
            var ahead = new Date(now.getFullYear(), now.getMonth() + 2, 1)
            var dts = Qt.formatDate(new Date(now.getFullYear(), now.getMonth(), 1), "yyyy-MM-dd") + " 10:00:00 +0000"
            picker.preselectDTS(dts)
            click(findChild(picker, "dateNavRight"))
            click(findChild(picker, "dateNavRight"))
            compare(picker.displayMonth, ahead.getMonth() + 1)
            click(findChild(picker, "dateNavToday"))
            compare(picker.displayMonth, now.getMonth() + 1)
            verify(picker.enabled)
            compare(selectedDays(picker), ["1"])
            var framed = 0
            for (var r = 0; r < 6; ++r)
                for (var c = 1; c <= 7; ++c)
                    if (cell(picker, "xld" + r + c).framed) {
                        ++framed
                        compare(cell(picker, "xld" + r + c).operation, "" + now.getDate())
                    }
            compare(framed, 1)

            picker.loadNow()
            verify(!picker.enabled)
            compare(selectedDays(picker), [])
            compare(picker.displayMonth, now.getMonth() + 1)
            compare(Harness.calls("QtHandler"), [])
        }

        function test_unreadableTextClearsTheSelection() {
            var picker = make()
            picker.preselectDTS("2017-08-09 10:00:00 +0000")
            picker.preselectDTS("not a date")
            verify(!picker.enabled)
            compare(selectedDays(picker), [])
        }

        function test_looksAtScale_data() {
            return [ { tag: "s1", scale: 1, suffix: "" }, { tag: "s2", scale: 2, suffix: "@2x" } ]
        }

        function test_looksAtScale(data) {
            var picker = make(data.scale)
            picker.width = 224 * data.scale
            picker.preselectDTS("2017-08-09 10:00:00 +0000")
            compare(findChild(picker, "dateNavLeft").y, 4)
            compare(findChild(picker, "dateNavRight").children[0].source,
                    "qrc:/QMLUI/Map/pics/CalendarNextButton12px" + data.suffix + ".png")
            picker.filterBarDarkUIStyle = true
            verify(Qt.colorEqual(findChild(picker, "dateNavLabel").color, "white"))
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.exposed(sheet) })
            Harness.grab(sheet, "MapExtBarCalendarPicker")
        }
    }

    Component { id: signalSpy; SignalSpy {} }
    Component {
        id: sheetComponent
        GrabSheet {
            columns: 2
            Rectangle {
                width: 224; height: 300; color: "#f8f8fa"
                MapExtBarCalendarPicker {
                    anchors.left: parent.left; anchors.right: parent.right
                    Component.onCompleted: preselectDTS("2017-08-09 10:00:00 +0000")
                }
            }
            Rectangle {
                width: 224; height: 300; color: "#2b2f36"
                MapExtBarCalendarPicker {
                    anchors.left: parent.left; anchors.right: parent.right; filterBarDarkUIStyle: true
                    Component.onCompleted: loadNow()
                }
            }
        }
    }
}
