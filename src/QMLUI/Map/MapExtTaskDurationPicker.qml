import QtQuick 2.15

// The task inspector's duration pop-over, left of the right side bar and pointing at the inspector
// row it edits; made with the inspector in the background or when first opened.
PickerDuration {
    id: taskDurationPicker
    objectName: "taskDurationPicker"
    visible: false
    displayTitle: true
    direction: 2
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    positioningTarget: mapLayoutItem
    pointToX: taskDetailsPickerX
    pointToY: getTopForTimeline() + Math.floor(getInspectorLabelLineHeight() / 2)
    x: taskDetailsPickerX - width
    y: pointToY - 48 * mapLayoutItem.pixelScaleFactor
    width: 380 * mapLayoutItem.pixelScaleFactor
    height: 232 * mapLayoutItem.pixelScaleFactor
    title: qsTranslate("MapExtContainer", "Set Duration")
}
