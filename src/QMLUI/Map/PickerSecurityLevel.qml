import QtQuick 2.15

// The protection level of the inspected task in a pop-over: Set stores the level under the wheel,
// Remove stores level 0. The host loads the task's level on every opening.
PickerPopOverFrame {
    id: pickerSecurity

    property alias protectionLevel: protectionPicker_.protectionLevel

    function loadProtectionLevel(level) {
        console.debug("PickerSecurityLevel loadProtectionLevel: " + level)
        protectionPicker_.loadProtectionLevel(level)
    }

    footerText: qsTr("Drag up/down to select")
    onSetClicked: protectionPicker_.setSecurityFromPicker()
    onRemoveClicked: protectionPicker_.clearSecurity()

    PickerSecurityLevelInline {
        id: protectionPicker_
        objectName: "protectionPicker_"
        anchors.fill: parent
        pixelScaleFactor: pickerSecurity.pixelScaleFactor
        color: "transparent"
        insetContent: false
        showInlineButtons: false
        enabled: true
    }
}
