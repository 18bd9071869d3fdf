import QtQuick 2.15

// The task inspector as the right side bar shows it: made by the side bar's loader on first use,
// it takes its style from the scene and opens the scene's task pickers.
MapExtInspector {
    id: sbrInspector
    anchors.fill: parent
    visible: true
    inspectorDarkUIStyle: mapLayoutItem.inspectorDarkUIStyle
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    layoutFontBaseSize: mapLayoutItem.layoutFontBaseSize

    function mapItemX(itemx) { return mapFromItem(mapBackground, x, y).x }
    function mapItemY(itemx) { return mapFromItem(mapBackground, x, y).y }

    onVisibleChanged: {
        if (visible && !mapSideBarRight.inspectorFilling_)
            initUIFromValues()
    }
    onRequestSlideOut: {
        trace_("MapExtContainer onRequestSlideOut")
        hideSideBarRight()
    }
    onShowReviewPicker: showTaskDatePicker_(0, itemReviewSQLDTS)
    onShowStartDatePicker: showTaskDatePicker_(1, itemStartSQLDTS)
    onShowDueDatePicker: showTaskDatePicker_(2, itemEndSQLDTS)
    onUpdateReviewPicker: updateTaskDatePicker_(0, newDTS)
    onUpdateStartDatePicker: updateTaskDatePicker_(1, newDTS)
    onUpdateDueDatePicker: updateTaskDatePicker_(2, newDTS)
    onShowRepeatPicker: {
        trace_("MapExtContainer onShowRepeatPicker")
        var picker = makeLatePicker_(taskRepeatPickerLoader_)
        picker.dtsrepeat = itemRepeatPattern
        picker.dtsrepeathr = itemRepeatReviewDTS
        picker.firstWeekday = repeatFirstWeekday()
        picker.initFromPattern()
        picker.visible = true
    }
    onUpdateRepeatPicker: {
        trace_("MapExtContainer onUpdateRepeatPicker to", itemRepeatPattern, "using", newPattern)
        if (!pickerShown_(taskRepeatPicker))
            return
        taskRepeatPicker.dtsrepeat = newPattern
        taskRepeatPicker.firstWeekday = repeatFirstWeekday()
        taskRepeatPicker.initFromPattern()
    }
    onUpdateRepeatInfo: {
        if (pickerShown_(taskRepeatPicker))
            taskRepeatPicker.dtsrepeathr = hrPattern
    }
    onShowContextPicker: {
        trace_("MapExtContainer onShowContextPicker")
        var picker = makeLatePicker_(taskContextPickerLoader_)
        picker.contextType = contextType
        picker.resetFilterAndReload()
        picker.visible = true
        // Typing goes into its search field, not to the tasks beneath.
        picker.activateFocus()
    }
    // A hidden list is reloaded when it is shown again.
    onUpdateContextPicker: {
        trace_("MapExtContainer onUpdateContextPicker")
        if (pickerShown_(taskContextPicker))
            taskContextPicker.reloadContextListForCurrentFilter()
    }
    onShowDurationPicker: {
        trace_("MapExtContainer onShowDurationPicker")
        var picker = makeLatePicker_(taskDurationPickerLoader_)
        picker.loadDuration(itemDurationInMinutes)
        picker.visible = true
    }
    onUpdateDurationPicker: {
        trace_("MapExtContainer onUpdateDurationPicker to", itemDurationInMinutes, "using", durationInMinutes)
        if (pickerShown_(taskDurationPicker))
            taskDurationPicker.loadDuration(durationInMinutes)
    }
    onShowProtectionPicker: {
        trace_("MapExtContainer onShowProtectionPicker")
        var picker = makeLatePicker_(taskProtectionPickerLoader_)
        picker.loadProtectionLevel(protectionLevel)
        picker.visible = true
    }
    onUpdateProtectionPicker: {
        trace_("MapExtContainer onUpdateProtectionPicker to", protectionLevel, "using", newProtectionLevel)
        if (pickerShown_(taskProtectionPicker))
            taskProtectionPicker.loadProtectionLevel(newProtectionLevel)
    }
    onShowProjectPicker: {
        trace_("MapExtContainer onShowProjectPicker")
        var picker = makeLatePicker_(taskProjectPickerLoader_)
        picker.projectUID = itemProjectUID
        picker.itemUID = itemUID
        picker.resetFilterAndReload()
        picker.visible = true
        // Typing goes into its search field, not to the tasks beneath.
        picker.activateFocus()
    }
    // The task can change project while the list is open (an undo):
    // the list then marks, and moves from, the project the task is in.
    onUpdateProjectPicker: {
        trace_("MapExtContainer onUpdateProjectPicker", newProjectUID)
        if (!pickerShown_(taskProjectPicker))
            return
        taskProjectPicker.projectUID = newProjectUID
        taskProjectPicker.resetFilterAndReload()
    }
}
