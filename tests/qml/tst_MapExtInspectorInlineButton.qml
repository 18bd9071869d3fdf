import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The one-segment push button of the settings and inspector rows: its bar, colours, clicks and
// the tooltip reports.
Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: buttonComponent
        MapExtInspectorInlineButton { x: 20; y: 30; width: 160; height: 36; segmentTitle: "Back up now" }
    }
    Component {
        id: sheetComponent
        Column {
            spacing: 6
            MapExtInspectorInlineButton { segmentSelected: true; segmentTitle: "Create Database"; width: 240; height: 36 }
            MapExtInspectorInlineButton { segmentSelected: false; segmentTitle: "Working..."; width: 240; height: 36 }
        }
    }
    SignalSpy { id: triggered; signalName: "triggered" }
    SignalSpy { id: tooltipText; signalName: "tooltipTextChanged" }
    SignalSpy { id: tooltipMove; signalName: "tooltipMousePositionChanged" }
    SignalSpy { id: tooltipExit; signalName: "tooltipMouseExited" }

    TestCase {
        name: "MapExtInspectorInlineButton"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear(); tooltipText.clear(); tooltipMove.clear(); tooltipExit.clear()
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties)
            triggered.target = button
            tooltipText.target = button
            tooltipMove.target = button
            tooltipExit.target = button
            return button
        }

        function test_barGeometry_data() {
            // The insets and sizes are whole pixels, cut toward zero.
            return [
                { tag: "s1", scale: 1, bar: 20, inset: 1, font: 11 },
                { tag: "s1.5", scale: 1.5, bar: 30, inset: 1, font: 16 },
                { tag: "s2", scale: 2, bar: 40, inset: 0, font: 22 }
            ]
        }

        function test_barGeometry(data) {
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            var button = make({ height: 60 })
            var bar = findChild(button, "segment0")
            compare(bar.height, data.bar)
            compare(bar.y, (60 - data.bar) / 2)
            compare(button.tabWidths, 158)
            compare(bar.x, data.inset)
            compare(bar.width, 160 - 2 * data.inset)
            compare(findChild(button, "segmentTitleText").font.pixelSize, data.font)
        }

        function test_colourAndTitle_data() {
            return [
                { tag: "selected", selected: true, colour: "#4d9adf" },
                { tag: "not selected", selected: false, colour: "#9dc3ed" }
            ]
        }

        function test_colourAndTitle(data) {
            var button = make({ segmentSelected: data.selected })
            verify(Qt.colorEqual(findChild(button, "segment0").color, data.colour))
            mouseClick(button, 80, 18)
            compare(triggered.count, 1)
            compare(triggered.signalArguments[0][0], 0)
        }

        function test_untitledAndLongTitles() {
            var bare = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/Map/MapExtInspectorInlineButton.qml"), scene,
                                             { width: 100, height: 30 })
            compare(findChild(bare, "segmentTitleText").text, "0")
            var button = make({ segmentTitle: "Save the new password for every protected project now", width: 120 })
            var title = findChild(button, "segmentTitleText")
            compare(title.elide, Text.ElideRight)
            verify(title.truncated)
        }

        function test_clickAboveTheBarTriggers() {
            var button = make({ height: 60 })
            mouseClick(button, 80, 3)
            mouseClick(button, 80, 57)
            compare(triggered.count, 2)
        }

        function test_pressDimsTheBar() {
            var button = make({})
            var bar = findChild(button, "segment0")
            mousePress(button, 80, 18)
            compare(bar.opacity, 0.8)
            mouseRelease(button, 80, 18)
            compare(bar.opacity, 1)
        }

        function test_tooltipReports() {
            var button = make({ segmentToolTip: "Makes a copy of the database" })
            mouseMove(button, 50, 10)
            mouseMove(button, 60, 12)
            compare(tooltipText.count, 1)
            compare(tooltipText.signalArguments[0][0], "Makes a copy of the database")
            var bar = findChild(button, "segment0")
            var last = tooltipMove.signalArguments[tooltipMove.count - 1]
            // The pointer inside the bar, plus the button's own x and the bar's offsets.
            compare(last[0], 60 - bar.x + button.x + bar.x)
            compare(last[1], 12 + bar.y)
            mouseMove(scene, 390, 190)
            compare(tooltipExit.count, 1)
        }

        function test_look() {
            Harness.setContextProperty("qtPixelScaleFactor", 1.5)
            var column = createTemporaryObject(sheetComponent, scene)
            wait(50)
            Harness.grab(column, "MapExtInspectorInlineButton-s1.5")
        }
    }
}
