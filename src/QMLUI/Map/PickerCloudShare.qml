import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "Widgets"

PopOver4Picker {
    id: pickerCloudShare

    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property var memberModel: null
    property int memberType: 2
    property string page: "DEFAULT"
    property int buttonRadius: 0
    property font headerFont: XATheme.lightFont(18 * pixelScaleFactor)
    property font labelFont: XATheme.lightFont(13 * pixelScaleFactor)
    property font buttonFont: XATheme.lightFont(15 * pixelScaleFactor)

    signal inviteButtonPressed(string name, string email, int memberType)
    signal optionsButtonPressed()
    signal supportButtonPressed()

    function showPage(newPage) {
        page = newPage
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16 * pickerCloudShare.pixelScaleFactor
        spacing: 10 * pickerCloudShare.pixelScaleFactor

        Text {
            objectName: "cloudShareHeader"
            width: parent.width
            text: qsTr("Share in the Cloud")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: pickerCloudShare.headerFont
            color: "#202020"
            renderType: pickerCloudShare.fontRenderType
        }
        PickerCloudInputField {
            id: nameField
            objectName: "cloudShareName"
            width: parent.width
            height: 36 * pickerCloudShare.pixelScaleFactor
            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
            placeholder: qsTr("Name")
            onTabPressed: emailField.setFocus()
        }
        PickerCloudInputField {
            id: emailField
            objectName: "cloudShareEmail"
            width: parent.width
            height: 36 * pickerCloudShare.pixelScaleFactor
            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
            placeholder: qsTr("E-mail")
            onBacktabPressed: nameField.setFocus()
        }
        PickerCloudButton {
            objectName: "cloudInviteButton"
            width: parent.width
            enabled: pickerCloudShare.baseEmail !== ""
            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
            labelFont: pickerCloudShare.buttonFont
            renderType: pickerCloudShare.fontRenderType
            text: qsTr("Invite")
            onTriggered: pickerCloudShare.inviteButtonPressed(nameField.text, emailField.text, pickerCloudShare.memberType)
        }
        Text {
            objectName: "cloudShareMessage"
            width: parent.width
            text: pickerCloudShare.baseEmail === "" ? qsTr("Sign in to the Cloud to share projects.")
                                                    : pickerCloudShare.baseLoginMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font: pickerCloudShare.labelFont
            color: "#606060"
            renderType: pickerCloudShare.fontRenderType
        }
        ListView {
            objectName: "cloudShareMembers"
            width: parent.width
            height: 160 * pickerCloudShare.pixelScaleFactor
            clip: true
            model: pickerCloudShare.memberModel
            delegate: Text {
                width: ListView.view.width
                text: (typeof name !== "undefined" ? name : "") + "  " + (typeof email !== "undefined" ? email : "")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: pickerCloudShare.labelFont
                renderType: pickerCloudShare.fontRenderType
            }
        }
    }
}
