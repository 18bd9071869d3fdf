import QtQuick 2.8
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0
import "imports/XAComponents.2"

// The rating dialog drawn inside the window on the roots of the other platforms: a dimmed layer
// that takes every pointer event and the rating card near the top. Stars, modes and the native
// questions are those of the window dialog; it never hides itself, the root closes it.
FocusScope {
    id: messageRatingInputDialog_

    readonly property string os_: XATheme.platformOS
    readonly property bool hasHandler_: typeof QtHandler !== "undefined" && QtHandler ? true : false
    readonly property bool touchStars_: os_ === "ios" || os_ === "android" || os_ === "winrt"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string title: ""
    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property bool forkRateOnAppStore: hasHandler_ ? QtHandler.processRatingForkOnAppStore(currentRating) : false
    property bool linkAppStore: hasHandler_ ? QtHandler.processRatingLinkAppStore() : false
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string detailedText: ""
    property alias inputField: dialogReviewInput
    property alias reviewText: dialogReviewText.text
    property alias reviewValue: dialogReviewInput.text
    property alias replyValue: dialogReplyInput.text
    property string infoButtonLabel: linkAppStore ? qsTr("AppStore") : ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: forkRateOnAppStore
                                        ? (os_ === "winrt" ? qsTr("Rate on Store") : qsTr("Rate on AppStore"))
                                        : qsTr("Rate")
    property int initialRating: 0
    property int currentRating: 0
    // A rating is one to five stars: none chosen, nothing is sent (the store takes its own).
    readonly property bool canConfirm: forkRateOnAppStore || currentRating > 0
    property font titleFont
    property font infoFont
    property font buttonFont
    property int buttonBarStyle: {
        switch (os_) {
        case "ios": return 1
        case "android": return 2
        case "osx": return 4
        case "winrt": return 5
        default: return 3
        }
    }
    property int titleFontSize: [17, 13, 11, 13, 15][buttonBarStyle - 1] * pixelScaleFactor
    property int infoFontSize: [15, 13, 11, 13, 13][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonFontSize: [17, 13, 11, 13, 13][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonBarHeight: [43, 42, 36, 36, 32][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonHeight: [43, 48, 26, 26, 30][buttonBarStyle - 1] * pixelScaleFactor
    property color divisionLineColor: buttonBarStyle === 1 ? "#d9d9dd" : "#353535"
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle

    readonly property int cardRadius_: os_ === "ios" ? 13 * pixelScaleFactor : 0

    signal rejected()
    signal accepted()
    signal help()
    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    visible: false

    function open() {
        enableInputByRate()
        visible = true
    }

    function close() {
        dialogReviewInput.enabled = false
        dialogReplyInput.enabled = false
        visible = false
    }

    function enableInputByRate() {
        dialogReviewInput.enabled = !forkRateOnAppStore
        dialogReplyInput.enabled = !forkRateOnAppStore
    }

    function loadFonts() {
        infoFont = XATheme.lightFont(infoFontSize)
        if (os_ === "winrt") {
            titleFont = XATheme.lightFont(titleFontSize)
            buttonFont = XATheme.lightFont(buttonFontSize)
        } else {
            titleFont = XATheme.regularFont(titleFontSize)
            buttonFont = XATheme.regularFont(buttonFontSize)
        }
    }

    onVisibleChanged: {
        if (visible) {
            loadFonts()
            dialogReviewInput.forceActiveFocus()
        }
    }
    onForkRateOnAppStoreChanged: enableInputByRate()
    onInitialRatingChanged: currentRating = initialRating
    onHelp: infoButtonClicked()
    onRejected: cancelButtonClicked()
    onAccepted: confirmButtonClicked()

    Rectangle {
        id: backgroundFiller_
        objectName: "backgroundFiller_"
        anchors.fill: parent
        color: "#42000000"
        focus: true
    }

    MouseArea {
        objectName: "inputBlocker_"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: mouse.accepted = true
        onClicked: mouse.accepted = true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        // Near the top of the window, never closer than 42 to it.
        anchors.topMargin: {
            var h = height
            var margin = messageRatingInputDialog_.height / 2 > h
                         ? (messageRatingInputDialog_.height - 320 * messageRatingInputDialog_.pixelScaleFactor - h) / 2 : 0
            return Math.max(margin, 42 * messageRatingInputDialog_.pixelScaleFactor)
        }
        implicitWidth: (messageRatingInputDialog_.wideDisplaySize ? 460 : 320) * messageRatingInputDialog_.pixelScaleFactor
        implicitHeight: messageRatingInputDialog_.os_ === "ios" || messageRatingInputDialog_.os_ === "android"
                        ? Math.min(420, Math.max(310, messageRatingInputDialog_.height / messageRatingInputDialog_.pixelScaleFactor - 340))
                          * messageRatingInputDialog_.pixelScaleFactor
                        : 324 * messageRatingInputDialog_.pixelScaleFactor
        width: implicitWidth
        height: implicitHeight
        color: messageRatingInputDialog_.os_ === "ios" ? "#f8f8f8"
             : messageRatingInputDialog_.os_ === "android" || messageRatingInputDialog_.os_ === "winrt" ? "white" : "transparent"
        radius: messageRatingInputDialog_.cardRadius_

        Keys.enabled: true
        Keys.onReturnPressed: if (messageRatingInputDialog_.canConfirm) messageRatingInputDialog_.accepted()
        Keys.onEnterPressed: if (messageRatingInputDialog_.canConfirm) messageRatingInputDialog_.accepted()
        Keys.onEscapePressed: messageRatingInputDialog_.rejected()
        Keys.onBackPressed: messageRatingInputDialog_.rejected()

        Rectangle {
            id: dialogContentInnerFrame_
            objectName: "dialogContentInnerFrame_"
            anchors.fill: parent
            anchors.margins: (messageRatingInputDialog_.buttonBarStyle === 1 ? 0 : 8) * messageRatingInputDialog_.pixelScaleFactor
            color: "transparent"
            clip: true

            // The content column; there is no icon.
            Item {
                id: textColumn_
                anchors.fill: parent
                anchors.leftMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
                anchors.rightMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
            }

            Text {
                id: dialogTitleLabel
                objectName: "dialogTitleLabel"
                anchors.left: textColumn_.left
                anchors.right: textColumn_.right
                anchors.top: parent.top
                anchors.topMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
                text: messageRatingInputDialog_.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: messageRatingInputDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
                font: messageRatingInputDialog_.titleFont
                renderType: messageRatingInputDialog_._globalFontRenderType
            }

            Item {
                id: dialogRatingInput
                objectName: "dialogRatingInput"

                property int lineHeight: (messageRatingInputDialog_.os_ === "android" || messageRatingInputDialog_.os_ === "winrt"
                                          ? 42 : 36) * messageRatingInputDialog_.pixelScaleFactor
                property int starSize: 18 * messageRatingInputDialog_.pixelScaleFactor
                property int starSpacing: 4 * messageRatingInputDialog_.pixelScaleFactor
                property int hoverRating: 0

                anchors.left: textColumn_.left
                anchors.right: textColumn_.right
                anchors.top: dialogTitleLabel.bottom
                anchors.topMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
                height: lineHeight

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: dialogRatingInput.hoverRating = 0
                    onExited: dialogRatingInput.hoverRating = 0
                }
                MouseArea {
                    anchors.fill: rateMeStars_
                    hoverEnabled: true
                }
                Row {
                    id: rateMeStars_
                    objectName: "rateMeStars_"
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 5 * dialogRatingInput.lineHeight + 4 * dialogRatingInput.starSpacing
                    height: dialogRatingInput.lineHeight
                    spacing: dialogRatingInput.starSpacing

                    Repeater {
                        model: 5
                        MouseArea {
                            objectName: "dialogStar" + (index + 1)
                            width: dialogRatingInput.lineHeight
                            height: dialogRatingInput.lineHeight
                            hoverEnabled: true
                            onEntered: dialogRatingInput.hoverRating = index + 1
                            onClicked: messageRatingInputDialog_.currentRating = index + 1

                            XAStar {
                                objectName: "star"
                                anchors.centerIn: parent
                                width: dialogRatingInput.starSize
                                height: dialogRatingInput.starSize
                                color: messageRatingInputDialog_.touchStars_
                                       ? (messageRatingInputDialog_.currentRating > index ? messageRatingInputDialog_.starActiveColor
                                                                                        : messageRatingInputDialog_.starColor)
                                       : dialogRatingInput.hoverRating > index ? messageRatingInputDialog_.starHoverColor
                                       : dialogRatingInput.hoverRating === 0 && messageRatingInputDialog_.currentRating > index
                                         ? messageRatingInputDialog_.starActiveColor : messageRatingInputDialog_.starColor
                            }
                        }
                    }
                }
            }

            Text {
                id: dialogInformationLabel
                objectName: "dialogInformationLabel"
                anchors.left: textColumn_.left
                anchors.right: textColumn_.right
                anchors.top: dialogRatingInput.bottom
                anchors.topMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
                wrapMode: Text.WordWrap
                text: messageRatingInputDialog_.forkRateOnAppStore ? messageRatingInputDialog_.informativeTextForAppStoreReview
                                                                   : messageRatingInputDialog_.informativeTextForLocalReview
                textFormat: Text.PlainText
                visible: text !== ""
                font: messageRatingInputDialog_.infoFont
                renderType: messageRatingInputDialog_._globalFontRenderType
            }

            Text {
                id: dialogReviewText
                objectName: "dialogReviewText"
                anchors.left: textColumn_.left
                anchors.right: textColumn_.right
                anchors.top: dialogInformationLabel.visible ? dialogInformationLabel.bottom : dialogRatingInput.bottom
                anchors.topMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
                anchors.bottom: buttonBar.top
                anchors.bottomMargin: 20 * messageRatingInputDialog_.pixelScaleFactor
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font: messageRatingInputDialog_.infoFont
                renderType: messageRatingInputDialog_._globalFontRenderType
                visible: messageRatingInputDialog_.forkRateOnAppStore
            }

            Rectangle {
                id: flickableFrame
                objectName: "flickableFrame"
                anchors.left: textColumn_.left
                anchors.right: textColumn_.right
                anchors.top: dialogInformationLabel.bottom
                anchors.topMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
                anchors.bottom: dialogReplyLabel.top
                anchors.bottomMargin: 12 * messageRatingInputDialog_.pixelScaleFactor
                color: "transparent"
                border.color: "#909090"
                border.width: 1
                visible: !messageRatingInputDialog_.forkRateOnAppStore

                Flickable {
                    id: flickable
                    objectName: "flickable"
                    anchors.fill: parent
                    anchors.margins: 1
                    pixelAligned: true
                    clip: true
                    ScrollBar.vertical: ScrollBar {}

                    TextArea.flickable: TextArea {
                        id: dialogReviewInput
                        objectName: "dialogReviewInput"
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        textFormat: TextEdit.PlainText
                        font: messageRatingInputDialog_.infoFont
                        color: "black"
                        selectionColor: "#52a2ff"
                        selectedTextColor: "black"
                        selectByMouse: true
                        selectByKeyboard: true
                        enabled: visible
                        background: null
                    }
                }
            }

            Text {
                id: dialogReplyLabel
                objectName: "dialogReplyLabel"
                anchors.left: textColumn_.left
                anchors.right: textColumn_.right
                anchors.bottom: dialogReplyInputFrame.top
                anchors.bottomMargin: 4 * messageRatingInputDialog_.pixelScaleFactor
                wrapMode: Text.WordWrap
                text: messageRatingInputDialog_.replyText
                textFormat: Text.PlainText
                font: messageRatingInputDialog_.infoFont
                renderType: messageRatingInputDialog_._globalFontRenderType
                visible: !messageRatingInputDialog_.forkRateOnAppStore
            }

            Rectangle {
                id: dialogReplyInputFrame
                objectName: "dialogReplyInputFrame"
                anchors.left: textColumn_.left
                anchors.right: textColumn_.right
                anchors.bottom: buttonBar.top
                anchors.bottomMargin: 20 * messageRatingInputDialog_.pixelScaleFactor
                height: dialogReplyInput.implicitHeight + 8 * messageRatingInputDialog_.pixelScaleFactor
                color: "transparent"
                border.color: "#909090"
                border.width: 1
                radius: messageRatingInputDialog_.buttonBarStyle === 1 || messageRatingInputDialog_.buttonBarStyle === 4
                        ? 2 * messageRatingInputDialog_.pixelScaleFactor : 0
                visible: !messageRatingInputDialog_.forkRateOnAppStore

                TextInput {
                    id: dialogReplyInput
                    objectName: "dialogReplyInput"
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * messageRatingInputDialog_.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * messageRatingInputDialog_.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    font: messageRatingInputDialog_.infoFont
                    selectByMouse: true
                    selectionColor: "#b9d4fe"
                    selectedTextColor: "white"
                    clip: true
                }
            }

            Rectangle {
                id: buttonBar
                objectName: "buttonBar"

                property int buttonCount: (infoButton.text !== "" ? 1 : 0) + (cancelButton.text !== "" ? 1 : 0)
                                          + (confirmButton.text !== "" ? 1 : 0)
                property int buttonWidth: buttonCount > 0 && messageRatingInputDialog_.buttonBarStyle === 1
                                          ? Math.floor(width / buttonCount) : 0

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: messageRatingInputDialog_.buttonBarHeight
                color: messageRatingInputDialog_.buttonBarStyle === 2 ? "white" : "transparent"

                Rectangle {
                    objectName: "divisionLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: messageRatingInputDialog_.divisionLineColor
                    visible: messageRatingInputDialog_.buttonBarStyle === 1
                }

                Row {
                    id: dialogButtonRow
                    objectName: "dialogButtonRow"
                    anchors.bottom: parent.bottom
                    anchors.right: messageRatingInputDialog_.buttonBarStyle === 1 ? undefined : parent.right
                    height: messageRatingInputDialog_.buttonHeight
                    spacing: 0

                    XADialogButton {
                        id: infoButton
                        objectName: "dialogInfoButton"
                        text: messageRatingInputDialog_.infoButtonLabel
                        visible: text !== ""
                        useImplicitWidth: messageRatingInputDialog_.buttonBarStyle !== 1
                        width: messageRatingInputDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageRatingInputDialog_.pixelScaleFactor
                        wideDisplaySize: messageRatingInputDialog_.wideDisplaySize
                        buttonFont: messageRatingInputDialog_.buttonFont
                        leftCornerRadius: messageRatingInputDialog_.cardRadius_
                        rightCornerRadius: cancelButton.visible || confirmButton.visible ? 0 : messageRatingInputDialog_.cardRadius_
                        onClicked: messageRatingInputDialog_.help()
                    }
                    Rectangle {
                        objectName: "separatorA"
                        height: parent.height
                        width: messageRatingInputDialog_.os_ === "winrt" ? 18 * messageRatingInputDialog_.pixelScaleFactor : 1
                        color: messageRatingInputDialog_.os_ === "winrt" ? "transparent" : messageRatingInputDialog_.divisionLineColor
                        visible: messageRatingInputDialog_.os_ === "winrt" ? true
                                 : messageRatingInputDialog_.buttonBarStyle === 1 && infoButton.visible
                                   && (cancelButton.visible || confirmButton.visible)
                    }
                    XADialogButton {
                        id: cancelButton
                        objectName: "dialogCancelButton"
                        text: messageRatingInputDialog_.cancelButtonLabel
                        visible: text !== ""
                        useImplicitWidth: messageRatingInputDialog_.buttonBarStyle !== 1
                        width: messageRatingInputDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageRatingInputDialog_.pixelScaleFactor
                        wideDisplaySize: messageRatingInputDialog_.wideDisplaySize
                        buttonFont: messageRatingInputDialog_.buttonFont
                        leftCornerRadius: infoButton.visible ? 0 : messageRatingInputDialog_.cardRadius_
                        rightCornerRadius: confirmButton.visible ? 0 : messageRatingInputDialog_.cardRadius_
                        onClicked: messageRatingInputDialog_.rejected()
                    }
                    Rectangle {
                        objectName: "separatorB"
                        height: parent.height
                        width: messageRatingInputDialog_.os_ === "winrt" ? 18 * messageRatingInputDialog_.pixelScaleFactor : 1
                        color: messageRatingInputDialog_.os_ === "winrt" ? "transparent" : messageRatingInputDialog_.divisionLineColor
                        visible: messageRatingInputDialog_.os_ === "winrt" ? true
                                 : messageRatingInputDialog_.buttonBarStyle === 1 && cancelButton.visible && confirmButton.visible
                    }
                    XADialogButton {
                        id: confirmButton
                        objectName: "dialogConfirmButton"
                        text: messageRatingInputDialog_.confirmButtonLabel
                        visible: text !== ""
                        isDefault: true
                        useImplicitWidth: messageRatingInputDialog_.buttonBarStyle !== 1
                        width: messageRatingInputDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageRatingInputDialog_.pixelScaleFactor
                        wideDisplaySize: messageRatingInputDialog_.wideDisplaySize
                        buttonFont: messageRatingInputDialog_.buttonFont
                        leftCornerRadius: infoButton.visible || cancelButton.visible ? 0 : messageRatingInputDialog_.cardRadius_
                        rightCornerRadius: messageRatingInputDialog_.cardRadius_
                        enabled: messageRatingInputDialog_.canConfirm
                        opacity: enabled ? 1 : 0.4
                        onClicked: messageRatingInputDialog_.accepted()
                    }
                }
            }
        }
    }
}
