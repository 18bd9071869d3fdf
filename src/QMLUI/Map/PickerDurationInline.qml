import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The inspector's in-place duration editor: days, hours and minutes as tiles, each opening one
// shared list from the map controller. Only Set and Remove reach the task. Colours
// activatedTextColor and markerActiveColor come from the host.
Rectangle {
    id: inplaceDurationPicker_

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool insetContent: true
    property int durationInMinutes: 0
    property int labelFontSize: 32 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int infoFontSize: 11 * pixelScaleFactor
    property color styleColor: "#444444"
    property color dateSelectorColor: styleColor
    property color dateSelectorTextColor: "white"
    property font dateSelectorFont: XATheme.lightFont(labelFontSize)
    property font dateSelectorInfoFont: XATheme.lightFont(infoFontSize)
    property alias pickerParent: genericPicker_.parent
    property int pickerParentYAdjust: 0

    property int days: 0
    property int hours: 0
    property int minutes: 0

    // Which list the pop-over holds now: reopening it keeps its rows instead of rebuilding them.
    property string _loadedListKey: ""

    function zeroPad(num, count) {
        var text = "" + num
        while (text.length < count)
            text = "0" + text
        return text
    }

    function loadDuration(_durationInMinutes) {
        var m = _durationInMinutes
        var d = Math.floor(m / 1440)
        var h = Math.floor((m - d * 1440) / 60)
        var s = Math.floor((m - d * 1440 - h * 60) / 5)
        console.debug("PickerDurationInline loadDuration(" + m + ") " + d + " " + h + " " + s)
        durationInMinutes = m
        days = d
        hours = h
        minutes = s
    }

    function setDurationFromPicker() {
        console.debug("PickerDurationInline setDurationFromPicker() " + days + " " + hours + " " + minutes)
        QtHandler.selectedItemDurationChanged(days * 1440 + hours * 60 + minutes * 5)
    }

    function clearDuration() {
        console.debug("PickerDurationInline clearDuration()")
        QtHandler.selectedItemDurationChanged(0)
    }

    function _fillPicker(key, fetch, listWidth) {
        if (key !== _loadedListKey) {
            genericPicker_.model = fetch()
            _loadedListKey = key
        }
        genericPicker_.resetSelection()
        genericPicker_.pickerType = key
        genericPicker_.width = listWidth * pixelScaleFactor
    }

    function showDayPicker(topx, topy) {
        console.debug("PickerDurationInline showDayPicker(" + topx + ", " + topy + ")")
        _fillPicker("days", function() { return QtHandler.durationPickerModel_Days() }, 72)
        showGenericPickerAt(topx, topy)
    }

    function showHourPicker(topx, topy) {
        console.debug("PickerDurationInline showHourPicker(" + topx + ", " + topy + ")")
        _fillPicker("hours", function() { return QtHandler.durationPickerModel_Hours() }, 64)
        showGenericPickerAt(topx, topy)
    }

    function showMinutePicker(topx, topy) {
        console.debug("PickerDurationInline showMinutePicker(" + topx + ", " + topy + ")")
        _fillPicker("minutes", function() { return QtHandler.durationPickerModel_Minutes() }, 64)
        showGenericPickerAt(topx, topy)
    }

    function showGenericPickerAt(topx, topy) {
        console.debug("PickerDurationInline showGenericPickerAt(" + topx + ", " + topy + ")")
        genericPicker_.positioningTarget = pickerParent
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

    // A click on a tile closes an open list, or opens the tile's list with its value marked.
    function _selectorClicked(button, show, marked) {
        if (pickerVisible()) {
            hidePicker()
            return
        }
        var point = button.mapToItem(inplaceDurationPicker_, 0, button.height)
        show(point.x, 80 * pixelScaleFactor)
        genericPicker_.setSelectedForIndex(marked)
    }

    function _applyListChoice(index) {
        var type = genericPicker_.pickerType
        console.debug("PickerDurationInline list choice " + type + " " + index)
        if (type === "days")
            days = index
        else if (type === "hours")
            hours = index
        else if (type === "minutes")
            minutes = index
        hidePicker()
        genericPicker_.resetSelection()
    }

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"
    onVisibleChanged: if (!visible) hidePicker()

    Item {
        id: durationSelectorFrame_
        objectName: "durationSelectorFrame_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: (inplaceDurationPicker_.insetContent ? 38 : 0) * inplaceDurationPicker_.pixelScaleFactor
        height: 88 * inplaceDurationPicker_.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDurationPicker_.styleColor
        }

        Item {
            id: dateSelectorFrame_
            objectName: "dateSelectorFrame_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8 * inplaceDurationPicker_.pixelScaleFactor
            height: 72 * inplaceDurationPicker_.pixelScaleFactor

            Row {
                id: dateSelectorRow_
                objectName: "dateSelectorRow_"
                anchors.fill: parent
                spacing: 8 * inplaceDurationPicker_.pixelScaleFactor
                property int pickerWidth: Math.floor((width - 2 * spacing) / 3)
                property int pickerHeight: dateSelectorFrame_.height

                PickerReviewDateButton {
                    id: dateSelectorDay
                    objectName: "dateSelectorDay"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
                    color: inplaceDurationPicker_.dateSelectorColor
                    labelFont: inplaceDurationPicker_.dateSelectorFont
                    infoFont: inplaceDurationPicker_.dateSelectorInfoFont
                    mainLabel: inplaceDurationPicker_.zeroPad(inplaceDurationPicker_.days, 2)
                    infoLabel: qsTr("Days")
                    onClicked: inplaceDurationPicker_._selectorClicked(dateSelectorDay,
                        inplaceDurationPicker_.showDayPicker, inplaceDurationPicker_.days)
                }
                PickerReviewDateButton {
                    id: dateSelectorMonth
                    objectName: "dateSelectorMonth"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
                    color: inplaceDurationPicker_.dateSelectorColor
                    labelFont: inplaceDurationPicker_.dateSelectorFont
                    infoFont: inplaceDurationPicker_.dateSelectorInfoFont
                    mainLabel: inplaceDurationPicker_.zeroPad(inplaceDurationPicker_.hours, 2)
                    infoLabel: qsTr("Hours")
                    onClicked: inplaceDurationPicker_._selectorClicked(dateSelectorMonth,
                        inplaceDurationPicker_.showHourPicker, inplaceDurationPicker_.hours)
                }
                PickerReviewDateButton {
                    id: dateSelectorYear
                    objectName: "dateSelectorYear"
                    width: dateSelectorRow_.pickerWidth
                    height: dateSelectorRow_.pickerHeight
                    pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
                    color: inplaceDurationPicker_.dateSelectorColor
                    labelFont: inplaceDurationPicker_.dateSelectorFont
                    infoFont: inplaceDurationPicker_.dateSelectorInfoFont
                    mainLabel: inplaceDurationPicker_.zeroPad(inplaceDurationPicker_.minutes * 5, 2)
                    infoLabel: qsTr("Minutes")
                    onClicked: inplaceDurationPicker_._selectorClicked(dateSelectorYear,
                        inplaceDurationPicker_.showMinutePicker, inplaceDurationPicker_.minutes)
                }
            }
        }
    }

    Item {
        objectName: "footer"
        anchors.left: durationSelectorFrame_.left
        anchors.right: durationSelectorFrame_.right
        anchors.bottom: parent.bottom
        height: 39 * inplaceDurationPicker_.pixelScaleFactor

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: inplaceDurationPicker_.styleColor
        }

        Item {
            objectName: "removeButton"
            anchors.left: parent.left
            width: 80 * inplaceDurationPicker_.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                font: inplaceDurationPicker_.labelFont
                color: activatedTextColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: inplaceDurationPicker_.clearDuration()
            }
        }

        Item {
            objectName: "setButton"
            anchors.right: parent.right
            width: 80 * inplaceDurationPicker_.pixelScaleFactor
            height: parent.height
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Set")
                font: inplaceDurationPicker_.labelFont
                color: markerActiveColor
                renderType: XATheme.uiFeatureRenderStyle
            }
            MouseArea {
                anchors.fill: parent
                onClicked: inplaceDurationPicker_.setDurationFromPicker()
            }
        }
    }

    PickerForStringList {
        id: genericPicker_
        objectName: "genericPicker_"
        property string pickerType: "days"
        visible: false
        y: 0
        z: 10
        pointToX: 0
        pointToY: 0
        width: 72 * inplaceDurationPicker_.pixelScaleFactor
        title: qsTr("Select")
        pixelScaleFactor: inplaceDurationPicker_.pixelScaleFactor
        positioningTarget: inplaceDurationPicker_.pickerParent
        lineCount: model === undefined || model === null ? 0 : Math.min(model.length, 5)

        onListSelectionChanged: inplaceDurationPicker_._applyListChoice(index)
    }
}
