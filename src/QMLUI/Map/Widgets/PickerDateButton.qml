import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// One cell of a month-grid picker (weekday heading, day, hour or minute). The host's script writes
// the label, opcode and flags; a click selects the cell and runs the host's doOp(opcode, label).
// pixelScaleFactor and doOp come from the host.
Rectangle {
    id: xaqmlDatePickerButton

    property alias operation: buttonText.text
    property bool header: false
    property color todayMarkerColor: "#444444"
    property color labelColor: header ? "#909090" : "black"
    property color labelSelectedEnabledColor: "white"
    property font labelFont: XATheme.lightFont(header ? Math.floor(labelFontSize - 2 * pixelScaleFactor) : labelFontSize)
    property int labelFontSize: pixelScaleFactor * (XATheme.platformOS === "ios" ? 13
        : XATheme.platformOS === "android" || XATheme.platformOS === "winrt" ? 17 : 12)
    // Hides the item's own flag: a cell that is not enabled still takes clicks.
    property bool enabled: true
    property bool framed: false
    property bool selected: false
    property bool runOp: true
    property string opcode: ""
    property bool buttonMode: true
    property int radius: XATheme.platformOS === "osx" || XATheme.platformOS === "ios" ? 2 * pixelScaleFactor : 0
    property color borderInnerColor: "transparent"
    property color borderOuterColor: "transparent"
    property color enabledColor: "transparent"
    property color disabledColor: "transparent"
    property color selectedEnabledColor: "#4d9adf"
    property color selectedDisabledColor: "#717171"

    signal clicked()

    // The look changes only here (at completion and on framed, enabled or selected).
    function loadSettings() {
        if (!buttonMode) {
            shade.color = "transparent"
            shade.border.width = 0
            buttonText.color = labelColor
            buttonText.opacity = 1
            outerFrame.border.width = 0
            innerFrame.border.width = 0
            return
        }
        buttonText.color = labelColor
        if (enabled && selected) {
            shade.color = selectedEnabledColor
            buttonText.color = labelSelectedEnabledColor
        } else if (enabled) {
            shade.color = enabledColor
        } else if (selected) {
            shade.color = selectedDisabledColor
        } else {
            shade.color = disabledColor
        }
        todayMarker.visible = framed
        outerFrame.border.width = 1
        outerFrame.border.color = borderOuterColor
        innerFrame.border.width = selected ? 0 : 1
        innerFrame.border.color = borderInnerColor
    }

    color: "transparent"

    onFramedChanged: loadSettings()
    onEnabledChanged: loadSettings()
    onSelectedChanged: loadSettings()
    Component.onCompleted: loadSettings()

    Rectangle {
        id: shade
        objectName: "shade"
        anchors.fill: parent
        radius: xaqmlDatePickerButton.radius
        color: xaqmlDatePickerButton.enabledColor
    }

    Rectangle {
        id: outerFrame
        objectName: "outerFrame"
        anchors.fill: parent
        color: "transparent"
        radius: xaqmlDatePickerButton.radius
        border.width: 1
        border.color: "black"
    }

    Rectangle {
        id: innerFrame
        objectName: "innerFrame"
        anchors.fill: parent
        anchors.margins: 1
        color: "transparent"
        radius: xaqmlDatePickerButton.radius
        border.width: 1
        border.color: "#666666"
    }

    Text {
        id: buttonText
        objectName: "buttonText"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 0
        anchors.verticalCenterOffset: (xaqmlDatePickerButton.header ? 4 : 1) * pixelScaleFactor
        textFormat: Text.PlainText
        font: xaqmlDatePickerButton.labelFont
        color: xaqmlDatePickerButton.labelColor
    }

    Rectangle {
        id: todayMarker
        objectName: "todayMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 3
        height: 1
        color: xaqmlDatePickerButton.todayMarkerColor
        radius: xaqmlDatePickerButton.radius
        visible: false
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        // Availability is not checked: a cell that is not enabled also selects and runs its operation.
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
