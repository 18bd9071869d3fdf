import QtQuick 2.15

// A button inside a cloud list row: a filled box with a centred label. A click is taken by the
// button alone, so it never selects the row.
Rectangle {
    id: rowButton

    property real pixelScaleFactor: 1.0
    property int renderType: Text.QtRendering
    property string text: ""
    property color normalColor: "#4886DF"
    // Whether the fill turns dark blue while the mouse is held down.
    property bool pressHighlight: false
    property color labelColor: "white"

    signal clicked()

    color: buttonArea.pressed && pressHighlight ? "#0354bd" : normalColor
    clip: true

    Text {
        objectName: "label"
        anchors.fill: parent
        text: rowButton.text
        textFormat: Text.PlainText
        font.family: "Open Sans"
        font.pixelSize: 13 * rowButton.pixelScaleFactor
        font.bold: false
        color: rowButton.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        renderType: rowButton.renderType
    }

    MouseArea {
        id: buttonArea
        anchors.fill: parent
        onClicked: rowButton.clicked()
    }
}
