import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "."

// The dashboard settings panel: toggles send their order and show only what the controller sets.
Item {
    id: scene
    width: 780
    height: 1620

    Rectangle {
        id: slot
        objectName: "mapExtDashboardInspector"
        width: 381
        height: 800
        color: "#c8c7cc"
    }

    Component {
        id: component
        MapExtDashboardSettingsInspector {
            objectName: "mapExtDashboardInspectorDetails"
            anchors.fill: parent
            anchors.rightMargin: 1
            color: "#f8f8fa"
        }
    }

    SettingsPanelTestCase {
        name: "MapExtDashboardSettingsInspector"
        overlay: slot
        panelComponent: component

        function init() {
            Harness.reset()
        }

        function test_toggle_data() {
            return [
                { tag: "weekly", name: "extInspectorDashboardStatsPicker0", flag: "displayStatsCompletionWeekly", order: 100 },
                { tag: "daily", name: "extInspectorDashboardStatsPicker1", flag: "displayStatsCompletionDaily", order: 101 },
                { tag: "inbox", name: "extInspectorDashboardDefaultsPicker0", flag: "displayInbox", order: 0 },
                { tag: "overdue", name: "extInspectorDashboardDefaultsPicker1", flag: "displayOverdue", order: 1 },
                { tag: "today", name: "extInspectorDashboardDefaultsPicker2", flag: "displayToday", order: 2 },
                { tag: "this week", name: "extInspectorDashboardDefaultsPicker3", flag: "displayThisWeek", order: 3 },
                { tag: "flagged", name: "extInspectorDashboardDefaultsPicker4", flag: "displayFlagged", order: 4 },
                { tag: "someday", name: "extInspectorDashboardDefaultsPicker5", flag: "displaySomeday", order: 5 },
                { tag: "everything", name: "extInspectorDashboardDefaultsPicker6", flag: "displayEverything", order: 6 },
                { tag: "priority", name: "extInspectorDashboardDefaultsPicker7", flag: "displayPriority", order: 7 }
            ]
        }

        function test_toggle(data) {
            make()
            var toggle = child(data.name)
            compare(toggle.segmentSelected, false)
            var before = Harness.calls("QtHandler").length
            clickAt(toggle)
            compare(methods(callsSince(before)), ["endEdit", "closeAllPickers", "toggleProjectDashboard"])
            compare(Harness.calls("QtHandler.toggleProjectDashboard"), [[data.order]])
            // The click alone changes nothing shown; the controller's flags do.
            compare(toggle.segmentSelected, false)
            panel[data.flag] = true
            compare(toggle.segmentSelected, true)
            panel[data.flag] = false
            compare(toggle.segmentSelected, false)
        }

        function test_loadingSendsNoOrder() {
            make()
            panel.itemIsLoading = true
            click("extInspectorDashboardDefaultsPicker2")
            compare(methods(callsSince(0)), ["endEdit", "closeAllPickers"])
        }

        function test_layout_data() {
            return [
                { tag: "desktop s1", platform: "windows", scale: 1, row: 32 },
                { tag: "desktop s2", platform: "windows", scale: 2, row: 64 },
                { tag: "ios", platform: "ios", scale: 1, row: 48 }
            ]
        }

        function test_layout(data) {
            Harness.setPlatformName(data.platform)
            make(data.scale)
            var column = child("extInspectorDashboardDefaultsColumn")
            compare(column.height, 10 * data.row + 5 * data.scale)
            compare(column.y, data.row)
            compare(child("extInspectorDashboardDefaultsPicker0").y, 2 * data.row + 5 * data.scale)
            compare(child("extInspectorTaskDetailsScrollArea").height, 500 * data.scale)
            compare(child("extInspectorDashboardDefaultsLabel").text, "Show default panels")
        }

        function test_backgroundHeaderAndScroll() {
            make()
            clickAt(child("extInspectorDashboardDefaults"), 20, 10)
            compare(callsSince(0), [])
            var area = child("extInspectorTaskDetailsScrollArea")
            clickAt(area, 20, area.height - 10)
            compare(methods(callsSince(0)), ["saveCachedUpdate", "endEdit", "closeAllPickers"])
            var before = Harness.calls("QtHandler.closeAllPickers").length
            child("extInspectorScrollView").contentY = 20
            compare(Harness.calls("QtHandler.closeAllPickers").length, before + 1)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            make()
            panel.displayStatsCompletionDaily = true
            panel.displayStatsCompletionWeekly = true
            panel.displayOverdue = true
            panel.displayToday = true
            panel.displayThisWeek = true
            Harness.grab(slot, "MapExtDashboardSettingsInspector-s1")
        }
    }
}
