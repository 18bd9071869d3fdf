import QtQuick 2.15

// The task inspector's review, start and due date pop-over, left of the right side bar and pointing at the inspector
// row it edits; made with the inspector in the background or when first opened.
PickerReviewDate {
    id: taskReviewPicker
    objectName: "taskReviewPicker"
    visible: false
    displayTitle: true
    direction: 2
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    positioningTarget: mapLayoutItem
    pointToX: taskDetailsPickerX
    pointToY: (pickerType_ === 0 ? getTopForReview() : getTopForTimeline())
              + Math.floor(getInspectorLabelLineHeight() / 2)
    x: taskDetailsPickerX - width
    y: pointToY - 48 * mapLayoutItem.pixelScaleFactor
    width: ((pickerType_ === 0 ? 460 : 246) - (platformOS_ === "windows" ? 32 : 0)) * mapLayoutItem.pixelScaleFactor
    height: 272 * mapLayoutItem.pixelScaleFactor
    title: pickerType_ === 1 ? qsTranslate("MapExtContainer", "Set Start Date")
         : pickerType_ === 2 ? qsTranslate("MapExtContainer", "Set Due Date")
         : qsTranslate("MapExtContainer", "Set Reminder")
}
