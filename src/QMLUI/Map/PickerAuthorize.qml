import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "Widgets"

// Authorising for a protection level with its password, or dropping the authorisation. The pop-over
// only collects the password and reports the choice; the host checks it natively. The typed text
// lives in the field alone and is cleared whenever the pop-over is shown or hidden.
PopOver4Picker {
    id: pickerCloudLogin

    property int authenticationLevel: 0
    property string message: ""
    enabled: true

    property font signatureFont: XATheme.lightFont(16 * pixelScaleFactor)
    property font headerFont: XATheme.lightFont(18 * pixelScaleFactor)
    property font subheaderFont: XATheme.regularFont(18 * pixelScaleFactor)
    property font buttonFont: XATheme.lightFont(16 * pixelScaleFactor)
    property font termsbuttonFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font infobuttonFont: XATheme.regularFont(12 * pixelScaleFactor)
    property font messageFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font inputFont: XATheme.lightFont(18 * pixelScaleFactor)
    property int buttonRadius: _os === "osx" ? 2 * pixelScaleFactor : _os === "ios" ? 3 * pixelScaleFactor : 0

    signal authorizeButtonPressed(string password)
    signal deauthorizeButtonPressed()
    signal supportButtonPressed()

    function levelName(level) {
        switch (level) {
        case 1: return qsTr("L1: Controlled Unclassified")
        case 2: return qsTr("L2: Restricted")
        case 3: return qsTr("L3: Confidential")
        case 4: return qsTr("L4: Secret")
        case 5: return qsTr("L5: Top Secret")
        case 99: return qsTr("L99: Universal")
        default: return qsTr("L0: Unclassified")
        }
    }

    function authorizePressed() {
        if (authenticationLevel === 0)
            authorizeButtonPressed(inputPasswordTextField.text)
        else
            deauthorizeButtonPressed()
    }

    function resetInput() {
        inputPasswordTextField.text = ""
    }
    function activateFocus() {
        if (inputPasswordTextField.visible)
            inputPasswordTextField.setFocus()
    }

    // Text typed before a close must not wait there for the next person.
    onVisibleChanged: resetInput()

    // Never the key's text: it may be part of a password.
    Keys.enabled: true
    Keys.onPressed: {
        console.debug("PickerAuthorize key event")
        event.accepted = false
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * pickerCloudLogin.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: selectionRect
            objectName: "selectionRect"
            anchors.fill: parent
            anchors.topMargin: 1 * pickerCloudLogin.pixelScaleFactor
            color: "transparent"

            Rectangle {
                id: titleBarRect
                objectName: "titleBarRect"
                height: 32 * pickerCloudLogin.pixelScaleFactor
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: 1 * pickerCloudLogin.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 2 * pickerCloudLogin.pixelScaleFactor
                color: "transparent"

                Text {
                    objectName: "titleText"
                    anchors.fill: parent
                    text: qsTr("BRINDLEWAX")
                    color: "#dddddd"
                    font: pickerCloudLogin.signatureFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudLogin.fontRenderType
                }
            }

            Item {
                id: page1
                objectName: "page1"
                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudLogin.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudLogin.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudLogin.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudLogin.pixelScaleFactor

                Rectangle {
                    id: pageHeaderRect
                    objectName: "pageHeaderRect"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    color: "transparent"

                    Text {
                        objectName: "pageHeaderText"
                        anchors.fill: parent
                        text: pickerCloudLogin.authenticationLevel === 0 ? qsTr("SECURITY") : qsTr("AUTHORIZED")
                        color: "#c1403d"
                        font: pickerCloudLogin.signatureFont
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType
                    }
                }

                Text {
                    objectName: "levelNameText"
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    visible: pickerCloudLogin.authenticationLevel !== 0
                    text: pickerCloudLogin.levelName(pickerCloudLogin.authenticationLevel)
                    color: "#444444"
                    font: pickerCloudLogin.subheaderFont
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudLogin.fontRenderType
                }

                PickerCloudInputField {
                    id: inputPasswordTextField
                    objectName: "inputPasswordTextField"
                    anchors.top: parent.top
                    anchors.topMargin: 42 * pickerCloudLogin.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    visible: pickerCloudLogin.authenticationLevel === 0
                    passwordInput: true
                    placeholder: qsTr("password")
                    font: pickerCloudLogin.inputFont
                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                    onReturnPressed: pickerCloudLogin.authorizePressed()
                }

                PickerCloudButton {
                    id: signupButton
                    objectName: "signupButton"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 24 * pickerCloudLogin.pixelScaleFactor
                    height: 42 * pickerCloudLogin.pixelScaleFactor
                    radius: pickerCloudLogin.buttonRadius
                    labelColor: "white"
                    labelFont: pickerCloudLogin.buttonFont
                    renderType: pickerCloudLogin.fontRenderType
                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                    text: pickerCloudLogin.authenticationLevel === 0 ? qsTr("AUTHORIZE") : qsTr("DE-AUTHORIZE")
                    onTriggered: pickerCloudLogin.authorizePressed()
                }

                Rectangle {
                    id: signupInfoButtonRect
                    objectName: "signupInfoButtonRect"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                    height: 14 * pickerCloudLogin.pixelScaleFactor
                    color: "transparent"

                    Text {
                        id: supportLink
                        objectName: "supportLink"
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.right: parent.right
                        text: qsTr("Problem authenticating?")
                        color: "#5291d2"
                        font: pickerCloudLogin.infobuttonFont
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        renderType: pickerCloudLogin.fontRenderType

                        MouseArea {
                            objectName: "supportLinkMouseArea"
                            anchors.fill: parent
                            onPressed: supportLink.color = "#0354bd"
                            onReleased: supportLink.color = "#5291d2"
                            onClicked: pickerCloudLogin.supportButtonPressed()
                        }
                    }
                }
            }

            Rectangle {
                id: inputAlertRect
                objectName: "inputAlertRect"
                anchors.left: parent.left
                anchors.leftMargin: 9 * pickerCloudLogin.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 9 * pickerCloudLogin.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 84 * pickerCloudLogin.pixelScaleFactor
                height: 48 * pickerCloudLogin.pixelScaleFactor
                color: "#B12B2E"
                border.color: "white"
                border.width: 1
                visible: inputAlertRectText.text !== ""

                Text {
                    id: inputAlertRectText
                    objectName: "inputAlertRectText"
                    anchors.fill: parent
                    text: pickerCloudLogin.message
                    textFormat: Text.PlainText
                    color: "white"
                    font: pickerCloudLogin.messageFont
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    renderType: pickerCloudLogin.fontRenderType
                }
            }
        }
    }
}
