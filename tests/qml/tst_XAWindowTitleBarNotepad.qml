import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The note editor's bar: in the floating window (QtWindowHandler is the note window) it drags and
// closes; in place (QtWindowHandler is the main window controller) only "Done" reacts.
Item {
    id: scene
    width: 680
    height: 220

    Component {
        id: barComponent
        XAWindowTitleBarNotepad {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            windowTitle: "Note <i>of</i> a task"
        }
    }

    TestCase {
        name: "XAWindowTitleBarNotepad"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function methods() {
            return Harness.calls("QtWindowHandler").map(function(call) { return call.method })
        }

        function test_dragAndClose_data() {
            return [
                { tag: "window, s1", scene: "comment", inplace: false, scale: 1,
                  calls: ["startMoveTrigger", "moveTrigger", "moveTrigger"] },
                { tag: "window, s1.5", scene: "comment", inplace: false, scale: 1.5,
                  calls: ["startMoveTrigger", "moveTrigger", "moveTrigger"] },
                { tag: "in place", scene: "main", inplace: true, scale: 1, calls: [] }
            ]
        }

        function test_dragAndClose(data) {
            Harness.useScene(data.scene)
            var bar = createTemporaryObject(barComponent, scene, { displayInplace: data.inplace, pixelScaleFactor: data.scale })
            mousePress(bar, 100, 5)
            mouseMove(bar, 130, 9, -1, Qt.LeftButton)
            mouseMove(bar, 80, 2, -1, Qt.LeftButton)
            mouseRelease(bar, 80, 2)
            compare(methods(), data.calls)
            if (data.calls.length)
                compare(Harness.calls("QtWindowHandler.moveTrigger"), [[130, 9], [80, 2]])

            mouseClick(findChild(bar, "titlebarCloseFrame"))
            compare(methods(), data.calls.concat(["hideCommentInspector"]))
            verify(Harness.messages().some(function(line) { return line.indexOf("titlebarCloseImageMouseArea") >= 0 }))
        }

        function test_closeButtonDragsNothing() {
            Harness.useScene("comment")
            var bar = createTemporaryObject(barComponent, scene)
            mousePress(findChild(bar, "titlebarCloseFrame"))
            mouseMove(bar, 100, 10, -1, Qt.LeftButton)
            mouseRelease(bar, 100, 10)
            compare(methods(), [])
        }

        // The note of a task whose title came from an import: the bar lays out a line of it.
        function test_longTitle() {
            Harness.useScene("comment")
            var imported = "Minutes " + new Array(70001).join("of the long meeting ")
            var bar = createTemporaryObject(barComponent, scene, { windowTitle: imported })
            compare(findChild(bar, "labelWindowTitle").text, imported.substr(0, 2000).replace(/ +$/, "") + "\u2026")
            bar.windowTitle = "Minutes\nof the meeting"
            compare(findChild(bar, "labelWindowTitle").text, "Minutes\u2026")
        }

        function test_modes_data() {
            return [
                { tag: "windows window", os: "windows", inplace: false, height: 19, top: 10, titleY: 1, titleHeight: 19,
                  titleSize: 11, family: "Segoe UI Light", titleColour: "black",
                  close: [640, 1, 36, 18], closeRadius: 0, closeFill: "transparent", text: "X", textShown: true,
                  textColour: "#777777", textSize: 10, hoverFill: "#d7e2f3", hoverColour: "black" },
                { tag: "mac window", os: "osx", inplace: false, height: 19, top: 10, titleY: 1, titleHeight: 19,
                  titleSize: 11, family: "Helvetica Neue", titleColour: "black",
                  close: [5, 4, 12, 12], closeRadius: 6, closeFill: "#dddddd", text: "X", textShown: false,
                  textSize: 10, hoverFill: "#ef5c54", hoverColour: "black" },
                { tag: "windows in place", os: "windows", inplace: true, height: 32, top: 16, titleY: 4, titleHeight: 23,
                  titleSize: 15, family: "Segoe UI Light", titleColour: "#444444", close: "done", closeRadius: 0,
                  closeFill: "transparent", text: "Done", textShown: true, textColour: "#4d9ade", textSize: 15,
                  hoverFill: "transparent", hoverColour: "#4d9ade" },
                { tag: "mac in place", os: "osx", inplace: true, height: 32, top: 16, titleY: 4, titleHeight: 23,
                  titleSize: 15, family: "Helvetica Neue", titleColour: "#444444", close: "done", closeRadius: 6,
                  closeFill: "transparent", text: "Done", textShown: true, textColour: "#4d9ade", textSize: 15,
                  hoverFill: "transparent", hoverColour: "#4d9ade", closeFamily: "Arial" },
                { tag: "winrt window", os: "winrt", inplace: false, height: 32, top: 16, titleY: 4, titleHeight: 23,
                  titleSize: 13, family: "Segoe UI", titleColour: "black", close: "done", closeRadius: 0,
                  closeFill: "transparent", text: "Done", textShown: true, textColour: "#4d9ade", textSize: 15,
                  hoverFill: "transparent", hoverColour: "#4d9ade" }
            ]
        }

        function test_modes(data) {
            Harness.setPlatformName(data.os)
            Harness.useScene(data.inplace ? "main" : "comment")
            var bar = createTemporaryObject(barComponent, scene, { displayInplace: data.inplace })
            var title = findChild(bar, "labelWindowTitle")
            var close = findChild(bar, "titlebarCloseFrame")
            var label = findChild(bar, "titlebarCloseLabel")
            compare(bar.height, data.height)
            compare(findChild(bar, "titlebarBackgroundTop").height, data.top)
            compare(findChild(bar, "titlebarBackgroundBottom").height, data.height - data.top)
            compare([title.x, title.y, title.width, title.height], [25, data.titleY, scene.width - 50, data.titleHeight])
            compare(title.font.pixelSize, data.titleSize)
            compare(title.font.family, data.family)
            compare(title.textFormat, Text.PlainText)
            verify(Qt.colorEqual(title.color, data.titleColour))
            if (data.close === "done") {
                // As wide as its text, 12 from the right edge, whatever the translation's length.
                compare(close.width, label.implicitWidth)
                compare(close.x + close.width, scene.width - 12)
                compare([close.y, close.height], [4, 23])
            } else {
                compare([close.x, close.y, close.width, close.height], data.close)
            }
            compare(close.radius, data.closeRadius)
            compare(label.text, data.text)
            compare(label.font.pixelSize, data.textSize)
            compare(label.font.family, data.closeFamily || data.family)
            verify(Qt.colorEqual(close.color, data.closeFill), "close " + close.color)
            compare(label.visible, data.textShown)
            if (data.textShown)
                verify(Qt.colorEqual(label.color, data.textColour))
            compare(findChild(bar, "titlebarDragArea").visible, !data.inplace)

            mouseMove(close, close.width / 2, close.height / 2)
            verify(Qt.colorEqual(close.color, data.hoverFill), "hovered " + close.color)
            verify(label.visible)
            verify(Qt.colorEqual(label.color, data.hoverColour))
        }

        function test_inactiveWindowsBarIsPaled_data() {
            return [
                { tag: "windows window, inactive", os: "windows", inplace: false, focus: false, shaded: true },
                { tag: "windows in place, inactive", os: "windows", inplace: true, focus: false, shaded: true },
                { tag: "windows window, active", os: "windows", inplace: false, focus: true, shaded: false },
                { tag: "mac window, inactive", os: "osx", inplace: false, focus: false, shaded: false }
            ]
        }

        function test_inactiveWindowsBarIsPaled(data) {
            Harness.setPlatformName(data.os)
            var bar = createTemporaryObject(barComponent, scene,
                                            { displayInplace: data.inplace, windowGotFocus: data.focus, radius: 6 })
            var shade = findChild(bar, "titleBarBackgroundActiveShade")
            compare(shade.visible, data.shaded)
            verify(Qt.colorEqual(shade.color, "#a0ffffff"))
            compare(findChild(bar, "titlebarBackgroundTop").radius, 6)
            verify(Qt.colorEqual(findChild(bar, "titlebarBackgroundBottom").color, "#fdfdcf"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.useScene("comment")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XAWindowTitleBarNotepad-s" + data.scale)
        }
    }

    // The floating window's bar, active and inactive, and the in-place header.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            XAWindowTitleBarNotepad { pixelScaleFactor: sheet.s; windowTitle: "Notes"; windowGotFocus: true }
            XAWindowTitleBarNotepad { pixelScaleFactor: sheet.s; windowTitle: "Notes" }
            XAWindowTitleBarNotepad { pixelScaleFactor: sheet.s; windowTitle: "Notes"; displayInplace: true; windowGotFocus: true }
        }
    }
}
