import QtQuick 2.15

// The left side bar's filter bar; made when the side bar first shows its filters.
MapExtButtonFilterBar {
    id: mapExtButtonFilterBar
    objectName: "mapExtButtonFilterBar"
    isExpandable: mapSideBarLeft.isExpandable
    sideBarButtonType: mapSideBarLeft.sideBarButtonType
    filterBarDarkUIStyle: mapLayoutItem.filterBarDarkUIStyle
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    color: filterBarExpandedBackgroundColor
    navigationOverlayColor: "transparent"
    _globalFontRenderType: mapLayoutItem.fontRenderType
}
