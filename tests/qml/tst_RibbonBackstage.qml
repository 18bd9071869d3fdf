import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The backstage frame as the map container hosts it: shown and hidden through its host's
// visibility, closed by its own hideBackstage. Its panel, menu column, sections and the pointer.
Item {
    id: scene
    width: 1000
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
            id: host
            property alias backstage: frame
            property int hideRequests: 0
            anchors.fill: parent
            RibbonBackstage {
                id: frame
                objectName: "mapExtRibbonBackstage"
                anchors.fill: parent
                onHideBackstage: {
                    ++host.hideRequests
                    host.visible = false
                }
            }
        }
    }

    TestCase {
        name: "RibbonBackstage"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.getFullAppName", "Plumdeck 4")
            scene.eventsBehind = 0
        }

        function makeHost(scale, width) {
            var host = createTemporaryObject(hostComponent, scene)
            verify(host)
            host.anchors.fill = undefined
            host.width = width || scene.width
            host.height = scene.height
            host.backstage.pixelScaleFactor = scale || 1
            var lastEntry = findChild(host.backstage, "backstageEntrySettings")
            tryVerify(function() { return Harness.settled(lastEntry) })
            return host
        }

        function item(root, name) {
            var found = findChild(root, name)
            verify(found !== null, name)
            return found
        }

        function sectionPages(backstage) {
            return [backstage.sectionInfo, backstage.sectionPrint, backstage.sectionSettings]
        }

        function test_panel_data() {
            return [
                { tag: "wide map s1", scale: 1, width: 1000, panel: 320 },
                { tag: "wide map s1.5", scale: 1.5, width: 1000, panel: 480 },
                { tag: "wide map s2", scale: 2, width: 1000, panel: 640 },
                { tag: "narrow map s1", scale: 1, width: 300, panel: 300 },
                { tag: "narrow map s2", scale: 2, width: 600, panel: 600 },
            ]
        }

        function test_panel(data) {
            var s = data.scale
            var host = makeHost(s, data.width)
            var backstage = host.backstage
            var panel = item(backstage, "ribbonBackstageBackground")
            compare(panel.width, data.panel)
            compare(panel.x + panel.width, data.width)
            compare(panel.height, backstage.height)
            verify(Qt.colorEqual(panel.color, "white"))
            compare(item(backstage, "ribbonBackstageButtonBar").width, data.width)
            var back = item(backstage, "ribbonBackstageBackButton")
            compare(back.height, 52 * s)
            compare(back.text, "BRINDLEWAX")
            verify(!back.showBackButtonIcon)
            verify(Qt.colorEqual(item(back, "ribbonBackBackground").color, "#888888"))
            var column = item(backstage, "ribbonBackstageButtonColumn")
            compare(column.children.length, 4)
            var caption = item(backstage, "backstageCaption")
            compare(caption.height, 52 * s)
            verify(caption.titleButton)
            compare(caption.text, "Plumdeck 4")
            compare(caption.subtitle, "by Brindlewax")
            var labels = ["About", "Print", "Settings"]
            for (var i = 1; i < 4; ++i) {
                compare(column.children[i].text, labels[i - 1])
                compare(column.children[i].height, 48 * s)
                verify(Qt.colorEqual(item(column.children[i], "ribbonBackBackground").color, "#0068d8"))
            }
            for (var page of sectionPages(backstage)) {
                compare(page.wideLayoutMode, false)
                compare(page.navLayoutWidth, data.width)
                compare(page.detailsLayoutWidth, data.width)
                verify(Qt.colorEqual(page.backButtonBackgroundColor, "#888888"))
                compare(page.pixelScaleFactor, s)
            }
        }

        function test_preselectSection_data() {
            return [
                { tag: "INFO", key: "INFO", section: 1 },
                { tag: "PRINT", key: "PRINT", section: 2 },
                { tag: "SETTINGS", key: "SETTINGS", section: 3 },
                { tag: "lower case", key: "print", section: 0 },
                { tag: "empty", key: "", section: 0 },
                { tag: "unknown", key: "ABOUT", section: 0 },
            ]
        }

        function test_preselectSection(data) {
            var backstage = makeHost().backstage
            backstage.selectedButton = 2
            backstage.preselectSection(data.key)
            compare(backstage.selectedButton, data.section)
            compare(item(backstage, "ribbonBackstageActionArea").visible, data.section > 0)
            var pages = sectionPages(backstage)
            for (var i = 0; i < pages.length; ++i)
                compare(pages[i].visible, data.section === i + 1, "page " + (i + 1))
        }

        function test_settingsPageChosenThroughTheFrame() {
            var backstage = makeHost().backstage
            backstage.preselectSection("SETTINGS")
            backstage.preselectSettingsSection("NETWORK")
            compare(backstage.selectedButton, 3)
            compare(backstage.sectionSettings.selectedButton, 6)
            backstage.preselectSettingsSection("PRINT")
            compare(backstage.sectionSettings.selectedButton, 0)
            compare(backstage.selectedButton, 3)
        }

        function test_preselectWhileASectionIsOpen_data() {
            return [
                { tag: "from information", from: 1 },
                { tag: "from print", from: 2 },
            ]
        }

        // The page that makes room slides out; its end neither closes the new section nor the backstage.
        function test_preselectWhileASectionIsOpen(data) {
            var host = makeHost()
            var backstage = host.backstage
            backstage.selectedButton = data.from
            var page = sectionPages(backstage)[data.from - 1]
            tryCompare(page.anchors, "leftMargin", 0)
            backstage.preselectSection("SETTINGS")
            backstage.preselectSettingsSection("INTEGRATION")
            tryCompare(page, "state", "collapsed")
            wait(400)
            compare(backstage.selectedButton, 3)
            verify(backstage.sectionSettings.visible)
            compare(backstage.sectionSettings.selectedButton, 11)
            compare(host.hideRequests, 0)
            verify(host.visible)
        }

        function test_entriesOpenSections_data() {
            return [
                { tag: "About", entry: "backstageEntryAbout", section: 1 },
                { tag: "Print", entry: "backstageEntryPrint", section: 2 },
                { tag: "Settings", entry: "backstageEntrySettings", section: 3 },
            ]
        }

        function test_entriesOpenSections(data) {
            var host = makeHost()
            var backstage = host.backstage
            var entry = item(backstage, data.entry)
            mouseClick(entry, 100, 20)
            compare(backstage.selectedButton, data.section)
            var page = sectionPages(backstage)[data.section - 1]
            tryVerify(function() { return Harness.settled(page) })
            // The page now covers the column: neither the entries nor the back bar can be reached.
            mouseClick(item(backstage, "backstageEntryAbout"), 100, 20)
            mouseClick(item(backstage, "ribbonBackstageBackButton"), 100, 20)
            compare(backstage.selectedButton, data.section)
            compare(host.hideRequests, 0)
            verify(host.visible)
        }

        function test_pointer() {
            var host = makeHost()
            var backstage = host.backstage
            var panel = item(backstage, "ribbonBackstageBackground")
            // Below the entries, inside the panel: the backstage stays, and no picker closing (which
            // hides the backstage too) is asked for.
            mouseClick(panel, 100, panel.height - 20)
            compare(Harness.calls("QtHandler.closeAllPickers").length, 0)
            compare(host.hideRequests, 0)
            mouseWheel(backstage, 100, 300, 0, -120)
            mouseWheel(panel, 100, panel.height - 20, 0, -120)
            compare(host.hideRequests, 0)
            compare(scene.eventsBehind, 0)
            // Beside the panel: closed, and nothing behind saw the click.
            mouseClick(backstage, 100, 300)
            compare(host.hideRequests, 1)
            compare(Harness.calls("QtHandler.closeAllPickers").length, 0)
            compare(scene.eventsBehind, 0)
        }

        function test_backBarCloses() {
            var host = makeHost()
            mouseClick(item(host.backstage, "ribbonBackstageBackButton"), 100, 20)
            compare(host.hideRequests, 1)
            verify(!host.visible)
        }

        function test_hiddenWithASectionOpen_data() {
            return [
                { tag: "information", section: 1, hides: 2 },
                { tag: "print", section: 2, hides: 1 },
                { tag: "settings", section: 3, hides: 1 },
            ]
        }

        // Hiding the backstage slides the open page out; the next opening shows the menu column.
        function test_hiddenWithASectionOpen(data) {
            var host = makeHost()
            var backstage = host.backstage
            backstage.selectedButton = data.section
            var page = sectionPages(backstage)[data.section - 1]
            tryCompare(page.anchors, "leftMargin", 0)
            backstage.hideBackstage()
            verify(!host.visible)
            compare(backstage.selectedButton, data.section)
            tryCompare(backstage, "selectedButton", 0, 2000)
            // The information page's end closes the (already hidden) backstage once more.
            compare(host.hideRequests, data.hides)
            host.visible = true
            verify(item(backstage, "backstageEntryAbout").visible)
            verify(!item(backstage, "ribbonBackstageActionArea").visible)
        }

        // Shown again while the page still slides out: the backstage stays open.
        function test_shownAgainWithinTheSlide_data() {
            return [ { tag: "information", section: 1 }, { tag: "print", section: 2 } ]
        }

        function test_shownAgainWithinTheSlide(data) {
            var host = makeHost()
            var backstage = host.backstage
            backstage.selectedButton = data.section
            host.visible = false
            host.visible = true
            wait(400)
            verify(host.visible)
            compare(host.hideRequests, 0)
            // A slide-out that ends late, after the backstage was shown again, closes nothing either.
            var page = sectionPages(backstage)[data.section - 1]
            host.visible = false
            host.visible = true
            page.hideBackstage()
            verify(host.visible)
            compare(host.hideRequests, 0)
        }

        function test_informationBackBarClosesTheBackstage() {
            var host = makeHost()
            var backstage = host.backstage
            backstage.selectedButton = 1
            var page = backstage.sectionInfo
            tryCompare(page.anchors, "leftMargin", 0)
            mouseClick(item(page, "ribbonBackstageBackButton"), 100, 20)
            verify(host.visible)
            tryCompare(host, "hideRequests", 1, 2000)
            compare(backstage.selectedButton, 0)
            verify(!host.visible)
        }

        function test_printBackBarReturnsToTheColumn() {
            var host = makeHost()
            var backstage = host.backstage
            backstage.selectedButton = 2
            var page = backstage.sectionPrint
            tryCompare(page.anchors, "leftMargin", 0)
            mouseClick(item(page, "ribbonBackstageBackButton"), 100, 20)
            tryCompare(backstage, "selectedButton", 0, 2000)
            compare(host.hideRequests, 0)
            verify(host.visible)
            // Opened again, it slides in from the right.
            mouseClick(item(backstage, "backstageEntryPrint"), 100, 20)
            verify(page.anchors.leftMargin > 0)
            tryCompare(page.anchors, "leftMargin", 0, 2000)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var host = makeHost(data.scale, scene.width)
            Harness.grab(host.backstage, "RibbonBackstage-menu-s" + data.scale)
            host.backstage.selectedButton = 1
            host.backstage.sectionInfo.selectedButton = 1
            wait(400)
            Harness.grab(host.backstage, "RibbonBackstage-about-s" + data.scale)
        }
    }
}
