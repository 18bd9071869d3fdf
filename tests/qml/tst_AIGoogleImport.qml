import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The Google import pop-over in the window a host would load it into (the Google import scene): the
// host names the pop-over google_oauth and keeps the refresh token in settingsManager. The browser
// is the test: it reads the page address the pop-over opened and calls the redirect address back;
// a local double stands for Google's token endpoint.
Item {
    id: scene
    width: 800
    height: 560

    Component {
        id: popOverComponent
        AIGoogleImport { id: google_oauth; width: 330; height: 300 }
    }
    HttpDouble { id: server }
    SignalSpy { id: loginDone; signalName: "loginDone" }

    TestCase {
        name: "AIGoogleImport"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("googleImport")
            server.clear()
            loginDone.clear()
        }

        // A pop-over whose sign-in has a client and asks the double for tokens.
        function open(values, withClient) {
            for (var name in values)
                Harness.setContextProperty(name, values[name])
            var popOver = createTemporaryObject(popOverComponent, scene)
            loginDone.target = popOver
            var signIn = findChild(popOver, "googleSignIn")
            if (withClient !== false) {
                signIn.clientId = "1234-test.apps.example"
                signIn.tokenEndpoint = server.url + "/token"
            }
            tryVerify(function() { return Harness.settled(popOver) })
            return popOver
        }

        function query(address) {
            var items = {}
            address.substring(address.indexOf("?") + 1).split("&").forEach(function(item) {
                var eq = item.indexOf("=")
                items[decodeURIComponent(item.substring(0, eq))] = decodeURIComponent(item.substring(eq + 1))
            })
            return items
        }

        // The browser coming back to the address Google redirects to; the listener's answer status.
        function comeBack(address) {
            var request = new XMLHttpRequest()
            request.open("GET", address)
            request.send()
            tryVerify(function() { return request.readyState === XMLHttpRequest.DONE })
            return request.status
        }

        function test_unavailable() {
            var popOver = open({}, false)
            compare(findChild(popOver, "pageMessage").text.indexOf("not available") > 0, true)
            verify(!findChild(popOver, "signInButton").visible)
            popOver.login()
            verify(findChild(popOver, "inputAlertRect").visible)
            compare(Harness.openedUrls(), [])
        }

        // The browser gets the page with a PKCE challenge and a state; the answer with that state is
        // traded for tokens, the access token first; nothing secret reaches the log.
        function test_signIn() {
            server.setReply("/token", 200, "{\"access_token\": \"AT-1\", \"refresh_token\": \"RT-1\", \"expires_in\": 3600}")
            var popOver = open({})
            mouseClick(findChild(popOver, "signInButton"))
            compare(Harness.openedUrls().length, 1)
            var page = query(Harness.openedUrls()[0])
            compare(page.code_challenge_method, "S256")
            compare(page.response_type, "code")
            compare(page.client_id, "1234-test.apps.example")
            verify(page.state.length >= 32)
            verify(/^http:\/\/127\.0\.0\.1:[0-9]+\/$/.test(page.redirect_uri), page.redirect_uri)
            compare(popOver.oauth_link, Harness.openedUrls()[0])
            verify(!popOver.authorized)

            compare(comeBack(page.redirect_uri + "?state=" + encodeURIComponent(page.state) + "&code=4%2Fsecret-code"), 200)
            tryCompare(loginDone, "count", 1)
            compare(popOver.accessToken, "AT-1")
            verify(popOver.authorized)
            tryCompare(settingsManager, "refreshToken", "RT-1")
            compare(server.requests, ["/token"])
            compare(findChild(popOver, "pageMessage").text, "Signed in to Google.")
            Harness.messages().forEach(function(line) {
                verify(line.indexOf("AT-1") < 0 && line.indexOf("RT-1") < 0 && line.indexOf("secret-code") < 0, line)
            })
        }

        // An answer without this sign-in's state is refused and traded for nothing; the sign-in
        // goes on waiting for its own.
        function test_wrongState() {
            server.setReply("/token", 200, "{\"access_token\": \"AT-1\"}")
            var popOver = open({})
            popOver.login()
            var page = query(Harness.openedUrls()[0])
            compare(comeBack(page.redirect_uri + "?state=forged&code=4%2Fstolen"), 400)
            compare(comeBack(page.redirect_uri + "?code=4%2Fstolen"), 400)
            verify(findChild(popOver, "inputAlertRect").visible)
            compare(loginDone.count, 0)
            compare(comeBack(page.redirect_uri + "?state=" + encodeURIComponent(page.state) + "&code=4%2Fown"), 200)
            tryCompare(loginDone, "count", 1)
            compare(server.requests, ["/token"])
        }

        // A renewal brings a new access token, which signs in again; the refresh token stays.
        function test_refresh() {
            server.setReply("/token", 200, "{\"access_token\": \"AT-2\", \"expires_in\": 3600}")
            var popOver = open({})
            popOver.refreshAccessToken("RT-1")
            tryCompare(loginDone, "count", 1)
            compare(popOver.accessToken, "AT-2")
            compare(settingsManager.refreshToken, "")
            popOver.accessToken = ""
            verify(!popOver.authorized)
            compare(loginDone.count, 1)
            popOver.accessToken = "AT-3"
            compare(loginDone.count, 2)
        }

        // A token request Google refuses leaves the pop-over signed out, saying so.
        function test_refused() {
            server.setReply("/token", 400, "{\"error\": \"invalid_client\"}")
            var popOver = open({})
            popOver.login()
            var page = query(Harness.openedUrls()[0])
            comeBack(page.redirect_uri + "?state=" + encodeURIComponent(page.state) + "&code=abc")
            tryCompare(findChild(popOver, "inputAlertRect"), "visible", true)
            verify(findChild(popOver, "inputAlertRectText").text.indexOf("invalid_client") >= 0)
            compare(loginDone.count, 0)
            verify(!popOver.authorized)
        }

        function test_focusLoss() {
            open({})
            Harness.setContextProperty("qtWindowGotFocus", "0")
            Harness.setContextProperty("qtWindowGotFocus", "1")
            compare(Harness.calls("QtHandler.hide").length, 1)
        }

        function test_handleSide_data() {
            return [ { tag: "hidden", show: false, direction: 3, margins: [0, 0, 0, 0] },
                     { tag: "top", show: true, direction: 1, margins: [8, 0, 0, 0] },
                     { tag: "left", show: true, direction: 3, margins: [0, 0, 16, 0] },
                     { tag: "right", show: true, direction: 4, margins: [0, 0, 0, 16] } ]
        }

        function test_handleSide(data) {
            var content = findChild(open({ qtPickerShowHandle: data.show, qtPickerDirection: data.direction }), "popOverContent")
            compare([content.anchors.topMargin, content.anchors.bottomMargin, content.anchors.leftMargin,
                     content.anchors.rightMargin], data.margins)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setContextProperty("qtPickerShowHandle", true)
            Harness.setContextProperty("qtPickerDirection", 1)
            var sheet = createTemporaryObject(sheetComponent, scene)
            findChild(sheet.available, "googleSignIn").clientId = "1234-test.apps.example"
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIGoogleImport")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                property alias available: withClient
                AIGoogleImport { id: withClient; width: 330; height: 300 }
                AIGoogleImport { width: 330; height: 300 }
            }
        }
    }
}
