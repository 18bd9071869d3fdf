import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The note of a settings panel: label row with the open and clear buttons over a scaled preview.
// Every click on the row or the preview opens the note; the clear button asks for clearing only
// while a note is stored. Presses elsewhere in the section stop here.
Item {
    id: section

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int labelLineHeight: 32 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(13 * pixelScaleFactor)
    property int pickerButtonSize: 20 * pixelScaleFactor
    property int pickerButtonRadius: 0
    property font pickerButtonFont: XATheme.lightFont(15 * pixelScaleFactor)
    property color divisionLineColor: "#c8c7cc"
    property real bottomLineInset: 0
    property bool hasNote: false
    property bool showNotePreview: false
    property alias noteLabel: noteLabel
    property alias notePreview: notePreview

    signal openRequested()
    signal clearRequested()

    height: showNotePreview ? labelLineHeight + 100 * pixelScaleFactor : labelLineHeight

    MouseArea {
        objectName: "extInspectorNoteSectionMouseArea"
        anchors.fill: parent
    }

    Rectangle {
        id: labelFrame
        objectName: "extInspectorNoteLabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: section.labelLineHeight
        color: "transparent"
        focus: true

        MouseArea {
            objectName: "extInspectorNoteRowMouseArea"
            anchors.fill: parent
            onClicked: section.openRequested()
        }

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 8 * section.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * section.pixelScaleFactor
            height: 24 * section.pixelScaleFactor
            source: "pics/xaComment" + section.hidpi + ".png"
        }

        Text {
            id: noteLabel
            objectName: "extInspectorNoteLabel"
            anchors.left: parent.left
            anchors.leftMargin: 44 * section.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * section.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            font: section.labelFont
            renderType: section._globalFontRenderType
            textFormat: Text.PlainText
            color: "#9a9a9a"
        }

        Rectangle {
            objectName: "extInspectorNotePicker"
            anchors.right: clearButton.visible ? clearButton.left : parent.right
            anchors.rightMargin: (clearButton.visible ? 2 : 8) * section.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: section.pickerButtonSize
            height: section.pickerButtonSize
            radius: section.pickerButtonRadius
            color: "#4d9adf"

            Text {
                anchors.fill: parent
                text: "..."
                color: "white"
                font: section.pickerButtonFont
                renderType: section._globalFontRenderType
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            MouseArea {
                objectName: "extInspectorNoteDefaultMouseArea"
                anchors.fill: parent
                onClicked: section.openRequested()
            }
        }

        Rectangle {
            id: clearButton
            objectName: "extInspectorNoteClearPicker"
            anchors.right: parent.right
            anchors.rightMargin: 8 * section.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: section.pickerButtonSize
            height: section.pickerButtonSize
            radius: section.pickerButtonRadius
            visible: section.hasNote
            color: "#4d9adf"

            Text {
                anchors.fill: parent
                text: "X"
                color: "white"
                font: section.pickerButtonFont
                renderType: section._globalFontRenderType
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            MouseArea {
                objectName: "extInspectorNoteClearDefaultMouseArea"
                anchors.fill: parent
                onClicked: section.clearRequested()
            }
        }
    }

    Rectangle {
        objectName: "extInspectorNotePreviewFrame"
        anchors.top: labelFrame.bottom
        anchors.left: parent.left
        anchors.leftMargin: 44 * section.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * section.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * section.pixelScaleFactor
        color: "#90feffd3"
        clip: true
        visible: section.showNotePreview

        // A read-only rich-text view whose document never fetches what a note names.
        TextEdit {
            id: notePreview
            objectName: "extInspectorNotePreview"
            readonly property bool _guarded: typeof QtCommentHandler !== "undefined" && QtCommentHandler
                                             ? QtCommentHandler.guardDocument(textDocument) : false
            x: 8 * section.pixelScaleFactor
            y: 4 * section.pixelScaleFactor
            width: 2 * (parent.width - 16 * section.pixelScaleFactor)
            height: 2 * (parent.height - 8 * section.pixelScaleFactor)
            transform: Scale { xScale: 0.72; yScale: 0.72 }
            textFormat: TextEdit.RichText
            font: section.labelFont
            renderType: Text.QtRendering
            wrapMode: TextEdit.NoWrap
            readOnly: true
            selectByMouse: false
            activeFocusOnPress: false
            opacity: 0.8
            clip: true
        }

        MouseArea {
            objectName: "extInspectorNotePreviewMouseArea"
            anchors.fill: parent
            onClicked: section.openRequested()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: section.bottomLineInset
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * section.pixelScaleFactor
        color: section.divisionLineColor
    }
}
