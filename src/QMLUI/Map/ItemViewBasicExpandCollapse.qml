import QtQuick 2.15

// Folds and unfolds the children of a map card, beside it; the card makes it while it has children,
// places it and hands in itself.
Rectangle {
    property Item row: null

    objectName: "expandCollapseIndicator"
    radius: 7
    color: "#707070"

    Image {
        objectName: "expandCollapseImage"
        anchors.fill: parent
        source: row ? (row.itemIsCollapsed ? "pics/TreeExpand14px" : "pics/TreeCollapse14px") + row.hidpi + ".png" : ""
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (row.itemIsCollapsed)
                QtHandler.expandItem(row.itemUID, row.itemProjectUID)
            else
                QtHandler.collapseItem(row.itemUID, row.itemProjectUID)
        }
    }
}
