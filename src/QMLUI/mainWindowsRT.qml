import QtQuick 2.8
import QtQuick.Window 2.2
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0
import "rootdialogs.js" as RootDialogs

// The main window of the store build: the desktop root's functions and hosts under the same names,
// shown from the start, with in-window dialogs, the My Day overlay and a background that carries
// the title-bar colour.
ApplicationWindow {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property var applicationHandler
    property var messageDialogHandler
    property var messageInputHandler
    property var messageRatingInputHandler
    property var xaGlobalsHandler: __xaGlobalsHandler
    property bool inputMethodVisible: Qt.inputMethod.visible
    property bool startupPrepIsRunning: false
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
    property color windowTitleBarColor_: mydayBaseColor_
    property color mydayBaseColor_: XATheme.platformOS === "ios" ? "#151515"
                                    : XATheme.platformOS === "android" ? "black"
                                    : XATheme.platformOS === "winrt" ? "#f2f2f2" : "#f2111111"
    property color mydayTextColor_: XATheme.platformOS === "winrt" ? "#444444" : "white"

    visible: true
    x: __x
    y: __y
    width: __width
    height: __height
    flags: Qt.Window
    color: windowTitleBarColor_
    title: applicationHandler ? applicationHandler.windowTitle() : qsTr("Loading...")

    function hasQtHandler() {
        return typeof QtHandler !== "undefined" && QtHandler
    }

    function loadMapExtContainer() {
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function moved() {
        if (hasQtHandler())
            QtHandler.closeAllPickers()
    }

    function resized() {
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
        if (applicationTemplatePickerLoader_.status === Loader.Ready)
            return
        applicationTemplatePickerLoader_.setSource("XAProjectTemplatePicker.qml", {
            objectName: "applicationTemplatePicker_",
            pixelScaleFactor: Qt.binding(function() { return applicationWindow.pixelScaleFactor }),
            modalOverlay: inactiveUIOverlay_
        })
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

    function showInputMethod() {
        Qt.inputMethod.show()
    }

    function hideInputMethod() {
        Qt.inputMethod.hide()
    }

    // While My Day is shown the title bar takes its colour, otherwise the page's.
    function updateWindowTitleBar() {
        if (!applicationHandler)
            return
        if (mydayOverlay_.visible)
            windowTitleBarColor_ = mydayBaseColor_
        else if (applicationWindowLoader_.item)
            windowTitleBarColor_ = applicationWindowLoader_.item.windowTitleBarColor
        else
            return
        var page = applicationWindowLoader_.item
        console.debug("WINDOW TITLE BAR " + windowTitleBarColor_.r + " " + windowTitleBarColor_.g + " "
                      + windowTitleBarColor_.b + " " + windowTitleBarColor_.a + " uiStyle " + (page ? page.uiStyle : undefined))
        applicationHandler.setWindowTitleBarColor(windowTitleBarColor_)
    }

    onVisibleChanged: updateWindowTitleBar()
    onXChanged: moved()
    onYChanged: moved()
    onWidthChanged: resized()
    onHeightChanged: resized()
    onClosing: {
        if (hasQtHandler())
            QtHandler.closingWindow()
    }
    onInputMethodVisibleChanged: {
        console.debug("MAIN.QML KEYBOARD ACTION " + inputMethodVisible)
        if (XATheme.platformOS === "winrt")
            console.debug("HEIGHT: " + Qt.inputMethod.keyboardRectangle.height)
    }
    Screen.onOrientationChanged: console.debug("MAIN.QML ORIENTATION CHANGED")
    Component.onCompleted: console.debug("main.qml Component.onCompleted WINDOW FLAGS " + flags)

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"

        property var xaGlobalsHandler: applicationWindow.xaGlobalsHandler

        anchors.fill: parent
        visible: false

        onLoaded: {
            if (applicationWindow.applicationHandler)
                applicationWindow.applicationHandler.finalizeStartup()
        }
        onStatusChanged: {
            if (status === Loader.Loading)
                console.debug("applicationWindowLoader_ LOADING.")
            else if (status === Loader.Ready)
                console.debug("applicationWindowLoader_ CREATED.")
        }
    }

    Connections {
        target: applicationWindowLoader_.item
        ignoreUnknownSignals: true
        function onUpdateWindowTitleBarRequested() {
            applicationWindow.updateWindowTitleBar()
        }
    }

    XAModalOverlay {
        id: inactiveUIOverlay_
        objectName: "inactiveUIOverlay_"
        anchors.fill: parent
        color: "transparent"
    }

    Loader {
        id: applicationCommentInspector_
        objectName: "applicationCommentInspector_"
        visible: false
        width: 0.94 * applicationWindow.width
        anchors.top: parent.top
        anchors.topMargin: 48 * applicationWindow.pixelScaleFactor
        anchors.bottom: parent.bottom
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
        onRejected: {
            close()
            if (applicationWindow.messageDialogHandler)
                applicationWindow.messageDialogHandler.dialogCancelButtonClicked()
        }
        onAccepted: {
            close()
            if (applicationWindow.messageDialogHandler)
                applicationWindow.messageDialogHandler.dialogConfirmButtonClicked()
        }
        onHelp: {
            close()
            if (applicationWindow.messageDialogHandler)
                applicationWindow.messageDialogHandler.dialogInfoButtonClicked()
        }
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
            if (applicationWindow.messageInputHandler)
                applicationWindow.messageInputHandler.inputInfoButtonClicked()
            close()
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
            close()
            if (applicationWindow.messageRatingInputHandler)
                applicationWindow.messageRatingInputHandler.ratingInputCancelButtonClicked()
            else
                console.debug("NO messageRatingInputHandler - ABORTING")
        }
        onAccepted: {
            close()
            if (applicationWindow.messageRatingInputHandler)
                applicationWindow.messageRatingInputHandler.ratingInputConfirmButtonClicked()
            else
                console.debug("NO messageRatingInputHandler - ABORTING")
        }
        onConfirmButtonClicked: {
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
        baseColor: applicationWindow.mydayBaseColor_
        textColor: applicationWindow.mydayTextColor_
        showHideButton: !applicationWindow.startupPrepIsRunning
        showLoadAnimation: applicationWindow.startupPrepIsRunning
        onVisibleChanged: applicationWindow.updateWindowTitleBar()
    }
}
