import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The progress pop-over in the window a host would load it into (the progress picker scene): the
// host presets progress, and the window takes the reports and hides the picker.
Item {
    id: scene
    width: 760
    height: 520

    Component {
        id: pickerComponent
        AIProgressPicker { width: 300; height: 410 }
    }

    TestCase {
        name: "AIProgressPicker"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("progressPicker")
        }

        function open(values) {
            for (var name in values)
                Harness.setContextProperty(name, values[name])
            var picker = createTemporaryObject(pickerComponent, scene)
            tryVerify(function() { return Harness.settled(picker) })
            return picker
        }

        function header(picker) {
            return findChild(picker, "currentDurationSelectionLabel").text
        }

        // The row in the band is current once the list has come to rest there.
        function settledOn(picker, row) {
            var list = findChild(picker, "progressList")
            tryVerify(function() { return list.currentIndex === row && !list.moving && list.currentItem
                                          && Math.round(list.currentItem.y - list.contentY) === 104 }, 5000,
                      "row " + row + " current: " + list.currentIndex + " at " + (list.currentItem ? list.currentItem.y - list.contentY : -1))
        }

        // A preset between two steps is the step the header shows, also when that row was current
        // already, and that is what Set Progress reports.
        function test_presets_data() {
            return [
                { tag: "0", preset: 0, progress: 0, header: "00% - Not started" },
                { tag: "3", preset: 3, progress: 0, header: "00% - Not started" },
                { tag: "7", preset: 7, progress: 5, header: "05% - Started" },
                { tag: "33", preset: 33, progress: 30, header: "30% - Ongoing" },
                { tag: "94", preset: 94, progress: 90, header: "90% - Nearly completed" },
                { tag: "95", preset: 95, progress: 95, header: "95% - Finishing" },
                { tag: "100", preset: 100, progress: 100, header: "100% - Completed" },
                { tag: "150", preset: 150, progress: 100, header: "100% - Completed" }
            ]
        }

        function test_presets(data) {
            var picker = open({})
            compare(picker.progress, 0)
            compare(header(picker), "00% - Not started")
            picker.progress = data.preset
            picker.onPresetValuesCompleted()
            compare(picker.progress, data.progress)
            compare(header(picker), data.header)
            settledOn(picker, picker.progressIndex)
            compare(picker.progress, data.progress)
            mouseClick(findChild(picker, "setButton"))
            compare(Harness.calls("QtHandler.progressAssignmentChanged"), [[data.progress]])
            compare(Harness.calls("QtHandler.hide").length, 1)
        }

        // Rows below the band are chosen by a click; each choice rewrites progress.
        function test_choosing() {
            var picker = open({})
            var list = findChild(picker, "progressList")
            settledOn(picker, 0)
            for (var row = 2; row <= 6; row += 2) {
                // Two rows below the band's middle, each at another place (no double click).
                tryVerify(function() { return list.itemAtIndex(row) !== null && Harness.settled(list.itemAtIndex(row)) })
                mouseClick(list, 20 + 20 * row, 130 + 2 * 52)
                settledOn(picker, row)
            }
            compare(picker.progress, 50)
            compare(header(picker), "50% - Half done")
            mouseClick(findChild(picker, "setButton"))
            compare(Harness.calls("QtHandler.progressAssignmentChanged"), [[50]])
            compare(Harness.calls("QtHandler.hide").length, 1)
        }

        // Clear reports 0 and leaves the picker as it was, open.
        function test_clear() {
            var picker = open({})
            picker.progress = 70
            picker.onPresetValuesCompleted()
            mouseClick(findChild(picker, "clearButton"))
            compare(Harness.calls("QtHandler.progressAssignmentChanged"), [[0]])
            compare(Harness.calls("QtHandler.hide"), [])
            compare(picker.progress, 70)
            compare(header(picker), "70% - Ongoing")
        }

        // Focus changes of the window do not close the picker.
        function test_focusLoss() {
            open({})
            Harness.setContextProperty("qtWindowGotFocus", "0")
            compare(Harness.calls("QtHandler"), [])
        }

        function test_handleSide_data() {
            return [ { tag: "hidden", show: false, direction: 4, margins: [0, 0, 0, 0] },
                     { tag: "top", show: true, direction: 1, margins: [8, 0, 0, 0] },
                     { tag: "left", show: true, direction: 3, margins: [0, 0, 16, 0] },
                     { tag: "right", show: true, direction: 4, margins: [0, 0, 0, 16] } ]
        }

        function test_handleSide(data) {
            var content = findChild(open({ qtPickerShowHandle: data.show, qtPickerDirection: data.direction }), "popOverContent")
            compare([content.anchors.topMargin, content.anchors.bottomMargin, content.anchors.leftMargin,
                     content.anchors.rightMargin], data.margins)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setContextProperty("qtPickerShowHandle", true)
            Harness.setContextProperty("qtPickerDirection", 3)
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            sheet.picker.progress = 40
            sheet.picker.onPresetValuesCompleted()
            settledOn(sheet.picker, 5)
            Harness.grab(sheet, "AIProgressPicker")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                property alias picker: grabbed
                AIProgressPicker { id: grabbed; width: 316; height: 410 }
            }
        }
    }
}
