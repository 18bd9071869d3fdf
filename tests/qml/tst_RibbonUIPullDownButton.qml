import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/RibbonUI"

// The framed pull-down field: its arrow strip lights up under the pointer, the frame takes clicks.
Item {
    id: scene
    width: 600
    height: 400

    Component {
        id: buttonComponent
        RibbonUIPullDownButton { x: 20; y: 20 }
    }
    SignalSpy { id: clickedSpy; signalName: "clicked" }

    TestCase {
        name: "RibbonUIPullDownButton"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties)
            clickedSpy.clear()
            clickedSpy.target = button
            tryVerify(function() { return Harness.settled(button) })
            return button
        }

        function test_layout_data() {
            return [ { tag: "s1", scale: 1, arrow: "qrc:/QMLUI/Map/pics/xaMenuFlapDown.png" },
                     { tag: "s1.5", scale: 1.5, arrow: "qrc:/QMLUI/Map/pics/xaMenuFlapDown.png" },
                     { tag: "s2", scale: 2, arrow: "qrc:/QMLUI/Map/pics/xaMenuFlapDown@2x.png" } ]
        }

        function test_layout(data) {
            var s = data.scale
            var button = make({ pixelScaleFactor: s, label: "Segoe UI" })
            compare([button.width, button.height], [160 * s, 38 * s])
            var frame = findChild(button, "itemFrame")
            compare([frame.y, frame.height], [4 * s, 30 * s])
            var arrow = findChild(button, "buttonPullDownIcon")
            compare(String(arrow.source), data.arrow)
            tryCompare(arrow, "status", Image.Ready)
            var label = findChild(button, "buttonLabel")
            compare(label.x, 4 * s)
            compare(label.x + label.width, frame.width - 20 * s)
            verify(label.clip)
        }

        // Only the arrow strip changes under the pointer; the frame keeps its border.
        function test_hover() {
            var button = make({ label: "Segoe UI" })
            var marker = findChild(button, "pullDownMarker")
            verify(Qt.colorEqual(marker.color, "transparent"))
            mouseMove(button, 80, 19)
            mouseMove(button, 82, 19)
            compare(button.showHoverMarker, true)
            verify(Qt.colorEqual(marker.color, "#0064dc"))
            verify(Qt.colorEqual(findChild(button, "itemFrame").border.color, "#0064dc"))
            mouseMove(scene, 400, 300)
            compare(button.showHoverMarker, false)
        }

        // The bands above and below the frame take no clicks.
        function test_clicks_data() {
            return [ { tag: "frame", y: 19, clicks: 1 }, { tag: "band above", y: 2, clicks: 0 }, { tag: "band below", y: 36, clicks: 0 } ]
        }

        function test_clicks(data) {
            var button = make({ label: "Segoe UI" })
            mouseClick(button, 80, data.y)
            compare(clickedSpy.count, data.clicks)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonUIPullDownButton")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "white"
                columns: 2
                RibbonUIPullDownButton { label: "Segoe UI" }
                RibbonUIPullDownButton { label: "A font name far too long for the field"; showHoverMarker: true }
                RibbonUIPullDownButton { iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"; label: "With icon" }
                RibbonUIPullDownButton { pixelScaleFactor: 1.5; label: "Scaled" }
            }
        }
    }
}
