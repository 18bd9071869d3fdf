import QtQuick 2.8
import QtQuick.Window 2.2
import com.brindlewax.XATheme 1.0
import QtWinExtras 1.0 as Win
import "rootdialogs.js" as RootDialogs

// The main window. It stays hidden until the controller's deferred start-up shows it: the map
// container loads in the background and reports back through finalizeStartup. Native code calls
// the functions below by name and finds the hosts by their object names.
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
        if (XATheme.platformOS === "windows")
            return false
        if (XATheme.platformOS === "osx")
            return false
        return width <= 460 * pixelScaleFactor || height <= 460 * pixelScaleFactor
    }
    property bool inputMethodVisible: Qt.inputMethod.visible
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    visible: __showOnStartup
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: dwm.compositionEnabled ? "transparent" : "#252525"
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    function hasQtHandler() {
        return typeof QtHandler !== "undefined" && QtHandler
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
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

    // The pickers and dialogs load from files of their own, so their types and imports load only
    // when they are first made, not with this file. The root hands each one what it needs.
    function loadFilePicker() {
        if (applicationFilePickerLoader_.status === Loader.Ready)
            return
        applicationFilePickerLoader_.setSource("MainWindowFilePicker.qml", {
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            pickerHeight: Qt.binding(function() { return applicationWindow.browserHeight(640) }),
            fontRenderType: Qt.binding(function() { return applicationWindow.fontRenderType }),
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
        applicationTemplatePickerLoader_.setSource("MainWindowTemplatePicker.qml", {
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            pickerHeight: Qt.binding(function() { return applicationWindow.browserHeight(640) }),
            fontRenderType: Qt.binding(function() { return applicationWindow.fontRenderType }),
            modalOverlay: inactiveUIOverlay_
        })
        applicationTemplatePickerLoader_.visible = true
    }

    function unloadTemplatePicker() {
        applicationTemplatePickerLoader_.visible = false
        applicationTemplatePickerLoader_.source = ""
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

    // A browser's height: its full height when the window is at least 640 high, else the window
    // less a margin.
    function browserHeight(fullHeight) {
        return height >= 640 * pixelScaleFactor ? fullHeight * pixelScaleFactor : height - 32 * pixelScaleFactor
    }

    function wideDialogDisplay(windowWidth, scale) {
        console.debug("main.qml XADialog messageDialog_ pixelScaleFactor " + scale + " width " + windowWidth)
        return windowWidth > 460 * scale
    }

    // The dialogs are not on screen at start: each is made when it is first asked for (some tens of
    // milliseconds, most sessions never show one), or all of them by makeDialogs(). Never in the
    // background: the buttons they are built of read their parts before those exist.
    property bool dialogsWanted_: false
    function makeDialogs() {
        dialogsWanted_ = true
    }
    function madeDialog_(loader) {
        loader.active = true
        return loader.item.dialog
    }

    // Gives a dialog loader its file and what the dialog follows; the file loads when the loader
    // turns active. The dialog answers the handler the bridge has set on the root at the press.
    function loadDialog_(loader, url, handlerName) {
        var properties = {
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            wideDisplaySize: Qt.binding(function() {
                return applicationWindow.wideDialogDisplay(applicationWindow.width, applicationWindow.pixelScaleFactor)
            }),
            fontRenderType: Qt.binding(function() { return applicationWindow.fontRenderType })
        }
        properties[handlerName] = Qt.binding(function() { return applicationWindow[handlerName] })
        loader.setSource(url, properties)
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        RootDialogs.prepMessage(madeDialog_(messageDialogLoader_), windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("QML MAIN showMessageDialogWithButtons")
        RootDialogs.openWithButtons(madeDialog_(messageDialogLoader_), helpButton, cancelButton, okButton)
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        RootDialogs.prepInput(madeDialog_(textInputDialogLoader_), windowTitle, text, informativeText, detailedText, value)
    }

    function showInputDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("QML MAIN showInputDialogWithButtons")
        RootDialogs.openWithButtons(madeDialog_(textInputDialogLoader_), helpButton, cancelButton, okButton)
    }

    function inputGetLastValue() {
        return madeDialog_(textInputDialogLoader_).inputValue
    }

    function prepRatingInputDialog(windowTitle, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        RootDialogs.prepRating(madeDialog_(ratingInputDialogLoader_), windowTitle, text, informativeTextForLocalReview,
                               informativeTextForAppStoreReview, replyText, detailedText, reviewText, initialRating)
    }

    function showRatingInputDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("QML MAIN showRatingInputDialogWithButtons")
        RootDialogs.openWithButtons(madeDialog_(ratingInputDialogLoader_), helpButton, cancelButton, okButton)
    }

    function showRatingInputDialogWithDefaultButtons() {
        console.debug("QML MAIN showRatingInputDialogWithDefaultButtons")
        madeDialog_(ratingInputDialogLoader_).open()
    }

    function ratingInputGetLastRatingValue() {
        return madeDialog_(ratingInputDialogLoader_).currentRating
    }

    function ratingInputGetLastReviewValue() {
        return madeDialog_(ratingInputDialogLoader_).reviewValue
    }

    function ratingInputGetLastReplyValue() {
        return madeDialog_(ratingInputDialogLoader_).replyValue
    }

    function ratingInputGetLastRateOnAppStoreValue() {
        return madeDialog_(ratingInputDialogLoader_).forkRateOnAppStore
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
        console.debug("MAINWINDOWS.QML KEYBOARD ACTION " + inputMethodVisible)
        if (XATheme.platformOS === "ios")
            console.debug("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
    }
    Screen.onOrientationChanged: console.debug("MAIN.QML ORIENTATION CHANGED")

    Component.onCompleted: {
        console.debug("mainWindows Component.onCompleted")
        console.debug("WINDOW FLAGS " + flags)
        console.debug("LANGUAGE")
        if (xaGlobalsHandler)
            console.debug(xaGlobalsHandler.activeLanguage())
    }

    // Linux has no desktop composition: the stand-in reports it off, so the window stays opaque
    // and no glass margins are set.
    Win.DwmFeatures {
        id: dwm
    }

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
            if (XATheme.platformOS === "osx")
                applicationWindow.color = __showAsVibrancy ? "transparent" : "white"
        }
        // Without the map container the window would stay hidden for good, and the running
        // process would take every later start: show the window with the reason instead.
        onStatusChanged: {
            if (status !== Loader.Error)
                return
            startupErrorPanel_.reportFailedLoad(source)
            applicationWindow.visible = true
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
        anchors.fill: parent
        visible: false
    }

    Loader {
        id: applicationTemplatePickerLoader_
        visible: false
        width: applicationWindow.runsOnTinyScreen || applicationWindow.width < 460 * applicationWindow.pixelScaleFactor
               ? applicationWindow.width : 460 * applicationWindow.pixelScaleFactor
        height: applicationWindow.browserHeight(576)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: applicationWindow.runsOnTinyScreen ? undefined : parent.verticalCenter
        anchors.bottom: applicationWindow.runsOnTinyScreen ? parent.bottom : undefined
    }

    Loader {
        id: messageDialogLoader_
        objectName: "messageDialogLoader_"
        active: applicationWindow.dialogsWanted_
        Component.onCompleted: applicationWindow.loadDialog_(this, "MainWindowMessageDialog.qml", "messageDialogHandler")
    }

    Loader {
        id: textInputDialogLoader_
        objectName: "textInputDialogLoader_"
        active: applicationWindow.dialogsWanted_
        Component.onCompleted: applicationWindow.loadDialog_(this, "MainWindowTextInputDialog.qml", "messageInputHandler")
    }

    Loader {
        id: ratingInputDialogLoader_
        objectName: "ratingInputDialogLoader_"
        active: applicationWindow.dialogsWanted_
        Component.onCompleted: applicationWindow.loadDialog_(this, "MainWindowRatingInputDialog.qml", "messageRatingInputHandler")
    }
}
