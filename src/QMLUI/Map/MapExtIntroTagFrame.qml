import QtQuick 2.15

// One feature tile of the first-run overlay: a framed square picture, a title and a description,
// white on the overlay's shade. The host makes it as tall as its row for the texts' room.
Item {
    id: tagItem_

    property real pixelScaleFactor: 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string tagTitle: qsTr("CTRL-Click for Context Menu")
    property string tagDescription: qsTr("Quick access to task related actions and to set review dates")
    property string tagImagePath: "qrc:/QMLUI/Intro/mac/images/features/contextmenu.png"
    property font titleFont
    property font descriptionFont
    property int imageWidth: 266 * pixelScaleFactor
    property int imageHeight: 266 * pixelScaleFactor
    property int borderWidth: 6 * pixelScaleFactor
    property int _globalFontRenderType: Text.NativeRendering

    width: tagFrame_.width
    height: 340 * pixelScaleFactor

    Rectangle {
        id: tagFrame_
        objectName: "tagFrame_"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: tagItem_.imageWidth + 2 * tagItem_.pixelScaleFactor
        height: tagItem_.imageHeight + 2 * tagItem_.pixelScaleFactor
        color: "transparent"
        border.color: "white"
        border.width: 1 * tagItem_.pixelScaleFactor
        clip: true

        Image {
            id: tagImage_
            objectName: "tagImage_"
            anchors.fill: parent
            anchors.margins: tagItem_.borderWidth
            source: tagItem_.tagImagePath
        }
    }

    Item {
        objectName: "tagTextArea_"
        anchors.top: tagFrame_.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * tagItem_.pixelScaleFactor

        Text {
            id: tagFrameTitle_
            objectName: "tagFrameTitle_"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            // A second line pushes the description down rather than over it.
            height: Math.max(32 * tagItem_.pixelScaleFactor, implicitHeight)
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            font: tagItem_.titleFont
            text: tagItem_.tagTitle
            textFormat: Text.PlainText
            renderType: tagItem_._globalFontRenderType
        }

        Text {
            id: tagFrameDescription
            objectName: "tagFrameDescription"
            anchors.top: tagFrameTitle_.bottom
            anchors.topMargin: 12 * tagItem_.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            // As many lines as the room the host gives the tile below the title; the last one ends
            // in an ellipsis rather than below the row.
            elide: Text.ElideRight
            font: tagItem_.descriptionFont
            text: tagItem_.tagDescription
            textFormat: Text.PlainText
            renderType: tagItem_._globalFontRenderType
        }
    }
}
