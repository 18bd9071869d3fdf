import QtQuick 2.8
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0

// A pop-over list of plain strings. The host sets the model, resets the selection, marks the
// current choice and shows it; a click reports the row, and the host hides the picker.
PopOver4Picker {
    id: pickerForStringList

    property string title: ""
    property bool displayTitle: title.length > 0 && _os === "android"
    property int labelFontSize: (_desktopFrame || _os === "android" ? 17 : 13) * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int lineCount: model === undefined || model === null ? 2
                          : model.length !== undefined ? model.length : scopeFieldSelectionRepeater.count
    property int lineHeight: (_desktopFrame ? (_os === "windows" ? 28 : 42)
                              : _os === "android" ? 48 : _os === "ios" ? 43 : 24) * pixelScaleFactor
    property bool linesAdjustCentered: false
    property alias model: scopeFieldSelectionRepeater.model
    property alias flickableItem: themeGridScrollView

    readonly property int _frameInset: (_desktopFrame ? 0 : 2) * pixelScaleFactor
    readonly property int _listInset: (_desktopFrame ? 1 : 4) * pixelScaleFactor

    signal listSelectionChanged(int index, string label)

    implicitHeight: {
        var h = lineHeight * lineCount + 2 * _frameInset + 2 * _listInset
        if (showHandle)
            return direction === 0 || direction === 1 ? h + _pointerSegmentSize : h
        return displayTitle ? h + lineHeight : h
    }

    function resetSelection() {
        for (var i = 0; i < scopeFieldSelectionRepeater.count; ++i)
            scopeFieldSelectionRepeater.itemAt(i).selected = false
    }

    // Marks the row and scrolls so that it shows; the rows that fit depend on lineCount and title.
    function setSelectedForIndex(index) {
        var rows = scopeFieldSelectionRepeater.count
        if (index < 0 || index >= rows)
            return
        scopeFieldSelectionRepeater.itemAt(index).selected = true
        var visibleRows = lineHeight > 0 ? Math.floor((themeGridScrollView.height + 0.5) / lineHeight) : lineCount
        if (visibleRows < 1)
            visibleRows = Math.max(1, lineCount)
        var top = index
        if (top > rows - visibleRows)
            top = rows - visibleRows
        if (top < 0)
            top = 0
        themeGridScrollView.contentY = top * lineHeight
        console.debug("SCROLL TOP TO " + themeGridScrollView.contentY)
    }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: pickerForStringList._frameInset
        color: pickerForStringList._os === "winrt" || pickerForStringList._os === "android" ? "white" : "transparent"
        border.color: "#666666"
        border.width: (pickerForStringList._desktopFrame ? 1 : 0) * pickerForStringList.pixelScaleFactor

        Item {
            id: popoverTitle_
            objectName: "popoverTitle_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerForStringList.lineHeight
            visible: pickerForStringList.displayTitle

            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: pickerForStringList.title
                textFormat: Text.PlainText
                color: "#909090"
                font: pickerForStringList.labelFont
                renderType: pickerForStringList.fontRenderType
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: "#444444"
            }
        }

        Flickable {
            id: themeGridScrollView
            objectName: "themeGridScrollView"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.top: pickerForStringList.displayTitle ? popoverTitle_.bottom : parent.top
            anchors.margins: pickerForStringList._listInset
            contentHeight: scopeFieldSelectionRepeater.count * pickerForStringList.lineHeight
            contentWidth: width
            clip: true
            pixelAligned: true
            ScrollBar.vertical: XAScrollBar { pixelScaleFactor: pickerForStringList.pixelScaleFactor }

            onContentXChanged: {
                if (contentX !== 0)
                    contentX = 0
            }
            onContentYChanged: console.debug("FLICKABLE CONTENTY CHANGED " + contentY)

            Column {
                id: scopeFieldSelectionRow
                objectName: "scopeFieldSelectionRow"
                clip: true
                width: themeGridScrollView.width

                Repeater {
                    id: scopeFieldSelectionRepeater
                    objectName: "scopeFieldSelectionRepeater"

                    PickerForStringListButton {
                        width: themeGridScrollView.width
                        height: pickerForStringList.lineHeight
                        text: modelData
                        selected: false
                        showMouseOverIndicator: true
                        adjustCentered: pickerForStringList.linesAdjustCentered
                        pixelScaleFactor: pickerForStringList.pixelScaleFactor
                        fontRenderType: pickerForStringList.fontRenderType
                        onClicked: pickerForStringList.listSelectionChanged(index, modelData)
                    }
                }
            }
        }
        XAWheelScroller {
            anchors.fill: themeGridScrollView
            flickable: themeGridScrollView
            stepSize: pickerForStringList.lineHeight
        }
    }
}
