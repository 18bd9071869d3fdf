import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0

// The framed, vertically scrolling list of both font pickers: one row per string of the model. Rows
// are made only where they show, so a list of every installed family costs no more than a short one.
Rectangle {
    id: fontList

    property real pixelScaleFactor: 1.0
    // One row, and the scroll step of setSelectedForIndex.
    property int lineHeight: {
        switch (_os) {
        case "ios": return 43 * pixelScaleFactor
        case "android": return 48 * pixelScaleFactor
        case "winrt": return 42 * pixelScaleFactor
        default: return 24 * pixelScaleFactor
        }
    }
    property alias model: themeGridScrollView.model
    // The row shown selected; -1 for none.
    property int selectedIndex: -1
    readonly property string _os: XATheme.platformOS
    readonly property bool _desktopFrame: _os === "windows" || _os === "winrt"

    signal chosen(string text)

    function resetSelection() {
        selectedIndex = -1
    }

    function setSelectedForIndex(index) {
        var count = themeGridScrollView.count
        if (typeof index !== "number" || index !== Math.floor(index) || index < 0 || index >= count)
            return
        selectedIndex = index
        var top = Math.max(0, Math.min(index, count - 5))
        themeGridScrollView.contentY = top * lineHeight
        console.debug("SCROLL TOP TO " + themeGridScrollView.contentY)
    }

    objectName: "contentFrame_"
    anchors.fill: parent
    anchors.margins: _desktopFrame ? 0 : 2 * pixelScaleFactor
    color: _os === "android" || _os === "winrt" ? "white" : "transparent"
    border.color: "#666666"
    border.width: _desktopFrame ? 1 * pixelScaleFactor : 0

    ListView {
        id: themeGridScrollView
        objectName: "themeGridScrollView"
        anchors.fill: parent
        anchors.margins: (fontList._desktopFrame ? 1 : 4) * fontList.pixelScaleFactor
        clip: true
        pixelAligned: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: XAScrollBar { pixelScaleFactor: fontList.pixelScaleFactor }

        // The list never scrolls sideways.
        onContentXChanged: if (contentX !== 0) contentX = 0
        onContentYChanged: console.debug("FLICKABLE CONTENTY CHANGED " + contentY)

        delegate: PickerForStringListButton {
            width: themeGridScrollView.width
            height: fontList.lineHeight
            text: modelData
            selected: index === fontList.selectedIndex
            showMouseOverIndicator: true
            pixelScaleFactor: fontList.pixelScaleFactor
            onClicked: {
                fontList.selectedIndex = index
                // The button marked itself; the list's selection decides again from here.
                selected = Qt.binding(function() { return index === fontList.selectedIndex })
                fontList.chosen(modelData)
            }
        }
    }
    XAWheelScroller {
        anchors.fill: themeGridScrollView
        flickable: themeGridScrollView
    }
}
