import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "Widgets"

PopOver4Picker {
    id: pickerCloudLogin

    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property string taskByMailAddress: ""
    property var invitationModel: null
    property var activityModel: null
    property string page: "DEFAULT"
    property int buttonRadius: 0
    property font headerFont: XATheme.lightFont(18 * pixelScaleFactor)
    property font labelFont: XATheme.lightFont(13 * pixelScaleFactor)
    property font buttonFont: XATheme.lightFont(15 * pixelScaleFactor)

    signal signupButtonPressed(string email, string password)
    signal loginButtonPressed(string email, string password)
    signal logoutButtonPressed()
    signal optionsButtonPressed()
    signal supportButtonPressed()
    signal retrieveTaskByMailAddressButtonPressed(string email, string token)

    function showPage(newPage) {
        page = newPage
    }
    function resetLogin() {
        emailField.text = ""
        passwordField.text = ""
    }
    function resetLoginWithEmail(email, activate) {
        emailField.text = email
        passwordField.text = ""
        if (activate)
            passwordField.setFocus()
    }

    onVisibleChanged: passwordField.text = ""

    Column {
        anchors.fill: parent
        anchors.margins: 16 * pickerCloudLogin.pixelScaleFactor
        spacing: 10 * pickerCloudLogin.pixelScaleFactor

        Text {
            objectName: "cloudLoginHeader"
            width: parent.width
            text: pickerCloudLogin.baseEmail === "" ? qsTr("Sign in to the Cloud") : qsTr("Cloud Account")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: pickerCloudLogin.headerFont
            color: "#202020"
            renderType: pickerCloudLogin.fontRenderType
        }
        Text {
            objectName: "cloudLoginAccount"
            width: parent.width
            visible: pickerCloudLogin.baseEmail !== ""
            text: pickerCloudLogin.baseEmail
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideMiddle
            font: pickerCloudLogin.labelFont
            color: "#404040"
            renderType: pickerCloudLogin.fontRenderType
        }
        PickerCloudInputField {
            id: emailField
            objectName: "cloudLoginEmail"
            width: parent.width
            height: 36 * pickerCloudLogin.pixelScaleFactor
            visible: pickerCloudLogin.baseEmail === ""
            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
            placeholder: qsTr("E-mail")
            onTabPressed: passwordField.setFocus()
        }
        PickerCloudInputField {
            id: passwordField
            objectName: "cloudLoginPassword"
            width: parent.width
            height: 36 * pickerCloudLogin.pixelScaleFactor
            visible: pickerCloudLogin.baseEmail === ""
            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
            placeholder: qsTr("Password")
            passwordInput: true
            onBacktabPressed: emailField.setFocus()
            onReturnPressed: pickerCloudLogin.loginButtonPressed(emailField.text, passwordField.text)
        }
        PickerCloudButton {
            objectName: "cloudLoginButton"
            width: parent.width
            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
            labelFont: pickerCloudLogin.buttonFont
            renderType: pickerCloudLogin.fontRenderType
            text: pickerCloudLogin.baseEmail === "" ? qsTr("Sign In") : qsTr("Sign Out")
            onTriggered: {
                if (pickerCloudLogin.baseEmail === "")
                    pickerCloudLogin.loginButtonPressed(emailField.text, passwordField.text)
                else
                    pickerCloudLogin.logoutButtonPressed()
            }
        }
        PickerCloudButton {
            objectName: "cloudSignupButton"
            width: parent.width
            visible: pickerCloudLogin.baseEmail === ""
            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
            labelFont: pickerCloudLogin.buttonFont
            renderType: pickerCloudLogin.fontRenderType
            normalColor: "#8a8a8a"
            text: qsTr("Create Account")
            onTriggered: pickerCloudLogin.signupButtonPressed(emailField.text, passwordField.text)
        }
        PickerCloudButton {
            objectName: "cloudTaskByMailButton"
            width: parent.width
            visible: pickerCloudLogin.baseEmail !== ""
            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
            labelFont: pickerCloudLogin.buttonFont
            renderType: pickerCloudLogin.fontRenderType
            normalColor: "#8a8a8a"
            text: pickerCloudLogin.taskByMailAddress !== "" ? pickerCloudLogin.taskByMailAddress : qsTr("Tasks by Mail")
            onTriggered: pickerCloudLogin.retrieveTaskByMailAddressButtonPressed(pickerCloudLogin.baseEmail,
                                                                                 pickerCloudLogin.baseToken)
        }
        Text {
            objectName: "cloudLoginMessage"
            width: parent.width
            text: pickerCloudLogin.baseLoginMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: pickerCloudLogin.labelFont
            color: "#c1403d"
            renderType: pickerCloudLogin.fontRenderType
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24 * pickerCloudLogin.pixelScaleFactor
            Text {
                objectName: "cloudOptionsLink"
                text: qsTr("Options")
                textFormat: Text.PlainText
                font: pickerCloudLogin.labelFont
                color: "#4167c7"
                renderType: pickerCloudLogin.fontRenderType
                MouseArea { anchors.fill: parent; onClicked: pickerCloudLogin.optionsButtonPressed() }
            }
            Text {
                objectName: "cloudSupportLink"
                text: qsTr("Support")
                textFormat: Text.PlainText
                font: pickerCloudLogin.labelFont
                color: "#4167c7"
                renderType: pickerCloudLogin.fontRenderType
                MouseArea { anchors.fill: parent; onClicked: pickerCloudLogin.supportButtonPressed() }
            }
        }
    }
}
