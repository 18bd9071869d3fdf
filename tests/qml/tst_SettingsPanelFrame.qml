import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"

// The settings page frame, on the Task List and Library pages: their rows, the settings window's
// plain layout, the backstage's narrow slides and wide margins, and the input shield.
Item {
    id: scene
    width: 900
    height: 700

    // The width of the host's column, which the pages read from the file that creates them.
    property int navLayoutWidth: 300
    property int eventsBehind: 0

    MouseArea {
        anchors.fill: parent
        onClicked: ++scene.eventsBehind
        onWheel: ++scene.eventsBehind
    }
    Item {
        id: host
        width: 600
        height: 700
        visible: false
    }

    Component { id: tasklist; SettingsPanelTasklist { anchors.fill: parent } }
    Component { id: library; SettingsPanelLibrary { anchors.fill: parent } }
    Component { id: review; SettingsPanelReview { anchors.fill: parent } }
    Component { id: integration; SettingsPanelIntegration { anchors.fill: parent } }
    Component { id: general; SettingsPanelGeneral { anchors.fill: parent } }
    Component { id: storage; SettingsPanelStorage { anchors.fill: parent } }
    Component { id: network; SettingsPanelNetwork { anchors.fill: parent } }
    Component { id: security; SettingsPanelSecurity { anchors.fill: parent } }
    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    TestCase {
        name: "SettingsPanelFrame"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) { return fallback })
            host.visible = false
            host.width = 600
            host.height = 700
            scene.eventsBehind = 0
            hideSpy.clear()
        }

        // A page as a host makes it: hidden until its section is chosen.
        function make(component, properties) {
            var page = createTemporaryObject(component, host, properties || {})
            verify(page)
            hideSpy.target = page
            return page
        }

        function showPage(page) {
            host.visible = true
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
        }

        function rowsOf(page) {
            return page.optionsColumn.children
        }

        function test_rows_data() {
            return [
                { tag: "Task List", page: tasklist, rows: [
                    "Task Display Options", "Task Style on Load", "Note Preview", "",
                    "Task Edit Options", "Default Editor", "",
                    "UI Style", "Task Inspector UI Style", "Date / Time Selector", "Top Bar", "Action Bar", "",
                    "Task Inspector Behaviour", "Show on Startup", "Show on Task select", "Hide on Task deselect", "",
                    "Value Selection UI Style", "Value Selection", ""] },
                { tag: "Library", page: library, rows: [
                    "Display Theme Options", "Library Font Size", "", "Library Sidebar Behaviour",
                    "Show on Startup", "Hide on Select"] },
                { tag: "Review", page: review, rows: ["Next Actions", "Preselection", "", "By Duration", "Preselection"] },
                { tag: "Integration", page: integration, rows: [
                    "Calendar Preview Options", "Outlook Calendar", "Preview Period",
                    "Outlook is not available on this system, so there is no calendar to preview.", "",
                    "Calendar Sidebar Behaviour", "Show on Startup"] },
            ]
        }

        // Every row is as wide as the column and scaled as the page; the column is as high as its rows.
        function test_rows(data) {
            var page = make(data.page, { pixelScaleFactor: 1.5 })
            showPage(page)
            var rows = rowsOf(page)
            compare(rows.length, data.rows.length)
            var total = 0
            for (var i = 0; i < rows.length; ++i) {
                compare(rows[i].label, data.rows[i], "row " + i)
                compare(rows[i].width, page.optionsColumn.width, "row " + i)
                compare(rows[i].pixelScaleFactor, 1.5, "row " + i)
                total += rows[i].height
            }
            compare(page.optionsColumn.height, total)
            compare(findChild(page, "settingsMenuScrollview").contentHeight, total)
        }

        // The backstage of a 1366x768 window: its panel is 320 units wide and, less the window's
        // title bar, about 740 pixels high; the page covers the panel's column.
        function smallScreenPage(component, scale) {
            host.width = 320 * scale
            host.height = 740
            var page = make(component, { pixelScaleFactor: scale, wideLayoutMode: false, backButtonLabel: "Page" })
            showPage(page)
            return page
        }

        function lastShownRow(page) {
            var rows = rowsOf(page)
            for (var i = rows.length - 1; i >= 0; --i) {
                if (rows[i].visible)
                    return rows[i]
            }
            return null
        }

        // The last row with a segmented picker: what the user came to change.
        function lastChoice(page) {
            var rows = rowsOf(page)
            for (var i = rows.length - 1; i >= 0; --i) {
                if (rows[i].visible && rows[i].enabled && rows[i].picker)
                    return rows[i]
            }
            return null
        }

        // Where the row stands in the page's viewport.
        function inView(page, row) {
            var view = findChild(page, "settingsMenuScrollview")
            var top = row.mapToItem(view, 0, 0).y
            return top >= -0.5 && top + row.height <= view.height + 0.5
        }

        function changeable(page) {
            var choice = lastChoice(page)
            verify(choice, "a picker row")
            verify(inView(page, choice), choice.label)
            var segment = findChild(choice.picker, "segment" + (choice.picker.segmentSelected === 0 ? 1 : 0))
            verify(segment)
            var before = Harness.calls("QtPreferencesHandler.setIntForSettings").length
            mouseClick(segment, segment.width / 2, segment.height / 2)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, before + 1, choice.label)
        }

        function test_lastRowReachable_data() {
            var pages = [ { name: "General", page: general }, { name: "Library", page: library },
                          { name: "Task List", page: tasklist }, { name: "Integration", page: integration },
                          { name: "Review", page: review }, { name: "Storage", page: storage },
                          { name: "Network", page: network }, { name: "Security", page: security } ]
            var rows = []
            for (var i = 0; i < pages.length; ++i) {
                for (var how of ["wheel", "keys", "drag"]) {
                    for (var scale of [1, 1.5]) {
                        rows.push({ tag: pages[i].name + ", " + how + ", s" + scale, page: pages[i].page, how: how,
                                    scale: scale, change: pages[i].name !== "Security" })
                    }
                }
            }
            return rows
        }

        // At 1366x768 every page scrolls to its last row, by the wheel over any row, by keys and by
        // dragging, and its last option can then be changed.
        function test_lastRowReachable(data) {
            Harness.setReturn("QtPreferencesHandler.appIconBadgeAvailable", true)
            Harness.setReturn("QtPreferencesHandler.calendarPreviewAvailable", true)
            var page = smallScreenPage(data.page, data.scale)
            var view = findChild(page, "settingsMenuScrollview")
            var end = Math.max(0, view.contentHeight - view.height)
            var last = lastShownRow(page)
            for (var turns = 0; turns < 400 && view.contentY < end - 0.5; ++turns) {
                var at = view.height / 2
                if (data.how === "wheel") {
                    mouseWheel(view, view.width / 2, at, 0, -120)
                } else if (data.how === "keys") {
                    // A press on a row gives the page the keys.
                    mouseClick(view, 4, at)
                    keyClick(Qt.Key_PageDown)
                } else {
                    mouseDrag(view, view.width / 2, view.height - 20, 0, -(view.height / 2), Qt.LeftButton)
                }
                wait(data.how === "keys" ? 0 : 20)
            }
            tryVerify(function() { return !view.moving && view.contentY >= end - 0.5 }, 3000,
                      "contentY " + view.contentY + " of " + end)
            verify(inView(page, last), "the last row in view")
            // The Security page has buttons and fields only.
            if (data.change)
                changeable(page)
            compare(scene.eventsBehind, 0)
            host.width = 600
            host.height = 700
        }

        // The keys bring the page to its ends: End to the last row, Home back to the first.
        function test_endAndHome() {
            var page = smallScreenPage(tasklist, 1.5)
            var view = findChild(page, "settingsMenuScrollview")
            mouseClick(rowsOf(page)[1], 4, 4)
            keyClick(Qt.Key_End)
            compare(view.contentY, view.contentHeight - view.height)
            verify(inView(page, lastShownRow(page)))
            keyClick(Qt.Key_Up)
            compare(view.contentY, view.contentHeight - view.height - 48 * 1.5)
            keyClick(Qt.Key_Home)
            compare(view.contentY, 0)
            host.width = 600
            host.height = 700
        }

        // The settings window: no back bar, no margins, no states, whatever the visibility does.
        function test_settingsWindowLayout() {
            var page = make(tasklist, { displayBackButton: false, autoLayoutEnabled: false, wideLayoutMode: true,
                                        backButtonLabel: "Task List" })
            showPage(page)
            host.visible = false
            host.visible = true
            compare(findChild(page, "settingsMenuScrollview").y, 0)
            verify(!findChild(page, "ribbonBackstageBackButton").visible)
            verify(Qt.colorEqual(findChild(page, "settingsMenuGeneralActionArea").color, "transparent"))
            compare([page.anchors.leftMargin, page.anchors.rightMargin], [0, 0])
            compare(page.state, "")
            compare(hideSpy.count, 0)
        }

        function test_wideBackstage_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        // Beside the backstage's column the page keeps side margins once shown; its back bar is a
        // plain strip that does nothing.
        function test_wideBackstage(data) {
            var page = make(library, { pixelScaleFactor: data.scale, wideLayoutMode: true, backButtonLabel: "Library" })
            showPage(page)
            compare([page.anchors.leftMargin, page.anchors.rightMargin], [32 * data.scale, 32 * data.scale])
            compare(page.state, "")
            verify(Qt.colorEqual(findChild(page, "settingsMenuGeneralActionArea").color, "transparent"))
            var back = findChild(page, "ribbonBackstageBackButton")
            compare(back.height, 52 * data.scale)
            compare(findChild(page, "settingsMenuScrollview").y, 52 * data.scale)
            verify(!findChild(back, "ribbonTabText").visible)
            mouseClick(back, 40, 20)
            compare(hideSpy.count, 0)
            compare(page.state, "")
        }

        // Over the backstage's column: shown, the page covers it; its back bar slides it aside by the
        // column's width and only then asks to be closed.
        function test_narrowBackBar() {
            var page = make(tasklist, { wideLayoutMode: false, backButtonLabel: "Task List",
                                        backButtonBackgroundColor: "#888888" })
            showPage(page)
            compare(page.state, "expanded")
            compare(page.anchors.leftMargin, 0)
            verify(Qt.colorEqual(findChild(page, "settingsMenuGeneralActionArea").color, "#f0f0f0"))
            var back = findChild(page, "ribbonBackstageBackButton")
            compare(findChild(back, "ribbonTabText").text, "Task List")
            verify(findChild(back, "ribbonBackIcon").visible)
            mouseClick(back, 40, 20)
            compare(page.state, "collapsed")
            compare(hideSpy.count, 0)
            tryCompare(hideSpy, "count", 1, 1000)
            compare(page.anchors.leftMargin, 300)
        }

        // Hidden by its host while shown, a narrow page slides aside and still asks to be closed.
        function test_narrowHiddenByTheHost() {
            var page = make(library, { wideLayoutMode: false })
            showPage(page)
            host.visible = false
            compare(page.state, "collapsed")
            compare(hideSpy.count, 0)
            tryCompare(hideSpy, "count", 1, 1000)
            // Shown again, it slides back over the column.
            host.visible = true
            compare(page.state, "expanded")
            tryCompare(page.anchors, "leftMargin", 0, 1000)
        }

        // Nothing that lands on the page, on a row or on the empty space below the rows, reaches
        // what lies under it.
        function test_shield_data() {
            return [ { tag: "wide", wide: true }, { tag: "narrow", wide: false } ]
        }

        function test_shield(data) {
            var page = make(library, { wideLayoutMode: data.wide })
            showPage(page)
            var rows = rowsOf(page)
            mouseClick(rows[0], 20, 10)
            mouseWheel(rows[0], 20, 10, 0, -120)
            mouseClick(rows[1], 5, 5)
            mouseWheel(rows[1], 5, 5, 0, -120)
            var scroll = findChild(page, "settingsMenuScrollview")
            mouseClick(scroll, 20, scroll.height - 10)
            mouseWheel(scroll, 20, scroll.height - 10, 0, -120)
            compare(scene.eventsBehind, 0)
        }

        // The Review page's column: 32 + 96 + 32 + 32 + 96 wide, the two pickers a line taller compact.
        function test_reviewHeights_data() {
            return [ { tag: "wide", width: 600, height: 288 }, { tag: "compact", width: 496, height: 352 } ]
        }

        function test_reviewHeights(data) {
            host.width = data.width
            var page = make(review, { wideLayoutMode: true })
            showPage(page)
            compare(page.optionsColumn.height, data.height)
            host.width = 600
        }

        // The backstage's calendar reload reads the preview row again while the page is hidden; the
        // other rows wait until they are shown.
        function test_integrationReloadWhileHidden() {
            var stored = 1
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) {
                return key === "calsidebarScopeSelection" ? stored : fallback
            })
            var page = make(integration, { wideLayoutMode: true })
            showPage(page)
            var rows = rowsOf(page)
            compare(rows[1].picker.segmentSelected, 1)
            host.visible = false
            stored = 0
            var reads = Harness.calls("QtPreferencesHandler.getIntFromSettings").length
            page.reloadSettings()
            compare(rows[1].picker.segmentSelected, 0)
            compare(Harness.calls("QtPreferencesHandler.getIntFromSettings").length, reads + 1)
        }

        // A value changed while the page was hidden shows when it is shown again.
        function test_rowsReadWhenShown() {
            var page = make(tasklist, { wideLayoutMode: true })
            showPage(page)
            var editor = rowsOf(page)[5]
            compare(editor.picker.segmentSelected, 1)
            host.visible = false
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) {
                return key === "itemDefaultEditor" ? 0 : fallback
            })
            host.visible = true
            compare(editor.picker.segmentSelected, 0)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0)
        }

        // A setting the settings file did not take is said below the rows on every page, in plain
        // text; the rows end above it, and it goes once a setting is saved.
        function test_settingsWriteFailureLine_data() {
            return [ { tag: "Task List", page: tasklist }, { tag: "Storage", page: storage } ]
        }

        function test_settingsWriteFailureLine(data) {
            host.height = 300
            var page = make(data.page, { wideLayoutMode: true })
            showPage(page)
            var line = findChild(page, "settingsWriteFailure")
            var view = findChild(page, "settingsMenuScrollview")
            var area = line.parent
            verify(!line.visible)
            compare(view.y + view.height, area.height)
            // The last row was picked: it stays in sight once the line takes its place.
            page.scrollTo(100000)
            verify(view.contentY > 0)

            var failure = "The setting could not be saved: the settings file cannot be written. <b>x</b>"
            Harness.setReturn("QtPreferencesHandler.settingsWriteFailure", failure)
            verify(line.visible)
            compare(line.text, failure)
            compare(findChild(line, "settingsWriteFailureText").textFormat, Text.PlainText)
            compare(view.y + view.height, line.y)
            compare(line.y + line.height, area.height)
            compare(line.width, area.width)
            tryCompare(view, "contentY", Math.max(0, view.contentHeight - view.height))

            Harness.setReturn("QtPreferencesHandler.settingsWriteFailure", "")
            verify(!line.visible)
            compare(view.y + view.height, area.height)
        }
    }
}
