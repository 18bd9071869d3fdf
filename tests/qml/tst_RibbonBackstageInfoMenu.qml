import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The backstage's information page in both layouts: its column, the about panel, the rating,
// the maker's pages and the slides of the narrow layout.
Item {
    id: scene
    width: 900
    height: 700

    property int eventsBehind: 0

    MouseArea {
        anchors.fill: parent
        onClicked: ++scene.eventsBehind
        onWheel: ++scene.eventsBehind
    }

    Component {
        id: hostComponent
        Item {
            property alias page: infoPage
            width: 600
            height: 700
            RibbonBackstageInfoMenu {
                id: infoPage
                anchors.fill: parent
            }
        }
    }
    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    TestCase {
        name: "RibbonBackstageInfoMenu"
        when: windowShown

        function init() {
            Harness.reset()
            hideSpy.clear()
            scene.eventsBehind = 0
        }

        // As the backstage frame places it (narrow) or beside other content (wide).
        function makePage(wide, scale) {
            var host = createTemporaryObject(hostComponent, scene)
            var page = host.page
            page.pixelScaleFactor = scale || 1
            page.wideLayoutMode = wide
            if (!wide) {
                page.navLayoutWidth = host.width
                page.detailsLayoutWidth = host.width
                page.backButtonLabel = "About"
                page.backButtonBackgroundColor = "#888888"
            }
            hideSpy.target = page
            var lastEntry = findChild(page, "infoMenuPrivacy")
            tryVerify(function() { return Harness.settled(lastEntry) })
            return page
        }

        function item(root, name) {
            var found = findChild(root, name)
            verify(found !== null, name)
            return found
        }

        function test_column_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_column(data) {
            var s = data.scale
            var page = makePage(true, s)
            var bar = item(page, "ribbonBackstageButtonBar")
            compare(bar.width, 188 * s)
            verify(Qt.colorEqual(bar.color, "#4394fd"))
            var column = item(page, "ribbonBackstageButtonColumn")
            var labels = ["About", "About this App", "Rate this App", "", "External Links", "Documentation",
                          "Support", "Privacy"]
            compare(column.children.length, labels.length)
            for (var i = 0; i < labels.length; ++i) {
                if (labels[i] !== "")
                    compare(column.children[i].text, labels[i])
            }
            compare(column.children[3].height, 32 * s)
            verify(column.children[0].titleButton && column.children[4].titleButton)
            // The detail area stands beside the column, empty until an entry is chosen.
            var area = item(page, "ribbonBackstageActionArea")
            verify(area.visible)
            compare(area.x, 188 * s)
            verify(!item(page, "infoPanelAbout").visible)
            compare(page.selectedButton, 0)
        }

        function test_wideAboutStaysChosen() {
            var page = makePage(true)
            var entry = item(page, "infoMenuAboutApp")
            mouseClick(entry, 50, 20)
            compare(page.selectedButton, 1)
            verify(Qt.colorEqual(item(entry, "ribbonBackBackground").color, "#1f87f7"))
            var panel = item(page, "infoPanelAbout")
            verify(panel.visible)
            compare(panel.width, page.width - 188)
            compare(panel.anchors.leftMargin, 0)
            // The wide back bars are bare headers: nothing leaves the page.
            mouseClick(item(panel, "ribbonBackstageBackButton"), 50, 20)
            mouseClick(item(page, "ribbonBackstageBackButton"), 50, 20)
            compare(page.selectedButton, 1)
            compare(hideSpy.count, 0)
        }

        function test_narrowAboutSlides() {
            var page = makePage(false)
            var area = item(page, "ribbonBackstageActionArea")
            verify(!area.visible)
            mouseClick(item(page, "infoMenuAboutApp"), 50, 20)
            verify(area.visible)
            compare(area.x, 0)
            compare(area.width, page.width)
            var panel = item(page, "infoPanelAbout")
            verify(Qt.colorEqual(item(panel, "settingsMenuGeneralActionArea").color, "#f0f0f0"))
            tryCompare(panel.anchors, "leftMargin", 0)
            // The panel's back bar slides it out by the page's width and only then closes it.
            mouseClick(item(panel, "ribbonBackstageBackButton"), 50, 20)
            compare(page.selectedButton, 1)
            tryCompare(page, "selectedButton", 0, 2000)
            compare(panel.anchors.leftMargin, page.navLayoutWidth)
            compare(hideSpy.count, 0)
            // Chosen again, it slides in.
            mouseClick(item(page, "infoMenuAboutApp"), 50, 20)
            verify(panel.anchors.leftMargin > 0)
            tryCompare(panel.anchors, "leftMargin", 0, 2000)
        }

        function test_narrowBackBarSlidesOutFirst_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_narrowBackBarSlidesOutFirst(data) {
            var page = makePage(false, data.scale)
            var back = item(page, "ribbonBackstageBackButton")
            compare(item(back, "ribbonTabText").text, "About")
            mouseClick(back, 50, 20)
            compare(hideSpy.count, 0)
            tryCompare(hideSpy, "count", 1, 2000)
            compare(page.anchors.leftMargin, page.navLayoutWidth)
            wait(300)
            compare(hideSpy.count, 1)
        }

        function test_rateThenClose() {
            var page = makePage(false)
            var ratedFirst = false
            page.hideBackstage.connect(function() {
                ratedFirst = Harness.calls("QtHandler.rateCurrentVersion").length === 1
            })
            mouseClick(item(page, "infoMenuRate"), 50, 20)
            compare(Harness.calls("QtHandler.rateCurrentVersion"), [[4]])
            compare(hideSpy.count, 1)
            verify(ratedFirst)
        }

        function test_links_data() {
            return [
                { tag: "documentation", entry: "infoMenuDocumentation", url: "https://www.brindlewax.com/" },
                { tag: "support", entry: "infoMenuSupport", url: "https://www.brindlewax.com/support.php" },
                { tag: "privacy", entry: "infoMenuPrivacy", url: "https://www.brindlewax.com/privacy.php" },
            ]
        }

        // The backstage closes before the browser comes up.
        function test_links(data) {
            var page = makePage(true)
            var openedBefore = -1
            page.hideBackstage.connect(function() { openedBefore = Harness.openedUrls().length })
            mouseClick(item(page, data.entry), 50, 20)
            compare(hideSpy.count, 1)
            compare(openedBefore, 0)
            compare(Harness.openedUrls(), [data.url])
        }

        function test_captionsTakeNothing() {
            var page = makePage(true)
            mouseClick(item(page, "infoMenuAboutCaption"), 50, 20)
            mouseClick(item(page, "infoMenuLinksCaption"), 50, 20)
            compare(page.selectedButton, 0)
            compare(hideSpy.count, 0)
            compare(Harness.openedUrls(), [])
        }

        function test_nothingBehindReacts_data() {
            return [ { tag: "wide", wide: true }, { tag: "narrow", wide: false } ]
        }

        function test_nothingBehindReacts(data) {
            var page = makePage(data.wide)
            // Below the entries, and in the empty detail area of the wide layout.
            mouseClick(page, 50, page.height - 10)
            mouseWheel(page, 50, page.height - 10, 0, -120)
            mouseClick(page, page.width - 20, page.height - 10)
            mouseWheel(page, page.width - 20, page.height - 10, 0, -120)
            compare(scene.eventsBehind, 0)
            compare(hideSpy.count, 0)
        }
    }
}
