import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The dialog button: its five looks and their states, widths from the label, the click and hover
// cycle, the font without a native controller, the rounded pressed shade and the swallowed wheel.
Item {
    id: scene
    width: 560
    height: 320

    property int wheelsBehind: 0

    MouseArea {
        anchors.fill: parent
        onWheel: scene.wheelsBehind++
    }

    Component {
        id: buttonComponent
        XADialogButton { x: 20; y: 20; text: "Save" }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "XADialogButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
            scene.wheelsBehind = 0
        }

        function looks(button) {
            var background = findChild(button, "background_")
            return { fill: background.color, label: findChild(button, "label").color,
                     border: background.border.width, radius: background.radius }
        }

        function sameLooks(actual, fill, label, what) {
            verify(Qt.colorEqual(actual.fill, fill), what + ": fill " + actual.fill + ", not " + fill)
            verify(Qt.colorEqual(actual.label, label), what + ": label " + actual.label + ", not " + label)
        }

        function test_styles_data() {
            // Looks at rest, hovered and pressed: [fill, label].
            return [
                { tag: "windows", os: "windows", style: 3, height: 26, border: 1, radius: 0,
                  rest: ["#fefeff", "#2167e5"], hover: ["#f02167e5", "#fefeff"], press: ["#2167e5", "#fefeff"] },
                { tag: "windows default", os: "windows", isDefault: true, style: 3, height: 26, border: 1, radius: 0,
                  rest: ["#f02167e5", "#fefeff"], hover: ["#f02167e5", "#fefeff"], press: ["#2167e5", "#fefeff"] },
                { tag: "windows default s2", os: "windows", isDefault: true, scale: 2, style: 3, height: 52, border: 1,
                  radius: 0, rest: ["#f02167e5", "#fefeff"], hover: ["#f02167e5", "#fefeff"], press: ["#2167e5", "#fefeff"] },
                { tag: "osx", os: "osx", style: 4, height: 26, border: 1, radius: 2,
                  rest: ["#fefeff", "#2167e5"], hover: ["#f02167e5", "#fefeff"], press: ["#2167e5", "#fefeff"] },
                { tag: "ios", os: "ios", style: 1, height: 43, border: 0, radius: 0,
                  rest: ["transparent", "#2167e5"], hover: ["transparent", "#2167e5"], press: ["#50444444", "#2167e5"] },
                { tag: "android", os: "android", style: 2, height: 48, border: 0, radius: 0,
                  rest: ["transparent", "#2167e5"], hover: ["transparent", "#2167e5"], press: ["#50444444", "#2167e5"] },
                { tag: "winrt", os: "winrt", style: 5, height: 30, border: 0, radius: 0,
                  rest: ["#cccccc", "black"], hover: ["#cccccc", "black"], press: ["#666666", "black"] },
                { tag: "winrt default", os: "winrt", isDefault: true, style: 5, height: 30, border: 0, radius: 0,
                  rest: ["#f02167e5", "white"], hover: ["#f02167e5", "white"], press: ["#2167e5", "white"] },
                { tag: "other system", os: "linux", style: 3, height: 26, border: 1, radius: 0,
                  rest: ["#fefeff", "#2167e5"], hover: ["#f02167e5", "#fefeff"], press: ["#2167e5", "#fefeff"] }
            ]
        }

        function test_styles(data) {
            Harness.setPlatformName(data.os)
            var scale = data.scale || 1
            var button = createTemporaryObject(buttonComponent, scene,
                                               { isDefault: !!data.isDefault, pixelScaleFactor: scale })
            clicked.target = button
            compare(button.buttonStyle, data.style)
            compare(button.height, data.height)
            var at = looks(button)
            // Plain pixels at every scale.
            compare(at.border, data.border)
            compare(at.radius, data.radius * scale)
            sameLooks(at, data.rest[0], data.rest[1], "rest")
            mouseMove(button, 10, 5)
            sameLooks(looks(button), data.hover[0], data.hover[1], "hovered")
            mousePress(button, 10, 5)
            sameLooks(looks(button), data.press[0], data.press[1], "pressed")
            mouseRelease(button, 10, 5)
            compare(clicked.count, 1)
            // The click drops the hover look although the pointer stays.
            verify(!button.hovered_)
            sameLooks(looks(button), data.rest[0], data.rest[1], "after the click")
        }

        function test_pressReleasedOutside() {
            var button = createTemporaryObject(buttonComponent, scene)
            clicked.target = button
            mousePress(button, 10, 5)
            verify(button.pressed_)
            mouseMove(scene, 350, 150, -1, Qt.LeftButton)
            mouseRelease(scene, 350, 150)
            verify(!button.pressed_)
            verify(!button.hovered_)
            compare(clicked.count, 0)
        }

        function test_implicitWidth_data() {
            return [
                { tag: "short label, wide", text: "OK", wide: true, minimum: 128 },
                { tag: "short label, narrow", text: "OK", wide: false, minimum: 88 },
                { tag: "long label", text: "Keep both versions of this task", wide: true, minimum: 128 },
                { tag: "empty label", text: "", wide: false, minimum: 88 }
            ]
        }

        function test_implicitWidth(data) {
            var button = createTemporaryObject(buttonComponent, scene, { text: data.text, wideDisplaySize: data.wide })
            var row = findChild(button, "row")
            var expected = row.implicitWidth > data.minimum ? row.implicitWidth + 16 : data.minimum
            compare(button.calcImplicitWidth(), expected)
            compare(button.implicitWidth, expected)
            if (data.text.length > 10)
                verify(row.implicitWidth > data.minimum, "the long label outgrows the minimum")
            // The icon stays out of the row while it has no source.
            verify(!findChild(button, "icon").visible)
            button.useImplicitWidth = false
            compare(button.implicitWidth, button.width)
        }

        function test_upperCaseLabelOnAndroid() {
            Harness.setPlatformName("android")
            var button = createTemporaryObject(buttonComponent, scene, { text: "Cancel" })
            compare(findChild(button, "label").text, "CANCEL")
            compare(button.text, "Cancel")
        }

        function test_fontFromTheTheme_data() {
            return [
                { tag: "windows s1", os: "windows", scale: 1, size: 11 },
                { tag: "windows s1.5", os: "windows", scale: 1.5, size: 16 },
                { tag: "ios s1", os: "ios", scale: 1, size: 15 },
                { tag: "osx s2", os: "osx", scale: 2, size: 26 }
            ]
        }

        function test_fontFromTheTheme(data) {
            Harness.setPlatformName(data.os)
            var button = createTemporaryObject(buttonComponent, scene, { pixelScaleFactor: data.scale })
            compare(button.buttonFont.pixelSize, data.size)
            compare(findChild(button, "label").font.pixelSize, data.size)
            compare(findChild(button, "label").renderType, Text.QtRendering)
        }

        function test_baseFontWithoutNativeController() {
            Harness.setContextProperty("QtHandler", null)
            var button = createTemporaryObject(buttonComponent, scene, { baseFont: Qt.font({ family: "Lucida Console", pixelSize: 21 }) })
            compare(button.buttonFont.pixelSize, 21)
            compare(findChild(button, "label").font.family, "Lucida Console")
        }

        function test_roundedPressedShade_data() {
            return [
                { tag: "ios with a radius", os: "ios", left: 8, right: 0, shade: true, fill: "transparent" },
                { tag: "ios without radii", os: "ios", left: 0, right: 0, shade: false, fill: "#50444444" },
                { tag: "windows with radii", os: "windows", left: 8, right: 8, shade: false, fill: "#2167e5" },
                { tag: "android with a radius", os: "android", left: 0, right: 8, shade: false, fill: "#50444444" }
            ]
        }

        function test_roundedPressedShade(data) {
            Harness.setPlatformName(data.os)
            var button = createTemporaryObject(buttonComponent, scene,
                                               { leftCornerRadius: data.left, rightCornerRadius: data.right, width: 160 })
            var shade = findChild(button, "backgroundShape_")
            verify(!shade.visible)
            mousePress(button, 20, 10)
            compare(shade.visible, data.shade)
            verify(Qt.colorEqual(findChild(button, "background_").color, data.fill))
            if (data.shade) {
                waitForRendering(shade)
                // Filled in the middle, clear in the rounded bottom-left corner.
                tryVerify(function() { return shade.getContext("2d").getImageData(80, 10, 1, 1).data[3] > 0 })
                compare(shade.getContext("2d").getImageData(0, button.height - 1, 1, 1).data[3], 0)
                Harness.grab(button, "XADialogButton-pressed-rounded")
            }
            mouseRelease(button, 20, 10)
            verify(!shade.visible)
        }

        function test_wheelIsSwallowed() {
            var button = createTemporaryObject(buttonComponent, scene)
            mouseWheel(scene, 300, 150, 0, -120)
            compare(scene.wheelsBehind, 1)
            mouseWheel(button, 10, 5, 0, -120)
            compare(scene.wheelsBehind, 1)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XADialogButton-s" + data.scale)
        }
    }

    // The desktop look: plain, default, pressed, and a label that outgrows the minimum width.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            XADialogButton { pixelScaleFactor: sheet.s; text: "Cancel"; width: implicitWidth }
            XADialogButton { pixelScaleFactor: sheet.s; text: "Save"; isDefault: true; width: implicitWidth }
            XADialogButton { pixelScaleFactor: sheet.s; text: "Delete"; pressed_: true; width: implicitWidth }
            XADialogButton {
                pixelScaleFactor: sheet.s; text: "Keep both versions of this task"; wideDisplaySize: false; width: implicitWidth
            }
        }
    }
}
