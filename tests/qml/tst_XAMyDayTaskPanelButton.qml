import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The arrow button of the My Day tabs: its arrow, its hover look and the drops it hands on.
Item {
    id: scene
    width: 300
    height: 200

    // The button's border colour comes from its host.
    property color textColor: "#ff8800"

    Component {
        id: buttonComponent
        XAMyDayTaskPanelButton { width: 20; height: 20 }
    }
    SignalSpy { id: dropped; signalName: "dropped" }
    SignalSpy { id: clicked; signalName: "clicked" }

    // A drop as the drop area hands it over.
    function fakeDrop(formats, data, keys) {
        return {
            x: 4, y: 6, source: null, keys: keys, formats: formats,
            accepted: true, proposedTaken: false,
            getDataAsString: function(format) { return data[format] },
            acceptProposedAction: function() { this.proposedTaken = true }
        }
    }

    TestCase {
        name: "XAMyDayTaskPanelButton"
        when: windowShown

        function init() {
            Harness.reset()
            dropped.clear()
            clicked.clear()
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties || {})
            dropped.target = button
            clicked.target = button
            return button
        }

        function test_arrowPoints_data() {
            return [
                { tag: "20 right", direction: 0, size: 20,
                  points: [[5, 8], [10, 8], [10, 5], [15, 10], [10, 15], [10, 12], [5, 12]] },
                { tag: "20 down", direction: 1, size: 20,
                  points: [[12, 5], [12, 10], [15, 10], [10, 15], [5, 10], [8, 10], [8, 5]] },
                { tag: "32 right", direction: 0, size: 32,
                  points: [[8, 12], [16, 12], [16, 8], [24, 16], [16, 24], [16, 20], [8, 20]] },
                { tag: "no arrow", direction: 2, size: 20, points: [] }
            ]
        }

        function test_arrowPoints(data) {
            var button = make()
            compare(button.arrowPoints(data.direction, data.size, data.size), data.points)
        }

        function test_hoverLook_data() {
            return [
                { tag: "defaults count as hover", props: {}, platform: "windows", opacity: 0.9, border: 1, arrow: "#ffffff" },
                { tag: "not in hover", props: { inHover: 0 }, platform: "windows", opacity: 0.72, border: 0, arrow: "#12ffffff" },
                { tag: "touch keeps its border", props: { inHover: 0 }, platform: "ios", opacity: 0.72, border: 1, arrow: "#12ffffff" },
                { tag: "no border at all", props: { inHoverBorder: false }, platform: "windows", opacity: 0.9, border: 0, arrow: "#ffffff" },
                { tag: "hover background", props: { inHoverBackground: true, inHoverBackgroundColor: "#336699" },
                  platform: "windows", opacity: 0.9, border: 1, arrow: "#ffffff", color: "#336699" }
            ]
        }

        function test_hoverLook(data) {
            Harness.setPlatformName(data.platform)
            var button = make(data.props)
            compare(button.opacity, data.opacity)
            compare(button.border.width, data.border)
            verify(Qt.colorEqual(button.border.color, scene.textColor))
            verify(Qt.colorEqual(findChild(button, "arrowCanvas").borderColor, data.arrow))
            verify(Qt.colorEqual(button.color, data.color || "transparent"))
        }

        function test_clickIsReported() {
            var button = make()
            mouseClick(button)
            compare(clicked.count, 1)
        }

        function test_drops_data() {
            return [
                { tag: "web link", formats: ["text/uri-list", "text/plain", "application/x-brindlewax-url-name-list"],
                  keys: ["text/uri-list", "text/plain"],
                  data: { "text/uri-list": "https://example.org/a", "application/x-brindlewax-url-name-list": "Example",
                          "application/x-brindlewax-public-url-name": "shared" },
                  emitted: ["https://example.org/a", "Example", "shared"] },
                { tag: "files without names", formats: ["text/uri-list"], keys: ["text/uri-list"],
                  data: { "text/uri-list": "file:///home/me/a.pdf\r\nfile:///home/me/b.pdf" },
                  emitted: ["file:///home/me/a.pdf\r\nfile:///home/me/b.pdf", "", ""] },
                { tag: "plain text", formats: ["text/plain"], keys: ["text/plain"], data: { "text/plain": "hello" },
                  emitted: null },
                { tag: "own task with a link", formats: ["text/uri-list"], keys: ["quillcrest/aiitems_id", "text/uri-list"],
                  data: { "text/uri-list": "https://example.org" }, emitted: null },
                { tag: "own project", formats: ["text/uri-list"], keys: ["aiprojects_uid"],
                  data: { "text/uri-list": "https://example.org" }, emitted: null },
                { tag: "own context", formats: ["text/uri-list"], keys: ["aicontexts_uid"],
                  data: { "text/uri-list": "https://example.org" }, emitted: null },
                { tag: "key prefix is not a task", formats: ["text/uri-list"], keys: ["quillcrest/aiitems_id_x", "text/uri-list"],
                  data: { "text/uri-list": "https://example.org" }, emitted: ["https://example.org", "", ""] }
            ]
        }

        function test_drops(data) {
            var button = make()
            var drop = fakeDrop(data.formats, data.data, data.keys)
            var taken = button.handleDrop(drop)
            if (data.emitted === null) {
                verify(!taken)
                compare(dropped.count, 0)
                verify(!drop.accepted)
                return
            }
            verify(taken)
            verify(drop.proposedTaken)
            compare(dropped.count, 1)
            var args = dropped.signalArguments[0]
            compare([args[0], args[1], args[2], args[3], args[4]], [4, 6].concat(data.emitted))
        }

        // A drag over the button lights it; after the drop the host's state counts again. A drag
        // inside the program carries no links and is refused.
        function test_dragLightsTheButton() {
            var button = make({ inHover: 0 })
            var drag = createTemporaryObject(dragComponent, scene)
            drag.Drag.keys = ["quillcrest/aiitems_id"]
            drag.x = button.x + 5
            drag.y = button.y + 5
            drag.Drag.active = true
            tryVerify(function() { return button.opacity === 0.9 })
            compare(drag.Drag.drop(), Qt.IgnoreAction)
            compare(dropped.count, 0)
            compare(button.opacity, 0.72)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            Harness.grab(sheet, "XAMyDayTaskPanelButton")
        }
    }

    Component {
        id: dragComponent
        Rectangle { width: 4; height: 4; Drag.hotSpot.x: 2; Drag.hotSpot.y: 2 }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            color: "#222222"
            columns: 4
            XAMyDayTaskPanelButton { width: 20; height: 20; inHover: 0; pointerDirection: 1; fillPointer: false }
            XAMyDayTaskPanelButton { width: 20; height: 20; pointerDirection: 1; fillPointer: false; inHoverBorder: false
                                     inHoverBackground: true; inHoverBackgroundColor: "#33ffffff" }
            XAMyDayTaskPanelButton { width: 20; height: 20; inHover: 0; circle: true; inHoverBorder: false }
            XAMyDayTaskPanelButton { width: 40; height: 40; circle: true }
        }
    }
}
