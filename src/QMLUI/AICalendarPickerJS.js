// What the stand-alone calendar picker shows and does: its month, day cells, clock and footer, and
// the date it reports. Imported per picker; the names it does not declare (aiCalendarPicker and
// its state, segmentGrid, timePicker, footerLabel, the cells xlwd1.., xld01.., xlt01.., xlm01..,
// QtHandler) are found through the picker's context.
//
// The three date texts are "yyyy-MM-dd HH:mm:ss" in local time, or the same followed by an offset
// (" +hhmm"), which is turned into local time. A chosen date goes to QtHandler.dateChanged with the
// field of its kind and the local time with the offset it has on that day; "00:00:00" means no time
// of day.

.import "Map/PickerCalendarHelperJS.js" as CalendarHelper
.import "Map/MapExtCalendarPickerJS.js" as BarCalendar

var _pad = CalendarHelper.zeroPad
var _hoursOf = CalendarHelper._hoursOf
var _minutesOf = CalendarHelper._minutesOf
var _fields = ["review_dt", "start_dt", "end_dt"]
// The locale formats of Qt's Locale type.
var _longFormat = 0
var _shortFormat = 1

function _daysInMonth(m, y) {
    // Noon of the first of the next month, minus one day.
    return new Date(y, m, 0, 12).getDate()
}

function _headerCells() {
    return [xlwd1, xlwd2, xlwd3, xlwd4, xlwd5, xlwd6, xlwd7]
}

// Hour cells in the order of the hours 0 to 23.
function _hourCells() {
    return [xlt01, xlt02, xlt03, xlt04, xlt05, xlt06, xlt11, xlt12, xlt13, xlt14, xlt15, xlt16,
            xlt21, xlt22, xlt23, xlt24, xlt25, xlt26, xlt31, xlt32, xlt33, xlt34, xlt35, xlt36]
}

// Minute cells for 0, 5, ... 55.
function _minuteCells() {
    return [xlm01, xlm02, xlm03, xlm04, xlm05, xlm06, xlm11, xlm12, xlm13, xlm14, xlm15, xlm16]
}

function _kind() {
    var index = segmentGrid.currentIndex
    return index >= 0 && index <= 2 ? index : 0
}

function _textOfKind(kind) {
    return kind === 0 ? aiCalendarPicker.sqlDTS1 : kind === 1 ? aiCalendarPicker.sqlDTS2 : aiCalendarPicker.sqlDTS3
}

function _setTextOfKind(kind, text) {
    if (kind === 0)
        aiCalendarPicker.sqlDTS1 = text
    else if (kind === 1)
        aiCalendarPicker.sqlDTS2 = text
    else
        aiCalendarPicker.sqlDTS3 = text
}

var _localMoment = CalendarHelper.localMoment

// The local moment a date text names, or null when it names none.
function _readText(text) {
    if (typeof text !== "string" || (text.length !== 19 && text.length !== 25))
        return null
    var pattern = text.length === 19 ? "dddd-dd-dd dd:dd:dd" : "dddd-dd-dd dd:dd:dd sdddd"
    for (var i = 0; i < pattern.length; ++i) {
        var c = text.charAt(i)
        var p = pattern.charAt(i)
        if (p === "d" ? (c < "0" || c > "9") : p === "s" ? (c !== "+" && c !== "-") : c !== p)
            return null
    }
    var year = parseInt(text.substring(0, 4), 10)
    var month = parseInt(text.substring(5, 7), 10)
    var day = parseInt(text.substring(8, 10), 10)
    var hours = parseInt(text.substring(11, 13), 10)
    var minutes = parseInt(text.substring(14, 16), 10)
    var seconds = parseInt(text.substring(17, 19), 10)
    if (month < 1 || month > 12 || day < 1 || day > _daysInMonth(month, year) || hours > 23 || minutes > 59
            || seconds > 59)
        return null
    if (text.length === 19)
        return _localMoment(year, month, day, hours, minutes, seconds)
    var offset = parseInt(text.substring(21, 23), 10) * 60 + parseInt(text.substring(23, 25), 10)
    if (text.charAt(20) === "-")
        offset = -offset
    return new Date(Date.UTC(year, month - 1, day, hours, minutes, seconds) - offset * 60000)
}

