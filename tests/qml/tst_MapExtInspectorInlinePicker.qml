import QtQuick 2.15
import QtTest 1.15
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The one-row segmented pickers of one to five segments.
Item {
    id: scene
    width: 900
    height: 700

    Item {
        id: host
        x: 10
        y: 10
        width: 880
        height: 680
    }

    Component { id: one; MapExtInspectorInlinePicker1Element {} }
    Component { id: two; MapExtInspectorInlinePicker2Elements {} }
    Component { id: three; MapExtInspectorInlinePicker3Elements {} }
    Component { id: four; MapExtInspectorInlinePicker4Elements {} }
    Component { id: five; MapExtInspectorInlinePicker5Elements {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorInlinePicker"
        when: windowShown

        readonly property var members: [
            { name: "1", component: one, count: 1, followsView: true, tips: ["0"] },
            { name: "2", component: two, count: 2, followsView: true, tips: ["0", "1"] },
            { name: "3", component: three, count: 3, followsView: true, tips: ["0", "1", "2"] },
            { name: "4", component: four, count: 4, followsView: false, tips: ["0", "1", "2", "3"] },
            { name: "5", component: five, count: 5, followsView: false, tips: ["", "", "", "", ""] }
        ]

        function init() {
            Harness.reset()
        }

        function member(count) {
            return members[count - 1]
        }

        function make(count, properties) {
            var props = { x: 30, y: 20, width: 200, height: 40, pixelScaleFactor: 1 }
            for (var key in properties)
                props[key] = properties[key]
            return createTemporaryObject(member(count).component, host, props)
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName })
        }

        function segment(picker, k) {
            return findChild(picker, "segment" + k)
        }

        // x of a segment's face in the picker.
        function left(picker, k) {
            return segment(picker, k).parent.x
        }

        function everyMember() {
            return members.map(function(m) { return { tag: m.name + " segments", count: m.count } })
        }

        function test_rowGeometry_data() {
            return [
                { tag: "4 at 200, s1", count: 4, width: 200, scale: 1, lefts: [1, 51, 101, 151], segment: 48, end: 199 },
                { tag: "4 at 400, s2", count: 4, width: 400, scale: 2, lefts: [-3, 99, 201, 303], segment: 98, end: 401 },
                { tag: "3 at 300, s1.5", count: 3, width: 300, scale: 1.5, lefts: [0, 101, 202], segment: 98, end: 300 },
                { tag: "5 at 250, s1", count: 5, width: 250, scale: 1, lefts: [1, 51, 101, 151, 201], segment: 48, end: 249 },
                { tag: "1 at 100, s1", count: 1, width: 100, scale: 1, lefts: [1], segment: 98, end: 99 },
                { tag: "2 at 201, s1", count: 2, width: 201, scale: 1, lefts: [1, 101], segment: 98, end: 199 }
            ]
        }

        function test_rowGeometry(data) {
            var picker = make(data.count, { width: data.width, pixelScaleFactor: data.scale, height: 50 })
            for (var k = 0; k < data.count; ++k) {
                compare(left(picker, k), data.lefts[k], "segment " + k)
                compare(segment(picker, k).width, data.segment)
                compare(segment(picker, k).height, 20 * data.scale)
                // Centred vertically: the top margin is (height - size) / 2.
                compare(segment(picker, k).mapToItem(picker, 0, 0).y, (50 - 20 * data.scale) / 2)
            }
            compare(left(picker, data.count - 1) + data.segment, data.end)
        }

        function test_derivedSizes_data() {
            return [
                { tag: "s1", scale: 1, base: 9, font: 11, size: 20 },
                { tag: "s1.5", scale: 1.5, base: 13, font: 16, size: 30 },
                { tag: "s2", scale: 2, base: 18, font: 22, size: 40 },
                { tag: "s3", scale: 3, base: 27, font: 33, size: 60 }
            ]
        }

        function test_derivedSizes(data) {
            var picker = make(4, { pixelScaleFactor: data.scale })
            compare(picker.layoutFontBaseSize, data.base)
            compare(picker.pickerButtonFontSize, data.font)
            compare(picker.pickerButtonSize, data.size)
            compare(picker.pickerButtonFont.pixelSize, data.font)
            compare(picker.pickerButtonFont.family, XATheme.lightFont(data.font).family)
            picker.runsOnDesktop = false
            compare(picker.pickerButtonSize, Math.floor(24 * data.scale))
        }

        function test_defaults_data() {
            return everyMember()
        }

        function test_defaults(data) {
            Harness.setContextProperty("qtPixelScaleFactor", 2)
            var picker = createTemporaryObject(member(data.count).component, host, { width: 300, height: 40 })
            compare(picker.pixelScaleFactor, member(data.count).followsView ? 2 : 1)
            compare(picker.tabCount, data.count)
            for (var k = 0; k < data.count; ++k) {
                var label = segment(picker, k).children[0]
                compare(label.text, data.count === 1 ? "0" : String(k))
                verify(Qt.colorEqual(label.color, "white"))
                compare(label.elide, Text.ElideRight)
            }
        }

        function test_clickReportsWithoutChoosing_data() {
            return everyMember()
        }

        function test_clickReportsWithoutChoosing(data) {
            var picker = make(data.count, { width: 100 * data.count })
            var triggered = spy(picker, "triggered")
            var last = data.count - 1
            mouseClick(segment(picker, last))
            compare(triggered.count, 1)
            compare(triggered.signalArguments[0][0], last)
            // The highlight waits for the host.
            compare(picker.segmentSelected, data.count === 1 ? false : 0)
            verify(Qt.colorEqual(segment(picker, last).color, "#9dc3ed"))
            // The chosen segment reports again.
            mouseClick(segment(picker, 0))
            compare(triggered.count, 2)
            compare(triggered.signalArguments[1][0], 0)
        }

        function test_pressAreas_data() {
            return [
                { tag: "above the segment", x: 60, y: 2, reported: 1 },
                { tag: "below the segment", x: 60, y: 38, reported: 1 },
                { tag: "in the gap", x: 50, y: 20, reported: 0 }
            ]
        }

        function test_pressAreas(data) {
            var picker = make(4)
            var triggered = spy(picker, "triggered")
            mouseClick(picker, data.x, data.y)
            compare(triggered.count, data.reported)
            if (data.reported)
                compare(triggered.signalArguments[0][0], 1)
        }

        function test_chosenSegment_data() {
            return [
                { tag: "second", count: 3, selected: 1, blue: [1] },
                { tag: "none for -1", count: 3, selected: -1, blue: [] },
                { tag: "none past the end", count: 3, selected: 3, blue: [] },
                { tag: "toggle on", count: 1, selected: true, blue: [0] },
                { tag: "toggle off", count: 1, selected: false, blue: [] }
            ]
        }

        function test_chosenSegment(data) {
            var picker = make(data.count, { segmentSelected: data.selected })
            for (var k = 0; k < data.count; ++k)
                verify(Qt.colorEqual(segment(picker, k).color, data.blue.indexOf(k) >= 0 ? "#4d9adf" : "#9dc3ed"), "segment " + k)
        }

        function test_pressDimsUntilRelease_data() {
            return [
                { tag: "released inside", releaseX: 70, reported: 1 },
                { tag: "dragged out", releaseX: 150, reported: 0 }
            ]
        }

        function test_pressDimsUntilRelease(data) {
            var picker = make(2)
            var triggered = spy(picker, "triggered")
            mousePress(picker, 20, 20)
            compare(segment(picker, 0).opacity, 0.8)
            mouseMove(picker, data.releaseX, 20)
            mouseRelease(picker, data.releaseX, 20)
            compare(segment(picker, 0).opacity, 1)
            compare(triggered.count, data.reported)
        }

        function test_toolTipSignals_data() {
            return everyMember()
        }

        function test_toolTipSignals(data) {
            var picker = make(data.count, { width: 100 * data.count, height: 40 })
            var text = spy(picker, "tooltipTextChanged")
            var moved = spy(picker, "tooltipMousePositionChanged")
            var exited = spy(picker, "tooltipMouseExited")
            var k = data.count - 1
            mouseMove(picker, left(picker, k) + 10, 5)
            mouseMove(picker, left(picker, k) + 12, 7)
            compare(text.count, 1)
            compare(text.signalArguments[0][0], member(data.count).tips[k])
            verify(moved.count >= 1)
            // x in the parent's coordinates, y in the picker's plus the segment's top margin.
            var lastMove = moved.signalArguments[moved.count - 1]
            compare(lastMove[0], Math.floor(30 + left(picker, k) + 12))
            compare(lastMove[1], 7 + 10)
            mouseMove(scene, 5, 690)
            compare(exited.count, 1)
        }

        function test_cornerRadiusIsAskedOnce() {
            Harness.setReturn("QtHandler.pickerButtonRadius", 4)
            var picker = make(3)
            compare(segment(picker, 0).radius, 4)
            picker.width = 260
            picker.pixelScaleFactor = 1.5
            compare(Harness.calls("QtHandler.pickerButtonRadius").length, 1)
        }

        function test_hostWritesReportNothing_data() {
            return everyMember()
        }

        function test_hostWritesReportNothing(data) {
            var picker = make(data.count)
            var triggered = spy(picker, "triggered")
            picker.segmentSelected = data.count === 1 ? true : data.count - 1
            if (data.count > 1)
                picker.segment0Title = "Light"
            else
                picker.segmentTitle = "On"
            picker.pixelScaleFactor = 2
            compare(triggered.count, 0)
            compare(Harness.calls("QtHandler").map(function(c) { return c.method }), ["pickerButtonRadius"])
        }

        function test_toggleTakesTheHostsRenderType() {
            var picker = make(1, { _globalFontRenderType: Text.QtRendering })
            compare(segment(picker, 0).children[0].renderType, Text.QtRendering)
            picker._globalFontRenderType = Text.NativeRendering
            compare(segment(picker, 0).children[0].renderType, Text.NativeRendering)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "MapExtInspectorInlinePicker-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 8 * s
            MapExtInspectorInlinePicker1Element {
                width: 120 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                segmentTitle: "Show"; segmentSelected: true
            }
            MapExtInspectorInlinePicker2Elements {
                width: 240 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                segment0Title: "List"; segment1Title: "Table"; segmentSelected: 1
            }
            MapExtInspectorInlinePicker3Elements {
                width: 300 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                segment0Title: "Small"; segment1Title: "Medium"; segment2Title: "Large"; segmentSelected: 0
            }
            MapExtInspectorInlinePicker4Elements {
                width: 360 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                segment0Title: "None"; segment1Title: "Low"; segment2Title: "Medium"; segment3Title: "High"; segmentSelected: 2
            }
            MapExtInspectorInlinePicker5Elements {
                width: 420 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                segment0Title: "Off"; segment1Title: "1 line"; segment2Title: "2 lines"; segment3Title: "3 lines"
                segment4Title: "All of the preview text"; segmentSelected: -1
            }
        }
    }
}
