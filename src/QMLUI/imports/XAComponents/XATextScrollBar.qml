import QtQuick 2.8

// A slim vertical scroll bar for a Flickable text: the handle shows the visible part and can be
// dragged. updateSizing() measures again after the text changed.
Item {
    id: scrollBar

    property Flickable scrollArea: null
    property color handleColor: "#8a919c"
    // Never shorter than this, so a long text keeps a handle one can take.
    property real minimumHandleHeight: 16
    property real handleHeight: 0
    property real handleY: 0

    function updateSizing() {
        if (!scrollArea || scrollArea.contentHeight <= 0 || height <= 0) {
            handleHeight = 0
            handleY = 0
            return
        }
        var ratio = Math.min(1, scrollArea.height / scrollArea.contentHeight)
        handleHeight = Math.max(minimumHandleHeight, height * ratio)
        var range = scrollArea.contentHeight - scrollArea.height
        var position = range > 0 ? Math.max(0, Math.min(1, scrollArea.contentY / range)) : 0
        handleY = (height - handleHeight) * position
    }

    width: 12
    onHeightChanged: updateSizing()
    onVisibleChanged: updateSizing()
    onScrollAreaChanged: updateSizing()

    Connections {
        target: scrollBar.scrollArea
        function onContentYChanged() { scrollBar.updateSizing() }
        function onContentHeightChanged() { scrollBar.updateSizing() }
        function onHeightChanged() { scrollBar.updateSizing() }
    }

    Rectangle {
        id: handle
        objectName: "handle"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 6
        y: scrollBar.handleY
        height: scrollBar.handleHeight
        radius: 3
        color: scrollBar.handleColor
        opacity: dragArea.pressed ? 0.9 : 0.6

        MouseArea {
            id: dragArea
            objectName: "dragArea"
            anchors.fill: parent
            anchors.margins: -3
            property real pressY: 0
            property real pressContentY: 0
            onPressed: {
                pressY = mapToItem(scrollBar, mouse.x, mouse.y).y
                pressContentY = scrollBar.scrollArea ? scrollBar.scrollArea.contentY : 0
            }
            onPositionChanged: {
                var area = scrollBar.scrollArea
                if (!area || scrollBar.height <= scrollBar.handleHeight)
                    return
                var range = area.contentHeight - area.height
                var moved = mapToItem(scrollBar, mouse.x, mouse.y).y - pressY
                area.contentY = Math.max(0, Math.min(range, pressContentY + moved * range / (scrollBar.height - scrollBar.handleHeight)))
            }
        }
    }
}
