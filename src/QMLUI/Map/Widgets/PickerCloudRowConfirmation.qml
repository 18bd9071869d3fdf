import QtQuick 2.15

// The in-row question of the cloud lists: a confirm and a cancel button where the row's second line
// stands. The row performs the action on confirm and closes the question either way.
Item {
    id: confirmation

    property real pixelScaleFactor: 1.0
    property int renderType: Text.QtRendering
    property string confirmText: ""
    property string cancelText: ""
    property bool pressHighlight: false

    signal confirmed()
    signal canceled()

    anchors.fill: parent

    PickerCloudRowButton {
        objectName: "confirmDeleteButton"
        x: 13 * confirmation.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * confirmation.pixelScaleFactor
        width: 120 * confirmation.pixelScaleFactor
        height: 17 * confirmation.pixelScaleFactor
        pixelScaleFactor: confirmation.pixelScaleFactor
        renderType: confirmation.renderType
        normalColor: "#feff0000"
        pressHighlight: confirmation.pressHighlight
        text: confirmation.confirmText
        onClicked: confirmation.confirmed()
    }

    PickerCloudRowButton {
        objectName: "confirmCancelButton"
        x: 155 * confirmation.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * confirmation.pixelScaleFactor
        width: 120 * confirmation.pixelScaleFactor
        height: 17 * confirmation.pixelScaleFactor
        pixelScaleFactor: confirmation.pixelScaleFactor
        renderType: confirmation.renderType
        normalColor: "#feaaaaaa"
        pressHighlight: confirmation.pressHighlight
        labelColor: "black"
        text: confirmation.cancelText
        onClicked: confirmation.canceled()
    }
}
