import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "Widgets"
import "PickerCalendarHelperJS.js" as XACalJS

// A month calendar of six weeks with a reminder clock beside it. Each click is reported at once
// through QtHandler.dateChanged; the host hands the stored value back through sqlDTS and
// initFromSQLDTS, which redraws grid, clock and the host's footerLabel.
Rectangle {
    id: pickerCalendar

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    readonly property string _os: XATheme.platformOS

    property color labelColor: "#909090"
    property int labelFontSize: _os === "android" || _os === "winrt" ? 17 : 13
    property font labelFont: XATheme.lightFont(labelFontSize * pixelScaleFactor)
    property color timeLabelColor: "#909090"
    property font timeLabelFont: labelFont
    property color weekdayLabelColor: "#909090"
    property int markerRadius: _os === "osx" || _os === "ios" ? 2 : 0
    property color markerColor: "#909090"
    property real markerOpacity: 0.08

    property bool darkBackgroundUIStyle: false
    property font signatureFont: XATheme.lightFont(15 * pixelScaleFactor)
    property color signatureColor: "#666666"
    property bool signatureBackEnabled: false
    property int lineHeight: _os === "windows" ? 28 : _os === "ios" ? 43 : _os === "android" ? 48
                           : _os === "winrt" ? 42 : 24
    property color linkActiveColor: "#4d9adf"
    property color footerColor: "#909090"
    property font footerFont: labelFont
    property int footerHeight: 24
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2

    // The picker state; PickerCalendarHelperJS.js reads and writes it.
    property string sqlDTS: ""
    property int pickerType_: 0
    property int targetType: 0
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    // Whether a date is chosen; it does not switch off input.
    property bool enabled: true
    property string theTime: "00:00:00"

    function initFromSQLDTS() {
        console.debug("PickerReviewDateInline initFromSQLDTS: " + sqlDTS)
        XACalJS.setDatePickerFromString(sqlDTS)
        XACalJS.updateFooter()
    }

    function dateDeselected() {
        XACalJS.dateDeselected()
    }

    function doOp(opcode, operation) {
        XACalJS.doOp(opcode, operation)
    }

    color: "white"

    Component.onCompleted: {
        console.debug("PickerReviewDateInline Component.onCompleted")
        XACalJS.buildClock()
        XACalJS.updateFooter()
    }

    Item {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
    }

    Rectangle {
        id: calendarBox
        objectName: "calendarBox"
        anchors.top: contentFrame_.top
        anchors.topMargin: 8 * pickerCalendar.pixelScaleFactor
        anchors.left: contentFrame_.left
        anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
        anchors.bottom: contentFrame_.bottom
        width: 196 * pickerCalendar.pixelScaleFactor
        color: "transparent"

        Item {
            id: dateNavBox
            objectName: "dateNavBox"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
            anchors.rightMargin: 4 * pickerCalendar.pixelScaleFactor
            height: 24 * pickerCalendar.pixelScaleFactor

            Item {
                id: dateNavLeft
                objectName: "dateNavLeft"
                x: 0
                y: 4 * pickerCalendar.pixelScaleFactor
                width: 12 * pickerCalendar.pixelScaleFactor
                height: width
                Image {
                    id: dateNavLeftImage
                    objectName: "dateNavLeftImage"
                    anchors.fill: parent
                    smooth: true
                    source: "qrc:/QMLUI/Map/pics/CalendarBackButton12px" + pickerCalendar.hidpi + ".png"
                }
                MouseArea {
                    id: dateNavLeftMouseArea
                    objectName: "dateNavLeftMouseArea"
                    anchors.fill: parent
                    onClicked: {
                        if (pickerCalendar.displayMonth > 1) {
                            pickerCalendar.displayMonth -= 1
                        } else {
                            pickerCalendar.displayYear -= 1
                            pickerCalendar.displayMonth = 12
                        }
                        XACalJS.loadMonth(pickerCalendar.displayMonth, pickerCalendar.displayYear)
                    }
                }
            }

            Item {
                id: dateNavToday
                objectName: "dateNavToday"
                x: 14 * pickerCalendar.pixelScaleFactor
                y: 4 * pickerCalendar.pixelScaleFactor
                width: 12 * pickerCalendar.pixelScaleFactor
                height: width
                Image {
                    id: dateNavTodayImage
                    objectName: "dateNavTodayImage"
                    anchors.fill: parent
                    smooth: true
                    source: "qrc:/QMLUI/Map/pics/CalendarTodayButton12px" + pickerCalendar.hidpi + ".png"
                }
                MouseArea {
                    id: dateNavTodayMouseArea
                    objectName: "dateNavTodayMouseArea"
                    anchors.fill: parent
                    onClicked: XACalJS.loadNow()
                }
            }

            Item {
                id: dateNavRight
                objectName: "dateNavRight"
                x: 28 * pickerCalendar.pixelScaleFactor
                y: 4 * pickerCalendar.pixelScaleFactor
                width: 12 * pickerCalendar.pixelScaleFactor
                height: width
                Image {
                    id: dateNavRightImage
                    objectName: "dateNavRightImage"
                    anchors.fill: parent
                    smooth: true
                    source: "qrc:/QMLUI/Map/pics/CalendarNextButton12px" + pickerCalendar.hidpi + ".png"
                }
                MouseArea {
                    id: dateNavRightMouseArea
                    objectName: "dateNavRightMouseArea"
                    anchors.fill: parent
                    onClicked: {
                        if (pickerCalendar.displayMonth < 12) {
                            pickerCalendar.displayMonth += 1
                        } else {
                            pickerCalendar.displayYear += 1
                            pickerCalendar.displayMonth = 1
                        }
                        XACalJS.loadMonth(pickerCalendar.displayMonth, pickerCalendar.displayYear)
                    }
                }
            }

            Text {
                id: dateNavLabel
                objectName: "dateNavLabel"
                x: 40 * pickerCalendar.pixelScaleFactor
                width: parent.width - x
                height: 20 * pickerCalendar.pixelScaleFactor
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: pickerCalendar.currentMonth + " " + pickerCalendar.currentYear
                color: pickerCalendar.labelColor
                font: pickerCalendar.labelFont
                renderType: XATheme.uiFeatureRenderStyle
            }
        }

        Column {
            id: box
            objectName: "box"
            anchors.fill: parent
            anchors.topMargin: 12 * pickerCalendar.pixelScaleFactor
            anchors.rightMargin: 6 * pickerCalendar.pixelScaleFactor
            spacing: 8 * pickerCalendar.pixelScaleFactor

            Column {
                id: column
                objectName: "column"
                spacing: 2 * pickerCalendar.pixelScaleFactor
                property real h: Math.floor(box.height / grid.columns - (grid.columns - 1) * spacing / grid.columns)
                                 + pickerCalendar.pixelScaleFactor

                Grid {
                    id: grid
                    objectName: "grid"
                    columns: 7
                    rows: 7
                    spacing: 0
                    property real w: box.width / columns - spacing * (columns - 1) / columns

                    Repeater {
                        id: weekdayCells
                        model: 7
                        onItemAdded: XACalJS.calendarCellAdded()
                        PickerDateButton {
                            objectName: "xlwd" + (index + 1)
                            width: grid.w
                            height: column.h
                            header: true
                            buttonMode: false
                            enabled: false
                            runOp: false
                            labelColor: pickerCalendar.weekdayLabelColor
                        }
                    }

                    Repeater {
                        id: dayCells
                        model: 42
                        onItemAdded: XACalJS.calendarCellAdded()
                        PickerDateButton {
                            objectName: "xld" + Math.floor(index / 7) + (index % 7 + 1)
                            width: grid.w
                            height: column.h
                            // Only a blank cell is ever selected without being enabled.
                            selectedDisabledColor: "transparent"
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: timePickerFrame
        objectName: "timePickerFrame"
        visible: pickerCalendar.pickerType_ === 0
        anchors.top: contentFrame_.top
        anchors.topMargin: 8 * pickerCalendar.pixelScaleFactor
        anchors.right: contentFrame_.right
        anchors.rightMargin: 4 * pickerCalendar.pixelScaleFactor
        anchors.bottom: contentFrame_.bottom
        anchors.left: calendarBox.right
        anchors.leftMargin: 12 * pickerCalendar.pixelScaleFactor
        color: "transparent"

        Text {
            id: timeNavLabel
            objectName: "timeNavLabel"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 20 * pickerCalendar.pixelScaleFactor
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: qsTr("Reminder Time")
            color: pickerCalendar.labelColor
            font: pickerCalendar.labelFont
            renderType: XATheme.uiFeatureRenderStyle
        }

        Rectangle {
            id: timePicker
            objectName: "timePicker"
            anchors.fill: parent
            anchors.topMargin: 24 * pickerCalendar.pixelScaleFactor
            color: "transparent"
            // Whether a time of day is chosen; it does not switch off input.
            property bool enabled: true
            property int h: column.h - pickerCalendar.pixelScaleFactor

            Grid {
                id: timePickerGridAM
                objectName: "timePickerGridAM"
                anchors.top: parent.top
                anchors.left: parent.left
                width: parent.width - 28 * pickerCalendar.pixelScaleFactor
                height: 2 * timePicker.h
                columns: 6
                rows: 2
                spacing: 0

                Repeater {
                    id: amCells
                    model: 12
                    onItemAdded: XACalJS.clockCellAdded()
                    PickerDateButton {
                        objectName: "xlt" + Math.floor(index / 6) + (index % 6 + 1)
                        width: grid.w
                        height: timePicker.h
                    }
                }
            }

            Text {
                id: timePickerAMLabel
                objectName: "timePickerAMLabel"
                anchors.left: timePickerGridAM.right
                anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
                anchors.top: timePickerGridAM.top
                width: 24 * pickerCalendar.pixelScaleFactor
                height: 2 * timePicker.h
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: XACalJS.twelveHourClock() ? qsTr("AM") : ""
                color: pickerCalendar.timeLabelColor
                font: pickerCalendar.timeLabelFont
                renderType: XATheme.uiFeatureRenderStyle
            }

            // Drawn over its cells and label; takes no input.
            Rectangle {
                anchors.left: timePickerGridAM.left
                anchors.right: parent.right
                anchors.top: timePickerGridAM.top
                anchors.bottom: timePickerGridAM.bottom
                radius: pickerCalendar.markerRadius * pickerCalendar.pixelScaleFactor
                color: pickerCalendar.markerColor
                opacity: pickerCalendar.markerOpacity
            }

            Grid {
                id: timePickerGridPM
                objectName: "timePickerGridPM"
                anchors.top: timePickerGridAM.bottom
                anchors.topMargin: 2 * pickerCalendar.pixelScaleFactor
                anchors.left: parent.left
                width: parent.width - 28 * pickerCalendar.pixelScaleFactor
                height: 2 * timePicker.h
                columns: 6
                rows: 2
                spacing: 0

                Repeater {
                    id: pmCells
                    model: 12
                    onItemAdded: XACalJS.clockCellAdded()
                    PickerDateButton {
                        objectName: "xlt" + (2 + Math.floor(index / 6)) + (index % 6 + 1)
                        width: grid.w
                        height: timePicker.h
                    }
                }
            }

            Text {
                id: timePickerPMLabel
                objectName: "timePickerPMLabel"
                anchors.left: timePickerGridPM.right
                anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
                anchors.top: timePickerGridPM.top
                width: 24 * pickerCalendar.pixelScaleFactor
                height: 2 * timePicker.h
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: XACalJS.twelveHourClock() ? qsTr("PM") : ""
                color: pickerCalendar.timeLabelColor
                font: pickerCalendar.timeLabelFont
                renderType: XATheme.uiFeatureRenderStyle
            }

            // Drawn over its cells and label; takes no input.
            Rectangle {
                anchors.left: timePickerGridPM.left
                anchors.right: parent.right
                anchors.top: timePickerGridPM.top
                anchors.bottom: timePickerGridPM.bottom
                radius: pickerCalendar.markerRadius * pickerCalendar.pixelScaleFactor
                color: pickerCalendar.markerColor
                opacity: pickerCalendar.markerOpacity
            }

            Grid {
                id: timePickerGridMinutes
                objectName: "timePickerGridMinutes"
                anchors.top: timePickerGridPM.bottom
                anchors.topMargin: 8 * pickerCalendar.pixelScaleFactor
                anchors.left: parent.left
                width: parent.width - 28 * pickerCalendar.pixelScaleFactor
                height: 2 * timePicker.h
                columns: 6
                rows: 2
                spacing: 0

                Repeater {
                    id: minuteCells
                    model: 12
                    onItemAdded: XACalJS.clockCellAdded()
                    PickerDateButton {
                        objectName: "xlm" + Math.floor(index / 6) + (index % 6 + 1)
                        width: grid.w
                        height: timePicker.h
                    }
                }
            }

            Text {
                id: timePickerMinutesLabel
                objectName: "timePickerMinutesLabel"
                anchors.left: timePickerGridMinutes.right
                anchors.leftMargin: 4 * pickerCalendar.pixelScaleFactor
                anchors.top: timePickerGridMinutes.top
                width: 24 * pickerCalendar.pixelScaleFactor
                height: 2 * timePicker.h
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Min")
                color: pickerCalendar.timeLabelColor
                font: pickerCalendar.timeLabelFont
                renderType: XATheme.uiFeatureRenderStyle
            }

            // Drawn over its cells and label; takes no input.
            Rectangle {
                anchors.left: timePickerGridMinutes.left
                anchors.right: parent.right
                anchors.top: timePickerGridMinutes.top
                anchors.bottom: timePickerGridMinutes.bottom
                radius: pickerCalendar.markerRadius * pickerCalendar.pixelScaleFactor
                color: pickerCalendar.markerColor
                opacity: pickerCalendar.markerOpacity
            }
        }
    }
}
