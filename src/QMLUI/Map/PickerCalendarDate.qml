import QtQuick 2.15
import Qt.labs.calendar 1.0
import com.brindlewax.XATheme 1.0

// A month calendar in place for a start or due date. It stores nothing: Set and Remove leave as
// signals carrying the host's field name, months 0-based. Month navigation never moves the
// selected day.
Rectangle {
    id: inplaceDatePicker

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int labelFontSize: 11 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property bool darkBackgroundUIStyle: false
    property font calendarDayFont: XATheme.lightFont(13 * pixelScaleFactor)
    property font calendarWeekNumberFont: XATheme.regularFont(9 * pixelScaleFactor)
    property color styleColor: "#444444"
    property color markerActiveColor: "#444444"
    property color activatedTextColor: "#444444"
    property color labelMonthColor: darkBackgroundUIStyle ? "white" : "black"
    property string fieldIndex: ""

    signal calendarPickerSetDate(string fieldIndex, int dateYear, int dateMonth, int dateDay)
    signal calendarPickerClearDate(string fieldIndex)

    function goToToday() {
        datePickerCalendar.selectedDate = new Date()
    }

    function goToDate(year, month, day) {
        if (year === 0 && month === 0 && day === 0) {
            goToToday()
            return
        }
        datePickerCalendar.selectedDate = new Date(year, month, day)
    }

    function _sameDay(a, year, month, day) {
        return a.getFullYear() === year && a.getMonth() === month && a.getDate() === day
    }

    width: 320
    height: 220
    color: "white"

    Item {
        id: datePickerCalendar
        objectName: "datePickerCalendar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 38 * inplaceDatePicker.pixelScaleFactor
        height: 172 * inplaceDatePicker.pixelScaleFactor

        property bool showWeekDays: XATheme.platformOS !== "ios" && XATheme.platformOS !== "android"
        property var selectedDate: new Date()
        property alias visibleMonth: grid.month
        property alias visibleYear: grid.year

        onSelectedDateChanged: {
            visibleMonth = selectedDate.getMonth()
            visibleYear = selectedDate.getFullYear()
        }

        Rectangle {
            id: calendarNavigation_
            objectName: "calendarNavigation_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 32 * inplaceDatePicker.pixelScaleFactor
            color: "transparent"

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: inplaceDatePicker.styleColor
            }

            Item {
                id: previousMonth
                objectName: "previousMonth"
                anchors.left: parent.left
                anchors.leftMargin: 8 * inplaceDatePicker.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height
                height: parent.height
                Image {
                    objectName: "previousMonthImage"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    height: Math.min(implicitHeight, parent.height)
                    fillMode: Image.PreserveAspectFit
                    opacity: 0.6
                    source: "pics/" + (inplaceDatePicker.darkBackgroundUIStyle ? "LeftArrowWhite" : "LeftArrowGray")
                            + inplaceDatePicker.hidpi + ".png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: grid.showPreviousMonth()
                }
            }

            Text {
                id: dateText
                objectName: "dateText"
                anchors.left: previousMonth.right
                anchors.right: nextMonth.left
                anchors.leftMargin: 2
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: grid.title
                font: inplaceDatePicker.labelFont
                color: inplaceDatePicker.labelMonthColor
                renderType: XATheme.uiFeatureRenderStyle
            }

            Item {
                id: nextMonth
                objectName: "nextMonth"
                anchors.right: parent.right
                anchors.rightMargin: 8 * inplaceDatePicker.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: parent.height
                height: parent.height
                Image {
                    objectName: "nextMonthImage"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    height: Math.min(implicitHeight, parent.height)
                    fillMode: Image.PreserveAspectFit
                    opacity: 0.6
                    source: "pics/" + (inplaceDatePicker.darkBackgroundUIStyle ? "RightArrowWhite" : "RightArrowGray")
                            + inplaceDatePicker.hidpi + ".png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: grid.showNextMonth()
                }
            }
        }

        WeekNumberColumn {
            id: calendarWeekNumbers_
            objectName: "calendarWeekNumbers_"
            anchors.left: parent.left
            anchors.top: calendarNavigation_.bottom
            anchors.bottom: parent.bottom
            width: 24 * inplaceDatePicker.pixelScaleFactor
            month: grid.month
            year: grid.year
            locale: grid.locale
            font: inplaceDatePicker.calendarWeekNumberFont
            visible: datePickerCalendar.showWeekDays

            background: Rectangle { color: "#10000000" }
            delegate: Text {
                // Sized like the day cells, for the same reason.
                width: calendarWeekNumbers_.availableWidth
                height: (calendarWeekNumbers_.availableHeight - 5 * calendarWeekNumbers_.spacing) / 6
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: model.weekNumber
                font: inplaceDatePicker.calendarWeekNumberFont
                color: "#888888"
                renderType: XATheme.uiFeatureRenderStyle
            }
        }

        MonthGrid {
            id: grid
            objectName: "grid"
            anchors.left: calendarWeekNumbers_.right
            anchors.top: calendarNavigation_.bottom
            anchors.topMargin: 3 * inplaceDatePicker.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4 * inplaceDatePicker.pixelScaleFactor
            locale: Qt.locale("en_US")
            month: Calendar.March
            year: 2017

            function showNextMonth() {
                if (month === 11) {
                    year = year + 1
                    month = 0
                } else {
                    month = month + 1
                }
            }

            function showPreviousMonth() {
                if (month === 0) {
                    year = year - 1
                    month = 11
                } else {
                    month = month - 1
                }
            }

            delegate: Item {
                id: dayCell
                objectName: "day-" + model.year + "-" + model.month + "-" + model.day
                // The grid sizes its cells only when it completes: cells that an asynchronous
                // loader makes afterwards take their share of the grid themselves.
                width: (grid.availableWidth - 6 * grid.spacing) / 7
                height: (grid.availableHeight - 5 * grid.spacing) / 6
                readonly property bool isToday: {
                    var now = new Date()
                    return inplaceDatePicker._sameDay(now, model.year, model.month, model.day)
                }
                readonly property bool isSelected: inplaceDatePicker._sameDay(datePickerCalendar.selectedDate,
                                                                               model.year, model.month, model.day)
                readonly property bool inVisibleMonth: model.month === datePickerCalendar.visibleMonth
                                                       && model.year === datePickerCalendar.visibleYear

                Rectangle {
                    objectName: "selectedCircle"
                    anchors.centerIn: parent
                    width: parent.height + 8 * inplaceDatePicker.pixelScaleFactor
                    height: width
                    radius: height
                    color: inplaceDatePicker.styleColor
                    visible: dayCell.isSelected
                }
                Text {
                    objectName: "dayText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                    text: model.day
                    font: inplaceDatePicker.calendarDayFont
                    color: dayCell.isToday ? inplaceDatePicker.markerActiveColor : inplaceDatePicker.activatedTextColor
                    opacity: dayCell.inVisibleMonth ? 1.0 : 0.3
                    renderType: XATheme.uiFeatureRenderStyle
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        console.debug("PickerCalendarDate day clicked " + model.year + "-" + (model.month + 1) + "-"
                                      + model.day)
                        datePickerCalendar.selectedDate = new Date(model.year, model.month, model.day)
                        grid.update()
                    }
                }
            }
        }
    }

    Item {
        objectName: "todayStrip"
        anchors.left: parent.left
        anchors.right: datePickerCalendar.left
        anchors.top: datePickerCalendar.top
        anchors.bottom: datePickerCalendar.bottom

        Text {
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            textFormat: Text.PlainText
            text: qsTr("Today")
            font: inplaceDatePicker.labelFont
            color: inplaceDatePicker.markerActiveColor
            renderType: XATheme.uiFeatureRenderStyle
        }
        MouseArea {
            objectName: "todayMouseArea"
            anchors.fill: parent
            onClicked: inplaceDatePicker.goToToday()
        }
    }

    Item {
        objectName: "footer"
        anchors.left: datePickerCalendar.left
        anchors.right: datePickerCalendar.right
        anchors.top: datePickerCalendar.bottom
        anchors.bottom: parent.bottom

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDatePicker.styleColor
        }

        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * inplaceDatePicker.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                font: inplaceDatePicker.labelFont
                color: inplaceDatePicker.activatedTextColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: inplaceDatePicker.calendarPickerClearDate(inplaceDatePicker.fieldIndex)
            }
        }

        Item {
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * inplaceDatePicker.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Set")
                font: inplaceDatePicker.labelFont
                color: inplaceDatePicker.markerActiveColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    var d = datePickerCalendar.selectedDate
                    inplaceDatePicker.calendarPickerSetDate(inplaceDatePicker.fieldIndex, d.getFullYear(),
                                                            d.getMonth(), d.getDate())
                }
            }
        }
    }
}
