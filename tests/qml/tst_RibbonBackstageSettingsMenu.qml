import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The backstage's settings menu: its section buttons, the pages they show, and the narrow and wide
// layouts with their slides.
Item {
    id: scene
    width: 900
    height: 1000

    Component {
        id: hostComponent
        Item {
            property alias menu: settingsMenu
            width: 500
            height: 1000
            RibbonBackstageSettingsMenu {
                id: settingsMenu
                anchors.fill: parent
            }
        }
    }
    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    TestCase {
        name: "RibbonBackstageSettingsMenu"
        when: windowShown

        readonly property var buttons: [
            { key: "GENERAL", text: "General", number: 1, page: true },
            { key: "LIBRARY", text: "Library", number: 3, page: true },
            { key: "TASKLIST", text: "Task List", number: 2, page: true },
            { key: "INTEGRATION", text: "Integration", number: 11, page: true },
            { key: "REVIEW", text: "Review", number: 4, page: true },
            { key: "STORAGE", text: "Storage", number: 5, page: true },
            { key: "NETWORK", text: "Network", number: 6, page: true },
            { key: "SECURITY", text: "Security", number: 9, page: true },
        ]

        function init() {
            Harness.reset()
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) { return fallback })
            hideSpy.clear()
        }

        // The menu as the backstage binds it; in the narrow layout its column is as wide as the menu.
        function makeMenu(wide, scale) {
            var host = createTemporaryObject(hostComponent, scene)
            var menu = host.menu
            menu.pixelScaleFactor = scale || 1
            menu.wideLayoutMode = wide
            if (!wide) {
                menu.navLayoutWidth = host.width
                menu.detailsLayoutWidth = host.width
            }
            menu.backButtonLabel = "Settings"
            menu.backButtonBackgroundColor = "#888888"
            hideSpy.target = menu
            tryVerify(function() { return Harness.settled(entry(menu, "SECURITY")) })
            return menu
        }

        function entry(menu, key) {
            var found = findChild(menu, "settingsMenuEntry" + key)
            verify(found, key)
            return found
        }

        function test_buttons_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        // The heading, then one button per section; a section without its page cannot be chosen.
        function test_buttons(data) {
            var menu = makeMenu(false, data.scale)
            var column = findChild(menu, "ribbonBackstageButtonColumn")
            compare(column.children.length, 1 + buttons.length + 1) // the heading, the buttons, the repeater
            verify(findChild(menu, "settingsMenuCaption").titleButton)
            for (var i = 0; i < buttons.length; ++i) {
                var button = column.children[i + 1]
                compare(button.text, buttons[i].text)
                compare(button.enabled, buttons[i].page, buttons[i].key)
                compare(button.height, 48 * data.scale)
                mouseClick(button, 40, 20)
                compare(menu.selectedButton, buttons[i].page ? buttons[i].number : 0, buttons[i].key)
                menu.selectedButton = 0
            }
        }

        function test_preselectSection_data() {
            var rows = buttons.map(function(b) { return { tag: b.key, key: b.key, number: b.number } })
            return rows.concat([
                { tag: "empty", key: "", number: 0 },
                { tag: "SETTINGS", key: "SETTINGS", number: 0 },
                { tag: "lower case", key: "network", number: 0 },
            ])
        }

        // Each key selects its number, marks its button and shows its page, if it has one.
        function test_preselectSection(data) {
            var menu = makeMenu(true)
            menu.selectedButton = 2
            menu.preselectSection(data.key)
            compare(menu.selectedButton, data.number)
            for (var i = 0; i < buttons.length; ++i) {
                compare(entry(menu, buttons[i].key).isSelected, buttons[i].number === data.number, buttons[i].key)
                var page = menu.pages.page(buttons[i].number)
                if (page)
                    compare(page.visible, buttons[i].number === data.number, buttons[i].key)
            }
            compare(Harness.messages().filter(function(line) { return line.indexOf("preselect") >= 0 }), [])
        }

        // Narrow: the page covers the whole menu; its back bar returns to the buttons after its slide,
        // and the menu stays open.
        function test_narrowPageAndItsBackBar() {
            var menu = makeMenu(false)
            mouseClick(entry(menu, "TASKLIST"), 40, 20)
            compare(menu.selectedButton, 2)
            var page = menu.pages.page(2)
            verify(page.visible)
            compare([page.x, page.width], [0, menu.width])
            verify(page.displayBackButton && page.autoLayoutEnabled && !page.wideLayoutMode)
            verify(Qt.colorEqual(page.backButtonBackgroundColor, "#888888"))
            var back = findChild(page, "ribbonBackstageBackButton")
            compare(findChild(back, "ribbonTabText").text, "Task List")
            tryVerify(function() { return Harness.settled(back) })
            mouseClick(back, 40, 20)
            compare(menu.selectedButton, 2)
            tryCompare(menu, "selectedButton", 0, 1000)
            verify(!page.visible)
            verify(!findChild(menu, "ribbonBackstageActionArea").visible)
            compare(hideSpy.count, 0)
        }

        // The menu's own back bar slides the menu aside by its column's width, then asks the
        // backstage to close it; shown again, it slides back.
        function test_narrowMenuBackBar() {
            var menu = makeMenu(false)
            mouseClick(findChild(menu, "ribbonBackstageBackButton"), 40, 20)
            compare(menu.state, "collapsed")
            compare(hideSpy.count, 0)
            tryCompare(hideSpy, "count", 1, 1000)
            compare(menu.anchors.leftMargin, 500)
            menu.parent.visible = false
            menu.parent.visible = true
            compare(menu.state, "expanded")
            tryCompare(menu.anchors, "leftMargin", 0, 1000)
        }

        // Hiding the backstage with a page shown clears the section once the page has slid out.
        function test_narrowHiddenWithAPageShown() {
            var menu = makeMenu(false)
            menu.preselectSection("LIBRARY")
            var page = menu.pages.page(3)
            tryCompare(page.anchors, "leftMargin", 0)
            menu.parent.visible = false
            tryCompare(menu, "selectedButton", 0, 1000)
            tryCompare(hideSpy, "count", 1, 1000)
        }

        // A page that slides out because another section was chosen leaves that section open.
        function test_otherSectionWhileAPageIsShown() {
            var menu = makeMenu(false)
            menu.preselectSection("TASKLIST")
            var tasklist = menu.pages.page(2)
            tryCompare(tasklist.anchors, "leftMargin", 0)
            menu.preselectSection("LIBRARY")
            tryCompare(tasklist, "state", "collapsed")
            tryCompare(tasklist.anchors, "leftMargin", 500, 1000)
            compare(menu.selectedButton, 3)
            verify(menu.pages.page(3).visible)
            compare(hideSpy.count, 0)
        }

        function test_wide_data() {
            return [ { tag: "s1", scale: 1, nav: 188, details: 320 }, { tag: "s2", scale: 2, nav: 376, details: 640 } ]
        }

        // Wide: the pages stand beside the buttons with side margins; nothing slides.
        function test_wide(data) {
            var menu = makeMenu(true, data.scale)
            compare([menu.navLayoutWidth, menu.detailsLayoutWidth], [data.nav, data.details])
            var area = findChild(menu, "ribbonBackstageActionArea")
            verify(area.visible)
            compare(area.x, data.nav)
            mouseClick(entry(menu, "LIBRARY"), 40, 20)
            var page = menu.pages.page(3)
            compare([page.anchors.leftMargin, page.anchors.rightMargin], [32 * data.scale, 32 * data.scale])
            compare(page.state, "")
            mouseClick(findChild(menu, "ribbonBackstageBackButton"), 40, 20)
            compare(hideSpy.count, 0)
            compare(menu.selectedButton, 3)
        }

        function test_reloadSettingsForCalendarKeepsThePage() {
            var menu = makeMenu(true)
            menu.preselectSection("LIBRARY")
            menu.reloadSettingsForCalendar()
            compare(menu.selectedButton, 3)
            verify(menu.pages.page(3).visible)
        }

        function test_grab_data() {
            return [ { tag: "narrow", wide: false }, { tag: "wide", wide: true } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var menu = makeMenu(data.wide)
            menu.parent.width = data.wide ? 900 : 500
            Harness.grab(menu, "RibbonBackstageSettingsMenu-" + data.tag + "-buttons")
            menu.preselectSection("TASKLIST")
            var page = menu.pages.page(2)
            tryCompare(page.anchors, "leftMargin", data.wide ? 32 : 0)
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            Harness.grab(menu, "RibbonBackstageSettingsMenu-" + data.tag + "-tasklist")
        }
    }
}
