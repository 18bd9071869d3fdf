import QtQuick 2.9
import com.brindlewax.XATheme 1.0

// A caption and a framed one-line text field on a dark panel. Active is the look of the field its
// panel works on (framed in the accent colour); the keyboard focus is separate. inputTextChanged
// reports the user's edits only: a new text from the host is shown without an echo.
// A focus scope: setting its focus false takes the keyboard focus from the field.
FocusScope {
    id: framedInput

    property string label: ""
    property alias text: textField.text
    // A field that only shows a value its panel's picker edits.
    property bool readOnly: false
    property bool isActive: false
    property int labelWidth: 98
    property color labelColor: "#a8adb5"
    property color textColor: "white"
    property color frameColor: "#2a2d31"
    property color frameBorderColor: "#4a4f57"
    property color activeBorderColor: "#4d9adf"

    signal focusReceived()
    signal inputTextChanged()
    signal tab()
    signal backtab()

    function activateControl(cursorVisible) {
        isActive = true
        textField.focus = true
        textField.forceActiveFocus()
        textField.cursorVisible = !readOnly && cursorVisible === true
    }

    function deactivateControl() {
        isActive = false
        textField.cursorVisible = false
    }

    // Focus that is already here is announced again, so the panel can make this field active.
    function setFocus() {
        if (textField.activeFocus)
            focusReceived()
        else
            textField.forceActiveFocus()
    }

    height: 26

    Text {
        id: caption
        objectName: "caption"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: framedInput.labelWidth
        text: framedInput.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        color: framedInput.labelColor
        font: XATheme.regularFont(12)
        renderType: XATheme.uiFeatureRenderStyle
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.left: caption.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: 3
        color: framedInput.frameColor
        border.width: 1
        border.color: framedInput.isActive ? framedInput.activeBorderColor : framedInput.frameBorderColor
        clip: true

        // Presses beside the text take the focus too.
        MouseArea {
            anchors.fill: parent
            onPressed: framedInput.setFocus()
        }

        TextInput {
            id: textField
            objectName: "textField"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            anchors.verticalCenter: parent.verticalCenter
            readOnly: framedInput.readOnly
            color: framedInput.textColor
            selectionColor: "#4d9adf"
            selectByMouse: !framedInput.readOnly
            font: XATheme.lightFont(12)
            renderType: XATheme.uiFeatureRenderStyle
            clip: true

            onActiveFocusChanged: {
                if (activeFocus)
                    framedInput.focusReceived()
            }
            onTextEdited: framedInput.inputTextChanged()
            Keys.onTabPressed: framedInput.tab()
            Keys.onBacktabPressed: framedInput.backtab()
        }
    }
}
