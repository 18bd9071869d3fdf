import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// One cell of a calendar or time grid: a day, a weekday header or an hour or minute. The picker's
// script sets what it shows; a click runs doOp(opcode, operation), a function the document that
// places the cell provides (a picker root's). A cell with buttonMode false is a label.
Rectangle {
    id: cell

    property bool buttonMode: true
    property alias text: label.text
    property alias font: label.font
    property var opcode
    property var operation
    // The chosen value, today's date, and a value that does not count now (another month, a time
    // of day that is switched off).
    property bool selected: false
    property bool marked: false
    property bool dimmed: false
    property color textColor: "white"
    property color dimmedTextColor: "#7d828a"
    property color selectedColor: "#4d9adf"
    property color markColor: "#4d9adf"
    readonly property bool pressed: mouseArea.pressed

    signal clicked()

    width: 24
    height: 22
    radius: 2
    color: selected ? selectedColor : (mouseArea.pressed ? "#40ffffff" : "transparent")
    border.width: marked && !selected ? 1 : 0
    border.color: markColor

    Text {
        id: label
        objectName: "label"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        color: cell.dimmed && !cell.selected ? cell.dimmedTextColor : cell.textColor
        font.family: "Open Sans"
        font.pixelSize: Math.max(6, Math.round(cell.height * 0.5))
        renderType: XATheme.uiFeatureRenderStyle
    }

    MouseArea {
        id: mouseArea
        objectName: "mouseArea"
        anchors.fill: parent
        enabled: cell.buttonMode
        onClicked: {
            cell.clicked()
            doOp(cell.opcode, cell.operation)
        }
    }
}
