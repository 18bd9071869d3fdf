import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "."

// The duration pickers: the wheels alone, inside the duration pop-over, and the in-place tiles
// with their shared list. Only Set and Remove reach the map controller.
Item {
    id: scene
    width: 900
    height: 700

    // What the task inspector provides to the in-place pickers.
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"

    Component {
        id: tumblerComponent
        PickerDurationTumbler { visible: true }
    }
    Component {
        id: popoverComponent
        PickerDuration {
            visible: false
            direction: 2
            width: 380 * pixelScaleFactor
            height: 232 * pixelScaleFactor
            pointToX: 420
            pointToY: 100
            y: 52
            title: "Set Duration"
            displayTitle: true
        }
    }
    Component {
        id: inlineComponent
        PickerDurationInline { x: 20; y: 20 }
    }

    TestCase {
        name: "PickerDuration"
        when: windowShown

        function numbers(first, last, step) {
            var list = []
            for (var n = first; n <= last; n += step)
                list.push(n < 10 ? "0" + n : "" + n)
            return list
        }

        function init() {
            Harness.reset()
            // The map controller's lists.
            Harness.setReturn("QtHandler.durationPickerModel_Days", numbers(0, 420, 1))
            Harness.setReturn("QtHandler.durationPickerModel_Hours", numbers(0, 23, 1))
            Harness.setReturn("QtHandler.durationPickerModel_Minutes", numbers(0, 55, 5))
            Harness.setReturn("QtHandler.rootObjectWidth", scene.width)
        }

        function stored() {
            return Harness.calls("QtHandler.selectedItemDurationChanged")
        }

        function wheels(picker) {
            return [findChild(picker, "dateTumblerColumn").currentIndex, findChild(picker, "hourTumblerColumn").currentIndex,
                    findChild(picker, "minunteTumblerColumn").currentIndex]
        }

        function clickChild(item, name) {
            var child = findChild(item, name)
            verify(child !== null && child.visible, name)
            mouseClick(child, child.width / 2, child.height / 2)
        }

        // The wheels: a loaded duration at its 5-minute step, Set stores what they show.
        function test_tumbler_data() {
            return [
                { tag: "none", load: 0, wheels: [0, 0, 0], set: 0 },
                { tag: "90 minutes", load: 90, wheels: [0, 1, 6], set: 90 },
                { tag: "a day and 5 minutes", load: 1445, wheels: [1, 0, 1], set: 1445 },
                { tag: "47 sets 45", load: 47, wheels: [0, 0, 9], set: 45 },
                { tag: "turned to 2/3/11", load: 0, turn: [2, 3, 11], wheels: [2, 3, 11], set: 3115 },
                { tag: "90 days fit the wheel", load: 90 * 1440, wheels: [90, 0, 0], set: 90 * 1440 },
                { tag: "420 days 23:55", load: 420 * 1440 + 23 * 60 + 55, wheels: [420, 23, 11],
                  set: 420 * 1440 + 23 * 60 + 55 },
                { tag: "500 days kept", load: 500 * 1440 + 65, wheels: [420, 1, 1], set: 500 * 1440 + 65 }
            ]
        }

        function test_tumbler(data) {
            var picker = createTemporaryObject(tumblerComponent, scene)
            compare(findChild(picker, "dateTumblerColumn").count, 421)
            picker.loadDuration(data.load)
            if (data.turn) {
                findChild(picker, "dateTumblerColumn").currentIndex = data.turn[0]
                findChild(picker, "hourTumblerColumn").currentIndex = data.turn[1]
                findChild(picker, "minunteTumblerColumn").currentIndex = data.turn[2]
            }
            compare(wheels(picker), data.wheels)
            compare(picker.durationInMinutes, data.load)
            clickChild(picker, "setButton")
            compare(stored(), [[data.set]])
            // Remove stores 0 and leaves the wheels and the loaded minutes.
            clickChild(picker, "removeButton")
            compare(stored(), [[data.set], [0]])
            compare(wheels(picker), data.wheels)
            compare(picker.durationInMinutes, data.load)
        }

        // A click on an entry turns its wheel; a day count beyond the wheel gives way to the turned day.
        function test_clickTurnsTheWheel() {
            var picker = createTemporaryObject(tumblerComponent, scene)
            picker.loadDuration(500 * 1440)
            waitForRendering(picker)
            var days = findChild(picker, "dateTumblerColumn")
            var row = findChild(days, "tumblerRow419")
            verify(row !== null)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(days.currentIndex, 419)
            clickChild(picker, "setButton")
            compare(stored(), [[419 * 1440]])
            compare(row.text, "419 days")
            compare(findChild(findChild(picker, "minunteTumblerColumn"), "tumblerRow0").text, "0 mins")
        }

        // The wheels' rows count in the language's forms; English in its one.
        function test_rowsInTheLanguage_data() {
            return [
                { tag: "English", lang: "", rows: ["1 days", "2 days", "1 hours", "5 mins"] },
                { tag: "German", lang: "de", rows: ["1 Tag", "2 Tage", "1 Stunde", "5 Min."] },
                { tag: "French", lang: "fr", rows: ["1 jour", "2 jours", "1 heure", "5 min"] }
            ]
        }

        function test_rowsInTheLanguage(data) {
            Harness.setLanguage(data.lang)
            var picker = createTemporaryObject(tumblerComponent, scene)
            compare([picker.dayModel[1], picker.dayModel[2], picker.hourModel[1], picker.minuteModel[1]], data.rows)
        }

        function test_layout_data() {
            return [
                { tag: "own s1", scale: 1, inset: true, buttons: true },
                { tag: "pop-over s1.5", scale: 1.5, inset: false, buttons: false },
                { tag: "own s2", scale: 2, inset: true, buttons: true }
            ]
        }

        function test_layout(data) {
            var s = data.scale
            var picker = createTemporaryObject(tumblerComponent, scene, { pixelScaleFactor: s, insetContent: data.inset,
                                                                           showInlineButtons: data.buttons })
            var row = findChild(picker, "durationPickerTumbler")
            compare(row.x, data.inset ? 38 * s : 0)
            compare(row.height, 172 * s)
            compare(findChild(picker, "dateTumblerColumn").width, row.width / 3)
            compare(findChild(picker, "footer").visible, data.buttons)
            compare(picker.labelFont.pixelSize, 12 * s)
        }

        // The in-place wheels are the Apple and touch systems' editor; the desktop shows them only in
        // the pop-over.
        function test_shownWhere_data() {
            return [
                { tag: "windows", os: "windows", alone: false },
                { tag: "winrt", os: "winrt", alone: false },
                { tag: "osx", os: "osx", alone: true },
                { tag: "android", os: "android", alone: true }
            ]
        }

        function test_shownWhere(data) {
            Harness.setPlatformName(data.os)
            var alone = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/Map/PickerDurationTumbler.qml"), scene)
            compare(alone.visible, data.alone)
            var popover = createTemporaryObject(popoverComponent, scene)
            popover.loadDuration(30)
            popover.visible = true
            verify(findChild(popover, "pickerDuration_").visible)
        }

        // The pop-over: the wheels follow loadDuration, Set and Remove store and leave it open.
        function test_popover() {
            var popover = createTemporaryObject(popoverComponent, scene)
            popover.loadDuration(150)
            popover.visible = true
            var content = findChild(popover, "pickerDuration_")
            compare(wheels(content), [0, 2, 6])
            compare(popover.durationInMinutes, 150)
            compare(findChild(content, "footer").visible, false)
            compare(findChild(content, "durationPickerTumbler").x, 0)
            verify(findChild(findChild(popover, "pickerFooter"), "removeLabel").visible)
            findChild(content, "dateTumblerColumn").currentIndex = 1
            findChild(content, "hourTumblerColumn").currentIndex = 0
            findChild(content, "minunteTumblerColumn").currentIndex = 0
            clickChild(findChild(popover, "pickerFooter"), "setLabel")
            compare(stored(), [[1440]])
            clickChild(findChild(popover, "pickerFooter"), "removeLabel")
            compare(stored(), [[1440], [0]])
            verify(popover.visible)
            // The host passes the stored value back.
            popover.loadDuration(0)
            compare(wheels(content), [0, 0, 0])
            compare(findChild(findChild(popover, "pickerFooter"), "removeLabel").visible, false)
        }

        // The in-place tiles: labels from a load, Set and Remove.
        function test_inline_data() {
            return [
                { tag: "none", load: 0, labels: ["00", "00", "00"], set: 0 },
                { tag: "95", load: 95, labels: ["00", "01", "35"], set: 95 },
                { tag: "97 rounds down", load: 97, labels: ["00", "01", "35"], set: 95 },
                { tag: "3105", load: 3105, labels: ["02", "03", "45"], set: 3105 },
                { tag: "largest", load: 420 * 1440 + 23 * 60 + 55, labels: ["420", "23", "55"],
                  set: 420 * 1440 + 23 * 60 + 55 },
                { tag: "500 days", load: 500 * 1440, labels: ["500", "00", "00"], set: 500 * 1440 }
            ]
        }

        function test_inline(data) {
            var picker = createTemporaryObject(inlineComponent, scene)
            picker.loadDuration(data.load)
            var labels = ["dateSelectorDay", "dateSelectorMonth", "dateSelectorYear"].map(function(name) {
                return findChild(findChild(picker, name), "dateSelectorDayLabel").text
            })
            compare(labels, data.labels)
            clickChild(picker, "setButton")
            clickChild(picker, "removeButton")
            compare(stored(), [[data.set], [0]])
            compare(picker.durationInMinutes, data.load)
            compare(findChild(findChild(picker, "dateSelectorDay"), "dateSelectorDayLabel").text, data.labels[0])
        }

        // Choosing entries in the shared list changes only the tiles; a click on a tile while the list
        // is open only closes it.
        function test_inlineList() {
            var picker = createTemporaryObject(inlineComponent, scene, { pickerParent: scene })
            waitForRendering(picker)
            picker.loadDuration(95)
            var list = findChild(picker, "genericPicker_")
            clickChild(picker, "dateSelectorYear")
            verify(list.visible)
            compare(list.lineCount, 5)
            compare(list.width, 64)
            compare(Harness.calls("QtHandler.endEdit"), [[true]])
            var rows = findChild(list, "scopeFieldSelectionRepeater")
            verify(rows.itemAt(7).selected)
            // The list lays its rows out when the window polishes.
            waitForRendering(list)
            mouseClick(rows.itemAt(8))
            compare(picker.minutes, 8)
            verify(!list.visible)
            compare(findChild(findChild(picker, "dateSelectorYear"), "dateSelectorDayLabel").text, "40")
            clickChild(picker, "dateSelectorDay")
            verify(list.visible)
            compare(list.width, 72)
            clickChild(picker, "dateSelectorMonth")
            verify(!list.visible)
            clickChild(picker, "dateSelectorMonth")
            verify(list.visible)
            compare(list.pickerType, "hours")
            clickChild(picker, "setButton")
            compare(stored(), [[100]])
            // The list goes with the editor.
            picker.visible = false
            verify(!list.visible)
        }

        // The day list holds 421 rows: a day count beyond it opens with nothing marked, and reopening
        // it keeps the rows it has.
        function test_inlineDayList() {
            var picker = createTemporaryObject(inlineComponent, scene, { pickerParent: scene })
            waitForRendering(picker)
            picker.loadDuration(500 * 1440)
            var list = findChild(picker, "genericPicker_")
            var rows = findChild(list, "scopeFieldSelectionRepeater")
            clickChild(picker, "dateSelectorDay")
            compare(rows.count, 421)
            var marked = 0
            for (var i = 0; i < rows.count; ++i)
                marked += rows.itemAt(i).selected ? 1 : 0
            compare(marked, 0)
            var first = rows.itemAt(0)
            picker.hidePicker()
            clickChild(picker, "dateSelectorDay")
            compare(rows.itemAt(0), first)
            compare(Harness.calls("QtHandler.durationPickerModel_Days").length, 1)
            picker.hidePicker()
            clickChild(picker, "dateSelectorMonth")
            compare(rows.count, 24)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            sheet.wheels.loadDuration(1565)
            sheet.tiles.loadDuration(3105)
            waitForRendering(sheet)
            // The wheels come to rest.
            wait(1000)
            Harness.grab(sheet, "PickerDuration-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            property real s: 1
            property alias wheels: wheels
            property alias tiles: tiles
            PickerDurationTumbler { id: wheels; visible: true; pixelScaleFactor: s }
            PickerDurationInline { id: tiles; pixelScaleFactor: s }
        }
    }
}
