import QtQuick 2.8
import QtQuick.Window 2.1
import com.brindlewax.XATheme 1.0
import "rootdialogs.js" as RootDialogs

// The main window of the phone and tablet builds: the desktop root's functions and hosts under the
// same names, filling the screen, with in-window dialogs, the My Day start screen above everything
// and a back key that first closes the page's open panel.
Window {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var xaGlobalsHandler: __xaGlobalsHandler
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool startupPrepIsRunning: false
    property int statusBarTopInset: XATheme.platformOS === "ios" ? 20 * pixelScaleFactor : 0
    property bool runsOnTinyScreen: {
        console.debug("CHECK FOR runsOnTinyScreen " + width + "x" + height + " with scaleFactor " + pixelScaleFactor)
        if (XATheme.platformOS === "windows" || XATheme.platformOS === "osx")
            return false
        return width <= 460 * pixelScaleFactor || height <= 460 * pixelScaleFactor
    }
    property color floatingActionButtonColor: startupPrepIsRunning ? "#4167c7" : "#252525"
    property color floatingActionButtonPressedColor: startupPrepIsRunning ? "#2147a7" : "#252525"
    property color floatingActionButtonLightColor: startupPrepIsRunning ? "#6086e6" : "#252525"
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    readonly property bool mobilePlatform: XATheme.platformOS === "ios" || XATheme.platformOS === "android"

    visible: __showOnStartup
    flags: mobilePlatform ? Qt.Window | Qt.MaximizeUsingFullscreenGeometryHint : Qt.Window
    color: mobilePlatform ? "black" : floatingActionButtonColor
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    function hasQtHandler() {
        return typeof QtHandler !== "undefined" && QtHandler
    }

    function loadMapExtContainer() {
        console.debug("main.qml loadMapExtContainer")
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        console.debug("QML ApplicationWindow moved() to " + x + "," + y)
        if (hasQtHandler())
            QtHandler.closeAllPickers()
    }

    function resized() {
        console.debug("QML ApplicationWindow resized() to " + width + "x" + height)
        if (hasQtHandler())
            QtHandler.closeAllPickers()
    }

    function showInputMethod() {
        console.debug("MAIN.QML showInputMethod()")
        Qt.inputMethod.show()
    }

    function hideInputMethod() {
        console.debug("MAIN.QML hideInputMethod()")
        Qt.inputMethod.hide()
    }

    function loadCommentInspector() {
        console.debug("main.qml loadCommentInspector()")
        inactiveUIOverlay_.visible = true
        applicationCommentInspector_.source = "AICommentInspector.qml"
        applicationCommentInspector_.visible = true
    }

    function unloadCommentInspector() {
        console.debug("main.qml unloadCommentInspector()")
        applicationCommentInspector_.visible = false
        inactiveUIOverlay_.visible = false
        applicationCommentInspector_.source = ""
    }

    function loadFilePicker() {
        if (applicationFilePickerLoader_.status === Loader.Ready)
            return
        applicationFilePickerLoader_.setSource("MainWindowFilePicker.qml", {
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            pickerHeight: Qt.binding(function() {
                return applicationWindow.height >= 640 * applicationWindow.pixelScaleFactor
                        ? 640 * applicationWindow.pixelScaleFactor
                        : applicationWindow.height - 32 * applicationWindow.pixelScaleFactor
            }),
            modalOverlay: inactiveUIOverlay_
        })
        applicationFilePickerLoader_.visible = true
    }

    function unloadFilePicker() {
        applicationFilePickerLoader_.visible = false
        applicationFilePickerLoader_.source = ""
    }

    function loadTemplatePicker() {
        console.debug("1")
        if (applicationTemplatePickerLoader_.status === Loader.Ready)
            return
        console.debug("2")
        applicationTemplatePickerLoader_.setSource("XAProjectTemplatePicker.qml", {
            objectName: "applicationTemplatePicker_",
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            modalOverlay: inactiveUIOverlay_
        })
        console.debug("3")
        applicationTemplatePickerLoader_.visible = true
    }

    function unloadTemplatePicker() {
        applicationTemplatePickerLoader_.visible = false
        applicationTemplatePickerLoader_.source = ""
    }

    function prepMessageDialog(windowTitle, text, informativeText, detailedText) {
        RootDialogs.prepMessage(messageDialog_, windowTitle, text, informativeText, detailedText)
    }

    function showMessageDialogWithButtons(helpButton, cancelButton, okButton) {
        console.debug("QML MAIN showMessageDialogWithButtons XADialogInplace")
        inactiveUIOverlay_.visible = true
        RootDialogs.openWithButtons(messageDialog_, helpButton, cancelButton, okButton)
    }

    function prepInputDialog(windowTitle, text, informativeText, detailedText, value) {
        console.debug("QML MAIN prepInputDialog " + windowTitle)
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

    function answerMessageDialog(slot) {
        messageDialog_.close()
        inactiveUIOverlay_.visible = false
        if (messageDialogHandler)
            messageDialogHandler[slot]()
    }

    Component.onCompleted: console.debug("main.qml Component.onCompleted WINDOW FLAGS " + flags)
    onVisibleChanged: {
        console.debug("main.qml onVisibleChanged")
        if (visible && XATheme.platformOS === "ios")
            showFullScreen()
    }
    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()
    // The back key arrives as a close request: it first closes the page's open panel.
    onClosing: {
        console.debug("main.qml onClosing")
        var page = applicationWindowLoader_.item
        if (page && page.handleBackButtonPressed()) {
            close.accepted = false
            return
        }
        if (hasQtHandler())
            QtHandler.closingWindow()
    }
    onInputMethodVisibleChanged: {
        console.debug("MAIN.QML KEYBOARD ACTION " + inputMethodVisible)
        if (XATheme.platformOS === "ios")
            console.debug("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
    }
    Screen.onOrientationChanged: console.debug("MAIN.QML ORIENTATION CHANGED")

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"

        property var xaGlobalsHandler: applicationWindow.xaGlobalsHandler

        anchors.fill: parent
        visible: false
        asynchronous: false

        onStatusChanged: {
            if (status === Loader.Loading)
                console.debug("applicationWindowLoader_ LOADING.")
            else if (status === Loader.Ready)
                console.debug("applicationWindowLoader_ CREATED.")
        }
        onLoaded: {
            console.debug("main.qml applicationWindowLoader_ onLoaded")
            if (!applicationWindow.applicationHandler)
                return
            applicationWindow.applicationHandler.finalizeStartup()
            if (XATheme.platformOS === "osx")
                applicationWindow.color = __showAsVibrancy ? "transparent" : "white"
        }
    }

    XAModalOverlay {
        id: inactiveUIOverlay_
        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "#42000000"
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        visible: false
        asynchronous: false
        width: 0.94 * applicationWindow.width
        height: applicationWindow.height
        anchors.top: parent.top
        anchors.topMargin: applicationWindow.statusBarTopInset
        anchors.horizontalCenter: parent.horizontalCenter

        onLoaded: {
            console.debug("applicationCommentInspector_ loaded")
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

    XATemplatePickerLoader {
        id: applicationTemplatePickerLoader_
        scaleFactor: applicationWindow.pixelScaleFactor
        tinyScreen: applicationWindow.runsOnTinyScreen
    }

    XADialogInplace {
        id: messageDialog_
        objectName: "messageDialog_"
        anchors.fill: parent
        wideDisplaySize: false
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        onRejected: applicationWindow.answerMessageDialog("dialogCancelButtonClicked")
        onAccepted: applicationWindow.answerMessageDialog("dialogConfirmButtonClicked")
        onHelp: applicationWindow.answerMessageDialog("dialogInfoButtonClicked")
    }

    XATextInputDialogInplace {
        id: textInputDialog_
        objectName: "textInputDialog_"
        anchors.fill: parent
        wideDisplaySize: false
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        onRejected: {
            close()
            if (applicationWindow.messageInputHandler)
                applicationWindow.messageInputHandler.inputCancelButtonClicked()
        }
        onAccepted: confirm()
        onConfirmButtonClicked: confirm()
        onHelp: {
            close()
            if (applicationWindow.messageInputHandler)
                applicationWindow.messageInputHandler.inputInfoButtonClicked()
        }
        function confirm() {
            close()
            if (applicationWindow.messageInputHandler)
                applicationWindow.messageInputHandler.inputConfirmButtonClicked()
        }
    }

    // A press raises the generic signal and then the dialog's own: the first handler answers, the
    // bridge clears the handler property, and the second finds nothing left to answer.
    XARatingInputDialogInplace {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        anchors.fill: parent
        wideDisplaySize: false
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        onRejected: {
            console.debug("CANCEL")
            close()
            if (applicationWindow.messageRatingInputHandler)
                applicationWindow.messageRatingInputHandler.ratingInputCancelButtonClicked()
            else
                console.debug("NO messageRatingInputHandler - ABORTING")
        }
        onAccepted: {
            console.debug("RATE ME onAccepted")
            close()
            if (applicationWindow.messageRatingInputHandler)
                applicationWindow.messageRatingInputHandler.ratingInputConfirmButtonClicked()
            else
                console.debug("NO messageRatingInputHandler - ABORTING")
        }
        onConfirmButtonClicked: {
            console.debug("RATE ME onConfirmButtonClicked")
            close()
            if (applicationWindow.messageRatingInputHandler)
                applicationWindow.messageRatingInputHandler.ratingInputConfirmButtonClicked()
        }
        onHelp: {
            close()
            if (applicationWindow.messageRatingInputHandler)
                applicationWindow.messageRatingInputHandler.ratingInputInfoButtonClicked()
        }
    }

    XAMyDayOverlay {
        id: mydayOverlay_
        objectName: "mydayOverlay_"
        anchors.fill: parent
        visible: false
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        baseColor: XATheme.platformOS === "ios" ? "#151515" : XATheme.platformOS === "android" ? "black" : "#f2111111"
        showHideButton: !applicationWindow.startupPrepIsRunning
        showLoadAnimation: applicationWindow.startupPrepIsRunning
    }
}
