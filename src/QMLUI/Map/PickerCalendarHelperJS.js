// The behaviour of the month calendar and its reminder clock. Imported per calendar instance: every
// name below that is not declared here (cells, timePicker, the root pickerCalendar and its state,
// footerLabel of the creating file, QtHandler) is found through the importing component's context.
.import "WeekStartJS.js" as WeekStart

function zeroPad(num, count) {
    var text = "" + num
    while (text.length < count)
        text = "0" + text
    return text
}

function _monthNames() {
    return [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"), qsTr("June"),
            qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
            qsTr("December")]
}

function _isLeapYear(y) {
    return (y % 4 === 0 && y % 100 !== 0) || y % 400 === 0
}

// m counts from 1.
function _daysInMonth(m, y) {
    var days = [31, _isLeapYear(y) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    return days[m - 1]
}

// Cells in the calendar's numbering: day cell n from 1 to 42, weekday header 1 to 7, hour index
// 0 to 23, minute index 0 to 11 (each minute column holds a ten and the five after it).
function _dayCell(n) {
    return dayCells.itemAt(n - 1)
}

function _headerCell(n) {
    return weekdayCells.itemAt(n - 1)
}

function _hourCell(i) {
    return i < 12 ? amCells.itemAt(i) : pmCells.itemAt(i - 12)
}

function _minuteCell(j) {
    return minuteCells.itemAt((j % 2) * 6 + Math.floor(j / 2))
}

// A calendar made asynchronously completes before its repeaters have made all their cells, each
// repeater at its own pace: a grid asked for before all its cells exist is drawn as the last one
// comes (cellAdded).
var _calendarPending = false
var _clockPending = false

function _calendarCellsExist() {
    for (var h = 1; h <= 7; ++h) {
        if (!_headerCell(h))
            return false
    }
    for (var n = 1; n <= 42; ++n) {
        if (!_dayCell(n))
            return false
    }
    return true
}

function _clockCellsExist() {
    for (var i = 0; i < 24; ++i) {
        if (!_hourCell(i))
            return false
    }
    for (var j = 0; j < 12; ++j) {
        if (!_minuteCell(j))
            return false
    }
    return true
}

function calendarCellAdded() {
    if (_calendarPending && _calendarCellsExist())
        buildCal(pickerCalendar.displayMonth, pickerCalendar.displayYear)
}

function clockCellAdded() {
    if (_clockPending && _clockCellsExist())
        buildClock()
}

// The day that is composed: the chosen day, kept inside the shown month.
function _composedDay() {
    var last = _daysInMonth(pickerCalendar.displayMonth, pickerCalendar.displayYear)
    var day = pickerCalendar.theDay
    if (day > last)
        return last
    return day < 1 ? 1 : day
}

// The offset of the moment named, so a date past a daylight-saving change carries its own; UTC
// itself is "+0000".
function _offsetSuffix(moment) {
    var offset = -moment.getTimezoneOffset()
    var sign = offset < 0 ? " -" : " +"
    var magnitude = Math.abs(offset)
    return sign + zeroPad(Math.floor(magnitude / 60), 2) + zeroPad(magnitude % 60, 2)
}

// The local moment of a wall-clock time. One the clock skips (a daylight-saving gap) moves forward
// by the gap, 02:30 to 03:30, as the native side does; the script's Date alone may step back.
function localMoment(year, month, day, hours, minutes, seconds) {
    var moment = new Date(year, month - 1, day, hours, minutes, seconds)
    var asked = Date.UTC(year, month - 1, day, hours, minutes, seconds)
    var got = Date.UTC(moment.getFullYear(), moment.getMonth(), moment.getDate(), moment.getHours(),
                       moment.getMinutes(), moment.getSeconds())
    return asked > got ? new Date(moment.getTime() + asked - got) : moment
}

// The text of a local moment, "yyyy-MM-dd HH:mm:ss +hhmm", with the offset it has.
function textOfMoment(moment) {
    return zeroPad(moment.getFullYear(), 4) + "-" + zeroPad(moment.getMonth() + 1, 2) + "-"
            + zeroPad(moment.getDate(), 2) + " " + zeroPad(moment.getHours(), 2) + ":"
            + zeroPad(moment.getMinutes(), 2) + ":" + zeroPad(moment.getSeconds(), 2) + _offsetSuffix(moment)
}

function _hoursOf(time) {
    var hours = parseInt(time.substring(0, 2), 10)
    return isNaN(hours) ? 0 : hours
}

function _minutesOf(time) {
    var minutes = parseInt(time.substring(3, 5), 10)
    return isNaN(minutes) ? 0 : minutes
}

// Date part, time part and offset of the selection with the given time of day.
function _compose(hours, minutes) {
    return textOfMoment(localMoment(pickerCalendar.displayYear, pickerCalendar.displayMonth, _composedDay(), hours,
                                    minutes, 0))
}

// The chosen time of day; midnight (no time) while none is chosen.
function _composeChosen() {
    var withTime = timePicker.enabled
    return _compose(withTime ? _hoursOf(pickerCalendar.theTime) : 0, withTime ? _minutesOf(pickerCalendar.theTime) : 0)
}

function composeSQLDTSFromSelection() {
    if (!pickerCalendar.enabled)
        return ""
    if (pickerCalendar.pickerType_ === 0)
        return _composeChosen()
    return _compose(9, 0)
}

function composeDTSFromSelection() {
    if (!pickerCalendar.enabled)
        return ""
    var text = _composeChosen()
    return pickerCalendar.pickerType_ === 0 ? text : text.substring(0, 10)
}

function buildCal(m, y) {
    var names = _monthNames()
    // Days are taken at noon: where the clocks go forward at midnight, a day's midnight is the day before.
    var first = new Date(y, m - 1, 1, 12)
    var firstDay = WeekStart.firstWeekday()
    var startCell = (first.getDay() - firstDay + 7) % 7 + 1
    var days = _daysInMonth(m, y)
    var now = new Date()
    var todayMark = (y === now.getFullYear() && m === now.getMonth() + 1) ? now.getDate() : 0
    var selectionMark = 0
    if (pickerCalendar.enabled) {
        var chosen = new Date(pickerCalendar.theYear, pickerCalendar.theMonth - 1, pickerCalendar.theDay, 12)
        if (chosen.getFullYear() === y && chosen.getMonth() + 1 === m)
            selectionMark = chosen.getDate()
    }
    pickerCalendar.currentMonth = names[m - 1] === undefined ? "" : names[m - 1]
    pickerCalendar.currentYear = "" + y
    _calendarPending = !_calendarCellsExist()
    if (_calendarPending)
        return

    var heads = [qsTr("Su"), qsTr("Mo"), qsTr("Tu"), qsTr("We"), qsTr("Th"), qsTr("Fr"), qsTr("Sa")]
    for (var h = 1; h <= 7; ++h)
        _headerCell(h).operation = heads[(firstDay + h - 1) % 7]

    for (var n = 1; n <= 42; ++n) {
        var cell = _dayCell(n)
        var k = n - startCell
        if (k >= 0 && k < days) {
            cell.operation = k + 1
            cell.enabled = true
            cell.opcode = "d"
            cell.runOp = true
            cell.framed = todayMark !== 0 && todayMark === k + 1
            cell.selected = selectionMark !== 0 && selectionMark === k + 1
        } else {
            // A blank cell takes no click.
            cell.operation = ""
            cell.enabled = false
            cell.selected = false
            cell.framed = false
            cell.opcode = ""
            cell.runOp = false
        }
    }
}

// Whether the language reads the clock in twelve hours with AM and PM, as its translated time
// pattern says: German and French read it in 24 hours.
function twelveHourClock() {
    return /ap/i.test(qsTr("h:mm AP"))
}

function buildClock() {
    console.debug("PickerCalendarHelperJS: buildClock")
    var h = -1
    var q = -1
    if (timePicker.enabled && pickerCalendar.theTime !== "") {
        h = parseInt(pickerCalendar.theTime.substring(0, 2), 10)
        q = Math.floor(parseInt(pickerCalendar.theTime.substring(3, 5), 10) / 5)
    }
    _clockPending = !_clockCellsExist()
    if (_clockPending)
        return
    var twelve = twelveHourClock()
    for (var i = 0; i < 24; ++i) {
        var cell = _hourCell(i)
        var label = i >= 12 ? i - 12 : i
        cell.enabled = true
        cell.framed = false
        cell.selected = i === h
        cell.opcode = twelve ? (i >= 12 ? "p" : "a") : "h"
        cell.operation = twelve ? (label === 0 ? 12 : label) : i
    }
    for (var j = 0; j < 12; ++j) {
        var minuteCell = _minuteCell(j)
        minuteCell.operation = 5 * j
        minuteCell.enabled = true
        minuteCell.framed = false
        minuteCell.opcode = "m"
        minuteCell.selected = j === q
    }
}

function loadMonth(m, y) {
    buildCal(m, y)
}

function loadNow() {
    var now = new Date()
    pickerCalendar.displayMonth = now.getMonth() + 1
    pickerCalendar.displayYear = now.getFullYear()
    loadMonth(pickerCalendar.displayMonth, pickerCalendar.displayYear)
}

function loadSelectedMonth() {
    if (pickerCalendar.theMonth <= 12) {
        buildCal(pickerCalendar.theMonth, pickerCalendar.theYear)
        pickerCalendar.displayMonth = pickerCalendar.theMonth
        pickerCalendar.displayYear = pickerCalendar.theYear
    } else {
        pickerCalendar.enabled = false
    }
}

function loadSelectedTime() {
    buildClock()
}

function setDatePicker(d) {
    pickerCalendar.theYear = d.getFullYear()
    pickerCalendar.theMonth = d.getMonth() + 1
    pickerCalendar.theDay = d.getDate()
    loadSelectedMonth()
    pickerCalendar.theTime = zeroPad(d.getHours(), 2) + ":" + zeroPad(d.getMinutes(), 2) + ":"
            + zeroPad(d.getSeconds(), 2)
    loadSelectedTime()
}

// The fields of "yyyy-MM-dd HH:mm:ss" (anything after it is ignored), or null when the text is not
// in that form or names no real date and time.
function _readStoredText(text) {
    if (typeof text !== "string" || text.length < 19)
        return null
    var pattern = "dddd-dd-dd dd:dd:dd"
    for (var i = 0; i < pattern.length; ++i) {
        var c = text.charAt(i)
        if (pattern.charAt(i) === "d" ? (c < "0" || c > "9") : c !== pattern.charAt(i))
            return null
    }
    var f = {
        year: parseInt(text.substring(0, 4), 10),
        month: parseInt(text.substring(5, 7), 10),
        day: parseInt(text.substring(8, 10), 10),
        hours: parseInt(text.substring(11, 13), 10),
        minutes: parseInt(text.substring(14, 16), 10),
        seconds: parseInt(text.substring(17, 19), 10)
    }
    if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > _daysInMonth(f.month, f.year)
            || f.hours > 23 || f.minutes > 59 || f.seconds > 59)
        return null
    return f
}

