import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "imports/XAComponents"
import "AICalendarPickerJS.js" as XACalJS

// A pop-over that sets one of a task's three dates: the next review, the start or the due date,
// chosen in the segment bar, on a month calendar beside a time-of-day panel. What the cells show
// and what a choice reports is the calendar script's; the host sizes the picker, sets its context
// values and hides it.
Rectangle {
    id: aiCalendarPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property alias selectedTab: segmentGrid.currentIndex
    property string sqlDTS1: qtSqlDTS1
    property string sqlDTS2: qtSqlDTS2
    property string sqlDTS3: qtSqlDTS3
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    // Whether a date is chosen: the script's flag, not the item's input switch.
    property bool enabled: true
    property string theTime: "00:00:00"

    readonly property var _segmentLabels: [qsTr("Next Review"), qsTr("Start Date"), qsTr("Due Date")]

    function onPresetValuesCompleted() {
        sqlDTS1 = qtSqlDTS1
        sqlDTS2 = qtSqlDTS2
        sqlDTS3 = qtSqlDTS3
    }

    function selectNextReviewDate() {
        segmentGrid.currentIndex = 0
        XACalJS.updatePickerByIndexSelected()
    }

    function selectStartDate() {
        segmentGrid.currentIndex = 1
        XACalJS.updatePickerByIndexSelected()
    }

    function selectDueDate() {
        segmentGrid.currentIndex = 2
        XACalJS.updatePickerByIndexSelected()
    }

    function doOp(opcode, operation) {
        XACalJS.doOp(opcode, operation)
    }

    function previousMonth() {
        if (displayMonth > 1) {
            displayMonth = displayMonth - 1
        } else {
            displayYear = displayYear - 1
            displayMonth = 12
        }
        XACalJS.loadMonth(displayMonth, displayYear)
    }

    function nextMonth() {
        if (displayMonth < 12) {
            displayMonth = displayMonth + 1
        } else {
            displayYear = displayYear + 1
            displayMonth = 1
        }
        XACalJS.loadMonth(displayMonth, displayYear)
    }

    color: "transparent"

    onWindowGotFocusChanged: {
        console.debug("FOCUS CHANGED - onWindowGotFocusChanged")
        segmentGrid.focus = true
        segmentGrid.forceActiveFocus()
    }

    Component.onCompleted: {
        XACalJS.buildClock()
        // The view may have made its first cell current already; the picker shows it either way.
        if (segmentGrid.currentIndex === 0)
            XACalJS.updatePickerByIndexSelected()
        else
            segmentGrid.currentIndex = 0
    }

    XAPopOverFrame {
        color: "black"
        direction: aiCalendarPicker.pickerDirection
        showHandle: aiCalendarPicker.pickerShowHandle
        unit: aiCalendarPicker.pixelScaleFactor

        FocusScope {
            id: contentArea
            anchors.fill: parent
            focus: true

            ListModel {
                id: dateSelectionModel
                ListElement { name: "Next Review" }
                ListElement { name: "Start Date" }
                ListElement { name: "Due Date" }
            }

            Item {
                id: repeatSegmentControl
                anchors.fill: parent

                Rectangle {
                    id: repeatSegmentControlRect
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 25 * aiCalendarPicker.pixelScaleFactor
                    color: "black"
                    clip: true

                    GridView {
                        id: segmentGrid
                        objectName: "segmentGrid"
                        anchors.fill: parent
                        anchors.topMargin: 1 * aiCalendarPicker.pixelScaleFactor
                        anchors.leftMargin: 2 * aiCalendarPicker.pixelScaleFactor
                        anchors.rightMargin: 2 * aiCalendarPicker.pixelScaleFactor
                        model: dateSelectionModel
                        delegate: segmentCellDelegate
                        // Three cells across the bar itself, also while a handle narrows it.
                        cellWidth: (width - 1 * aiCalendarPicker.pixelScaleFactor) / 3
                        cellHeight: repeatSegmentControlRect.height - 4 * aiCalendarPicker.pixelScaleFactor
                        interactive: false
                        keyNavigationEnabled: true
                        highlightMoveDuration: 0
                        highlight: Rectangle {
                            color: "#40ffffff"
                            radius: 1
                            smooth: true
                            border.color: "white"
                            border.width: 1 * aiCalendarPicker.pixelScaleFactor
                        }
                        onCurrentIndexChanged: XACalJS.updatePickerByIndexSelected()
                        onVisibleChanged: {
                            // A host that names the kind to show when the picker opens.
                            if (visible && typeof repeaterTypeSegmentSelected !== "undefined")
                                currentIndex = repeaterTypeSegmentSelected
                        }
                    }
                }
            }

            Component {
                id: segmentCellDelegate

                Item {
                    id: segmentCellDelegateItem
                    objectName: "segment" + index
                    width: segmentGrid.cellWidth
                    height: segmentGrid.cellHeight

                    MouseArea {
                        anchors.fill: parent
                        onClicked: segmentGrid.currentIndex = index
                    }

                    Item {
                        id: segmentCellDelegateColumn
                        anchors.fill: parent
                        anchors.topMargin: 2 * aiCalendarPicker.pixelScaleFactor
                        anchors.bottomMargin: 2 * aiCalendarPicker.pixelScaleFactor
                        anchors.leftMargin: 1 * aiCalendarPicker.pixelScaleFactor
                        anchors.rightMargin: 1 * aiCalendarPicker.pixelScaleFactor

                        Text {
                            objectName: "segmentLabel"
                            anchors.centerIn: parent
                            text: aiCalendarPicker._segmentLabels[index]
                            textFormat: Text.PlainText
                            color: "white"
                            smooth: true
                            font.family: "Open Sans"
                            font.bold: true
                            font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                            renderType: XATheme.uiFeatureRenderStyle
                        }
                    }
                }
            }

            Rectangle {
                id: contentRectangle
                objectName: "contentRectangle"
                anchors.fill: parent
                anchors.topMargin: 25 * aiCalendarPicker.pixelScaleFactor
                smooth: true
                radius: 0
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#222222" }
                    GradientStop { position: 0.5; color: "#3f3b3c" }
                    GradientStop { position: 1.0; color: "#222222" }
                }

                Item {
                    id: calendarBox
                    objectName: "calendarBox"
                    x: 6 * aiCalendarPicker.pixelScaleFactor
                    y: 10 * aiCalendarPicker.pixelScaleFactor
                    width: 180 * aiCalendarPicker.pixelScaleFactor
                    height: 170 * aiCalendarPicker.pixelScaleFactor

                    Item {
                        id: dateNavBox
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.leftMargin: 10 * aiCalendarPicker.pixelScaleFactor
                        anchors.rightMargin: 10 * aiCalendarPicker.pixelScaleFactor
                        height: 24 * aiCalendarPicker.pixelScaleFactor

                        Item {
                            id: dateNavLeft
                            x: 0
                            y: 4 * aiCalendarPicker.pixelScaleFactor
                            width: 12 * aiCalendarPicker.pixelScaleFactor
                            height: 12 * aiCalendarPicker.pixelScaleFactor

                            Image {
                                id: dateNavLeftImage
                                objectName: "dateNavLeftImage"
                                anchors.fill: parent
                                smooth: true
                                source: "qrc:/QMLUI/Map/pics/CalendarBackButton12px" + aiCalendarPicker.hidpi + ".png"
                            }
                            MouseArea {
                                id: dateNavLeftMouseArea
                                objectName: "dateNavLeftMouseArea"
                                anchors.fill: parent
                                onClicked: aiCalendarPicker.previousMonth()
                            }
                        }

                        Item {
                            id: dateNavToday
                            x: 14 * aiCalendarPicker.pixelScaleFactor
                            y: 4 * aiCalendarPicker.pixelScaleFactor
                            width: 12 * aiCalendarPicker.pixelScaleFactor
                            height: 12 * aiCalendarPicker.pixelScaleFactor

                            Image {
                                id: dateNavTodayImage
                                objectName: "dateNavTodayImage"
                                anchors.fill: parent
                                smooth: true
                                source: "qrc:/QMLUI/Map/pics/CalendarTodayButton12px" + aiCalendarPicker.hidpi + ".png"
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
                            x: 28 * aiCalendarPicker.pixelScaleFactor
                            y: 4 * aiCalendarPicker.pixelScaleFactor
                            width: 12 * aiCalendarPicker.pixelScaleFactor
                            height: 12 * aiCalendarPicker.pixelScaleFactor

                            Image {
                                id: dateNavRightImage
                                objectName: "dateNavRightImage"
                                anchors.fill: parent
                                smooth: true
                                source: "qrc:/QMLUI/Map/pics/CalendarNextButton12px" + aiCalendarPicker.hidpi + ".png"
                            }
                            MouseArea {
                                id: dateNavRightMouseArea
                                objectName: "dateNavRightMouseArea"
                                anchors.fill: parent
                                onClicked: aiCalendarPicker.nextMonth()
                            }
                        }

                        Text {
                            id: dateNavLabel
                            objectName: "dateNavLabel"
                            x: 40 * aiCalendarPicker.pixelScaleFactor
                            y: 0
                            width: parent.width - x
                            height: 20 * aiCalendarPicker.pixelScaleFactor
                            text: aiCalendarPicker.currentMonth + " " + aiCalendarPicker.currentYear
                            textFormat: Text.PlainText
                            color: "white"
                            font.family: "Open Sans"
                            font.bold: true
                            font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                            horizontalAlignment: Text.AlignRight
                            verticalAlignment: Text.AlignVCenter
                            renderType: XATheme.uiFeatureRenderStyle
                        }
                    }

                    Column {
                        id: box
                        anchors.fill: parent
                        anchors.topMargin: 20 * aiCalendarPicker.pixelScaleFactor
                        anchors.leftMargin: 6 * aiCalendarPicker.pixelScaleFactor
                        anchors.rightMargin: 6 * aiCalendarPicker.pixelScaleFactor
                        anchors.bottomMargin: 0
                        spacing: 8 * aiCalendarPicker.pixelScaleFactor

                        Column {
                            id: column
                            spacing: 2 * aiCalendarPicker.pixelScaleFactor

                            property real h: box.height / 6 - column.spacing * 5 / 6 - 1 * aiCalendarPicker.pixelScaleFactor
                            property real w: box.width / 4 - column.spacing * 3 / 4

                            Grid {
                                id: grid
                                objectName: "dayGrid"
                                rows: 7
                                columns: 7
                                spacing: 0

                                property real w: box.width / columns - spacing * (columns - 1) / columns

                            XAQMLDatePickerButton { id: xlwd1; objectName: "xlwd1"; width: grid.w; height: column.h; buttonMode: false; enabled: false; font.bold: true }
                            XAQMLDatePickerButton { id: xlwd2; objectName: "xlwd2"; width: grid.w; height: column.h; buttonMode: false; enabled: false; font.bold: true }
                            XAQMLDatePickerButton { id: xlwd3; objectName: "xlwd3"; width: grid.w; height: column.h; buttonMode: false; enabled: false; font.bold: true }
                            XAQMLDatePickerButton { id: xlwd4; objectName: "xlwd4"; width: grid.w; height: column.h; buttonMode: false; enabled: false; font.bold: true }
                            XAQMLDatePickerButton { id: xlwd5; objectName: "xlwd5"; width: grid.w; height: column.h; buttonMode: false; enabled: false; font.bold: true }
                            XAQMLDatePickerButton { id: xlwd6; objectName: "xlwd6"; width: grid.w; height: column.h; buttonMode: false; enabled: false; font.bold: true }
                            XAQMLDatePickerButton { id: xlwd7; objectName: "xlwd7"; width: grid.w; height: column.h; buttonMode: false; enabled: false; font.bold: true }
                            XAQMLDatePickerButton { id: xld01; objectName: "xld01"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld02; objectName: "xld02"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld03; objectName: "xld03"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld04; objectName: "xld04"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld05; objectName: "xld05"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld06; objectName: "xld06"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld07; objectName: "xld07"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld11; objectName: "xld11"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld12; objectName: "xld12"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld13; objectName: "xld13"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld14; objectName: "xld14"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld15; objectName: "xld15"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld16; objectName: "xld16"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld17; objectName: "xld17"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld21; objectName: "xld21"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld22; objectName: "xld22"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld23; objectName: "xld23"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld24; objectName: "xld24"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld25; objectName: "xld25"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld26; objectName: "xld26"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld27; objectName: "xld27"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld31; objectName: "xld31"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld32; objectName: "xld32"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld33; objectName: "xld33"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld34; objectName: "xld34"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld35; objectName: "xld35"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld36; objectName: "xld36"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld37; objectName: "xld37"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld41; objectName: "xld41"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld42; objectName: "xld42"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld43; objectName: "xld43"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld44; objectName: "xld44"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld45; objectName: "xld45"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld46; objectName: "xld46"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld47; objectName: "xld47"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld51; objectName: "xld51"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld52; objectName: "xld52"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld53; objectName: "xld53"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld54; objectName: "xld54"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld55; objectName: "xld55"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld56; objectName: "xld56"; width: grid.w; height: column.h }
                            XAQMLDatePickerButton { id: xld57; objectName: "xld57"; width: grid.w; height: column.h }
                            }
                        }
                    }
                }

                XAVDivisionLine {
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24 * aiCalendarPicker.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 198 * aiCalendarPicker.pixelScaleFactor
                }

                Rectangle {
                    id: timePickerFrame
                    objectName: "timePickerFrame"
                    anchors.right: parent.right
                    anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 6 * aiCalendarPicker.pixelScaleFactor
                    width: 180 * aiCalendarPicker.pixelScaleFactor
                    height: 170 * aiCalendarPicker.pixelScaleFactor
                    color: "transparent"

                    Rectangle {
                        id: timePickerOnOffSwitch
                        objectName: "timePickerOnOffSwitch"
                        x: 0
                        y: 0
                        width: 42 * aiCalendarPicker.pixelScaleFactor
                        height: 22 * aiCalendarPicker.pixelScaleFactor
                        border.color: "white"
                        border.width: 1 * aiCalendarPicker.pixelScaleFactor
                        color: timePicker.enabled ? "green" : "transparent"
                        radius: XATheme.platformOS === "osx" ? height : 0

                        Rectangle {
                            id: timePickerLeftOffMarker
                            objectName: "timePickerLeftOffMarker"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.height
                            color: "white"
                            border.color: "transparent"
                            border.width: 2 * aiCalendarPicker.pixelScaleFactor
                            radius: XATheme.platformOS === "osx" ? height : 0
                            visible: !timePicker.enabled
                        }

                        Rectangle {
                            id: timePickerRightOnMarker
                            objectName: "timePickerRightOnMarker"
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: parent.height
                            color: "white"
                            border.color: "transparent"
                            border.width: 2 * aiCalendarPicker.pixelScaleFactor
                            radius: XATheme.platformOS === "osx" ? height : 0
                            visible: timePicker.enabled
                        }

                        MouseArea {
                            id: timePickerOnOffSwitchMA
                            objectName: "timePickerOnOffSwitchMA"
                            anchors.fill: parent
                            onClicked: {
                                timePicker.enabled = !timePicker.enabled
                                XACalJS.switchTimeSelection(timePicker.enabled)
                            }
                        }
                    }

                    Rectangle {
                        id: timePicker
                        objectName: "timePicker"
                        anchors.fill: parent
                        anchors.topMargin: 34 * aiCalendarPicker.pixelScaleFactor
                        color: "transparent"

                        // Whether the date has a time of day; the buttons stay usable either way.
                        property bool enabled: true

                        Grid {
                            id: timePickerGridAM
                            anchors.fill: parent
                            anchors.topMargin: 0
                            rows: 2
                            columns: 6
                            spacing: 0
                XAQMLDatePickerButton { id: xlt01; objectName: "xlt01"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt02; objectName: "xlt02"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt03; objectName: "xlt03"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt04; objectName: "xlt04"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt05; objectName: "xlt05"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt06; objectName: "xlt06"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt11; objectName: "xlt11"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt12; objectName: "xlt12"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt13; objectName: "xlt13"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt14; objectName: "xlt14"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt15; objectName: "xlt15"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt16; objectName: "xlt16"; width: grid.w; height: column.h }
                        }

                        Grid {
                            id: timePickerGridPM
                            anchors.fill: parent
                            anchors.topMargin: 2 * grid.w
                            rows: 2
                            columns: 6
                            spacing: 0
                XAQMLDatePickerButton { id: xlt21; objectName: "xlt21"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt22; objectName: "xlt22"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt23; objectName: "xlt23"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt24; objectName: "xlt24"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt25; objectName: "xlt25"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt26; objectName: "xlt26"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt31; objectName: "xlt31"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt32; objectName: "xlt32"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt33; objectName: "xlt33"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt34; objectName: "xlt34"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt35; objectName: "xlt35"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlt36; objectName: "xlt36"; width: grid.w; height: column.h }
                        }

                        Grid {
                            id: timePickerGridMinutes
                            anchors.fill: parent
                            anchors.topMargin: 4 * grid.w
                            rows: 2
                            columns: 6
                            spacing: 0
                XAQMLDatePickerButton { id: xlm01; objectName: "xlm01"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm02; objectName: "xlm02"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm03; objectName: "xlm03"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm04; objectName: "xlm04"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm05; objectName: "xlm05"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm06; objectName: "xlm06"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm11; objectName: "xlm11"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm12; objectName: "xlm12"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm13; objectName: "xlm13"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm14; objectName: "xlm14"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm15; objectName: "xlm15"; width: grid.w; height: column.h }
                XAQMLDatePickerButton { id: xlm16; objectName: "xlm16"; width: grid.w; height: column.h }
                        }

                        Text {
                            id: timePickerAMLabel
                            objectName: "timePickerAMLabel"
                            anchors.right: parent.right
                            anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                            anchors.top: timePickerGridAM.top
                            width: 25 * aiCalendarPicker.pixelScaleFactor
                            height: 2 * grid.w
                            text: "AM"
                            color: "white"
                            font.family: "Open Sans"
                            font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            renderType: XATheme.uiFeatureRenderStyle
                        }

                        Text {
                            id: timePickerPMLabel
                            objectName: "timePickerPMLabel"
                            anchors.right: parent.right
                            anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                            anchors.top: timePickerGridPM.top
                            width: 25 * aiCalendarPicker.pixelScaleFactor
                            height: 2 * grid.w
                            text: "PM"
                            color: "white"
                            font.family: "Open Sans"
                            font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            renderType: XATheme.uiFeatureRenderStyle
                        }

                        Text {
                            id: timePickerMinutesLabel
                            objectName: "timePickerMinutesLabel"
                            anchors.right: parent.right
                            anchors.rightMargin: 5 * aiCalendarPicker.pixelScaleFactor
                            anchors.top: timePickerGridMinutes.top
                            width: 25 * aiCalendarPicker.pixelScaleFactor
                            height: 2 * grid.w
                            text: qsTr("Min")
                            color: "white"
                            font.family: "Open Sans"
                            font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            renderType: XATheme.uiFeatureRenderStyle
                        }
                    }
                }
            }

            XAHDivisionLine {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 23 * aiCalendarPicker.pixelScaleFactor
            }

            Image {
                id: titlebarCloseImage
                objectName: "titlebarCloseImage"
                anchors.right: parent.right
                anchors.rightMargin: 3 * aiCalendarPicker.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2 * aiCalendarPicker.pixelScaleFactor
                width: 19 * aiCalendarPicker.pixelScaleFactor
                height: 18 * aiCalendarPicker.pixelScaleFactor
                fillMode: Image.Pad
                source: "qrc:/QMLUI/Map/pics/PanelCloseButtonWhite14" + aiCalendarPicker.hidpi + ".png"

                MouseArea {
                    id: titlebarCloseImageMouseArea
                    objectName: "titlebarCloseImageMouseArea"
                    anchors.fill: parent
                    onClicked: XACalJS.dateDeselected()
                }
            }

            Rectangle {
                id: timePickerFooter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 25 * aiCalendarPicker.pixelScaleFactor
                anchors.rightMargin: 25 * aiCalendarPicker.pixelScaleFactor
                height: 20 * aiCalendarPicker.pixelScaleFactor
                color: "transparent"

                Text {
                    id: footerLabel
                    objectName: "footerLabel"
                    anchors.fill: parent
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Open Sans"
                    font.bold: false
                    font.pixelSize: 11 * aiCalendarPicker.pixelScaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: XATheme.uiFeatureRenderStyle
                }
            }
        }
    }
}
