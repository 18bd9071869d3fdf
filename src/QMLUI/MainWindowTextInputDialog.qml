import QtQuick 2.8

// The desktop root's text input dialog, loaded by URL so that its types load only when it is first
// made; a holder item keeps the dialog in the window's tree. The root sets every property.
Item {
    id: holder

    property real pixelScaleFactor: 1.0
    property bool wideDisplaySize: true
    property int fontRenderType: Text.NativeRendering
    property var messageInputHandler: null
    property alias dialog: textInputDialog_

    XATextInputDialog {
        id: textInputDialog_
        objectName: "textInputDialog_"
        pixelScaleFactor: holder.pixelScaleFactor
        wideDisplaySize: holder.wideDisplaySize
        _globalFontRenderType: holder.fontRenderType
        onAccepted: if (holder.messageInputHandler) holder.messageInputHandler.inputConfirmButtonClicked()
        onRejected: if (holder.messageInputHandler) holder.messageInputHandler.inputCancelButtonClicked()
        onHelp: {
            if (holder.messageInputHandler)
                holder.messageInputHandler.inputInfoButtonClicked()
            close()
        }
    }
}
