import QtQuick 2.8
import com.brindlewax.XAGoogleOAuth 1.0
import "imports/XAComponents"
import "Map/Widgets"
import "Google/google_oauth.js" as OAuth

// A pop-over that signs the user in to Google for the import of Google Tasks. Google's pages open in
// the web browser; the pop-over never asks for a Google password. It emits loginDone each time it
// holds a new access token. Its host gives it the id google_oauth, provides settingsManager (which
// keeps the refresh token) and may renew the access token with refreshAccessToken instead of a new
// sign-in. The host hides it when its window loses the focus.
Item {
    id: googleImportRect

    signal loginDone()

    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool pickerShowHandle: qtPickerShowHandle
    property int pickerDirection: qtPickerDirection
    property string baseEmail: qtBaseEmail
    property string baseLoginMessage: qtBaseLoginMessage
    property bool enabled: true
    property int memberType: 0
    property int headerFontSize: 28
    property bool headerFontBold: true
    property string headerFontFamily: "Open Sans"
    property int buttonFontSize: 22
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int termsbuttonFontSize: 12
    property bool termsbuttonFontBold: false
    property string termsbuttonFontFamily: "Open Sans"
    property int infobuttonFontSize: 12
    property bool infobuttonFontBold: false
    property string infobuttonFontFamily: "Open Sans"
    property int messageFontSize: 12
    property bool messageFontBold: false
    property string messageFontFamily: "Open Sans"
    property int inputFontSize: 18
    property bool inputFontBold: false
    property string inputFontFamily: "Open Sans"
    // The page of the sign-in in progress, empty before one started.
    property string oauth_link: ""
    property bool authorized: accessToken !== ""
    property string accessToken: ""

    function login() {
        if (!googleSignIn.available) {
            baseLoginMessage = googleSignIn.unavailableText
            return
        }
        baseLoginMessage = ""
        oauth_link = OAuth.authorizationLink()
        if (oauth_link !== "")
            Qt.openUrlExternally(oauth_link)
    }

    function refreshAccessToken(refreshToken) {
        OAuth.refreshAccessToken(refreshToken)
    }

    function onPresetValuesCompleted() {
        console.debug("QML::AIGoogleImport::onPresetValuesCompleted: " + baseEmail)
    }

    onAccessTokenChanged: {
        console.debug("onAccessTokenChanged")
        if (accessToken !== "") {
            Qt.inputMethod.hide()
            loginDone()
        }
    }
    onBaseLoginMessageChanged: {
        if (baseLoginMessage === "") {
            inputAlertRect.visible = false
        } else {
            inputAlertRect.text = baseLoginMessage
            inputAlertRect.visible = true
        }
    }
    onWindowGotFocusChanged: {
        console.debug("QML::AIGoogleImport: focus changed.")
        if (windowGotFocus === "0")
            QtHandler.hide()
    }

    XAGoogleOAuth {
        id: googleSignIn
        objectName: "googleSignIn"
        onRedirected: OAuth.urlChanged(address)
        onTokensReceived: OAuth.tokensReceived(accessToken, refreshToken)
        onFailed: googleImportRect.baseLoginMessage = message
        onRefreshRejected: googleImportRect.baseLoginMessage = qsTr("Google no longer accepts this sign-in. Sign in again.")
    }

    XAPopOverFrame {
        color: "white"
        direction: googleImportRect.pickerDirection
        showHandle: googleImportRect.pickerShowHandle

        Rectangle {
            id: selectionRect
            anchors.fill: parent
            anchors.topMargin: 1
            color: "transparent"

            Rectangle {
                id: titleBarRect
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                height: 32
                color: "white"

                Text {
                    anchors.fill: parent
                    text: qsTr("GOOGLE TASKS IMPORT")
                    color: "#dddddd"
                    opacity: 0.7
                    font.family: "Open Sans"
                    font.bold: true
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item {
                id: page1
                objectName: "page1"
                anchors.fill: parent
                anchors.topMargin: 32
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                anchors.bottomMargin: 10

                Text {
                    id: pageMessage
                    objectName: "pageMessage"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 24
                    text: !googleSignIn.available ? googleSignIn.unavailableText
                        : googleImportRect.authorized ? qsTr("Signed in to Google.")
                        : googleImportRect.oauth_link !== ""
                          ? qsTr("Continue in your web browser: sign in to Google there and allow Plumdeck to read your tasks.")
                          : qsTr("Sign in to Google to import your task lists. The sign-in opens in your web browser; Plumdeck never sees your Google password.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    color: "#4d4d4d"
                    font.family: "Open Sans"
                    font.pixelSize: 14
                }

                PickerCloudButton {
                    id: signInButton
                    objectName: "signInButton"
                    anchors.top: pageMessage.bottom
                    anchors.topMargin: 24
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(280, parent.width)
                    radius: 3
                    text: googleImportRect.oauth_link !== "" && !googleImportRect.authorized
                          ? qsTr("Open the Sign-In Page Again") : qsTr("Sign In with Google")
                    labelFont.family: "Open Sans"
                    labelFont.pixelSize: 14
                    visible: googleSignIn.available
                    onTriggered: googleImportRect.login()
                }
            }

            Rectangle {
                id: inputAlertRect
                objectName: "inputAlertRect"
                property alias text: inputAlertRectText.text
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130
                anchors.right: parent.right
                anchors.rightMargin: 9
                height: 20
                width: Math.min(inputAlertRectText.implicitWidth, parent.width - 18) + 10
                color: "#B12B2E"
                border.width: 1
                border.color: "white"
                visible: false

                Text {
                    id: inputAlertRectText
                    objectName: "inputAlertRectText"
                    anchors.fill: parent
                    text: ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 13
                    font.bold: false
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
