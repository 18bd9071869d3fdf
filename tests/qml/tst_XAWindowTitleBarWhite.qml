import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents"

// The window frames of the stand-alone views: the light one of a preview window, whose window
// (QtHandler) moves and hides itself, and the dark one of the inspectors, whose window closes.
Item {
    id: scene
    width: 700
    height: 500

    Component {
        id: whiteComponent
        Item {
            property alias bar: whiteBar
            width: 320
            height: 180
            XAWindowTitleBarWhite { id: whiteBar; windowTitle: "3 attachments" }
        }
    }
    Component {
        id: darkComponent
        Item {
            property alias bar: darkBar
            width: 320
            height: 180
            XAWindowTitleBar { id: darkBar; windowTitle: "Garden" }
        }
    }

    TestCase {
        name: "XAWindowTitleBarWhite"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("comment")
        }

        // A drag of the title strip reports its own coordinates; the close button hides the window.
        function test_white_data() {
            return [ { tag: "s1", scale: 1, platform: "WIN" }, { tag: "s2", scale: 2, platform: "OSX" } ]
        }

        function test_white(data) {
            var bar = createTemporaryObject(whiteComponent, scene).bar
            bar.pixelScaleFactor = data.scale
            bar.platformID = data.platform
            bar.windowDrawBorder = data.platform === "WIN"
            tryVerify(function() { return Harness.settled(bar) })
            var strip = findChild(bar, "titleStrip")
            compare(strip.y + strip.height, 19 * data.scale)
            mousePress(strip, 60, 6)
            mouseMove(strip, 80, 9, -1, Qt.LeftButton)
            mouseRelease(strip, 80, 9)
            compare(Harness.calls("QtHandler.startMoveTrigger"), [[60, 6]])
            compare(Harness.calls("QtHandler.moveTrigger"), [[80, 9]])
            mouseClick(findChild(bar, "closeArea"))
            compare(Harness.calls("QtHandler.hide").length, 1)
            compare(findChild(bar, "titleLabel").text, "3 attachments")
        }

        function test_focusLook() {
            var bar = createTemporaryObject(whiteComponent, scene).bar
            var label = findChild(bar, "titleLabel")
            bar.windowGotFocus = "1"
            var active = String(label.color)
            bar.windowGotFocus = "0"
            verify(!Qt.colorEqual(label.color, active))
            bar.windowGotFocus = "yes"
            verify(!Qt.colorEqual(label.color, active))
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "XAWindowTitleBarWhite")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                Item { width: 300; height: 120; XAWindowTitleBarWhite { windowTitle: "3 attachments"; windowGotFocus: "1"; platformID: "WIN"; windowDrawBorder: true } }
                Item { width: 300; height: 120; XAWindowTitleBarWhite { windowTitle: "3 attachments"; windowGotFocus: "0"; platformID: "OSX" } }
                Item { width: 300; height: 120; XAWindowTitleBar { windowTitle: "Garden"; windowGotFocus: "1"; platformID: "WIN"; windowDrawBorder: true } }
                Item { width: 300; height: 120; XAWindowTitleBar { windowTitle: "Garden"; windowGotFocus: "0"; platformID: "OSX" } }
            }
        }
    }
}
