import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "Widgets"

// The task inspector's in-place attachment list: one tile per attachment, a "Save all" strip at
// the left, and an empty state. The host hands it the list and turns its signals into commands.
Rectangle {
    id: inplaceAttachmentPicker

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool itemIsReadOnly: false
    property bool darkBackgroundUIStyle: false
    property color styleColor: "#444444"
    property int labelFontSize: 13 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property alias attachmentModel: attachmentGrid.model

    signal saveAllAttachments()
    signal addAttachment()

    width: 320 * pixelScaleFactor
    height: 220 * pixelScaleFactor
    color: "white"
    clip: true
    focus: true

    Item {
        id: inplaceAttachmentPickerRect
        objectName: "inplaceAttachmentPickerRect"
        anchors.fill: parent
        anchors.leftMargin: 38 * pixelScaleFactor

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            scrollGestureEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onClicked: {
                console.debug("BACKGROUND CLICK")
                attachmentGrid.currentIndex = -1
            }
            onWheel: {
                console.debug("WHEEL ON OUTER MOUSE AREA")
                wheel.accepted = true
            }
        }

        GridView {
            id: attachmentGrid
            objectName: "attachmentGrid"
            anchors.fill: parent
            cellWidth: inplaceAttachmentPickerRect.width
            cellHeight: 64 * inplaceAttachmentPicker.pixelScaleFactor
            pixelAligned: true
            focus: true
            boundsBehavior: Flickable.StopAtBounds
            // A list that fits leaves presses on its empty space to the background area.
            interactive: contentHeight > height
            delegate: inplaceAttachmentPickerDelegate
            highlightFollowsCurrentItem: true
            highlight: Item {
                width: attachmentGrid.cellWidth
                height: attachmentGrid.cellHeight
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 1 * inplaceAttachmentPicker.pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 15 * inplaceAttachmentPicker.pixelScaleFactor
                    color: "#42cbcbcb"
                    smooth: true
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 14 * inplaceAttachmentPicker.pixelScaleFactor
                    color: "#3875d7"
                    smooth: true
                }
            }

            onModelChanged: {
                console.debug("QML++++++ New Model set for AttachmentGrid")
                console.debug(itemIsReadOnly ? "COMMENT IS READ ONLY" : "COMMENT IS READ WRITE")
                console.debug("SET " + count + " in grid")
                if (count === 0)
                    return
                currentIndex = 0
            }
        }
    }

    Component {
        id: inplaceAttachmentPickerDelegate
        AIAttachmentsBrowserDelegate {
            width: attachmentGrid.cellWidth
            height: attachmentGrid.cellHeight
            readonly: itemIsReadOnly
            pixelScaleFactor: inplaceAttachmentPicker.pixelScaleFactor
            baseFontSize: (XATheme.platformOS === "windows" ? 11 : 12) * inplaceAttachmentPicker.pixelScaleFactor
            styleColor: inplaceAttachmentPicker.styleColor
            darkBackgroundUIStyle: inplaceAttachmentPicker.darkBackgroundUIStyle
        }
    }

    Item {
        objectName: "saveAllStrip"
        anchors.left: parent.left
        anchors.right: inplaceAttachmentPickerRect.left
        anchors.top: inplaceAttachmentPickerRect.top
        anchors.bottom: inplaceAttachmentPickerRect.bottom
        visible: attachmentGrid.count !== 0 && XATheme.platformOS !== "ios" && XATheme.platformOS !== "winrt"
        Text {
            anchors.centerIn: parent
            rotation: -90
            text: qsTr("Save all")
            font: labelFont
            color: markerActiveColor
            smooth: false
        }
        MouseArea {
            anchors.fill: parent
            onClicked: inplaceAttachmentPicker.saveAllAttachments()
        }
    }

    Item {
        objectName: "emptyState"
        anchors.fill: parent
        visible: attachmentGrid.count === 0
        Text {
            id: noSelectionLabel
            objectName: "noSelectionLabel"
            anchors.fill: parent
            anchors.margins: 12 * inplaceAttachmentPicker.pixelScaleFactor
            text: qsTr("No Attachments")
            color: "#e0e0e0"
            font: labelFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            smooth: true
        }
    }
}
