import QtQuick 2.8

// The roots' file picker, loaded by URL so that its types load only when it is first made. It sits
// centred in a holder that the loader may resize, and keeps its own size. The root sets every
// property.
Item {
    id: holder

    property real pixelScaleFactor: 1.0
    property real pickerWidth: 320 * pixelScaleFactor
    property real pickerHeight: 640 * pixelScaleFactor
    property int fontRenderType: Text.NativeRendering
    property Item modalOverlay: null

    XAAttachmentFilePicker {
        id: applicationFilePicker_
        objectName: "applicationFilePicker_"
        anchors.centerIn: parent
        width: holder.pickerWidth
        height: holder.pickerHeight
        pixelScaleFactor: holder.pixelScaleFactor
        _globalFontRenderType: holder.fontRenderType
        modalOverlay: holder.modalOverlay
    }
}
