import QtQuick 2.15

// The context settings as the scene's settings overlay shows them, made on first use.
MapExtContextSettingsInspector {
    id: mapExtCSInspectorDetails
    objectName: "mapExtCSInspectorDetails"
    anchors.fill: parent
    anchors.rightMargin: 1
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    _globalFontRenderType: mapLayoutItem.fontRenderType
    color: platformOS_ === "osx" && (menu_content_.uiStyle === 0 || menu_content_.uiStyle === 1)
           ? "#f4f8f8fa" : "#f8f8fa"
}
