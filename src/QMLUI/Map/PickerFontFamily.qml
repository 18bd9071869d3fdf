import QtQuick 2.15
import com.brindlewax.XATheme 1.0

PopOver4Picker {
    id: pickerFontFamily

    property alias model: entryList.model

    signal fontFamilySelectionChanged(string fontFamily)

    function resetSelection() {
        entryList.currentIndex = -1
    }

    ListView {
        id: entryList
        objectName: "entryList"
        anchors.fill: parent
        anchors.margins: 1 * pickerFontFamily.pixelScaleFactor
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            width: entryList.width
            height: 24 * pickerFontFamily.pixelScaleFactor
            color: entryArea.pressed || ListView.isCurrentItem ? "#4d9adf" : entryArea.containsMouse ? "#e8f0fa" : "transparent"
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 8 * pickerFontFamily.pixelScaleFactor
                anchors.rightMargin: 8 * pickerFontFamily.pixelScaleFactor
                text: modelData
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: XATheme.lightFont(13 * pickerFontFamily.pixelScaleFactor)
                renderType: pickerFontFamily.fontRenderType
                color: entryArea.pressed ? "white" : "#222222"
            }
            MouseArea {
                id: entryArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    entryList.currentIndex = index
                    pickerFontFamily.fontFamilySelectionChanged(modelData)
                }
            }
        }
    }
}
