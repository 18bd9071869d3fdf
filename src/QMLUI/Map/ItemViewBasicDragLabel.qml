import QtQuick 2.15

// What the frame of a dragged map card says. The card makes it when the drag starts and hands in
// itself.
Text {
    property Item row: null

    objectName: "dragFrameLabel"
    anchors.fill: parent
    text: qsTr("Drag to rearrange")
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: "white"
    font: row ? row.longPressInfoFont : Qt.font({ pixelSize: 17 })
    renderType: row ? row._globalFontRenderType : Text.QtRendering
}
