import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The stand-alone date picker in the window a host would load it into (the calendar picker
// scene): the three dates as context values, the map's controller taking each choice as a field
// and the local time with the offset of that day.
Item {
    id: scene
    width: 900
    height: 620

    Component {
        id: pickerComponent
        AICalendarPicker {}
    }

    TestCase {
        name: "AICalendarPicker"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("calendarPicker")
            Harness.setLocale("en_US")
        }

        function open(values, scale) {
            var s = scale || 1
            Harness.setContextProperty("qtPixelScaleFactor", s)
            for (var name in values)
                Harness.setContextProperty(name, values[name])
            var picker = createTemporaryObject(pickerComponent, scene, { width: 400 * s, height: 250 * s })
            // The cells' grids are placed: a click on a cell lands on it.
            tryVerify(function() { return Harness.settled(findChild(picker, "xld57")) && Harness.settled(findChild(picker, "xlm16")) })
            return picker
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found, name)
            return found
        }

        function reports() {
            return Harness.calls("QtHandler.dateChanged")
        }

        // The day cell that shows a day of the shown month.
        function dayCell(picker, day) {
            for (var r = 0; r < 6; ++r) {
                for (var c = 1; c <= 7; ++c) {
                    var cell = child(picker, "xld" + r + c)
                    if (cell.text === "" + day)
                        return cell
                }
            }
            fail("no cell for day " + day)
        }

        function selectedTexts(picker, prefix, rows, columns) {
            var texts = []
            rows.forEach(function(r) {
                for (var c = 1; c <= columns; ++c) {
                    var cell = child(picker, prefix + r + c)
                    if (cell.selected)
                        texts.push(cell.text)
                }
            })
            return texts
        }

        // ---- frame -----------------------------------------------------------------------------

        function test_layout_data() {
            return [ { tag: "s1", scale: 1, suffix: "" }, { tag: "s1.5", scale: 1.5, suffix: "" },
                     { tag: "s2", scale: 2, suffix: "@2x" } ]
        }

        function test_layout(data) {
            var picker = open({}, data.scale)
            compare(picker.hidpi, data.suffix)
            verify(String(child(picker, "dateNavLeftImage").source).indexOf("CalendarBackButton12px" + data.suffix + ".png") > 0)
            verify(String(child(picker, "titlebarCloseImage").source).indexOf("PanelCloseButtonWhite14" + data.suffix + ".png") > 0)
            // Seven columns of 24 units; the weekday headers are labels.
            compare(child(picker, "xld01").width, 24 * data.scale)
            verify(!child(picker, "xlwd1").buttonMode)
            compare(child(picker, "timePickerOnOffSwitch").width, 42 * data.scale)
            compare(child(picker, "timePickerFrame").x + 180 * data.scale, picker.width - 5 * data.scale)
        }

        // The content keeps clear of the handle on the handle's own side, and the three date kinds
        // stay side by side in the narrower bar.
        function test_handleSide_data() {
            return [
                { tag: "no handle", show: false, direction: 4, margins: [0, 0, 0, 0] },
                { tag: "top", show: true, direction: 1, margins: [8, 0, 0, 0] },
                { tag: "bottom", show: true, direction: 2, margins: [0, 8, 0, 0] },
                { tag: "left", show: true, direction: 3, margins: [0, 0, 16, 0] },
                { tag: "right s2", show: true, direction: 4, margins: [0, 0, 0, 16], scale: 2 },
                { tag: "unknown side", show: true, direction: 5, margins: [0, 0, 0, 0] }
            ]
        }

        function test_handleSide(data) {
            var picker = open({ qtPickerShowHandle: data.show, qtPickerDirection: data.direction }, data.scale)
            var content = child(picker, "popOverContent")
            var s = data.scale || 1
            compare([content.anchors.topMargin, content.anchors.bottomMargin, content.anchors.leftMargin,
                     content.anchors.rightMargin], data.margins.map(function(m) { return m * s }))
            var first = child(picker, "segment0")
            var third = child(picker, "segment2")
            compare(third.y, first.y)
            verify(third.x + third.width <= child(picker, "segmentGrid").width)
        }

        // ---- date kinds ------------------------------------------------------------------------

        function test_dateKinds() {
            var picker = open({ qtSqlDTS1: "2024-05-03 09:15:00", qtSqlDTS2: "", qtSqlDTS3: "2024-06-20 00:00:00" })
            compare(picker.selectedTab, 0)
            compare(picker.currentMonth + " " + picker.currentYear, "May 2024")
            compare(child(picker, "dateNavLabel").text, "May 2024")
            compare(selectedTexts(picker, "xld", [0, 1, 2, 3, 4, 5], 7), ["3"])
            compare(selectedTexts(picker, "xlt", [0, 1], 6), ["9"])
            compare(selectedTexts(picker, "xlm", [0, 1], 6), [":15"])

            // The host's choice of a kind: the due date has a day and no time of day.
            picker.selectDueDate()
            compare(picker.selectedTab, 2)
            compare(picker.currentMonth, "June")
            compare(selectedTexts(picker, "xld", [0, 1, 2, 3, 4, 5], 7), ["20"])
            verify(!child(picker, "timePicker").enabled)
            compare(selectedTexts(picker, "xlt", [0, 1, 2, 3], 6), [])
            compare(child(picker, "footerLabel").text, "Due: 6/20/24")

            // Writing the tab is a click on that segment; the start date is not set.
            picker.selectedTab = 1
            verify(!picker.enabled)
            compare(selectedTexts(picker, "xld", [0, 1, 2, 3, 4, 5], 7), [])
            compare(child(picker, "footerLabel").text, "Start date not set")
            mouseClick(child(picker, "segment0"))
            compare(picker.selectedTab, 0)
            compare(reports(), [])
        }

        // Focus changes of the window hand the keys to the segment bar, whose arrows move the kind.
        function test_focusAndKeys() {
            var picker = open({})
            Harness.setContextProperty("qtWindowGotFocus", "0")
            verify(child(picker, "segmentGrid").activeFocus)
            keyClick(Qt.Key_Right)
            compare(picker.selectedTab, 1)
        }

        // Presets are taken once; later changes of the host's values no longer reach the picker.
        function test_presets() {
            var picker = open({ qtSqlDTS2: "2024-01-05 10:00:00" })
            Harness.setContextProperty("qtSqlDTS2", "2024-02-06 10:00:00")
            compare(picker.sqlDTS2, "2024-02-06 10:00:00")
            picker.onPresetValuesCompleted()
            Harness.setContextProperty("qtSqlDTS2", "2024-03-07 10:00:00")
            compare(picker.sqlDTS2, "2024-02-06 10:00:00")
            picker.selectStartDate()
            compare(picker.currentMonth, "February")
        }

        // ---- month calendar --------------------------------------------------------------------

        function test_monthSteps_data() {
            return [
                { tag: "back over the year", text: "2010-01-14 00:00:00", arrow: "dateNavLeftMouseArea", month: 12, year: 2009, label: "December 2009" },
                { tag: "on over the year", text: "2010-12-14 00:00:00", arrow: "dateNavRightMouseArea", month: 1, year: 2011, label: "January 2011" },
                { tag: "back in the year", text: "2010-05-14 00:00:00", arrow: "dateNavLeftMouseArea", month: 4, year: 2010, label: "April 2010" }
            ]
        }

        function test_monthSteps(data) {
            var picker = open({ qtSqlDTS1: data.text })
            mouseClick(child(picker, data.arrow))
            compare([picker.displayMonth, picker.displayYear], [data.month, data.year])
            compare(child(picker, "dateNavLabel").text, data.label)
            // The chosen day belongs to another month: nothing is marked.
            compare(selectedTexts(picker, "xld", [0, 1, 2, 3, 4, 5], 7), [])
            mouseClick(child(picker, "dateNavTodayMouseArea"))
            var now = new Date()
            compare([picker.displayMonth, picker.displayYear], [now.getMonth() + 1, now.getFullYear()])
            verify(dayCell(picker, now.getDate()).marked)
            compare(reports(), [])
        }

        // Weeks start on the locale's first day; days outside the month are blank and take no click.
        function test_weekStart_data() {
            return [ { tag: "en_US", locale: "en_US", header: "Su", firstCell: "xld04" },
                     { tag: "de_DE", locale: "de_DE", header: "Mo", firstCell: "xld03" } ]
        }

        function test_weekStart(data) {
            Harness.setLocale(data.locale)
            // May 2024 begins on a Wednesday.
            var picker = open({ qtSqlDTS1: "2024-05-03 00:00:00" })
            compare(child(picker, "xlwd1").text, data.header)
            compare(child(picker, data.firstCell).text, "1")
            var blank = child(picker, "xld01")
            compare(blank.text, "")
            mouseClick(blank)
            compare(reports(), [])
        }

        // ---- choices in every kind of zone -------------------------------------------------------

        // A stored text with its offset shows in local time; a click reports the local time with the
        // offset of the chosen day, and a time the clock skips moves past the gap.
        function test_zones_data() {
            return [
                { tag: "UTC", zone: "UTC", day: "30", hour: "11", july: " +0000", gap: "2024-03-31 02:30:00 +0000" },
                { tag: "Sydney", zone: "Australia/Sydney", day: "31", hour: "10", july: " +1000", gap: "2024-03-31 02:30:00 +1100" },
                { tag: "Kolkata", zone: "Asia/Kolkata", day: "31", hour: "5", july: " +0530", gap: "2024-03-31 02:30:00 +0530" },
                { tag: "Berlin", zone: "Europe/Berlin", day: "31", hour: "12", july: " +0200", gap: "2024-03-31 03:30:00 +0200" }
            ]
        }

        function test_zones(data) {
            Harness.setTimeZone(data.zone)
            var picker = open({ qtSqlDTS3: "2024-03-30 23:30:00 +0000", qtSqlDTS2: "2024-07-10 09:00:00",
                                qtSqlDTS1: "2024-03-30 02:30:00" })
            picker.selectDueDate()
            compare(selectedTexts(picker, "xld", [0, 1, 2, 3, 4, 5], 7), [data.day])
            compare(selectedTexts(picker, "xlt", [0, 1, 2, 3], 6), [data.hour])

            picker.selectStartDate()
            mouseClick(dayCell(picker, 20))
            compare(reports()[0], ["start_dt", "2024-07-20 09:00:00" + data.july, false])
            compare(picker.sqlDTS2, "2024-07-20 09:00:00" + data.july)

            picker.selectNextReviewDate()
            mouseClick(dayCell(picker, 31))
            compare(reports()[1], ["review_dt", data.gap, false])
            compare(selectedTexts(picker, "xlt", [0, 1, 2, 3], 6), [data.gap.substring(11, 13) === "03" ? "3" : "2"])
        }

        // Hours and minutes set the time of day (and today, while no date is set).
        function test_timeButtons() {
            Harness.setTimeZone("UTC")
            var picker = open({ qtSqlDTS2: "2024-07-10 09:05:00" })
            picker.selectStartDate()
            mouseClick(child(picker, "xlt24"))
            compare(reports()[0], ["start_dt", "2024-07-10 15:05:00 +0000", false])
            mouseClick(child(picker, "xlm12"))
            compare(reports()[1], ["start_dt", "2024-07-10 15:35:00 +0000", false])
            compare(selectedTexts(picker, "xlt", [0, 1, 2, 3], 6), ["3"])

            picker.selectDueDate()
            mouseClick(child(picker, "xlt01"))
            var now = new Date()
            var today = now.getFullYear() + "-" + ("0" + (now.getMonth() + 1)).slice(-2) + "-" + ("0" + now.getDate()).slice(-2)
            compare(reports()[2], ["end_dt", today + " 00:00:00 +0000", false])
        }

        // ---- time switch and close ---------------------------------------------------------------

        function test_timeSwitch() {
            Harness.setTimeZone("UTC")
            var picker = open({ qtSqlDTS1: "2024-05-03 09:15:00" })
            var sw = child(picker, "timePickerOnOffSwitch")
            verify(Qt.colorEqual(sw.color, "green"))
            verify(child(picker, "timePickerRightOnMarker").visible)
            compare(sw.radius, 0)

            mouseClick(sw)
            verify(Qt.colorEqual(sw.color, "transparent"))
            verify(child(picker, "timePickerLeftOffMarker").visible)
            verify(!child(picker, "timePickerRightOnMarker").visible)
            compare(reports()[0], ["review_dt", "2024-05-03 00:00:00 +0000", false])
            verify(child(picker, "xlt11").dimmed)
            compare(child(picker, "footerLabel").text, "Next review: 5/3/24")

            mouseClick(sw)
            verify(Qt.colorEqual(sw.color, "green"))
            var time = reports()[1][1].substring(11, 19)
            verify(time !== "00:00:00" || new Date().getHours() === 0, time)
            compare(time.substring(3, 5) % 5, 0)

            // Without a date the switch only changes the look.
            picker.selectDueDate()
            mouseClick(sw)
            compare(reports().length, 2)
        }

        function test_switchOnMac() {
            Harness.setPlatformName("osx")
            var sw = child(open({}), "timePickerOnOffSwitch")
            compare(sw.radius, sw.height)
        }

        // The close image clears the date of the shown kind; the pop-over stays for its host to hide.
        function test_close() {
            var picker = open({ qtSqlDTS3: "2024-06-20 14:00:00" })
            picker.selectDueDate()
            mouseClick(child(picker, "titlebarCloseImage"))
            compare(reports(), [["end_dt", "", false]])
            verify(picker.visible)
            verify(!picker.enabled)
            compare(picker.sqlDTS3, "")
            compare(child(picker, "footerLabel").text, "Due date not set")
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setTimeZone("UTC")
            Harness.setContextProperty("qtSqlDTS1", "2024-05-03 09:15:00")
            Harness.setContextProperty("qtSqlDTS3", "2024-06-20 00:00:00")
            Harness.setContextProperty("qtPickerShowHandle", true)
            Harness.setContextProperty("qtPickerDirection", 1)
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            sheet.due.selectDueDate()
            Harness.grab(sheet, "AICalendarPicker")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                property alias due: duePicker
                columns: 2
                AICalendarPicker { width: 400; height: 258 }
                AICalendarPicker { id: duePicker; width: 400; height: 258 }
            }
        }
    }
}
