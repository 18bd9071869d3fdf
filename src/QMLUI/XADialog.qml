import QtQuick 2.8
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.2
import QtQuick.Layouts 1.1
import com.brindlewax.XATheme 1.0
import "imports/XAComponents.2"

// The message box of the desktop roots: a window-modal question with a headline, a body text and up
// to three buttons. Every answer hides the window first and then reaches the dialog bridge through
// messageDialogHandler, which the bridge empties at the first call.
Dialog {
    id: messageDialog_
    objectName: "messageDialog_"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string iconPath: "qrc:/IC/icons/DialogIcon72px" + hidpi + ".png"
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property font titleFont
    property int titleFontSize: (buttonBarStyle === 4 ? 15 : 13) * pixelScaleFactor
    property font infoFont
    property int infoFontSize: buttonFontSize
    property int buttonFontSize: (buttonBarStyle === 4 ? 13 : 11) * pixelScaleFactor
    property int buttonBarHeight: 36 * pixelScaleFactor
    property int buttonHeight: 26 * pixelScaleFactor
    property int buttonBarStyle: {
        switch (XATheme.platformOS) {
        case "ios": return 1
        case "android": return 2
        case "osx": return 4
        default: return 3
        }
    }
    property int _globalFontRenderType: Text.NativeRendering
    // Set by every answer of the current showing; a window closed by its frame has none.
    property bool _answered: false

    visible: false
    // The dialog's window takes the content's size, whatever the texts.
    width: dialogContentFrame_.implicitWidth
    height: dialogContentFrame_.implicitHeight

    function loadFonts() {
        titleFont = XATheme.lightFont(titleFontSize)
        infoFont = XATheme.thinFont(infoFontSize)
    }

    function _hasHandler() {
        return typeof messageDialogHandler !== "undefined" && messageDialogHandler ? true : false
    }

    // The dialog's window takes the keys and stands over the window that asked, and over the
    // program's other windows (My Day, the quick add), where a window manager does not place it
    // itself: a dialog already made is shown again behind the windows opened since.
    function _presentWindow() {
        var dialogWindow = dialogContentFrame_.Window.window
        if (!visible || !dialogWindow)
            return
        var owner = dialogWindow.transientParent
        if (owner && owner.visible) {
            dialogWindow.x = owner.x + Math.round((owner.width - dialogWindow.width) / 2)
            dialogWindow.y = owner.y + Math.round((owner.height - dialogWindow.height) / 3)
        }
        // Offscreen there are no windows of the system's to stack.
        if (Qt.platform.pluginName !== "offscreen")
            dialogWindow.raise()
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
        dialogContentFrame_.forceActiveFocus()
    }

    // A close through the window frame ends the question as Escape does.
    function _answerUnansweredClose() {
        if (!visible && !_answered)
            reject()
    }

    onVisibleChanged: {
        console.debug("SHOW DIALOG with pixelScaleFactor " + pixelScaleFactor)
        if (visible) {
            _answered = false
            loadFonts()
            Qt.callLater(_presentWindow)
            dialogContentFrame_.forceActiveFocus()
        } else {
            Qt.callLater(_answerUnansweredClose)
        }
    }
    onAccepted: {
        _answered = true
        if (_hasHandler())
            messageDialogHandler.dialogConfirmButtonClicked()
    }
    onRejected: {
        _answered = true
        if (_hasHandler())
            messageDialogHandler.dialogCancelButtonClicked()
    }
    onHelp: {
        _answered = true
        if (_hasHandler())
            messageDialogHandler.dialogInfoButtonClicked()
        messageDialog_.close()
    }

    contentItem: FocusScope {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"
        implicitWidth: (messageDialog_.wideDisplaySize ? 460 : 320) * messageDialog_.pixelScaleFactor
        implicitHeight: (messageDialog_.wideDisplaySize ? 188 : 268) * messageDialog_.pixelScaleFactor
        focus: true

        Window.onActiveChanged: messageDialog_._takeKeyboard()
        Keys.enabled: true
        Keys.onReturnPressed: messageDialog_.accept()
        Keys.onEnterPressed: messageDialog_.accept()
        Keys.onEscapePressed: messageDialog_.reject()
        Keys.onBackPressed: messageDialog_.reject()

        Rectangle {
            id: dialogContentContainer_
            objectName: "dialogContentContainer_"
            anchors.fill: parent
            anchors.topMargin: messageDialog_.buttonBarStyle === 4 ? -1 : 0
            color: "transparent"

            Rectangle {
                id: dialogContentInnerFrame_
                objectName: "dialogContentInnerFrame_"
                anchors.fill: parent
                anchors.margins: 8 * messageDialog_.pixelScaleFactor
                color: "transparent"
                clip: true

                Image {
                    id: dialogIcon
                    objectName: "dialogIcon"
                    x: 12 * messageDialog_.pixelScaleFactor
                    y: 12 * messageDialog_.pixelScaleFactor
                    width: 72 * messageDialog_.pixelScaleFactor
                    height: 72 * messageDialog_.pixelScaleFactor
                    source: messageDialog_.iconPath
                }

                Text {
                    id: dialogTitleLabel
                    objectName: "dialogTitleLabel"
                    anchors.left: dialogIcon.right
                    anchors.leftMargin: 12 * messageDialog_.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 12 * messageDialog_.pixelScaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 12 * messageDialog_.pixelScaleFactor
                    text: messageDialog_.text
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    maximumLineCount: 1
                    font: messageDialog_.titleFont
                    renderType: messageDialog_._globalFontRenderType
                }

                Text {
                    id: dialogInformationLabel
                    objectName: "dialogInformationLabel"
                    anchors.left: dialogTitleLabel.left
                    anchors.right: dialogTitleLabel.right
                    anchors.top: dialogTitleLabel.bottom
                    anchors.topMargin: 12 * messageDialog_.pixelScaleFactor
                    // Ends above the buttons: a longer text is cut with an ellipsis there.
                    anchors.bottom: buttonBar.top
                    anchors.bottomMargin: 4 * messageDialog_.pixelScaleFactor
                    text: messageDialog_.informativeText
                    textFormat: Text.PlainText
                    // A path or name longer than a line breaks inside it.
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideRight
                    font: messageDialog_.infoFont
                    renderType: messageDialog_._globalFontRenderType
                }

                Rectangle {
                    id: buttonBar
                    objectName: "buttonBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: messageDialog_.buttonBarHeight
                    color: "transparent"

                    RowLayout {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        height: messageDialog_.buttonHeight

                        XADialogButton {
                            id: infoButton
                            objectName: "dialogInfoButton"
                            text: messageDialog_.infoButtonLabel
                            visible: text !== ""
                            pixelScaleFactor: messageDialog_.pixelScaleFactor
                            wideDisplaySize: messageDialog_.wideDisplaySize
                            _globalFontRenderType: messageDialog_._globalFontRenderType
                            buttonStyle: messageDialog_.buttonBarStyle
                            Layout.preferredWidth: calcImplicitWidth()
                            onClicked: messageDialog_.click(StandardButton.Help)
                        }
                        Rectangle {
                            id: infoButtonSpacer
                            objectName: "infoButtonSpacer"
                            visible: messageDialog_.infoButtonLabel !== ""
                            color: "transparent"
                            Layout.preferredWidth: 32 * messageDialog_.pixelScaleFactor
                            Layout.preferredHeight: 12 * messageDialog_.pixelScaleFactor
                        }
                        XADialogButton {
                            id: cancelButton
                            objectName: "dialogCancelButton"
                            text: messageDialog_.cancelButtonLabel
                            visible: text !== ""
                            pixelScaleFactor: messageDialog_.pixelScaleFactor
                            wideDisplaySize: messageDialog_.wideDisplaySize
                            _globalFontRenderType: messageDialog_._globalFontRenderType
                            buttonStyle: messageDialog_.buttonBarStyle
                            Layout.preferredWidth: calcImplicitWidth()
                            onClicked: messageDialog_.click(StandardButton.Abort)
                        }
                        XADialogButton {
                            id: confirmButton
                            objectName: "dialogConfirmButton"
                            text: messageDialog_.confirmButtonLabel
                            visible: text !== ""
                            isDefault: true
                            pixelScaleFactor: messageDialog_.pixelScaleFactor
                            wideDisplaySize: messageDialog_.wideDisplaySize
                            _globalFontRenderType: messageDialog_._globalFontRenderType
                            buttonStyle: messageDialog_.buttonBarStyle
                            Layout.preferredWidth: calcImplicitWidth()
                            onClicked: messageDialog_.click(StandardButton.Ok)
                        }
                    }
                }
            }
        }
    }
}
