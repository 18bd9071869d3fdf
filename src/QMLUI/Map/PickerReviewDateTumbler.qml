import QtQuick 2.8
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0

// A task's review date on three wheels: the day (700 days back to 699 ahead, "Today" between),
// the hour and the minute. Set hands the three positions to the map controller, Remove clears the
// date. The inspector places it in place on the touch and Apple systems; the desktop keeps it hidden.
// Colours markerActiveColor and activatedTextColor come from the host.
Rectangle {
    id: inplaceDateTimePicker

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool darkBackgroundUIStyle: false
    readonly property string _os: XATheme.platformOS
    property int labelFontSize: (_os === "windows" ? 12 : _os === "ios" ? 13
                                 : _os === "android" || _os === "winrt" ? 17 : 13) * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property color styleColor: darkBackgroundUIStyle ? "#888888" : "#444444"
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property int todayIndex: QtHandler.dayPickerMaxDelta()

    // The day list is dated: it is read again on every opening, so that after midnight "Today"
    // is today, and handed to the wheel only when it differs.
    function _reloadDays() {
        todayIndex = QtHandler.dayPickerMaxDelta()
        var days = QtHandler.dayPickerModel()
        var shown = dateTumblerColumn.model
        var same = shown !== undefined && shown !== null && shown.length === days.length
        for (var i = 0; same && i < days.length; ++i)
            same = shown[i] === days[i]
        if (!same)
            dateTumblerColumn.model = days
    }

    function goToNow() {
        console.debug("PickerReviewDateTumbler goToNow()")
        var now = new Date()
        goToToday(now.getHours(), now.getMinutes())
    }

    function goToToday(hour, minutes) {
        console.debug("PickerReviewDateTumbler goToToday(" + hour + ", " + minutes + ")")
        _reloadDays()
        dateTumblerColumn.currentIndex = todayIndex
        hourTumblerColumn.currentIndex = hour
        minunteTumblerColumn.currentIndex = minutes
    }

    function goToTomorrow(hour, minutes) {
        console.debug("PickerReviewDateTumbler goToTomorrow(" + hour + ", " + minutes + ")")
        _reloadDays()
        dateTumblerColumn.currentIndex = todayIndex + 1
        hourTumblerColumn.currentIndex = hour
        minunteTumblerColumn.currentIndex = minutes
    }

    function goToIndex(date, hour, minutes) {
        console.debug("PickerReviewDateTumbler goToIndex(" + date + ", " + hour + ", " + minutes + ")")
        _reloadDays()
        dateTumblerColumn.currentIndex = date
        hourTumblerColumn.currentIndex = hour
        minunteTumblerColumn.currentIndex = minutes
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"
    visible: _os !== "windows" && _os !== "winrt"

    Component {
        id: tumblerDelegate
        Text {
            objectName: "tumblerRow" + index
            readonly property real displacement: Math.abs(Tumbler.displacement)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: modelData
            font: inplaceDateTimePicker.labelFont
            color: inplaceDateTimePicker.labelColor
            opacity: Math.max(0.2, 1 - 0.64 * displacement)
            renderType: XATheme.uiFeatureRenderStyle
        }
    }

    Item {
        id: dateTimePickerTumbler
        objectName: "dateTimePickerTumbler"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 38 * inplaceDateTimePicker.pixelScaleFactor
        height: 172 * inplaceDateTimePicker.pixelScaleFactor

        Tumbler {
            id: dateTumblerColumn
            objectName: "dateTumblerColumn"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: parent.width / 2
            model: QtHandler.dayPickerModel()
            delegate: tumblerDelegate
        }
        Tumbler {
            id: hourTumblerColumn
            objectName: "hourTumblerColumn"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: dateTumblerColumn.right
            width: parent.width / 4
            model: 24
            delegate: tumblerDelegate
        }
        Tumbler {
            id: minunteTumblerColumn
            objectName: "minunteTumblerColumn"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: hourTumblerColumn.right
            width: parent.width / 4
            model: 60
            delegate: tumblerDelegate
        }
    }

    Item {
        objectName: "nowStrip"
        anchors.left: parent.left
        anchors.right: dateTimePickerTumbler.left
        anchors.top: dateTimePickerTumbler.top
        anchors.bottom: dateTimePickerTumbler.bottom

        Text {
            anchors.centerIn: parent
            rotation: -90
            smooth: false
            textFormat: Text.PlainText
            text: qsTr("Now")
            font: inplaceDateTimePicker.labelFont
            color: markerActiveColor
            renderType: XATheme.uiFeatureRenderStyle
        }
        MouseArea {
            objectName: "nowMouseArea"
            anchors.fill: parent
            onClicked: inplaceDateTimePicker.goToNow()
        }
    }

    Item {
        objectName: "footer"
        anchors.left: dateTimePickerTumbler.left
        anchors.right: dateTimePickerTumbler.right
        anchors.top: dateTimePickerTumbler.bottom
        anchors.bottom: parent.bottom

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDateTimePicker.styleColor
        }

        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * inplaceDateTimePicker.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                font: inplaceDateTimePicker.labelFont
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
            width: 80 * inplaceDateTimePicker.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Set")
                font: inplaceDateTimePicker.labelFont
                color: markerActiveColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.reviewDatePickerTumblerSetDate(dateTumblerColumn.currentIndex,
                    hourTumblerColumn.currentIndex, minunteTumblerColumn.currentIndex)
            }
        }
    }
}
