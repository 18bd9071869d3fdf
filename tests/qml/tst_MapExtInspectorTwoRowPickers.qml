import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The two-row segmented pickers: six segments in rows of three, eight in rows of four.
Item {
    id: scene
    width: 900
    height: 700

    Component { id: six; MapExtInspectorInlinePicker6Elements {} }
    Component { id: eight; MapExtInspectorInlinePicker8Elements {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorTwoRowPickers"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(count, properties) {
            var props = { x: 20, y: 20, width: 300, pixelScaleFactor: 1 }
            for (var key in properties)
                props[key] = properties[key]
            return createTemporaryObject(count === 6 ? six : eight, scene, props)
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function face(picker, k) {
            return findChild(picker, "segment" + k)
        }

        function position(picker, k) {
            return face(picker, k).mapToItem(picker, 0, 0)
        }

        function test_geometry_data() {
            return [
                { tag: "6 at 300, s1", count: 6, width: 300, scale: 1, height: 96, lefts: [1, 101, 201], segment: 98, tops: [14, 62], end: 299 },
                { tag: "8 at 400, s1", count: 8, width: 400, scale: 1, height: 96, lefts: [1, 101, 201, 301], segment: 98, tops: [14, 62], end: 399 },
                { tag: "6 at 600, s2", count: 6, width: 600, scale: 2, height: 192, lefts: [-2, 200, 402], segment: 198, tops: [28, 124], end: 600 },
                { tag: "8 at 800, s2", count: 8, width: 800, scale: 2, height: 192, lefts: [-3, 199, 401, 603], segment: 198, tops: [28, 124], end: 801 },
                { tag: "6 at 301, s1", count: 6, width: 301, scale: 1, height: 96, lefts: [1, 101, 201], segment: 98, tops: [14, 62], end: 299 }
            ]
        }

        function test_geometry(data) {
            var picker = make(data.count, { width: data.width, pixelScaleFactor: data.scale })
            compare(picker.height, data.height)
            var perRow = data.count / 2
            for (var k = 0; k < data.count; ++k) {
                var at = position(picker, k)
                compare(at.x, data.lefts[k % perRow], "segment " + k)
                compare(at.y, data.tops[Math.floor(k / perRow)], "segment " + k)
                compare(face(picker, k).width, data.segment)
                compare(face(picker, k).height, 20 * data.scale)
            }
            compare(position(picker, perRow - 1).x + data.segment, data.end)
        }

        function test_derivedSizes_data() {
            return [
                { tag: "s1", scale: 1, line: 48, height: 96, size: 20, font: 11, spacing: 19 },
                { tag: "s1.5", scale: 1.5, line: 72, height: 144, size: 30, font: 16, spacing: 28 },
                { tag: "s2", scale: 2, line: 96, height: 192, size: 40, font: 22, spacing: 37 }
            ]
        }

        function test_derivedSizes(data) {
            var picker = make(6, { pixelScaleFactor: data.scale })
            compare(picker.lineHeight, data.line)
            compare(picker.height, data.height)
            compare(picker.pickerButtonSize, data.size)
            compare(picker.pickerButtonFontSize, data.font)
            compare(picker.pickerVerticalSpacing, data.spacing)
            // Not even a mobile layout changes the button height.
            picker.runsOnDesktop = false
            compare(picker.pickerButtonSize, data.size)
        }

        function test_chosenSegment_data() {
            return [
                { tag: "3 of six starts the bottom row", count: 6, selected: 3, blue: 3, top: 62 },
                { tag: "3 of eight ends the top row", count: 8, selected: 3, blue: 3, top: 14 },
                { tag: "-1 chooses none", count: 6, selected: -1, blue: -1 },
                { tag: "6 of six chooses none", count: 6, selected: 6, blue: -1 }
            ]
        }

        function test_chosenSegment(data) {
            var picker = make(data.count, { width: 400, segmentSelected: data.selected })
            for (var k = 0; k < data.count; ++k)
                verify(Qt.colorEqual(face(picker, k).color, k === data.blue ? "#4d9adf" : "#9dc3ed"), "segment " + k)
            if (data.blue >= 0)
                compare(position(picker, data.blue).y, data.top)
        }

        function test_clicks_data() {
            return [
                { tag: "a bottom-row button", count: 6, x: 150, y: 70, reported: 4 },
                { tag: "the row just above a top-row button", count: 6, x: 250, y: 3, reported: 2 },
                { tag: "the bottom row above its button", count: 8, x: 120, y: 50, reported: 5 },
                { tag: "the gap between two buttons", count: 6, x: 100, y: 20, reported: -1 }
            ]
        }

        function test_clicks(data) {
            var picker = make(data.count, { width: data.count === 6 ? 300 : 400 })
            var triggered = spy(picker, "triggered")
            mouseClick(picker, data.x, data.y)
            compare(triggered.count, data.reported < 0 ? 0 : 1)
            if (data.reported >= 0)
                compare(triggered.signalArguments[0][0], data.reported)
            // The highlight waits for the host.
            compare(picker.segmentSelected, 0)
        }

        function test_pressDimsUntilRelease() {
            var picker = make(6)
            var triggered = spy(picker, "triggered")
            mousePress(picker, 20, 24)
            compare(face(picker, 0).opacity, 0.8)
            mouseMove(picker, 150, 24)
            mouseRelease(picker, 150, 24)
            compare(face(picker, 0).opacity, 1)
            compare(triggered.count, 0)
        }

        function test_toolTipSignals() {
            var picker = make(6)
            var text = spy(picker, "tooltipTextChanged")
            var moved = spy(picker, "tooltipMousePositionChanged")
            var exited = spy(picker, "tooltipMouseExited")
            // 10 px into segment 4 (x = 101), 5 px below the top of the bottom row.
            mouseMove(picker, 110, 48 + 4)
            mouseMove(picker, 111, 48 + 5)
            compare(text.count, 1)
            compare(text.signalArguments[0][0], "")
            var last = moved.signalArguments[moved.count - 1]
            compare(last[0], 111)
            compare(last[1], 19)
            mouseMove(scene, 5, 690)
            compare(exited.count, 1)
        }

        function test_anotherHeightMovesOnlyTheRows() {
            var picker = make(6, { height: 160 })
            compare(position(picker, 0).y, 14)
            compare(position(picker, 3).y, 160 - 48 + 14)
            compare(picker.pickerVerticalSpacing, 40)
        }

        function test_hostWritesReportNothing() {
            var picker = make(8)
            var triggered = spy(picker, "triggered")
            picker.segmentSelected = 7
            picker.segment7Title = "Longer"
            compare(triggered.count, 0)
            compare(Harness.calls("QtHandler").map(function(c) { return c.method }), ["pickerButtonRadius"])
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "MapExtInspectorTwoRowPickers-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 0
            MapExtInspectorInlinePicker6Elements {
                width: 360 * sheet.s; pixelScaleFactor: sheet.s; segmentSelected: 4
                segment0Title: "Automatic"; segment1Title: "Light Glass"; segment2Title: "Dark Glass"
                segment3Title: "Transparent"; segment4Title: "Light"; segment5Title: "Dark"
            }
            MapExtInspectorInlinePicker8Elements {
                width: 440 * sheet.s; pixelScaleFactor: sheet.s; segmentSelected: 1
                segment0Title: "Today"; segment1Title: "Tomorrow"; segment2Title: "This week"; segment3Title: "Next week"
                segment4Title: "15 min"; segment5Title: "30 min"; segment6Title: "1 hour"; segment7Title: "Longer"
            }
        }
    }
}
