import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The note editor's font pickers: one signal per chosen row, the scroll of setSelectedForIndex and
// a list that makes rows only where they show.
Item {
    id: scene
    width: 600
    height: 500

    readonly property var sizes: ["Default", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                  "21", "22", "23", "24", "25", "26", "28", "30", "32", "38", "42", "48", "52"]

    Component {
        id: familyComponent
        PickerFontFamily { x: 10; y: 10; width: 200; height: 160 }
    }
    Component {
        id: sizeComponent
        PickerFontSize { x: 10; y: 10; width: 200; height: 160 }
    }
    SignalSpy { id: chosen }

    TestCase {
        name: "PickerFontFamily"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.rootObjectWidth", 600)
            chosen.clear()
        }

        function make(kind, model, properties) {
            var picker = createTemporaryObject(kind === "size" ? sizeComponent : familyComponent, scene, properties || {})
            picker.model = model
            chosen.target = picker
            chosen.signalName = kind === "size" ? "fontSizeSelectionChanged" : "fontFamilySelectionChanged"
            tryVerify(function() { return Harness.settled(picker) })
            return picker
        }

        function list(picker) {
            return findChild(picker, "themeGridScrollView")
        }

        function row(picker, index) {
            var view = list(picker)
            view.positionViewAtIndex(index, ListView.Contain)
            return view.itemAtIndex(index)
        }

        function test_clickEmitsOnce_data() {
            return [
                { tag: "size Default", kind: "size", model: scene.sizes, index: 0, value: "Default" },
                { tag: "size 12", kind: "size", model: scene.sizes, index: 5, value: "12" },
                { tag: "family", kind: "family", model: ["Liberation Sans", "DejaVu Serif", "Open Sans"], index: 1,
                  value: "DejaVu Serif" }
            ]
        }

        function test_clickEmitsOnce(data) {
            var picker = make(data.kind, data.model)
            var button = row(picker, data.index)
            mouseClick(button)
            compare(chosen.count, 1)
            compare(chosen.signalArguments[0][0], data.value)
            compare(typeof chosen.signalArguments[0][0], "string")
            verify(button.selected)
            picker.resetSelection()
            verify(!button.selected)
            // A second choice after the reset is shown and reported again.
            var other = data.index === 0 ? 1 : 0
            mouseClick(row(picker, other))
            compare(chosen.count, 2)
            verify(row(picker, other).selected && !button.selected)
        }

        function test_setSelectedForIndex_data() {
            return [
                { tag: "27 rows, 3", rows: 27, index: 3, top: 3, selected: 3 },
                { tag: "27 rows, 25", rows: 27, index: 25, top: 22, selected: 25 },
                { tag: "27 rows, 26", rows: 27, index: 26, top: 22, selected: 26 },
                { tag: "4 rows, 3", rows: 4, index: 3, top: 0, selected: 3 },
                { tag: "27 rows, 27", rows: 27, index: 27, top: null, selected: -1 },
                { tag: "27 rows, -1", rows: 27, index: -1, top: null, selected: -1 },
                { tag: "27 rows, 2.5", rows: 27, index: 2.5, top: null, selected: -1 },
                { tag: "empty, 0", rows: 0, index: 0, top: null, selected: -1 }
            ]
        }

        function test_setSelectedForIndex(data) {
            var picker = make("size", scene.sizes.slice(0, data.rows), { height: 400 })
            var view = list(picker)
            view.contentY = 0
            picker.setSelectedForIndex(data.index)
            compare(view.contentY, data.top === null ? 0 : data.top * picker.lineHeight)
            if (data.selected >= 0)
                verify(view.itemAtIndex(data.selected).selected)
            compare(chosen.count, 0)
        }

        function test_lineHeight_data() {
            return [
                { tag: "windows s1.5", platform: "windows", s: 1.5, height: 36, frame: 0 },
                { tag: "osx s1", platform: "osx", s: 1, height: 24, frame: 2 },
                { tag: "ios s1", platform: "ios", s: 1, height: 43, frame: 2 },
                { tag: "android s2", platform: "android", s: 2, height: 96, frame: 4 },
                { tag: "winrt s1", platform: "winrt", s: 1, height: 42, frame: 0 }
            ]
        }

        function test_lineHeight(data) {
            Harness.setPlatformName(data.platform)
            var picker = make("family", ["A", "B"], { pixelScaleFactor: data.s })
            compare(row(picker, 0).height, data.height)
            compare(findChild(picker, "contentFrame_").anchors.margins, data.frame)
        }

        function test_neverScrollsSideways() {
            var picker = make("size", scene.sizes)
            var view = list(picker)
            view.contentX = 40
            compare(view.contentX, 0)
        }

        function test_emptyModels_data() {
            return [ { tag: "unset", model: undefined }, { tag: "none", model: 0 }, { tag: "empty", model: [] } ]
        }

        function test_emptyModels(data) {
            var picker = make("family", data.model)
            compare(list(picker).count, 0)
        }

        // Rows are made where they show: every installed family costs what a short list costs.
        function test_rowsAreMadeLazily() {
            var families = []
            for (var i = 0; i < 600; ++i)
                families.push("Family " + i)
            var picker = make("family", families)
            var view = list(picker)
            compare(view.count, 600)
            verify(view.contentItem.children.length < 20, view.contentItem.children.length + " rows made")
            picker.setSelectedForIndex(590)
            verify(view.itemAtIndex(590).selected)
            verify(view.contentItem.children.length < 30)
        }

        function test_familyTakesTheProgramScale() {
            Harness.setContextProperty("qtPixelScaleFactor", 2)
            var family = createTemporaryObject(familyComponent, scene)
            var size = createTemporaryObject(sizeComponent, scene)
            compare(family.pixelScaleFactor, 2)
            compare(size.pixelScaleFactor, 1)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var picker = make("size", scene.sizes, { visible: true, pointToX: 60, pointToY: 10 })
            picker.setSelectedForIndex(5)
            Harness.grab(picker, "PickerFontSize")
        }
    }
}
