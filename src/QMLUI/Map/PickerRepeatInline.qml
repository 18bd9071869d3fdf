import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// Edits a task's repeat rule text ("d01", "w02:1000000", "m01:0:14", "y01:4:10:04", ...): the host
// sets dtsRepeatString, every edit composes dtsRepeatChanged and emits repeatStringResultUpdated;
// Remove and Set write through QtHandler.repeatStringChanged.
Rectangle {
    id: inplaceRepeatPicker

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool enabled: true
    property bool showInlineButtons: true
    property bool insetContent: true
    property bool darkBackgroundUIStyle: false
    property font tabLabelFont: XATheme.lightFont(11 * pixelScaleFactor)
    property color tabLabelColor: darkBackgroundUIStyle ? "white" : "black"
    property color textInputBackgroundColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color textInputBorderColor: textInputColor
    property color textInputColor: darkBackgroundUIStyle ? "white" : "black"
    property font selectionLabelFont: XATheme.lightFont(12 * pixelScaleFactor)
    property color selectionLabelColor: darkBackgroundUIStyle ? "white" : "black"
    property int labelFontSize: 11
    property color headerBackgroundColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color styleColor: darkBackgroundUIStyle ? "#42000000" : "#82ffffff"
    property color activeMarkerColor: "#4d9ade"
    property color activatedTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"

    property string dtsRepeatString: ""
    property string dtsRepeatChanged: ""
    property int repeaterTypeSegmentSelected: 0
    property int repeatInterval: 1
    property string weekdayCheckPattern: "1000000"
    // The weekday (0 Sunday to 6 Saturday) a rule that is not weekly yet starts on when made
    // weekly: the host's task date; -1 for today.
    property int firstWeekday: -1
    property int monthlySegmentSelected: 1
    property int dayOfMonthCheck: 1
    property int yearlySegmentSelected: 1
    property int monthInYearCheck: 1
    property int dayInYearCheck: 1

    readonly property var segmentModel: [qsTr("None"), qsTr("Daily"), qsTr("Weekly"), qsTr("Monthly"), qsTr("Yearly")]
    readonly property var weekdayModel: [qsTr("Sunday"), qsTr("Monday"), qsTr("Tuesday"), qsTr("Wednesday"),
        qsTr("Thursday"), qsTr("Friday"), qsTr("Saturday")]
    readonly property var nameOfMonthModel: [qsTr("January"), qsTr("February"), qsTr("March"), qsTr("April"),
        qsTr("May"), qsTr("June"), qsTr("July"), qsTr("August"), qsTr("September"), qsTr("October"),
        qsTr("November"), qsTr("December")]
    readonly property var dayOfMonthModel: {
        var days = []
        for (var d = 1; d <= 31; ++d)
            days.push("" + d)
        return days
    }
    readonly property var repeatCycleSegmentModel: [qsTr("Day"), qsTr("1st"), qsTr("2nd"), qsTr("3rd"), qsTr("4th"),
        qsTr("5th")]

    readonly property int _maxInterval: 99

    signal repeatStringResultUpdated()

    function pad(number, length) {
        if (number < 0)
            return ""
        var text = "" + number
        while (text.length < length)
            text = "0" + text
        return text
    }

    // The rule text of the fields as they stand; null for a type outside 0 to 4.
    function _composeRule() {
        var interval = pad(repeatInterval, 2)
        switch (repeaterTypeSegmentSelected) {
        case 0: return ""
        case 1: return "d" + interval
        case 2: return "w" + interval + ":" + weekdayCheckPattern
        case 3: return "m" + interval + ":" + monthlySegmentSelected + ":" + pad(dayOfMonthCheck - 1, 2)
        case 4: return "y" + interval + ":" + yearlySegmentSelected + ":" + pad(monthInYearCheck - 1, 2) + ":"
                       + pad(dayInYearCheck - 1, 2)
        }
        return null
    }

    // A rule names the day it falls on before it is written: no weekday, day or month left open.
    function _ruleComplete(text) {
        switch (text.charAt(0)) {
        case "w": return text.indexOf("1", 4) !== -1
        case "m": return text.length === 8
        case "y": return text.length === 11
        }
        return true
    }

    // What the rule still lacks before it can be written ("" when it is whole): Set waits for it
    // and says so.
    readonly property string missingChoice: {
        var text = _composeRule()
        if (text === null || _ruleComplete(text))
            return ""
        if (text.charAt(0) === "w")
            return qsTr("Pick a weekday")
        if (text.charAt(0) === "y" && monthInYearCheck < 1)
            return dayInYearCheck < 1 ? qsTr("Pick a month and day") : qsTr("Pick a month")
        return qsTr("Pick a day")
    }

    function updateDtsRepeatString() {
        var text = _composeRule()
        if (text !== null)
            dtsRepeatChanged = text
        repeatStringResultUpdated()
    }

    function _digitsOrNull(text) {
        var value = parseInt(text, 10)
        return isNaN(value) ? null : value
    }

    function _cycleOf(text) {
        var cycle = _digitsOrNull(text)
        return cycle === null || cycle < 0 || cycle > 5 ? 0 : cycle
    }

    // A missing or non-numeric day or month field means none chosen.
    function _checkOf(text) {
        var value = _digitsOrNull(text)
        return value === null ? 0 : value + 1
    }

    // A pattern of one weekday: the first weekday, or today's.
    function _weekdayPattern() {
        var day = firstWeekday >= 0 && firstWeekday <= 6 ? firstWeekday : new Date().getDay()
        return "0000000".substring(0, day) + "1" + "0000000".substring(day + 1)
    }

    // Shows a stored rule, also when it is the one shown already: what was browsed since is dropped.
    function showRule(text) {
        if (dtsRepeatString === text)
            _loadRule()
        else
            dtsRepeatString = text
    }

    onDtsRepeatStringChanged: _loadRule()

    function _loadRule() {
        var t = dtsRepeatString
        console.debug("PickerRepeatInline load rule " + t)
        var type = 0
        if (t.length >= 3)
            type = ({ "d": 1, "w": 2, "m": 3, "y": 4 })[t.charAt(0)] || 0
        repeaterTypeSegmentSelected = type
        segmentGrid.currentIndex = type
        if (t.length < 3) {
            weekdayCheckPattern = _weekdayPattern()
            return
        }
        var interval = _digitsOrNull(t.substring(1, 3))
        repeatInterval = interval === null || interval < 1 ? 1 : interval
        var kind = t.charAt(0)
        // The fields are read between the colons, as _composeRule writes them: a month left empty
        // keeps the day after it in its place.
        var fields = t.split(":")
        var field = function(i, width) { return (fields[i] || "").substring(0, width) }
        if (kind !== "w")
            weekdayCheckPattern = _weekdayPattern()
        if (kind === "w" && t.length === 11) {
            weekdayCheckPattern = t.substring(4, 11)
        } else if (kind === "m") {
            monthlySegmentSelected = _cycleOf(field(1, 1))
            segmentGridMonthlyCycle.currentIndex = monthlySegmentSelected
            dayOfMonthCheck = _checkOf(field(2, 2))
        } else if (kind === "y") {
            yearlySegmentSelected = _cycleOf(field(1, 1))
            segmentGridYearlyCycle.currentIndex = yearlySegmentSelected
            monthInYearCheck = _checkOf(field(2, 2))
            dayInYearCheck = _checkOf(field(3, 2))
        }
    }

    function _chooseType(index) {
        segmentGrid.currentIndex = index
        repeaterTypeSegmentSelected = index
        updateDtsRepeatString()
    }

    function _stepInterval(delta) {
        var value = parseInt(repeatDaySpecifierInputNumber.text, 10) + delta
        repeatInterval = Math.max(1, Math.min(_maxInterval, isNaN(value) ? 1 : value))
        updateDtsRepeatString()
    }

    function _flipWeekday(index) {
        var c = weekdayCheckPattern.charAt(index) === "0" ? "1" : "0"
        weekdayCheckPattern = weekdayCheckPattern.substring(0, index) + c + weekdayCheckPattern.substring(index + 1)
        updateDtsRepeatString()
    }

    // A switch between a day of the month and a weekday drops the chosen day.
    function _chooseMonthlyCycle(index) {
        if (index === segmentGridMonthlyCycle.currentIndex)
            return
        if (segmentGridMonthlyCycle.currentIndex === 0 || index === 0)
            dayOfMonthCheck = 0
        segmentGridMonthlyCycle.currentIndex = index
        monthlySegmentSelected = index
        updateDtsRepeatString()
    }

    function _chooseYearlyCycle(index) {
        if (index === segmentGridYearlyCycle.currentIndex)
            return
        if (segmentGridYearlyCycle.currentIndex === 0 || index === 0)
            dayInYearCheck = 0
        segmentGridYearlyCycle.currentIndex = index
        yearlySegmentSelected = index
        updateDtsRepeatString()
    }

    function setRule() {
        var text = _composeRule()
        if (text === null || !_ruleComplete(text)) {
            console.debug("PickerRepeatInline: rule not complete, nothing set " + text)
            return
        }
        QtHandler.repeatStringChanged(text)
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"

    // One cell of a strip; the strip's GridView answers cellClicked(index).
    Component {
        id: segmentCellDelegate
        Item {
            id: segmentCellDelegateItem
            objectName: GridView.view.objectName + "Cell" + index
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight

            Item {
                id: segmentCellDelegateColumn
                anchors.fill: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 4 * inplaceRepeatPicker.pixelScaleFactor
                    textFormat: Text.PlainText
                    text: modelData
                    font: inplaceRepeatPicker.tabLabelFont
                    color: inplaceRepeatPicker.tabLabelColor
                    renderType: XATheme.uiFeatureRenderStyle
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: segmentCellDelegateItem.GridView.view.cellClicked(index)
            }
        }
    }

    Component {
        id: segmentHighlight
        Item {
            width: GridView.view ? GridView.view.cellWidth : 0
            height: GridView.view ? GridView.view.cellHeight : 0
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 2 * inplaceRepeatPicker.pixelScaleFactor
                color: inplaceRepeatPicker.activeMarkerColor
            }
        }
    }

    // One check row of a list; the ListView answers isChosen(index) and choose(index).
    Component {
        id: checkRowDelegate
        Item {
            id: wrapper
            objectName: ListView.view.objectName + "Row" + index
            readonly property bool chosen: ListView.view.isChosen(index)
            readonly property string imageName: inplaceRepeatPicker.darkBackgroundUIStyle
                ? (chosen ? "CheckBox2WhiteChecked16px" : "CheckBox2WhiteUnchecked16px")
                : (chosen ? "CheckBox2DarkChecked16px" : "CheckBox2DarkUnchecked16px")
            width: ListView.view.width
            height: 22 * inplaceRepeatPicker.pixelScaleFactor

            Item {
                id: nodeOpenElement
                x: 10 * inplaceRepeatPicker.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                height: 20 * inplaceRepeatPicker.pixelScaleFactor
                Image {
                    objectName: "checkImage"
                    y: 2 * inplaceRepeatPicker.pixelScaleFactor
                    width: 16 * inplaceRepeatPicker.pixelScaleFactor
                    height: 16 * inplaceRepeatPicker.pixelScaleFactor
                    source: "qrc:/QMLUI/Map/pics/" + wrapper.imageName + inplaceRepeatPicker.hidpi + ".png"
                }
            }

            Text {
                anchors.left: nodeOpenElement.left
                anchors.leftMargin: 25 * inplaceRepeatPicker.pixelScaleFactor
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 4 * inplaceRepeatPicker.pixelScaleFactor
                anchors.bottom: parent.bottom
                textFormat: Text.PlainText
                text: modelData
                font: inplaceRepeatPicker.selectionLabelFont
                color: inplaceRepeatPicker.selectionLabelColor
                renderType: XATheme.uiFeatureRenderStyle
            }

            MouseArea {
                anchors.fill: parent
                onClicked: wrapper.ListView.view.choose(index)
            }
        }
    }

    Item {
        id: contentPickerRect
        objectName: "contentPickerRect"
        anchors.fill: parent
        anchors.leftMargin: (inplaceRepeatPicker.insetContent ? 38 : 0) * inplaceRepeatPicker.pixelScaleFactor
        anchors.bottomMargin: (inplaceRepeatPicker.showInlineButtons ? 48 : 0) * inplaceRepeatPicker.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceRepeatPicker.styleColor
        }

        Rectangle {
            id: repeatSegmentControlRect
            objectName: "repeatSegmentControlRect"
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.right: parent.right
            height: 25 * inplaceRepeatPicker.pixelScaleFactor
            color: inplaceRepeatPicker.headerBackgroundColor
            clip: true

            GridView {
                id: segmentGrid
                objectName: "segmentGrid"
                anchors.fill: parent
                anchors.topMargin: 1 * inplaceRepeatPicker.pixelScaleFactor
                interactive: false
                model: inplaceRepeatPicker.segmentModel
                cellWidth: Math.round(width / 5) - 1 * inplaceRepeatPicker.pixelScaleFactor
                cellHeight: repeatSegmentControlRect.height - 4 * inplaceRepeatPicker.pixelScaleFactor
                currentIndex: 0
                delegate: segmentCellDelegate
                highlight: segmentHighlight
                highlightMoveDuration: 0
                function cellClicked(index) {
                    inplaceRepeatPicker._chooseType(index)
                }
                onVisibleChanged: if (visible) currentIndex = inplaceRepeatPicker.repeaterTypeSegmentSelected
            }
        }

        Item {
            id: repeatDaySpecifierControl
            objectName: "repeatDaySpecifierControl"
            anchors.top: repeatSegmentControlRect.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 27 * inplaceRepeatPicker.pixelScaleFactor
            clip: true
            visible: segmentGrid.currentIndex !== 0

            Text {
                x: 10 * inplaceRepeatPicker.pixelScaleFactor
                y: 8 * inplaceRepeatPicker.pixelScaleFactor
                width: 65 * inplaceRepeatPicker.pixelScaleFactor
                objectName: "everyLabel"
                horizontalAlignment: Text.AlignRight
                textFormat: Text.PlainText
                // French says "toutes les" before weeks and "tous les" before days, months and years.
                text: segmentGrid.currentIndex === 2 ? qsTr("Every", "before a number of weeks") : qsTr("Every")
                font: inplaceRepeatPicker.tabLabelFont
                color: inplaceRepeatPicker.tabLabelColor
                renderType: XATheme.uiFeatureRenderStyle
            }

            Item {
                id: repeatDaySpecifierButtonLeftControl
                objectName: "repeatDaySpecifierButtonLeftControl"
                x: 80 * inplaceRepeatPicker.pixelScaleFactor
                y: 3 * inplaceRepeatPicker.pixelScaleFactor
                width: 21 * inplaceRepeatPicker.pixelScaleFactor
                height: width
                Rectangle {
                    id: repeatDaySpecifierButtonLeftControlRect
                    anchors.fill: parent
                    color: "#40ffffff"
                    radius: 1
                    border.width: 1 * inplaceRepeatPicker.pixelScaleFactor
                    border.color: "white"
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: "<"
                        font: inplaceRepeatPicker.tabLabelFont
                        color: inplaceRepeatPicker.tabLabelColor
                        renderType: XATheme.uiFeatureRenderStyle
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: inplaceRepeatPicker._stepInterval(-1)
                }
            }

            Rectangle {
                id: repeatDaySpecifierInputNumberRect
                objectName: "repeatDaySpecifierInputNumberRect"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 3 * inplaceRepeatPicker.pixelScaleFactor
                width: 34 * inplaceRepeatPicker.pixelScaleFactor
                height: 21 * inplaceRepeatPicker.pixelScaleFactor
                color: inplaceRepeatPicker.textInputBackgroundColor
                border.color: inplaceRepeatPicker.textInputBorderColor
                border.width: 1

                TextInput {
                    id: repeatDaySpecifierInputNumber
                    objectName: "repeatDaySpecifierInputNumber"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 2 * inplaceRepeatPicker.pixelScaleFactor
                    anchors.rightMargin: 2 * inplaceRepeatPicker.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: TextInput.AlignHCenter
                    enabled: false
                    selectByMouse: true
                    selectionColor: "lightblue"
                    cursorVisible: false
                    text: inplaceRepeatPicker.repeatInterval
                    font: inplaceRepeatPicker.tabLabelFont
                    color: inplaceRepeatPicker.textInputColor
                    renderType: XATheme.uiFeatureRenderStyle
                }
            }

            Item {
                id: repeatDaySpecifierButtonRightControl
                objectName: "repeatDaySpecifierButtonRightControl"
                anchors.right: parent.right
                anchors.rightMargin: 80 * inplaceRepeatPicker.pixelScaleFactor
                y: 3 * inplaceRepeatPicker.pixelScaleFactor
                width: 21 * inplaceRepeatPicker.pixelScaleFactor
                height: width
                Rectangle {
                    id: repeatDaySpecifierButtonRightControlRect
                    anchors.fill: parent
                    color: "#40ffffff"
                    radius: 1
                    border.width: 1 * inplaceRepeatPicker.pixelScaleFactor
                    border.color: "white"
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: ">"
                        font: inplaceRepeatPicker.tabLabelFont
                        color: inplaceRepeatPicker.tabLabelColor
                        renderType: XATheme.uiFeatureRenderStyle
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: inplaceRepeatPicker._stepInterval(1)
                }
            }

            Text {
                id: periodeQualifierText
                objectName: "periodeQualifierText"
                anchors.right: parent.right
                anchors.rightMargin: 10 * inplaceRepeatPicker.pixelScaleFactor
                y: 8 * inplaceRepeatPicker.pixelScaleFactor
                width: 65 * inplaceRepeatPicker.pixelScaleFactor
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                text: [qsTr("Day"), qsTr("Days"), qsTr("Weeks"), qsTr("Months"), qsTr("Years")][
                    Math.max(0, Math.min(4, segmentGrid.currentIndex))]
                font: inplaceRepeatPicker.tabLabelFont
                color: inplaceRepeatPicker.tabLabelColor
                renderType: XATheme.uiFeatureRenderStyle
            }
        }

        Item {
            id: repeatWeeklyDetailControl
            objectName: "repeatWeeklyDetailControl"
            anchors.top: repeatDaySpecifierControl.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            visible: segmentGrid.currentIndex === 2

            ListView {
                id: treeView
                objectName: "treeView"
                anchors.fill: parent
                pixelAligned: true
                model: inplaceRepeatPicker.weekdayModel
                delegate: checkRowDelegate
                function isChosen(index) {
                    return inplaceRepeatPicker.weekdayCheckPattern.charAt(index) === "1"
                }
                function choose(index) {
                    inplaceRepeatPicker._flipWeekday(index)
                }
            }
        }

        Item {
            id: repeatMonthlyCycleSegmentControl
            objectName: "repeatMonthlyCycleSegmentControl"
            anchors.top: repeatDaySpecifierControl.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 25 * inplaceRepeatPicker.pixelScaleFactor
            clip: true
            visible: segmentGrid.currentIndex === 3

            GridView {
                id: segmentGridMonthlyCycle
                objectName: "segmentGridMonthlyCycle"
                anchors.fill: parent
                anchors.topMargin: 1 * inplaceRepeatPicker.pixelScaleFactor
                interactive: false
                model: inplaceRepeatPicker.repeatCycleSegmentModel
                cellWidth: Math.floor(width / 6)
                cellHeight: parent.height - 4 * inplaceRepeatPicker.pixelScaleFactor
                currentIndex: 1
                delegate: segmentCellDelegate
                highlight: segmentHighlight
                highlightMoveDuration: 0
                function cellClicked(index) {
                    inplaceRepeatPicker._chooseMonthlyCycle(index)
                }
                onVisibleChanged: if (visible) currentIndex = inplaceRepeatPicker.monthlySegmentSelected
            }
        }

        Item {
            id: repeatMonthlyDetailControl
            objectName: "repeatMonthlyDetailControl"
            anchors.top: repeatMonthlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            visible: segmentGrid.currentIndex === 3

            ListView {
                id: treeViewMonthly
                objectName: "treeViewMonthly"
                anchors.fill: parent
                pixelAligned: true
                model: segmentGridMonthlyCycle.currentIndex === 0 ? inplaceRepeatPicker.dayOfMonthModel
                                                                  : inplaceRepeatPicker.weekdayModel
                delegate: checkRowDelegate
                function isChosen(index) {
                    return inplaceRepeatPicker.dayOfMonthCheck === index + 1
                }
                function choose(index) {
                    inplaceRepeatPicker.dayOfMonthCheck = index + 1
                    inplaceRepeatPicker.updateDtsRepeatString()
                }
            }
        }

        Item {
            id: repeatYearlyCycleSegmentControl
            objectName: "repeatYearlyCycleSegmentControl"
            anchors.top: repeatDaySpecifierControl.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 25 * inplaceRepeatPicker.pixelScaleFactor
            clip: true
            visible: segmentGrid.currentIndex === 4

            GridView {
                id: segmentGridYearlyCycle
                objectName: "segmentGridYearlyCycle"
                anchors.fill: parent
                anchors.topMargin: 1 * inplaceRepeatPicker.pixelScaleFactor
                interactive: false
                model: inplaceRepeatPicker.repeatCycleSegmentModel
                cellWidth: Math.floor(width / 6)
                cellHeight: parent.height - 4 * inplaceRepeatPicker.pixelScaleFactor
                currentIndex: 1
                delegate: segmentCellDelegate
                highlight: segmentHighlight
                highlightMoveDuration: 0
                function cellClicked(index) {
                    inplaceRepeatPicker._chooseYearlyCycle(index)
                }
                onVisibleChanged: if (visible) currentIndex = inplaceRepeatPicker.yearlySegmentSelected
            }
        }

        Item {
            id: repeatMonthInYearlyDetailControl
            objectName: "repeatMonthInYearlyDetailControl"
            anchors.top: repeatYearlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: Math.round(parent.width / 2)
            clip: true
            visible: segmentGrid.currentIndex === 4

            ListView {
                id: treeViewMonthInYearly
                objectName: "treeViewMonthInYearly"
                anchors.fill: parent
                pixelAligned: true
                model: inplaceRepeatPicker.nameOfMonthModel
                delegate: checkRowDelegate
                function isChosen(index) {
                    return inplaceRepeatPicker.monthInYearCheck === index + 1
                }
                function choose(index) {
                    inplaceRepeatPicker.monthInYearCheck = index + 1
                    inplaceRepeatPicker.updateDtsRepeatString()
                }
            }
        }

        Item {
            id: repeatYearlyDetailControl
            objectName: "repeatYearlyDetailControl"
            anchors.top: repeatYearlyCycleSegmentControl.bottom
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: Math.round(parent.width / 2)
            clip: true
            visible: segmentGrid.currentIndex === 4

            ListView {
                id: treeViewYearly
                objectName: "treeViewYearly"
                anchors.fill: parent
                pixelAligned: true
                model: segmentGridYearlyCycle.currentIndex === 0 ? inplaceRepeatPicker.dayOfMonthModel
                                                                 : inplaceRepeatPicker.weekdayModel
                delegate: checkRowDelegate
                function isChosen(index) {
                    return inplaceRepeatPicker.dayInYearCheck === index + 1
                }
                function choose(index) {
                    inplaceRepeatPicker.dayInYearCheck = index + 1
                    inplaceRepeatPicker.updateDtsRepeatString()
                }
            }
        }
    }

    Item {
        id: contentButtonBar
        objectName: "contentButtonBar"
        visible: inplaceRepeatPicker.showInlineButtons
        anchors.top: contentPickerRect.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 38 * inplaceRepeatPicker.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceRepeatPicker.styleColor
        }

        Item {
            id: removeButton
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * inplaceRepeatPicker.pixelScaleFactor
            height: parent.height
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("Remove")
                font: labelFont
                color: inplaceRepeatPicker.activatedTextColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.repeatStringChanged("")
            }
        }

        Text {
            objectName: "missingChoiceLabel"
            anchors.left: removeButton.right
            anchors.right: setButton.left
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: inplaceRepeatPicker.missingChoice
            font: inplaceRepeatPicker.tabLabelFont
            color: inplaceRepeatPicker.activatedTextColor
            renderType: XATheme.uiFeatureRenderStyle
        }

        Item {
            id: setButton
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * inplaceRepeatPicker.pixelScaleFactor
            height: parent.height
            enabled: inplaceRepeatPicker.missingChoice === ""
            opacity: enabled ? 1 : 0.4
            Text {
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: qsTr("Set")
                font: labelFont
                color: inplaceRepeatPicker.markerActiveColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: inplaceRepeatPicker.setRule()
            }
        }
    }
}
