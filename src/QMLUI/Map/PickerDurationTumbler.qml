import QtQuick 2.8
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0

// A task's duration on three wheels: days, hours and 5-minute steps. Turning them stores nothing;
// Set passes the minutes they show to the map controller, Remove passes 0. On the desktop it shows
// only inside the duration pop-over, which makes it visible itself.
Rectangle {
    id: inplaceDurationPicker

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool showInlineButtons: true
    property bool insetContent: true
    property bool darkBackgroundUIStyle: false
    property int durationInMinutes: 0
    readonly property string _os: XATheme.platformOS
    property int labelFontSize: (_os === "windows" ? 12 : _os === "ios" ? 13
                                 : _os === "android" || _os === "winrt" ? 17 : 13) * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property color styleColor: darkBackgroundUIStyle ? "#888888" : "#444444"
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property color activatedTextColor: darkBackgroundUIStyle ? "white" : "black"
    property color markerActiveColor: "#4d9ade"

    // The day wheel goes as far as the inspector's day list: 0 to 420 days.
    readonly property int maxDays: 420
    // A loaded day count beyond the wheel, kept for Set until the user turns the day wheel.
    property int _daysBeyondWheel: -1

    function loadDuration(_durationInMinutes) {
        var m = _durationInMinutes
        var d = Math.floor(m / 1440)
        var h = Math.floor((m - d * 1440) / 60)
        var s = Math.floor((m - d * 1440 - h * 60) / 5)
        console.debug("PickerDurationTumbler loadDuration(" + m + ") " + d + " " + h + " " + s)
        durationInMinutes = m
        dateTumblerColumn.currentIndex = Math.max(0, Math.min(maxDays, d))
        hourTumblerColumn.currentIndex = h
        minunteTumblerColumn.currentIndex = s
        _daysBeyondWheel = d > maxDays ? d : -1
    }

    function _shownDays() {
        return _daysBeyondWheel >= 0 ? _daysBeyondWheel : dateTumblerColumn.currentIndex
    }

    function setDurationFromPicker() {
        var d = _shownDays()
        var h = hourTumblerColumn.currentIndex
        var s = minunteTumblerColumn.currentIndex
        console.debug("PickerDurationTumbler setDurationFromPicker() " + d + " " + h + " " + s)
        QtHandler.selectedItemDurationChanged(d * 1440 + h * 60 + s * 5)
    }

    function clearDuration() {
        console.debug("PickerDurationTumbler clearDuration()")
        QtHandler.selectedItemDurationChanged(0)
    }

    // A row's text from its count, in the count's own form.
    function _labels(rows, step, text) {
        var labels = []
        for (var n = 0; n < rows; ++n)
            labels.push(text(n * step))
        return labels
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"
    visible: _os !== "windows" && _os !== "winrt"

    // The wheels' rows, built once; a row's index is its value.
    readonly property var dayModel: _labels(maxDays + 1, 1, function(n) { return qsTr("%n days", "", n) })
    readonly property var hourModel: _labels(24, 1, function(n) { return qsTr("%n hours", "", n) })
    readonly property var minuteModel: _labels(12, 5, function(n) { return qsTr("%n mins", "", n) })

    Component {
        id: tumblerDelegate
        Text {
            objectName: "tumblerRow" + index
            readonly property real displacement: Math.abs(Tumbler.displacement)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: modelData
            font: inplaceDurationPicker.labelFont
            color: inplaceDurationPicker.labelColor
            opacity: Math.max(0.2, 1 - 0.64 * displacement)
            renderType: XATheme.uiFeatureRenderStyle

            MouseArea {
                anchors.fill: parent
                onClicked: parent.Tumbler.tumbler.chooseIndex(index)
            }
        }
    }

    Item {
        id: durationPickerTumbler
        objectName: "durationPickerTumbler"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: (inplaceDurationPicker.insetContent ? 38 : 0) * inplaceDurationPicker.pixelScaleFactor
        height: 172 * inplaceDurationPicker.pixelScaleFactor

        Tumbler {
            id: dateTumblerColumn
            objectName: "dateTumblerColumn"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: parent.width / 3
            model: inplaceDurationPicker.dayModel
            delegate: tumblerDelegate
            function chooseIndex(index) {
                inplaceDurationPicker._daysBeyondWheel = -1
                currentIndex = index
            }
            onMovingChanged: if (moving) inplaceDurationPicker._daysBeyondWheel = -1
        }
        Tumbler {
            id: hourTumblerColumn
            objectName: "hourTumblerColumn"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: dateTumblerColumn.right
            width: parent.width / 3
            model: inplaceDurationPicker.hourModel
            delegate: tumblerDelegate
            function chooseIndex(index) { currentIndex = index }
        }
        Tumbler {
            id: minunteTumblerColumn
            objectName: "minunteTumblerColumn"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: hourTumblerColumn.right
            width: parent.width / 3
            model: inplaceDurationPicker.minuteModel
            delegate: tumblerDelegate
            function chooseIndex(index) { currentIndex = index }
        }
    }

    Item {
        objectName: "footer"
        visible: inplaceDurationPicker.showInlineButtons
        anchors.left: durationPickerTumbler.left
        anchors.right: durationPickerTumbler.right
        anchors.top: durationPickerTumbler.bottom
        anchors.bottom: parent.bottom

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDurationPicker.styleColor
        }

        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * inplaceDurationPicker.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                font: inplaceDurationPicker.labelFont
                color: inplaceDurationPicker.activatedTextColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: inplaceDurationPicker.clearDuration()
            }
        }

        Item {
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * inplaceDurationPicker.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Set")
                font: inplaceDurationPicker.labelFont
                color: inplaceDurationPicker.markerActiveColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: inplaceDurationPicker.setDurationFromPicker()
            }
        }
    }
}
