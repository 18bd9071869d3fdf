import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/PrintAndExport"

// The "To Printer" page: its rows, the choices Print Now hands over, its layouts and its slides.
Item {
    id: scene
    width: 900
    height: 700

    // The width of the print menu's column, read by the page from the file that creates it.
    property int navLayoutWidth: 188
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

    Component { id: panel; PrintPanelToPrinter { anchors.fill: parent } }
    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    TestCase {
        name: "PrintPanelToPrinter"
        when: windowShown

        function init() {
            Harness.reset()
            host.visible = false
            host.width = 600
            scene.eventsBehind = 0
            hideSpy.clear()
        }

        function make(properties) {
            var page = createTemporaryObject(panel, host, properties || { wideLayoutMode: false })
            verify(page)
            hideSpy.target = page
            host.visible = true
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            return page
        }

        // The column's rows: list type, font size, note size, print now.
        function row(page, index) {
            return page.optionsColumn.children[index]
        }

        function clickSegment(rowItem, index) {
            tryVerify(function() { return Harness.settled(rowItem) })
            var segment = findChild(rowItem.picker || rowItem.controlArea.children[0], "segment" + index)
            verify(segment, "segment " + index)
            mouseClick(segment, segment.width / 2, segment.height / 2)
        }

        function printNow(page) {
            var button = findChild(page, "printNowButton")
            tryVerify(function() { return Harness.settled(button) })
            mouseClick(button, button.width / 2, button.height / 2)
        }

        function test_print_data() {
            return [
                { tag: "untouched", picks: [], args: [0, 1, 1, false] },
                { tag: "task sheet", picks: [[0, 1]], args: [1, 1, 1, false] },
                { tag: "task sheet, small, no notes", picks: [[0, 1], [1, 2], [2, 3]], args: [1, 2, 3, false] },
                { tag: "task sheet, large, large notes", picks: [[0, 1], [1, 0], [2, 0]], args: [1, 0, 0, false] },
                // Hidden again, the sizes keep their last choice and still travel with the checklist.
                { tag: "back to checklist", picks: [[0, 1], [1, 2], [2, 0], [0, 0]], args: [0, 2, 0, false] },
            ]
        }

        function test_print(data) {
            var page = make()
            for (var i = 0; i < data.picks.length; ++i)
                clickSegment(row(page, data.picks[i][0]), data.picks[i][1])
            printNow(page)
            compare(Harness.calls("QtPreferencesHandler.printNow"), [data.args])
            // The page stays open with its choices.
            printNow(page)
            compare(Harness.calls("QtPreferencesHandler.printNow"), [data.args, data.args])
            verify(page.visible)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0)
        }

        // The font and note sizes show only for a task sheet.
        function test_sizesOnlyForATaskSheet() {
            var page = make()
            var shown = function() { return [0, 1, 2, 3].map(function(i) { return row(page, i).visible }) }
            compare(shown(), [true, false, false, true])
            clickSegment(row(page, 0), 1)
            compare(shown(), [true, true, true, true])
            compare(row(page, 1).currentSegmentSelection, 1)
            compare(row(page, 2).currentSegmentSelection, 1)
            clickSegment(row(page, 0), 0)
            compare(shown(), [true, false, false, true])
            tryCompare(page.optionsColumn, "height", row(page, 0).height + row(page, 3).height)
        }

        function test_layout_data() {
            return [
                { tag: "compact 496", width: 496, scale: 1, selector: 80, button: 48, wide: false },
                { tag: "wide 497", width: 497, scale: 1, selector: 48, button: 48, wide: true },
                { tag: "compact s2", width: 992, scale: 2, selector: 160, button: 96, wide: false },
                { tag: "wide s2", width: 1100, scale: 2, selector: 96, button: 96, wide: true },
            ]
        }

        // A selector row stacks its caption over its control when narrow; the Print Now row has no
        // caption line, and its button fills the right half of the control area.
        function test_layout(data) {
            host.width = data.width
            var page = make({ wideLayoutMode: false, pixelScaleFactor: data.scale })
            clickSegment(row(page, 0), 1)
            for (var i = 0; i < 3; ++i) {
                compare(row(page, i).wideLayout, data.wide)
                compare(row(page, i).height, data.selector, "row " + i)
            }
            var printRow = row(page, 3)
            compare(printRow.height, data.button)
            verify(!findChild(printRow, "settingsLabel").visible)
            var area = printRow.controlArea
            compare(area.y, 0)
            var button = findChild(printRow, "printNowButton")
            var spacing = 12 * data.scale
            compare(button.width, Math.round((area.width - spacing) / 2))
            compare(button.x + button.width, area.width)
            compare(button.height, 48 * data.scale)
            if (data.wide)
                compare(findChild(row(page, 0), "settingsLabel").width, Math.floor(data.width / 3 + 0.5))
        }

        // Narrow, the back bar slides the page aside first and only then asks to be closed; hidden
        // by its host, the page slides out and asks as well.
        function test_narrowSlides() {
            var page = make({ wideLayoutMode: false, backButtonLabel: "To Printer", backButtonDarkTheme: false })
            compare(page.state, "expanded")
            verify(Qt.colorEqual(findChild(page, "settingsMenuGeneralActionArea").color, "#f0f0f0"))
            var back = findChild(page, "ribbonBackstageBackButton")
            compare(findChild(back, "ribbonTabText").text, "To Printer")
            mouseClick(back, 40, 20)
            compare(hideSpy.count, 0)
            tryCompare(hideSpy, "count", 1, 1000)
            compare(page.anchors.leftMargin, 188)
            host.visible = false
            host.visible = true
            compare(page.state, "expanded")
            tryCompare(page.anchors, "leftMargin", 0, 1000)
            host.visible = false
            tryCompare(hideSpy, "count", 2, 1000)
        }

        // Wide, nothing slides and a hidden page asks nothing.
        function test_wideNothingSlides() {
            var page = make({ wideLayoutMode: true })
            verify(Qt.colorEqual(findChild(page, "settingsMenuGeneralActionArea").color, "#f0f0f0"))
            mouseClick(findChild(page, "ribbonBackstageBackButton"), 40, 20)
            host.visible = false
            host.visible = true
            compare(page.anchors.leftMargin, 0)
            compare(hideSpy.count, 0)
        }

        // Clicks and wheel turns on the grey page or a row's background reach nothing behind it.
        function test_shield() {
            var page = make()
            mouseClick(row(page, 0), 3, 3)
            mouseWheel(row(page, 0), 3, 3, 0, -120)
            mouseClick(page, 20, page.height - 20)
            mouseWheel(page, 20, page.height - 20, 0, -120)
            compare(scene.eventsBehind, 0)
        }

        function test_grab_data() {
            return [ { tag: "compact", width: 400 }, { tag: "wide", width: 600 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            host.width = data.width
            var page = make({ wideLayoutMode: false, backButtonLabel: "To Printer", backButtonBackgroundColor: "#888888",
                              backButtonDarkTheme: false })
            clickSegment(row(page, 0), 1)
            tryVerify(function() { return Harness.settled(row(page, 3)) })
            Harness.grab(page, "PrintPanelToPrinter-" + data.tag)
        }
    }
}
