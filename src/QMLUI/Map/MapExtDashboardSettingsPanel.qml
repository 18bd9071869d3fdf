import QtQuick 2.15

// The dashboard settings as the scene's settings overlay shows them, made on first use.
MapExtDashboardSettingsInspector {
    id: mapExtDashboardInspectorDetails
    objectName: "mapExtDashboardInspectorDetails"
    anchors.fill: parent
    anchors.rightMargin: 1
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    _globalFontRenderType: mapLayoutItem.fontRenderType
    color: platformOS_ === "osx" && (menu_content_.uiStyle === 0 || menu_content_.uiStyle === 1)
           ? "#f4f8f8fa" : "#f8f8fa"
}
