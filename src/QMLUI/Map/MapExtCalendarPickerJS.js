// Logic of the bar calendar. Evaluated in the picker's own context: plain names are the picker's
// properties and ids (barCalendarPicker, xld01..xld57, xlwd1..xlwd7) and QtHandler.
.import "WeekStartJS.js" as WeekStart

function zeroPad(num, count) {
    var text = "" + num
    while (text.length < count)
        text = "0" + text
    return text
}

// Years below 100 are real years here, not 1900 + year as the Date constructor reads them.
// Days are taken at noon: where the clocks go forward at midnight, a day's midnight is the day before.
function makeDate(year, monthIndex, day) {
    var d = new Date(2000, 0, 1, 12)
    d.setFullYear(year, monthIndex, day)
    return d
}

function dayCells() {
    return [xld01, xld02, xld03, xld04, xld05, xld06, xld07,
            xld11, xld12, xld13, xld14, xld15, xld16, xld17,
            xld21, xld22, xld23, xld24, xld25, xld26, xld27,
            xld31, xld32, xld33, xld34, xld35, xld36, xld37,
            xld41, xld42, xld43, xld44, xld45, xld46, xld47,
            xld51, xld52, xld53, xld54, xld55, xld56, xld57]
}

function buildCal(m, y) {
    var monthNames = [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"), qsTr("May"), qsTr("June"),
                      qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"), qsTr("November"),
                      qsTr("December")]
    var monthLengths = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
    var weekdays = [qsTr("Su"), qsTr("Mo"), qsTr("Tu"), qsTr("We"), qsTr("Th"), qsTr("Fr"), qsTr("Sa")]

    var first = makeDate(y, m - 1, 1)
    var firstDay = WeekStart.firstWeekday()
    var weekday = (first.getDay() - firstDay + 7) % 7 + 1
    var now = new Date()
    var today = (y === now.getFullYear() && m === now.getMonth() + 1) ? now.getDate() : 0
    var selection = 0
    if (barCalendarPicker.enabled) {
        var chosen = makeDate(theYear, theMonth - 1, theDay)
        if (y === chosen.getFullYear() && m === chosen.getMonth() + 1)
            selection = chosen.getDate()
    }
    var year = first.getFullYear()
    monthLengths[1] = ((year % 4 === 0 && year % 100 !== 0) || year % 400 === 0) ? 29 : 28

    barCalendarPicker.currentMonth = monthNames[m - 1]
    barCalendarPicker.currentYear = y

    var labels = [xlwd1, xlwd2, xlwd3, xlwd4, xlwd5, xlwd6, xlwd7]
    for (var w = 0; w < 7; ++w)
        labels[w].operation = weekdays[(firstDay + w) % 7]

    var cells = dayCells()
    var length = monthLengths[m - 1]
    for (var i = 1; i <= 42; ++i) {
        var cell = cells[i - 1]
        var offset = i - weekday
        if (offset >= 0 && offset < length) {
            var day = offset + 1
            cell.operation = day
            cell.enabled = true
            cell.opcode = "d"
            cell.framed = today !== 0 && today === day
            cell.selected = selection !== 0 && selection === day
        } else {
            cell.operation = ""
            cell.enabled = false
            cell.selected = false
            cell.framed = false
            cell.opcode = ""
        }
    }
}

function loadMonth(m, y) {
    buildCal(m, y)
}

function loadNow() {
    var now = new Date()
    displayMonth = now.getMonth() + 1
    displayYear = now.getFullYear()
    loadMonth(displayMonth, displayYear)
}

function loadSelectedMonth() {
    if (theMonth <= 12) {
        buildCal(theMonth, theYear)
        displayMonth = theMonth
        displayYear = theYear
    } else {
        barCalendarPicker.enabled = false
    }
}

// The day of d, with the time of day of time.
function setDatePicker(d, time) {
    barCalendarPicker.theYear = d.getFullYear()
    barCalendarPicker.theMonth = d.getMonth() + 1
    barCalendarPicker.theDay = d.getDate()
    loadSelectedMonth()
    barCalendarPicker.theTime = zeroPad(time.getHours(), 2) + ":" + zeroPad(time.getMinutes(), 2) + ":"
            + zeroPad(time.getSeconds(), 2)
}

function setDatePickerFromString(text) {
    var now = new Date()
    var d = now
    var year = parseInt(text.substring(0, 4), 10)
    var month = parseInt(text.substring(5, 7), 10)
    var day = parseInt(text.substring(8, 10), 10)
    // A text that holds no date clears the selection as an empty one does.
    if (text === "" || isNaN(year) || isNaN(month) || isNaN(day) || month < 1 || month > 12 || day < 1
            || day > 31) {
        barCalendarPicker.enabled = false
        loadNow()
    } else {
        d = makeDate(year, month - 1, day)
        barCalendarPicker.enabled = true
    }
    setDatePicker(d, now)
}

// The selected day itself, not the shown month: the user may have paged away since.
function composeDTSFromSelection() {
    if (!barCalendarPicker.enabled)
        return ""
    var text = zeroPad(theYear, 4) + "-" + zeroPad(theMonth, 2) + "-" + zeroPad(theDay, 2)
    text += " " + zeroPad(theTime.substring(0, 2), 2) + ":" + zeroPad(theTime.substring(3, 5), 2) + ":00"
    var offset = new Date().getTimezoneOffset()
    var size = Math.abs(offset)
    text += (offset < 0 ? " +" : " -") + zeroPad(Math.floor(size / 60), 2) + zeroPad(size % 60, 2)
    return text
}

// The selected day as its date text (year, month and day joined by "-"); "" while none is selected.
function selectedDayText() {
    if (!barCalendarPicker.enabled)
        return ""
    return zeroPad(theYear, 4) + "-" + zeroPad(theMonth, 2) + "-" + zeroPad(theDay, 2)
}

function dateSelected() {
    var text = composeDTSFromSelection()
    sqlDTS = text
    QtHandler.pickerbarCalendarSelectionChanged(text)
    updatePickerByIndexSelected()
}

function updatePickerByIndexSelected() {
    setDatePickerFromString(sqlDTS)
}

function doOp(opcode, operation) {
    if (opcode !== "d") {
        // A blank cell or a weekday label picks no day: nothing to report, only its shade to undo.
        loadMonth(displayMonth, displayYear)
        return
    }
    barCalendarPicker.theDay = parseInt(operation, 10)
    barCalendarPicker.theMonth = displayMonth
    barCalendarPicker.theYear = displayYear
    barCalendarPicker.enabled = true
    dateSelected()
}
