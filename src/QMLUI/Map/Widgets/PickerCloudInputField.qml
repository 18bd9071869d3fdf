import QtQuick 2.8

// Single-line entry field of the cloud pop-overs, optionally masked. Tab, Shift+Tab and Return go to
// the host as signals; the host chains the fields through setFocus.
Rectangle {
    id: inputFieldRect

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property alias placeholder: inputPlaceholder.text
    property alias text: inputField.text
    property alias font: inputField.font
    property bool passwordInput: false
    property int _globalFontRenderType: Text.NativeRendering

    signal tabPressed()
    signal backtabPressed()
    signal returnPressed()

    function setFocus() {
        inputField.forceActiveFocus()
        inputPlaceholder.visible = false
    }

    function selectAll() {
        inputField.selectAll()
    }

    color: "#f8f8f8"
    border.width: 1
    border.color: "#d4d4d4"
    focus: true

    FocusScope {
        anchors.fill: parent
        anchors.leftMargin: 8 * inputFieldRect.pixelScaleFactor
        anchors.rightMargin: 8 * inputFieldRect.pixelScaleFactor

        TextInput {
            id: inputField
            objectName: "inputField"
            anchors.fill: parent
            color: "black"
            selectionColor: "#b9d4fe"
            smooth: true
            selectByMouse: true
            activeFocusOnPress: true
            focus: false
            cursorVisible: activeFocus
            renderType: inputFieldRect._globalFontRenderType
            echoMode: inputFieldRect.passwordInput ? TextInput.Password : TextInput.Normal
            passwordCharacter: "*"
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: TextInput.AlignLeft

            Keys.onPressed: {
                if (event.key === Qt.Key_Backtab || (event.key === Qt.Key_Tab && (event.modifiers & Qt.ShiftModifier))) {
                    event.accepted = true
                    inputFieldRect.backtabPressed()
                } else if (event.key === Qt.Key_Tab) {
                    event.accepted = true
                    inputFieldRect.tabPressed()
                } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    event.accepted = true
                    inputFieldRect.returnPressed()
                }
            }

            onTextChanged: inputPlaceholder.visible = text.length === 0
            onActiveFocusChanged: {
                console.debug("QML::PickerCloudInputField onActiveFocusChanged: " + activeFocus + " for: "
                              + inputFieldRect.objectName)
                inputPlaceholder.visible = text.length === 0 && !activeFocus
            }
        }
    }

    Text {
        id: inputPlaceholder
        objectName: "inputPlaceholder"
        anchors.fill: parent
        anchors.leftMargin: 8 * inputFieldRect.pixelScaleFactor
        anchors.rightMargin: 8 * inputFieldRect.pixelScaleFactor
        color: "#d4d4d4"
        font: inputField.font
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignLeft
        visible: true
    }
}
