import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The quick-add window's frame: drag strip and close button calls on the window (QtHandler), and the
// looks per operating system and focus state.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: barComponent
        Item {
            property alias bar: bar
            width: scene.width
            height: scene.height
            XAWindowTitleBar { id: bar; windowTitle: "Quick Add <b>Window</b>" }
        }
    }

    TestCase {
        name: "XAWindowTitleBar"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("quickAdd")
        }

        function make() {
            return createTemporaryObject(barComponent, scene).bar
        }

        function methods() {
            return Harness.calls("QtHandler").map(function(call) { return call.method })
        }

        function test_drag_data() {
            return [
                { tag: "s1", scale: 1, button: Qt.LeftButton, pressY: 10, calls: ["startMoveTrigger", "moveTrigger", "moveTrigger"] },
                { tag: "s2", scale: 2, button: Qt.LeftButton, pressY: 30, calls: ["startMoveTrigger", "moveTrigger", "moveTrigger"] },
                { tag: "below the strip", scale: 1, button: Qt.LeftButton, pressY: 20, calls: [] },
                { tag: "right button", scale: 1, button: Qt.RightButton, pressY: 10, calls: [] },
                { tag: "middle button", scale: 1, button: Qt.MiddleButton, pressY: 10, calls: [] }
            ]
        }

        function test_drag(data) {
            var bar = make()
            bar.pixelScaleFactor = data.scale
            mousePress(bar, 100, data.pressY, data.button)
            mouseMove(bar, 120, data.pressY + 3, -1, data.button)
            mouseMove(bar, 90, data.pressY - 1, -1, data.button)
            mouseRelease(bar, 90, data.pressY - 1, data.button)
            compare(methods(), data.calls)
            if (data.calls.length) {
                // The strip's own coordinates, which here are the window's.
                compare(Harness.calls("QtHandler.startMoveTrigger"), [[100, data.pressY]])
                compare(Harness.calls("QtHandler.moveTrigger"), [[120, data.pressY + 3], [90, data.pressY - 1]])
            }
            // No button, no drag.
            mouseMove(bar, 130, data.pressY)
            compare(methods(), data.calls)
        }

        function test_closeButton() {
            var bar = make()
            var close = findChild(bar, "titlebarCloseFrame")
            mouseClick(close)
            compare(methods(), ["reviewDataChanged", "hide"])

            // Pressing on the button and dragging off it moves and closes nothing.
            Harness.reset()
            Harness.useScene("quickAdd")
            mousePress(close)
            mouseMove(bar, 100, 10, -1, Qt.LeftButton)
            mouseRelease(bar, 100, 10)
            compare(methods(), [])
        }

        function test_looks_data() {
            return [
                { tag: "windows, active", os: "windows", focus: "1", border: true, scale: 1,
                  background: "black", radius: 0, borderColor: "black", barFillsShown: false, line: "#4e4e4e",
                  close: [360, 1, 36, 18], closeRadius: 0, closeFill: "transparent", xShown: true, xColour: "white" },
                { tag: "windows, inactive, s2", os: "windows", focus: "0", border: true, scale: 2,
                  background: "black", radius: 0, borderColor: "#333333", barFillsShown: false, line: "black",
                  close: [320, 2, 72, 36], closeRadius: 0, closeFill: "transparent", xShown: true, xColour: "white" },
                { tag: "windows, focus is the text 1 only", os: "windows", focus: "true", border: false, scale: 1,
                  background: "black", radius: 0, borderColor: "#333333", barFillsShown: false, line: "black",
                  close: [360, 1, 36, 18], closeRadius: 0, closeFill: "transparent", xShown: true, xColour: "white" },
                { tag: "osx, active", os: "osx", focus: "1", border: true, scale: 1,
                  background: "#ea0e0e0e", radius: 6, borderColor: "white", barFillsShown: true, barFill: "#303030",
                  line: "#4e4e4e", close: [5, 4, 12, 12], closeRadius: 6, closeFill: "#ef5c54", xShown: false },
                { tag: "osx, inactive, s2", os: "osx", focus: "", border: false, scale: 2,
                  background: "#ea0e0e0e", radius: 12, borderColor: "white", barFillsShown: true, barFill: "black",
                  line: "black", close: [10, 8, 24, 24], closeRadius: 12, closeFill: "#dddddd", xShown: false },
                { tag: "android", os: "android", focus: "1", border: true, scale: 1,
                  background: "#ea0e0e0e", radius: 6, borderColor: "white", barFillsShown: true, barFill: "#303030",
                  line: "#4e4e4e", close: [360, 1, 36, 18], closeRadius: 0, closeFill: "transparent", xShown: false }
            ]
        }

        function test_looks(data) {
            Harness.setPlatformName(data.os)
            var bar = make()
            bar.pixelScaleFactor = data.scale
            bar.windowGotFocus = data.focus
            bar.windowDrawBorder = data.border
            var background = findChild(bar, "background")
            var close = findChild(bar, "titlebarCloseFrame")
            var label = findChild(bar, "titlebarCloseLabel")
            var title = findChild(bar, "labelWindowTitle")
            verify(Qt.colorEqual(background.color, data.background), "background " + background.color)
            compare(background.radius, data.radius)
            // One plain pixel at every scale.
            compare(background.border.width, data.border ? 1 : 0)
            verify(Qt.colorEqual(background.border.color, data.borderColor), "border " + background.border.color)
            compare(findChild(bar, "titlebarBackgroundTop").visible, data.barFillsShown)
            compare(findChild(bar, "titlebarBackgroundBottom").visible, data.barFillsShown)
            if (data.barFillsShown)
                verify(Qt.colorEqual(findChild(bar, "titlebarBackgroundBottom").color, data.barFill))
            var line = findChild(bar, "titlebarBottomLine")
            verify(Qt.colorEqual(line.color, data.line), "line " + line.color)
            compare(line.y, 21 * data.scale)
            compare([close.x, close.y, close.width, close.height], data.close)
            compare(close.radius, data.closeRadius)
            verify(Qt.colorEqual(close.color, data.closeFill), "close " + close.color)
            compare(label.visible, data.xShown)
            if (data.xShown)
                verify(Qt.colorEqual(label.color, data.xColour))
            compare(title.text, "Quick Add <b>Window</b>")
            compare(title.textFormat, Text.PlainText)
            compare([title.x, title.width, title.height], [25 * data.scale, scene.width - 25 * data.scale, 19 * data.scale])
            compare(title.font.family, data.os === "osx" ? "Lucida Grande" : "MS Shell Dlg 2")
        }

        function test_closeHover_data() {
            return [
                { tag: "windows", os: "windows", fill: "#d7e2f3", xColour: "black", restFill: "transparent", restShown: true },
                { tag: "osx", os: "osx", fill: "#ef5c54", xColour: "black", restFill: "#ef5c54", restShown: false }
            ]
        }

        function test_closeHover(data) {
            Harness.setPlatformName(data.os)
            var bar = make()
            bar.windowGotFocus = "1"
            var close = findChild(bar, "titlebarCloseFrame")
            var label = findChild(bar, "titlebarCloseLabel")
            mouseMove(close, close.width / 2, close.height / 2)
            verify(close.isHovering)
            verify(Qt.colorEqual(close.color, data.fill))
            verify(label.visible)
            verify(Qt.colorEqual(label.color, data.xColour))
            mouseMove(bar, 200, 150)
            verify(!close.isHovering)
            verify(Qt.colorEqual(close.color, data.restFill))
            compare(label.visible, data.restShown)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.useScene("quickAdd")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XAWindowTitleBar-s" + data.scale)
        }
    }

    // The quick-add window's frame, active and inactive.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            Repeater {
                model: ["1", "0"]
                Item {
                    width: 180 * sheet.s
                    height: 56 * sheet.s
                    XAWindowTitleBar {
                        pixelScaleFactor: sheet.s
                        windowTitle: "Quick Add"
                        windowGotFocus: modelData
                        windowDrawBorder: true
                    }
                }
            }
        }
    }
}
