import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/Map/PickerCalendarHelperJS.js" as XACalJS

Item {
    id: scene
    width: 840
    height: 420

    // What the hosts of the calendar provide.
    Text { id: footerLabel }

    Component {
        id: calendarComponent
        PickerReviewDateInline { width: 408; height: 204 }
    }
    Component {
        id: asynchronousLoader
        Loader { asynchronous: true; sourceComponent: calendarComponent }
    }

    // The calendar as the helper script sees it, for the script on its own: its repeaters hand
    // out the cells made so far.
    QtObject {
        id: pickerCalendar
        property bool enabled: true
        property string theTime: "14:25:00"
        property int theDay: 5
        property int theMonth: 3
        property int theYear: 2031
        property int displayMonth: 3
        property int displayYear: 2031
        property string currentMonth
        property string currentYear
    }
    QtObject { id: timePicker; property bool enabled: true }
    Component {
        id: cellDouble
        QtObject {
            property bool enabled
            property bool framed
            property bool selected
            property bool runOp
            property string opcode
            property var operation
        }
    }
    Component {
        id: repeaterDouble
        QtObject {
            property var cells: []
            function itemAt(i) { return i < cells.length ? cells[i] : null }
        }
    }
    property QtObject weekdayCells
    property QtObject dayCells
    property QtObject amCells
    property QtObject pmCells
    property QtObject minuteCells

    TestCase {
        name: "PickerReviewDateInline"
        when: windowShown

        readonly property var zones: [
            { zone: "UTC", summer: "+0000", winter: "+0000" },
            { zone: "Europe/Berlin", summer: "+0200", winter: "+0100" },
            { zone: "America/New_York", summer: "-0400", winter: "-0500" },
            { zone: "Asia/Kolkata", summer: "+0530", winter: "+0530" },
            { zone: "America/St_Johns", summer: "-0230", winter: "-0330" }
        ]

        function init() {
            Harness.reset()
            footerLabel.text = ""
        }

        function calendarFor(text, type) {
            var calendar = createTemporaryObject(calendarComponent, scene, { pickerType_: type || 0 })
            calendar.sqlDTS = text
            calendar.initFromSQLDTS()
            // The grids place their cells when the window polishes.
            waitForRendering(calendar)
            return calendar
        }

        function cell(calendar, name) {
            var found = findChild(calendar, name)
            verify(found !== null, name)
            return found
        }

        function clickCell(calendar, name) {
            var c = cell(calendar, name)
            mouseClick(c, c.width / 2, c.height / 2)
        }

        function dayCellNames(calendar) {
            var names = []
            for (var row = 0; row < 6; ++row) {
                for (var col = 1; col <= 7; ++col) {
                    var name = "xld" + row + col
                    if (cell(calendar, name).opcode === "d")
                        names.push(name + "=" + cell(calendar, name).operation)
                }
            }
            return names
        }

        function reports() {
            return Harness.calls("QtHandler.dateChanged")
        }

        // Day 1 lands on its weekday's cell, the month's days follow on without gaps and every
        // other cell is blank.
        function test_grid_data() {
            return [
                { tag: "July 2017", text: "2017-07-15 10:00:00", first: "xld07", last: "xld52", days: 31 },
                { tag: "February 2015 in four rows", text: "2015-02-10 10:00:00", first: "xld01", last: "xld37", days: 28 },
                { tag: "February 2000", text: "2000-02-01 10:00:00", first: "xld03", last: "xld43", days: 29 },
                { tag: "February 2016", text: "2016-02-01 10:00:00", first: "xld02", last: "xld42", days: 29 },
                { tag: "February 1900", text: "1900-02-01 10:00:00", first: "xld05", last: "xld44", days: 28 },
                { tag: "February 2017", text: "2017-02-01 10:00:00", first: "xld04", last: "xld43", days: 28 }
            ]
        }

        function test_grid(data) {
            var calendar = calendarFor(data.text)
            var names = dayCellNames(calendar)
            compare(names.length, data.days)
            compare(names[0], data.first + "=1")
            compare(names[names.length - 1], data.last + "=" + data.days)
            for (var i = 1; i < names.length; ++i)
                compare(names[i].split("=")[1], "" + (i + 1))
            compare(cell(calendar, "xlwd1").operation, "Su")
            compare(cell(calendar, "xlwd7").operation, "Sa")
            compare(calendar.currentYear, data.text.substring(0, 4))
            compare(reports().length, 0)
        }

        // In German and French the week begins on Monday: 1 July 2017, a Saturday, stands in the
        // sixth column under "Sa", and a day picked there is still that day.
        function test_weekBeginsOnTheLanguagesFirstDay_data() {
            return [
                { tag: "German", lang: "de", head: "Mo", tail: "So", saturday: "Sa" },
                { tag: "French", lang: "fr", head: "Lu", tail: "Di", saturday: "Sa" }
            ]
        }

        function test_weekBeginsOnTheLanguagesFirstDay(data) {
            Harness.setLanguage(data.lang)
            var calendar = calendarFor("2017-07-15 10:00:00")
            var names = dayCellNames(calendar)
            compare(names[0], "xld06=1")
            compare(names[names.length - 1], "xld51=31")
            compare(cell(calendar, "xlwd1").operation, data.head)
            compare(cell(calendar, "xlwd6").operation, data.saturday)
            compare(cell(calendar, "xlwd7").operation, data.tail)
            clickCell(calendar, "xld11")
            compare(calendar.sqlDTS.substring(0, 10), "2017-07-03")
        }

        // German and French read the clock in 24 hours: the hours are 0 to 23 without AM and PM,
        // and an hour picked is that hour.
        function test_clockOfTheLanguage_data() {
            return [
                { tag: "English", lang: "", first: 12, last: 11, am: "AM", pm: "PM" },
                { tag: "German", lang: "de", first: 0, last: 23, am: "", pm: "" },
                { tag: "French", lang: "fr", first: 0, last: 23, am: "", pm: "" }
            ]
        }

        function test_clockOfTheLanguage(data) {
            Harness.setLanguage(data.lang)
            var calendar = calendarFor("2017-07-15 10:00:00")
            compare("" + cell(calendar, "xlt01").operation, "" + data.first)
            compare("" + cell(calendar, "xlt36").operation, "" + data.last)
            compare(findChild(calendar, "timePickerAMLabel").text, data.am)
            compare(findChild(calendar, "timePickerPMLabel").text, data.pm)
            clickCell(calendar, "xlt01")
            compare(calendar.sqlDTS.substring(11, 16), "00:00")
            clickCell(calendar, "xlt36")
            clickCell(calendar, "xlm14")
            compare(calendar.sqlDTS.substring(11, 16), "23:35")
        }

        // A review date picked on 4 May or 10 January 2017 at 14:35 carries the offset of that
        // day, whatever today's is; start and due dates carry 09:00:00.
        function test_compose_data() {
            var rows = []
            zones.forEach(function(z) {
                rows.push({ tag: z.zone + " review summer", zone: z.zone, type: 0, load: "2017-05-01 10:00:00",
                            clicks: ["xld05", "xlt23", "xlm14"], field: "review_dt",
                            expected: "2017-05-04 14:35:00 " + z.summer })
                rows.push({ tag: z.zone + " review winter", zone: z.zone, type: 0, load: "2017-01-01 10:00:00",
                            clicks: ["xld13", "xlt23", "xlm14"], field: "review_dt",
                            expected: "2017-01-10 14:35:00 " + z.winter })
                rows.push({ tag: z.zone + " start", zone: z.zone, type: 1, load: "2017-05-01 00:00:00",
                            clicks: ["xld05"], field: "start_dt", expected: "2017-05-04 09:00:00 " + z.summer })
                rows.push({ tag: z.zone + " due", zone: z.zone, type: 2, load: "2017-01-01 18:00:00",
                            clicks: ["xld13"], field: "end_dt", expected: "2017-01-10 09:00:00 " + z.winter })
            })
            return rows
        }

        function test_compose(data) {
            Harness.setTimeZone(data.zone)
            var calendar = calendarFor(data.load, data.type)
            data.clicks.forEach(function(name) { clickCell(calendar, name) })
            var calls = reports()
            compare(calls.length, data.clicks.length)
            compare(calls[calls.length - 1], [data.field, data.expected, false])
            compare(calendar.sqlDTS, data.expected)
            compare(calendar.sqlDTS.length, 25)
        }

        function test_load_data() {
            var rows = []
            zones.forEach(function(z) {
                rows.push({ tag: z.zone + " midnight", zone: z.zone, type: 0, text: "2017-05-04 00:00:00",
                            day: "xld05", hour: "", minute: "",
                            footer: "Reminder on 2017-05-04 00:00:00 " + z.summer })
                rows.push({ tag: z.zone + " afternoon", zone: z.zone, type: 0, text: "2017-05-04 14:37:12",
                            day: "xld05", hour: "xlt23", minute: "xlm14",
                            footer: "Reminder on 2017-05-04 14:37:00 " + z.summer })
                rows.push({ tag: z.zone + " start", zone: z.zone, type: 1, text: "2017-01-10 09:00:00",
                            day: "xld13", hour: "xlt14", minute: "xlm01", footer: "Start on 2017-01-10" })
            })
            return rows
        }

        function test_load(data) {
            Harness.setTimeZone(data.zone)
            var calendar = calendarFor(data.text, data.type)
            verify(calendar.enabled)
            compare(calendar.currentMonth, data.text.substring(5, 7) === "05" ? "May" : "January")
            compare(footerLabel.text, data.footer)
            var selected = []
            findAllCells(calendar).forEach(function(c) {
                if (c.selected)
                    selected.push(c.objectName)
            })
            var expected = [data.day]
            if (data.hour !== "")
                expected.push(data.hour, data.minute)
            compare(selected.sort(), expected.sort())
            compare(findChild(calendar, "timePicker").enabled, data.hour !== "")
            compare(reports().length, 0)
        }

        function findAllCells(calendar) {
            var cells = []
            for (var row = 0; row < 6; ++row)
                for (var col = 1; col <= 7; ++col)
                    cells.push(cell(calendar, "xld" + row + col))
            for (var r = 0; r < 4; ++r)
                for (var c = 1; c <= 6; ++c)
                    cells.push(cell(calendar, "xlt" + r + c))
            for (var m = 0; m < 2; ++m)
                for (var k = 1; k <= 6; ++k)
                    cells.push(cell(calendar, "xlm" + m + k))
            return cells
        }

        // An empty text, or one that names no date in the stored form, shows the current month
        // with today framed, nothing chosen, and the footer of an unset date.
        function test_noDate_data() {
            return [
                { tag: "empty review", text: "", type: 0, footer: "No Reminder" },
                { tag: "empty start", text: "", type: 1, footer: "Start Date not set" },
                { tag: "empty due", text: "", type: 2, footer: "Due Date not set" },
                { tag: "day format", text: "04.05.2017 14:35:00", type: 0, footer: "No Reminder" },
                { tag: "month 13", text: "2017-13-04 14:35:00", type: 0, footer: "No Reminder" },
                { tag: "30 February", text: "2017-02-30 14:35:00", type: 0, footer: "No Reminder" },
                { tag: "hour 24", text: "2017-05-04 24:00:00", type: 0, footer: "No Reminder" },
                { tag: "too short", text: "2017-05-04 14:35", type: 1, footer: "Start Date not set" }
            ]
        }

        function test_noDate(data) {
            var calendar = calendarFor(data.text, data.type)
            var now = new Date()
            verify(!calendar.enabled)
            compare(calendar.displayMonth, now.getMonth() + 1)
            compare(calendar.displayYear, now.getFullYear())
            compare(footerLabel.text, data.footer)
            var framed = findAllCells(calendar).filter(function(c) { return c.framed })
            compare(framed.length, 1)
            compare(framed[0].operation, "" + now.getDate())
            compare(findAllCells(calendar).filter(function(c) { return c.selected }).length, 0)
        }

        // AM 12 is midnight, PM 12 noon, PM 1 13 o'clock; an hour keeps the minutes and a minute
        // the hour.
        function test_clockCells_data() {
            return [
                { tag: "AM 12", cell: "xlt01", time: "00:20:00" },
                { tag: "AM 11", cell: "xlt16", time: "11:20:00" },
                { tag: "PM 12", cell: "xlt21", time: "12:20:00" },
                { tag: "PM 1", cell: "xlt22", time: "13:20:00" },
                { tag: "PM 11", cell: "xlt36", time: "23:20:00" },
                { tag: "minute 55", cell: "xlm16", time: "09:55:00" },
                { tag: "minute 0", cell: "xlm01", time: "09:00:00" }
            ]
        }

        function test_clockCells(data) {
            Harness.setTimeZone("UTC")
            var calendar = calendarFor("2017-05-04 09:20:00")
            clickCell(calendar, data.cell)
            compare(calendar.theTime, data.time)
            compare(reports()[0], ["review_dt", "2017-05-04 " + data.time + " +0000", false])
            verify(cell(calendar, data.cell).selected)
        }

        // Without a time chosen a click on the clock sets only what was clicked: the present
        // minute never slips in, and a day alone is a date without a time of day.
        function test_firstPickOnTheClock_data() {
            return [
                { tag: "day alone", cells: ["xld22"], time: "00:00:00" },
                { tag: "hour alone", cells: ["xld22", "xlt14"], time: "09:00:00" },
                { tag: "hour, then minute 45", cells: ["xld22", "xlt14", "xlm15"], time: "09:45:00" },
                { tag: "minute 45, then hour", cells: ["xld22", "xlm15", "xlt14"], time: "09:45:00" }
            ]
        }

        function test_firstPickOnTheClock(data) {
            Harness.setTimeZone("UTC")
            var calendar = calendarFor("")
            for (var i = 0; i < data.cells.length; ++i)
                clickCell(calendar, data.cells[i])
            var all = reports()
            compare(all[all.length - 1][1].substring(10), " " + data.time + " +0000")
        }

        // Header and blank cells report nothing, and neither does the date that is already set.
        function test_cellsWithoutChange_data() {
            return [
                { tag: "weekday header", cell: "xlwd3" },
                { tag: "blank before the 1st", cell: "xld01" },
                { tag: "blank after the 31st", cell: "xld57" },
                { tag: "the chosen day", cell: "xld37" },
                { tag: "the chosen hour", cell: "xlt33" },
                { tag: "the chosen minute", cell: "xlm02" }
            ]
        }

        function test_cellsWithoutChange(data) {
            var calendar = calendarFor("2017-07-22 20:10:00")
            clickCell(calendar, data.cell)
            compare(reports().length, 0)
            compare(calendar.sqlDTS, "2017-07-22 20:10:00")
            compare(calendar.theDay, 22)
        }

        // 31 March, then April shown: a click names 30 April, never 31 April.
        function test_dayKeptInsideTheShownMonth() {
            Harness.setTimeZone("Europe/Berlin")
            var calendar = calendarFor("2017-03-31 10:00:00")
            var next = findChild(calendar, "dateNavRightMouseArea")
            mouseClick(next)
            compare(calendar.currentMonth, "April")
            clickCell(calendar, "xlt24")
            compare(reports()[0], ["review_dt", "2017-04-30 15:00:00 +0200", false])
            mouseClick(next)
            mouseClick(next)
            clickCell(calendar, "xlm02")
            compare(reports()[1], ["review_dt", "2017-06-30 15:10:00 +0200", false])
        }

        // Where the clocks go forward at midnight the changeover day is still marked as chosen.
        function test_dayOfAMidnightClockChange() {
            Harness.setTimeZone("America/Santiago")
            var calendar = calendarFor("2030-09-08 09:00:00")
            compare(dayCellNames(calendar)[0], "xld01=1")
            verify(cell(calendar, "xld11").selected)
            verify(!cell(calendar, "xld07").selected)
        }

        // Stepping over the year's end and back, and the today button, change only what is shown.
        function test_navigation() {
            var calendar = calendarFor("2011-01-15 10:00:00")
            var footer = footerLabel.text
            mouseClick(findChild(calendar, "dateNavLeftMouseArea"))
            compare([calendar.displayMonth, calendar.displayYear], [12, 2010])
            compare(calendar.currentMonth + " " + calendar.currentYear, "December 2010")
            compare(dayCellNames(calendar)[0], "xld04=1")
            mouseClick(findChild(calendar, "dateNavRightMouseArea"))
            compare([calendar.displayMonth, calendar.displayYear], [1, 2011])
            verify(cell(calendar, "xld27").selected)
            mouseClick(findChild(calendar, "dateNavTodayMouseArea"))
            compare(calendar.displayMonth, new Date().getMonth() + 1)
            compare([calendar.theDay, calendar.theMonth, calendar.theYear, calendar.theTime],
                    [15, 1, 2011, "10:00:00"])
            compare(calendar.sqlDTS, "2011-01-15 10:00:00")
            compare(footerLabel.text, footer)
            compare(reports().length, 0)
        }

        function test_dateDeselected() {
            var calendar = calendarFor("2017-05-04 14:35:00", 2)
            calendar.dateDeselected()
            compare(reports(), [["end_dt", "", false]])
            compare(calendar.sqlDTS, "")
            verify(calendar.enabled)
        }

        function test_projectDates() {
            Harness.setTimeZone("UTC")
            var calendar = calendarFor("", 1)
            calendar.targetType = 1
            clickCell(calendar, "xld22")
            var call = reports()[0]
            compare(call[0], "start_dt")
            compare(call[1].substring(10), " 09:00:00 +0000")
            compare(call[2], true)
        }

        // The clock only for reminders; the label and cells before the first load.
        function test_layout_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_layout(data) {
            var s = data.scale
            var calendar = createTemporaryObject(calendarComponent, scene,
                                                 { pixelScaleFactor: s, width: 408 * s, height: 204 * s })
            compare(findChild(calendar, "dateNavLabel").text, "initM initY")
            compare(cell(calendar, "xld01").operation, "")
            var box = findChild(calendar, "box")
            compare(box.width, 190 * s)
            compare(box.height, 184 * s)
            var day = cell(calendar, "xld01")
            compare(day.width, box.width / 7)
            compare(day.height, Math.floor(184 * s / 7 - 12 * s / 7) + s)
            compare(cell(calendar, "xlt01").height, day.height - s)
            var frame = findChild(calendar, "timePickerFrame")
            verify(frame.visible)
            compare(frame.width, 192 * s)
            var minutes = findChild(calendar, "timePickerGridMinutes")
            compare(minutes.mapToItem(calendar, 0, minutes.height).y, 32 * s + 6 * (day.height - s) + 10 * s)
            compare(cell(calendar, "xlm11").operation, "5")
            compare(cell(calendar, "xlm06").operation, "50")
            compare(cell(calendar, "xlt21").operation, "12")
            verify(findChild(calendar, "dateNavLeftImage").source.toString().indexOf(s >= 2 ? "@2x.png" : "12px.png") > 0)
            compare(findChild(calendar, "dateNavLeftImage").status, Image.Ready)
            calendar.pickerType_ = 1
            verify(!frame.visible)
            compare(findChild(calendar, "calendarBox").width, 196 * s)
        }

        // Made asynchronously, the calendar completes before its repeaters have made all their
        // cells, each repeater at its own pace: each grid is drawn as its last cell comes.
        function test_gridsWaitForTheirLastCell() {
            var repeaters = { weekdayCells: 7, dayCells: 42, amCells: 12, pmCells: 12, minuteCells: 12 }
            for (var name in repeaters)
                scene[name] = createTemporaryObject(repeaterDouble, scene)
            var add = function(name, count) {
                for (var i = 0; i < count; ++i) {
                    var cells = scene[name].cells
                    cells.push(createTemporaryObject(cellDouble, scene))
                    scene[name].cells = cells
                    if (name === "weekdayCells" || name === "dayCells")
                        XACalJS.calendarCellAdded()
                    else
                        XACalJS.clockCellAdded()
                }
            }
            // All but the first AM hours and the last days: nothing to draw yet, and no error.
            add("pmCells", 12)
            add("minuteCells", 12)
            add("amCells", 11)
            add("weekdayCells", 7)
            add("dayCells", 41)
            XACalJS.buildClock()
            XACalJS.buildCal(3, 2031)
            compare(pmCells.itemAt(2).operation, undefined)
            compare(dayCells.itemAt(0).operation, undefined)
            add("amCells", 1)
            compare(pmCells.itemAt(2).operation, 2)
            verify(pmCells.itemAt(2).selected) // 14:25
            verify(minuteCells.itemAt(8).selected) // the minute column of 25
            compare(dayCells.itemAt(0).operation, undefined)
            add("dayCells", 1)
            compare(pickerCalendar.currentMonth, "March")
            compare(dayCells.itemAt(6).operation, 1) // 1 March 2031 is a Saturday
            verify(dayCells.itemAt(10).selected)
        }

        function test_asynchronousCalendarIsDrawnWhole() {
            var loader = createTemporaryObject(asynchronousLoader, scene)
            tryCompare(loader, "status", Loader.Ready)
            var calendar = loader.item
            calendar.sqlDTS = "2031-03-05 14:25:00 +0000"
            calendar.initFromSQLDTS()
            tryVerify(function() { return findChild(calendar, "xlm16") !== null && findChild(calendar, "xld56") !== null })
            compare(cell(calendar, "xlt23").operation, "2")
            verify(cell(calendar, "xlt23").selected)
            compare(cell(calendar, "xld07").operation, "1")
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var s = data.scale
            var calendar = createTemporaryObject(calendarComponent, scene,
                                                 { pixelScaleFactor: s, width: 408 * s, height: 204 * s })
            calendar.sqlDTS = "2017-05-04 14:35:00"
            calendar.initFromSQLDTS()
            waitForRendering(calendar)
            Harness.grab(calendar, "PickerReviewDateInline-s" + s)
        }
    }
}
