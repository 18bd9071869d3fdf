import QtQuick 2.15

// Folds and unfolds a tree-list row's subtree: a caret at the right end of the title line. The row
// makes it while the row has children and hands in itself and its frame.
Rectangle {
    id: expandCollapseIndicator
    objectName: "expandCollapseIndicator"

    property Item row: null
    property Item frame: null
    readonly property real s: row ? row.pixelScaleFactor : 1

    anchors.right: parent ? parent.right : undefined
    anchors.rightMargin: (row && row.layoutCollapsedIndicatorStyle !== 0 ? 7 : 0) * s + (frame ? frame.anchors.rightMargin : 0)
    anchors.top: parent ? parent.top : undefined
    width: row ? row._indicatorWidth : 0
    height: row ? row.titleHeight + row.platformHeightAdjust() : 0
    color: "transparent"

    Image {
        id: caret
        objectName: "expandCollapseImage"
        property bool isOpened: !row || !row.itemIsCollapsed
        anchors.centerIn: parent
        width: 16 * expandCollapseIndicator.s
        height: 16 * expandCollapseIndicator.s
        source: row ? "qrc:/icons3/UI2/carret" + (isOpened ? "Up" : "Down") + row._frameIndicatorColor + row.hidpi + ".png" : ""
    }

    MouseArea {
        objectName: "expandCollapseMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            if (row.uiStyle === 0)
                expandCollapseIndicator.color = "#30000000"
            else if (row.uiStyle === 1)
                expandCollapseIndicator.color = "#30ffffff"
        }
        onExited: expandCollapseIndicator.color = "transparent"
        onClicked: {
            expandCollapseIndicator.color = "transparent"
            if (row.itemIsCollapsed)
                QtHandler.expandItem(row.itemUID, row.itemProjectUID)
            else
                QtHandler.collapseItem(row.itemUID, row.itemProjectUID)
        }
    }
}
