import QtQuick 2.8

// The square button that opens the context picker for one slot of a task: plain contexts ("@")
// or one of the roles R, A, C and I. A press asks the host to open the picker at the button.
Rectangle {
    id: contextPicker

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var itemModelIndex
    property string contextType: ""
    property int displayOffsetX: 0
    property int displayOffsetY: 0
    property bool attachedToPopover: false
    property var toolTip

    property alias fontFamily: contextPickerText.font.family
    property alias fontSize: contextPickerText.font.pixelSize
    property alias fontBold: contextPickerText.font.bold
    property alias mouseArea: contextPickerMouseArea

    signal pickerRequested()

    function _toolTipText() {
        if (contextType == "R")
            return qsTr("<b>RACI: Responsible</b><br/>Set the responsible for this task.")
        if (contextType == "A")
            return qsTr("<b>RACI: Accountable</b><br/>Set the accountable for this task.")
        if (contextType == "C")
            return qsTr("<b>RACI: Consulted</b><br/>Set the consulted for this task.")
        if (contextType == "I")
            return qsTr("<b>RACI: Informed</b><br/>Set the informed for this task.")
        return qsTr("<b>Context</b><br/>Assign one or more contexts (people, locations, events).")
    }

    color: "#4d9adf"
    width: 24 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    Text {
        id: contextPickerText
        objectName: "contextPickerText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        text: contextPicker.contextType === "" ? "@" : contextPicker.contextType
        textFormat: Text.PlainText
        font.family: "Open Sans"
        font.bold: false
        font.pixelSize: 16 * contextPicker.pixelScaleFactor
    }

    // The tool tip, if the host gave one, follows the pointer in the host's coordinates.
    MouseArea {
        id: contextPickerMouseArea
        objectName: "contextPickerMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onPressed: {
            contextPicker.pickerRequested()
            QtHandler.displayContextPickerAt(contextPicker.contextType, contextPicker.displayOffsetX + contextPicker.x,
                                             contextPicker.displayOffsetY + contextPicker.y, contextPicker.attachedToPopover)
        }
        onEntered: {
            if (contextPicker.toolTip)
                contextPicker.toolTip.text = contextPicker._toolTipText()
        }
        onPositionChanged: {
            if (contextPicker.toolTip)
                contextPicker.toolTip.mouseMovedXY(mouse.x + contextPicker.displayOffsetX + contextPicker.x,
                                                   mouse.y + contextPicker.displayOffsetY + contextPicker.y)
            mouse.accepted = true
        }
        onExited: {
            if (contextPicker.toolTip)
                contextPicker.toolTip.mouseExited()
        }
    }
}
