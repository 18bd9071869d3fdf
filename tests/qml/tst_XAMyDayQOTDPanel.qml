import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The greeting and the quote of the day, fetched from a quote server double on 127.0.0.1.
Item {
    id: scene
    width: 400
    height: 200

    HttpDouble { id: server }

    Component {
        id: panelComponent
        XAMyDayQOTDPanel { width: 380 }
    }
    Component {
        id: windowComponent
        Window {
            property alias panel: windowPanel
            width: 300; height: 120
            XAMyDayQOTDPanel { id: windowPanel; width: 280 }
        }
    }

    TestCase {
        name: "XAMyDayQOTDPanel"
        when: windowShown

        function init() {
            Harness.reset()
            server.clear()
            Harness.setContextProperty("qtQuoteServerURL", server.url)
        }

        function quoteReply(quote, label) {
            return JSON.stringify({ quote: quote, label: label })
        }

        // A panel whose first fetch has run to its end.
        function make(properties) {
            var panel = createTemporaryObject(panelComponent, scene, properties || {})
            settle(panel)
            return panel
        }

        function settle(panel) {
            tryVerify(function() { return panel.pendingRequests === 0 }, 5000)
        }

        function test_greetingForHour_data() {
            return [
                { tag: "00", hour: 0, text: "Welcome!" }, { tag: "05", hour: 5, text: "Welcome!" },
                { tag: "06", hour: 6, text: "Good Morning!" }, { tag: "10", hour: 10, text: "Good Morning!" },
                { tag: "11", hour: 11, text: "Welcome!" }, { tag: "13", hour: 13, text: "Welcome!" },
                { tag: "14", hour: 14, text: "Good Afternoon!" }, { tag: "17", hour: 17, text: "Good Afternoon!" },
                { tag: "18", hour: 18, text: "Good Evening!" }, { tag: "23", hour: 23, text: "Good Evening!" }
            ]
        }

        function test_greetingForHour(data) {
            Harness.setContextProperty("qtQuoteServerURL", "")
            var panel = make()
            compare(panel.greetingForHour(data.hour), data.text)
        }

        // Only https, or plain http to this machine; anything else fetches nothing.
        function test_serverAddress_data() {
            return [
                { tag: "none", url: "", base: "" },
                { tag: "https", url: "https://quotes.example.org", base: "https://quotes.example.org" },
                { tag: "https with path", url: "https://example.org:8443/qotd/", base: "https://example.org:8443/qotd" },
                { tag: "http elsewhere", url: "http://quotes.example.org", base: "" },
                { tag: "http loopback", url: "http://127.0.0.1:8080", base: "http://127.0.0.1:8080" },
                { tag: "http localhost", url: "http://localhost:9", base: "http://localhost:9" },
                { tag: "http ipv6 loopback", url: "http://[::1]:9", base: "http://[::1]:9" },
                { tag: "loopback lookalike", url: "http://127.0.0.1.example.org", base: "" },
                { tag: "user part", url: "http://evil.example.org@127.0.0.1", base: "" },
                { tag: "other scheme", url: "ftp://127.0.0.1", base: "" },
                { tag: "script", url: "javascript:alert(1)", base: "" }
            ]
        }

        function test_serverAddress(data) {
            Harness.setContextProperty("qtQuoteServerURL", data.url)
            var panel = make()
            compare(panel.quoteServerBase(), data.base)
            if (data.base === "")
                compare(server.requests, [])
        }

        // The stored index names the next quote; it wraps at the server's count.
        function test_nextQuote_data() {
            return [
                { tag: "7 of 10", stored: 7, count: 10, path: "/nextquote/7", next: 8 },
                { tag: "10 of 10", stored: 10, count: 10, path: "/nextquote/0", next: 1 },
                { tag: "none yet", stored: 0, count: 3, path: "/nextquote/0", next: 1 },
                { tag: "empty server", stored: 4, count: 0, path: "/nextquote/0", next: 1 }
            ]
        }

        function test_nextQuote(data) {
            Harness.setReturn("QtMyDayHandler.lastQOTDIndex", data.stored)
            server.setReply("/maxquote", 200, JSON.stringify({ quotes: data.count }))
            server.setReply(data.path, 200, quoteReply("Well begun is half done.", "Aristotle"))
            var panel = make()
            compare(server.requests, ["/maxquote", data.path])
            compare(Harness.calls("QtMyDayHandler.setLastQOTDIndex"), [[data.next]])
            compare(findChild(panel, "quoteLabel_").text, "Well begun is half done.")
            compare(findChild(panel, "authorLabel_").text, "- Aristotle")
            compare(panel.maxQuotes, data.count)
        }

        // Bad replies change nothing: no text, no stored index, no further request.
        function test_badReplies_data() {
            var big = "{\"quotes\": 3, \"pad\": \"" + new Array(70000).join("x") + "\"}"
            var bigQuote = quoteReply(new Array(70000).join("y"), "")
            return [
                { tag: "count not 200", count: [500, "{\"quotes\": 3}"], quote: null, asked: ["/maxquote"] },
                { tag: "count not JSON", count: [200, "quotes=3"], quote: null, asked: ["/maxquote"] },
                { tag: "count is an array", count: [200, "[3]"], quote: null, asked: ["/maxquote"] },
                { tag: "count is text", count: [200, "{\"quotes\": \"3\"}"], quote: null, asked: ["/maxquote"] },
                { tag: "count negative", count: [200, "{\"quotes\": -1}"], quote: null, asked: ["/maxquote"] },
                { tag: "count fraction", count: [200, "{\"quotes\": 2.5}"], quote: null, asked: ["/maxquote"] },
                { tag: "count oversized", count: [200, big], quote: null, asked: ["/maxquote"] },
                { tag: "count oversized, no length", count: [200, big, false], quote: null, asked: ["/maxquote"] },
                { tag: "quote not 200", count: [200, "{\"quotes\": 3}"], quote: [404, quoteReply("a", "b")],
                  asked: ["/maxquote", "/nextquote/0"] },
                { tag: "quote not JSON", count: [200, "{\"quotes\": 3}"], quote: [200, "<html>quote</html>"],
                  asked: ["/maxquote", "/nextquote/0"] },
                { tag: "quote not text", count: [200, "{\"quotes\": 3}"], quote: [200, "{\"quote\": {\"a\": 1}, \"label\": \"b\"}"],
                  asked: ["/maxquote", "/nextquote/0"] },
                { tag: "label not text", count: [200, "{\"quotes\": 3}"], quote: [200, "{\"quote\": \"a\", \"label\": 5}"],
                  asked: ["/maxquote", "/nextquote/0"] },
                { tag: "quote oversized", count: [200, "{\"quotes\": 3}"], quote: [200, bigQuote],
                  asked: ["/maxquote", "/nextquote/0"] }
            ]
        }

        function test_badReplies(data) {
            server.setReply("/maxquote", data.count[0], data.count[1], data.count.length < 3 || data.count[2])
            if (data.quote)
                server.setReply("/nextquote/0", data.quote[0], data.quote[1])
            var panel = createTemporaryObject(panelComponent, scene)
            // Texts shown before stay.
            findChild(panel, "quoteLabel_").text = "Earlier quote"
            settle(panel)
            compare(server.requests, data.asked)
            compare(Harness.calls("QtMyDayHandler.setLastQOTDIndex"), [])
            compare(findChild(panel, "quoteLabel_").text, "Earlier quote")
            compare(findChild(panel, "authorLabel_").text, "")
        }

        // A redirect is followed only where the configured address could have pointed: https, or
        // plain http on this machine. The IPv4-mapped form of 127.0.0.1 reaches this server too,
        // but by its name it lies elsewhere, so it stands for any plain-http address.
        function test_redirects_data() {
            return [
                { tag: "to this machine", to: "", asked: ["/maxquote", "/moved/maxquote", "/nextquote/0"],
                  quote: "Moved along." },
                { tag: "to plain http elsewhere", to: "[::ffff:127.0.0.1]", asked: ["/maxquote"], quote: "" }
            ]
        }

        function test_redirects(data) {
            var target = data.to === "" ? server.url : server.url.replace("127.0.0.1", data.to)
            server.setRedirect("/maxquote", target + "/moved/maxquote")
            server.setReply("/moved/maxquote", 200, "{\"quotes\": 1}")
            server.setReply("/nextquote/0", 200, quoteReply("Moved along.", ""))
            var panel = make()
            wait(0)
            compare(server.requests, data.asked)
            compare(findChild(panel, "quoteLabel_").text, data.quote)
            compare(panel.maxQuotes, data.quote === "" ? 0 : 1)
        }

        // Outside text shows as it stands: markup is not drawn and loads nothing; no reply is logged.
        function test_quoteIsPlainText() {
            server.setReply("/maxquote", 200, "{\"quotes\": 1}")
            var markup = "<img src=\"" + server.url + "/tracker.png\"> <b>bold</b>"
            server.setReply("/nextquote/0", 200, quoteReply(markup, "<i>Someone</i>"))
            var panel = make()
            var quote = findChild(panel, "quoteLabel_")
            compare(quote.text, markup)
            compare(quote.textFormat, Text.PlainText)
            compare(findChild(panel, "authorLabel_").textFormat, Text.PlainText)
            compare(findChild(panel, "authorLabel_").text, "- <i>Someone</i>")
            wait(0)
            compare(server.requests, ["/maxquote", "/nextquote/0"])
            var lines = Harness.messages().join("\n")
            verify(lines.indexOf("bold") < 0, "a reply was logged")
        }

        // A new scale makes new fonts and fetches the next quote.
        function test_scaleChangeShowsTheNextQuote() {
            var stored = 0
            Harness.setReturn("QtMyDayHandler.lastQOTDIndex", function() { return stored })
            Harness.setReturn("QtMyDayHandler.setLastQOTDIndex", function(index) { stored = index })
            server.setReply("/maxquote", 200, "{\"quotes\": 2}")
            server.setReply("/nextquote/0", 200, quoteReply("First.", ""))
            server.setReply("/nextquote/1", 200, quoteReply("Second.", ""))
            var panel = make()
            compare(findChild(panel, "quoteLabel_").text, "First.")
            panel.pixelScaleFactor = 2
            compare(panel.welcomeFont.pixelSize, 42)
            settle(panel)
            compare(findChild(panel, "quoteLabel_").text, "Second.")
            compare(server.requests, ["/maxquote", "/nextquote/0", "/maxquote", "/nextquote/1"])
            compare(stored, 2)
        }

        function test_emptyLabelLeavesNoAuthor() {
            server.setReply("/maxquote", 200, "{\"quotes\": 1}")
            server.setReply("/nextquote/0", 200, quoteReply("Quiet.", ""))
            var panel = make()
            compare(findChild(panel, "authorLabel_").text, "")
        }

        function test_authorLineFollowsAOneLineQuote() {
            server.setReply("/maxquote", 200, "{\"quotes\": 2}")
            server.setReply("/nextquote/0", 200, quoteReply("Short.", "A"))
            var panel = make()
            var quote = findChild(panel, "quoteLabel_")
            var author = findChild(panel, "authorLabel_")
            compare(quote.lineCount, 1)
            compare(author.anchors.rightMargin, quote.width - quote.implicitWidth - 12)
            quote.text = new Array(40).join("many words ")
            verify(quote.lineCount > 1 && quote.lineCount <= 4)
            compare(author.anchors.rightMargin, 0)
            verify(panel.implicitHeight >= panel.minHeight)
        }

        // The refresh runs only while the window is on screen; showing it again fetches when the
        // last fetch is over five minutes old.
        function test_refreshOnlyWhileShown() {
            server.setReply("/maxquote", 200, "{\"quotes\": 5}")
            server.setReply("/nextquote/0", 200, quoteReply("One.", ""))
            var window = createTemporaryObject(windowComponent, scene)
            var panel = window.panel
            var timer = findChild(panel, "refreshTimer")
            verify(!panel.shown)
            verify(!timer.running)
            settle(panel)
            compare(server.requests.length, 2)
            window.show()
            tryVerify(function() { return panel.shown })
            verify(timer.running)
            compare(server.requests.length, 2)
            window.hide()
            verify(!timer.running)
            panel.lastFetch = Date.now() - panel.refreshInterval - 1
            window.show()
            tryVerify(function() { return panel.shown })
            settle(panel)
            compare(server.requests.length, 4)
            window.hide()
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            server.setReply("/maxquote", 200, "{\"quotes\": 1}")
            server.setReply("/nextquote/0", 200, quoteReply("The secret of getting ahead is getting started.", "Mark Twain"))
            var sheet = createTemporaryObject(sheetComponent, scene)
            settle(sheet.panel)
            Harness.grab(sheet, "XAMyDayQOTDPanel")
        }
    }

    Component {
        id: sheetComponent
        Rectangle {
            property alias panel: sheetPanel
            width: 340; height: sheetPanel.height + 24; color: "#1d1d1f"
            XAMyDayQOTDPanel { id: sheetPanel; x: 12; y: 12; width: 316; height: implicitHeight }
        }
    }
}
