import QtQuick 2.8
import QtQuick.Controls 2.1
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.2
import QtQuick.Layouts 1.1
import com.brindlewax.XATheme 1.0
import "imports/XAComponents.2"

// Asks for a rating of one to five stars in a window-modal dialog. The map controller decides per
// rating whether it goes to the store (an explanation replaces the review and reply fields) or
// stays with the program. The root relays the answers to the bridge and reads the values after.
Dialog {
    id: ratingDialog_
    objectName: "ratingDialog_"

    readonly property bool hasHandler_: typeof QtHandler !== "undefined" && QtHandler ? true : false
    readonly property bool mobile_: XATheme.platformOS === "android" || XATheme.platformOS === "ios"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property bool forkRateOnAppStore: hasHandler_ ? QtHandler.processRatingForkOnAppStore(currentRating) : false
    property bool linkAppStore: hasHandler_ ? QtHandler.processRatingLinkAppStore() : false
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string detailedText: ""
    property alias reviewText: dialogReviewText.text
    property alias reviewValue: dialogReviewInput.text
    property alias replyValue: dialogReplyInput.text
    property alias inputField: dialogReviewInput
    property string infoButtonLabel: linkAppStore ? qsTr("AppStore") : ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: forkRateOnAppStore
                                        ? (XATheme.platformOS === "winrt" ? qsTr("Rate on Store") : qsTr("Rate on AppStore"))
                                        : qsTr("Rate")
    property int initialRating: 0
    property int currentRating: 0
    // A rating is one to five stars: none chosen, nothing is sent (the store takes its own).
    readonly property bool canConfirm: forkRateOnAppStore || currentRating > 0
    property font titleFont
    property font infoFont
    property font buttonFont
    property int titleFontSize: (buttonBarStyle === 1 || buttonBarStyle === 4 ? 15
                                 : buttonBarStyle === 2 || buttonBarStyle === 3 ? 13 : 11) * pixelScaleFactor
    property int buttonFontSize: (buttonBarStyle === 1 ? 15 : buttonBarStyle === 2 || buttonBarStyle === 4 ? 13
                                  : 11) * pixelScaleFactor
    property int buttonBarStyle: {
        switch (XATheme.platformOS) {
        case "ios": return 1
        case "android": return 2
        case "osx": return 4
        default: return 3
        }
    }
    property color starColor: "#c3c3c7"
    property color starHoverColor: "#919195"
    property color starActiveColor: "#4d9adf"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    // Set by every answer of the current showing; a window closed by its frame has none.
    property bool _answered: false

    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    visible: false
    // The dialog's window takes the content's size, whatever the texts.
    width: dialogContentFrame_.implicitWidth
    height: dialogContentFrame_.implicitHeight

    function loadFonts() {
        titleFont = XATheme.lightFont(titleFontSize)
        infoFont = XATheme.thinFont(buttonFontSize)
        buttonFont = XATheme.regularFont(buttonFontSize)
    }

    // The dialog's window takes the keys and stands over the window that asked, where a window
    // manager does not place it itself.
    function _presentWindow() {
        var dialogWindow = dialogContentFrame_.Window.window
        if (!visible || !dialogWindow)
            return
        // The fonts are loaded as it shows: the window was sized before the texts took theirs.
        dialogWindow.height = dialogContentFrame_.implicitHeight
        var owner = dialogWindow.transientParent
        if (owner && owner.visible) {
            dialogWindow.x = owner.x + Math.round((owner.width - dialogWindow.width) / 2)
            dialogWindow.y = owner.y + Math.round((owner.height - dialogWindow.height) / 3)
        }
        dialogWindow.requestActivate()
        _takeKeyboard()
    }

    // The dialog base does not pass its window's focus on to the content: once the window is the
    // active one, its root takes the focus and hands it to the content, or no key would arrive.
    function _takeKeyboard() {
        var dialogWindow = dialogContentFrame_.Window.window
        if (!visible || !dialogWindow || !dialogWindow.active || dialogWindow.activeFocusItem)
            return
        dialogWindow.contentItem.forceActiveFocus()
        dialogReviewInput.forceActiveFocus()
    }

    // A close through the window frame ends the rating as Escape does.
    function _answerUnansweredClose() {
        if (!visible && !_answered)
            reject()
    }

    onInitialRatingChanged: currentRating = initialRating
    onVisibleChanged: {
        if (visible) {
            _answered = false
            loadFonts()
            Qt.callLater(_presentWindow)
            dialogReviewInput.forceActiveFocus()
        } else {
            Qt.callLater(_answerUnansweredClose)
        }
    }
    onAccepted: {
        _answered = true
        confirmButtonClicked()
    }
    onRejected: {
        _answered = true
        cancelButtonClicked()
    }
    onInfoButtonClicked: _answered = true

    contentItem: FocusScope {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"
        implicitWidth: (ratingDialog_.wideDisplaySize ? 460 : 320) * ratingDialog_.pixelScaleFactor
        // Taller where the information runs longer (German and French do) than the review box
        // leaves room for: the box keeps a few lines of its own.
        implicitHeight: Math.max((ratingDialog_.wideDisplaySize ? 316 : 396) * ratingDialog_.pixelScaleFactor,
                                 ratingDialog_.forkRateOnAppStore ? 0 : _heightWithReviewBox)
        readonly property real _heightWithReviewBox: dialogInformationLabel.y + dialogInformationLabel.height
            + (8 + 4 + 36 + 12 + 4 + 20 + 8) * ratingDialog_.pixelScaleFactor
            + dialogReplyLabel.height + dialogReplyInput.height + dialogButtonRow.height
        focus: true

        Window.onActiveChanged: ratingDialog_._takeKeyboard()
        Keys.enabled: true
        Keys.onReturnPressed: if (ratingDialog_.canConfirm) ratingDialog_.accept()
        Keys.onEnterPressed: if (ratingDialog_.canConfirm) ratingDialog_.accept()
        Keys.onEscapePressed: ratingDialog_.reject()
        Keys.onBackPressed: ratingDialog_.reject()

        Rectangle {
            anchors.fill: parent
            color: ratingDialog_.mobile_ ? "white" : "transparent"
        }

        Rectangle {
            id: dialogContentContainer_
            objectName: "dialogContentContainer_"
            anchors.fill: parent
            anchors.topMargin: XATheme.platformOS === "osx" ? -1 : 0
            color: "transparent"
            border.color: "#848384"
            border.width: 0

            Rectangle {
                id: dialogContentInnerFrame_
                objectName: "dialogContentInnerFrame_"
                anchors.fill: parent
                anchors.margins: 8 * ratingDialog_.pixelScaleFactor
                color: "transparent"
                clip: true

                Image {
                    id: dialogIcon
                    objectName: "dialogIcon"
                    x: 12 * ratingDialog_.pixelScaleFactor
                    y: 12 * ratingDialog_.pixelScaleFactor
                    width: 64 * ratingDialog_.pixelScaleFactor
                    height: 64 * ratingDialog_.pixelScaleFactor
                    sourceSize.width: 72 * ratingDialog_.pixelScaleFactor
                    sourceSize.height: 72 * ratingDialog_.pixelScaleFactor
                    smooth: true
                    mipmap: true
                    visible: !ratingDialog_.mobile_
                    source: ratingDialog_.iconPath
                }

                // The text column: beside the icon while it shows.
                Item {
                    id: textColumn_
                    anchors.left: dialogIcon.visible ? dialogIcon.right : parent.left
                    anchors.leftMargin: 12 * ratingDialog_.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * ratingDialog_.pixelScaleFactor
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                }

                Text {
                    id: dialogTitleLabel
                    objectName: "dialogTitleLabel"
                    anchors.left: textColumn_.left
                    anchors.right: textColumn_.right
                    anchors.top: parent.top
                    anchors.topMargin: 12 * ratingDialog_.pixelScaleFactor
                    text: ratingDialog_.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: ratingDialog_.titleFont
                    renderType: ratingDialog_._globalFontRenderType
                }

                Item {
                    id: dialogRatingInput
                    objectName: "dialogRatingInput"

                    property int lineHeight: (XATheme.platformOS === "android" || XATheme.platformOS === "winrt" ? 42 : 36)
                                             * ratingDialog_.pixelScaleFactor
                    property int starSize: 18 * ratingDialog_.pixelScaleFactor
                    property int hoverRating: 0

                    anchors.left: textColumn_.left
                    anchors.right: textColumn_.right
                    anchors.top: dialogTitleLabel.bottom
                    anchors.topMargin: 4 * ratingDialog_.pixelScaleFactor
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
                        width: 5 * dialogRatingInput.lineHeight
                        height: dialogRatingInput.lineHeight
                        spacing: 0

                        Repeater {
                            model: 5
                            MouseArea {
                                objectName: "dialogStar" + (index + 1)
                                width: dialogRatingInput.lineHeight
                                height: dialogRatingInput.lineHeight
                                hoverEnabled: true
                                onEntered: dialogRatingInput.hoverRating = index + 1
                                onExited: dialogRatingInput.hoverRating = 0
                                onClicked: {
                                    dialogRatingInput.hoverRating = 0
                                    ratingDialog_.currentRating = index + 1
                                }

                                XAStar {
                                    objectName: "star"
                                    anchors.centerIn: parent
                                    width: dialogRatingInput.starSize
                                    height: dialogRatingInput.starSize
                                    color: dialogRatingInput.hoverRating > index ? ratingDialog_.starHoverColor
                                         : dialogRatingInput.hoverRating === 0 && ratingDialog_.currentRating > index
                                           ? ratingDialog_.starActiveColor : ratingDialog_.starColor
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
                    anchors.topMargin: 4 * ratingDialog_.pixelScaleFactor
                    wrapMode: Text.WordWrap
                    text: ratingDialog_.forkRateOnAppStore ? ratingDialog_.informativeTextForAppStoreReview
                                                           : ratingDialog_.informativeTextForLocalReview
                    textFormat: Text.PlainText
                    font: ratingDialog_.infoFont
                    renderType: ratingDialog_._globalFontRenderType
                }

                Text {
                    id: dialogReviewText
                    objectName: "dialogReviewText"
                    anchors.left: textColumn_.left
                    anchors.right: textColumn_.right
                    anchors.top: dialogInformationLabel.bottom
                    anchors.topMargin: 4 * ratingDialog_.pixelScaleFactor
                    anchors.bottom: dialogButtonRow.top
                    anchors.bottomMargin: 20 * ratingDialog_.pixelScaleFactor
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font: ratingDialog_.infoFont
                    renderType: ratingDialog_._globalFontRenderType
                    visible: ratingDialog_.forkRateOnAppStore
                }

                Rectangle {
                    id: flickableFrame
                    objectName: "flickableFrame"
                    anchors.left: textColumn_.left
                    anchors.right: textColumn_.right
                    anchors.top: dialogInformationLabel.bottom
                    anchors.topMargin: 4 * ratingDialog_.pixelScaleFactor
                    anchors.bottom: dialogReplyLabel.top
                    anchors.bottomMargin: 12 * ratingDialog_.pixelScaleFactor
                    color: "transparent"
                    border.color: "#909090"
                    border.width: 1
                }

                Flickable {
                    id: flickable
                    objectName: "flickable"
                    anchors.fill: flickableFrame
                    anchors.margins: 1
                    pixelAligned: true
                    clip: true
                    ScrollBar.vertical: ScrollBar {}

                    TextArea.flickable: TextArea {
                        id: dialogReviewInput
                        objectName: "dialogReviewInput"
                        visible: !ratingDialog_.forkRateOnAppStore
                        wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                        textFormat: TextEdit.PlainText
                        font: ratingDialog_.infoFont
                        color: "black"
                        selectionColor: "#52a2ff"
                        selectedTextColor: "black"
                        selectByMouse: true
                        selectByKeyboard: true
                        background: null
                    }
                }

                Text {
                    id: dialogReplyLabel
                    objectName: "dialogReplyLabel"
                    anchors.left: textColumn_.left
                    anchors.right: textColumn_.right
                    anchors.bottom: dialogReplyInput.top
                    anchors.bottomMargin: 4 * ratingDialog_.pixelScaleFactor
                    wrapMode: Text.WordWrap
                    text: ratingDialog_.replyText
                    textFormat: Text.PlainText
                    font: ratingDialog_.infoFont
                    renderType: ratingDialog_._globalFontRenderType
                    visible: !ratingDialog_.forkRateOnAppStore
                }

                TextField {
                    id: dialogReplyInput
                    objectName: "dialogReplyInput"
                    anchors.left: textColumn_.left
                    anchors.right: textColumn_.right
                    anchors.bottom: dialogButtonRow.top
                    anchors.bottomMargin: 20 * ratingDialog_.pixelScaleFactor
                    height: ratingDialog_.buttonFontSize + 16 * ratingDialog_.pixelScaleFactor
                    leftPadding: 6 * ratingDialog_.pixelScaleFactor
                    rightPadding: 6 * ratingDialog_.pixelScaleFactor
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    font: ratingDialog_.infoFont
                    selectByMouse: true
                    selectionColor: "#52a2ff"
                    selectedTextColor: "black"
                    visible: !ratingDialog_.forkRateOnAppStore
                    background: Rectangle {
                        color: "transparent"
                        border.color: "#909090"
                        border.width: 1
                    }
                }

                RowLayout {
                    id: dialogButtonRow
                    objectName: "dialogButtonRow"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 0
                    height: (ratingDialog_.mobile_ ? 42 : 26) * ratingDialog_.pixelScaleFactor

                    XADialogButton {
                        id: infoButton
                        objectName: "dialogInfoButton"
                        text: ratingDialog_.infoButtonLabel
                        visible: text !== ""
                        pixelScaleFactor: ratingDialog_.pixelScaleFactor
                        wideDisplaySize: ratingDialog_.wideDisplaySize
                        _globalFontRenderType: ratingDialog_._globalFontRenderType
                        Layout.preferredWidth: calcImplicitWidth()
                        onClicked: ratingDialog_.infoButtonClicked()
                    }
                    Rectangle {
                        id: infoButtonSpacer
                        objectName: "infoButtonSpacer"
                        visible: infoButton.text !== ""
                        color: "transparent"
                        Layout.preferredHeight: 12 * ratingDialog_.pixelScaleFactor
                        Layout.preferredWidth: ratingDialog_.mobile_
                                               ? Math.max(0, dialogContentInnerFrame_.width - 16 * ratingDialog_.pixelScaleFactor
                                                          - infoButton.implicitWidth - cancelButton.implicitWidth
                                                          - confirmButton.implicitWidth)
                                               : 32 * ratingDialog_.pixelScaleFactor
                    }
                    XADialogButton {
                        id: cancelButton
                        objectName: "dialogCancelButton"
                        text: ratingDialog_.cancelButtonLabel
                        visible: text !== ""
                        pixelScaleFactor: ratingDialog_.pixelScaleFactor
                        wideDisplaySize: ratingDialog_.wideDisplaySize
                        _globalFontRenderType: ratingDialog_._globalFontRenderType
                        Layout.preferredWidth: calcImplicitWidth()
                        onClicked: ratingDialog_.reject()
                    }
                    XADialogButton {
                        id: confirmButton
                        objectName: "dialogConfirmButton"
                        text: ratingDialog_.confirmButtonLabel
                        visible: text !== ""
                        isDefault: true
                        pixelScaleFactor: ratingDialog_.pixelScaleFactor
                        wideDisplaySize: ratingDialog_.wideDisplaySize
                        _globalFontRenderType: ratingDialog_._globalFontRenderType
                        Layout.preferredWidth: calcImplicitWidth()
                        enabled: ratingDialog_.canConfirm
                        opacity: enabled ? 1 : 0.4
                        onClicked: ratingDialog_.accept()
                    }
                }
            }
        }
    }
}
