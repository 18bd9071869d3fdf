import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0
import "Widgets"

// The cloud account pop-over: log-in and sign-up forms while nobody is signed in; the invitations,
// the recent activity, the task-by-mail address and sign-out for a signed-in account. It talks to
// no network itself: it checks the input and hands every request to its host or to the account
// handler. Passwords, tokens and addresses never reach the log.
PopOver4Picker {
    id: pickerCloudLogin

    property string baseEmail: ""
    property string baseToken: ""
    property string baseLoginMessage: ""
    property string taskByMailAddress: ""
    property alias invitationModel: invitationList.model
    property alias activityModel: activityList.model

    // The height the pages are laid out for: a shorter pop-over (a small window) scrolls them.
    property real naturalHeight: 0
    property bool loggedIn: baseToken !== "" && baseToken !== "deactivated"
    property bool signatureBackEnabled: false
    property string signatureBackToPage_: "DEFAULT"
    property string lastPage_: "DEFAULT"
    // A log-in is on its way: the handler's answer to it is a failure that stays, not a passing note.
    property bool loginPending_: false
    // What the cloud sync reports (failures, changes waiting or refused); empty while it works.
    property string syncStatusText: ""

    readonly property bool mobile_: _os === "ios" || _os === "android"
    property font signatureFont: XATheme.lightFont(15 * pixelScaleFactor)
    property color signatureColor: "#666666"
    property font subheaderFont: XATheme.lightFont(17 * pixelScaleFactor)
    property font buttonFont: XATheme.lightFont(16 * pixelScaleFactor)
    property font actionFont: XATheme.lightFont(14 * pixelScaleFactor)
    property font termsbuttonFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font taskbymailbuttonFont: XATheme.thinFont(12 * pixelScaleFactor)
    property font messageFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font inputFont: XATheme.lightFont(18 * pixelScaleFactor)
    property color infoColor: "#5291d2"
    property color alertColor: "#c1403d"
    property color alertHoverColor: "#c6514e"
    property color alertPressColor: "#b03b38"
    property int infobuttonHeight: (mobile_ ? 32 : 14) * pixelScaleFactor
    property int buttonRadius: _os === "osx" ? 2 * pixelScaleFactor : _os === "ios" ? 3 * pixelScaleFactor : 0
    property string termsPageUrl_: "https://www.brindlewax.com/privacy.php"

    signal signupButtonPressed(string email, string password)
    signal loginButtonPressed(string email, string password)
    signal logoutButtonPressed()
    signal optionsButtonPressed()
    signal supportButtonPressed()
    signal retrieveTaskByMailAddressButtonPressed(string email, string token)

    function showPage(page) {
        signatureBackEnabled = false
        var login = function(segment) {
            getinPage_.visible = true
            getinPageSegmentedButton_.segmentSelected = segment
            page1.visible = segment === 0
            page2.visible = segment === 1
            taskByMailPage_.visible = false
            statusPage_.visible = false
        }
        if (page === "SIGNUP") {
            login(1)
        } else if (page === "LOGIN") {
            login(0)
        } else if (page === "TASKBYMAIL") {
            getinPage_.visible = false
            page1.visible = false
            page2.visible = false
            taskByMailPage_.visible = true
            statusPage_.visible = false
            signatureBackEnabled = true
            signatureBackToPage_ = lastPage_
        } else if (page === "INVITATIONS") {
            getinPage_.visible = false
            page1.visible = true
            page2.visible = false
            taskByMailPage_.visible = false
            statusPage_.visible = true
        } else if (loggedIn) {
            getinPage_.visible = false
            taskByMailPage_.visible = false
            statusPage_.visible = true
        } else {
            login(0)
        }
        lastPage_ = page
    }

    function signatureBackPressed() {
        console.debug("QML::PickerCloudLogin::signatureBackPressed()")
        // The task-by-mail page's answer stays with it.
        loginPending_ = false
        setLoginMessage_("")
        inputAlertRect.visible = false
        showPage(signatureBackToPage_)
    }

    // The pop-over's own messages (the clearing, the copy confirmation) go through the account
    // handler while it shows the handler's message, so the host's binding stays and the handler's
    // next message shows again, also when its text is the same.
    function setLoginMessage_(text) {
        if (typeof QtCloudLoginHandler !== "undefined" && QtCloudLoginHandler
                && QtCloudLoginHandler.baseLoginMessage === baseLoginMessage)
            QtCloudLoginHandler.baseLoginMessage = text
        if (baseLoginMessage !== text)
            baseLoginMessage = text
    }

    // A failed input check: it stays until something hides the banner.
    function showAlert_(text) {
        inputAlertRect.text = text
        inputAlertRect.visible = true
    }

    function stopProgress_() {
        loginButton.showProgressIndicator = false
        registerSignupButton.showProgressIndicator = false
    }

    function loginPressed() {
        if (loggedIn)
            return
        if (inputEmailTextField.text.length < 6) {
            showAlert_(qsTr("Email not valid."))
            return
        }
        if (inputPasswordTextField.text.length < 6) {
            showAlert_(qsTr("Password not valid."))
            return
        }
        inputAlertRect.visible = false
        loginButton.showProgressIndicator = true
        loginPending_ = true
        loginButtonPressed(inputEmailTextField.text, inputPasswordTextField.text)
    }

    function registerPressed_() {
        var email = inputSignupEmailTextField.text
        var password = inputSignupPasswordTextField.text
        var confirmation = inputSignupConfirmPasswordTextField.text
        console.debug("QML::PickerCloudLogin::registerSignupButton triggered: " + email.length + " - " + password.length
                      + " - " + confirmation.length)
        if (email.length < 6)
            showAlert_(qsTr("Email not valid."))
        else if (password.length < 6)
            showAlert_(qsTr("Password not valid."))
        else if (confirmation.length < 6)
            showAlert_(qsTr("Confirmation not valid."))
        else if (confirmation !== password)
            showAlert_(qsTr("Passwords don't match."))
        else if (!inputSignupConfirmTermsSelection.termsAccepted)
            showAlert_(qsTr("Terms not accepted."))
        else
            signupPressed()
    }

    function signupPressed() {
        registerSignupButton.showProgressIndicator = true
        inputAlertRect.visible = false
        // The answer stays, as a log-in's does: a refusal or no reply gone after two seconds was missed.
        loginPending_ = true
        signupButtonPressed(inputSignupEmailTextField.text, inputSignupPasswordTextField.text)
    }

    // The answer stays, as a log-in's does: a failure gone after two seconds was missed. The last
    // answer goes first, so the same text again shows as this request's.
    function retrieveTaskByMailPressed_() {
        setLoginMessage_("")
        loginPending_ = true
        retrieveTaskByMailAddressButtonPressed(baseEmail, baseToken)
    }

    function resetLogin() {
        console.debug("QML::PickerCloudLogin::resetLogin")
        inputAlertRect.visible = false
        loginButton.showProgressIndicator = false
        inputPasswordTextField.text = ""
    }

    function resetLoginWithEmail(email, activate) {
        console.debug("QML::PickerCloudLogin::resetLoginWithEmail activate: " + activate)
        inputEmailTextField.text = email
        inputPasswordTextField.text = ""
        if (activate)
            inputEmailTextField.setFocus()
        showPage("LOGIN")
    }

    function initFocus() {
        console.debug("QML::PickerCloudLogin::initFocus")
        inputEmailTextField.setFocus()
        inputEmailTextField.selectAll()
    }

    function onPresetValuesCompleted() {
        console.debug("QML::PickerCloudLogin::onPresetValuesCompleted")
    }

    // The controller has no hide operation; where it gets one, a page opened outside closes the pop-over.
    function hideThroughHandler_() {
        if (typeof QtHandler !== "undefined" && QtHandler && typeof QtHandler.hide === "function")
            QtHandler.hide()
    }

    onBaseLoginMessageChanged: {
        console.debug("PickerCloudLogin onBaseLoginMessageChanged")
        if (baseLoginMessage === "") {
            inputAlertRect.visible = false
            return
        }
        inputAlertRect.text = baseLoginMessage
        inputAlertRect.visible = true
        if (loginPending_) {
            // Stays until the next attempt or something else hides the banner.
            loginPending_ = false
            inputAlertRectTimer.stop()
        } else if (!inputAlertRectTimer.running) {
            inputAlertRectTimer.start()
        }
        stopProgress_()
    }
    onBaseTokenChanged: {
        if (baseToken.length > 0) {
            loginPending_ = false
            inputAlertRect.visible = false
            stopProgress_()
        }
    }
    onTaskByMailAddressChanged: {
        console.debug("PickerCloudLogin onTaskByMailAddressChanged")
        // An address is the answer: the note that comes with it passes.
        if (taskByMailAddress !== "")
            loginPending_ = false
    }

    // Never the key's text: it may be part of a password.
    Keys.enabled: true
    Keys.onPressed: {
        console.debug("QML::PickerCloudLogin::Keys.onPressed")
        event.accepted = false
    }

    Component.onCompleted: showPage("LOGIN")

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
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: 1 * pickerCloudLogin.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 2 * pickerCloudLogin.pixelScaleFactor
                height: 32 * pickerCloudLogin.pixelScaleFactor
                color: "transparent"

                Item {
                    objectName: "backArea"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 32 * pickerCloudLogin.pixelScaleFactor
                    visible: pickerCloudLogin.signatureBackEnabled

                    Image {
                        anchors.centerIn: parent
                        width: 20 * pickerCloudLogin.pixelScaleFactor
                        height: 20 * pickerCloudLogin.pixelScaleFactor
                        source: "pics/LeftArrow20px" + pickerCloudLogin.hidpi + ".png"
                    }
                }

                Text {
                    objectName: "titleText"
                    anchors.fill: parent
                    anchors.leftMargin: 32 * pickerCloudLogin.pixelScaleFactor
                    anchors.rightMargin: 32 * pickerCloudLogin.pixelScaleFactor
                    text: pickerCloudLogin.loggedIn ? pickerCloudLogin.baseEmail.toUpperCase() : qsTr("BRINDLEWAX NIMBO5")
                    textFormat: Text.PlainText
                    font: pickerCloudLogin.signatureFont
                    color: pickerCloudLogin.signatureColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideMiddle
                    renderType: pickerCloudLogin.fontRenderType
                }

                MouseArea {
                    objectName: "titleMouseArea"
                    anchors.fill: parent
                    enabled: pickerCloudLogin.signatureBackEnabled
                    onClicked: pickerCloudLogin.signatureBackPressed()
                }
            }

            Flickable {
                id: contentScroll_
                objectName: "contentScroll_"
                anchors.fill: parent
                anchors.topMargin: 32 * pickerCloudLogin.pixelScaleFactor
                anchors.leftMargin: 10 * pickerCloudLogin.pixelScaleFactor
                anchors.rightMargin: 10 * pickerCloudLogin.pixelScaleFactor
                // The banner takes its room below the page, which moves its buttons up, instead of
                // lying over them.
                anchors.bottomMargin: inputAlertRect.visible
                                      ? inputAlertRect.anchors.bottomMargin + inputAlertRect.height
                                        + 2 * pickerCloudLogin.pixelScaleFactor
                                      : 10 * pickerCloudLogin.pixelScaleFactor
                contentWidth: width
                // The rows of a form page one above the other, its foot (options link and button) after
                // them: scrolled, the page keeps no gap between the two. The status page's lists take
                // the room the pop-over's full height gives them.
                readonly property real pageRowsHeight_: {
                    var s = pickerCloudLogin.pixelScaleFactor
                    var foot = pickerCloudLogin.infobuttonHeight + (12 + 42 + 4) * s
                    if (getinPage_.visible) {
                        var top = page2.visible ? termsRow_.y + termsRow_.height
                                                : optionForgotButtonRect.y + optionForgotButtonRect.height
                        return 48 * s + top + 12 * s + foot
                    }
                    if (taskByMailPage_.visible)
                        return taskByMailDescription.y + taskByMailDescription.height + taskByMailAddressLabel.implicitHeight
                                + taskByMailActionCopy.implicitHeight + (8 + 8 + 12 + 42 + 4) * s
                    return height + Math.max(0, pickerCloudLogin.naturalHeight - pickerCloudLogin.height)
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

                    // ---- sign-in page: log-in and sign-up forms ----
                    Item {
                        id: getinPage_
                        objectName: "getinPage_"
                        anchors.fill: parent

                        PickerCloudSegmentedButton {
                            id: getinPageSegmentedButton_
                            objectName: "getinPageSegmentedButton_"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            segment0Title: qsTr("Log In")
                            segment1Title: qsTr("Sign Up")
                            pickerButtonFont: pickerCloudLogin.subheaderFont
                            pickerButtonColor: pickerCloudLogin.infoColor
                            tabPanelMarkerColor: pickerCloudLogin.infoColor
                            selectedSegmentColor: "transparent"
                            deselectedSegmentColor: "transparent"
                            onTriggered: {
                                if (pickerCloudLogin.loggedIn)
                                    return
                                pickerCloudLogin.showPage(newSegment === 1 ? "SIGNUP" : "LOGIN")
                                segmentSelected = newSegment
                            }
                        }

                        Item {
                            id: getinPanelContainer_
                            objectName: "getinPanelContainer_"
                            anchors.fill: parent
                            anchors.topMargin: 48 * pickerCloudLogin.pixelScaleFactor

                            Item {
                                id: page1
                                objectName: "page1"
                                anchors.fill: parent

                                PickerCloudInputField {
                                    id: inputEmailTextField
                                    objectName: "inputEmailTextField"
                                    anchors.top: parent.top
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                                    font: pickerCloudLogin.inputFont
                                    placeholder: qsTr("email address")
                                    text: pickerCloudLogin.baseEmail
                                    onTabPressed: inputPasswordTextField.setFocus()
                                    onBacktabPressed: inputPasswordTextField.setFocus()
                                    onReturnPressed: pickerCloudLogin.loginPressed()
                                }

                                PickerCloudInputField {
                                    id: inputPasswordTextField
                                    objectName: "inputPasswordTextField"
                                    anchors.top: inputEmailTextField.bottom
                                    anchors.topMargin: 4 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                                    font: pickerCloudLogin.inputFont
                                    passwordInput: true
                                    placeholder: qsTr("password")
                                    onTabPressed: inputEmailTextField.setFocus()
                                    onBacktabPressed: inputEmailTextField.setFocus()
                                    onReturnPressed: pickerCloudLogin.loginPressed()
                                }

                                Rectangle {
                                    id: optionForgotButtonRect
                                    objectName: "optionForgotButtonRect"
                                    anchors.top: inputPasswordTextField.bottom
                                    anchors.topMargin: 12 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: pickerCloudLogin.infobuttonHeight
                                    color: "transparent"

                                    PickerCloudLink {
                                        id: optionsForgotButton
                                        objectName: "optionsForgotButton"
                                        anchors.fill: parent
                                        text: qsTr("Forgot Password?")
                                        font: pickerCloudLogin.actionFont
                                        linkColor: pickerCloudLogin.infoColor
                                        pressColor: "#0354bd"
                                        renderType: pickerCloudLogin.fontRenderType
                                        onClicked: QtHandler.manageCloudOpenInWebPage(inputEmailTextField.text)
                                    }
                                }

                                PickerCloudLink {
                                    id: loginOptionsButton
                                    objectName: "loginOptionsButton"
                                    anchors.bottom: loginButton.top
                                    anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: pickerCloudLogin.infobuttonHeight
                                    text: qsTr("Network Options")
                                    font: pickerCloudLogin.actionFont
                                    linkColor: pickerCloudLogin.infoColor
                                    hoverColor: "#5291d2"
                                    renderType: pickerCloudLogin.fontRenderType
                                    onClicked: pickerCloudLogin.optionsButtonPressed()
                                }

                                PickerCloudButton {
                                    id: loginButton
                                    objectName: "loginButton"
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    text: qsTr("LOG IN")
                                    labelColor: "white"
                                    labelFont: pickerCloudLogin.buttonFont
                                    renderType: pickerCloudLogin.fontRenderType
                                    radius: pickerCloudLogin.buttonRadius
                                    onTriggered: pickerCloudLogin.loginPressed()
                                }
                            }

                            Item {
                                id: page2
                                objectName: "page2"
                                anchors.fill: parent
                                visible: false

                                PickerCloudInputField {
                                    id: inputSignupEmailTextField
                                    objectName: "inputSignupEmailTextField"
                                    anchors.top: parent.top
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                                    font: pickerCloudLogin.inputFont
                                    placeholder: qsTr("email address")
                                    onTabPressed: inputSignupPasswordTextField.setFocus()
                                    onBacktabPressed: inputSignupConfirmPasswordTextField.setFocus()
                                }

                                PickerCloudInputField {
                                    id: inputSignupPasswordTextField
                                    objectName: "inputSignupPasswordTextField"
                                    anchors.top: inputSignupEmailTextField.bottom
                                    anchors.topMargin: 4 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                                    font: pickerCloudLogin.inputFont
                                    passwordInput: true
                                    placeholder: qsTr("password")
                                    onTabPressed: inputSignupConfirmPasswordTextField.setFocus()
                                    onBacktabPressed: inputSignupEmailTextField.setFocus()
                                }

                                PickerCloudInputField {
                                    id: inputSignupConfirmPasswordTextField
                                    objectName: "inputSignupConfirmPasswordTextField"
                                    anchors.top: inputSignupPasswordTextField.bottom
                                    anchors.topMargin: 4 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    _globalFontRenderType: pickerCloudLogin.fontRenderType
                                    font: pickerCloudLogin.inputFont
                                    passwordInput: true
                                    placeholder: qsTr("confirm password")
                                    onTabPressed: inputSignupEmailTextField.setFocus()
                                    onBacktabPressed: inputSignupPasswordTextField.setFocus()
                                }

                                Rectangle {
                                    id: termsRow_
                                    objectName: "termsRow"
                                    anchors.top: inputSignupConfirmPasswordTextField.bottom
                                    anchors.topMargin: 8 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    color: "transparent"

                                    Image {
                                        id: inputSignupConfirmTermsSelection
                                        objectName: "inputSignupConfirmTermsSelection"
                                        property bool termsAccepted: false
                                        anchors.verticalCenter: parent.verticalCenter
                                        anchors.left: parent.left
                                        anchors.leftMargin: 8 * pickerCloudLogin.pixelScaleFactor
                                        width: (pickerCloudLogin.mobile_ ? 32 : 16) * pickerCloudLogin.pixelScaleFactor
                                        height: width
                                        source: "qrc:icons3/UI2/" + (termsAccepted ? "checkOnFat" : "checkOffFat")
                                                + (pickerCloudLogin.mobile_ ? "32px" : "") + pickerCloudLogin.hidpi + ".png"

                                        MouseArea {
                                            anchors.fill: parent
                                            onClicked: inputSignupConfirmTermsSelection.termsAccepted =
                                                       !inputSignupConfirmTermsSelection.termsAccepted
                                        }
                                    }

                                    Text {
                                        objectName: "termsText"
                                        anchors.verticalCenter: parent.verticalCenter
                                        anchors.left: inputSignupConfirmTermsSelection.right
                                        anchors.leftMargin: 8 * pickerCloudLogin.pixelScaleFactor
                                        anchors.right: parent.right
                                        // Our own text and link; nothing from outside goes in.
                                        textFormat: Text.StyledText
                                        // The link goes where each language puts it in the sentence.
                                        text: qsTr("Please confirm that you have read and accept Brindlewax's %1")
                                              .arg("<a href=\"" + pickerCloudLogin.termsPageUrl_ + "\">"
                                                   + qsTr("Terms of Service") + "</a>")
                                        font: pickerCloudLogin.termsbuttonFont
                                        color: "black"
                                        linkColor: pickerCloudLogin.infoColor
                                        wrapMode: Text.WordWrap
                                        smooth: true
                                        renderType: pickerCloudLogin.fontRenderType
                                        onLinkActivated: {
                                            Qt.openUrlExternally(link)
                                            pickerCloudLogin.hideThroughHandler_()
                                        }
                                    }
                                }

                                PickerCloudLink {
                                    id: registerOptionsButton
                                    objectName: "registerOptionsButton"
                                    anchors.bottom: registerSignupButton.top
                                    anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: pickerCloudLogin.infobuttonHeight
                                    text: qsTr("Network Options")
                                    font: pickerCloudLogin.actionFont
                                    linkColor: pickerCloudLogin.infoColor
                                    hoverColor: "#5291d2"
                                    renderType: pickerCloudLogin.fontRenderType
                                    onClicked: pickerCloudLogin.optionsButtonPressed()
                                }

                                PickerCloudButton {
                                    id: registerSignupButton
                                    objectName: "registerSignupButton"
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    height: 42 * pickerCloudLogin.pixelScaleFactor
                                    pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                    text: qsTr("REGISTER")
                                    labelColor: "white"
                                    labelFont: pickerCloudLogin.buttonFont
                                    renderType: pickerCloudLogin.fontRenderType
                                    radius: pickerCloudLogin.buttonRadius
                                    onTriggered: pickerCloudLogin.registerPressed_()
                                }
                            }
                        }
                    }

                    // ---- task-by-mail page ----
                    Item {
                        id: taskByMailPage_
                        objectName: "taskByMailPage_"
                        anchors.fill: parent
                        visible: false

                        PickerCloudPageHeader {
                            objectName: "page3HeaderRect"
                            text: qsTr("TASK BY MAIL")
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            font: pickerCloudLogin.subheaderFont
                            textColor: pickerCloudLogin.infoColor
                            renderType: pickerCloudLogin.fontRenderType
                        }

                        Text {
                            id: taskByMailDescription
                            objectName: "taskByMailDescription"
                            anchors.top: parent.top
                            anchors.topMargin: 48 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.leftMargin: 2 * pickerCloudLogin.pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 2 * pickerCloudLogin.pixelScaleFactor
                            text: qsTr("Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.")
                            textFormat: Text.PlainText
                            font: pickerCloudLogin.termsbuttonFont
                            color: "black"
                            wrapMode: Text.WordWrap
                            smooth: true
                            renderType: pickerCloudLogin.fontRenderType
                        }

                        Text {
                            id: taskByMailAddressLabel
                            objectName: "taskByMailAddressLabel"
                            anchors.top: taskByMailDescription.bottom
                            anchors.topMargin: 8 * pickerCloudLogin.pixelScaleFactor
                            anchors.bottom: taskByMailActionCopy.top
                            anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            text: pickerCloudLogin.taskByMailAddress
                            textFormat: Text.PlainText
                            font: pickerCloudLogin.taskbymailbuttonFont
                            color: "#444444"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            smooth: true
                            renderType: pickerCloudLogin.fontRenderType
                        }

                        PickerCloudLink {
                            id: taskByMailActionCopy
                            objectName: "taskByMailActionCopy"
                            anchors.bottom: taskByMailActionCreateMail.top
                            anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: implicitHeight
                            visible: pickerCloudLogin.taskByMailAddress !== ""
                            text: qsTr("Copy")
                            font: pickerCloudLogin.actionFont
                            linkColor: pickerCloudLogin.infoColor
                            hoverColor: "#5291d2"
                            renderType: pickerCloudLogin.fontRenderType
                            onClicked: {
                                console.debug("PickerCloudLogin taskByMailAddressLabel")
                                QtHandler.copyTextToClipboard(pickerCloudLogin.taskByMailAddress)
                                pickerCloudLogin.setLoginMessage_(qsTr("Copied to clipboard"))
                            }
                        }

                        PickerCloudButton {
                            id: taskByMailActionCreateMail
                            objectName: "taskByMailActionCreateMail"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            visible: pickerCloudLogin.taskByMailAddress !== ""
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            text: qsTr("Create Mail")
                            labelColor: "white"
                            labelFont: pickerCloudLogin.buttonFont
                            renderType: pickerCloudLogin.fontRenderType
                            radius: pickerCloudLogin.buttonRadius
                            onTriggered: {
                                console.debug("PickerCloudLogin taskByMailActionCreateMail")
                                // Built and sent natively: an address from the service cannot add fields to the
                                // mail, and a desktop without a mail program says so.
                                QtCloudLoginHandler.composeTaskByMail(pickerCloudLogin.taskByMailAddress)
                                pickerCloudLogin.hideThroughHandler_()
                            }
                        }

                        PickerCloudButton {
                            id: taskByMailRetrieveButton
                            objectName: "taskByMailRetrieveButton"
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            visible: pickerCloudLogin.taskByMailAddress === ""
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            text: qsTr("GET ADDRESS")
                            labelColor: "white"
                            labelFont: pickerCloudLogin.buttonFont
                            renderType: pickerCloudLogin.fontRenderType
                            radius: pickerCloudLogin.buttonRadius
                            onTriggered: pickerCloudLogin.retrieveTaskByMailPressed_()
                        }
                    }

                    // ---- status page: invitations, activity, sign-out ----
                    Item {
                        id: statusPage_
                        objectName: "statusPage_"
                        anchors.fill: parent
                        visible: false

                        PickerCloudSegmentedButton {
                            id: statusPageSegmentedButton_
                            objectName: "statusPageSegmentedButton_"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 42 * pickerCloudLogin.pixelScaleFactor
                            pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                            segment0Title: qsTr("Invitations")
                            segment1Title: qsTr("Activity")
                            pickerButtonFont: pickerCloudLogin.subheaderFont
                            pickerButtonColor: pickerCloudLogin.infoColor
                            tabPanelMarkerColor: pickerCloudLogin.infoColor
                            selectedSegmentColor: "transparent"
                            deselectedSegmentColor: "transparent"
                            onTriggered: segmentSelected = newSegment
                        }

                        Item {
                            id: statusPanelContainer_
                            objectName: "statusPanelContainer_"
                            anchors.fill: parent
                            anchors.topMargin: 48 * pickerCloudLogin.pixelScaleFactor

                            Item {
                                id: statusPageNotification_
                                objectName: "statusPageNotification_"
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: syncStatusLabel.top
                                anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                                visible: statusPageSegmentedButton_.segmentSelected === 0

                                GridView {
                                    id: invitationList
                                    objectName: "invitationList"
                                    anchors.fill: parent
                                    cellWidth: width
                                    cellHeight: 48 * pickerCloudLogin.pixelScaleFactor
                                    clip: true
                                    pixelAligned: true
                                    ScrollBar.vertical: ScrollBar {}
                                    highlight: PickerCloudListHighlight { pixelScaleFactor: pickerCloudLogin.pixelScaleFactor }
                                    delegate: PickerCloudInvitationBrowserDelegate {
                                        id: invitationRow
                                        width: invitationList.cellWidth
                                        height: invitationList.cellHeight
                                        pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                        _globalFontRenderType: pickerCloudLogin.fontRenderType
                                        onClicked: {
                                            invitationList.currentIndex = index
                                            invitationRow.selection = true
                                        }
                                        onAcceptInvitation: QtCloudLoginHandler.acceptInvitation(aisyncmembers_uid, targetdbname)
                                        onDeclineInvitation: QtCloudLoginHandler.declineInvitation(aisyncmembers_uid, targetdbname)
                                        onRemoveInvitation: QtCloudLoginHandler.removeInvitation(aisyncmembers_uid, targetdbname)
                                    }
                                }
                            }

                            Item {
                                id: statusPageActivity_
                                objectName: "statusPageActivity_"
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.bottom: syncStatusLabel.top
                                anchors.bottomMargin: 8 * pickerCloudLogin.pixelScaleFactor
                                visible: statusPageSegmentedButton_.segmentSelected === 1

                                GridView {
                                    id: activityList
                                    objectName: "activityList"
                                    anchors.fill: parent
                                    cellWidth: width
                                    cellHeight: 48 * pickerCloudLogin.pixelScaleFactor
                                    clip: true
                                    ScrollBar.vertical: ScrollBar {}
                                    highlight: PickerCloudListHighlight { pixelScaleFactor: pickerCloudLogin.pixelScaleFactor }
                                    delegate: PickerCloudActivityBrowserDelegate {
                                        id: activityRow
                                        width: activityList.cellWidth
                                        height: activityList.cellHeight
                                        pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                        _globalFontRenderType: pickerCloudLogin.fontRenderType
                                        onClicked: {
                                            activityList.currentIndex = index
                                            activityRow.selection = true
                                        }
                                    }
                                }
                            }

                            Text {
                                id: syncStatusLabel
                                objectName: "syncStatusLabel"
                                anchors.bottom: statusTaskByMailButton.top
                                anchors.bottomMargin: (visible ? 8 : 0) * pickerCloudLogin.pixelScaleFactor
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: visible ? implicitHeight : 0
                                visible: pickerCloudLogin.syncStatusText !== ""
                                text: pickerCloudLogin.syncStatusText
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 5
                                font: pickerCloudLogin.messageFont
                                color: pickerCloudLogin.alertColor
                                renderType: pickerCloudLogin.fontRenderType
                            }

                            PickerCloudLink {
                                id: statusTaskByMailButton
                                objectName: "statusTaskByMailButton"
                                anchors.bottom: logoutButton.top
                                anchors.bottomMargin: 12 * pickerCloudLogin.pixelScaleFactor
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: implicitHeight
                                text: qsTr("Task-by-Mail >")
                                font: pickerCloudLogin.actionFont
                                linkColor: pickerCloudLogin.infoColor
                                hoverColor: "#5291d2"
                                renderType: pickerCloudLogin.fontRenderType
                                onClicked: pickerCloudLogin.showPage("TASKBYMAIL")
                            }

                            PickerCloudButton {
                                id: logoutButton
                                objectName: "logoutButton"
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 4 * pickerCloudLogin.pixelScaleFactor
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: 42 * pickerCloudLogin.pixelScaleFactor
                                pixelScaleFactor: pickerCloudLogin.pixelScaleFactor
                                text: qsTr("LOG OUT")
                                labelColor: "white"
                                labelFont: pickerCloudLogin.buttonFont
                                renderType: pickerCloudLogin.fontRenderType
                                radius: pickerCloudLogin.buttonRadius
                                normalColor: pickerCloudLogin.alertColor
                                hoverColor: pickerCloudLogin.alertHoverColor
                                pressColor: pickerCloudLogin.alertPressColor
                                onTriggered: pickerCloudLogin.logoutButtonPressed()
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: inputAlertRect
                objectName: "inputAlertRect"
                property alias text: inputAlertRectText.text
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 13 * pickerCloudLogin.pixelScaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 9 * pickerCloudLogin.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 9 * pickerCloudLogin.pixelScaleFactor
                // A message that wraps grows the banner upwards, up to what leaves the forms their
                // rows: the no-reply message is read whole.
                height: inputAlertRectText.lineCount > 1
                        ? inputAlertRectText.contentHeight + 6 * pickerCloudLogin.pixelScaleFactor
                        : 20 * pickerCloudLogin.pixelScaleFactor
                color: "#B12B2E"
                border.width: 1
                border.color: "white"
                visible: false

                Text {
                    id: inputAlertRectText
                    objectName: "inputAlertRectText"
                    // Its own height: the banner follows the lines, not the other way round.
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: ""
                    textFormat: Text.PlainText
                    color: "white"
                    font: pickerCloudLogin.messageFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 4
                    elide: Text.ElideRight
                    renderType: pickerCloudLogin.fontRenderType
                }
            }

            Timer {
                id: inputAlertRectTimer
                objectName: "inputAlertRectTimer"
                interval: 2000
                repeat: false
                onTriggered: {
                    pickerCloudLogin.setLoginMessage_("")
                    inputAlertRect.visible = false
                }
            }
        }
    }
}
