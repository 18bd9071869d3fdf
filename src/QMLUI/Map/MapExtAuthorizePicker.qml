import QtQuick 2.15

// The library's authorisation pop-over above the action bar's button; made when first opened.
PickerAuthorize {
    objectName: "authorizePicker"
    visible: false
    direction: 0
    width: (platformOS_ === "windows" ? 330 : 320) * mapLayoutItem.pixelScaleFactor
    height: 264 * mapLayoutItem.pixelScaleFactor
    y: mapExtActionBar.y - height
    pointToY: mapExtActionBar.y - height
    pointToX: menu_content_.slideInAdjustX + mapExtActionBar.x + mapExtActionBar.authorizeButtonInset
              + mapExtActionBar.authorizeButtonWidth / 2
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    showHandle: platformOS_ === "osx"
    positioningTarget: mapLayoutItem
    onAuthorizeButtonPressed: {
        message = QtHandler.authorizeButtonPressed(password)
        resetInput()
        authenticationLevel = QtHandler.libraryAuthenticationLevel()
    }
    onDeauthorizeButtonPressed: {
        QtHandler.deauthorizeButtonPressed()
        message = ""
        resetInput()
        authenticationLevel = QtHandler.libraryAuthenticationLevel()
    }
    onSupportButtonPressed: openSupportPage_()
}
