import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The four-tab selector of a context's type and the run-status picker of a project.
Item {
    id: scene
    width: 900
    height: 700

    Item {
        id: row
        x: 10
        y: 10
        width: 400
        height: 30
    }

    TextInput {
        id: editor
        x: 10
        y: 300
        width: 200
        text: "an editor"
    }

    Component { id: tabs; MapExtInspector4TabSelector {} }
    Component { id: status; MapExtInspectorStatusPicker {} }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorSelectors"
        when: windowShown

        function init() {
            Harness.reset()
            row.width = 400
        }

        function make(kind, properties) {
            var props = { width: 400, height: 30, pixelScaleFactor: 1 }
            for (var key in properties)
                props[key] = properties[key]
            return createTemporaryObject(kind === "tabs" ? tabs : status, row, props)
        }

        function face(picker, k) {
            return findChild(picker, "segment" + k)
        }

        function left(picker, k) {
            return face(picker, k).mapToItem(picker, 0, 0).x
        }

        function both() {
            return [ { tag: "tab selector", kind: "tabs" }, { tag: "status picker", kind: "status" } ]
        }

        function test_geometryFromTheParentsWidth_data() {
            return [
                { tag: "tabs s1", kind: "tabs", scale: 1, lefts: [1, 101, 201, 301], segment: 98, end: 399 },
                { tag: "tabs s2", kind: "tabs", scale: 2, lefts: [1, 101, 201, 301], segment: 96, end: 397 },
                { tag: "status s1", kind: "status", scale: 1, lefts: [1, 101, 201, 301], segment: 98, end: 399 },
                { tag: "status s2", kind: "status", scale: 2, lefts: [-3, 99, 201, 303], segment: 98, end: 401 }
            ]
        }

        function test_geometryFromTheParentsWidth(data) {
            // Narrower than its parent: the parent's width still decides.
            var picker = make(data.kind, { pixelScaleFactor: data.scale, width: 250, height: 30 * data.scale })
            for (var k = 0; k < 4; ++k) {
                compare(left(picker, k), data.lefts[k], "segment " + k)
                compare(face(picker, k).width, data.segment)
                compare(face(picker, k).mapToItem(picker, 0, 0).y, 5 * data.scale)
            }
            compare(left(picker, 3) + data.segment, data.end)
        }

        function test_looks_data() {
            return [
                { tag: "tab selector", kind: "tabs", radius: 0, clip: false, asksRadius: false },
                { tag: "status picker", kind: "status", radius: 3, clip: true, asksRadius: true }
            ]
        }

        function test_looks(data) {
            Harness.setReturn("QtHandler.pickerButtonRadius", 3)
            var picker = make(data.kind, { segmentSelected: 2 })
            compare(face(picker, 0).radius, data.radius)
            compare(face(picker, 0).clip, data.clip)
            compare(Harness.calls("QtHandler.pickerButtonRadius").length, data.asksRadius ? 1 : 0)
            for (var k = 0; k < 4; ++k)
                verify(Qt.colorEqual(face(picker, k).color, k === 2 ? "#4d9adf" : "#9dc3ed"))
            picker.segmentSelected = 4
            for (k = 0; k < 4; ++k)
                verify(Qt.colorEqual(face(picker, k).color, "#9dc3ed"))
        }

        function test_defaultScale_data() {
            return [
                { tag: "tab selector", kind: "tabs", expected: 1 },
                { tag: "status picker", kind: "status", expected: 2 }
            ]
        }

        function test_defaultScale(data) {
            Harness.setContextProperty("qtPixelScaleFactor", 2)
            var picker = createTemporaryObject(data.kind === "tabs" ? tabs : status, row, { width: 400, height: 30 })
            compare(picker.pixelScaleFactor, data.expected)
        }

        function test_clicksReportOnlyOnTheSegment_data() {
            return [
                { tag: "tabs on a segment", kind: "tabs", x: 150, y: 15, reported: 1 },
                { tag: "tabs above a segment", kind: "tabs", x: 150, y: 2, reported: -1 },
                { tag: "tabs in a gap", kind: "tabs", x: 100, y: 15, reported: -1 },
                { tag: "status on a segment", kind: "status", x: 350, y: 15, reported: 3 },
                { tag: "status below a segment", kind: "status", x: 350, y: 28, reported: -1 }
            ]
        }

        function test_clicksReportOnlyOnTheSegment(data) {
            var picker = make(data.kind)
            var triggered = createTemporaryObject(spyComponent, scene, { target: picker, signalName: "triggered" })
            mousePress(picker, data.x, data.y)
            // No press feedback.
            for (var k = 0; k < 4; ++k)
                compare(face(picker, k).opacity, 1)
            mouseRelease(picker, data.x, data.y)
            compare(triggered.count, data.reported < 0 ? 0 : 1)
            if (data.reported >= 0)
                compare(triggered.signalArguments[0][0], data.reported)
            compare(picker.segmentSelected, 0)
        }

        // The host reads newStatus, and with the tab selector finds the focus moved already.
        function test_focusOnClick_data() {
            return [
                { tag: "tab selector takes it", kind: "tabs", segmentHasFocus: true },
                { tag: "status picker leaves it", kind: "status", segmentHasFocus: false }
            ]
        }

        function test_focusOnClick(data) {
            var picker = make(data.kind)
            editor.forceActiveFocus()
            var seen = []
            picker.triggered.connect(function(newStatus) { seen.push([newStatus, face(picker, newStatus).activeFocus]) })
            mouseClick(face(picker, 2))
            compare(seen, [[2, data.segmentHasFocus]])
            compare(editor.activeFocus, !data.segmentHasFocus)
        }

        function test_tabSelectorFocusesItsFirstSegment() {
            var picker = make("tabs")
            verify(face(picker, 0).focus)
            verify(!face(picker, 1).focus)
        }

        function test_toolTipSignals_data() {
            return both()
        }

        function test_toolTipSignals(data) {
            var picker = make(data.kind)
            var text = createTemporaryObject(spyComponent, scene, { target: picker, signalName: "tooltipTextChanged" })
            var moved = createTemporaryObject(spyComponent, scene, { target: picker, signalName: "tooltipMousePositionChanged" })
            var exited = createTemporaryObject(spyComponent, scene, { target: picker, signalName: "tooltipMouseExited" })
            picker.segment2ToolTip = "<b>Cancelled</b><br/>Work stopped."
            // (10, 5) inside segment 2, which starts at x = 201 and y = 5: the control's own coordinates.
            mouseMove(picker, 210, 9)
            mouseMove(picker, 211, 10)
            compare(text.signalArguments[0][0], "<b>Cancelled</b><br/>Work stopped.")
            var last = moved.signalArguments[moved.count - 1]
            compare(last[0], 211)
            compare(last[1], 10)
            mouseMove(scene, 5, 690)
            compare(exited.count, 1)
        }

        function test_hostWritesReportNothing_data() {
            return both()
        }

        function test_hostWritesReportNothing(data) {
            var picker = make(data.kind)
            var triggered = createTemporaryObject(spyComponent, scene, { target: picker, signalName: "triggered" })
            picker.segmentSelected = 3
            picker.segment0Title = "Generic"
            row.width = 480
            compare(triggered.count, 0)
            compare(Harness.calls("QtHandler").length, data.kind === "status" ? 1 : 0)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "MapExtInspectorSelectors-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 8 * s
            Item {
                width: 380 * sheet.s; height: 30 * sheet.s
                MapExtInspector4TabSelector {
                    anchors.fill: parent; pixelScaleFactor: sheet.s; segmentSelected: 1
                    segment0Title: "Generic"; segment1Title: "People"; segment2Title: "Location"; segment3Title: "Event"
                }
            }
            Item {
                width: 380 * sheet.s; height: 30 * sheet.s
                MapExtInspectorStatusPicker {
                    anchors.fill: parent; pixelScaleFactor: sheet.s; segmentSelected: 0
                    segment0Title: "Active"; segment1Title: "On Hold"; segment2Title: "Cancelled"; segment3Title: "Completed"
                }
            }
        }
    }
}
