import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The mouse area beneath inspector sections: clicks, and sideways drags and wheel turns as swipes.
Item {
    id: scene
    width: 400
    height: 300

    // The area takes its scale from the file that places it.
    property real pixelScaleFactor: 1

    Flickable {
        id: beneath
        anchors.fill: parent
        contentHeight: 2000
        property int wheels: 0
        onContentYChanged: wheels++
    }

    Component {
        id: areaComponent
        MapExtInspectorInlineMouseArea { anchors.fill: parent }
    }
    SignalSpy { id: swiped; signalName: "swipedRight" }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "MapExtInspectorInlineMouseArea"
        when: windowShown

        function init() {
            Harness.reset()
            swiped.clear()
            triggered.clear()
            beneath.contentY = 0
            beneath.wheels = 0
        }

        function make(scale) {
            scene.pixelScaleFactor = scale
            var area = createTemporaryObject(areaComponent, scene)
            swiped.target = area
            triggered.target = area
            return area
        }

        // A drag beyond the threshold reports once per movement event beyond it, either way.
        function test_dragSwipes_data() {
            return [
                { tag: "scale 1.5, to 48", scale: 1.5, steps: [48], swipes: 0 },
                { tag: "scale 1.5, to 49 and on", scale: 1.5, steps: [48, 49, 60], swipes: 2 },
                { tag: "scale 1, 40 to the left", scale: 1, steps: [-40], swipes: 1 },
                { tag: "scale 1, straight down", scale: 1, steps: [0], down: 120, swipes: 0 }
            ]
        }

        function test_dragSwipes(data) {
            var area = make(data.scale)
            mousePress(area, 150, 100)
            for (var i = 0; i < data.steps.length; ++i)
                mouseMove(area, 150 + data.steps[i], 100 + (data.down || 0), -1, Qt.LeftButton)
            mouseRelease(area, 150 + data.steps[data.steps.length - 1], 100 + (data.down || 0))
            compare(swiped.count, data.swipes)
            compare(area.dragThreshold, Math.floor(32 * data.scale))
        }

        function test_clickTriggersOnceWithItsEvent() {
            var area = make(1)
            mouseClick(area, 30, 40)
            compare(triggered.count, 1)
            compare(triggered.signalArguments[0][0].x, 30)
            compare(swiped.count, 0)
        }

        function test_wheel_data() {
            return [
                { tag: "vertical", dx: 0, dy: -120, swipes: 0, scrolls: true },
                { tag: "right by 15", dx: 15, dy: 0, swipes: 0, scrolls: false },
                { tag: "right by 16", dx: 16, dy: 0, swipes: 1, scrolls: false },
                { tag: "left by 120", dx: -120, dy: 0, swipes: 0, scrolls: false }
            ]
        }

        function test_wheel(data) {
            var area = make(1)
            mouseWheel(area, 100, 100, data.dx, data.dy)
            compare(swiped.count, data.swipes)
            // A turn it does not take reaches the scrolling content beneath, which glides.
            if (data.scrolls)
                tryVerify(function() { return beneath.wheels > 0 })
            else
                wait(100)
            compare(beneath.wheels > 0, data.scrolls)
        }
    }
}
