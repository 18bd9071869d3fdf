import QtQuick 2.8

// A flat focus row of a deck list, loaded by file name: everything it shows comes from the row
// Loader of its deck by name (itemUID, itemLabel, itemCount, icons, colorMarker, fonts, colours).
Rectangle {
    id: focusRow

    readonly property bool isSelected_: currentSelectionUID === itemUID

    color: isSelected_ ? selectionBackgroundColor : "transparent"

    // The deck calls these on every row it holds; this row has no accessory buttons.
    function verifyAccessoryButtonsAfterSwipe() {
    }
    function hideAccessoryButtons() {
    }
    function showRightAccessoryButton() {
    }

    function markerColor_(index) {
        var colours = ["transparent", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]
        return index >= 1 && index <= 7 ? colours[index] : "transparent"
    }

    Rectangle {
        id: menu_item_colormarker_
        objectName: "colorMarker"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 4 * pixelScaleFactor
        anchors.bottomMargin: 4 * pixelScaleFactor
        width: 3 * pixelScaleFactor
        visible: colorMarker > 0
        color: focusRow.markerColor_(colorMarker)
    }

    Image {
        id: menu_item_icon_
        objectName: "icon"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * pixelScaleFactor
        height: 24 * pixelScaleFactor
        source: focusRow.isSelected_ ? itemIconPathSelected : itemIconPath
    }

    Text {
        id: label
        objectName: "label"
        anchors.left: menu_item_icon_.right
        anchors.leftMargin: 4 * pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 12 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        text: itemLabel
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        clip: true
        color: focusRow.isSelected_ ? selectionFontColor : fontColor
        font: itemFont
        renderType: fontRenderType

        Rectangle {
            id: menu_item_counter_frame_
            objectName: "counterFrame"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: 16 * pixelScaleFactor
            radius: 3 * pixelScaleFactor
            color: "#9ba8c8"
            visible: itemCount > 0

            Text {
                id: menu_item_counter_label_
                objectName: "counterLabel"
                anchors.fill: parent
                text: itemCount
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: focusRow.isSelected_ ? selectionFontColor : fontColor
                font: itemCounterFont
                renderType: fontRenderType
            }
        }

        MouseArea {
            objectName: "mouseArea"
            anchors.fill: parent
            onClicked: QtHandler.projectSelectionChanged(itemUID)
        }
    }
}
