import QtQuick 2.8

Item {
    id: dialog

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")

    signal accepted()
    signal rejected()
    signal help()

    visible: false

    function open() {
        visible = true
        panel_.focusInput()
    }
    function close() {
        visible = false
    }

    XADialogPanel {
        id: panel_
        anchors.fill: parent
        overlay: true
        dialog: dialog
        onConfirmPressed: dialog.accepted()
        onCancelPressed: dialog.rejected()
        onInfoPressed: dialog.help()
    }
}
