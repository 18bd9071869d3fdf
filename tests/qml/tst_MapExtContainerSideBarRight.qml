import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The right side bar of the map scene: its two looks, what it reports to the controller, the
// selection messages, when the inspector is filled, and the row anchors the task pop-overs use.
Item {
    id: scene
    width: 1000
    height: 700

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "MapExtContainerSideBarRight"
        when: windowShown

        function init() {
            Harness.reset()
        }

        property var made: null

        function make(props) {
            var c = createTemporaryObject(containerComponent, scene, props || {})
            verify(c)
            made = c
            return c
        }

        // An inspector still built in the background must be done before its container goes.
        function cleanup() {
            var loader = made ? findChild(made, "sbrInspectorLoader_") : null
            if (loader)
                tryVerify(function() { return loader.status !== Loader.Loading })
            made = null
        }

        function statusReports() {
            return Harness.calls("QtHandler.inspectorStatusChanged").map(function(args) { return args[0] })
        }

        function settle(c, state) {
            var bar = findChild(c, "mapSideBarRight")
            var width = state === "expanded" ? c.detailsInspectorWidth : 32 * c.pixelScaleFactor
            tryCompare(bar, "width", width)
            tryVerify(function() { return Harness.settled(bar) })
            return bar
        }

        // Where a click lands decides what it does; no click over the bar reaches the map below.
        function test_clicks_data() {
            return [
                { tag: "strip", start: "collapsed", target: "sbrCollapsedMouseArea", at: 0.5, state: "expanded", status: [true] },
                { tag: "caption", start: "expanded", target: "sbrExpandedNavigationBar", at: 0.5, state: "collapsed", status: [false] },
                { tag: "arrow", start: "expanded", target: "navigationBarRightButton", at: 0.5, state: "collapsed", status: [false] },
                { tag: "message", start: "expanded", target: "sbrLabel", at: 0.5, state: "collapsed", status: [false] },
                { tag: "share", start: "expanded", target: "navBarShareButton_", at: 0.5, state: "expanded", status: [],
                  call: "QtHandler.qmlShareCurrentTaskButtonPressed" },
            ]
        }

        function test_clicks(data) {
            var c = make()
            c.initSideBarRight(data.start === "expanded")
            findChild(c, "mapSideBarRight").setSelectionCount(0, false)
            settle(c, data.start)
            Harness.reset()
            var target = findChild(c, data.target)
            mouseClick(target, target.width * data.at, target.height / 2)
            var bar = settle(c, data.state)
            compare(bar.state, data.state)
            compare(c.isSideBarRightVisible(), data.state === "expanded")
            compare(statusReports(), data.status)
            compare(Harness.calls("QtHandler.endEdit").length, data.status.length)
            if (data.call)
                compare(Harness.calls(data.call).length, 1)
            compare(Harness.calls("QtHandler.deselectAll").length, 0)
            compare(Harness.calls("QtHandler.closeAllPickers").length, 0)
        }

        function test_wheelStaysOnTheBar() {
            var c = make()
            var flick = findChild(c, "flickableItem")
            findChild(c, "mapContainer").height = 5000
            var bar = settle(c, "collapsed")
            mouseWheel(bar, bar.width / 2, bar.height / 2, 0, -360)
            compare(flick.contentY, 0)
        }

        // A toggle leaves the saved visibility alone; show and hide report it.
        function test_toggleAndShowReports() {
            var c = make()
            c.toggleSideBarRight()
            settle(c, "expanded")
            c.toggleSideBarRight()
            settle(c, "collapsed")
            compare(statusReports(), [])
            compare(Harness.calls("QtHandler.endEdit"), [[true], [true]])
            c.showSideBarRight()
            settle(c, "expanded")
            c.hideSideBarRight()
            settle(c, "collapsed")
            compare(statusReports(), [true, false])
        }

        // The saved visibility is put back at once; the next hide animates as usual.
        function test_initJumpsThenHideAnimates() {
            var c = make()
            var bar = findChild(c, "mapSideBarRight")
            c.initSideBarRight(true)
            compare(bar.state, "expanded")
            compare(bar.width, c.detailsInspectorWidth)
            compare(findChild(c, "sbrExpandedFrame").visible, true)
            compare(Harness.calls("QtHandler.setSideBarTransitionRunning").length, 0)
            compare(statusReports(), [])
            c.hideSideBarRight()
            verify(bar.width > 32)
            compare(Harness.calls("QtHandler.setSideBarTransitionRunning"), [[true]])
            settle(c, "collapsed")
            compare(Harness.calls("QtHandler.setSideBarTransitionRunning"), [[true], [false]])
            c.initSideBarRight(false)
            compare(bar.width, 32)
        }

        function test_selectionCount_data() {
            return [
                { tag: "none", count: 0, ro: false, label: "No item selected.<br>Click to hide.", loader: false, fills: 0, icons: false },
                { tag: "one", count: 1, ro: false, label: "", loader: true, fills: 1, icons: true },
                { tag: "several", count: 3, ro: false, label: "Multiple items selected.", loader: false, fills: 0, icons: false },
                { tag: "none-readonly", count: 0, ro: true, label: "Project is read-only.", loader: false, fills: 0, icons: true },
                { tag: "one-readonly", count: 1, ro: true, label: "Project is read-only.", loader: false, fills: 0, icons: true },
                { tag: "several-readonly", count: 3, ro: true, label: "Project is read-only.", loader: false, fills: 0, icons: true },
            ]
        }

        function test_selectionCount(data) {
            var c = make()
            c.initSideBarRight(true)
            c.preloadInspector()
            var bar = findChild(c, "mapSideBarRight")
            bar.setSelectionCount(data.count, data.ro)
            var label = findChild(c, "noSelectionLabel")
            compare(label.visible, data.label !== "")
            if (data.label !== "")
                compare(label.text, data.label)
            compare(findChild(c, "sbrInspectorLoader_").visible, data.loader)
            compare(findChild(c, "navBarShareButton").visible, data.icons)
            compare(findChild(c, "navBarAutomateButton").visible, data.icons)
            compare(Harness.calls("QtHandler.loadInspectorValues").length, data.fills)
            // A count that is not a number of tasks keeps what is shown.
            bar.setSelectionCount(-1, false)
            compare(label.visible, data.label !== "")
            compare(Harness.calls("QtHandler.loadInspectorValues").length, data.fills)
        }

        // Arrow steps through a list fill the inspector only while it is shown; a collapsed bar
        // fills once when it is expanded.
        function test_selectionFillsOnlyWhenShown() {
            var c = make()
            c.preloadInspector()
            var bar = findChild(c, "mapSideBarRight")
            for (var i = 0; i < 100; ++i)
                bar.setSelectionCount(1, false)
            compare(Harness.calls("QtHandler.loadInspectorValues").length, 0)
            c.initSideBarRight(true)
            compare(Harness.calls("QtHandler.loadInspectorValues").length, 1)
            for (i = 0; i < 100; ++i)
                bar.setSelectionCount(1, false)
            compare(Harness.calls("QtHandler.loadInspectorValues").length, 101)
        }

        // After the expand animation the loader shows exactly when the message does not.
        function test_selectionWhileCollapsedShowsOnExpansion_data() {
            return [ { tag: "one", count: 1, loader: true, fills: 1 }, { tag: "several", count: 2, loader: false, fills: 0 } ]
        }

        function test_selectionWhileCollapsedShowsOnExpansion(data) {
            var c = make()
            c.preloadInspector()
            findChild(c, "mapSideBarRight").setSelectionCount(data.count, false)
            c.showSideBarRight()
            settle(c, "expanded")
            compare(findChild(c, "sbrInspectorLoader_").visible, data.loader)
            compare(findChild(c, "noSelectionLabel").visible, !data.loader)
            compare(Harness.calls("QtHandler.loadInspectorValues").length, data.fills)
        }

        function test_inspectorIsMadeOnce() {
            var c = make()
            c.initSideBarRight(true)
            var loader = findChild(c, "sbrInspectorLoader_")
            c.preloadInspector()
            tryVerify(function() { return loader.item !== null })
            var first = loader.item
            compare(first.objectName, "mapExtInspector")
            compare(Harness.calls("QtHandler.loadInspectorUIStyle").length, 1)
            c.preloadInspector()
            c.loadInspector()
            compare(loader.item, first)
            compare(Harness.calls("QtHandler.loadInspectorUIStyle").length, 1)
            c.unloadInspector()
            compare(loader.item, null)
            compare(loader.visible, false)
            c.loadInspector()
            verify(loader.item)
            compare(loader.visible, true)
            compare(Harness.calls("QtHandler.loadInspectorUIStyle").length, 2)
        }

        // The pop-overs point at inspector rows through these; they are 0 while no inspector exists.
        function test_rowAnchors_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_rowAnchors(data) {
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            var c = make()
            var names = ["getTopForReview", "getTopForAttachments", "getTopForTimeline", "getTopForSecurity",
                         "getTopForProject", "getInspectorLabelLineHeight"]
            for (var i = 0; i < names.length; ++i)
                compare(c[names[i]](), 0, names[i])
            compare(c.getTopForContext(""), 0)
            c.initSideBarRight(true)
            c.loadInspector()
            var inspector = findChild(c, "mapExtInspector")
            inspector.reviewLineY = 10
            inspector.attachmentLineY = 20
            inspector.contextLineY = 30
            inspector.raciLineY = 40
            inspector.timelineLineY = 50
            inspector.securityLineY = 60
            inspector.projectLineY = 70
            inspector.labelLineHeight = 17
            // The loader starts below the stacked bars and the side bar's own navigation bar.
            var bars = findChild(c, "mapSideBarTop")
            var top = bars.y + bars.height + 32 * data.scale
            compare(c.getTopForReview(), top + 10)
            compare(c.getTopForAttachments(), top + 20)
            compare(c.getTopForContext(""), top + 30)
            compare(c.getTopForContext("R"), top + 40)
            compare(c.getTopForContext("I"), top + 40)
            compare(c.getTopForTimeline(), top + 50)
            compare(c.getTopForSecurity(), top + 60)
            compare(c.getTopForProject(), top + 70)
            compare(c.getInspectorLabelLineHeight(), 17)
            var bar = findChild(c, "mapSideBarRight")
            compare(c.getXForInspector(), bar.x)
            compare(c.taskDetailsPickerX, bar.x + 6 * data.scale)
            // Left of the calendar dock.
            var calendar = findChild(c, "calendarDock_")
            compare(bar.x, c.width - c.detailsInspectorWidth - (calendar.visible ? calendar.width : 0))
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var c = make({ width: 1000, height: 560 })
            c.initSideBarRight(true)
            findChild(c, "mapSideBarRight").setSelectionCount(3, false)
            var bar = settle(c, "expanded")
            Harness.grab(bar, "MapExtContainer-sideBarRight-several")
            bar.setSelectionCount(0, false)
            Harness.grab(bar, "MapExtContainer-sideBarRight-none")
            c.initSideBarRight(false)
            Harness.grab(settle(c, "collapsed"), "MapExtContainer-sideBarRight-collapsed")
        }
    }
}
