import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A framed ribbon field with a label and a drop-down arrow strip that lights up under the pointer.
Item {
    id: ribbonUIPullDownButton

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property string iconSource: ""
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property color labelColor: "black"
    property bool showHoverMarker: false
    property color hoverMarkerColor: "#0064dc"

    signal clicked()

    width: 160 * pixelScaleFactor
    height: 38 * pixelScaleFactor

    Rectangle {
        id: itemFrame
        objectName: "itemFrame"
        anchors.fill: parent
        anchors.topMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
        anchors.bottomMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
        color: "transparent"
        border.width: 1 * ribbonUIPullDownButton.pixelScaleFactor
        border.color: ribbonUIPullDownButton.hoverMarkerColor

        Image {
            id: buttonIcon
            objectName: "buttonIcon"
            anchors.left: parent.left
            anchors.leftMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 18 * ribbonUIPullDownButton.pixelScaleFactor
            height: 18 * ribbonUIPullDownButton.pixelScaleFactor
            source: ribbonUIPullDownButton.iconSource
            visible: ribbonUIPullDownButton.iconSource !== ""
        }

        Text {
            id: buttonLabel
            objectName: "buttonLabel"
            anchors.left: parent.left
            anchors.leftMargin: buttonIcon.visible ? buttonIcon.width + 8 * ribbonUIPullDownButton.pixelScaleFactor
                                                   : 4 * ribbonUIPullDownButton.pixelScaleFactor
            anchors.right: pullDownMarker.left
            anchors.rightMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            clip: true
            text: ribbonUIPullDownButton.label
            textFormat: Text.PlainText
            font: ribbonUIPullDownButton.labelFont
            color: ribbonUIPullDownButton.labelColor
        }

        Rectangle {
            id: pullDownMarker
            objectName: "pullDownMarker"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 16 * ribbonUIPullDownButton.pixelScaleFactor
            color: ribbonUIPullDownButton.showHoverMarker ? ribbonUIPullDownButton.hoverMarkerColor : "transparent"

            Image {
                id: buttonPullDownIcon
                objectName: "buttonPullDownIcon"
                anchors.left: parent.left
                anchors.leftMargin: 4 * ribbonUIPullDownButton.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: 8 * ribbonUIPullDownButton.pixelScaleFactor
                height: 8 * ribbonUIPullDownButton.pixelScaleFactor
                source: "qrc:/QMLUI/Map/pics/xaMenuFlapDown" + ribbonUIPullDownButton.hidpi + ".png"
            }
        }

        MouseArea {
            id: buttonMouse
            objectName: "buttonMouse"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: ribbonUIPullDownButton.showHoverMarker = true
            onExited: ribbonUIPullDownButton.showHoverMarker = false
            onClicked: ribbonUIPullDownButton.clicked()
        }
    }
}
