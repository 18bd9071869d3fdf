import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The progress slider: the segments' looks for values at and beyond the edges, clicks per segment,
// a disabled slider, and the geometry per scale.
Item {
    id: scene
    width: 400
    height: 280

    Component {
        id: sliderComponent
        XAProgressSlider { x: 10; y: 10; markerActiveColor: "#4d9adf" }
    }
    SignalSpy { id: valueChanges; signalName: "valueChanged" }

    TestCase {
        name: "XAProgressSlider"
        when: windowShown

        function init() {
            Harness.reset()
            valueChanges.clear()
        }

        function segment(slider, i) {
            return findChild(slider, "segment" + i)
        }

        function test_segments_data() {
            // filled: the leading segments in the marker colour; outlines per segment: s strong,
            // o faint, - none.
            return [
                { tag: "0", value: 0, filled: 0, outlines: "soooooooooo" },
                { tag: "5", value: 5, filled: 0, outlines: "soooooooooo" },
                { tag: "55 (set by the host)", value: 55, filled: 6, outlines: "-----sooooo" },
                { tag: "100", value: 100, filled: 11, outlines: "----------s" },
                { tag: "110", value: 110, filled: 11, outlines: "-----------" },
                { tag: "10, dark", value: 10, dark: true, filled: 2, outlines: "-sooooooooo" }
            ]
        }

        function test_segments(data) {
            var slider = createTemporaryObject(sliderComponent, scene, { value: data.value, darkBackgroundStyle: !!data.dark })
            var strong = data.dark ? "white" : "black"
            var base = data.dark ? "#30ffffff" : "#30000000"
            for (var i = 0; i < 11; ++i) {
                var seg = segment(slider, i)
                var outline = data.outlines[i]
                var tag = "segment " + i
                verify(Qt.colorEqual(seg.color, i < data.filled ? "#4d9adf" : base), tag + " fill " + seg.color)
                compare(seg.border.width, outline === "-" ? 0 : 1, tag)
                if (outline !== "-")
                    verify(Qt.colorEqual(seg.border.color, outline === "s" ? strong : "#20000000"), tag)
            }
            compare(slider.value, data.value)
        }

        function test_clickSetsTheSegmentsValue_data() {
            return [
                { tag: "first segment", start: 55, index: 0, value: 0 },
                { tag: "current segment of 55", start: 55, index: 5, value: 50 },
                { tag: "last segment", start: 0, index: 10, value: 100 },
                { tag: "same value", start: 30, index: 3, value: 30 }
            ]
        }

        function test_clickSetsTheSegmentsValue(data) {
            var slider = createTemporaryObject(sliderComponent, scene, { value: data.start })
            valueChanges.target = slider
            var slot = findChild(slider, "segmentSlot" + data.index)
            mouseClick(slot, 1, slot.height / 2)
            compare(slider.value, data.value)
            compare(valueChanges.count, data.value === data.start ? 0 : 1)
        }

        function test_disabledTakesNoClicks() {
            var slider = createTemporaryObject(sliderComponent, scene, { value: 40, enabled: false })
            valueChanges.target = slider
            mouseClick(findChild(slider, "segmentSlot" + 8))
            mouseClick(findChild(slider, "segmentSlot" + 0))
            compare(slider.value, 40)
            compare(valueChanges.count, 0)
        }

        function test_geometry_data() {
            return [
                { tag: "s1", scale: 1, slot: 16, segment: 10, height: 22, top: 5 },
                { tag: "s1.5", scale: 1.5, slot: 24, segment: 15, height: 33, top: 7 },
                { tag: "s2", scale: 2, slot: 32, segment: 20, height: 44, top: 10 }
            ]
        }

        // Centred on whole pixels.
        function test_geometry(data) {
            // Without a value from the host the scale follows the view's.
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            var slider = createTemporaryObject(sliderComponent, scene)
            compare(slider.pixelScaleFactor, data.scale)
            compare([slider.width, slider.height], [180 * data.scale, 32 * data.scale])
            compare(findChild(slider, "segmentSlot" + 10).x, 10 * data.slot)
            var seg = segment(slider, 4)
            compare([seg.x, seg.y, seg.width, seg.height], [3 * data.scale, data.top, data.segment, data.height])
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XAProgressSlider-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            Repeater {
                model: [0, 30, 100]
                XAProgressSlider { pixelScaleFactor: sheet.s; value: modelData; markerActiveColor: "#4d9adf" }
            }
        }
    }
}
