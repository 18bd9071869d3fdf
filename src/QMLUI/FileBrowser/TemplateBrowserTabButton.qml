import QtQuick 2.8

// A tab of the template browser: its caption over a marker line that thickens while it is chosen.
Rectangle {
    id: component

    property bool selected: false
    property alias text: label.text
    property alias font: label.font
    property color textColor: "black"
    property int selectionMarkerHeight_: 4
    property int selectionMarkerDeselectedHeight_: 1
    property color selectionMarkerColor: "#2167e5"
    property int _globalFontRenderType: Text.NativeRendering

    signal clicked()

    Text {
        id: label
        objectName: "label"
        anchors.fill: parent
        text: qsTr("Select Template")
        textFormat: Text.PlainText
        color: component.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideLeft
        renderType: component._globalFontRenderType
    }
    Rectangle {
        objectName: "selectionMarker"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: component.selected ? component.selectionMarkerHeight_ : component.selectionMarkerDeselectedHeight_
        color: component.selectionMarkerColor
    }
    MouseArea {
        anchors.fill: parent
        onClicked: component.clicked()
    }
}
