import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The scope bar's text toggle: colours by state and style, its size, and the click that marks it.
Item {
    id: scene
    width: 400
    height: 200

    property bool hostSelection: false

    Component {
        id: buttonComponent
        MapExtScopeBarButton { x: 50; y: 50; height: 19; text: "Projects" }
    }
    SignalSpy { id: clicks; signalName: "clicked" }

    TestCase {
        name: "MapExtScopeBarButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicks.clear()
            scene.hostSelection = false
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties || {})
            clicks.target = button
            return button
        }

        // The first state that holds decides: pressed, selected, hovered (with the indicator), plain.
        function test_colours_data() {
            var rows = []
            var styles = [ { name: "light", uiStyle: 0, pressed: "#e5e5e5", selected: "#838283", plainText: "#404040" },
                           { name: "dark", uiStyle: 1, pressed: "#707070", selected: "#545454", plainText: "white" },
                           { name: "style 2 is light", uiStyle: 2, pressed: "#e5e5e5", selected: "#838283", plainText: "#404040" } ]
            for (var s of styles) {
                rows.push({ tag: s.name + ", pressed over selected", state: { uiStyle: s.uiStyle, pressed: true, selected: true, mouseOver: true, showMouseOverIndicator: true }, background: s.pressed, text: "white" })
                rows.push({ tag: s.name + ", selected over hovered", state: { uiStyle: s.uiStyle, selected: true, mouseOver: true, showMouseOverIndicator: true }, background: s.selected, text: "white" })
                rows.push({ tag: s.name + ", hovered", state: { uiStyle: s.uiStyle, mouseOver: true, showMouseOverIndicator: true }, background: "#0064dc", text: "white" })
                rows.push({ tag: s.name + ", hovered without indicator", state: { uiStyle: s.uiStyle, mouseOver: true }, background: "transparent", text: s.plainText })
                rows.push({ tag: s.name + ", plain", state: { uiStyle: s.uiStyle }, background: "transparent", text: s.plainText })
            }
            rows.push({ tag: "ios white marker, selected", os: "ios", state: { selected: true }, background: "#20ffffff", text: "white" })
            rows.push({ tag: "android dark marker, pressed", os: "android", state: { markerIsWhite: false, pressed: true }, background: "#12000000", text: "black" })
            rows.push({ tag: "windows ignores the marker", state: { markerIsWhite: true, selected: true }, background: "#838283", text: "white" })
            return rows
        }

        function test_colours(data) {
            if (data.os)
                Harness.setPlatformName(data.os)
            var button = make(data.state)
            verify(Qt.colorEqual(button.color, data.background), String(button.color))
            verify(Qt.colorEqual(findChild(button, "buttonLabelText").color, data.text))
        }

        function test_size_data() {
            return [
                { tag: "empty text, s1", text: "", scale: 1, os: "windows" },
                { tag: "empty text, s2", text: "", scale: 2, os: "windows" },
                { tag: "a name, s1.5", text: "Garden", scale: 1.5, os: "windows" },
                { tag: "ios radius", text: "Garden", scale: 1, os: "ios" }
            ]
        }

        function test_size(data) {
            Harness.setPlatformName(data.os)
            var button = make({ text: data.text, pixelScaleFactor: data.scale })
            var label = findChild(button, "buttonLabelText")
            compare(button.width, label.implicitWidth + 16 * data.scale)
            compare(label.x, 8 * data.scale)
            compare(button.radius, (data.os === "ios" ? 6 : 3) * data.scale)
            if (data.text === "")
                compare(button.width, 16 * data.scale)
        }

        function test_fontSize_data() {
            return [
                { tag: "windows desktop", os: "windows", desktop: true, size: 9 },
                { tag: "windows touch", os: "windows", desktop: false, size: 10 },
                { tag: "osx desktop", os: "osx", desktop: true, size: 11 },
                { tag: "android", os: "android", desktop: false, size: 15 },
                { tag: "other system", os: "linux", desktop: true, size: 13 }
            ]
        }

        function test_fontSize(data) {
            Harness.setPlatformName(data.os)
            var button = make({ desktopStyle: data.desktop, pixelScaleFactor: 2 })
            compare(button.titleFontSize, data.size * 2)
            compare(findChild(button, "buttonLabelText").font.pixelSize, data.size * 2)
        }

        // A click marks the button as a plain value: the host's binding no longer applies.
        function test_clickMarksAndReports() {
            var button = make()
            button.selected = Qt.binding(function() { return scene.hostSelection })
            mouseClick(button)
            compare(clicks.count, 1)
            verify(button.selected)
            scene.hostSelection = true
            scene.hostSelection = false
            verify(button.selected)
            // Already selected: reported again, still selected.
            mouseClick(button)
            compare(clicks.count, 2)
            verify(button.selected)
            verify(!button.pressed)
        }

        function test_pressEndingOutside() {
            var button = make({ selected: false })
            mousePress(button, 5, 5)
            verify(button.pressed)
            verify(Qt.colorEqual(button.color, "#e5e5e5"))
            mouseMove(button, 200, 5)
            mouseRelease(button, 200, 5)
            verify(!button.pressed)
            compare(clicks.count, 0)
            verify(!button.selected)
        }

        function test_hoverNeedsTheIndicator_data() {
            return [ { tag: "indicator on", indicator: true, hovered: true },
                     { tag: "indicator off", indicator: false, hovered: false } ]
        }

        function test_hoverNeedsTheIndicator(data) {
            var button = make({ showMouseOverIndicator: data.indicator })
            mouseMove(button, 5, 5)
            mouseMove(button, 6, 6)
            compare(button.mouseOver, data.hovered)
            verify(Qt.colorEqual(button.color, data.hovered ? "#0064dc" : "transparent"))
        }
    }
}
