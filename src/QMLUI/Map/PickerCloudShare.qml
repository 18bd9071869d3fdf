import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0
import "Widgets"

// Sharing the shown list through the cloud: its members, an invite form, or a note that the list
// cannot be shared or that nobody is signed in. The account handler decides which list can be
// shared and chooses the page; the invitation leaves as a signal that the host forwards.
PopOver4Picker {
    id: pickerCloudShare

    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property alias memberModel: memberList.model

    // The height the pages are laid out for: a shorter pop-over (a small window) scrolls them.
    property real naturalHeight: 0
    property bool loggedIn: baseToken !== "" && baseToken !== "deactivated"
    property int memberType: 0
    property bool signatureBackEnabled: false
    property string signatureBackToPage_: "DEFAULT"
    property string lastPage_: "DEFAULT"

    property font signatureFont: XATheme.lightFont(15 * pixelScaleFactor)
    property color signatureColor: "#666666"
    property font subheaderFont: XATheme.lightFont(17 * pixelScaleFactor)
    property font buttonFont: XATheme.lightFont(16 * pixelScaleFactor)
    property font messageFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font inputFont: XATheme.lightFont(18 * pixelScaleFactor)
    property color infoColor: "#5291d2"
    property int buttonRadius: _os === "osx" ? 2 * pixelScaleFactor : _os === "ios" ? 3 * pixelScaleFactor : 0
    property color memberTypeColorSelected: "#335291d2"
    property color memberTypeBorderColorSelected: "#5291d2"
    property color memberTypeColorDeselected: "#f8f8f8"

    signal inviteButtonPressed(string name, string email, int memberType)
    // The "not logged in" page's button: the host opens the sign-in.
    signal signInRequested()

    function showPage(page) {
        signatureBackEnabled = false
        var shown = page
        if (page !== "INVITE" && page !== "MEMBERS" && page !== "NON-SHAREABLE" && page !== "NOT-LOGGED-IN")
            shown = loggedIn ? "MEMBERS" : "NOT-LOGGED-IN"
        page1.visible = shown === "MEMBERS"
        page2.visible = shown === "INVITE"
        page3.visible = shown === "NON-SHAREABLE"
        page4.visible = shown === "NOT-LOGGED-IN"
        if (shown === "INVITE") {
            signatureBackEnabled = true
            signatureBackToPage_ = lastPage_
            // The address is typed into its field, not to the tasks beneath.
            inputInviteEmailTextField.setFocus()
        }
        lastPage_ = page
    }

    function signatureBackPressed() {
        console.debug("QML::PickerCloudShare::signatureBackPressed()")
        showPage(signatureBackToPage_)
    }

    function showAlert_(text) {
        inputAlertRect.text = text
        inputAlertRect.visible = true
    }

    function invitePressed() {
        var email = inputInviteEmailTextField.text
        var name = inputInviteNameTextField.text
        if (name.length < 3) {
            showAlert_(qsTr("Name too short."))
            return
        }
        if (email.length < 6 || email.indexOf("@") < 0 || email.indexOf(".") < 0) {
            showAlert_(qsTr("Email not valid."))
            return
        }
        if (email.toLowerCase() === baseEmail.toLowerCase()) {
            showAlert_(qsTr("Invitation to self."))
            return
        }
        if (QtCloudLoginHandler.isCurrentProjectSharedForMember(email)) {
            showAlert_(qsTr("Already invited."))
            return
        }
        // Hidden before the invitation goes: a failure it reports at once stays on screen.
        inputAlertRect.visible = false
        inviteButtonPressed(name, email, memberType)
        // A failure the handler said at once keeps what was typed on screen, to be sent again.
        if (inputAlertRect.visible)
            return
        inputInviteNameTextField.text = ""
        inputInviteEmailTextField.text = ""
        memberType = 0
        memberTypeButton_.segmentSelected = 0
        showPage("MEMBERS")
    }

    onBaseLoginMessageChanged: {
        if (baseLoginMessage == "") {
            inputAlertRect.visible = false
            return
        }
        inputAlertRect.text = baseLoginMessage
        inputAlertRect.visible = true
    }

    // Never the key's text: it may be typed into a field.
    Keys.enabled: true
    Keys.onPressed: {
        console.debug("QML::PickerCloudShare::Keys.onPressed")
        event.accepted = false
    }

    Component.onCompleted: showPage("MEMBERS")

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * pickerCloudShare.pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: selectionRect
            objectName: "selectionRect"
            anchors.fill: parent
            anchors.topMargin: 1 * pickerCloudShare.pixelScaleFactor
            color: "transparent"

            Rectangle {
                id: titleBarRect
                objectName: "titleBarRect"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: 1 * pickerCloudShare.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 2 * pickerCloudShare.pixelScaleFactor
                height: 32 * pickerCloudShare.pixelScaleFactor
                color: "transparent"

                Item {
                    objectName: "backArea"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 32 * pickerCloudShare.pixelScaleFactor
                    visible: pickerCloudShare.signatureBackEnabled

                    Image {
                        anchors.centerIn: parent
                        width: 20 * pickerCloudShare.pixelScaleFactor
                        height: 20 * pickerCloudShare.pixelScaleFactor
                        source: "pics/LeftArrow20px" + pickerCloudShare.hidpi + ".png"
                    }
                }

                Text {
                    objectName: "titleText"
                    anchors.fill: parent
                    anchors.leftMargin: 32 * pickerCloudShare.pixelScaleFactor
                    anchors.rightMargin: 32 * pickerCloudShare.pixelScaleFactor
                    text: pickerCloudShare.loggedIn ? pickerCloudShare.baseEmail.toUpperCase() : qsTr("BRINDLEWAX NIMBO5")
                    textFormat: Text.PlainText
                    font: pickerCloudShare.signatureFont
                    color: pickerCloudShare.signatureColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideMiddle
                    renderType: pickerCloudShare.fontRenderType
                }

                MouseArea {
                    objectName: "titleMouseArea"
                    anchors.fill: parent
                    visible: pickerCloudShare.signatureBackEnabled
                    onClicked: pickerCloudShare.signatureBackPressed()
                }
            }

            Flickable {
                id: contentScroll_
                objectName: "contentScroll_"
                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudShare.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudShare.pixelScaleFactor
                anchors.bottomMargin: 10 * pickerCloudShare.pixelScaleFactor
                contentWidth: width
                // Scrolled, a page's rows and its button follow one another without the room of the full
                // height between them; the member list takes the room the full height gives it.
                readonly property real pageRowsHeight_: {
                    var s = pickerCloudShare.pixelScaleFactor
                    if (page2.visible)
                        return (192 + 12 + 42 + 4) * s
                    if (page3.visible)
                        return page3.implicitHeight
                    if (page4.visible)
                        return notLoggedInText_.implicitHeight + (12 + 42 + 4) * s
                    return height + Math.max(0, pickerCloudShare.naturalHeight - pickerCloudShare.height)
                }
                contentHeight: Math.max(height, pageRowsHeight_)
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: interactive
                // Shown while the pages scroll: the buttons below the fold are not seen otherwise.
                ScrollBar.vertical: ScrollBar { policy: contentScroll_.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

                Item {
                    id: contentArea_
                    objectName: "contentArea_"
                    width: contentScroll_.contentWidth
                    height: contentScroll_.contentHeight

                    // ---- members ----
                    Item {
                        id: page1
                        objectName: "page1"
                        anchors.fill: parent

                        PickerCloudPageHeader {
                            objectName: "pageHeaderRect"
                            text: qsTr("PROJECT MEMBERS")
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            font: pickerCloudShare.subheaderFont
                            textColor: pickerCloudShare.infoColor
                            renderType: pickerCloudShare.fontRenderType
                        }

                        Rectangle {
                            objectName: "memberListSeparator"
                            y: 42 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.leftMargin: 1 * pickerCloudShare.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 1 * pickerCloudShare.pixelScaleFactor
                            height: 1 * pickerCloudShare.pixelScaleFactor
                            color: "#803875d7"
                        }

                        GridView {
                            id: memberList
                            objectName: "memberList"
                            anchors.top: parent.top
                            anchors.topMargin: 43 * pickerCloudShare.pixelScaleFactor
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 76 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            cellWidth: width
                            cellHeight: 48 * pickerCloudShare.pixelScaleFactor
                            clip: true
                            highlight: PickerCloudListHighlight {
                                objectName: "backgroundMemberListSelection"
                                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            }
                            delegate: PickerCloudShareMemberBrowserDelegate {
                                width: memberList.cellWidth
                                height: memberList.cellHeight
                                pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            }
                        }

                        PickerCloudButton {
                            id: inviteButton
                            objectName: "inviteButton"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudShare.pixelScaleFactor
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            text: qsTr("INVITE >")
                            labelColor: "white"
                            labelFont: pickerCloudShare.buttonFont
                            renderType: pickerCloudShare.fontRenderType
                            radius: pickerCloudShare.buttonRadius
                            onTriggered: pickerCloudShare.showPage("INVITE")
                        }
                    }

                    // ---- invite form ----
                    Item {
                        id: page2
                        objectName: "page2"
                        anchors.fill: parent
                        visible: false

                        PickerCloudPageHeader {
                            objectName: "page2HeaderRect"
                            text: qsTr("INVITE")
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            font: pickerCloudShare.subheaderFont
                            textColor: pickerCloudShare.infoColor
                            renderType: pickerCloudShare.fontRenderType
                        }

                        PickerCloudInputField {
                            id: inputInviteEmailTextField
                            objectName: "inputInviteEmailTextField"
                            y: 42 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudShare.pixelScaleFactor
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            _globalFontRenderType: pickerCloudShare.fontRenderType
                            font: pickerCloudShare.inputFont
                            placeholder: qsTr("email address")
                            onTabPressed: inputInviteNameTextField.setFocus()
                            onBacktabPressed: inputInviteNameTextField.setFocus()
                            onReturnPressed: pickerCloudShare.invitePressed()
                        }

                        PickerCloudInputField {
                            id: inputInviteNameTextField
                            objectName: "inputInviteNameTextField"
                            y: 96 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudShare.pixelScaleFactor
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            _globalFontRenderType: pickerCloudShare.fontRenderType
                            font: pickerCloudShare.inputFont
                            placeholder: qsTr("name")
                            onTabPressed: inputInviteEmailTextField.setFocus()
                            onBacktabPressed: inputInviteEmailTextField.setFocus()
                            onReturnPressed: pickerCloudShare.invitePressed()
                        }

                        PickerCloudSegmentedButton {
                            id: memberTypeButton_
                            objectName: "memberTypeButton_"
                            y: 150 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudShare.pixelScaleFactor
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            layoutStyleFramed: true
                            segment0Title: qsTr("Team Member")
                            segment1Title: qsTr("Project Manager")
                            pickerButtonFont: pickerCloudShare.subheaderFont
                            pickerButtonColor: pickerCloudShare.infoColor
                            pickerButtonDeselectedColor_: pickerCloudShare.infoColor
                            tabPanelMarkerColor: pickerCloudShare.memberTypeColorDeselected
                            frameBackgroundColor: pickerCloudShare.memberTypeColorDeselected
                            frameBorderColor: pickerCloudShare.memberTypeBorderColorSelected
                            selectedSegmentColor: pickerCloudShare.memberTypeColorSelected
                            deselectedSegmentColor: "transparent"
                            onTriggered: {
                                segmentSelected = newSegment
                                pickerCloudShare.memberType = newSegment
                            }
                        }

                        PickerCloudButton {
                            objectName: "inviteNowButton"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudShare.pixelScaleFactor
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            text: qsTr("INVITE NOW!")
                            labelColor: "white"
                            labelFont: pickerCloudShare.buttonFont
                            renderType: pickerCloudShare.fontRenderType
                            radius: pickerCloudShare.buttonRadius
                            onTriggered: pickerCloudShare.invitePressed()
                        }
                    }

                    // ---- notes: not shareable, not signed in ----
                    Text {
                        id: page3
                        objectName: "page3"
                        anchors.fill: parent
                        visible: false
                        // Our own text: the first line bold.
                        textFormat: Text.StyledText
                        text: qsTr("<b>NOT SHAREABLE</b><br/>This list cannot be shared<br/>with other users.")
                        font: pickerCloudShare.messageFont
                        color: "black"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap
                        clip: true
                        renderType: pickerCloudShare.fontRenderType
                    }

                    Item {
                        id: page4
                        objectName: "page4"
                        anchors.fill: parent
                        visible: false

                        Text {
                            id: notLoggedInText_
                            objectName: "notLoggedInText"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: signInButton.top
                            textFormat: Text.StyledText
                            text: qsTr("<b>NOT LOGGED IN</b><br/>You can only share lists<br/>with Brindlewax NIMBO5.<br/>Please log in first.")
                            font: pickerCloudShare.messageFont
                            color: "black"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            clip: true
                            renderType: pickerCloudShare.fontRenderType
                        }
                        // The sign-in is offered where it is asked for.
                        PickerCloudButton {
                            id: signInButton
                            objectName: "signInButton"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4 * pickerCloudShare.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudShare.pixelScaleFactor
                            pixelScaleFactor: pickerCloudShare.pixelScaleFactor
                            text: qsTr("LOG IN")
                            labelColor: "white"
                            labelFont: pickerCloudShare.buttonFont
                            renderType: pickerCloudShare.fontRenderType
                            radius: pickerCloudShare.buttonRadius
                            onTriggered: pickerCloudShare.signInRequested()
                        }
                    }
                }
            }

            Rectangle {
                id: inputAlertRect
                objectName: "inputAlertRect"
                property alias text: inputAlertRectText.text
                anchors.right: parent.right
                anchors.rightMargin: 9 * pickerCloudShare.pixelScaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 130 * pickerCloudShare.pixelScaleFactor
                width: inputAlertRectText.implicitWidth + 10 * pickerCloudShare.pixelScaleFactor
                height: 20 * pickerCloudShare.pixelScaleFactor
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
                    color: "white"
                    font: pickerCloudShare.messageFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    renderType: pickerCloudShare.fontRenderType
                }
            }
        }
    }
}