// The text of a local moment, with the offset the zone has at that moment.
var _textOf = CalendarHelper.textOfMoment

// The chosen moment: the chosen day at the chosen time, or at midnight while the time is off.
function _chosenMoment() {
    var withTime = timePicker.enabled
    return _localMoment(aiCalendarPicker.theYear, aiCalendarPicker.theMonth, aiCalendarPicker.theDay,
                        withTime ? _hoursOf(aiCalendarPicker.theTime) : 0,
                        withTime ? _minutesOf(aiCalendarPicker.theTime) : 0, 0)
}

function _chooseToday() {
    var now = new Date()
    aiCalendarPicker.theYear = now.getFullYear()
    aiCalendarPicker.theMonth = now.getMonth() + 1
    aiCalendarPicker.theDay = now.getDate()
}

function _updateFooter() {
    var kind = _kind()
    if (!aiCalendarPicker.enabled) {
        footerLabel.text = [qsTr("Next review not set"), qsTr("Start date not set"), qsTr("Due date not set")][kind]
        return
    }
    var moment = _chosenMoment()
    var locale = Qt.locale()
    var text = moment.toLocaleDateString(locale, _shortFormat)
    if (timePicker.enabled)
        text += " " + moment.toLocaleTimeString(locale, _shortFormat)
    footerLabel.text = [qsTr("Next review: "), qsTr("Starts: "), qsTr("Due: ")][kind] + text
}

// The chosen date of the shown kind goes to the host as it now stands.
function _report() {
    var kind = _kind()
    var text = aiCalendarPicker.enabled ? _textOf(_chosenMoment()) : ""
    // The moment as the zone has it: a time in a clock change's gap moves past the gap.
    if (text !== "") {
        aiCalendarPicker.theYear = parseInt(text.substring(0, 4), 10)
        aiCalendarPicker.theMonth = parseInt(text.substring(5, 7), 10)
        aiCalendarPicker.theDay = parseInt(text.substring(8, 10), 10)
        aiCalendarPicker.theTime = timePicker.enabled ? text.substring(11, 19) : "00:00:00"
    }
    _setTextOfKind(kind, text)
    QtHandler.dateChanged(_fields[kind], text, false)
}

function _refresh() {
    loadMonth(aiCalendarPicker.displayMonth, aiCalendarPicker.displayYear)
    buildClock()
    _updateFooter()
}

function updatePickerByIndexSelected() {
    var moment = _readText(_textOfKind(_kind()))
    if (moment === null) {
        aiCalendarPicker.enabled = false
        timePicker.enabled = false
        aiCalendarPicker.theTime = "00:00:00"
        _chooseToday()
    } else {
        aiCalendarPicker.enabled = true
        aiCalendarPicker.theYear = moment.getFullYear()
        aiCalendarPicker.theMonth = moment.getMonth() + 1
        aiCalendarPicker.theDay = moment.getDate()
        aiCalendarPicker.theTime = _pad(moment.getHours(), 2) + ":" + _pad(moment.getMinutes(), 2) + ":"
                + _pad(moment.getSeconds(), 2)
        timePicker.enabled = aiCalendarPicker.theTime !== "00:00:00"
    }
    aiCalendarPicker.displayMonth = aiCalendarPicker.theMonth
    aiCalendarPicker.displayYear = aiCalendarPicker.theYear
    _refresh()
}

