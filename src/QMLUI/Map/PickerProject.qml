import QtQuick 2.15

// Moves the inspected task to another project from a pop-over: the inline project picker in the
// frame, without footer. The host sets the task and its project, reloads and shows it, and hides
// it again on triggered.
PickerPopOverFrame {
    id: pickerProject

    property alias projectUID: pickerProjectInlinePicker_.projectUID
    property alias itemUID: pickerProjectInlinePicker_.itemUID
    property alias projectModel: pickerProjectInlinePicker_.projectModel
    property alias text: pickerProjectInlinePicker_.text

    signal triggered(string selectedProjectUID)

    function resetFilterAndReload() {
        pickerProjectInlinePicker_.resetFilterAndReload()
    }
    function activateFocus() { pickerProjectInlinePicker_.activateFocus() }

    showFooter: false

    PickerProjectInline {
        id: pickerProjectInlinePicker_
        objectName: "PickerProjectInlinePicker_"
        anchors.fill: parent
        color: "transparent"
        enabled: true
        pixelScaleFactor: pickerProject.pixelScaleFactor
        filterBarFrameColor: darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
        onTriggered: pickerProject.triggered(selectedProjectUID)
    }
}
