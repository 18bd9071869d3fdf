import QtQuick 2.8

Item {
    id: dialog

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string inputValue: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("Create")

    signal accepted()
    signal rejected()
    signal help()
    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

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
        kind: "input"
        onConfirmPressed: dialog.accepted()
        onCancelPressed: dialog.rejected()
        onInfoPressed: dialog.help()
    }
}
