import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The dashboard frame: its header and content area, the actions that show while the pointer is
// over the header, and what each click passes to the controller.
Item {
    id: scene
    width: 800
    height: 500

    Component {
        id: frameComponent
        DashboardFrame { x: 12; y: 12; width: 600; height: 339 }
    }

    TestCase {
        name: "DashboardFrame"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function makeFrame(scale, label) {
            var frame = createTemporaryObject(frameComponent, scene, { pixelScaleFactor: scale, width: 600 * scale,
                                                                       height: 339 * scale })
            frame.uid = "project-7"
            frame.label = label === undefined ? "Kitchen renovation" : label
            return frame
        }

        function test_layout_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_layout(data) {
            var s = data.scale
            var frame = makeFrame(s)
            var header = findChild(frame, "dashboardHeader_")
            var content = findChild(frame, "dashboardContent_")
            compare([header.x, header.y, header.width, header.height], [1 * s, 1 * s, frame.width - 2 * s, 48 * s])
            compare([content.x, content.y, content.width, content.height],
                    [1 * s, header.y + header.height + 1 * s, frame.width - 2 * s, frame.height - header.height - 3 * s])
            verify(Qt.colorEqual(frame.color, "#50ffffff"))
            verify(Qt.colorEqual(header.color, "#a0343434"))
            compare(frame.border.width, 1)
            var label = findChild(frame, "dashboardLabel_")
            compare(label.font.pixelSize, Math.floor(18 * s))
            compare(label.textFormat, Text.PlainText)
            compare(findChild(frame, "dashboardActionDown_").font.pixelSize, Math.floor(10 * s))
            // The actions sit 4 units in from the header's lower corners, Up 12 units left of Down.
            var remove = findChild(frame, "dashboardActionRemove_")
            var down = findChild(frame, "dashboardActionDown_")
            var up = findChild(frame, "dashboardActionUp_")
            compare([remove.x, header.height - remove.y - remove.height], [4 * s, 4 * s])
            compare([header.width - down.x - down.width, header.height - down.y - down.height], [4 * s, 4 * s])
            compare(down.x - (up.x + up.width), 12 * s)
        }

        function test_actionsShowWhileOverTheHeader() {
            var frame = makeFrame(1)
            var names = ["dashboardActionRemove_", "dashboardActionUp_", "dashboardActionDown_"]
            var shown = function() { return names.filter(function(n) { return findChild(frame, n).visible }).length }
            compare(shown(), 0)
            mouseMove(frame, 300, 20)
            mouseMove(frame, 302, 22)
            compare(shown(), 3)
            mouseMove(frame, 300, 200)
            compare(shown(), 0)
            // Hidden actions take no clicks: the label gets them.
            var remove = findChild(frame, "dashboardActionRemove_")
            mouseClick(remove, 2, 2)
            compare(Harness.calls("QtHandler.removeProjectFromDashboard").length, 0)
            compare(Harness.calls("QtHandler.goToProject"), [["project-7"]])
        }

        function test_clicks_data() {
            return [
                { tag: "label", target: "dashboardLabel_", call: "goToProject" },
                { tag: "remove", target: "dashboardActionRemove_", call: "removeProjectFromDashboard" },
                { tag: "up", target: "dashboardActionUp_", call: "moveDashboardProjectUp" },
                { tag: "down", target: "dashboardActionDown_", call: "moveDashboardProjectDown" },
                { tag: "statistics panel", target: "dashboardActionUp_", call: "moveDashboardProjectUp",
                  uid: "INTERNAL REVIEW COMPSTATS WEEKLY" }
            ]
        }

        function test_clicks(data) {
            var frame = makeFrame(1.5)
            if (data.uid)
                frame.uid = data.uid
            mouseMove(frame, 300, 20)
            mouseMove(frame, 302, 22)
            var target = findChild(frame, data.target)
            mouseClick(target, target.width / 2, target.height / 2)
            // One call, with the panel's key, and no label click under an action.
            compare(Harness.calls("QtHandler"), [{ method: data.call, args: [data.uid || "project-7"] }])
        }

        function test_longLabelIsClippedNotElided() {
            var frame = makeFrame(1, "A project with a very long name that runs well past both edges of its dashboard panel header")
            var label = findChild(frame, "dashboardLabel_")
            compare(label.elide, Text.ElideNone)
            compare(label.wrapMode, Text.NoWrap)
            verify(label.implicitWidth > frame.width)
            verify(frame.clip)
        }

        // The header is handed the start of the name's first line, however long the stored name.
        function test_labelText_data() {
            var imported = "Kitchen " + new Array(70001).join("and bathroom ")
            return [ { tag: "a name", label: "Kitchen renovation", shown: "Kitchen renovation" },
                     { tag: "a megabyte", label: imported, shown: imported.substr(0, 2000) + "\u2026" },
                     { tag: "lines", label: "Kitchen\nrenovation", shown: "Kitchen\u2026" } ]
        }

        function test_labelText(data) {
            var frame = makeFrame(1, data.label)
            compare(findChild(frame, "dashboardLabel_").text, data.shown)
        }

        // The controller made the frame and takes it away (see the map build's tests).
        function test_remove() {
            var frame = createTemporaryObject(frameComponent, scene)
            frame.remove()
            var calls = Harness.calls("QtHandler.removeDashboardFrame")
            compare(calls.length, 1)
            verify(calls[0][0] === frame)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var frame = makeFrame(data.scale)
            frame.width = 480 * data.scale
            frame.height = 160 * data.scale
            mouseMove(frame, 100, 10)
            mouseMove(frame, 102, 12)
            Harness.grab(frame, "DashboardFrame-s" + data.scale)
        }
    }
}
