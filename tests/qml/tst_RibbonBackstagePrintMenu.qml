import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The backstage's print page: its column, the print-to-printer panel over it and the slides.
Item {
    id: scene
    width: 900
    height: 700

    Component {
        id: hostComponent
        Item {
            property alias page: printPage
            width: 500
            height: 700
            RibbonBackstagePrintMenu {
                id: printPage
                anchors.fill: parent
            }
        }
    }
    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    TestCase {
        name: "RibbonBackstagePrintMenu"
        when: windowShown

        function init() {
            Harness.reset()
            hideSpy.clear()
        }

        function makePage(wide, scale) {
            var host = createTemporaryObject(hostComponent, scene)
            var page = host.page
            page.pixelScaleFactor = scale || 1
            page.wideLayoutMode = wide
            if (!wide) {
                page.navLayoutWidth = host.width
                page.detailsLayoutWidth = host.width
                page.backButtonLabel = "Print"
                page.backButtonBackgroundColor = "#888888"
            }
            hideSpy.target = page
            var lastEntry = findChild(page, "printMenuToPrinter")
            tryVerify(function() { return Harness.settled(lastEntry) })
            return page
        }

        function item(root, name) {
            var found = findChild(root, name)
            verify(found !== null, name)
            return found
        }

        function test_narrowColumn_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_narrowColumn(data) {
            var page = makePage(false, data.scale)
            var back = item(page, "ribbonBackstageBackButton")
            compare(back.text, "Print")
            verify(back.showBackButtonIcon && !back.darkTheme)
            verify(Qt.colorEqual(item(back, "ribbonBackBackground").color, "#888888"))
            compare(item(page, "printMenuCaption").text, "Print and Export")
            var entry = item(page, "printMenuToPrinter")
            verify(Qt.colorEqual(item(entry, "ribbonBackBackground").color, "#4394fd"))
            compare(item(page, "ribbonBackstageButtonBar").width, 500)
            verify(!item(page, "ribbonBackstageActionArea").visible)
        }

        function test_toPrinterCoversTheColumn() {
            var page = makePage(false)
            mouseClick(item(page, "printMenuToPrinter"), 50, 20)
            compare(page.selectedButton, 1)
            var panel = item(page, "printPanelToPrinter")
            verify(panel.visible)
            compare(panel.width, page.width)
            compare(panel.backButtonLabel, "To Printer")
            tryCompare(panel.anchors, "leftMargin", 0)
            // Only the panel's own back bar leads back, after its slide.
            mouseClick(item(panel, "ribbonBackstageBackButton"), 50, 20)
            tryCompare(page, "selectedButton", 0, 2000)
            compare(hideSpy.count, 0)
            verify(!panel.visible)
        }

        function test_printNow() {
            var page = makePage(false)
            mouseClick(item(page, "printMenuToPrinter"), 50, 20)
            var panel = item(page, "printPanelToPrinter")
            tryCompare(panel.anchors, "leftMargin", 0)
            tryVerify(function() { return Harness.settled(item(panel, "printNowButton")) })
            mouseClick(item(panel, "printNowButton"), 50, 20)
            // The note size travels as the print manager's: "Normal", as the page starts, is its 1.
            compare(Harness.calls("QtPreferencesHandler.printNow"), [[0, 1, 1, false]])
        }

        function test_backBarSlidesOutThenReports() {
            var page = makePage(false)
            mouseClick(item(page, "ribbonBackstageBackButton"), 50, 20)
            compare(hideSpy.count, 0)
            tryCompare(hideSpy, "count", 1, 2000)
            compare(page.anchors.leftMargin, 500)
        }

        // The whole backstage hidden with the panel open: both return to their columns.
        function test_hiddenWithThePanelOpen() {
            var page = makePage(false)
            page.selectedButton = 1
            var panel = item(page, "printPanelToPrinter")
            tryCompare(panel.anchors, "leftMargin", 0)
            page.parent.visible = false
            tryCompare(page, "selectedButton", 0, 2000)
            tryCompare(hideSpy, "count", 1, 2000)
        }

        function test_wideLayout() {
            var page = makePage(true)
            var area = item(page, "ribbonBackstageActionArea")
            verify(area.visible)
            compare(area.x, 188)
            verify(!item(page, "printPanelToPrinter").visible)
            var back = item(page, "ribbonBackstageBackButton")
            verify(!item(back, "ribbonTabText").visible)
            verify(!item(back, "ribbonBackIcon").visible)
            mouseClick(back, 50, 20)
            compare(hideSpy.count, 0)
            mouseClick(item(page, "printMenuToPrinter"), 50, 20)
            verify(item(page, "printPanelToPrinter").visible)
        }
    }
}
