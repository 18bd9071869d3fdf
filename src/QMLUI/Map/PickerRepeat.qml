import QtQuick 2.15

// The repeat rule of the inspected task in a pop-over. The editor's tabs and fields only compose
// a rule; Set stores it and Remove clears it. The footer shows the stored rule in words as the
// host passes it back.
PickerPopOverFrame {
    id: pickerRepeat

    // The rule as last given by the host; empty for none.
    property string dtsrepeat: ""
    property string dtsrepeathr: ""
    // The weekday (0 Sunday) a new weekly rule starts on: that of the task's date; -1 for today.
    property alias firstWeekday: xaqmlrepeatdatepicker.firstWeekday

    function initFromPattern() {
        console.debug("PickerRepeat initFromPattern: " + dtsrepeat)
        xaqmlrepeatdatepicker.showRule(dtsrepeat)
    }

    // A rule that names no day yet (a weekly rule without weekday, a monthly or yearly one without
    // its day) is not stored: the footer says what it lacks.
    function setRule() {
        xaqmlrepeatdatepicker.setRule()
    }

    showSetLabel: true
    showRemoveLabel: dtsrepeat !== ""
    // While the rule lacks its day the footer says so in place of the stored rule.
    footerText: xaqmlrepeatdatepicker.missingChoice !== "" ? xaqmlrepeatdatepicker.missingChoice : dtsrepeathr
    footerTextAlignment: Text.AlignLeft
    onSetClicked: setRule()
    onRemoveClicked: QtHandler.repeatStringChanged("")

    PickerRepeatInline {
        id: xaqmlrepeatdatepicker
        objectName: "xaqmlrepeatdatepicker"
        anchors.fill: parent
        pixelScaleFactor: pickerRepeat.pixelScaleFactor
        color: "transparent"
        insetContent: false
        showInlineButtons: false
        enabled: true
    }
}
