import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/DeckViews"

// The library row's mouse area: clicks repeated as triggered, swipes by drag on touch platforms only,
// horizontal wheel swipes consumed and every other wheel passed on.
Item {
    id: scene
    width: 400
    height: 200

    property real pixelScaleFactor: 1.5
    property int wheelsBehind: 0

    MouseArea {
        anchors.fill: parent
        onWheel: scene.wheelsBehind++
    }

    Component {
        id: areaComponent
        MenuInlineMouseArea { x: 100; y: 50; width: 200; height: 40 }
    }
    SignalSpy { id: triggered; signalName: "triggered" }
    SignalSpy { id: swiped; signalName: "swipedLeft" }
    SignalSpy { id: hostClicks; signalName: "clicked" }

    TestCase {
        name: "MenuInlineMouseArea"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
            swiped.clear()
            hostClicks.clear()
            scene.wheelsBehind = 0
        }

        function make() {
            var area = createTemporaryObject(areaComponent, scene)
            triggered.target = area
            swiped.target = area
            hostClicks.target = area
            return area
        }

        function test_dragSwipe_data() {
            return [
                { tag: "android, 49 right", os: "android", to: 59, swipes: 1 },
                { tag: "android, 48 right", os: "android", to: 58, swipes: 0 },
                { tag: "android, 49 left", os: "android", to: -39, swipes: 1 },
                { tag: "ios, 49 right", os: "ios", to: 59, swipes: 1 },
                { tag: "windows, any length", os: "windows", to: 190, swipes: 0 }
            ]
        }

        function test_dragSwipe(data) {
            Harness.setPlatformName(data.os)
            var area = make()
            compare(area.dragThreshold, 48)
            mousePress(area, 10, 20)
            mouseMove(area, data.to, 25, -1, Qt.LeftButton)
            compare(swiped.count, data.swipes)
            verify(area.inAction_)
            mouseRelease(area, data.to, 25)
            verify(!area.inAction_)
            compare(area.origin, Qt.point(10, 20))
        }

        function test_everyMoveBeyondTheThresholdSwipesOnIos() {
            Harness.setPlatformName("ios")
            var area = make()
            mousePress(area, 10, 20)
            mouseMove(area, 70, 20, -1, Qt.LeftButton)
            mouseMove(area, 80, 20, -1, Qt.LeftButton)
            mouseMove(area, 30, 20, -1, Qt.LeftButton)
            mouseRelease(area, 30, 20)
            compare(swiped.count, 2)
        }

        function test_dragOnWindowsEndsAsAClick() {
            var area = make()
            mousePress(area, 10, 20)
            mouseMove(area, 150, 20, -1, Qt.LeftButton)
            mouseRelease(area, 150, 20)
            compare(swiped.count, 0)
            compare(triggered.count, 1)
            compare(hostClicks.count, 1)
            // The click's own mouse event.
            compare(triggered.signalArguments[0][0].x, 150)
            compare(triggered.signalArguments[0][0].button, Qt.LeftButton)
        }

        function test_hoverMovesEmitNothing() {
            var area = make()
            area.hoverEnabled = true
            mouseMove(area, 10, 10)
            mouseMove(area, 150, 10)
            compare(swiped.count, 0)
            verify(Harness.messages().some(function(line) { return line.indexOf("MenuInlineMouseArea onPositionChanged") >= 0 }))
        }

        function test_wheel_data() {
            return [
                { tag: "left -16", x: -16, y: 0, swipes: 1, passedOn: 0 },
                { tag: "left -15", x: -15, y: 0, swipes: 0, passedOn: 1 },
                { tag: "right", x: 120, y: 0, swipes: 0, passedOn: 1 },
                { tag: "vertical", x: 0, y: -120, swipes: 0, passedOn: 1 }
            ]
        }

        function test_wheel(data) {
            var area = make()
            mouseWheel(area, 20, 20, data.x, data.y)
            compare(swiped.count, data.swipes)
            compare(scene.wheelsBehind, data.passedOn)
        }
    }
}
