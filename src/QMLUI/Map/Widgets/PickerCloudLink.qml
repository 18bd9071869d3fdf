import QtQuick 2.15

// A text link of the cloud pop-overs: centred, coloured, with a hover and a press colour.
Text {
    id: link

    property color linkColor: "#5291d2"
    property color hoverColor: linkColor
    property color pressColor: linkColor

    signal clicked()

    textFormat: Text.PlainText
    color: linkArea.pressed ? pressColor : linkArea.containsMouse ? hoverColor : linkColor
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    MouseArea {
        id: linkArea
        anchors.fill: parent
        hoverEnabled: true
        onClicked: link.clicked()
    }
}
