import QtQuick 2.15
import QtQuick.Window 2.15

// The main window. Hidden until the controller's deferred start-up shows it; the map container
// is loaded into applicationWindowLoader_ and reports back through finalizeStartup.
Window {
    id: applicationWindow
    objectName: "applicationWindow"

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor >= 2 ? "@2x" : ""
    property var applicationHandler: null

    // The dialog bridge's answer channels: the bridge object while a dialog of that kind is
    // open, the integer 0 afterwards.
    property var messageDialogHandler: 0
    property var messageInputHandler: 0
    property var messageRatingInputHandler: 0

    visible: false
    x: __x
    y: __y
    width: __width
    height: __height
    color: "#f0f0f0"
    title: applicationHandler ? applicationHandler.windowTitle() : ""

    onClosing: {
        if (typeof QtHandler !== "undefined" && QtHandler && QtHandler.closingWindow)
            QtHandler.closingWindow()
        else if (applicationHandler)
            applicationHandler.closingAppWindow()
    }

    function loadMapExtContainer() {
        console.debug("QML MAIN loadMapExtContainer")
        applicationWindowLoader_.source = "Map/MapExtContainer.qml"
    }

    function prepMessageDialog(title, text, informativeText, detailedText) {
        messageDialog_.title = title
        messageDialog_.text = text
        messageDialog_.informativeText = informativeText
        messageDialog_.detailedText = detailedText
    }

    function showMessageDialogWithButtons(infoButtonLabel, cancelButtonLabel, confirmButtonLabel) {
        console.debug("QML MAIN showMessageDialogWithButtons")
        messageDialog_.infoButtonLabel = infoButtonLabel
        messageDialog_.cancelButtonLabel = cancelButtonLabel
        messageDialog_.confirmButtonLabel = confirmButtonLabel
        messageDialog_.open()
    }

    function prepInputDialog(title, text, informativeText, detailedText, inputValue) {
        textInputDialog_.title = title
        textInputDialog_.text = text
        textInputDialog_.informativeText = informativeText
        textInputDialog_.detailedText = detailedText
        textInputDialog_.inputValue = inputValue
    }

    function showInputDialogWithButtons(infoButtonLabel, cancelButtonLabel, confirmButtonLabel) {
        console.debug("QML MAIN showInputDialogWithButtons")
        textInputDialog_.infoButtonLabel = infoButtonLabel
        textInputDialog_.cancelButtonLabel = cancelButtonLabel
        textInputDialog_.confirmButtonLabel = confirmButtonLabel
        textInputDialog_.open()
    }

    function prepRatingInputDialog(title, text, informativeTextForLocalReview, informativeTextForAppStoreReview,
                                   replyText, detailedText, reviewText, initialRating) {
        ratingInputDialog_.title = title
        ratingInputDialog_.text = text
        ratingInputDialog_.informativeTextForLocalReview = informativeTextForLocalReview
        ratingInputDialog_.informativeTextForAppStoreReview = informativeTextForAppStoreReview
        ratingInputDialog_.replyText = replyText
        ratingInputDialog_.replyValue = ""
        ratingInputDialog_.detailedText = detailedText
        ratingInputDialog_.reviewText = reviewText
        ratingInputDialog_.initialRating = initialRating
    }

    function showRatingInputDialogWithDefaultButtons() {
        console.debug("QML MAIN showRatingInputDialogWithDefaultButtons")
        ratingInputDialog_.infoButtonLabel = ""
        ratingInputDialog_.cancelButtonLabel = qsTr("Not Now")
        ratingInputDialog_.confirmButtonLabel = qsTr("Submit")
        ratingInputDialog_.open()
    }

    function inputGetLastValue() { return textInputDialog_.inputValue }
    function ratingInputGetLastRatingValue() { return String(ratingInputDialog_.currentRating) }
    function ratingInputGetLastReviewValue() { return ratingInputDialog_.reviewValue }
    function ratingInputGetLastReplyValue() { return ratingInputDialog_.replyValue }
    function ratingInputGetLastRateOnAppStoreValue() { return ratingInputDialog_.forkRateOnAppStore }

    Loader {
        id: applicationWindowLoader_
        objectName: "applicationWindowLoader_"
        anchors.fill: parent
        visible: false
        asynchronous: true
        onStatusChanged: {
            if (status === Loader.Ready && applicationWindow.applicationHandler)
                applicationWindow.applicationHandler.finalizeStartup()
            else if (status === Loader.Error)
                console.warn("QML MAIN map container failed to load")
        }
    }

    XADialogOverlay {
        id: messageDialog_
        objectName: "messageDialog_"
        kind: "message"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        onAccepted: if (applicationWindow.messageDialogHandler) applicationWindow.messageDialogHandler.dialogConfirmButtonClicked()
        onRejected: if (applicationWindow.messageDialogHandler) applicationWindow.messageDialogHandler.dialogCancelButtonClicked()
        onHelp: if (applicationWindow.messageDialogHandler) applicationWindow.messageDialogHandler.dialogInfoButtonClicked()
    }

    XADialogOverlay {
        id: textInputDialog_
        objectName: "textInputDialog_"
        kind: "input"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        onAccepted: if (applicationWindow.messageInputHandler) applicationWindow.messageInputHandler.inputConfirmButtonClicked()
        onRejected: if (applicationWindow.messageInputHandler) applicationWindow.messageInputHandler.inputCancelButtonClicked()
        onHelp: if (applicationWindow.messageInputHandler) applicationWindow.messageInputHandler.inputInfoButtonClicked()
    }

    XADialogOverlay {
        id: ratingInputDialog_
        objectName: "ratingInputDialog_"
        kind: "rating"
        pixelScaleFactor: applicationWindow.pixelScaleFactor
        onAccepted: if (applicationWindow.messageRatingInputHandler) applicationWindow.messageRatingInputHandler.ratingInputConfirmButtonClicked()
        onRejected: if (applicationWindow.messageRatingInputHandler) applicationWindow.messageRatingInputHandler.ratingInputCancelButtonClicked()
        onHelp: if (applicationWindow.messageRatingInputHandler) applicationWindow.messageRatingInputHandler.ratingInputInfoButtonClicked()
    }
}
