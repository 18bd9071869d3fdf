import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 720
    height: 520

    // What the task inspector and the map container provide.
    property font labelFont: Qt.font({ family: "Segoe UI", pixelSize: 13 })
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "#222222"
    Item { id: mapLayoutItem; anchors.fill: parent; property real pixelScaleFactor: 1.0 }

    Component {
        id: pickerComponent
        PickerReviewDateInlineForRT { x: 10; y: 10 }
    }

    TestCase {
        name: "PickerReviewDateInlineForRT"
        when: windowShown

        function pad(n) {
            return (n < 10 ? "0" : "") + n
        }

        function range(from, to, step) {
            var list = []
            for (var i = from; i <= to; i += (step || 1))
                list.push(pad(i))
            return list
        }

        // The lists as the map view controller gives them.
        function answerLikeTheController(twelveHours) {
            var months = ["January", "February", "March", "April", "May", "June", "July", "August",
                          "September", "October", "November", "December"]
            var weekdays = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"]
            Harness.setReturn("QtHandler.dayPickerMaxDelta", 700)
            Harness.setReturn("QtHandler.rootObjectWidth", 1000)
            Harness.setReturn("QtHandler.dayPickerModel_HasAMPM", twelveHours)
            Harness.setReturn("QtHandler.dayPickerModel_Days", function(y, m) {
                return range(1, new Date(y, m, 0).getDate())
            })
            Harness.setReturn("QtHandler.dayPickerModel_Months", months)
            Harness.setReturn("QtHandler.dayPickerModel_Years", function(a, b) {
                var years = []
                for (var y = a; y <= b; ++y)
                    years.push("" + y)
                return years
            })
            Harness.setReturn("QtHandler.dayPickerModel_Hours", twelveHours ? range(1, 12) : range(0, 23))
            Harness.setReturn("QtHandler.dayPickerModel_Minutes", range(0, 55, 5))
            Harness.setReturn("QtHandler.dayPickerModel_AMPM", ["AM", "PM"])
            Harness.setReturn("QtHandler.monthHRForCode", function(c) { return months[c] || "" })
            Harness.setReturn("QtHandler.weekdayHRForCode", function(c) { return weekdays[c] || "" })
        }

        function init() {
            Harness.reset()
            answerLikeTheController(false)
        }

        function makePicker(twelveHours, properties) {
            answerLikeTheController(twelveHours)
            var picker = createTemporaryObject(pickerComponent, scene, properties || {})
            // The tile rows place their tiles when the window polishes.
            waitForRendering(picker)
            return picker
        }

        function button(picker, name) {
            return findChild(picker, name)
        }

        function list(picker) {
            return findChild(picker, "genericPicker_")
        }

        function rowsOf(picker) {
            return findChild(list(picker), "scopeFieldSelectionRepeater")
        }

        function markedRows(picker) {
            var repeater = rowsOf(picker)
            var marked = []
            for (var i = 0; i < repeater.count; ++i)
                if (repeater.itemAt(i).selected)
                    marked.push(i)
            return marked
        }

        function choose(picker, index) {
            var row = rowsOf(picker).itemAt(index)
            verify(row !== null)
            list(picker).listSelectionChanged(index, row.text)
        }

        function sentDates() {
            return Harness.calls("QtHandler.reviewDatePickerSetDate")
        }

        // 12-hour labels and the way back from the hour list.
        function test_twelveHourClock_data() {
            return [
                { tag: "0 is 12 AM", hour: 0, label: "12", half: "AM", marked: 11, choose: 0, result: 1 },
                { tag: "9 AM", hour: 9, label: "09", half: "AM", marked: 8, choose: 11, result: 0 },
                { tag: "9 AM to 10", hour: 9, label: "09", half: "AM", marked: 8, choose: 9, result: 10 },
                { tag: "12 is 12 PM", hour: 12, label: "12", half: "PM", marked: 11, choose: 0, result: 13 },
                { tag: "13 is 01 PM", hour: 13, label: "01", half: "PM", marked: 0, choose: 11, result: 12 },
                { tag: "15 to 12", hour: 15, label: "03", half: "PM", marked: 2, choose: 11, result: 12 },
                { tag: "15 to 01", hour: 15, label: "03", half: "PM", marked: 2, choose: 0, result: 13 },
                { tag: "23 is 11 PM", hour: 23, label: "11", half: "PM", marked: 10, choose: 10, result: 23 }
            ]
        }

        function test_twelveHourClock(data) {
            var picker = makePicker(true)
            picker.goToDateTime(2024, 3, 15, data.hour, 30)
            var hourButton = button(picker, "timeSelectorHour")
            compare(hourButton.mainLabel, data.label)
            compare(button(picker, "timeSelectorAMPM").mainLabel, data.half)
            verify(button(picker, "timeSelectorAMPM").visible)
            mouseClick(hourButton)
            compare(list(picker).model.length, 12)
            compare(markedRows(picker), [data.marked])
            choose(picker, data.choose)
            compare(picker.hour, data.result)
            verify(!picker.pickerVisible())
        }

        function test_twentyFourHourClock() {
            var picker = makePicker(false)
            picker.goToDateTime(2024, 3, 15, 0, 30)
            compare(button(picker, "timeSelectorHour").mainLabel, "00")
            verify(!button(picker, "timeSelectorAMPM").visible)
            picker.hour = 23
            compare(button(picker, "timeSelectorHour").mainLabel, "23")
            mouseClick(button(picker, "timeSelectorHour"))
            compare(list(picker).model.length, 24)
            compare(markedRows(picker), [23])
            choose(picker, 7)
            compare(picker.hour, 7)
        }

        // The AM/PM list only moves the hour into the other half of the day.
        function test_halfOfDay_data() {
            return [
                { tag: "0 PM", hour: 0, choose: 1, result: 12 },
                { tag: "9 PM", hour: 9, choose: 1, result: 21 },
                { tag: "12 PM", hour: 12, choose: 1, result: 12 },
                { tag: "12 AM", hour: 12, choose: 0, result: 0 },
                { tag: "15 AM", hour: 15, choose: 0, result: 3 },
                { tag: "9 AM", hour: 9, choose: 0, result: 9 }
            ]
        }

        function test_halfOfDay(data) {
            var picker = makePicker(true)
            picker.goToDateTime(2024, 3, 15, data.hour, 0)
            mouseClick(button(picker, "timeSelectorAMPM"))
            compare(markedRows(picker), [data.hour >= 12 ? 1 : 0])
            choose(picker, data.choose)
            compare(picker.hour, data.result)
            compare(picker.ampm, data.choose)
        }

        function test_setSendsTheShownValues() {
            var picker = makePicker(false)
            picker.goToDateTime(2024, 3, 15, 14, 30)
            compare(picker.month, 2)
            compare(button(picker, "dateSelectorMonth").mainLabel, "03")
            compare(button(picker, "dateSelectorMonth").infoLabel, "March")
            compare(button(picker, "dateSelectorDay").infoLabel, "Friday")
            compare(button(picker, "dateSelectorYear").mainLabel, "2024")
            mouseClick(findChild(picker, "setButton"))
            compare(sentDates(), [[2024, 3, 15, 14, 30]])
            mouseClick(findChild(picker, "clearButton"))
            compare(Harness.calls("QtHandler.reviewDatePickerClearDate").length, 1)
            compare(picker.day, 15)
        }

        // Month and year choices, and dates handed in, keep the day inside the month, so Set always
        // names a real date.
        function test_dayStaysInTheMonth_data() {
            return [
                { tag: "31 January to February", date: [2025, 1, 31], list: "dateSelectorMonth", choose: 1, sent: [2025, 2, 28] },
                { tag: "31 January to April", date: [2025, 1, 31], list: "dateSelectorMonth", choose: 3, sent: [2025, 4, 30] },
                { tag: "29 February to a common year", date: [2024, 2, 29], list: "dateSelectorYear", choose: 15, sent: [2025, 2, 28] },
                { tag: "29 February to a leap year", date: [2024, 2, 29], list: "dateSelectorYear", choose: 18, sent: [2028, 2, 29] },
                { tag: "31 April handed in", date: [2024, 4, 31], list: "", choose: 0, sent: [2024, 4, 30] },
                { tag: "day 0 handed in", date: [2024, 4, 0], list: "", choose: 0, sent: [2024, 4, 1] }
            ]
        }

        function test_dayStaysInTheMonth(data) {
            var picker = makePicker(false)
            picker.goToDateTime(data.date[0], data.date[1], data.date[2], 9, 0)
            if (data.list !== "") {
                mouseClick(button(picker, data.list))
                choose(picker, data.choose)
            }
            mouseClick(findChild(picker, "setButton"))
            compare(sentDates(), [data.sent.concat([9, 0])])
        }

        function test_days() {
            var picker = makePicker(false)
            var counts = [[2024, 2, 29], [2024, 4, 30], [2024, 1, 31], [2023, 2, 28]]
            counts.forEach(function(c) {
                picker.goToDateTime(c[0], c[1], 1, 9, 0)
                mouseClick(button(picker, "dateSelectorDay"))
                compare(list(picker).model.length, c[2])
                choose(picker, c[2] - 1)
                compare(picker.day, c[2])
            })
        }

        function test_yearsAndMinutes() {
            var picker = makePicker(false)
            picker.goToDateTime(2024, 3, 15, 9, 37)
            compare(button(picker, "timeSelectorMinutes").mainLabel, "37")
            mouseClick(button(picker, "dateSelectorYear"))
            compare(list(picker).model.length, 51)
            compare(list(picker).model[0], "2010")
            compare(list(picker).model[50], "2060")
            compare(markedRows(picker), [14])
            mouseClick(button(picker, "dateSelectorYear"))
            mouseClick(button(picker, "timeSelectorMinutes"))
            compare(list(picker).model.length, 12)
            compare(list(picker).lineCount, 5)
            compare(markedRows(picker), [7])
            choose(picker, 8)
            compare(picker.minutes, 40)
            picker.year = 2070
            mouseClick(button(picker, "dateSelectorYear"))
            compare(markedRows(picker), [])
            choose(picker, 3)
            compare(picker.year, 2013)
        }

        // Reopening a list keeps its entries; only another kind of list, or another month's days,
        // fetches anew.
        function test_listsAreFetchedOnlyWhenTheyChange() {
            var picker = makePicker(false)
            picker.goToDateTime(2024, 3, 15, 9, 0)
            for (var i = 0; i < 3; ++i) {
                mouseClick(button(picker, "dateSelectorYear"))
                mouseClick(button(picker, "dateSelectorYear"))
            }
            compare(Harness.calls("QtHandler.dayPickerModel_Years").length, 1)
            mouseClick(button(picker, "dateSelectorDay"))
            picker.hidePicker()
            mouseClick(button(picker, "dateSelectorDay"))
            picker.hidePicker()
            compare(Harness.calls("QtHandler.dayPickerModel_Days").length, 1)
            picker.month = 1
            mouseClick(button(picker, "dateSelectorDay"))
            compare(list(picker).model.length, 29)
            compare(Harness.calls("QtHandler.dayPickerModel_Days"), [[2024, 3], [2024, 2]])
            picker.hidePicker()
            mouseClick(button(picker, "dateSelectorYear"))
            compare(Harness.calls("QtHandler.dayPickerModel_Years").length, 2)
            compare(markedRows(picker), [14])
        }

        // A click on any tile while a list is open only closes it.
        function test_openListClosesOnAnyTile() {
            var picker = makePicker(false)
            picker.goToDateTime(2024, 3, 15, 9, 0)
            mouseClick(button(picker, "dateSelectorDay"))
            verify(picker.pickerVisible())
            compare(list(picker).pickerType, "day")
            compare(Harness.calls("QtHandler.endEdit"), [[true]])
            mouseClick(button(picker, "dateSelectorMonth"))
            verify(!picker.pickerVisible())
            compare(list(picker).pickerType, "day")
            mouseClick(findChild(picker, "nowMouseArea"))
            compare(sentDates().length, 0)
        }

        function test_now() {
            var picker = makePicker(false)
            picker.goToDateTime(2001, 1, 1, 1, 1)
            mouseClick(button(picker, "dateSelectorMonth"))
            mouseClick(findChild(picker, "nowMouseArea"))
            var now = new Date()
            verify(!picker.pickerVisible())
            compare([picker.year, picker.month, picker.day], [now.getFullYear(), now.getMonth(), now.getDate()])
            compare(sentDates().length, 0)
        }

        // Tomorrow is the next calendar day also on the eve of a 23-hour day.
        function test_tomorrow_data() {
            return [
                { tag: "New York spring forward", zone: "America/New_York", now: [2017, 2, 11, 23, 30], next: [2017, 2, 12] },
                { tag: "St Johns spring forward", zone: "America/St_Johns", now: [2017, 2, 11, 23, 30], next: [2017, 2, 12] },
                { tag: "Berlin fall back", zone: "Europe/Berlin", now: [2017, 9, 29, 0, 30], next: [2017, 9, 30] },
                { tag: "new year", zone: "Asia/Kolkata", now: [2016, 11, 31, 23, 50], next: [2017, 0, 1] }
            ]
        }

        function test_tomorrow(data) {
            Harness.setTimeZone(data.zone)
            var picker = makePicker(false)
            var n = data.now
            picker._goToTomorrowFrom(new Date(n[0], n[1], n[2], n[3], n[4]), 9, 0)
            compare([picker.year, picker.month, picker.day, picker.hour, picker.minutes], data.next.concat([9, 0]))
            picker.goToTomorrow(9, 0)
            var today = new Date()
            var tomorrow = new Date(today.getFullYear(), today.getMonth(), today.getDate() + 1)
            compare([picker.year, picker.month, picker.day], [tomorrow.getFullYear(), tomorrow.getMonth(), tomorrow.getDate()])
        }

        // 02:30 on the day the clocks go forward (00:30 where they go forward at midnight) shows as
        // chosen, on its own day; Set hands it on as it is and the controller stores the time after
        // the gap.
        function test_clockChangeDay_data() {
            return [
                { tag: "UTC", zone: "UTC", date: [2030, 3, 31], hour: 2, weekday: "Sunday" },
                { tag: "Sydney", zone: "Australia/Sydney", date: [2030, 10, 6], hour: 2, weekday: "Sunday" },
                { tag: "Kolkata", zone: "Asia/Kolkata", date: [2030, 3, 31], hour: 2, weekday: "Sunday" },
                { tag: "Berlin", zone: "Europe/Berlin", date: [2030, 3, 31], hour: 2, weekday: "Sunday" },
                { tag: "Santiago, at midnight", zone: "America/Santiago", date: [2030, 9, 8], hour: 0, weekday: "Sunday" }
            ]
        }

        function test_clockChangeDay(data) {
            Harness.setTimeZone(data.zone)
            var picker = makePicker(false)
            var d = data.date
            picker.goToDateTime(d[0], d[1], d[2], data.hour, 30)
            compare(button(picker, "dateSelectorDay").mainLabel, pad(d[2]))
            compare(button(picker, "dateSelectorDay").infoLabel, data.weekday)
            compare(button(picker, "dateSelectorMonth").mainLabel, pad(d[1]))
            compare(button(picker, "timeSelectorHour").mainLabel, pad(data.hour))
            compare(button(picker, "timeSelectorMinutes").mainLabel, "30")
            var set = findChild(picker, "setButton")
            mouseClick(set, set.width / 2, set.height / 2)
            compare(Harness.calls("QtHandler.reviewDatePickerSetDate"), [[d[0], d[1], d[2], data.hour, 30]])
        }

        function test_listPlacement() {
            var picker = makePicker(false, { pickerParentYAdjust: 20 })
            picker.goToDateTime(2024, 3, 15, 9, 0)
            var yearButton = button(picker, "dateSelectorYear")
            mouseClick(yearButton)
            var genericList = list(picker)
            compare(genericList.x, yearButton.mapToItem(picker, 0, 0).x)
            compare(genericList.y, 80 + 20)
            compare(genericList.width, 72)
            compare(genericList.pointToX, genericList.x + 36)
            mouseClick(yearButton)
            mouseClick(button(picker, "timeSelectorMinutes"))
            compare(genericList.y, 124 + 20)
            compare(genericList.width, 64)
        }

        function test_layout_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_layout(data) {
            var s = data.scale
            var picker = makePicker(true, { pixelScaleFactor: s })
            compare(picker.width, 320 * s)
            compare(picker.height, 184 * s)
            var day = button(picker, "dateSelectorDay")
            compare(day.width, Math.floor((320 * s - 38 * s - 16 * s - 16 * s) / 3))
            compare(day.height, 72 * s)
            compare(day.mapToItem(picker, 0, 0).x, 46 * s)
            compare(button(picker, "timeSelectorHour").height, 36 * s)
            compare(button(picker, "timeSelectorHour").mapToItem(picker, 0, 0).y, 88 * s)
            compare(findChild(picker, "bottomBar_").height, 48 * s)
            compare(findChild(picker, "nowStrip_").width, 38 * s)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var picker = makePicker(true, { pixelScaleFactor: data.scale })
            picker.goToDateTime(2024, 3, 15, 14, 30)
            mouseClick(button(picker, "dateSelectorMonth"))
            waitForRendering(picker)
            Harness.grab(scene, "PickerReviewDateInlineForRT-s" + data.scale)
        }
    }
}
