import QtQuick 2.15

// The cloud sign-in pop-over above the action bar's button; made when first opened.
PickerCloudLogin {
    objectName: "cloudLoginPicker"
    visible: false
    direction: 1
    width: (platformOS_ === "windows" ? 330 : 320) * mapLayoutItem.pixelScaleFactor
    naturalHeight: 464 * mapLayoutItem.pixelScaleFactor
    // No taller than the window: a small one scrolls the pages.
    height: Math.min(naturalHeight, Math.max(mapLayoutItem.height - 8 * mapLayoutItem.pixelScaleFactor,
                                             160 * mapLayoutItem.pixelScaleFactor))
    y: mapExtActionBar.y - height
    pointToY: mapExtActionBar.y - height
    pointToX: mapExtActionBar.x + mapExtActionBar.cloudLoginButtonInset + mapExtActionBar.cloudLoginButtonWidth / 2
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    fontRenderType: mapLayoutItem.fontRenderType
    showHandle: platformOS_ === "osx"
    positioningTarget: mapLayoutItem
    onSignupButtonPressed: QtCloudLoginHandler.signupButtonPressed(email, password)
    onLoginButtonPressed: QtCloudLoginHandler.loginButtonPressed(email, password)
    onLogoutButtonPressed: {
        visible = false
        QtCloudLoginHandler.logoutButtonPressed()
    }
    onOptionsButtonPressed: {
        visible = false
        if (platformOS_ === "osx")
            QtCloudLoginHandler.optionsButtonPressed()
        else
            showRibbonBackstageSettings("NETWORK")
    }
    onSupportButtonPressed: openSupportPage_()
    onRetrieveTaskByMailAddressButtonPressed: QtCloudLoginHandler.retrieveTaskByMailAddressButtonPressed(email, token)
}
