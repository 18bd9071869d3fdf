import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "MapExtCalendarPickerJS.js" as ExtCalJS

// The month calendar of the expanded filter bar. The script keeps its state in the properties
// below; a picked day goes to the map controller, which filters the list by it.
Item {
    id: barCalendarPicker

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool filterBarDarkUIStyle: false
    property string sqlDTS: ""
    property string currentMonth: "initM"
    property string currentYear: "initY"
    property int theDay: 3
    property int theMonth: 7
    property int theYear: 2010
    property int displayMonth: 7
    property int displayYear: 2010
    // A day is selected; it shadows the item's input switch, which stays on.
    property bool enabled: true
    property string theTime: "00:00:00"
    property font navLabelFont: XATheme.lightFont(11 * pixelScaleFactor)
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle

    function preselectDTS(dts) {
        ExtCalJS.setDatePickerFromString(dts)
    }
    function loadNow() {
        ExtCalJS.setDatePickerFromString("")
    }
    function doOp(opcode, operation) {
        ExtCalJS.doOp(opcode, operation)
    }
    function selectedDayText() {
        return ExtCalJS.selectedDayText()
    }

    FocusScope {
        id: contentArea
        anchors.fill: parent
        focus: true

        Item {
            id: calendarBox
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 10 * barCalendarPicker.pixelScaleFactor
            height: 280 * barCalendarPicker.pixelScaleFactor

            Item {
                id: dateNavBox
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 10 * barCalendarPicker.pixelScaleFactor
                anchors.rightMargin: 10 * barCalendarPicker.pixelScaleFactor
                height: 24 * barCalendarPicker.pixelScaleFactor

                Item {
                    id: dateNavLeft
                    objectName: "dateNavLeft"
                    x: 0
                    y: 4
                    width: 12 * barCalendarPicker.pixelScaleFactor
                    height: 12 * barCalendarPicker.pixelScaleFactor
                    Image {
                        id: dateNavLeftImage
                        anchors.fill: parent
                        smooth: true
                        source: "pics/CalendarBackButton12px" + barCalendarPicker.hidpi + ".png"
                    }
                    MouseArea {
                        id: dateNavLeftMouseArea
                        anchors.fill: parent
                        onClicked: {
                            if (displayMonth > 1) {
                                displayMonth = displayMonth - 1
                            } else {
                                displayYear = displayYear - 1
                                displayMonth = 12
                            }
                            ExtCalJS.loadMonth(displayMonth, displayYear)
                        }
                    }
                }
                Item {
                    id: dateNavToday
                    objectName: "dateNavToday"
                    x: 14 * barCalendarPicker.pixelScaleFactor
                    y: 4
                    width: 12 * barCalendarPicker.pixelScaleFactor
                    height: 12 * barCalendarPicker.pixelScaleFactor
                    Image {
                        id: dateNavTodayImage
                        anchors.fill: parent
                        smooth: true
                        source: "pics/CalendarTodayButton12px" + barCalendarPicker.hidpi + ".png"
                    }
                    MouseArea {
                        id: dateNavTodayMouseArea
                        anchors.fill: parent
                        onClicked: ExtCalJS.loadNow()
                    }
                }
                Item {
                    id: dateNavRight
                    objectName: "dateNavRight"
                    x: 28 * barCalendarPicker.pixelScaleFactor
                    y: 4
                    width: 12 * barCalendarPicker.pixelScaleFactor
                    height: 12 * barCalendarPicker.pixelScaleFactor
                    Image {
                        id: dateNavRightImage
                        anchors.fill: parent
                        smooth: true
                        source: "pics/CalendarNextButton12px" + barCalendarPicker.hidpi + ".png"
                    }
                    MouseArea {
                        id: dateNavRightMouseArea
                        anchors.fill: parent
                        onClicked: {
                            if (displayMonth < 12) {
                                displayMonth = displayMonth + 1
                            } else {
                                displayYear = displayYear + 1
                                displayMonth = 1
                            }
                            ExtCalJS.loadMonth(displayMonth, displayYear)
                        }
                    }
                }
                Text {
                    id: dateNavLabel
                    objectName: "dateNavLabel"
                    anchors.left: parent.left
                    anchors.leftMargin: 40 * barCalendarPicker.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 20 * barCalendarPicker.pixelScaleFactor
                    text: currentMonth + " " + currentYear
                    textFormat: Text.PlainText
                    font: barCalendarPicker.navLabelFont
                    color: barCalendarPicker.frameLabelColor
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    renderType: barCalendarPicker._globalFontRenderType
                }
            }

            Column {
                id: column
                anchors.fill: parent
                anchors.topMargin: 20 * barCalendarPicker.pixelScaleFactor
                anchors.leftMargin: 2 * barCalendarPicker.pixelScaleFactor
                anchors.rightMargin: 2 * barCalendarPicker.pixelScaleFactor
                spacing: 2 * barCalendarPicker.pixelScaleFactor

                property real h: height / 6 - spacing * 5 / 6 - 1 * barCalendarPicker.pixelScaleFactor

                Grid {
                    id: labelgrid
                    columns: 7
                    rows: 1
                    spacing: 1 * barCalendarPicker.pixelScaleFactor
                    property real w: parent.width / columns - spacing * (columns - 1) / columns
                    property real h: column.h / 2

                MapExtBarCalendarPickerButton { id: xlwd1; objectName: "xlwd1"; width: labelgrid.w; height: labelgrid.h; buttonMode: false; enabled: false; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xlwd2; objectName: "xlwd2"; width: labelgrid.w; height: labelgrid.h; buttonMode: false; enabled: false; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xlwd3; objectName: "xlwd3"; width: labelgrid.w; height: labelgrid.h; buttonMode: false; enabled: false; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xlwd4; objectName: "xlwd4"; width: labelgrid.w; height: labelgrid.h; buttonMode: false; enabled: false; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xlwd5; objectName: "xlwd5"; width: labelgrid.w; height: labelgrid.h; buttonMode: false; enabled: false; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xlwd6; objectName: "xlwd6"; width: labelgrid.w; height: labelgrid.h; buttonMode: false; enabled: false; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xlwd7; objectName: "xlwd7"; width: labelgrid.w; height: labelgrid.h; buttonMode: false; enabled: false; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                }

                Grid {
                    id: grid
                    columns: 7
                    rows: 6
                    spacing: 1 * barCalendarPicker.pixelScaleFactor
                    property real w: parent.width / columns - spacing * (columns - 1) / columns

                MapExtBarCalendarPickerButton { id: xld01; objectName: "xld01"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld02; objectName: "xld02"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld03; objectName: "xld03"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld04; objectName: "xld04"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld05; objectName: "xld05"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld06; objectName: "xld06"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld07; objectName: "xld07"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld11; objectName: "xld11"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld12; objectName: "xld12"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld13; objectName: "xld13"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld14; objectName: "xld14"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld15; objectName: "xld15"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld16; objectName: "xld16"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld17; objectName: "xld17"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld21; objectName: "xld21"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld22; objectName: "xld22"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld23; objectName: "xld23"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld24; objectName: "xld24"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld25; objectName: "xld25"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld26; objectName: "xld26"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld27; objectName: "xld27"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld31; objectName: "xld31"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld32; objectName: "xld32"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld33; objectName: "xld33"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld34; objectName: "xld34"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld35; objectName: "xld35"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld36; objectName: "xld36"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld37; objectName: "xld37"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld41; objectName: "xld41"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld42; objectName: "xld42"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld43; objectName: "xld43"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld44; objectName: "xld44"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld45; objectName: "xld45"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld46; objectName: "xld46"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld47; objectName: "xld47"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld51; objectName: "xld51"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld52; objectName: "xld52"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld53; objectName: "xld53"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld54; objectName: "xld54"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld55; objectName: "xld55"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld56; objectName: "xld56"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                MapExtBarCalendarPickerButton { id: xld57; objectName: "xld57"; width: grid.w; height: column.h; pixelScaleFactor: barCalendarPicker.pixelScaleFactor; filterBarDarkUIStyle: barCalendarPicker.filterBarDarkUIStyle }
                }
            }
        }
    }
}