function setDatePickerFromString(text) {
    console.debug("PickerCalendarHelperJS: setDatePickerFromString " + text)
    var d = new Date()
    var f = text === "" ? null : _readStoredText(text)
    if (f === null) {
        if (text !== "")
            console.debug("PickerCalendarHelperJS: not a stored date-time, shown as no date")
        pickerCalendar.enabled = false
        timePicker.enabled = false
        loadNow()
    } else {
        d = new Date(f.year, f.month - 1, f.day, f.hours, f.minutes, f.seconds)
        pickerCalendar.enabled = true
        timePicker.enabled = !(f.hours === 0 && f.minutes === 0 && f.seconds === 0)
    }
    setDatePicker(d)
    // No time chosen yet: a click on an hour or a minute sets that alone, never the present minute.
    if (!timePicker.enabled)
        pickerCalendar.theTime = "00:00:00"
}

function doOp(opcode, operation) {
    var time = pickerCalendar.theTime
    if (opcode === "d") {
        pickerCalendar.theDay = parseInt(operation, 10)
        pickerCalendar.enabled = true
    } else if (opcode === "h" || opcode === "a" || opcode === "p") {
        var hour = parseInt(operation, 10)
        if (opcode === "a" && hour === 12)
            hour = 0
        else if (opcode === "p" && hour !== 12)
            hour += 12
        pickerCalendar.theTime = zeroPad(hour, 2) + ":" + time.substring(3, 5) + ":00"
        pickerCalendar.enabled = true
        timePicker.enabled = true
    } else if (opcode === "m") {
        pickerCalendar.theTime = time.substring(0, 2) + ":" + zeroPad(parseInt(operation, 10), 2) + ":00"
        pickerCalendar.enabled = true
        timePicker.enabled = true
    } else {
        return
    }
    dateSelected()
}

