import QtQuick 2.15

// The repeat rule of the inspected task in a pop-over. Every edit is written through at once; the
// footer shows the rule in words as the host passes it back.
PickerPopOverFrame {
    id: pickerRepeat

    // The rule as last given by the host or last sent from the editor; empty for none.
    property string dtsrepeat: ""
    property string dtsrepeathr: ""

    function initFromPattern() {
        console.debug("PickerRepeat initFromPattern: " + dtsrepeat)
        xaqmlrepeatdatepicker.dtsRepeatString = dtsrepeat
    }

    // A rule that names no day yet (a weekly rule without weekday, a monthly or yearly one without
    // its day) is not written: the task keeps its last rule until the choice is whole.
    function doOp(newRepeatString) {
        if (!xaqmlrepeatdatepicker._ruleComplete(newRepeatString)) {
            console.debug("PickerRepeat doOp: rule not complete, nothing sent " + newRepeatString)
            return
        }
        dtsrepeat = newRepeatString
        QtHandler.repeatStringChanged(newRepeatString)
    }

    showSetLabel: false
    showRemoveLabel: dtsrepeat !== ""
    // While the rule lacks its day the footer says so in place of the stored rule.
    footerText: xaqmlrepeatdatepicker.missingChoice !== "" ? xaqmlrepeatdatepicker.missingChoice : dtsrepeathr
    footerTextAlignment: Text.AlignLeft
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
        onRepeatStringResultUpdated: pickerRepeat.doOp(dtsRepeatChanged)
    }
}
