import QtQuick 2.15

// The task inspector's context and RACI pop-over, left of the right side bar and pointing at the inspector
// row it edits; made with the inspector in the background or when first opened.
PickerContext {
    id: taskContextPicker
    objectName: "taskContextPicker"
    visible: false
    displayTitle: true
    direction: 2
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    positioningTarget: mapLayoutItem
    pointToX: taskDetailsPickerX
    pointToY: getTopForContext(contextType) + Math.floor(getInspectorLabelLineHeight() / 2)
    x: taskDetailsPickerX - width
    y: pointToY - 48 * mapLayoutItem.pixelScaleFactor
    width: 380 * mapLayoutItem.pixelScaleFactor
    height: 272 * mapLayoutItem.pixelScaleFactor
    title: contextType === "R" ? qsTranslate("MapExtContainer", "Set Responsible")
         : contextType === "A" ? qsTranslate("MapExtContainer", "Set Accountable")
         : contextType === "C" ? qsTranslate("MapExtContainer", "Set Consulted")
         : contextType === "I" ? qsTranslate("MapExtContainer", "Set Informed")
         : qsTranslate("MapExtContainer", "Set Context")
}
