import QtQuick 2.15
import com.brindlewax.XATheme 1.0

PopOver4Picker {
    id: pickerFontSize

    property alias model: entryList.model

    signal fontSizeSelectionChanged(string fontSize)

    function resetSelection() {
        entryList.currentIndex = -1
    }

    ListView {
        id: entryList
        objectName: "entryList"
        anchors.fill: parent
        anchors.margins: 1 * pickerFontSize.pixelScaleFactor
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            width: entryList.width
            height: 24 * pickerFontSize.pixelScaleFactor
            color: entryArea.pressed || ListView.isCurrentItem ? "#4d9adf" : entryArea.containsMouse ? "#e8f0fa" : "transparent"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 8 * pickerFontSize.pixelScaleFactor
                anchors.rightMargin: 8 * pickerFontSize.pixelScaleFactor
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: XATheme.lightFont(13 * pickerFontSize.pixelScaleFactor)
                renderType: pickerFontSize.fontRenderType
                color: entryArea.pressed ? "white" : "#222222"
            }
            MouseArea {
                id: entryArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    entryList.currentIndex = index
                    pickerFontSize.fontSizeSelectionChanged(modelData)
                }
            }
        }
    }
}
