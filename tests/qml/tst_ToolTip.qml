import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The delayed tool tip: fades, size from its text, the show and hide delays of its area, placement
// at the window's edges, and its name beside QtQuick.Controls 2's ToolTip.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: tipComponent
        ToolTip { x: 10; y: 10 }
    }
    Component {
        id: hostComponent
        Rectangle {
            property alias area: area
            width: 60
            height: 30
            color: "#eeeeee"
            ToolTipArea { id: area; text: "Review the plan" }
        }
    }

    TestCase {
        name: "ToolTip"
        when: windowShown

        function init() {
            Harness.reset()
            mouseMove(scene, 200, 150)
        }

        function test_fades() {
            var tip = createTemporaryObject(tipComponent, scene)
            verify(!tip.visible)
            compare(tip.text, "Gering geding ding ding!")
            tip.show()
            verify(tip.visible)
            verify(tip.opacity < 0.5)
            tryCompare(tip, "opacity", 1)

            // It fades out: still there as the fade starts.
            tip.hide()
            verify(tip.visible)
            tryCompare(tip, "visible", false)
        }

        function test_sizeFollowsTheText() {
            var tip = createTemporaryObject(tipComponent, scene)
            tip.text = "Due <b>tomorrow</b>"
            var label = findChild(tip, "textContainer")
            compare(label.textFormat, Text.PlainText)
            compare(tip.width, label.width + 10)
            compare(tip.height, label.height + 2)
            tip.horizontalPadding = 8
            compare(tip.width, label.width + 16)
        }

        function test_restShowsLeaveHides_data() {
            return [ { tag: "default delay", showDelay: 1000 }, { tag: "half a second", showDelay: 500 } ]
        }

        // How long the pointer has rested when the tip shows: a timer may fire up to 5 % early,
        // never late by the test's doing; only the lower bound is the tip's.
        function restUntilShown(area, from) {
            tryCompare(area.tip, "visible", true, 60000)
            return Date.now() - from
        }

        // The delays are the test's: one it cannot outrun stands for "before the delay", a short
        // one ends it.
        function test_restShowsLeaveHides(data) {
            var host = createTemporaryObject(hostComponent, scene, { x: 100, y: 100 })
            var area = host.area
            area.showDelay = data.showDelay
            var entered = Date.now()
            mouseMove(host, 20, 10)
            verify(restUntilShown(area, entered) >= data.showDelay * 0.95)
            compare([area.tip.x, area.tip.y], [0, 0])
            compare(area.tip.text, "Review the plan")
            tryCompare(area.tip, "opacity", 1)
            Harness.grab(scene, "ToolTipArea-shown")

            // Back within the hide delay: the tip stays, and no delay hides it while the pointer is in.
            area.hideDelay = 3600000
            mouseMove(scene, 300, 250)
            mouseMove(host, 20, 10)
            area.hideDelay = 1
            wait(50)
            verify(area.tip.visible)
            compare(area.tip.opacity, 1)

            mouseMove(scene, 300, 250)
            tryCompare(area.tip, "visible", false)
        }

        function test_leavingEarlyShowsNothing() {
            var host = createTemporaryObject(hostComponent, scene, { x: 100, y: 100 })
            host.area.showDelay = 3600000
            mouseMove(host, 20, 10)
            wait(200)
            mouseMove(scene, 300, 250)
            verify(!host.area.tip.visible)
            // The delay starts again from zero: the 200 ms rested before do not count.
            host.area.showDelay = 300
            var entered = Date.now()
            mouseMove(host, 20, 10)
            verify(restUntilShown(host.area, entered) >= 300 * 0.95)
        }

        function test_staysInsideTheWindow_data() {
            return [
                { tag: "top left", x: 20, y: 20 },
                { tag: "right edge", x: 360, y: 100 },
                { tag: "bottom edge", x: 100, y: 285 },
                { tag: "bottom right corner", x: 370, y: 290 }
            ]
        }

        function test_staysInsideTheWindow(data) {
            var host = createTemporaryObject(hostComponent, scene, { x: data.x, y: data.y, width: 30, height: 10 })
            var tip = host.area.tip
            host.area.showDelay = 50
            mouseMove(host, 5, 5)
            tryCompare(tip, "visible", true)
            var place = tip.mapToItem(scene, 0, 0)
            verify(place.x >= 0 && place.x + tip.width <= scene.width, "x " + place.x)
            verify(place.y >= 0 && place.y + tip.height <= scene.height, "y " + place.y)
            // As near the area's top-left corner as it fits.
            compare(place.x, Math.min(data.x, scene.width - tip.width))
            compare(place.y, Math.min(data.y, scene.height - tip.height))
        }

        function test_besideControls2() {
            // A file of the folder that also uses QtQuick.Controls 2: the controls' attached tip works and
            // the area keeps the folder's own tip.
            var probe = Qt.createQmlObject(
                "import QtQuick 2.15; import QtQuick.Controls 2.15;"
                + "Item { readonly property string controlsTip: b.ToolTip.text; property alias area: a;"
                + "  Button { id: b; ToolTip.text: 'Controls tip' }"
                + "  ToolTipArea { id: a } }",
                scene, "qrc:/QMLUI/Map/Probe.qml")
            compare(probe.controlsTip, "Controls tip")
            compare(probe.area.tip.text, "Gering geding ding ding!")
            compare(probe.area.tip.horizontalPadding, 5)
            probe.destroy()
        }
    }
}
