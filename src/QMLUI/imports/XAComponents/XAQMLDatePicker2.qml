import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A month calendar with a time of day, for the dark side panel of an inspector. The host loads a
// date through theYear, theMonth, theDay and theTime ("HH:mm:ss", 24 hours) and calls
// loadSelectedMonth() and loadSelectedTime(); enabled false means "no date" (loadNow() shows
// today first). The picker's own enabled stands for that: its cells stay usable, and the user's
// first choice sets a date. dateSelected is raised for the user's choices only.
Item {
    id: picker

    property bool enabled: true
    property int theYear: 2000
    property int theMonth: 1
    property int theDay: 1
    property string theTime: "00:00:00"
    property int displayYear: 2000
    property int displayMonth: 1
    readonly property int theHour: _timePart(0)
    readonly property int theMinute: _timePart(1)

    // The month shown: its first weekday's column and its length.
    readonly property int _firstColumn: (new Date(displayYear, displayMonth - 1, 1).getDay() - Qt.locale().firstDayOfWeek + 7) % 7
    readonly property int _daysInMonth: new Date(displayYear, displayMonth, 0).getDate()
    property date _today: new Date()

    signal dateSelected()

    function _pad(number) {
        return (number < 10 ? "0" : "") + number
    }

    // Hours and minutes as numbers, whatever the seconds or padding.
    function _timePart(position) {
        var value = parseInt(String(theTime).split(":")[position], 10)
        return isNaN(value) ? 0 : value
    }

    function _setTime(hour, minute) {
        theTime = _pad(hour) + ":" + _pad(minute) + ":00"
    }

    function loadNow() {
        var now = new Date()
        _today = now
        theYear = now.getFullYear()
        theMonth = now.getMonth() + 1
        theDay = now.getDate()
        _setTime(now.getHours(), now.getMinutes())
        loadSelectedMonth()
        loadSelectedTime()
    }

    function loadSelectedMonth() {
        _today = new Date()
        displayYear = theYear
        displayMonth = theMonth
    }

    function loadSelectedTime() {
        hourField.text = _pad(theHour)
        minuteField.text = _pad(theMinute)
    }

    function _stepMonth(step) {
        var month = displayMonth + step
        displayYear += Math.floor((month - 1) / 12)
        displayMonth = ((month - 1) % 12 + 12) % 12 + 1
    }

    // A choice of the user: the month shown becomes the chosen one, so what the host reads next
    // is the date on screen; the picker now holds a date.
    function _chosen() {
        loadSelectedMonth()
        loadSelectedTime()
        enabled = true
        dateSelected()
    }

    function doOp(opcode, operation) {
        if (opcode === "day") {
            theYear = displayYear
            theMonth = displayMonth
            theDay = operation
            _chosen()
        } else if (opcode === "hour") {
            _setTime(((theHour + operation) % 24 + 24) % 24, theMinute)
            _chosen()
        } else if (opcode === "minute") {
            // Steps of five minutes, from any minute to the next multiple of five.
            var minute = operation > 0 ? (Math.floor(theMinute / 5) + 1) * 5 : (Math.ceil(theMinute / 5) - 1) * 5
            _setTime(theHour, (minute % 60 + 60) % 60)
            _chosen()
        } else if (opcode === "month") {
            _stepMonth(operation)
        } else if (opcode === "today") {
            var now = new Date()
            displayYear = now.getFullYear()
            displayMonth = now.getMonth() + 1
        }
    }

    function _typedTime() {
        var hour = parseInt(hourField.text, 10)
        var minute = parseInt(minuteField.text, 10)
        if (isNaN(hour) || isNaN(minute) || (hour === theHour && minute === theMinute)) {
            loadSelectedTime()
            return
        }
        _setTime(hour, minute)
        _chosen()
    }

    height: timeRow.y + timeRow.height + 10
    opacity: enabled ? 1.0 : 0.75

    Item {
        id: navRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 10
        height: 24

        XAQMLDatePickerButton {
            id: previousMonth
            objectName: "previousMonth"
            anchors.left: parent.left
            width: 24
            height: 24
            opcode: "month"
            operation: -1
            Image { anchors.centerIn: parent; source: "qrc:/QMLUI/Map/pics/CalendarBackButton12px.png" }
        }
        XAQMLDatePickerButton {
            id: todayButton
            objectName: "todayButton"
            anchors.left: previousMonth.right
            width: 24
            height: 24
            opcode: "today"
            Image { anchors.centerIn: parent; source: "qrc:/QMLUI/Map/pics/CalendarTodayButton12px.png" }
        }
        XAQMLDatePickerButton {
            id: nextMonth
            objectName: "nextMonth"
            anchors.left: todayButton.right
            width: 24
            height: 24
            opcode: "month"
            operation: 1
            Image { anchors.centerIn: parent; source: "qrc:/QMLUI/Map/pics/CalendarNextButton12px.png" }
        }
        Text {
            id: monthLabel
            objectName: "monthLabel"
            anchors.left: nextMonth.right
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: Qt.locale().standaloneMonthName(picker.displayMonth - 1) + " " + picker.displayYear
            textFormat: Text.PlainText
            color: "white"
            font.family: "Open Sans"
            font.bold: true
            font.pixelSize: 12
            renderType: XATheme.uiFeatureRenderStyle
        }
    }

    Grid {
        id: days
        objectName: "days"
        anchors.top: navRow.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 7
        property real cellWidth: Math.floor((picker.width - 20) / 7)

        Repeater {
            model: 7
            XAQMLDatePickerButton {
                objectName: "weekday" + index
                width: days.cellWidth
                height: 20
                buttonMode: false
                textColor: "#a8adb5"
                font.bold: true
                text: Qt.locale().dayName((index + Qt.locale().firstDayOfWeek) % 7, Locale.ShortFormat)
            }
        }
        Repeater {
            model: 42
            XAQMLDatePickerButton {
                readonly property int day: index - picker._firstColumn + 1
                readonly property bool inMonth: day >= 1 && day <= picker._daysInMonth
                objectName: "day" + index
                width: days.cellWidth
                height: 24
                buttonMode: inMonth
                text: inMonth ? day : ""
                opcode: "day"
                operation: day
                dimmed: !picker.enabled
                selected: picker.enabled && inMonth && day === picker.theDay && picker.displayMonth === picker.theMonth
                          && picker.displayYear === picker.theYear
                marked: inMonth && day === picker._today.getDate() && picker.displayMonth === picker._today.getMonth() + 1
                        && picker.displayYear === picker._today.getFullYear()
            }
        }
    }

    Row {
        id: timeRow
        objectName: "timeRow"
        anchors.top: days.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        Text {
            height: 26
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Time")
            color: "#a8adb5"
            font: XATheme.regularFont(12)
            renderType: XATheme.uiFeatureRenderStyle
            rightPadding: 8
        }
        XAQMLDatePickerButton { objectName: "hourDown"; width: 22; height: 26; text: "\u2212"; opcode: "hour"; operation: -1 }
        Rectangle {
            width: 30
            height: 26
            radius: 3
            color: "#2a2d31"
            border.color: hourField.activeFocus ? "#4d9adf" : "#4a4f57"
            TextInput {
                id: hourField
                objectName: "hourField"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: "white"
                selectByMouse: true
                font: XATheme.lightFont(14)
                maximumLength: 2
                validator: IntValidator { bottom: 0; top: 23 }
                onEditingFinished: picker._typedTime()
            }
        }
        XAQMLDatePickerButton { objectName: "hourUp"; width: 22; height: 26; text: "+"; opcode: "hour"; operation: 1 }
        Text {
            height: 26
            verticalAlignment: Text.AlignVCenter
            text: ":"
            color: "white"
            font: XATheme.lightFont(14)
        }
        XAQMLDatePickerButton { objectName: "minuteDown"; width: 22; height: 26; text: "\u2212"; opcode: "minute"; operation: -1 }
        Rectangle {
            width: 30
            height: 26
            radius: 3
            color: "#2a2d31"
            border.color: minuteField.activeFocus ? "#4d9adf" : "#4a4f57"
            TextInput {
                id: minuteField
                objectName: "minuteField"
                anchors.fill: parent
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                color: "white"
                selectByMouse: true
                font: XATheme.lightFont(14)
                maximumLength: 2
                validator: IntValidator { bottom: 0; top: 59 }
                onEditingFinished: picker._typedTime()
            }
        }
        XAQMLDatePickerButton { objectName: "minuteUp"; width: 22; height: 26; text: "+"; opcode: "minute"; operation: 1 }
    }
}
