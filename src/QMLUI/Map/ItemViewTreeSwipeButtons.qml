import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The accessory buttons of a touch-style row: they lie under the frame, and a swipe narrows the
// frame to uncover one. The row makes them only in the touch style and hands in itself and its
// frame. Fills the row.
Item {
    id: swipeButtons

    property Item row: null
    property Item frame: null
    readonly property Item leftButton: swipeButtonLeftSide_
    readonly property Item rightButton: swipeButtonRightSide_
    readonly property real s: row ? row.pixelScaleFactor : 1
    readonly property font font: XATheme.lightFont(row ? row.buttonFontSize : 12)
    readonly property int renderType: row ? row._globalFontRenderType : Text.QtRendering

    anchors.fill: parent

    Rectangle {
        id: swipeButtonLeftSide_
        objectName: "swipeButtonLeftSide_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 112 * swipeButtons.s
        radius: frame ? frame.radius : 0
        color: "#4d9adf"
        visible: false

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: swipeButtons.font
            renderType: swipeButtons.renderType
            text: !!row && row.itemCompleted ? qsTr("Undo") : qsTr("DONE")
        }
    }

    Rectangle {
        id: swipeButtonRightSide_
        objectName: "swipeButtonRightSide_"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 112 * swipeButtons.s
        radius: frame ? frame.radius : 0
        color: !!row && row.itemDeleted ? "green" : "red"
        visible: false

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: swipeButtons.font
            renderType: swipeButtons.renderType
            text: !!row && row.itemDeleted ? qsTr("Undelete") : qsTr("Delete")
        }
    }
}
