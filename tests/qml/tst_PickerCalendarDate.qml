import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "."

// The in-place calendar of start and due dates: selection, month navigation and the two signals,
// months 0-based.
Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: calendarComponent
        PickerCalendarDate { x: 10; y: 10; fieldIndex: "start_dt"; markerActiveColor: "#4d9ade" }
    }
    // The settings panel that holds the calendar is preloaded by an asynchronous loader.
    Component {
        id: asynchronousLoader
        Loader { x: 10; y: 10; width: 320; height: 220; asynchronous: true; sourceComponent: calendarComponent }
    }
    SignalSpy { id: setSpy; signalName: "calendarPickerSetDate" }
    SignalSpy { id: clearSpy; signalName: "calendarPickerClearDate" }

    TestCase {
        name: "PickerCalendarDate"
        when: windowShown

        function init() {
            Harness.reset()
            setSpy.clear()
            clearSpy.clear()
        }

        function make(properties) {
            var picker = createTemporaryObject(calendarComponent, scene, properties || {})
            setSpy.target = picker
            clearSpy.target = picker
            return picker
        }

        function clickChild(item, name) {
            var child = findChild(item, name)
            verify(child !== null, name)
            mouseClick(child, child.width / 2, child.height / 2)
        }

        function shown(picker) {
            var grid = findChild(picker, "grid")
            return [grid.year, grid.month]
        }

        function lastSet() {
            var a = setSpy.signalArguments[setSpy.count - 1]
            return [a[0], a[1], a[2], a[3]]
        }

        function test_goToDateAndSet_data() {
            return [
                { tag: "31 January", date: [2017, 0, 31], set: [2017, 0, 31] },
                { tag: "31 February rolls over", date: [2017, 1, 31], set: [2017, 2, 3] },
                { tag: "leap day", date: [2020, 1, 29], set: [2020, 1, 29] },
                { tag: "December 31", date: [2024, 11, 31], set: [2024, 11, 31] }
            ]
        }

        function test_goToDateAndSet(data) {
            var picker = make()
            picker.goToDate(data.date[0], data.date[1], data.date[2])
            compare(shown(picker), [data.set[0], data.set[1]])
            clickChild(picker, "setButton")
            compare(lastSet(), ["start_dt"].concat(data.set))
        }

        function test_todayWhenNoDate() {
            var picker = make({ fieldIndex: "" })
            var now = new Date()
            picker.goToDate(0, 0, 0)
            clickChild(picker, "setButton")
            var after = new Date()
            var a = lastSet()
            compare(a[0], "")
            // Around midnight either day is right.
            verify((a[1] === now.getFullYear() && a[2] === now.getMonth() && a[3] === now.getDate())
                   || (a[1] === after.getFullYear() && a[2] === after.getMonth() && a[3] === after.getDate()))
            clickChild(picker, "removeButton")
            compare(clearSpy.count, 1)
            compare(clearSpy.signalArguments[0][0], "")
        }

        // Navigation turns the shown month only; Set still reports the selected day.
        function test_navigation_data() {
            return [
                { tag: "December to January", date: [2016, 11, 15], clicks: ["nextMonth"], shown: [2017, 0] },
                { tag: "January to December", date: [2017, 0, 15], clicks: ["previousMonth"], shown: [2016, 11] },
                { tag: "away and back", date: [2017, 5, 10], clicks: ["nextMonth", "nextMonth", "previousMonth"],
                  shown: [2017, 6] }
            ]
        }

        function test_navigation(data) {
            var picker = make()
            picker.goToDate(data.date[0], data.date[1], data.date[2])
            for (var i = 0; i < data.clicks.length; ++i)
                clickChild(picker, data.clicks[i])
            compare(shown(picker), data.shown)
            clickChild(picker, "setButton")
            compare(lastSet(), ["start_dt"].concat(data.date))
        }

        // A dimmed day of the next month selects it and brings its month in; Remove reports only the
        // field and a later Set the last selected day.
        function test_clickNeighbourDay() {
            var picker = make({ fieldIndex: "end_dt" })
            picker.goToDate(2017, 2, 10)
            waitForRendering(picker)
            var cell = findChild(findChild(picker, "grid"), "day-2017-3-1")
            verify(cell !== null)
            compare(findChild(cell, "dayText").opacity, 0.3)
            mouseClick(cell)
            compare(shown(picker), [2017, 3])
            waitForRendering(picker)
            cell = findChild(findChild(picker, "grid"), "day-2017-3-1")
            compare(findChild(cell, "dayText").opacity, 1)
            verify(findChild(cell, "selectedCircle").visible)
            clickChild(picker, "removeButton")
            compare(clearSpy.signalArguments[0][0], "end_dt")
            compare(setSpy.count, 0)
            clickChild(picker, "setButton")
            compare(lastSet(), ["end_dt", 2017, 3, 1])
        }

        function test_todayKeepsItsColourUnderTheCircle() {
            var picker = make()
            picker.goToToday()
            waitForRendering(picker)
            var now = new Date()
            var cell = findChild(findChild(picker, "grid"), "day-" + now.getFullYear() + "-" + now.getMonth() + "-"
                                 + now.getDate())
            verify(cell.isToday)
            verify(findChild(cell, "selectedCircle").visible)
            verify(Qt.colorEqual(findChild(cell, "dayText").color, "#4d9ade"))
        }

        function test_layout_data() {
            return [
                { tag: "windows s1", os: "windows", scale: 1, weeks: true, arrow: "LeftArrowGray.png" },
                { tag: "windows s2 dark", os: "windows", scale: 2, dark: true, weeks: true, arrow: "LeftArrowWhite@2x.png" },
                { tag: "ios", os: "ios", scale: 1, weeks: false, arrow: "LeftArrowGray.png" }
            ]
        }

        function test_layout(data) {
            Harness.setPlatformName(data.os)
            var s = data.scale
            var picker = make({ pixelScaleFactor: s, darkBackgroundUIStyle: !!data.dark })
            picker.goToDate(2017, 8, 5)
            compare(picker.width, 320)
            compare(findChild(picker, "datePickerCalendar").x, 38 * s)
            compare(findChild(picker, "datePickerCalendar").height, 172 * s)
            compare(findChild(picker, "calendarWeekNumbers_").visible, data.weeks)
            compare(findChild(picker, "dateText").text, "September 2017")
            var image = findChild(picker, "previousMonthImage")
            verify(image.source.toString().indexOf(data.arrow) > 0)
            compare(image.status, Image.Ready)
            compare(image.sourceSize.width, 32 * (s >= 2 ? 2 : 1))
            // English week rows start on Sunday: 3 September 2017 opens the second row.
            var grid = findChild(picker, "grid")
            compare(grid.locale.firstDayOfWeek, Locale.Sunday)
        }

        function test_daysGetCellsUnderAnAsynchronousLoader() {
            var loader = createTemporaryObject(asynchronousLoader, scene)
            tryCompare(loader, "status", Loader.Ready)
            loader.item.goToDate(2017, 2, 15)
            // The month's cells are placed by the layouts' next polish.
            var first = null
            var next = null
            tryVerify(function() {
                first = findChild(loader.item, "day-2017-2-15")
                next = findChild(loader.item, "day-2017-2-16")
                return first !== null && next !== null && Harness.settled(first) && Harness.settled(next)
            })
            verify(first.width > 10 && first.height > 10, first.width + "x" + first.height)
            // The grid places the new month's cells, and the week numbers their rows, when it is
            // next polished.
            var column = findChild(loader.item, "calendarWeekNumbers_").contentItem.children
            tryVerify(function() { return Harness.settled(next) && Harness.settled(column[0]) })
            compare(next.x - first.x, first.width + findChild(loader.item, "grid").spacing)
            // The week numbers spread over the rows of days too, not just stacked at their text height.
            var week = null
            for (var i = 0; i < column.length && !week; ++i)
                week = column[i].text !== undefined ? column[i] : null
            tryVerify(function() { return Harness.settled(week) })
            verify(week.height > week.implicitHeight + 1, week.height + " of " + week.implicitHeight)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            sheet.light.goToDate(2017, 2, 14)
            sheet.dark.goToToday()
            waitForRendering(sheet)
            wait(50)
            Harness.grab(sheet, "PickerCalendarDate-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            property real s: 1
            property alias light: light
            property alias dark: dark
            PickerCalendarDate {
                id: light
                pixelScaleFactor: s
                width: 320 * s
                height: 220 * s
                styleColor: "#c8c8c8"
                markerActiveColor: "#4d9ade"
                activatedTextColor: "black"
            }
            PickerCalendarDate {
                id: dark
                pixelScaleFactor: s
                width: 320 * s
                height: 220 * s
                darkBackgroundUIStyle: true
                color: "#303030"
                styleColor: "#888888"
                markerActiveColor: "#4d9ade"
                activatedTextColor: "white"
            }
        }
    }
}
