import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The string-list pop-over and its row button: height per platform, marking and scrolling to the
// current choice, the click report and the row colours by state.
Item {
    id: scene
    width: 800
    height: 600

    property var tenRows: ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                           "Holiday", "Someday", "Never"]

    Component {
        id: pickerComponent
        PickerForStringList { visible: false; width: 200 }
    }
    Component {
        id: buttonComponent
        PickerForStringListButton { width: 160; height: 28; text: "Row"; showMouseOverIndicator: true }
    }
    SignalSpy { id: selectionSpy; signalName: "listSelectionChanged" }

    TestCase {
        name: "PickerForStringList"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.rootObjectWidth", 800)
            selectionSpy.clear()
        }

        function openPicker(properties, rows) {
            var picker = createTemporaryObject(pickerComponent, scene, properties)
            if (rows !== undefined)
                picker.model = rows
            picker.resetSelection()
            picker.visible = true
            selectionSpy.target = picker
            // The rows take their places when the column is polished.
            waitForItemPolished(findChild(picker, "scopeFieldSelectionRow"))
            return picker
        }

        function row(picker, index) {
            return findChild(picker, "scopeFieldSelectionRepeater").itemAt(index)
        }

        function test_heightFollowsTheLines_data() {
            return [
                { tag: "windows, no model", os: "windows", rows: undefined, scale: 1, height: 2 * 28 + 2 },
                { tag: "windows, ten rows", os: "windows", rows: 10, scale: 1, height: 10 * 28 + 2 },
                { tag: "windows, empty list", os: "windows", rows: 0, scale: 1, height: 2 },
                { tag: "windows, scale 2", os: "windows", rows: 3, scale: 2, height: 3 * 56 + 4 },
                { tag: "osx, pointer on top", os: "osx", rows: 3, scale: 1, direction: 0, height: 3 * 24 + 12 + 10 },
                { tag: "osx, pointer on the right", os: "osx", rows: 3, scale: 1, direction: 2, height: 3 * 24 + 12 },
                { tag: "android with its title", os: "android", rows: 3, scale: 1, title: "Sort", height: 3 * 48 + 12 + 48 },
                { tag: "winrt, scale 1.5", os: "winrt", rows: 2, scale: 1.5, height: 2 * 63 + 2 }
            ]
        }

        function test_heightFollowsTheLines(data) {
            Harness.setPlatformName(data.os)
            var picker = openPicker({ pixelScaleFactor: data.scale, direction: data.direction || 0,
                                      title: data.title || "" },
                                    data.rows === undefined ? undefined : tenRows.slice(0, data.rows))
            compare(picker.height, data.height)
        }

        function test_titleShowsByDefaultOnlyOnAndroid_data() {
            return [
                { tag: "windows", os: "windows", shown: false },
                { tag: "osx", os: "osx", shown: false },
                { tag: "android", os: "android", shown: true }
            ]
        }

        function test_titleShowsByDefaultOnlyOnAndroid(data) {
            Harness.setPlatformName(data.os)
            var picker = openPicker({ title: "Auto Sort" }, tenRows.slice(0, 3))
            compare(findChild(picker, "popoverTitle_").visible, data.shown)
            picker.displayTitle = true
            verify(findChild(picker, "popoverTitle_").visible)
        }

        // The list shows lineCount rows (one fewer under a title with the pointer drawn): the
        // selected row is scrolled to the top unless that would leave empty lines below.
        function test_selectionScrollsIntoView_data() {
            return [
                { tag: "six lines, row 8 of 10", os: "windows", lines: 6, rows: 10, index: 8, top: 4, selected: true },
                { tag: "five lines, row 8 of 10", os: "windows", lines: 5, rows: 10, index: 8, top: 5, selected: true },
                { tag: "five lines, row 2 of 10", os: "windows", lines: 5, rows: 10, index: 2, top: 2, selected: true },
                { tag: "row 3 of 4", os: "windows", lines: 5, rows: 4, index: 3, top: 0, selected: true },
                { tag: "title over six lines", os: "osx", lines: 6, rows: 10, index: 8, title: true, top: 5, selected: true },
                { tag: "negative index", os: "windows", lines: 5, rows: 10, index: -1, top: 0, selected: false },
                { tag: "index past the end", os: "windows", lines: 5, rows: 10, index: 10, top: 0, selected: false }
            ]
        }

        function test_selectionScrollsIntoView(data) {
            Harness.setPlatformName(data.os)
            var picker = openPicker({ lineCount: data.lines, title: "Pick", displayTitle: !!data.title },
                                    tenRows.slice(0, data.rows))
            picker.setSelectedForIndex(data.index)
            compare(picker.flickableItem.contentY, data.top * picker.lineHeight)
            var marked = []
            for (var i = 0; i < data.rows; ++i) {
                if (row(picker, i).selected)
                    marked.push(i)
            }
            compare(marked, data.selected ? [data.index] : [])
        }

        function test_selectionsAddUpUntilReset() {
            var picker = openPicker({}, tenRows.slice(0, 4))
            picker.setSelectedForIndex(1)
            picker.setSelectedForIndex(3)
            verify(row(picker, 1).selected && row(picker, 3).selected)
            picker.resetSelection()
            verify(!row(picker, 1).selected && !row(picker, 3).selected)
            // A new model starts unselected.
            picker.setSelectedForIndex(0)
            picker.model = ["One", "Two"]
            verify(!row(picker, 0).selected)
        }

        function test_clickReportsTheRow() {
            var picker = openPicker({ lineCount: 4 }, tenRows.slice(0, 4))
            mouseClick(row(picker, 2))
            compare(selectionSpy.count, 1)
            compare(selectionSpy.signalArguments[0][0], 2)
            compare(selectionSpy.signalArguments[0][1], "Tuesday")
            verify(row(picker, 2).selected)
            verify(picker.visible)
            // A second click on the selected row reports it again.
            mouseClick(row(picker, 2))
            compare(selectionSpy.count, 2)
        }

        function test_listScrollsOnlyVertically() {
            var picker = openPicker({ lineCount: 3 }, tenRows)
            picker.flickableItem.contentX = 30
            compare(picker.flickableItem.contentX, 0)
        }

        function test_rowColours_data() {
            return [
                { tag: "idle", state: {}, background: "transparent", text: "#404040" },
                { tag: "hovered", state: { mouseOver: true }, background: "#3fa3ff", text: "white" },
                { tag: "pressed", state: { pressed: true, selected: true }, background: "#1f83fb", text: "white" },
                { tag: "selected", state: { selected: true }, background: "#0064dc", text: "white" },
                { tag: "grey style, uiStyle 1", state: { blueSelectorStyle: false, uiStyle: 1, selected: true }, background: "#545454", text: "white" },
                { tag: "grey style, idle uiStyle 1", state: { blueSelectorStyle: false, uiStyle: 1 }, background: "transparent", text: "white" },
                { tag: "grey style, pressed", state: { blueSelectorStyle: false, pressed: true }, background: "#e5e5e5", text: "white" },
                { tag: "hover without indicator", state: { mouseOver: true, showMouseOverIndicator: false }, background: "transparent", text: "#404040" }
            ]
        }

        function test_rowColours(data) {
            var button = createTemporaryObject(buttonComponent, scene, data.state)
            verify(Qt.colorEqual(button.color, data.background), button.color)
            verify(Qt.colorEqual(findChild(button, "buttonLabelText").color, data.text))
        }

        function test_rowPointerStates_data() {
            return [
                { tag: "windows", os: "windows", hovers: true },
                { tag: "android", os: "android", hovers: false }
            ]
        }

        function test_rowPointerStates(data) {
            Harness.setPlatformName(data.os)
            var button = createTemporaryObject(buttonComponent, scene, { x: 100, y: 100 })
            mouseMove(button, 10, 10)
            compare(button.mouseOver, data.hovers)
            mousePress(button, 10, 10)
            verify(button.pressed)
            // Leaving with the button held drops the pressed colour at once.
            mouseMove(scene, 5, 5)
            verify(!button.pressed)
            mouseRelease(scene, 5, 5)
            compare(button.mouseOver, false)
        }

        function test_rowLabelAlignment() {
            var button = createTemporaryObject(buttonComponent, scene, { adjustCentered: true })
            compare(findChild(button, "buttonLabelText").horizontalAlignment, Text.AlignHCenter)
            button.adjustCentered = false
            compare(findChild(button, "buttonLabelText").horizontalAlignment, Text.AlignLeft)
        }

        function test_look_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_look(data) {
            var picker = openPicker({ pixelScaleFactor: data.scale, width: 180 * data.scale, lineCount: 5,
                                      pointToX: 200, y: 20 }, tenRows)
            picker.setSelectedForIndex(6)
            mouseMove(row(picker, 7), 20, 5)
            wait(50)
            Harness.grab(picker, "PickerForStringList-s" + data.scale)
        }
    }
}
