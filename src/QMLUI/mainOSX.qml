import QtQuick 2.8
import QtQuick.Window 2.2
import com.brindlewax.XATheme 1.0
import "rootdialogs.js" as RootDialogs

// The main window of the macOS build: the desktop root's functions and hosts under the same names,
// with a background that follows the display theme instead of the Windows glass.
Window {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var xaGlobalsHandler: __xaGlobalsHandler
    property bool runsOnTinyScreen: {
        console.debug("CHECK FOR runsOnTinyScreen " + width + "x" + height + " with scaleFactor " + pixelScaleFactor)
        if (XATheme.platformOS === "windows" || XATheme.platformOS === "osx")
            return false
        return width <= 460 * pixelScaleFactor || height <= 460 * pixelScaleFactor
    }
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool _q_mac_wantsVibrancy: false
    property int uiStyle: 0
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    visible: __showOnStartup
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: "white"
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    function hasQtHandler() {
        return typeof QtHandler !== "undefined" && QtHandler
    }

    function updateBackgroundColor() {
        if (_q_mac_wantsVibrancy)
            color = "transparent"
        else if (uiStyle === 0)
            color = "#f8f7f3f2"
        else if (uiStyle === 1)
            color = "#f84b4442"
        else
            color = "white"
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        console.debug("QML ApplicationWindow moved()")
        if (hasQtHandler())
            QtHandler.closeAllPickers()
    }

    function resized() {
        console.debug("QML ApplicationWindow resized() to " + width + "x" + height)
        if (hasQtHandler())
            QtHandler.closeAllPickers()
    }

    function loadCommentInspector() {
        inactiveUIOverlay_.visible = true
        applicationCommentInspector_.source = "AICommentInspector.qml"
        applicationCommentInspector_.visible = true
    }

    function unloadCommentInspector() {
        inactiveUIOverlay_.visible = false
        applicationCommentInspector_.visible = false
        applicationCommentInspector_.source = ""
    }

    function loadFilePicker() {
        if (applicationFilePickerLoader_.status === Loader.Ready)
            return
        applicationFilePickerLoader_.setSource("XAAttachmentFilePicker.qml", {
            objectName: "applicationFilePicker_",
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            _globalFontRenderType: Qt.binding(function() { return applicationWindow.fontRenderType }),
            modalOverlay: inactiveUIOverlay_
        })
        applicationFilePickerLoader_.visible = true
    }

    function unloadFilePicker() {
        applicationFilePickerLoader_.visible = false
        applicationFilePickerLoader_.source = ""
    }

    function loadTemplatePicker() {
        if (applicationTemplatePickerLoader_.status === Loader.Ready)
            return
        applicationTemplatePickerLoader_.setSource("XAProjectTemplatePicker.qml", {
            objectName: "applicationTemplatePicker_",
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            _globalFontRenderType: Qt.binding(function() { return applicationWindow.fontRenderType }),
            modalOverlay: inactiveUIOverlay_
        })
        applicationTemplatePickerLoader_.visible = true
    }

    function unloadTemplatePicker() {
        applicationTemplatePickerLoader_.visible = false
        applicationTemplatePickerLoader_.source = ""
    }

    function browserHeight() {
        return height >= 640 * pixelScaleFactor ? 640 * pixelScaleFactor : height - 32 * pixelScaleFactor
    }

    function wideDialogDisplay(windowWidth, scale) {
        console.debug("main.qml XADialog messageDialog_ pixelScaleFactor " + scale + " width " + windowWidth)
        return windowWidth > 460 * scale
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        RootDialogs.prepMessage(messageDialog_, windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("QML MAIN showMessageDialogWithButtons")
        RootDialogs.openWithButtons(messageDialog_, helpButton, cancelButton, okButton)
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        RootDialogs.prepInput(textInputDialog_, windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("QML MAIN showInputDialogWithButtons")
        RootDialogs.openWithButtons(textInputDialog_, helpButton, cancelButton, okButton)
    }

    function inputGetLastValue() {
        return textInputDialog_.inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        RootDialogs.prepRating(ratingInputDialog_, windowTitle, text, informativeTextForLocalReview,
                               informativeTextForAppStoreReview, replyText, detailedText, reviewText, initialRating)
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("QML MAIN showRatingInputDialogWithButtons")
        RootDialogs.openWithButtons(ratingInputDialog_, helpButton, cancelButton, okButton)
    }

    function showRatingInputDialogWithDefaultButtons() {
        console.debug("QML MAIN showRatingInputDialogWithDefaultButtons")
        ratingInputDialog_.open()
    }

    function ratingInputGetLastRatingValue() {
        return ratingInputDialog_.currentRating
    }

    function ratingInputGetLastReviewValue() {
        return ratingInputDialog_.reviewValue
    }

    function ratingInputGetLastReplyValue() {
        return ratingInputDialog_.replyValue
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        return ratingInputDialog_.forkRateOnAppStore
    }

    onUiStyleChanged: {
        console.debug("MAIN.QML uiStyle CHANGED")
        updateBackgroundColor()
    }
    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()
    onClosing: {
        if (hasQtHandler())
            QtHandler.closingWindow()
    }
    onInputMethodVisibleChanged: {
        console.debug("MAINOSX.QML KEYBOARD ACTION " + inputMethodVisible)
        if (XATheme.platformOS !== "ios")
            return
        console.debug("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
        if (!inputMethodVisible && applicationHandler) {
            console.debug("END EDIT")
            applicationHandler.endEdit(true)
        }
    }
    Screen.onOrientationChanged: console.debug("MAIN.QML ORIENTATION CHANGED")
    Component.onCompleted: console.debug("WINDOW FLAGS " + flags)

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"

        property var xaGlobalsHandler: applicationWindow.xaGlobalsHandler

        anchors.fill: parent
        asynchronous: true
        visible: false
        focus: true

        onLoaded: {
            if (!applicationWindow.applicationHandler)
                return
            applicationWindow.applicationHandler.finalizeStartup()
            applicationWindow.updateBackgroundColor()
        }
        onStatusChanged: {
            if (status === Loader.Loading)
                console.debug("applicationWindowLoader_ LOADING.")
            else if (status === Loader.Ready)
                console.debug("applicationWindowLoader_ CREATED.")
            else if (status === Loader.Error) {
                startupErrorPanel_.reportFailedLoad(source)
                applicationWindow.visible = true
            }
        }
    }

    XAStartupErrorPanel {
        id: startupErrorPanel_
        objectName: "startupErrorPanel_"
        anchors.fill: parent
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        onCloseRequested: applicationWindow.close()
    }

    XAModalOverlay {
        id: inactiveUIOverlay_
        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "#d0000000"
        blockerLogLine: "mainOSX.qml inactiveUIOverlay_ responder chain blocker"
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        visible: false
        width: 0.9 * applicationWindow.width
        height: applicationWindow.height - 64 * applicationWindow.pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: 32 * applicationWindow.pixelScaleFactor
        anchors.horizontalCenter: parent.horizontalCenter

        onLoaded: {
            item.pixelScaleFactor = applicationWindow.pixelScaleFactor
            item.displayInplace = true
            item.windowTitle = qsTr("Notes")
        }
    }

    Loader {
        id: applicationFilePickerLoader_
        visible: false
        width: 320 * applicationWindow.pixelScaleFactor
        height: applicationWindow.browserHeight()
        anchors.centerIn: parent
    }

    Loader {
        id: applicationTemplatePickerLoader_
        visible: false
        width: applicationWindow.runsOnTinyScreen ? 320 * applicationWindow.pixelScaleFactor
               : Math.min(applicationWindow.width, 460 * applicationWindow.pixelScaleFactor)
        height: applicationWindow.browserHeight()
        anchors.centerIn: parent
    }

    XADialog {
        id: messageDialog_
        objectName: "messageDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDialogDisplay(applicationWindow.width, applicationWindow.pixelScaleFactor)
        _globalFontRenderType: applicationWindow.fontRenderType
        onAccepted: if (applicationWindow.messageDialogHandler) applicationWindow.messageDialogHandler.dialogConfirmButtonClicked()
        onRejected: if (applicationWindow.messageDialogHandler) applicationWindow.messageDialogHandler.dialogCancelButtonClicked()
        onHelp: {
            if (applicationWindow.messageDialogHandler)
                applicationWindow.messageDialogHandler.dialogInfoButtonClicked()
            close()
        }
    }

    XATextInputDialog {
        id: textInputDialog_
        objectName: "textInputDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDialogDisplay(applicationWindow.width, applicationWindow.pixelScaleFactor)
        _globalFontRenderType: applicationWindow.fontRenderType
        onAccepted: if (applicationWindow.messageInputHandler) applicationWindow.messageInputHandler.inputConfirmButtonClicked()
        onRejected: if (applicationWindow.messageInputHandler) applicationWindow.messageInputHandler.inputCancelButtonClicked()
        onHelp: {
            if (applicationWindow.messageInputHandler)
                applicationWindow.messageInputHandler.inputInfoButtonClicked()
            close()
        }
    }

    // The rating dialog turns its own accept and reject into these signals: each answer once.
    XARatingInputDialog {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        wideDisplaySize: applicationWindow.wideDialogDisplay(applicationWindow.width, applicationWindow.pixelScaleFactor)
        _globalFontRenderType: applicationWindow.fontRenderType
        onCancelButtonClicked: if (applicationWindow.messageRatingInputHandler) applicationWindow.messageRatingInputHandler.ratingInputCancelButtonClicked()
        onConfirmButtonClicked: if (applicationWindow.messageRatingInputHandler) applicationWindow.messageRatingInputHandler.ratingInputConfirmButtonClicked()
        onInfoButtonClicked: {
            if (applicationWindow.messageRatingInputHandler)
                applicationWindow.messageRatingInputHandler.ratingInputInfoButtonClicked()
            close()
        }
    }
}
