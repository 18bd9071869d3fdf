import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The connector as the map controller makes it: two points as x, y, width and height (either size
// may be negative), a style, and remove.
Item {
    id: scene
    width: 400
    height: 300

    Item {
        id: container
        objectName: "mapContainer"
        anchors.fill: parent
    }

    Component {
        id: lineComponent
        ConnectionViewBasic {}
    }

    TestCase {
        name: "ConnectionViewBasic"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function test_carriesThePoints_data() {
            return [
                { tag: "down right", x: 10, y: 20, w: 120, h: 80, style: 0 },
                { tag: "up left", x: 200, y: 180, w: -150, h: -60, style: 1 },
                { tag: "level", x: 40, y: 40, w: 90, h: 0, style: 2 }
            ]
        }

        function test_carriesThePoints(data) {
            var line = createTemporaryObject(lineComponent, container, { x: data.x, y: data.y, width: data.w,
                                                                          height: data.h, lineStyle: data.style })
            compare([line.x, line.y, line.width, line.height, line.lineStyle], [data.x, data.y, data.w, data.h, data.style])
            verify(Qt.colorEqual(line.color, "black"))
            compare(line.parent, container)
        }

        function test_removeDestroysAfterTheEvent() {
            var line = lineComponent.createObject(container, { x: 5, y: 5, width: 50, height: 20 })
            var gone = false
            line.Component.destruction.connect(function() { gone = true })
            line.remove()
            verify(!gone)
            tryVerify(function() { return gone })
            compare(container.children.length, 0)
        }
    }
}
