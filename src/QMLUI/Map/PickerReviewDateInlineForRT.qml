import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The inspector's in-place reminder editor: day, month, year, hour, minutes and AM/PM as tiles,
// each opening one shared list. Only Set and Clear reach the task.
Rectangle {
    id: inplaceDateTimePicker_

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int labelFontSize: 32 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property bool darkBackgroundUIStyle: false
    property color styleColor: "#444444"
    property color dateSelectorColor: styleColor
    property color dateSelectorTextColor: "white"
    property font dateSelectorFont: XATheme.lightFont(labelFontSize)
    property font dateSelectorInfoFont: XATheme.lightFont(infoFontSize)
    property alias pickerParent: genericPicker_.parent
    property int pickerParentYAdjust: 0
    property int todayIndex: QtHandler.dayPickerMaxDelta()

    property int year: 0
    property int month: 0
    property int day: 0
    property int hour: 0
    property int minutes: 0
    property int ampm: 0
    property bool hasAMPM: QtHandler.dayPickerModel_HasAMPM()
    property int minYearInSelector: 2010
    property int maxYearInSelector: 2060

    // Which list the pop-over holds now, so reopening it keeps its entries.
    property string _loadedListKey: ""

    function _daysInMonth(y, m) {
        return new Date(y, m + 1, 0).getDate()
    }

    // A month or year change never leaves a day the month lacks.
    function _keepDayInMonth() {
        var last = _daysInMonth(year, month)
        if (day > last)
            day = last
        else if (day < 1)
            day = 1
    }

    function goToNow() {
        console.debug("PickerReviewDateInline goToNow()")
        hidePicker()
        var now = new Date()
        year = now.getFullYear()
        month = now.getMonth()
        day = now.getDate()
        hour = now.getHours()
        minutes = now.getMinutes()
    }

    function goToToday(_hour, _minutes) {
        console.debug("PickerReviewDateInline goToToday()")
        var now = new Date()
        year = now.getFullYear()
        month = now.getMonth()
        day = now.getDate()
        hour = _hour
        minutes = _minutes
    }

    function goToTomorrow(_hour, _minutes) {
        console.debug("PickerReviewDateInline goToTomorrow()")
        _goToTomorrowFrom(new Date(), _hour, _minutes)
    }

    // The next calendar day, not 24 hours on: a day of 23 or 25 hours does not shift it.
    function _goToTomorrowFrom(now, _hour, _minutes) {
        var tomorrow = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 12, 0, 0)
        year = tomorrow.getFullYear()
        month = tomorrow.getMonth()
        day = tomorrow.getDate()
        hour = _hour
        minutes = _minutes
    }

    function goToDateTime(_year, _month, _day, _hour, _minutes) {
        console.debug("PickerReviewDateInline goToDateTime()")
        year = _year
        month = Math.min(Math.max(_month - 1, 0), 11)
        day = _day
        _keepDayInMonth()
        hour = _hour
        minutes = _minutes
    }

    function selectedDate() {
        return new Date(year, month, day, hour, minutes, 0)
    }

    // The chosen day at noon: a time the clock skips (02:30, or 00:30 where the change is at
    // midnight) would name the day before.
    function _chosenDay() {
        return new Date(year, month, day, 12, 0, 0)
    }

    function currentWeekdayLabel() {
        return QtHandler.weekdayHRForCode(_chosenDay().getDay())
    }

    function currentMonthLabel() {
        return QtHandler.monthHRForCode(_chosenDay().getMonth())
    }

    function zeroPad(num, count) {
        var text = "" + num
        while (text.length < count)
            text = "0" + text
        return text
    }

    function hourLabel() {
        var h = hour
        if (hasAMPM) {
            if (hour === 0 || hour === 12)
                h = 12
            else if (hour > 12)
                h = hour - 12
        }
        return zeroPad(h, 2)
    }

    // The list is rebuilt only when it is to hold other entries than it does.
    function _fillPicker(key, fetch, type, listWidth) {
        if (key !== _loadedListKey) {
            genericPicker_.model = fetch()
            _loadedListKey = key
        }
        genericPicker_.resetSelection()
        genericPicker_.pickerType = type
        genericPicker_.width = listWidth * pixelScaleFactor
    }

    function showDayPicker(topx, topy) {
        console.debug("showDayPicker at ", topx, ",", topy)
        _fillPicker("day:" + year + "-" + month, function() { return QtHandler.dayPickerModel_Days(year, month + 1) },
                    "day", 72)
        showGenericPickerAt(topx, topy)
    }

    function showMonthPicker(topx, topy) {
        console.debug("showMonthPicker at ", topx, ",", topy)
        _fillPicker("month", function() { return QtHandler.dayPickerModel_Months() }, "month", 112)
        showGenericPickerAt(topx, topy)
    }

    function showYearPicker(topx, topy) {
        console.debug("showYearPicker at ", topx, ",", topy)
        _fillPicker("year:" + minYearInSelector + "-" + maxYearInSelector,
                    function() { return QtHandler.dayPickerModel_Years(minYearInSelector, maxYearInSelector) },
                    "year", 72)
        showGenericPickerAt(topx, topy)
    }

    function showHourPicker(topx, topy) {
        console.debug("showHourPicker at ", topx, ",", topy)
        _fillPicker("hour:" + hasAMPM, function() { return QtHandler.dayPickerModel_Hours() }, "hour", 64)
        showGenericPickerAt(topx, topy)
    }

    function showMinutePicker(topx, topy) {
        console.debug("showMinutePicker at ", topx, ",", topy)
        _fillPicker("minutes", function() { return QtHandler.dayPickerModel_Minutes() }, "minutes", 64)
        showGenericPickerAt(topx, topy)
    }

    function showAMPMPicker(topx, topy) {
        console.debug("showAMPMPicker at ", topx, ",", topy)
        _fillPicker("ampm", function() { return QtHandler.dayPickerModel_AMPM() }, "ampm", 64)
        showGenericPickerAt(topx, topy)
    }

    function showGenericPickerAt(topx, topy) {
        console.debug("showGenericPickerAt at " + topx + "," + topy)
        console.debug("showAMPMPicker pickerParentYAdjust " + pickerParentYAdjust)
        genericPicker_.x = topx
        genericPicker_.y = topy + pickerParentYAdjust
        genericPicker_.pointToX = topx + genericPicker_.width / 2
        genericPicker_.pointToY = topy + pickerParentYAdjust
        QtHandler.endEdit(true)
        genericPicker_.visible = true
    }

    function hidePicker() {
        genericPicker_.visible = false
    }

    function pickerVisible() {
        return genericPicker_.visible
    }

    // A click on a tile: closes an open list, or opens the tile's list with its value marked.
    function _selectorClicked(button, show, topy, marked) {
        if (genericPicker_.visible) {
            hidePicker()
            return
        }
        var point = button.mapToItem(inplaceDateTimePicker_, 0, button.height)
        show(point.x, topy * pixelScaleFactor)
        genericPicker_.setSelectedForIndex(marked)
    }

    function _applyHourIndex(index) {
        if (!hasAMPM)
            hour = index
        else if (hour < 12)
            hour = index === 11 ? 0 : index + 1
        else
            hour = index === 11 ? 12 : index + 13
    }

    function _applyListChoice(index) {
        var type = genericPicker_.pickerType
        console.debug("onListSelectionChanged " + type + " to " + index)
        if (type === "day") {
            day = index + 1
        } else if (type === "month") {
            month = index
            _keepDayInMonth()
        } else if (type === "year") {
            year = index + minYearInSelector
            _keepDayInMonth()
        } else if (type === "hour") {
            _applyHourIndex(index)
        } else if (type === "minutes") {
            minutes = index * 5
        } else if (type === "ampm") {
            ampm = index
            if (index === 1 && hour < 12)
                hour += 12
            else if (index === 0 && hour >= 12)
                hour -= 12
        }
        hidePicker()
        genericPicker_.resetSelection()
    }

    width: 320 * pixelScaleFactor
    height: 184 * pixelScaleFactor
    color: "white"

    Item {
        id: dateTimeSelectorFrame_
        objectName: "dateTimeSelectorFrame_"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.left: parent.left
        anchors.leftMargin: 38 * inplaceDateTimePicker_.pixelScaleFactor
        height: 136 * inplaceDateTimePicker_.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDateTimePicker_.styleColor
        }

        Item {
            id: dateSelectorFrame_
            objectName: "dateSelectorFrame_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8 * inplaceDateTimePicker_.pixelScaleFactor
            height: 72 * inplaceDateTimePicker_.pixelScaleFactor

            Row {
                id: dateSelectorRow_
                objectName: "dateSelectorRow_"
                anchors.fill: parent
                spacing: 8 * inplaceDateTimePicker_.pixelScaleFactor
                property int pickerWidth: Math.floor((width - 2 * spacing) / 3)
                property int pickerHeight: dateSelectorFrame_.height

                PickerReviewDateButton {
                    id: dateSelectorDay
                    objectName: "dateSelectorDay"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
                    color: inplaceDateTimePicker_.dateSelectorColor
                    labelFont: inplaceDateTimePicker_.dateSelectorFont
                    infoFont: inplaceDateTimePicker_.dateSelectorInfoFont
                    mainLabel: inplaceDateTimePicker_.zeroPad(inplaceDateTimePicker_.day, 2)
                    infoLabel: inplaceDateTimePicker_.currentWeekdayLabel()
                    onClicked: inplaceDateTimePicker_._selectorClicked(dateSelectorDay,
                        inplaceDateTimePicker_.showDayPicker, 80, inplaceDateTimePicker_.day - 1)
                }

                PickerReviewDateButton {
                    id: dateSelectorMonth
                    objectName: "dateSelectorMonth"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
                    color: inplaceDateTimePicker_.dateSelectorColor
                    labelFont: inplaceDateTimePicker_.dateSelectorFont
                    infoFont: inplaceDateTimePicker_.dateSelectorInfoFont
                    mainLabel: inplaceDateTimePicker_.zeroPad(inplaceDateTimePicker_.month + 1, 2)
                    infoLabel: inplaceDateTimePicker_.currentMonthLabel()
                    onClicked: inplaceDateTimePicker_._selectorClicked(dateSelectorMonth,
                        inplaceDateTimePicker_.showMonthPicker, 80, inplaceDateTimePicker_.month)
                }

                PickerReviewDateButton {
                    id: dateSelectorYear
                    objectName: "dateSelectorYear"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
                    color: inplaceDateTimePicker_.dateSelectorColor
                    labelFont: inplaceDateTimePicker_.dateSelectorFont
                    infoFont: inplaceDateTimePicker_.dateSelectorInfoFont
                    mainLabel: inplaceDateTimePicker_.zeroPad(inplaceDateTimePicker_.year, 4)
                    infoLabel: ""
                    onClicked: inplaceDateTimePicker_._selectorClicked(dateSelectorYear,
                        inplaceDateTimePicker_.showYearPicker, 80,
                        inplaceDateTimePicker_.year - inplaceDateTimePicker_.minYearInSelector)
                }
            }
        }

        Item {
            id: timeSelectorFrame_
            objectName: "timeSelectorFrame_"
            anchors.top: dateSelectorFrame_.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: 8 * inplaceDateTimePicker_.pixelScaleFactor
            anchors.leftMargin: 8 * inplaceDateTimePicker_.pixelScaleFactor
            anchors.rightMargin: 8 * inplaceDateTimePicker_.pixelScaleFactor
            height: 36 * inplaceDateTimePicker_.pixelScaleFactor

            Row {
                id: timSelectorRow_
                objectName: "timSelectorRow_"
                anchors.fill: parent
                spacing: 8 * inplaceDateTimePicker_.pixelScaleFactor
                property int pickerWidth: Math.floor((width - 2 * spacing) / 3)
                property int pickerHeight: timeSelectorFrame_.height

                PickerReviewDateButton {
                    id: timeSelectorHour
                    objectName: "timeSelectorHour"
                    width: timSelectorRow_.pickerWidth
                    height: timSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
                    color: inplaceDateTimePicker_.dateSelectorColor
                    labelFont: inplaceDateTimePicker_.dateSelectorFont
                    infoFont: inplaceDateTimePicker_.dateSelectorInfoFont
                    mainLabel: inplaceDateTimePicker_.hourLabel()
                    infoLabel: ""
                    onClicked: inplaceDateTimePicker_._selectorClicked(timeSelectorHour,
                        inplaceDateTimePicker_.showHourPicker, 124,
                        inplaceDateTimePicker_.hasAMPM ? parseInt(inplaceDateTimePicker_.hourLabel(), 10) - 1
                                                       : inplaceDateTimePicker_.hour)
                }

                PickerReviewDateButton {
                    id: timeSelectorMinutes
                    objectName: "timeSelectorMinutes"
                    width: timSelectorRow_.pickerWidth
                    height: timSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
                    color: inplaceDateTimePicker_.dateSelectorColor
                    labelFont: inplaceDateTimePicker_.dateSelectorFont
                    infoFont: inplaceDateTimePicker_.dateSelectorInfoFont
                    mainLabel: inplaceDateTimePicker_.zeroPad(inplaceDateTimePicker_.minutes, 2)
                    infoLabel: ""
                    onClicked: inplaceDateTimePicker_._selectorClicked(timeSelectorMinutes,
                        inplaceDateTimePicker_.showMinutePicker, 124,
                        Math.floor(inplaceDateTimePicker_.minutes / 5))
                }

                PickerReviewDateButton {
                    id: timeSelectorAMPM
                    objectName: "timeSelectorAMPM"
                    visible: inplaceDateTimePicker_.hasAMPM
                    width: timSelectorRow_.pickerWidth
                    height: timSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDateTimePicker_.pixelScaleFactor
                    color: inplaceDateTimePicker_.dateSelectorColor
                    labelFont: inplaceDateTimePicker_.dateSelectorFont
                    infoFont: inplaceDateTimePicker_.dateSelectorInfoFont
                    mainLabel: inplaceDateTimePicker_.hour >= 12 ? qsTr("PM") : qsTr("AM")
                    infoLabel: ""
                    onClicked: inplaceDateTimePicker_._selectorClicked(timeSelectorAMPM,
                        inplaceDateTimePicker_.showAMPMPicker, 124, inplaceDateTimePicker_.hour >= 12 ? 1 : 0)
                }
            }
        }
    }

    Item {
        id: nowStrip_
        objectName: "nowStrip_"
        anchors.left: parent.left
        anchors.right: dateTimeSelectorFrame_.left
        anchors.top: dateTimeSelectorFrame_.top
        height: dateTimeSelectorFrame_.height

        Text {
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            textFormat: Text.PlainText
            text: qsTr("Now")
            font: labelFont
            color: markerActiveColor
            renderType: XATheme.uiFeatureRenderStyle
        }

        MouseArea {
            objectName: "nowMouseArea"
            anchors.fill: parent
            onClicked: inplaceDateTimePicker_.goToNow()
        }
    }

    Item {
        id: bottomBar_
        objectName: "bottomBar_"
        anchors.left: dateTimeSelectorFrame_.left
        anchors.right: dateTimeSelectorFrame_.right
        anchors.top: dateTimeSelectorFrame_.bottom
        anchors.bottom: parent.bottom

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDateTimePicker_.styleColor
        }

        Item {
            objectName: "clearButton"
            anchors.left: parent.left
            width: 80 * inplaceDateTimePicker_.pixelScaleFactor
            height: parent.height

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("Clear")
                font: labelFont
                color: activatedTextColor
                renderType: XATheme.uiFeatureRenderStyle
            }

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.reviewDatePickerClearDate()
            }
        }

        Item {
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * inplaceDateTimePicker_.pixelScaleFactor
            height: parent.height

            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("Set")
                font: labelFont
                color: markerActiveColor
                renderType: XATheme.uiFeatureRenderStyle
            }

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.reviewDatePickerSetDate(inplaceDateTimePicker_.year,
                    inplaceDateTimePicker_.month + 1, inplaceDateTimePicker_.day,
                    inplaceDateTimePicker_.hour, inplaceDateTimePicker_.minutes)
            }
        }
    }

    PickerForStringList {
        id: genericPicker_
        objectName: "genericPicker_"
        property string pickerType: "year"
        visible: false
        z: 10
        y: 0
        pointToX: 0
        pointToY: 0
        title: qsTr("Select")
        width: 72 * inplaceDateTimePicker_.pixelScaleFactor
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        positioningTarget: mapLayoutItem
        lineCount: model === undefined || model === null ? 0 : Math.min(model.length, 5)

        onListSelectionChanged: inplaceDateTimePicker_._applyListChoice(index)
    }
}