function _fieldName() {
    if (pickerCalendar.pickerType_ === 0)
        return "review_dt"
    return pickerCalendar.pickerType_ === 1 ? "start_dt" : "end_dt"
}

function dateSelected() {
    console.debug("PickerCalendarHelperJS: dateSelected")
    var text = composeSQLDTSFromSelection()
    console.debug("newDTS: " + text + " for pickerType_ " + pickerCalendar.pickerType_)
    // The same date (and, for a reminder, time) again is no change: start and due dates keep
    // whatever time they were stored with.
    var compared = pickerCalendar.pickerType_ === 0 ? 19 : 10
    if (text.substring(0, compared) === pickerCalendar.sqlDTS.substring(0, compared))
        return
    pickerCalendar.sqlDTS = text
    QtHandler.dateChanged(_fieldName(), pickerCalendar.sqlDTS, pickerCalendar.targetType === 1)
}

function dateDeselected() {
    pickerCalendar.sqlDTS = ""
    QtHandler.dateChanged(_fieldName(), "", pickerCalendar.targetType === 1)
}

function switchTimeSelection(enabled) {
    if (enabled === true) {
        var minutes = 5 * Math.floor(_minutesOf(pickerCalendar.theTime) / 5)
        pickerCalendar.theTime = getClockTime().substring(0, 2) + ":" + zeroPad(minutes, 2) + ":00"
    } else {
        pickerCalendar.theTime = "00:00:00"
    }
    dateSelected()
}

function updateFooter() {
    console.debug("PickerCalendarHelperJS: updateFooter")
    var t = composeDTSFromSelection()
    var type = pickerCalendar.pickerType_
    if (type === 0)
        footerLabel.text = t === "" ? qsTr("No Reminder") : qsTr("Reminder on ") + t
    else if (type === 1)
        footerLabel.text = t === "" ? qsTr("Start Date not set") : qsTr("Start on ") + t
    else if (type === 2)
        footerLabel.text = t === "" ? qsTr("Due Date not set") : qsTr("Due on ") + t
}

function getClockTime() {
    var now = new Date()
    return zeroPad(now.getHours(), 2) + ":" + zeroPad(now.getMinutes(), 2) + ":" + zeroPad(now.getSeconds(), 2)
}

function getCalendarDate() {
    var now = new Date()
    return _monthNames()[now.getMonth()] + " " + now.getDate() + ", " + now.getFullYear()
}
