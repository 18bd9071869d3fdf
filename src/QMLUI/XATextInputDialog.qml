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
    property string inputValue: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")

    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

    visible: false
    width: panel_.implicitWidth
    height: panel_.implicitHeight

    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()
    onVisibleChanged: if (visible) panel_.focusInput()

    contentItem: XADialogPanel {
        id: panel_
        dialog: dialog
        kind: "input"
        onConfirmPressed: dialog.accept()
        onCancelPressed: dialog.reject()
        onInfoPressed: dialog.help()
    }
}
