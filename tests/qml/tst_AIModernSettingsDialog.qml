import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The preferences window's root: the section the native window names picks the page shown.
Item {
    id: scene
    width: 700
    height: 520

    Component { id: dialog; AIModernSettingsDialog { anchors.fill: parent } }

    TestCase {
        name: "AIModernSettingsDialog"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) { return fallback })
        }

        function make(scale) {
            Harness.setContextProperty("qtPixelScaleFactor", scale || 1)
            var root = createTemporaryObject(dialog, scene)
            verify(root)
            return root
        }

        function shownPages(root) {
            return [1, 2, 3, 4, 5, 6, 9, 11].filter(function(number) { return root.pages.page(number).visible })
        }

        function test_preselectSection_data() {
            return [
                { tag: "GENERAL", key: "GENERAL", number: 1 },
                { tag: "TASKLIST", key: "TASKLIST", number: 2 },
                { tag: "LIBRARY", key: "LIBRARY", number: 3 },
                { tag: "REVIEW", key: "REVIEW", number: 4 },
                { tag: "STORAGE", key: "STORAGE", number: 5 },
                { tag: "NETWORK", key: "NETWORK", number: 6 },
                { tag: "SECURITY", key: "SECURITY", number: 9 },
                { tag: "INTEGRATION", key: "INTEGRATION", number: 11 },
                { tag: "WIFI", key: "WIFI", number: 0 },
                { tag: "empty", key: "", number: 0 },
                { tag: "lower case", key: "tasklist", number: 0 },
                { tag: "SETTINGS", key: "SETTINGS", number: 0 },
            ]
        }

        function test_preselectSection(data) {
            var root = make()
            compare(root.selectedButton, 0)
            compare(shownPages(root), [])
            root.preselectSection("TASKLIST")
            root.preselectSection(data.key)
            compare(root.selectedButton, data.number)
            compare(shownPages(root), data.number !== 0 ? [data.number] : [])
            var lines = Harness.messages().filter(function(line) { return line.indexOf("preselectSection ") >= 0 })
            compare(lines.length, 2)
            verify(lines[1].indexOf("preselectSection " + data.key) >= 0, lines[1])
        }

        // The pages stand in the content area without back bar, margins of their own or slides.
        function test_pages_data() {
            return [ { tag: "s1", scale: 1, margin: 12 }, { tag: "s1.5", scale: 1.5, margin: 18 }, { tag: "s2", scale: 2, margin: 24 } ]
        }

        function test_pages(data) {
            var root = make(data.scale)
            compare(root.hidpi, data.scale < 2 ? "" : "@2x")
            var area = findChild(root, "contentArea_")
            compare([area.x, area.y, area.width, area.height],
                    [data.margin, data.margin, root.width - 2 * data.margin, root.height - 2 * data.margin])
            verify(Qt.colorEqual(root.color, "#ECECEC"))
            var titles = { 1: "General", 2: "Task List", 3: "Library", 4: "Review", 5: "Storage", 6: "Network",
                           9: "Security", 11: "Integration" }
            var keys = { 1: "GENERAL", 2: "TASKLIST", 3: "LIBRARY", 4: "REVIEW", 5: "STORAGE", 6: "NETWORK",
                         9: "SECURITY", 11: "INTEGRATION" }
            for (var number in titles) {
                root.preselectSection(keys[number])
                var page = root.pages.page(Number(number))
                tryVerify(function() { return Harness.settled(page.optionsColumn) })
                compare(page.backButtonLabel, titles[number])
                compare([page.displayBackButton, page.autoLayoutEnabled, page.wideLayoutMode], [false, false, true])
                compare(page.pixelScaleFactor, data.scale)
                verify(Qt.colorEqual(page.backButtonBackgroundColor, "#4394fd"))
                compare([page.x, page.width, page.anchors.leftMargin], [0, area.width, 0])
                compare(findChild(page, "settingsMenuScrollview").y, 0)
                compare(page.state, "")
            }
        }

        function test_pageClosesItself() {
            var root = make()
            root.preselectSection("LIBRARY")
            root.pages.page(3).hideBackstage()
            compare(root.selectedButton, 0)
            verify(!root.pages.page(3).visible)
        }

        // The calendar's reload reaches the Integration page's preview row while another page shows.
        function test_reloadSettingsForCalendar() {
            var root = make()
            root.preselectSection("TASKLIST")
            var reads = function() {
                return Harness.calls("QtPreferencesHandler.getIntFromSettings").filter(function(call) {
                    return call[0] === "calsidebarScopeSelection"
                }).length
            }
            var before = reads()
            root.reloadSettingsForCalendar()
            compare(reads(), before + 1)
            compare(root.selectedButton, 2)
            verify(root.pages.page(2).visible)
            verify(!root.pages.page(11).visible)
        }

        // The window as it opens, 640 × 480.
        function test_grab() {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var root = make(1)
            root.anchors.fill = undefined
            root.width = 640
            root.height = 480
            for (var key of ["GENERAL", "TASKLIST", "LIBRARY", "INTEGRATION", "REVIEW", "STORAGE", "NETWORK", "SECURITY"]) {
                root.preselectSection(key)
                tryVerify(function() { return Harness.settled(root.pages.page(root.selectedButton).optionsColumn) })
                Harness.grab(root, "AIModernSettingsDialog-" + key)
            }
        }
    }
}
