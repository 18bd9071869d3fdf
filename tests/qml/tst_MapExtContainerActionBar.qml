import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The action bar of the map scene with its floating add button, and the pop-overs its buttons
// open: authorisation, cloud sign-in and sharing, and the wallpaper style picker.
Item {
    id: scene
    width: 1000
    height: 700

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "MapExtContainerActionBar"
        when: windowShown

        property var container: null

        function init() {
            Harness.reset()
        }

        function make(os) {
            if (os)
                Harness.setPlatformName(os)
            container = createTemporaryObject(containerComponent, scene)
            verify(container)
            return container
        }

        function item(name) {
            var found = findChild(container, name)
            verify(found, name)
            return found
        }

        // The sign-in, sharing and authorisation pop-overs, made as their first opening makes them.
        function latePicker(name) {
            var loader = item(name + "Loader_")
            container.makeLatePicker_(loader)
            compare(loader.status, Loader.Ready)
            return item(name)
        }

        function texts(root) {
            var all = []
            var walk = function(node) {
                if (node.text !== undefined && typeof node.text === "string")
                    all.push(node.text)
                for (var i = 0; i < node.children.length; ++i)
                    walk(node.children[i])
            }
            walk(root)
            return all.join("\n")
        }

        function test_authorizeOpens_data() {
            return [
                { tag: "windows, centred", os: "windows", width: 330, centred: true },
                { tag: "osx, on the bar", os: "osx", width: 320, centred: false },
            ]
        }

        function test_authorizeOpens(data) {
            make(data.os)
            Harness.setReturn("QtHandler.libraryAuthenticationLevel", 3)
            var bar = item("mapExtActionBar")
            var picker = latePicker("authorizePicker")
            picker.message = "old"
            bar.showAuthorizePicker()
            compare(picker.visible, true)
            compare(picker.message, "")
            compare(picker.authenticationLevel, 3)
            compare(picker.width, data.width)
            compare(picker.height, 264)
            compare(picker.direction, 1)
            if (data.centred) {
                compare(picker.x, Math.round((container.width - picker.width) / 2))
                compare(picker.y, Math.round((container.height - picker.height) / 2))
            } else {
                compare(picker.y + picker.height, bar.y)
                compare(picker.pointToX, Math.floor(bar.x + bar.authorizeButtonInset + bar.authorizeButtonWidth / 2))
            }
        }

        // The message is the controller's answer, the input is cleared, the level is read back.
        function test_authorizeAttempts() {
            make()
            var picker = latePicker("authorizePicker")
            item("mapExtActionBar").showAuthorizePicker()
            var input = findChild(picker, "inputPasswordTextField")
            input.text = "hunter2-secret"
            Harness.setReturn("QtHandler.authorizeButtonPressed", "Password does not match any Authentication Level. Please verify.")
            Harness.setReturn("QtHandler.libraryAuthenticationLevel", 0)
            picker.authorizeButtonPressed(input.text)
            compare(Harness.calls("QtHandler.authorizeButtonPressed"), [["hunter2-secret"]])
            compare(picker.message, "Password does not match any Authentication Level. Please verify.")
            compare(input.text, "")
            compare(picker.authenticationLevel, 0)
            Harness.setReturn("QtHandler.authorizeButtonPressed", "")
            Harness.setReturn("QtHandler.libraryAuthenticationLevel", 4)
            picker.authorizeButtonPressed("right")
            compare(picker.message, "")
            compare(picker.authenticationLevel, 4)
            Harness.setReturn("QtHandler.libraryAuthenticationLevel", 0)
            input.text = "typed"
            picker.deauthorizeButtonPressed()
            compare(Harness.calls("QtHandler.deauthorizeButtonPressed").length, 1)
            compare(picker.message, "")
            compare(input.text, "")
            compare(picker.authenticationLevel, 0)
            compare(picker.visible, true)
            compare(Harness.messages().join("\n").indexOf("hunter2"), -1)
        }

        // The password is typed where the pop-over asks for it: none of its keys reaches the task
        // list (an "x" there completes the selected task), and Return hands it over once.
        function test_authorizeTakesTheTypedPassword() {
            make()
            Harness.setReturn("QtHandler.libraryAuthenticationLevel", 0)
            item("mapContainer").setFocus()
            item("mapExtActionBar").showAuthorizePicker()
            var picker = latePicker("authorizePicker")
            var input = findChild(picker, "inputPasswordTextField")
            compare(picker.visible, true)
            keyClick(Qt.Key_P)
            keyClick(Qt.Key_W)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Backspace)
            compare(input.text, "pwx")
            compare(Harness.calls("QtHandler").map(function(call) { return call.method })
                        .filter(function(m) { return /^keys|regularKeyPressed/.test(m) }), [])
            keyClick(Qt.Key_Return)
            compare(Harness.calls("QtHandler.authorizeButtonPressed"), [["pwx"]])
        }

        // Signed out, the sign-in pop-over takes the typing into its e-mail field.
        function test_cloudLoginTakesTheTypedAddress() {
            make()
            Harness.setReturn("QtCloudLoginHandler.baseToken", "")
            item("mapContainer").setFocus()
            item("mapExtActionBar").showCloudLoginPicker()
            var picker = item("cloudLoginPicker")
            compare(picker.visible, true)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_X)
            compare(findChild(picker, "inputEmailTextField").text, "ax")
            compare(Harness.calls("QtHandler").map(function(call) { return call.method })
                        .filter(function(m) { return /^keys|regularKeyPressed/.test(m) }), [])
        }

        function test_cloudLoginOpens() {
            make()
            Harness.setReturn("QtCloudLoginHandler.baseEmail", "me@example.org")
            Harness.setReturn("QtCloudLoginHandler.baseToken", "TOKEN-0123456789")
            item("mapExtActionBar").showCloudLoginPicker()
            var picker = item("cloudLoginPicker")
            compare(picker.visible, true)
            compare(picker.lastPage_, "DEFAULT")
            compare(picker.width, 330)
            compare(picker.height, 464)
            compare(Harness.calls("QtCloudLoginHandler").map(function(c) { return c.method })
                    .filter(function(m) { return m.indexOf("NeedsRefresh") > 0 }),
                    ["setInvitationModelNeedsRefresh", "setActivityModelNeedsRefresh"])
            compare(picker.baseEmail, "me@example.org")
            // Later changes of the account reach the open pop-over.
            Harness.setReturn("QtCloudLoginHandler.baseEmail", "you@example.org")
            Harness.setReturn("QtCloudLoginHandler.baseLoginMessage", "Signed in.")
            QtCloudLoginHandler.baseEmailChanged()
            QtCloudLoginHandler.baseLoginMessageChanged()
            compare(picker.baseEmail, "you@example.org")
            compare(picker.baseLoginMessage, "Signed in.")
            // The token is handed on, never shown.
            compare(texts(picker).indexOf("TOKEN-0123456789"), -1)
            picker.retrieveTaskByMailAddressButtonPressed(picker.baseEmail, picker.baseToken)
            compare(Harness.calls("QtCloudLoginHandler.retrieveTaskByMailAddressButtonPressed"),
                    [["you@example.org", "TOKEN-0123456789"]])
            // A second opening refreshes both models again.
            item("mapExtActionBar").showCloudLoginPicker()
            compare(Harness.calls("QtCloudLoginHandler.setActivityModelNeedsRefresh").length, 2)
        }

        function test_cloudLoginRequests() {
            make()
            var picker = latePicker("cloudLoginPicker")
            picker.visible = true
            picker.loginButtonPressed("me@example.org", "pw-login")
            picker.signupButtonPressed("new@example.org", "pw-signup")
            compare(Harness.calls("QtCloudLoginHandler.loginButtonPressed"), [["me@example.org", "pw-login"]])
            compare(Harness.calls("QtCloudLoginHandler.signupButtonPressed"), [["new@example.org", "pw-signup"]])
            compare(picker.visible, true)
            var hiddenAtCall = []
            Harness.setReturn("QtCloudLoginHandler.logoutButtonPressed", function() { hiddenAtCall.push(!picker.visible) })
            picker.logoutButtonPressed()
            compare(hiddenAtCall, [true])
            compare(Harness.messages().join("\n").indexOf("pw-"), -1)
        }

        function test_cloudOptions_data() {
            return [
                { tag: "windows: network settings", os: "windows", native: 0, backstage: true },
                { tag: "osx: the native sheet", os: "osx", native: 1, backstage: false },
            ]
        }

        function test_cloudOptions(data) {
            make(data.os)
            var picker = latePicker("cloudLoginPicker")
            picker.visible = true
            picker.optionsButtonPressed()
            compare(picker.visible, false)
            compare(Harness.calls("QtCloudLoginHandler.optionsButtonPressed").length, data.native)
            compare(container.isRibbonBackstageVisible(), data.backstage)
            if (data.backstage) {
                var loader = item("mapExtRibbonBackstageLoader_")
                tryCompare(loader, "status", Loader.Ready)
                compare(loader.item.sectionSettings.selectedButton, 6)
            }
        }

        function test_shareOpens() {
            make()
            var members = Harness.createDouble("AIActionDockWidget")
            Harness.setReturn("QtCloudLoginHandler.baseEmail", "me@example.org")
            container.showShareOnCloudPicker()
            item("mapExtActionBar").showCloudSharePicker()
            var picker = item("cloudSharePicker")
            compare(picker.visible, true)
            compare(picker.baseEmail, "me@example.org")
            compare(picker.memberModel, null)
            Harness.setReturn("QtCloudLoginHandler.memberModel", members)
            QtCloudLoginHandler.memberModelChanged()
            compare(picker.memberModel, members)
            picker.inviteButtonPressed("Ann", "ann@example.org", 1)
            compare(Harness.calls("QtCloudLoginHandler.inviteButtonPressed"), [["Ann", "ann@example.org", 1]])
            compare(picker.visible, true)
        }

        // Signed out, the sharing pop-over's sign-in gives way to the sign-in pop-over.
        function test_shareOffersTheSignIn() {
            make()
            container.showShareOnCloudPicker()
            var picker = item("cloudSharePicker")
            picker.showPage("DEFAULT")
            compare(findChild(picker, "page4").visible, true)
            picker.signInRequested()
            compare(picker.visible, false)
            var login = item("cloudLoginPicker")
            compare(login.visible, true)
        }

        // A page the controller chose before the pop-over was made is the one it opens on.
        function test_sharePageChosenBeforeItIsMade() {
            make()
            verify(!findChild(container, "cloudSharePicker"))
            container.showCloudSharePage("NON-SHAREABLE")
            container.showShareOnCloudPicker()
            var picker = item("cloudSharePicker")
            compare(picker.visible, true)
            compare(findChild(picker, "page3").visible, true)
            compare(findChild(picker, "page1").visible, false)
            compare(container.pendingCloudSharePage, "")
        }

        // A release outside the button restores its colour and adds nothing; a click adds one task.
        function test_floatingButton() {
            make()
            var button = item("floatingActionButton")
            var bar = item("mapExtActionBar")
            tryVerify(function() { return Harness.settled(button) })
            compare(button.width, 40)
            compare(button.z, 1000)
            compare(button.anchors.leftMargin, Math.floor((bar.width - 40) / 2))
            compare(button.y + button.height, container.height - 8)
            mousePress(button, button.width / 2, button.height / 2)
            verify(Qt.colorEqual(button.color, container.floatingActionButtonPressedColor))
            mouseMove(button, -200, -200, -1, Qt.LeftButton)
            mouseRelease(button, -200, -200)
            verify(Qt.colorEqual(button.color, container.floatingActionButtonColor))
            compare(Harness.calls("QtHandler.qmlAddTopLevelButtonPressed").length, 0)
            mouseClick(button, button.width / 2, button.height / 2)
            compare(Harness.calls("QtHandler.qmlAddTopLevelButtonPressed").length, 1)
        }

        function test_barAdditionsByWidth_data() {
            return [
                { tag: "at the threshold", extra: 0, shown: false },
                { tag: "one pixel wider", extra: 1, shown: true },
            ]
        }

        function test_barAdditionsByWidth(data) {
            make()
            container.projectDockVisible = false
            container.calendarDockVisible = false
            container.anchors.fill = undefined
            container.height = 700
            container.width = container.wideLayoutThreshold + data.extra
            compare(item("mapExtActionBar").width, container.wideLayoutThreshold + data.extra)
            compare(item("mapExtActionBar").showFloatingButtonAdditions, data.shown)
        }

        // The style picker is made on first use and kept; each opening shows the current style.
        function test_stylePicker() {
            make()
            compare(container.uiStylePicker, null)
            Harness.setReturn("QtHandler.uiStyle", 4)
            var bar = item("mapExtActionBar")
            bar.showUIStylePicker()
            var picker = container.uiStylePicker
            verify(picker)
            compare(picker.visible, true)
            compare(picker.dtsUIStyle, 4)
            compare(item("uiStylePickerLoader_").width, 330)
            compare(item("uiStylePickerLoader_").y + 464, bar.y)
            // A theme click leaves it open on the desktop.
            picker.autohidePicker()
            compare(picker.visible, true)
            container.hideAllPicker()
            Harness.setReturn("QtHandler.uiStyle", 2)
            bar.showUIStylePicker()
            compare(container.uiStylePicker, picker)
            compare(picker.dtsUIStyle, 2)
        }
    }
}
