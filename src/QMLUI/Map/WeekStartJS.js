.pragma library
// The day a week begins on, as the translation names it for the program's calendars (the native
// LocaleHelper::firstDayOfWeek reads the same text): "1" Sunday in English, "2" Monday in German
// and French. Given as JavaScript numbers a day: 0 Sunday to 6 Saturday.

function firstWeekday() {
    var day = parseInt(qsTr("1"), 10)
    return day >= 1 && day <= 7 ? day - 1 : 0
}
