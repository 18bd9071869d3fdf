import QtQuick 2.15

// The duration of the inspected task in a pop-over: day, hour and 5-minute wheels; Set stores what
// the wheels show, Remove stores no duration. The host loads the task's minutes on every opening.
PickerPopOverFrame {
    id: pickerDuration

    property alias durationInMinutes: pickerDuration_.durationInMinutes

    function loadDuration(minutes) {
        console.debug("PickerDuration loadDuration: " + minutes)
        pickerDuration_.loadDuration(minutes)
    }

    footerText: qsTr("Drag up/down to select")
    showRemoveLabel: pickerDuration_.durationInMinutes !== 0
    onSetClicked: pickerDuration_.setDurationFromPicker()
    onRemoveClicked: pickerDuration_.clearDuration()

    // Its wheel row keeps its own height and reaches over the divider into the footer.
    PickerDurationTumbler {
        id: pickerDuration_
        objectName: "pickerDuration_"
        anchors.fill: parent
        visible: true
        pixelScaleFactor: pickerDuration.pixelScaleFactor
        color: "transparent"
        insetContent: false
        showInlineButtons: false
        enabled: true
    }
}
