import QtQuick 2.8

// The desktop root's message dialog, loaded by URL so that its types load only when it is first
// made. A dialog is no item: this holder keeps it in the window's tree. The root sets every
// property. The dialog's own handler reads messageDialogHandler from here and answers first; the
// bridge clears the root's handler, which this one follows, so the test below keeps a press from
// reaching the bridge twice.
Item {
    id: holder

    property real pixelScaleFactor: 1.0
    property bool wideDisplaySize: true
    property int fontRenderType: Text.NativeRendering
    property var messageDialogHandler: null
    property alias dialog: messageDialog_

    XADialog {
        id: messageDialog_
        objectName: "messageDialog_"
        pixelScaleFactor: holder.pixelScaleFactor
        wideDisplaySize: holder.wideDisplaySize
        _globalFontRenderType: holder.fontRenderType
        onAccepted: if (holder.messageDialogHandler) holder.messageDialogHandler.dialogConfirmButtonClicked()
        onRejected: if (holder.messageDialogHandler) holder.messageDialogHandler.dialogCancelButtonClicked()
        onHelp: {
            if (holder.messageDialogHandler)
                holder.messageDialogHandler.dialogInfoButtonClicked()
            close()
        }
    }
}
