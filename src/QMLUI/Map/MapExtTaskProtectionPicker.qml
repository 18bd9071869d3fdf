import QtQuick 2.15

// The task inspector's protection level pop-over, left of the right side bar and pointing at the inspector
// row it edits; made with the inspector in the background or when first opened.
PickerSecurityLevel {
    id: taskProtectionPicker
    objectName: "taskProtectionPicker"
    visible: false
    displayTitle: true
    direction: 2
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    positioningTarget: mapLayoutItem
    pointToX: taskDetailsPickerX
    pointToY: getTopForSecurity() + Math.floor(getInspectorLabelLineHeight() / 2)
    x: taskDetailsPickerX - width
    y: pointToY - 48 * mapLayoutItem.pixelScaleFactor
    width: 380 * mapLayoutItem.pixelScaleFactor
    height: 232 * mapLayoutItem.pixelScaleFactor
    title: qsTranslate("MapExtContainer", "Set Protection Level")
}
