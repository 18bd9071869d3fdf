import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The cloud account pop-over: which page each key shows, the checks of the log-in and sign-up
// forms, the alert banner and its timer, the status lists and the task-by-mail page. The account
// handler and the map controller are recording doubles.
Item {
    id: scene
    width: 700
    height: 600

    Component {
        id: pickerComponent
        PickerCloudLogin { x: 20; y: 20; width: 330; height: 464 }
    }
    ListModel {
        id: invitations
        ListElement { status: "UNVERIFIED"; name: "Plan"; invitedby: "ann@example.org"; membertype: "-1";
                      aisyncmembers_uid: "M1"; targetdbname: "db7" }
        ListElement { status: "ACCEPTED"; name: "Garden"; invitedby: "bob@example.org"; membertype: "-1";
                      aisyncmembers_uid: "M2"; targetdbname: "db8" }
    }
    ListModel {
        id: activity
        ListElement { taskname: "Write report"; changetype: "INSERT"; dts: "03/02/2024 05:05" }
        ListElement { taskname: "Call Ann"; changetype: "UPDATE"; dts: "03/02/2024 04:00" }
    }
    SignalSpy { id: loginSpy; signalName: "loginButtonPressed" }
    SignalSpy { id: signupSpy; signalName: "signupButtonPressed" }
    SignalSpy { id: optionsSpy; signalName: "optionsButtonPressed" }
    SignalSpy { id: logoutSpy; signalName: "logoutButtonPressed" }
    SignalSpy { id: retrieveSpy; signalName: "retrieveTaskByMailAddressButtonPressed" }

    TestCase {
        name: "PickerCloudLogin"
        when: windowShown

        property var picker: null

        function init() {
            Harness.reset()
            for (var spy of [loginSpy, signupSpy, optionsSpy, logoutSpy, retrieveSpy])
                spy.clear()
        }

        function make(properties) {
            picker = createTemporaryObject(pickerComponent, scene, properties || {})
            for (var spy of [loginSpy, signupSpy, optionsSpy, logoutSpy, retrieveSpy])
                spy.target = picker
            return picker
        }

        function part(name) {
            var found = findChild(picker, name)
            verify(found, name)
            return found
        }

        function banner() {
            var rect = part("inputAlertRect")
            return rect.visible ? rect.text : ""
        }

        function type(name, text) {
            part(name).text = text
        }

        function test_showPage_data() {
            var out = "", inside = "tok-1"
            return [
                { tag: "SIGNUP", token: out, key: "SIGNUP", pages: [true, false, false], form: "page2", segment: 1, back: false },
                { tag: "LOGIN", token: out, key: "LOGIN", pages: [true, false, false], form: "page1", segment: 0, back: false },
                { tag: "TASKBYMAIL", token: inside, key: "TASKBYMAIL", pages: [false, true, false], segment: 1, back: true },
                { tag: "INVITATIONS signed out", token: out, key: "INVITATIONS", pages: [false, false, true], segment: 1, back: false },
                { tag: "DEFAULT signed in", token: inside, key: "DEFAULT", pages: [false, false, true], segment: 1, back: false },
                { tag: "DEFAULT signed out", token: out, key: "DEFAULT", pages: [true, false, false], form: "page1", segment: 0, back: false },
                { tag: "DEFAULT deactivated", token: "deactivated", key: "DEFAULT", pages: [true, false, false], form: "page1", segment: 0, back: false },
                { tag: "other key signed in", token: inside, key: "SETTINGS", pages: [false, false, true], segment: 1, back: false },
            ]
        }

        // Each key from the sign-up form (segment 1), so "unchanged" shows.
        function test_showPage(data) {
            make({ baseToken: data.token, baseEmail: "me@example.org" })
            compare(picker.lastPage_, "LOGIN")
            picker.showPage("SIGNUP")
            picker.showPage(data.key)
            compare([part("getinPage_").visible, part("taskByMailPage_").visible, part("statusPage_").visible], data.pages)
            compare(part("getinPageSegmentedButton_").segmentSelected, data.segment)
            if (data.form) {
                compare(part("page1").visible, data.form === "page1")
                compare(part("page2").visible, data.form === "page2")
            }
            compare(picker.signatureBackEnabled, data.back)
            compare(part("backArea").visible, data.back)
            compare(picker.lastPage_, data.key)
        }

        function test_backArrow() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org" })
            picker.showPage("DEFAULT")
            part("statusTaskByMailButton")
            mouseClick(part("statusTaskByMailButton"))
            verify(part("taskByMailPage_").visible)
            mouseClick(part("titleMouseArea"))
            verify(part("statusPage_").visible)
            verify(!picker.signatureBackEnabled)
            compare(picker.lastPage_, "DEFAULT")
            // Twice in a row: the page is its own back target.
            picker.showPage("TASKBYMAIL")
            picker.showPage("TASKBYMAIL")
            picker.signatureBackPressed()
            verify(part("taskByMailPage_").visible)
            // An unknown key is shown as DEFAULT and given back as it was.
            picker.showPage("ELSEWHERE")
            picker.showPage("TASKBYMAIL")
            picker.signatureBackPressed()
            compare(picker.lastPage_, "ELSEWHERE")
            // Without the arrow a click on the title does nothing.
            mouseClick(part("titleBarRect"))
            compare(picker.lastPage_, "ELSEWHERE")
        }

        function test_title_data() {
            return [
                { tag: "signed out", token: "", email: "me@example.org", title: "BRINDLEWAX NIMBO5" },
                { tag: "deactivated", token: "deactivated", email: "me@example.org", title: "BRINDLEWAX NIMBO5" },
                { tag: "signed in", token: "tok-1", email: "Me@Example.org", title: "ME@EXAMPLE.ORG" },
                { tag: "signed in, no address", token: "tok-1", email: "", title: "" },
            ]
        }

        function test_title(data) {
            make({ baseToken: data.token, baseEmail: data.email })
            compare(part("titleText").text, data.title)
            compare(part("titleText").textFormat, Text.PlainText)
        }

        function test_loginChecks_data() {
            return [
                { tag: "both short: the address first", token: "", email: "a@b.c", password: "12345", alert: "Email not valid." },
                { tag: "six characters pass", token: "", email: "a@b.cd", password: "12345", alert: "Password not valid." },
                { tag: "sent as typed", token: "", email: " abcde", password: "pw 123 ", sent: true },
                { tag: "no at sign is not checked", token: "", email: "abcdefgh", password: "123456", sent: true },
                { tag: "deactivated counts as signed out", token: "deactivated", email: "a@b.cd", password: "123456", sent: true },
                { tag: "signed in: nothing", token: "tok-1", email: "a@b", password: "1", alert: "" },
            ]
        }

        function test_loginChecks(data) {
            make({ baseToken: data.token })
            picker.showPage("LOGIN")
            type("inputEmailTextField", data.email)
            type("inputPasswordTextField", data.password)
            mouseClick(part("loginButton"))
            compare(banner(), data.sent ? "" : data.alert)
            compare(loginSpy.count, data.sent ? 1 : 0)
            compare(part("loginButton").showProgressIndicator, !!data.sent)
            if (data.sent)
                compare([loginSpy.signalArguments[0][0], loginSpy.signalArguments[0][1]], [data.email, data.password])
            // Return in either field does the same.
            loginSpy.clear()
            part("inputPasswordTextField").setFocus()
            keyClick(Qt.Key_Return)
            compare(loginSpy.count, data.sent ? 1 : 0)
            verify(data.password.length < 2 || Harness.messages().join("\n").indexOf(data.password) < 0)
        }

        function test_signupChecks_data() {
            return [
                { tag: "short address", email: "a@b.c", password: "123456", confirmation: "123456", terms: true, alert: "Email not valid." },
                { tag: "short password before the mismatch", email: "a@b.cd", password: "12345", confirmation: "abcdef", terms: true, alert: "Password not valid." },
                { tag: "short confirmation", email: "a@b.cd", password: "123456", confirmation: "12345", terms: true, alert: "Confirmation not valid." },
                { tag: "mismatch, case counts", email: "a@b.cd", password: "secret1", confirmation: "Secret1", terms: true, alert: "Passwords don't match." },
                { tag: "terms not ticked", email: "a@b.cd", password: "secret1", confirmation: "secret1", terms: false, alert: "Terms not accepted." },
                { tag: "sent", email: "new@example.org", password: "secret1", confirmation: "secret1", terms: true, sent: true },
            ]
        }

        function test_signupChecks(data) {
            make()
            mouseClick(part("getinPageSegmentedButton_"), 250, 20)
            verify(part("page2").visible)
            compare(part("getinPageSegmentedButton_").segmentSelected, 1)
            type("inputSignupEmailTextField", data.email)
            type("inputSignupPasswordTextField", data.password)
            type("inputSignupConfirmPasswordTextField", data.confirmation)
            if (data.terms)
                mouseClick(part("inputSignupConfirmTermsSelection"))
            mouseClick(part("registerSignupButton"))
            compare(banner(), data.sent ? "" : data.alert)
            compare(signupSpy.count, data.sent ? 1 : 0)
            compare(part("registerSignupButton").showProgressIndicator, !!data.sent)
            if (data.sent)
                compare([signupSpy.signalArguments[0][0], signupSpy.signalArguments[0][1]], [data.email, data.password])
            // The entries stay; Return sends nothing; the log holds lengths, never the texts.
            compare(part("inputSignupEmailTextField").text, data.email)
            part("inputSignupPasswordTextField").setFocus()
            keyClick(Qt.Key_Return)
            compare(signupSpy.count, data.sent ? 1 : 0)
            verify(Harness.messages().join("\n").indexOf(data.password) < 0)
        }

        function test_segmentWhileSignedIn() {
            make({ baseToken: "tok-1" })
            picker.showPage("LOGIN")
            mouseClick(part("getinPageSegmentedButton_"), 250, 20)
            compare(part("getinPageSegmentedButton_").segmentSelected, 0)
            verify(part("page1").visible)
        }

        function focused(name) {
            return findChild(part(name), "inputField").activeFocus
        }

        function test_tabOrder() {
            make()
            picker.showPage("SIGNUP")
            var ring = ["inputSignupEmailTextField", "inputSignupPasswordTextField", "inputSignupConfirmPasswordTextField"]
            part(ring[0]).setFocus()
            for (var i = 1; i <= 3; ++i) {
                keyClick(Qt.Key_Tab)
                verify(focused(ring[i % 3]), ring[i % 3])
            }
            for (var j = 2; j >= 0; --j) {
                keyClick(Qt.Key_Backtab)
                verify(focused(ring[j]), "back to " + ring[j])
            }
            picker.showPage("LOGIN")
            part("inputEmailTextField").setFocus()
            keyClick(Qt.Key_Tab)
            verify(focused("inputPasswordTextField"))
            keyClick(Qt.Key_Tab)
            verify(focused("inputEmailTextField"))
            keyClick(Qt.Key_Backtab)
            verify(focused("inputPasswordTextField"))
        }

        // A message shows for the timer's span (2 s) and clears itself; with the host's binding the
        // handler's next message shows again, also the same text.
        function test_banner() {
            make()
            var timer = part("inputAlertRectTimer")
            compare(timer.interval, 2000)
            timer.interval = 150
            picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
            part("loginButton").showProgressIndicator = true
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "Address retrieved.")
            compare(banner(), "Address retrieved.")
            verify(timer.running)
            verify(!part("loginButton").showProgressIndicator)
            compare(part("inputAlertRect").height, 20)
            tryCompare(part("inputAlertRect"), "visible", false)
            compare(picker.baseLoginMessage, "")
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "Address retrieved.")
            compare(banner(), "Address retrieved.")
            tryCompare(part("inputAlertRect"), "visible", false)
            // A form alert shown meanwhile goes with the message's time.
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "Signup successful. Please log in.")
            picker.loginPressed()
            compare(banner(), "Email not valid.")
            tryCompare(part("inputAlertRect"), "visible", false)
            // Without a message a form alert stays; a new token hides it.
            picker.loginPressed()
            compare(banner(), "Email not valid.")
            verify(!timer.running)
            picker.baseToken = "deactivated"
            compare(banner(), "")
        }

        // The answer to a sign-up stays until something else hides it, as a log-in's does.
        function test_signUpAnswerStays() {
            make()
            var timer = part("inputAlertRectTimer")
            timer.interval = 100
            picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "")
            picker.signupPressed()
            var failure = "No reply from the cloud service. Check your network connection and Proxy setup."
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", failure)
            compare(banner(), failure)
            verify(!timer.running)
            wait(250)
            compare(banner(), failure)
            verify(!part("registerSignupButton").showProgressIndicator)
        }

        // The answer to a log-in that failed stays until the next attempt: the reset that ends
        // the attempt comes first and does not take it.
        function test_failedLogInStays() {
            make({ baseEmail: "me@example.org" })
            var timer = part("inputAlertRectTimer")
            timer.interval = 100
            picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
            type("inputPasswordTextField", "secret1")
            var failure = "No reply on login request. Check your network connection and Proxy setup."
            for (var attempt = 0; attempt < 2; ++attempt) {
                picker.loginPressed()
                compare(loginSpy.count, attempt + 1)
                Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "")
                picker.resetLogin()
                Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", failure)
                compare(banner(), failure)
                verify(!timer.running)
                wait(250)
                compare(banner(), failure)
                // All of it: the banner grows with the wrapped lines.
                var text = part("inputAlertRectText")
                verify(text.lineCount > 1)
                verify(part("inputAlertRect").height >= text.contentHeight)
                type("inputPasswordTextField", "secret1")
            }
            // A note that answers no log-in still passes.
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "Address retrieved.")
            verify(timer.running)
            tryCompare(part("inputAlertRect"), "visible", false)
        }

        // A banner of one line or of a long message lies below the page's button, never over it, and
        // the page keeps its rows apart; the button comes back down when the banner goes.
        function test_bannerLeavesTheButton_data() {
            var message = "No reply on login request. Check your network connection and Proxy setup. "
            message += message + message
            var rows = []
            for (var scale of [1, 1.5, 2]) {
                for (var text of ["Email not valid.", message]) {
                    var lines = text === message ? "long" : "short"
                    rows.push({ tag: "log in " + lines + " s" + scale, scale: scale, text: text, page: "LOGIN",
                                button: "loginButton", above: "loginOptionsButton", top: "optionForgotButtonRect" })
                    rows.push({ tag: "sign up " + lines + " s" + scale, scale: scale, text: text, page: "SIGNUP",
                                button: "registerSignupButton", above: "registerOptionsButton", top: "termsRow" })
                    rows.push({ tag: "signed in " + lines + " s" + scale, scale: scale, text: text, page: "DEFAULT",
                                button: "logoutButton", above: "statusTaskByMailButton", top: "statusPageSegmentedButton_" })
                }
            }
            return rows
        }

        function test_bannerLeavesTheButton(data) {
            make({ width: 330 * data.scale, height: 464 * data.scale, pixelScaleFactor: data.scale,
                   baseToken: data.page === "DEFAULT" ? "tok-1" : "", baseEmail: "me@example.org",
                   invitationModel: invitations, activityModel: activity })
            picker.showPage(data.page)
            var rect = function(name) {
                var item = part(name)
                return item.mapToItem(picker, 0, 0, item.width, item.height)
            }
            var button = rect(data.button)
            picker.showAlert_(data.text)
            var banner = rect("inputAlertRect")
            verify(part("inputAlertRect").visible)
            var moved = rect(data.button)
            verify(moved.y + moved.height <= banner.y, data.button + " bottom " + (moved.y + moved.height)
                   + " banner top " + banner.y)
            verify(banner.y + banner.height <= picker.height)
            compare(moved.height, button.height)
            // The rows above still stand apart.
            var above = rect(data.above)
            var top = rect(data.top)
            verify(above.y + above.height <= moved.y)
            verify(top.y + top.height <= above.y, data.top + " bottom " + (top.y + top.height) + " " + data.above
                   + " top " + above.y)
            if (Harness.grabFolder !== "")
                Harness.grab(picker, "PickerCloudLogin-banner-" + data.tag.replace(/ /g, "-"))
            if (data.text.length > 40) {
                var text = part("inputAlertRectText")
                verify(text.lineCount > 1)
                verify(banner.height >= text.contentHeight)
            }
            picker.showAlert_("")
            part("inputAlertRect").visible = false
            compare(rect(data.button).y, button.y)
        }

        // What the cloud sync reports shows on the status page, between the lists and the link.
        function test_syncStatus_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_syncStatus(data) {
            make({ baseToken: "tok-1", baseEmail: "me@example.org", invitationModel: invitations, activityModel: activity,
                   width: 330 * data.scale, height: 464 * data.scale, pixelScaleFactor: data.scale })
            picker.showPage("DEFAULT")
            var label = part("syncStatusLabel")
            var list = part("statusPageNotification_")
            var link = part("statusTaskByMailButton")
            verify(!label.visible)
            var bottom = list.mapToItem(link, 0, list.height).y
            picker.syncStatusText = "Sync failed: server answered 500 - retrying\n3 changes waiting\n"
                    + "1 change refused: <b>attachment unknown</b>"
            verify(label.visible)
            compare(label.textFormat, Text.PlainText)
            verify(label.lineCount >= 3)
            verify(!label.truncated)
            verify(label.mapToItem(link, 0, label.height).y <= 0)
            verify(list.mapToItem(label, 0, list.height).y <= 0)
            verify(list.mapToItem(link, 0, list.height).y < bottom)
            picker.syncStatusText = ""
            verify(!label.visible)
            compare(list.mapToItem(link, 0, list.height).y, bottom)
        }

        function test_resets() {
            make({ baseEmail: "me@example.org" })
            compare(part("inputEmailTextField").text, "me@example.org")
            type("inputPasswordTextField", "secret1")
            picker.loginPressed()
            verify(part("loginButton").showProgressIndicator)
            picker.resetLogin()
            verify(!part("loginButton").showProgressIndicator)
            compare(part("inputPasswordTextField").text, "")
            compare(part("inputEmailTextField").text, "me@example.org")
            picker.showPage("SIGNUP")
            type("inputSignupEmailTextField", "new@example.org")
            picker.resetLoginWithEmail("new@example.org", true)
            verify(part("page1").visible)
            compare(part("inputEmailTextField").text, "new@example.org")
            verify(focused("inputEmailTextField"))
            compare(part("inputSignupEmailTextField").text, "new@example.org")
            // From now on the field keeps its text.
            picker.baseEmail = "other@example.org"
            compare(part("inputEmailTextField").text, "new@example.org")
            part("inputPasswordTextField").setFocus()
            picker.resetLoginWithEmail("", false)
            verify(!focused("inputEmailTextField"))
            verify(Harness.messages().join("\n").indexOf("new@example.org") < 0)
        }

        function test_links() {
            make()
            type("inputEmailTextField", "me+1@example.org")
            mouseClick(part("optionsForgotButton"))
            compare(Harness.calls("QtHandler.manageCloudOpenInWebPage"), [["me+1@example.org"]])
            mouseClick(part("loginOptionsButton"))
            picker.showPage("SIGNUP")
            mouseClick(part("registerOptionsButton"))
            compare(optionsSpy.count, 2)
            // The terms page opens outside; the controller offers no hide, and nothing fails.
            part("termsText").linkActivated("https://www.brindlewax.com/privacy.php")
            compare(Harness.openedUrls(), ["https://www.brindlewax.com/privacy.php"])
            verify(part("termsText").text.indexOf("privacy.php") > 0)
        }

        function test_taskByMail() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org" })
            picker.showPage("DEFAULT")
            picker.showPage("TASKBYMAIL")
            verify(part("taskByMailRetrieveButton").visible)
            verify(!part("taskByMailActionCopy").visible)
            verify(!part("taskByMailActionCreateMail").visible)
            mouseClick(part("taskByMailRetrieveButton"))
            compare([retrieveSpy.signalArguments[0][0], retrieveSpy.signalArguments[0][1]], ["me@example.org", "tok-1"])
            verify(!part("taskByMailRetrieveButton").showProgressIndicator)

            picker.taskByMailAddress = "in-7@mail.example.org"
            verify(!part("taskByMailRetrieveButton").visible)
            verify(part("taskByMailActionCopy").visible)
            compare(part("taskByMailAddressLabel").text, "in-7@mail.example.org")
            compare(part("taskByMailAddressLabel").textFormat, Text.PlainText)
            part("inputAlertRectTimer").interval = 100
            mouseClick(part("taskByMailActionCopy"))
            compare(Harness.calls("QtHandler.copyTextToClipboard"), [["in-7@mail.example.org"]])
            compare(banner(), "Copied to clipboard")
            tryCompare(part("inputAlertRect"), "visible", false)
            mouseClick(part("taskByMailActionCopy"))
            compare(banner(), "Copied to clipboard")

            // The native side sends it: the desktop may have no mail program, which the user is told.
            mouseClick(part("taskByMailActionCreateMail"))
            compare(Harness.calls("QtCloudLoginHandler.composeTaskByMail"), [["in-7@mail.example.org"]])
            compare(Harness.openedUrls(), [])
        }

        // The service's answer to Get Address stays until something else hides it, as a log-in's
        // does; the same failure again shows as the new request's.
        function test_taskByMailAnswerStays() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org" })
            picker.showPage("DEFAULT")
            picker.showPage("TASKBYMAIL")
            var timer = part("inputAlertRectTimer")
            timer.interval = 100
            picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
            var failure = "No reply from the cloud service. Check your network connection and Proxy setup."
            for (var attempt = 0; attempt < 2; ++attempt) {
                mouseClick(part("taskByMailRetrieveButton"))
                compare(retrieveSpy.count, attempt + 1)
                compare(banner(), "")
                Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", failure)
                compare(banner(), failure)
                verify(!timer.running)
                wait(250)
                compare(banner(), failure)
            }
            // It stays with its page.
            mouseClick(part("titleMouseArea"))
            verify(part("statusPage_").visible)
            compare(banner(), "")
            picker.showPage("TASKBYMAIL")
            // An address is the answer: its note passes.
            mouseClick(part("taskByMailRetrieveButton"))
            picker.taskByMailAddress = "in-7@mail.example.org"
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "Address retrieved.")
            verify(timer.running)
            tryCompare(part("inputAlertRect"), "visible", false)
        }

        function test_statusLists() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org", invitationModel: invitations, activityModel: activity })
            picker.showPage("DEFAULT")
            var list = part("invitationList")
            list.forceLayout()
            compare(list.count, 2)
            compare(list.cellHeight, 48)
            var first = list.itemAtIndex(0)
            mouseClick(findChild(first, "acceptButton"))
            mouseClick(findChild(first, "declineButton"))
            var second = list.itemAtIndex(1)
            mouseClick(findChild(second, "deleteButton"))
            mouseClick(findChild(second, "confirmDeleteButton"))
            compare(Harness.calls("QtCloudLoginHandler.acceptInvitation"), [["M1", "db7"]])
            compare(Harness.calls("QtCloudLoginHandler.declineInvitation"), [["M1", "db7"]])
            compare(Harness.calls("QtCloudLoginHandler.removeInvitation"), [["M2", "db8"]])
            mouseClick(second, 30, 10)
            compare(list.currentIndex, 1)
            verify(second.selection)

            // The activity segment; the lists keep their place for the link and the button.
            mouseClick(part("statusPageSegmentedButton_"), 250, 20)
            verify(!part("statusPageNotification_").visible)
            verify(part("statusPageActivity_").visible)
            var feed = part("activityList")
            feed.forceLayout()
            mouseClick(feed.itemAtIndex(1), 30, 10)
            compare(feed.currentIndex, 1)
            var link = part("statusTaskByMailButton")
            var logout = part("logoutButton")
            compare(link.mapToItem(logout, 0, link.height).y, -12)
            verify(Qt.colorEqual(logout.color, "#c1403d"))
            mouseClick(logout)
            compare(logoutSpy.count, 1)
            // The segments switch also while signed out.
            picker.baseToken = ""
            picker.showPage("INVITATIONS")
            mouseClick(part("statusPageSegmentedButton_"), 50, 20)
            verify(part("statusPageNotification_").visible)
        }

        function test_scrolledPageKeepsNoGap_data() {
            var rows = []
            for (var s of [1, 1.5]) {
                for (var h of [464, 230]) {
                    rows.push({ tag: "log-in " + h + " s" + s, s: s, h: h, page: "LOGIN",
                                top: "optionForgotButtonRect", foot: "loginOptionsButton", button: "loginButton" })
                    rows.push({ tag: "sign-up " + h + " s" + s, s: s, h: h, page: "SIGNUP",
                                top: "termsRow", foot: "registerOptionsButton", button: "registerSignupButton" })
                    rows.push({ tag: "task by mail " + h + " s" + s, s: s, h: h, page: "TASKBYMAIL",
                                top: "taskByMailAddressLabel", foot: "taskByMailActionCopy", button: "taskByMailActionCreateMail" })
                }
            }
            return rows
        }

        // A form page scrolled in a short pop-over shows its foot right after its rows, and all of it
        // can be reached; at its full height it keeps its layout and does not scroll.
        function test_scrolledPageKeepsNoGap(data) {
            make({ width: 330 * data.s, height: data.h * data.s, naturalHeight: 464 * data.s, pixelScaleFactor: data.s,
                   baseToken: data.page === "TASKBYMAIL" ? "tok-1" : "", baseEmail: "me@example.org",
                   taskByMailAddress: "in-7@mail.example.org" })
            picker.showPage(data.page)
            var scroll = part("contentScroll_")
            var area = part("contentArea_")
            var top = part(data.top)
            var foot = part(data.foot)
            var button = part(data.button)
            var topBottom = data.page === "TASKBYMAIL"
                    ? top.mapToItem(area, 0, 0).y + (top.height - top.implicitHeight) / 2 + top.implicitHeight
                    : top.mapToItem(area, 0, top.height).y
            var gap = foot.mapToItem(area, 0, 0).y - topBottom
            if (data.h === 464) {
                verify(!scroll.interactive)
                compare(scroll.contentHeight, scroll.height)
                verify(gap > 40 * data.s, "the page's own room: " + gap)
            } else {
                verify(scroll.interactive)
                verify(gap <= 12 * data.s + 1, "gap " + gap)
            }
            verify(button.mapToItem(area, 0, button.height).y <= scroll.contentHeight + 0.5)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var pages = ["LOGIN", "SIGNUP", "DEFAULT", "TASKBYMAIL"]
            for (var i = 0; i < pages.length; ++i) {
                make({ width: 330 * data.scale, height: 464 * data.scale, pixelScaleFactor: data.scale,
                       baseToken: i < 2 ? "" : "tok-1", baseEmail: "me@example.org",
                       invitationModel: invitations, activityModel: activity,
                       taskByMailAddress: i === 3 ? "in-7@mail.example.org" : "" })
                picker.showPage(pages[i])
                Harness.grab(picker, "PickerCloudLogin-" + pages[i] + "-s" + data.scale)
            }
        }
    }
}
