import QtQuick 2.15

// The cloud sharing pop-over above the action bar's button; made when first opened.
PickerCloudShare {
    objectName: "cloudSharePicker"
    visible: false
    direction: 1
    width: (platformOS_ === "windows" ? 330 : 320) * mapLayoutItem.pixelScaleFactor
    naturalHeight: 464 * mapLayoutItem.pixelScaleFactor
    // No taller than the window: a small one scrolls the pages.
    height: Math.min(naturalHeight, Math.max(mapLayoutItem.height - 8 * mapLayoutItem.pixelScaleFactor,
                                             160 * mapLayoutItem.pixelScaleFactor))
    y: mapExtActionBar.y - height
    pointToY: mapExtActionBar.y - height
    pointToX: mapExtActionBar.x + mapExtActionBar.cloudShareButtonInset + mapExtActionBar.cloudShareButtonWidth / 2
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    showHandle: platformOS_ === "osx"
    positioningTarget: mapLayoutItem
    onInviteButtonPressed: QtCloudLoginHandler.inviteButtonPressed(name, email, memberType)
    onSignInRequested: {
        visible = false
        showCloudLoginPicker_()
    }
}
