import QtQuick 2.15

// The current row of a cloud list: a light fill, 1 s in from the left and right edges.
Item {
    property real pixelScaleFactor: 1.0

    Rectangle {
        objectName: "listHighlight"
        anchors.fill: parent
        anchors.leftMargin: 1 * parent.pixelScaleFactor
        anchors.rightMargin: 1 * parent.pixelScaleFactor
        color: "#f0f0f0f0"
    }
}
