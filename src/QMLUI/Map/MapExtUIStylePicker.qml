import QtQuick 2.15

// The wallpaper style picker above the action bar's style button, made on first use.
PickerUIStyle {
    visible: false
    direction: 1
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    positioningTarget: mapLayoutItem
    pointToX: menu_content_.slideInAdjustX + mapExtActionBar.x + mapExtActionBar.uiStyleButtonInset
              + mapExtActionBar.uiStyleButtonWidth / 2
    pointToY: mapExtActionBar.y - height
    showHandle: platformOS_ === "osx" || platformOS_ === "ios" || platformOS_ === "windows" || platformOS_ === "winrt"
    onVisibleChanged: {
        if (visible)
            centerOnSelection()
    }
    onAutohidePicker: {
        if (mobileOS_)
            visible = false
    }
}
