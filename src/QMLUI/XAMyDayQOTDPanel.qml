import QtQuick 2.15
import QtQuick.Window 2.15
import com.brindlewax.XATheme 1.0

// The greeting of My Day and the quote of the day from the quote server. The server's base URL
// is the context property qtQuoteServerURL; without one only the greeting shows. Replies are
// outside text: size-capped, parsed as JSON, typed, shown as plain text and never logged.
Item {
    id: qotdPanel

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color baseColor: "transparent"
    property color textColor: "white"
    property font welcomeFont
    property font qotdFont
    property font authorFont
    property int maxQuotes: 0
    property int minHeight: 48 * pixelScaleFactor
    property int platformFontAdjust: {
        switch (XATheme.platformOS) {
        case "osx": return 0
        case "windows": return -1
        case "android": return 2
        case "ios": return 1
        case "winrt": return 1
        default: return 0
        }
    }
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle

    readonly property int refreshInterval: 300000
    readonly property int maxReplyLength: 65536
    // When the last fetch started (ms since the epoch); 0 before the first.
    property real lastFetch: 0
    // Requests sent and not yet answered.
    property int pendingRequests: 0
    // A hidden window keeps its items visible: the refresh also asks whether its window is shown.
    readonly property bool shown: visible && Window.visibility !== Window.Hidden

    implicitHeight: Math.max(minHeight, welcomeLabel_.implicitHeight + 4 * pixelScaleFactor
                             + quoteLabel_.implicitHeight + authorLabel_.implicitHeight)

    function initComponent() {
        welcomeFont = XATheme.thinFont((22 + platformFontAdjust) * pixelScaleFactor)
        var qotdSize = (12 + platformFontAdjust) * pixelScaleFactor
        qotdFont = XATheme.platformOS === "osx" ? XATheme.thinFont(qotdSize) : XATheme.lightFont(qotdSize)
        authorFont = Qt.font({ family: "Helvetica Neue", pixelSize: 11 * pixelScaleFactor, italic: true })
        loadWelcomeLabelBasedOnTime()
        getMaxQuotes()
    }

    function timeChanged() {
        console.debug("XAMyDayQOTDPanel timeChanged()")
        loadWelcomeLabelBasedOnTime()
        getMaxQuotes()
    }

    function greetingForHour(hour) {
        if (hour > 17)
            return qsTr("Good Evening!")
        if (hour > 13)
            return qsTr("Good Afternoon!")
        if (hour > 10)
            return qsTr("Welcome!")
        if (hour > 5)
            return qsTr("Good Morning!")
        return qsTr("Welcome!")
    }

    function loadWelcomeLabelBasedOnTime() {
        welcomeLabel_.text = greetingForHour(new Date().getHours())
    }

    // The server's base URL without a trailing slash, or "" when there is none or it is not safe:
    // https, or plain http only to this machine.
    function quoteServerBase() {
        var base = typeof qtQuoteServerURL === "undefined" || qtQuoteServerURL === null ? "" : String(qtQuoteServerURL)
        var match = /^(https?):\/\/(\[[0-9a-fA-F:.]+\]|[^\/?#@:\[\]]+)(:[0-9]{1,5})?(\/[^?#]*)?$/.exec(base)
        if (!match)
            return ""
        var host = match[2].toLowerCase()
        var loopback = host === "localhost" || host === "[::1]" || /^127(\.[0-9]{1,3}){3}$/.test(host)
        if (match[1] === "http" && !loopback)
            return ""
        return base.replace(/\/+$/, "")
    }

    // The reply as a JSON object, or null: a failed or cut-off request, an oversized body or
    // anything but an object.
    function replyObject(request) {
        if (request === null || request.status !== 200)
            return null
        var text = request.responseText
        if (typeof text !== "string" || text.length > maxReplyLength)
            return null
        try {
            var value = JSON.parse(text)
            return value !== null && typeof value === "object" && !Array.isArray(value) ? value : null
        } catch (e) {
            return null
        }
    }

    // One GET; done(request) runs once, with null when the body grew past the cap.
    function _fetch(url, done) {
        var request = new XMLHttpRequest()
        var finished = false
        var finish = function(complete) {
            if (finished)
                return
            finished = true
            --pendingRequests
            done(complete ? request : null)
        }
        request.onreadystatechange = function() {
            if (request.readyState === XMLHttpRequest.HEADERS_RECEIVED || request.readyState === XMLHttpRequest.LOADING) {
                var length = parseInt(request.getResponseHeader("Content-Length"), 10)
                if (length > qotdPanel.maxReplyLength
                        || (request.readyState === XMLHttpRequest.LOADING && request.responseText.length > qotdPanel.maxReplyLength)) {
                    finish(false)
                    // Not from inside the request's own handler, which it would pull away.
                    Qt.callLater(function() { request.abort() })
                }
            } else if (request.readyState === XMLHttpRequest.DONE) {
                finish(true)
            }
        }
        ++pendingRequests
        request.open("GET", url)
        request.send()
    }

    function getMaxQuotes() {
        console.debug("XAMyDayQOTDPanel getMaxQuotes() ")
        var base = quoteServerBase()
        if (base === "")
            return
        lastFetch = Date.now()
        _fetch(base + "/maxquote", function(request) {
            var reply = replyObject(request)
            if (reply === null) {
                console.debug("XAMyDayQOTDPanel getMaxQuotes() no usable reply, status " + (request ? request.status : 0))
                return
            }
            getMaxQuotesReply(reply)
        })
    }

    function getMaxQuotesReply(reply) {
        console.debug("XAMyDayQOTDPanel getMaxQuotesReply()")
        var count = reply.quotes
        if (typeof count !== "number" || !isFinite(count) || Math.floor(count) !== count || count < 0)
            return
        maxQuotes = count
        var index = QtMyDayHandler.lastQOTDIndex()
        if (!(index >= 0) || index >= maxQuotes)
            index = 0
        getNextQuote(index)
    }

    function getNextQuote(lastQOTDIndex) {
        console.debug("XAMyDayQOTDPanel getNextQuote(lastQOTDIndex) " + lastQOTDIndex)
        var base = quoteServerBase()
        if (base === "")
            return
        _fetch(base + "/nextquote/" + lastQOTDIndex, function(request) {
            var reply = replyObject(request)
            if (reply !== null && getNextQuoteReply(reply))
                QtMyDayHandler.setLastQOTDIndex(lastQOTDIndex + 1)
        })
    }

    // Shows the quote; false when its fields are not text.
    function getNextQuoteReply(reply) {
        console.debug("XAMyDayQOTDPanel getNextQuoteReply()")
        var label = reply.label === undefined ? "" : reply.label
        if (typeof reply.quote !== "string" || typeof label !== "string")
            return false
        quoteLabel_.text = reply.quote
        authorLabel_.text = label === "" ? "" : "- " + label
        return true
    }

    // Set once the first fetch has started; showing before that fetches nothing of its own.
    property bool _completed: false

    Component.onCompleted: {
        initComponent()
        _completed = true
    }
    onPixelScaleFactorChanged: initComponent()
    onShownChanged: {
        if (!shown || !_completed)
            return
        loadWelcomeLabelBasedOnTime()
        if (Date.now() - lastFetch > refreshInterval)
            getMaxQuotes()
    }

    Timer {
        objectName: "refreshTimer"
        interval: qotdPanel.refreshInterval
        repeat: true
        running: qotdPanel.shown
        triggeredOnStart: false
        onTriggered: qotdPanel.timeChanged()
    }

    Rectangle {
        id: backgroundFiller_
        anchors.fill: parent
        color: qotdPanel.baseColor
    }

    Item {
        id: welcomeLabelIcon_
        objectName: "welcomeLabelIcon_"
        property int inset: 1 * qotdPanel.pixelScaleFactor
        property int borderWidth: 1 * qotdPanel.pixelScaleFactor
        property int frameWidth: Math.floor(width / 2) - 2 * inset
        property int frameHeight: frameWidth
        width: 20 * qotdPanel.pixelScaleFactor
        height: 20 * qotdPanel.pixelScaleFactor
        anchors.left: parent.left
        anchors.verticalCenter: welcomeLabel_.verticalCenter

        Repeater {
            model: 4
            Rectangle {
                x: index % 2 === 0 ? welcomeLabelIcon_.inset : welcomeLabelIcon_.width - welcomeLabelIcon_.inset - width
                y: index < 2 ? welcomeLabelIcon_.inset : welcomeLabelIcon_.height - welcomeLabelIcon_.inset - height
                width: welcomeLabelIcon_.frameWidth
                height: welcomeLabelIcon_.frameHeight
                color: "transparent"
                border.width: welcomeLabelIcon_.borderWidth
                border.color: qotdPanel.textColor
            }
        }
    }

    Text {
        id: welcomeLabel_
        objectName: "welcomeLabel_"
        anchors.left: welcomeLabelIcon_.right
        anchors.leftMargin: 4 * qotdPanel.pixelScaleFactor
        anchors.right: parent.right
        anchors.top: parent.top
        text: qsTr("Welcome!")
        color: qotdPanel.textColor
        font: qotdPanel.welcomeFont
        renderType: qotdPanel._globalFontRenderType
    }

    Text {
        id: quoteLabel_
        objectName: "quoteLabel_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12 * qotdPanel.pixelScaleFactor
        wrapMode: Text.WordWrap
        maximumLineCount: 4
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: qotdPanel.textColor
        font: qotdPanel.qotdFont
        renderType: qotdPanel._globalFontRenderType
    }

    Text {
        id: authorLabel_
        objectName: "authorLabel_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: {
            if (quoteLabel_.lineCount !== 1)
                return 0
            var margin = quoteLabel_.width - quoteLabel_.implicitWidth - 12 * qotdPanel.pixelScaleFactor
            return margin > 0 ? margin : 0
        }
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        color: qotdPanel.textColor
        font: qotdPanel.authorFont
        renderType: qotdPanel._globalFontRenderType
    }
}
