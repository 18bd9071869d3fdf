import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The My Day task panel: tabs, the rows the handler hands it and what clicks and drops ask of it.
Item {
    id: scene
    width: 500
    height: 400

    Component {
        id: panelComponent
        XAMyDayTaskPanel { width: 296; height: 300 }
    }
    Component {
        id: tasksComponent
        ListModel {
            ListElement { name: "Water the plants"; uid: "T-1"; review_dt: "2030-03-14T09:30:00"; hasOpenSubtasks: false }
            ListElement { name: "Plan the week"; uid: "T-2"; review_dt: ""; hasOpenSubtasks: true }
            ListElement { name: "<b>Call</b> Anna"; uid: "T-3"; review_dt: ""; hasOpenSubtasks: false }
        }
    }

    TestCase {
        name: "XAMyDayTaskPanel"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var panel = createTemporaryObject(panelComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(panel) })
            return panel
        }

        function withTasks(panel) {
            panel.model = createTemporaryObject(tasksComponent, scene)
            tryVerify(function() { return findChild(panel, "taskRow_2") !== null })
            return panel
        }

        function test_tabLayout_data() {
            return [
                { tag: "windows 296", platform: "windows", width: 296, s: 1, widths: [98, 100, 98], bar: 24, buttons: true },
                { tag: "windows 436", platform: "windows", width: 436, s: 1, widths: [145, 146, 145], bar: 24, buttons: true },
                { tag: "windows 592 s2", platform: "windows", width: 592, s: 2, widths: [197, 198, 197], bar: 48, buttons: true },
                { tag: "osx", platform: "osx", width: 296, s: 1, widths: [98, 100, 98], bar: 24, buttons: true },
                { tag: "ios", platform: "ios", width: 296, s: 1, widths: [98, 100, 98], bar: 32, buttons: false },
                { tag: "winrt s1.5", platform: "winrt", width: 444, s: 1.5, widths: [148, 148, 148], bar: 48, buttons: false }
            ]
        }

        function test_tabLayout(data) {
            Harness.setPlatformName(data.platform)
            var panel = make({ width: data.width, pixelScaleFactor: data.s })
            compare([findChild(panel, "tabLeft_").width, findChild(panel, "tabCenter_").width,
                     findChild(panel, "tabRight_").width], data.widths)
            compare(findChild(panel, "tabBar_").height, data.bar)
            compare(findChild(panel, "dropToInboxButton_").visible, data.buttons)
            compare(findChild(panel, "goToOverdueButton_").visible, data.buttons)
        }

        // The handler reads the tab when it rebuilds, so the tab is set before the call.
        function test_tabClickSetsTheTabBeforeTheRebuild() {
            var panel = make()
            var seen = []
            Harness.setReturn("QtMyDayHandler.updateModelForMyDay", function() { seen.push(panel.selectedTab) })
            mouseClick(findChild(panel, "tabRight_"))
            mouseClick(findChild(panel, "tabCenter_"))
            mouseClick(findChild(panel, "tabCenter_"))
            compare(seen, [2, 1, 1])
            verify(findChild(findChild(panel, "tabCenter_"), "underline").visible)
            verify(!findChild(findChild(panel, "tabLeft_"), "underline").visible)
        }

        function test_noTasks_data() {
            return [ { tag: "s1", s: 1 }, { tag: "s2", s: 2 } ]
        }

        function test_noTasks(data) {
            var panel = make({ pixelScaleFactor: data.s })
            var label = findChild(panel, "noTasksLabel")
            verify(label.visible)
            compare(label.y, 48 * data.s)
            withTasks(panel)
            verify(!label.visible)
        }

        // A click asks to complete or reopen; the check mark shows only what the handler answers.
        function test_rowClicks() {
            var panel = withTasks(make())
            Harness.setReturn("QtMyDayHandler.setCompletedStateForUID", function(completed, uid) {
                return uid === "T-2" ? false : completed
            })
            var row = findChild(panel, "taskRow_0")
            var check = findChild(row, "itemCompletedImage")
            mouseClick(row)
            verify(check.visible)
            compare(check.status, Image.Ready)
            mouseClick(row)
            verify(!check.visible)
            var parentRow = findChild(panel, "taskRow_1")
            mouseClick(parentRow)
            verify(!findChild(parentRow, "itemCompletedImage").visible)
            verify(findChild(parentRow, "subtaskMarker").visible)
            verify(!findChild(row, "subtaskMarker").visible)
            compare(Harness.calls("QtMyDayHandler.setCompletedStateForUID"), [[true, "T-1"], [false, "T-1"], [true, "T-2"]])
            // The open-subtask state comes with the rows, never from a call per row.
            compare(Harness.calls("QtMyDayHandler.hasOpenSubtasks"), [])
        }

        // Only the rows in view are made, the others as they scroll in.
        function test_rowsMadeAsTheyComeIntoView() {
            var panel = make()
            var tasks = createTemporaryObject(tasksComponent, scene)
            for (var i = 3; i < 60; ++i)
                tasks.append({ name: "Task " + i, uid: "T-" + i, review_dt: "", hasOpenSubtasks: false })
            panel.model = tasks
            var list = findChild(panel, "taskListView_")
            tryVerify(function() { return findChild(panel, "taskRow_0") !== null && Harness.settled(list) })
            var inView = Math.ceil(list.height / findChild(panel, "taskRow_0").height)
            verify(findChild(panel, "taskRow_" + (inView - 1)) !== null)
            // Rows ahead would be made in the background within a few turns of the event loop.
            wait(100)
            verify(findChild(panel, "taskRow_" + (inView + 2)) === null)
            list.positionViewAtEnd()
            tryVerify(function() { return findChild(panel, "taskRow_59") !== null })
            compare(findChild(findChild(panel, "taskRow_59"), "taskName").text, "Task 59")
        }

        function test_rowTexts() {
            Harness.setReturn("QtMyDayHandler.dayMarkupFromDateTime", function(dt) { return "09:30" })
            var panel = withTasks(make())
            compare(findChild(findChild(panel, "taskRow_0"), "itemReviewDTTag").text, "09:30")
            compare(findChild(findChild(panel, "taskRow_1"), "itemReviewDTTag").text, "")
            var name = findChild(findChild(panel, "taskRow_2"), "taskName")
            compare(name.text, "<b>Call</b> Anna")
            compare(name.textFormat, Text.PlainText)
        }

        function test_tabButtons_data() {
            return [
                { tag: "today", tab: "Today", slot: "activateReviewToday", key: "INTERNAL REVIEW TODAY" },
                { tag: "inbox", tab: "Inbox", slot: "activateInbox", key: "GLOBAL INBOX" },
                { tag: "overdue", tab: "Overdue", slot: "activateReviewOverdue", key: "INTERNAL REVIEW OVERDUE" }
            ]
        }

        function test_tabButtons(data) {
            var panel = make()
            var drop = findChild(panel, "dropTo" + data.tab + "Button_")
            var goTo = findChild(panel, "goTo" + data.tab + "Button_")
            mouseClick(drop)
            mouseClick(goTo)
            compare(Harness.calls("QtMyDayHandler." + data.slot).length, 2)
            compare(Harness.calls("QtMyDayHandler.updateModelForMyDay").length, 0)
            drop.dropped(3, 4, "https://example.org", "Example", "note")
            goTo.dropped(5, 6, "file:///a.pdf", "", "")
            compare(Harness.calls("QtMyDayHandler.dropURLOnMap"),
                    [[3, 4, "https://example.org", "Example", data.key, "P", "note"],
                     [5, 6, "file:///a.pdf", "", data.key, "P", ""]])
        }

        function test_hoverLightsTheTabsButtons() {
            var panel = make()
            var label = findChild(panel, "tabCenter_")
            var drop = findChild(panel, "dropToInboxButton_")
            var goTo = findChild(panel, "goToInboxButton_")
            mouseMove(label, label.width / 2, 5)
            mouseMove(label, label.width / 2 + 1, 6)
            tryCompare(drop, "opacity", 0.9)
            compare(goTo.opacity, 0.9)
            verify(Qt.colorEqual(drop.color, panel.divisionLineColor))
            compare(findChild(panel, "dropToTodayButton_").opacity, 0.72)
            mouseMove(panel, panel.width / 2, panel.height - 5)
            tryCompare(drop, "opacity", 0.72)
        }

        // Each tab's text stands whole between its drop and go-to buttons, in every language, at the
        // panel's narrow and wide widths.
        function test_tabTextsClearTheirButtons_data() {
            var rows = []
            for (var lang of ["", "de", "fr"]) {
                for (var s of [1, 1.5]) {
                    for (var w of [296, 436])
                        rows.push({ tag: (lang || "en") + " " + w + " s" + s, lang: lang, s: s, width: w * s })
                }
            }
            return rows
        }

        function test_tabTextsClearTheirButtons(data) {
            Harness.setLanguage(data.lang)
            var panel = make({ width: data.width, pixelScaleFactor: data.s })
            for (var tab of [["tabLeft_", "Today"], ["tabCenter_", "Inbox"], ["tabRight_", "Overdue"]]) {
                var label = findChild(panel, tab[0])
                var drop = findChild(panel, "dropTo" + tab[1] + "Button_")
                var goTo = findChild(panel, "goTo" + tab[1] + "Button_")
                var left = label.leftPadding + (label.width - label.leftPadding - label.rightPadding - label.contentWidth) / 2
                var what = label.text + " (" + label.contentWidth + " wide) "
                verify(!label.truncated, what + "cut")
                verify(left >= drop.x + drop.width, what + "under the drop button")
                verify(left + label.contentWidth <= goTo.x, what + "under the go-to button")
                verify(label.contentHeight <= label.height, what + "taller than the tab")
            }
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var panel = withTasks(make({ width: 296, height: 160 }))
            Harness.setReturn("QtMyDayHandler.setCompletedStateForUID", true)
            mouseClick(findChild(panel, "taskRow_0"))
            var sheet = createTemporaryObject(sheetComponent, scene)
            panel.parent = sheet.contentItem
            Harness.grab(sheet, "XAMyDayTaskPanel")
        }
    }

    Component {
        id: sheetComponent
        Rectangle {
            property alias contentItem: holder
            width: 320; height: 184; color: "#1d1d1f"
            Item { id: holder; x: 12; y: 12; width: 296; height: 160 }
        }
    }
}
