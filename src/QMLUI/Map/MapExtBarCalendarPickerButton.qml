import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// One cell of the bar calendar: a day (button mode) or a weekday label. The host declares
// doOp(opcode, operation); a click always reaches it, whatever the cell's own enabled flag says.
Rectangle {
    id: xaqmlDatePickerButton

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool filterBarDarkUIStyle: false
    property font labelFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font buttonTextDefaultFont: XATheme.lightFont(14 * pixelScaleFactor)
    property bool autoscaleFontSize: false
    // A live day; it only picks colours, so it shadows the item's input switch on purpose.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property color enabledBackground: "#50b5b5b5"
    property color disabledBackground: "transparent"
    property color selectedEnabledBackground: "#0068d9"
    property color selectedDisabledBackground: "#717171"
    property color textColorSelected: "white"
    property color textColorDeselected: filterBarDarkUIStyle ? "white" : "black"
    property color frameLabelColor: filterBarDarkUIStyle ? "white" : "black"
    property alias operation: buttonText.text
    property alias font: buttonText.font
    property alias textColor: buttonText.color

    signal clicked()

    color: "transparent"
    opacity: 0.9

    function loadSettings() {
        if (buttonMode) {
            if (enabled)
                shade.color = selected ? selectedEnabledBackground : enabledBackground
            else
                shade.color = selected ? selectedDisabledBackground : disabledBackground
            todayMarker.visible = framed
            buttonText.color = selected ? textColorSelected : textColorDeselected
            buttonText.font = buttonTextDefaultFont
            if (autoscaleFontSize)
                buttonText.font.pixelSize = Math.abs(0.6 * (width > height ? height : width))
        } else {
            shade.color = "transparent"
            buttonText.color = frameLabelColor
            buttonText.font = buttonTextDefaultFont
        }
        shade.border.width = 0
        xaqmlDatePickerButton.border.width = 0
    }

    onFramedChanged: loadSettings()
    onEnabledChanged: loadSettings()
    onSelectedChanged: loadSettings()
    onTextColorSelectedChanged: loadSettings()
    onTextColorDeselectedChanged: loadSettings()
    Component.onCompleted: loadSettings()

    Rectangle {
        id: shade
        objectName: "shade"
        anchors.fill: parent
        color: xaqmlDatePickerButton.enabledBackground
    }

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 1
        textFormat: Text.PlainText
        font: xaqmlDatePickerButton.labelFont
        color: xaqmlDatePickerButton.frameLabelColor
    }

    Rectangle {
        id: todayMarker
        objectName: "todayMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3 * xaqmlDatePickerButton.pixelScaleFactor
        height: 1 * xaqmlDatePickerButton.pixelScaleFactor
        color: xaqmlDatePickerButton.frameLabelColor
        visible: false
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        onClicked: {
            xaqmlDatePickerButton.selected = true
            if (xaqmlDatePickerButton.runOp)
                doOp(xaqmlDatePickerButton.opcode, xaqmlDatePickerButton.operation)
            xaqmlDatePickerButton.clicked()
        }
    }

    states: State {
        name: "pressed"
        when: mouseArea.pressed && xaqmlDatePickerButton.enabled
        PropertyChanges { target: shade; opacity: 0.4 }
    }
}
