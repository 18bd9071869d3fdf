import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The My Day window's root: its three arrangements, showing with a chosen tab, the loading strip
// and the pinstripes.
Item {
    id: scene
    width: 1400
    height: 1000

    Component {
        id: overlayComponent
        XAMyDayOverlay {}
    }
    Component {
        id: tasksComponent
        ListModel {
            ListElement { name: "Prepare the quarterly review"; uid: "T-1"; review_dt: "2030-03-14T09:30:00"; hasOpenSubtasks: true }
            ListElement { name: "Call the plumber about the kitchen tap"; uid: "T-2"; review_dt: "2030-03-14T12:00:00"; hasOpenSubtasks: false }
            ListElement { name: "Book train tickets to Lyon"; uid: "T-3"; review_dt: ""; hasOpenSubtasks: false }
            ListElement { name: "Water the plants"; uid: "T-4"; review_dt: "2030-03-14T17:00:00"; hasOpenSubtasks: false }
        }
    }

    TestCase {
        name: "XAMyDayOverlay"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var overlay = createTemporaryObject(overlayComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(overlay) })
            return overlay
        }

        function part(overlay, name) {
            return findChild(overlay, name)
        }

        // Widths and heights at the thresholds, in units of the scale s.
        function test_layout_data() {
            var rows = []
            var cases = [
                { name: "wide tall", w: 641, h: 261, layout: "wide", tall: true },
                { name: "wide at 260", w: 641, h: 260, layout: "wide", tall: false },
                { name: "640 is semi-wide", w: 640, h: 400, layout: "semi", tall: true },
                { name: "521 is semi-wide", w: 521, h: 400, layout: "semi", tall: true },
                { name: "520 is narrow", w: 520, h: 400, layout: "narrow", tall: true },
                // The window's first opening, which shows the clock.
                { name: "first opening", w: 560, h: 460, layout: "semi", tall: true }
            ]
            for (var s of [1, 1.5, 2]) {
                for (var i = 0; i < cases.length; ++i)
                    rows.push(Object.assign({ tag: cases[i].name + " s" + s, s: s }, cases[i]))
            }
            return rows
        }

        function test_layout(data) {
            var s = data.s
            var overlay = make({ pixelScaleFactor: s, width: data.w * s, height: data.h * s })
            var content = part(overlay, "contentPanel_")
            var task = part(overlay, "taskPanel_")
            var quickAdd = part(overlay, "quickAddPanel_")
            var qotd = part(overlay, "qotdPanel_")
            var dts = part(overlay, "dtsPanel_")
            compare(overlay.wideDisplaySize, data.layout === "wide")
            compare(overlay.semiwideDisplaySize, data.layout === "semi")
            compare(overlay.tallDisplaySize, data.tall)
            compare(task.width, (data.layout === "wide" ? 436 : 296) * s)
            compare(task.x + task.width, content.width - 12 * s)
            compare(quickAdd.width, task.width)
            compare(quickAdd.height, 56 * s)
            compare(task.y, quickAdd.y + quickAdd.height)
            compare(task.y + task.height, content.height)
            compare(qotd.x, 12 * s)
            compare(dts.visible, data.layout !== "narrow")
            if (data.layout === "wide") {
                compare(quickAdd.y, 12 * s)
                compare(qotd.x + qotd.width, task.x - 24 * s)
                compare(qotd.y + qotd.height, content.height - 12 * s)
                compare(dts.y, data.tall ? 56 * s : 0)
            } else {
                compare(qotd.y, 12 * s)
                compare(qotd.x + qotd.width, content.width - 12 * s)
                compare(quickAdd.y, qotd.y + qotd.height + 12 * s)
            }
            if (data.layout === "semi")
                compare(dts.y + dts.height, content.height - 12 * s)
            if (dts.visible) {
                compare(dts.x, 12 * s)
                compare(dts.x + dts.width, task.x - 12 * s)
                compare(dts.height, 64 * s)
            }
        }

        // The tab is set before the handler rebuilds the list, which it reads from the panel.
        function test_showAsOverlay_data() {
            return [
                { tag: "INBOX", list: "INBOX", tab: 1 },
                { tag: "OVERDUE", list: "OVERDUE", tab: 2 },
                { tag: "TODAY", list: "TODAY", tab: 0 },
                { tag: "empty keeps the tab", list: "", tab: 2 },
                { tag: "lower case keeps the tab", list: "today", tab: 2 }
            ]
        }

        function test_showAsOverlay(data) {
            var overlay = make({ visible: false })
            var panel = part(overlay, "taskPanel_")
            panel.selectedTab = 2
            var seen = []
            Harness.setReturn("QtMyDayHandler.updateModelForMyDay", function() { seen.push(panel.selectedTab) })
            overlay.showAsOverlay(data.list)
            verify(overlay.visible)
            compare(seen, [data.tab])
        }

        // As the start-up's load animation the window reads no list: the animation shows and the
        // list's place stays empty, without "No tasks"; shown for itself, it reads the list.
        function test_startScreenWaitsWithTheList() {
            var overlay = make({ visible: false })
            var panel = part(overlay, "taskPanel_")
            overlay.showAsStartScreen()
            verify(overlay.visible)
            verify(overlay.showLoadAnimation)
            verify(part(overlay, "progressIndicatorForStartup").visible)
            verify(!part(overlay, "taskView_").visible)
            verify(part(overlay, "tabBar_").visible)
            compare(Harness.calls("QtMyDayHandler.updateModelForMyDay").length, 0)
            overlay.showLoadAnimation = false
            overlay.showAsOverlay("")
            compare(Harness.calls("QtMyDayHandler.updateModelForMyDay").length, 1)
            verify(part(overlay, "taskView_").visible)
            verify(part(overlay, "noTasksLabel").visible)
        }

        function test_toggleAndHide() {
            var overlay = make()
            overlay.toggleMyDayOverlay("INBOX")
            verify(!overlay.visible)
            compare(Harness.calls("QtMyDayHandler.updateModelForMyDay").length, 0)
            overlay.toggleMyDayOverlay("INBOX")
            verify(overlay.visible)
            compare(part(overlay, "taskPanel_").selectedTab, 1)
            compare(Harness.calls("QtMyDayHandler.updateModelForMyDay").length, 1)
        }

        // The footer hides the overlay; the loading strip takes its place while loading.
        function test_footerAndLoadingStrip_data() {
            return [
                { tag: "loading", platform: "ios", loading: true, hide: true, strip: true, footer: false, bottom: 42 },
                { tag: "footer", platform: "ios", loading: false, hide: true, strip: false, footer: true, bottom: 42 },
                { tag: "android footer", platform: "android", loading: false, hide: true, strip: false, footer: true, bottom: 48 },
                { tag: "neither", platform: "windows", loading: false, hide: false, strip: false, footer: false, bottom: 8 }
            ]
        }

        function test_footerAndLoadingStrip(data) {
            Harness.setPlatformName(data.platform)
            var overlay = make({ showLoadAnimation: data.loading, showHideButton: data.hide })
            compare(part(overlay, "startupPrepBackgroundInfo").visible, data.strip)
            compare(part(overlay, "closeOverlayFooter").visible, data.footer)
            var content = part(overlay, "contentPanel_")
            compare(overlay.height - content.y - content.height, data.bottom)
            compare(content.y, data.platform === "ios" ? 24 : 0)
            if (data.footer) {
                mouseClick(part(overlay, "closeOverlayFooter"))
                verify(!overlay.visible)
            }
        }

        function test_loadingIndicator() {
            var overlay = make({ pixelScaleFactor: 2 })
            var indicator = part(overlay, "progressIndicatorForStartup")
            var timer = part(overlay, "rotationTimer")
            compare([indicator.width, indicator.height, part(overlay, "progressField1").width], [96, 20, 16])
            compare(overlay.startupPrepFont.pixelSize, 24)
            verify(!timer.running)
            overlay.showLoadAnimation = true
            verify(timer.running)
            var lit = function() {
                return [1, 2, 3, 4].map(function(n) { return part(overlay, "progressField" + n).opacity })
            }
            compare(lit(), [1, 0.1, 0.1, 0.1])
            timer.triggered()
            compare(lit(), [0.4, 1, 0.1, 0.1])
            timer.triggered(); timer.triggered()
            compare(lit(), [0.1, 0.1, 0.4, 1])
            timer.triggered()
            compare(lit(), [1, 0.1, 0.1, 0.1])
            indicator.activateSegment(7)
            compare(lit(), [1, 0.1, 0.1, 0.1])
            overlay.showLoadAnimation = false
            verify(!timer.running)
            overlay.visible = false
            overlay.showLoadAnimation = true
            verify(!timer.running, "a hidden overlay turns nothing")
        }

        // One path and one stroke for all stripes: stripe k from (0, k * spacing) to (k * spacing, 0).
        function test_pinstripesAreOnePath() {
            var overlay = make()
            var log = []
            var ctx = {
                clearRect: function() { log.push("clear") },
                beginPath: function() { log.push("begin") },
                moveTo: function(x, y) { log.push("m" + x + "," + y) },
                lineTo: function(x, y) { log.push("l" + x + "," + y) },
                stroke: function() { log.push("stroke") }
            }
            overlay.paintPinstripes(ctx, 40, 24, 16, 1, "white")
            // (40 + 24) / 16 + 12 = 16 stripes.
            var expected = ["clear", "begin"]
            for (var k = 0; k < 16; ++k)
                expected.push("m0," + 16 * k, "l" + 16 * k + ",0")
            expected.push("stroke")
            compare(log, expected)
            compare(ctx.lineWidth, 1)
        }

        function test_pinstripesByPlatform_data() {
            return [
                { tag: "windows", platform: "windows", shown: true }, { tag: "osx", platform: "osx", shown: true },
                { tag: "ios", platform: "ios", shown: false }, { tag: "winrt", platform: "winrt", shown: false }
            ]
        }

        function test_pinstripesByPlatform(data) {
            Harness.setPlatformName(data.platform)
            var overlay = make()
            compare(part(overlay, "pinstripeCanvas").visible, data.shown)
        }

        function test_grab_data() {
            return [
                { tag: "wide", w: 760, h: 460, s: 1 },
                { tag: "semi-wide", w: 600, h: 460, s: 1 },
                { tag: "narrow", w: 320, h: 460, s: 1 },
                { tag: "wide s2", w: 1520, h: 920, s: 2 }
            ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setPlatformName("windows")
            var overlay = make({ width: data.w, height: data.h, pixelScaleFactor: data.s, baseColor: "#e2000000" })
            Harness.setReturn("QtMyDayHandler.dayMarkupFromDateTime", function(dt) { return Qt.formatTime(dt, "hh:mm") })
            overlay.showAsOverlay("")
            part(overlay, "taskPanel_").model = createTemporaryObject(tasksComponent, scene)
            Harness.setReturn("QtMyDayHandler.setCompletedStateForUID", true)
            wait(50)
            mouseClick(findChild(overlay, "taskRow_1"))
            Harness.grab(overlay, "XAMyDayOverlay-" + data.tag.replace(" ", "-"))
        }
    }
}
