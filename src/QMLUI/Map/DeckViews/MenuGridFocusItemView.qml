import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Rectangle {
    property font itemFont: XATheme.lightFont(itemFontSize * pixelScaleFactor)
    property font itemCounterFont: XATheme.lightFont(9 * pixelScaleFactor)
    property string itemFontFamily: "Open Sans Light"
    property int itemFontSize: 17
    property int itemLeftInset: 12 * pixelScaleFactor
    readonly property bool selected_: currentSelectionUID === itemUID
    color: selected_ ? selectionBackgroundColor : "transparent"
    function verifyAccessoryButtonsAfterSwipe() {
    }
    Image {
        id: icon_
        anchors.left: parent.left
        anchors.leftMargin: itemLeftInset
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * pixelScaleFactor
        height: width
        source: selected_ ? itemIconPathSelected : itemIconPath
    }
    Text {
        anchors.left: icon_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.right: counter_.left
        anchors.verticalCenter: parent.verticalCenter
        text: itemLabel
        textFormat: Text.PlainText
        color: selected_ ? selectionFontColor : fontColor
        font: itemFont
        renderType: fontRenderType
        elide: Text.ElideRight
        clip: true
    }
    Rectangle {
        id: counter_
        anchors.right: parent.right
        anchors.rightMargin: 4 * pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 32 * pixelScaleFactor
        height: 16 * pixelScaleFactor
        radius: 3 * pixelScaleFactor
        visible: itemCount > 0
        color: "#9ba8c8"
        Text {
            anchors.centerIn: parent
            text: itemCount
            color: "white"
            font: itemCounterFont
            renderType: fontRenderType
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: QtHandler.projectSelectionChanged(itemUID)
    }
}