function loadMonth(m, y) {
    var locale = Qt.locale()
    aiCalendarPicker.currentMonth = locale.standaloneMonthName(m - 1, _longFormat)
    aiCalendarPicker.currentYear = "" + y

    var firstDay = locale.firstDayOfWeek
    var headers = _headerCells()
    for (var h = 0; h < 7; ++h)
        headers[h].text = locale.dayName((firstDay + h) % 7, _shortFormat).substring(0, 2)

    // Days are taken at noon: where a clock change falls on midnight, that midnight does not exist.
    var lead = (new Date(y, m - 1, 1, 12).getDay() - firstDay + 7) % 7
    var days = _daysInMonth(m, y)
    var now = new Date()
    var today = now.getFullYear() === y && now.getMonth() + 1 === m ? now.getDate() : 0
    var chosen = aiCalendarPicker.enabled && aiCalendarPicker.theYear === y && aiCalendarPicker.theMonth === m
            ? aiCalendarPicker.theDay : 0
    // The bar calendar names its day cells as this picker does.
    var cells = BarCalendar.dayCells()
    for (var n = 0; n < cells.length; ++n) {
        var cell = cells[n]
        var day = n - lead + 1
        var inMonth = day >= 1 && day <= days
        cell.text = inMonth ? "" + day : ""
        cell.buttonMode = inMonth
        cell.opcode = inMonth ? "d" : ""
        cell.operation = inMonth ? day : ""
        cell.selected = inMonth && day === chosen
        cell.marked = inMonth && day === today
    }
}

function loadNow() {
    var now = new Date()
    aiCalendarPicker.displayMonth = now.getMonth() + 1
    aiCalendarPicker.displayYear = now.getFullYear()
    loadMonth(aiCalendarPicker.displayMonth, aiCalendarPicker.displayYear)
}

function buildClock() {
    var timeShown = aiCalendarPicker.enabled && timePicker.enabled
    var hour = timeShown ? _hoursOf(aiCalendarPicker.theTime) : -1
    var minute = timeShown ? _minutesOf(aiCalendarPicker.theTime) : -1
    var hours = _hourCells()
    for (var i = 0; i < hours.length; ++i) {
        hours[i].text = "" + (i % 12 === 0 ? 12 : i % 12)
        hours[i].opcode = "h"
        hours[i].operation = i
        hours[i].selected = i === hour
        hours[i].dimmed = !timeShown
    }
    var minutes = _minuteCells()
    for (var j = 0; j < minutes.length; ++j) {
        minutes[j].text = ":" + _pad(5 * j, 2)
        minutes[j].opcode = "m"
        minutes[j].operation = 5 * j
        minutes[j].selected = minute >= 0 && Math.floor(minute / 5) === j
        minutes[j].dimmed = !timeShown
    }
}

function switchTimeSelection(on) {
    if (on) {
        var now = new Date()
        aiCalendarPicker.theTime = _pad(now.getHours(), 2) + ":" + _pad(5 * Math.floor(now.getMinutes() / 5), 2) + ":00"
    } else {
        aiCalendarPicker.theTime = "00:00:00"
    }
    // A time of day alone is no date: it waits for a day.
    if (aiCalendarPicker.enabled)
        _report()
    _refresh()
}

function dateDeselected() {
    aiCalendarPicker.enabled = false
    timePicker.enabled = false
    aiCalendarPicker.theTime = "00:00:00"
    _report()
    _refresh()
}

function doOp(opcode, operation) {
    var value = parseInt(operation, 10)
    if (isNaN(value))
        return
    if (opcode === "d") {
        aiCalendarPicker.theYear = aiCalendarPicker.displayYear
        aiCalendarPicker.theMonth = aiCalendarPicker.displayMonth
        aiCalendarPicker.theDay = value
    } else if (opcode === "h" || opcode === "m") {
        if (!aiCalendarPicker.enabled)
            _chooseToday()
        var hours = opcode === "h" ? value : _hoursOf(aiCalendarPicker.theTime)
        var minutes = opcode === "m" ? value : _minutesOf(aiCalendarPicker.theTime)
        aiCalendarPicker.theTime = _pad(hours, 2) + ":" + _pad(minutes, 2) + ":00"
        timePicker.enabled = true
    } else {
        return
    }
    aiCalendarPicker.enabled = true
    _report()
    _refresh()
}
