import QtQuick 2.8
import QtQuick.Dialogs 1.2

Dialog {
    id: dialog

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property int _globalFontRenderType: 0
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")

    visible: false
    width: panel_.implicitWidth
    height: panel_.implicitHeight

    onAccepted: if (typeof messageDialogHandler !== "undefined" && messageDialogHandler) messageDialogHandler.dialogConfirmButtonClicked()
    onRejected: if (typeof messageDialogHandler !== "undefined" && messageDialogHandler) messageDialogHandler.dialogCancelButtonClicked()
    onHelp: {
        if (typeof messageDialogHandler !== "undefined" && messageDialogHandler)
            messageDialogHandler.dialogInfoButtonClicked()
        close()
    }
    onVisibleChanged: if (visible) panel_.focusInput()

    contentItem: XADialogPanel {
        id: panel_
        dialog: dialog
        onConfirmPressed: dialog.accept()
        onCancelPressed: dialog.reject()
        onInfoPressed: dialog.help()
    }
}
