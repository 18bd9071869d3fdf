import QtQuick 2.8

// The desktop root's rating dialog, loaded by URL so that its types load only when it is first
// made; a holder item keeps the dialog in the window's tree. The root sets every property.
Item {
    id: holder

    property real pixelScaleFactor: 1.0
    property bool wideDisplaySize: true
    property int fontRenderType: Text.NativeRendering
    property var messageRatingInputHandler: null
    property alias dialog: ratingInputDialog_

    XARatingInputDialog {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        pixelScaleFactor: holder.pixelScaleFactor
        wideDisplaySize: holder.wideDisplaySize
        _globalFontRenderType: holder.fontRenderType
        onAccepted: if (holder.messageRatingInputHandler) holder.messageRatingInputHandler.ratingInputConfirmButtonClicked()
        onRejected: if (holder.messageRatingInputHandler) holder.messageRatingInputHandler.ratingInputCancelButtonClicked()
        onInfoButtonClicked: {
            if (holder.messageRatingInputHandler)
                holder.messageRatingInputHandler.ratingInputInfoButtonClicked()
            close()
        }
    }
}
