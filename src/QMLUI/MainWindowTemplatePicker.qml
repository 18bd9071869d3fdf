import QtQuick 2.8

// The desktop root's project-template picker, loaded by URL so that its types load only when it is
// first made. It sits centred in a holder that the loader sizes, and keeps its own size. The root
// sets every property.
Item {
    id: holder

    property real pixelScaleFactor: 1.0
    property real pickerWidth: 320 * pixelScaleFactor
    property real pickerHeight: 640 * pixelScaleFactor
    // The browser's tabs read the window's text rendering from the file that places the browser.
    property int fontRenderType: Text.QtRendering
    property Item modalOverlay: null

    XAProjectTemplatePicker {
        id: applicationTemplatePicker_
        objectName: "applicationTemplatePicker_"
        anchors.centerIn: parent
        width: holder.pickerWidth
        height: holder.pickerHeight
        pixelScaleFactor: holder.pixelScaleFactor
        modalOverlay: holder.modalOverlay
    }
}
