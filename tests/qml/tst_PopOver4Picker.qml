import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The pop-over frame: placement against the window's edges and its anchor, the look per platform,
// the content margins around the pointer, the outline it draws and the input it keeps to itself.
Item {
    id: scene
    width: 1000
    height: 800

    MouseArea {
        id: behind
        anchors.fill: parent
        property int presses: 0
        property int wheels: 0
        onPressed: presses++
        onWheel: wheels++
    }

    Component {
        id: frameComponent
        PopOver4Picker {
            visible: false
            width: 200
            height: 100
            property int contentClicks: 0
            MouseArea {
                objectName: "contentButton"
                width: 20; height: 20
                onClicked: parent.parent.contentClicks++
            }
        }
    }

    Component {
        id: sheetComponent
        Rectangle { width: 1000; height: 300; color: "#d9dde3" }
    }

    // Stands in for the canvas's 2d context and keeps the path calls.
    QtObject {
        id: recorder
        property var calls: []
        function record(name, args) { calls.push(name + "(" + Array.prototype.slice.call(args).join(",") + ")") }
        function moveTo() { record("moveTo", arguments) }
        function lineTo() { record("lineTo", arguments) }
        function arcTo() { record("arcTo", arguments) }
        function rect() { record("rect", arguments) }
        function closePath() { record("closePath", arguments) }
    }

    TestCase {
        name: "PopOver4Picker"
        when: windowShown

        function init() {
            Harness.reset()
            behind.presses = 0
            behind.wheels = 0
            recorder.calls = []
        }

        function openFrame(properties) {
            var frame = createTemporaryObject(frameComponent, scene, properties)
            frame.visible = true
            return frame
        }

        function test_pointerPlacement_data() {
            return [
                { tag: "below the anchor", direction: 0, pointToX: 300, width: 200, root: 1000, scale: 1, x: 200 },
                { tag: "above the anchor", direction: 1, pointToX: 300, width: 200, root: 1000, scale: 1, x: 200 },
                { tag: "near the right edge", direction: 0, pointToX: 950, width: 200, root: 1000, scale: 1, x: 796 },
                { tag: "right margin at scale 1.5", direction: 1, pointToX: 950, width: 200, root: 1000, scale: 1.5, x: 794 },
                { tag: "ending exactly at the margin", direction: 0, pointToX: 800, width: 200, root: 904, scale: 1, x: 700 },
                { tag: "past the left edge", direction: 0, pointToX: 50, width: 200, root: 1000, scale: 1, x: 4 },
                { tag: "just inside the left edge", direction: 0, pointToX: 102, width: 200, root: 1000, scale: 1, x: 2 },
                { tag: "wider than the window", direction: 0, pointToX: 500, width: 1200, root: 1000, scale: 2, x: 8 },
                { tag: "no root item", direction: 1, pointToX: 300, width: 200, root: 0, scale: 1, x: 4 },
                { tag: "left of the anchor", direction: 2, pointToX: 600, width: 300, root: 100, scale: 1, x: 300 },
                // Beside its anchor the frame still stays inside the window.
                { tag: "left of an anchor near the left edge", direction: 2, pointToX: 120, width: 300, root: 1000,
                  scale: 1, x: 4 },
                { tag: "right of an anchor near the right edge", direction: 3, pointToX: 900, width: 300, root: 1000,
                  scale: 1.5, x: 1000 - 300 - 6 }
            ]
        }

        function test_pointerPlacement(data) {
            Harness.setReturn("QtHandler.rootObjectWidth", data.root)
            var frame = openFrame({ direction: data.direction, pointToX: data.pointToX, width: data.width,
                                    pixelScaleFactor: data.scale, y: 40 })
            compare(frame.x, data.x)
            compare(frame.y, 40)
        }

        // A frame placed below the window's bottom edge is moved up into it.
        function test_keepsInsideTheWindowsHeight() {
            var frame = openFrame({ direction: 3, pointToX: 100, y: 760 })
            compare(frame.y, 800 - 100 - 4)
            frame.y = 40
            compare(frame.y, 40)
        }

        // The main window, the quick-add window and the note window each answer for their width.
        function test_keepsInsideEachWindow_data() {
            return [ { tag: "main window", scene: "main" }, { tag: "quick add", scene: "quickAdd" },
                     { tag: "note window", scene: "comment" } ]
        }

        function test_keepsInsideEachWindow(data) {
            Harness.useScene(data.scene)
            Harness.setReturn("QtHandler.rootObjectWidth", 500)
            var frame = openFrame({ pointToX: 450 })
            compare(frame.x, 296)
            compare(Harness.calls("QtHandler.rootObjectWidth").length, 1)
        }

        function test_followsItsAnchorAndWidthWhileShown() {
            Harness.setReturn("QtHandler.rootObjectWidth", 1000)
            var frame = openFrame({ pointToX: 300 })
            compare(frame.x, 200)
            frame.pointToX = 500
            compare(frame.x, 400)
            frame.width = 100
            compare(frame.x, 450)
            // A change of pointToY or the height alone does not place the frame again.
            frame.x = 7
            frame.pointToY = 90
            frame.height = 300
            compare(frame.x, 7)
        }

        function test_hiddenFrameIsNeitherPlacedNorLogged() {
            var frame = createTemporaryObject(frameComponent, scene, { x: 11 })
            Harness.reset()
            Harness.setReturn("QtHandler.rootObjectWidth", 1000)
            frame.pointToX = 600
            frame.width = 300
            compare(frame.x, 11)
            compare(Harness.calls("QtHandler.rootObjectWidth").length, 0)
            verify(Harness.messages().join("\n").indexOf("POPOVER UPDATELAYOUT") < 0)
            frame.visible = true
            compare(frame.x, 450)
            verify(Harness.messages().join("\n").indexOf("POPOVER UPDATELAYOUT 600") >= 0)
        }

        // A frame made hidden and never shown holds no picture (the canvas makes its context, and
        // with it a buffer of its size, only when it draws). Shown, it draws.
        function test_drawsOnlyOnceShown() {
            var frame = createTemporaryObject(frameComponent, scene)
            frame.width = 320
            frame.height = 240
            frame.requestPaint()
            wait(100)
            verify(!frame.context)
            frame.visible = true
            tryVerify(function() { return !!frame.context })
        }

        function test_framesWithoutPointer_data() {
            return [
                { tag: "centred in the target", target: true, direction: 0, x: 350, y: 300 },
                { tag: "without target, by direction", target: false, direction: 2, x: 299, y: 5 }
            ]
        }

        function test_framesWithoutPointer(data) {
            Harness.setPlatformName("android")
            var frame = openFrame({ width: 301, height: 200, direction: data.direction, pointToX: 600, y: 5,
                                    positioningTarget: data.target ? scene : undefined })
            verify(!frame.showHandle)
            compare(frame.x, data.x)
            compare(frame.y, data.y)
        }

        function test_platformLook_data() {
            return [
                { tag: "windows", os: "windows", handle: true, stroke: 2, strokeColor: "#444444", fill: "#ffffff", radius: 0, segment: 0 },
                { tag: "winrt", os: "winrt", handle: true, stroke: 2, strokeColor: "#444444", fill: "#ffffff", radius: 0, segment: 0 },
                { tag: "osx", os: "osx", handle: true, stroke: 1, strokeColor: "#e2c0c0c0", fill: "#f2ffffff", radius: 20, segment: 20 },
                { tag: "ios", os: "ios", handle: true, stroke: 1, strokeColor: "#00000000", fill: "#f2ffffff", radius: 20, segment: 20 },
                { tag: "android", os: "android", handle: false, stroke: 1, strokeColor: "#444444", fill: "#f2ffffff", radius: 0, segment: 14 },
                { tag: "linux", os: "linux", handle: false, stroke: 1, strokeColor: "#e2dddddd", fill: "#f2ffffff", radius: 0, segment: 14 }
            ]
        }

        function test_platformLook(data) {
            Harness.setPlatformName(data.os)
            var frame = openFrame({ pixelScaleFactor: 2 })
            compare(frame.showHandle, data.handle)
            compare(frame.strokeWidth, data.stroke)
            verify(Qt.colorEqual(frame.strokeColor, data.strokeColor), frame.strokeColor)
            verify(Qt.colorEqual(frame.fillColor, data.fill), frame.fillColor)
            compare(frame.radius, data.radius)
            compare(frame._pointerSegmentSize, data.segment)
            compare(frame.hidpi, "@2x")
        }

        function test_contentKeepsClearOfThePointer_data() {
            return [
                { tag: "windows, any direction", os: "windows", direction: 2, margins: [0, 0, 0, 0] },
                { tag: "osx, pointer on top", os: "osx", direction: 0, margins: [10, 0, 0, 0] },
                { tag: "osx, pointer at the bottom", os: "osx", direction: 1, margins: [0, 10, 0, 0] },
                { tag: "osx, pointer on the right", os: "osx", direction: 2, margins: [0, 0, 10, 20] },
                { tag: "osx, pointer on the left", os: "osx", direction: 3, margins: [0, 0, 20, 10] },
                { tag: "android, top", os: "android", direction: 0, margins: [3.5, 3.5, 0, 0] },
                { tag: "android, right", os: "android", direction: 2, margins: [0, 0, 0, 0] }
            ]
        }

        function test_contentKeepsClearOfThePointer(data) {
            Harness.setPlatformName(data.os)
            var frame = openFrame({ direction: data.direction, width: 200, height: 100 })
            var content = findChild(frame, "popOverContent_")
            var top = content.y, left = content.x
            compare([top, frame.height - top - content.height, left, frame.width - left - content.width], data.margins)
        }

        function test_outline_data() {
            return [
                // Windows: a pointer of size 0 leaves the bare box.
                { tag: "windows on top", os: "windows", direction: 0, first: "moveTo(100,0)",
                  expect: ["lineTo(100,0)", "lineTo(200,0)", "lineTo(200,100)", "lineTo(0,100)", "lineTo(0,0)", "lineTo(100,0)", "closePath()"] },
                { tag: "osx on top", os: "osx", direction: 0, first: "moveTo(100,0)",
                  expect: ["lineTo(110,10)", "lineTo(190,10)"] },
                { tag: "osx at the bottom", os: "osx", direction: 1, first: "moveTo(100,0)",
                  expect: ["lineTo(110,90)", "lineTo(100,100)", "lineTo(90,90)"] },
                { tag: "osx on the right", os: "osx", direction: 2, first: "moveTo(100,0)",
                  expect: ["lineTo(190,20)", "lineTo(200,30)", "lineTo(190,40)"] },
                { tag: "android without pointer", os: "android", direction: 0, first: "rect(0,0,200,100)", expect: [] }
            ]
        }

        function test_outline(data) {
            Harness.setPlatformName(data.os)
            Harness.setReturn("QtHandler.rootObjectWidth", 1000)
            // The anchor: x 300 for directions 0 and 1, the right edge (x 400, y 30) for direction 2.
            var frame = openFrame({ direction: data.direction, pointToX: data.direction === 2 ? 400 : 300,
                                    pointToY: 30, y: 0 })
            frame.buildOutline(recorder, frame.width, frame.height)
            compare(recorder.calls[0], data.first)
            for (var i = 0; i < data.expect.length; ++i)
                verify(recorder.calls.indexOf(data.expect[i]) > 0, data.expect[i] + " in " + recorder.calls)
        }

        function test_keepsInputFromWhatLiesBehind() {
            Harness.setReturn("QtHandler.rootObjectWidth", 1000)
            var frame = openFrame({ pointToX: 300, y: 100 })
            mouseClick(frame, 150, 50)
            mouseWheel(frame, 150, 50, 0, -120)
            compare(behind.presses, 0)
            compare(behind.wheels, 0)
            mouseClick(findChild(frame, "contentButton"))
            compare(frame.contentClicks, 1)
            mouseClick(scene, 900, 700)
            compare(behind.presses, 1)
        }

        function test_look_data() {
            var rows = []
            var systems = ["windows", "osx", "android"]
            for (var i = 0; i < systems.length; ++i) {
                rows.push({ tag: systems[i] + " s1", os: systems[i], scale: 1 })
                rows.push({ tag: systems[i] + " s1.5", os: systems[i], scale: 1.5 })
                rows.push({ tag: systems[i] + " s2", os: systems[i], scale: 2 })
            }
            return rows
        }

        // One sheet per platform and scale: pointers on top, at the bottom and on the right.
        function test_look(data) {
            Harness.setPlatformName(data.os)
            Harness.setReturn("QtHandler.rootObjectWidth", 1000)
            var sheet = createTemporaryObject(sheetComponent, scene)
            var s = data.scale
            var anchors = [{ direction: 0, pointToX: 110 * s, y: 20 * s }, { direction: 1, pointToX: 330 * s, y: 20 * s },
                           { direction: 2, pointToX: 640 * s, pointToY: 60 * s, y: 20 * s }]
            for (var i = 0; i < anchors.length; ++i) {
                var frame = frameComponent.createObject(sheet, anchors[i])
                frame.pixelScaleFactor = s
                frame.width = 180 * s
                frame.height = 110 * s
                frame.visible = true
            }
            wait(50)
            Harness.grab(sheet, "PopOver4Picker-" + data.os + "-s" + s)
        }
    }
}
