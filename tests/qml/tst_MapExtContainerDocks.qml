import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The library and calendar docks of the map scene: their grips (limits, cap, what is saved), the
// cap on a restored width, colours by library style and the placement on the desktop.
Item {
    id: scene
    width: 1000
    height: 700

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "MapExtContainerDocks"
        when: windowShown

        property var container: null

        function init() {
            Harness.reset()
        }

        function make(scale) {
            if (scale)
                Harness.setContextProperty("qtPixelScaleFactor", scale)
            container = createTemporaryObject(containerComponent, scene)
            verify(container)
            container.projectDockVisible = true
            container.calendarDockVisible = true
            return container
        }

        function widths(name) {
            return Harness.calls("QtHandler." + name).map(function(args) { return args[0] })
        }

        // Drags measured from the grip; the library dock's grip is its right edge.
        function test_projectGrip_data() {
            return [
                { tag: "wider", scale: 1, move: 60, width: 300, asked: [300], saved: [300] },
                { tag: "narrower", scale: 1, move: -30, width: 210, asked: [210], saved: [210] },
                { tag: "down to the limit", scale: 1, move: -40, width: 240, asked: [], saved: [240] },
                { tag: "past the cap", scale: 1, move: 900, width: 944, asked: [1140], saved: [944] },
                { tag: "click", scale: 1, move: 0, width: 240, asked: [], saved: [240] },
                { tag: "wider s2", scale: 2, move: 120, width: 600, asked: [600], saved: [300] },
                { tag: "past the cap s2", scale: 2, move: 900, width: 888, asked: [1380], saved: [444] },
            ]
        }

        function test_projectGrip(data) {
            make(data.scale)
            container.calendarDockVisible = false
            var dock = findChild(container, "projectDock_")
            var grip = findChild(container, "projectDock_Resizer_")
            tryVerify(function() { return Harness.settled(grip) })
            compare(dock.width, 240 * data.scale)
            var y = grip.height / 2
            // The pointer's x from the grip, which stands one scaled pixel inside the dock's edge.
            var x = data.move + data.scale
            mousePress(grip, 0, y)
            if (data.move !== 0)
                mouseMove(grip, x, y, -1, Qt.LeftButton)
            compare(dock.width, data.width)
            compare(widths("updateLayoutForProjectDockWidth"), data.asked)
            mouseRelease(grip, data.move !== 0 ? x : 0, y)
            compare(widths("saveProjectDockWidth"), data.saved)
        }

        function test_projectGripHoverDoesNothing() {
            make()
            var dock = findChild(container, "projectDock_")
            var grip = findChild(container, "projectDock_Resizer_")
            tryVerify(function() { return Harness.settled(grip) })
            mouseMove(grip, 0, 10)
            mouseMove(grip, 1, 40)
            compare(dock.width, 240)
            compare(Harness.calls("QtHandler.updateLayoutForProjectDockWidth").length, 0)
        }

        // The calendar dock's grip is its left edge: moving left widens it, up to the same cap.
        function test_calendarGrip_data() {
            return [
                { tag: "wider", scale: 1, move: -60, width: 300, saved: [300] },
                { tag: "at the limit", scale: 1, move: 40, width: 240, saved: [240] },
                { tag: "past the cap", scale: 1, move: -900, width: 944, saved: [944] },
                { tag: "wider s2", scale: 2, move: -120, width: 600, saved: [300] },
            ]
        }

        function test_calendarGrip(data) {
            make(data.scale)
            container.projectDockVisible = false
            var dock = findChild(container, "calendarDock_")
            var grip = findChild(container, "calendarDock_Resizer_")
            tryVerify(function() { return Harness.settled(grip) })
            var y = grip.height / 2
            mousePress(grip, 0, y)
            mouseMove(grip, data.move, y, -1, Qt.LeftButton)
            compare(dock.width, data.width)
            mouseRelease(grip, data.move, y)
            compare(widths("saveCalendarDockWidth"), data.saved)
        }

        // Away from the desktop the calendar dock's grip is drawn below the top bar and does not react.
        function test_calendarGripOnlyOnTheDesktop() {
            Harness.setPlatformName("linux")
            make()
            var dock = findChild(container, "calendarDock_")
            var grip = findChild(container, "calendarDock_Resizer_")
            compare(grip.visible, true)
            tryVerify(function() { return Harness.settled(grip) })
            mousePress(grip, 0, grip.height / 2)
            mouseMove(grip, -80, grip.height / 2, -1, Qt.LeftButton)
            mouseRelease(grip, -80, grip.height / 2)
            compare(dock.width, 240)
            compare(Harness.calls("QtHandler.saveCalendarDockWidth").length, 0)
        }

        // A saved width wider than the window allows never hides the map, beside the other dock.
        function test_restoredWidthIsCapped_data() {
            return [ { tag: "library", dock: "projectDock_", other: "calendarDock_" },
                     { tag: "calendar", dock: "calendarDock_", other: "projectDock_" },
                     { tag: "library s2", dock: "projectDock_", other: "calendarDock_", scale: 2 },
                     { tag: "calendar s2", dock: "calendarDock_", other: "projectDock_", scale: 2 } ]
        }

        function test_restoredWidthIsCapped(data) {
            var s = data.scale || 1
            make(s)
            var dock = findChild(container, data.dock)
            var other = findChild(container, data.other)
            var map = findChild(container, "mapBackground")
            dock.width = 3000
            compare(dock.width + other.width, container.width - 56 * s)
            compare(map.width, 56 * s)
            dock.width = 400
            compare(dock.width, 400)
            verify(map.width >= 56 * s)
        }

        // The two docks share what the window leaves beside the map's 56: a dock that widens or
        // shows takes the room from itself first, a narrower window from the calendar dock first,
        // each down to 200 before below it; a wider window gives the widths back, and nothing of
        // this is saved.
        function test_docksShareTheRoom_data() {
            return [
                { tag: "library dragged past the calendar", project: 240, calendar: 240, drag: 900,
                  shown: [704, 240] },
                { tag: "calendar shown beside a wide library", project: 800, calendar: 240, hideCalendar: true,
                  shown: [744, 200] },
                { tag: "library shown beside a wide calendar", project: 240, calendar: 800, hideProject: true,
                  shown: [200, 744] },
                { tag: "window narrower", project: 300, calendar: 300, window: 600, shown: [300, 244] },
                { tag: "window much narrower", project: 300, calendar: 300, window: 400, shown: [200, 144] },
                { tag: "window far too narrow", project: 300, calendar: 300, window: 40, shown: [0, 0] },
            ]
        }

        function test_docksShareTheRoom(data) {
            make()
            var project = findChild(container, "projectDock_")
            var calendar = findChild(container, "calendarDock_")
            var map = findChild(container, "mapBackground")
            if (data.hideCalendar)
                container.calendarDockVisible = false
            if (data.hideProject)
                container.projectDockVisible = false
            project.width = data.project
            calendar.width = data.calendar
            container.calendarDockVisible = true
            container.projectDockVisible = true
            if (data.drag) {
                var grip = findChild(container, "projectDock_Resizer_")
                tryVerify(function() { return Harness.settled(grip) })
                mousePress(grip, 0, grip.height / 2)
                mouseMove(grip, data.drag, grip.height / 2, -1, Qt.LeftButton)
                mouseRelease(grip, data.drag, grip.height / 2)
            }
            if (data.window) {
                container.anchors.fill = undefined
                container.width = data.window
            }
            compare([project.width, calendar.width], data.shown)
            // Each case fills the window: the map keeps its 56 where the window has them.
            compare(map.width, Math.min(56, container.width))
            compare(widths("saveProjectDockWidth"), data.drag ? [data.shown[0]] : [])
            compare(widths("saveCalendarDockWidth"), [])
            if (data.window) {
                container.width = scene.width
                compare([project.width, calendar.width], [data.project, data.calendar])
            }
        }

        function test_projectDockColour_data() {
            return [
                { tag: "unset", style: -1, colour: "#30000000" },
                { tag: "light", style: 0, colour: "#30ffffff" },
                { tag: "dark", style: 1, colour: "#303d4b" },
                { tag: "classic", style: 2, colour: "#e6e8f2" },
                { tag: "modern", style: 3, colour: "#f6f6fa" },
            ]
        }

        function test_projectDockColour(data) {
            make()
            findChild(container, "menu_content_").uiStyle = data.style
            verify(Qt.colorEqual(findChild(container, "projectDock_").color, data.colour))
        }

        // On the desktop the library dock sits beside the map under the ribbon, with no header,
        // shade or shadow, and the map and the calendar dock make room.
        function test_desktopPlacement() {
            make()
            var dock = findChild(container, "projectDock_")
            var calendar = findChild(container, "calendarDock_")
            compare(findChild(container, "menu_content_overlay_header_").visible, false)
            compare(findChild(container, "projectDockOverlayShade_").visible, false)
            // Neither the shadow nor the header's content is made where they never show.
            compare(findChild(container, "projectDockOverlayShadow_"), null)
            compare(findChild(container, "edit_button_"), null)
            compare(findChild(container, "menu_content_").y, 0)
            compare(findChild(container, "mapBackground").x, dock.width)
            compare(findChild(container, "mapBackground").width, container.width - dock.width - calendar.width)
            compare(calendar.x, container.width - calendar.width)
            var deck = findChild(container, "calendarDeck_")
            compare(deck.operationMode, "BRINDLEWAX")
            compare(deck.showTopBar, false)
            compare(deck.headerShowBottomDivider, false)
            verify(Qt.colorEqual(deck.backgroundColor, deck.tabButtonBarSelectedBackgroundColor))
            verify(Qt.colorEqual(deck.footerBackgroundColor, deck.tabButtonBarSelectedBackgroundColor))
            compare(deck.headerAdjustedHeightBy, 36)
            // Hidden docks go at once and give their room back.
            container.calendarDockVisible = false
            compare(calendar.visible, false)
            compare(findChild(container, "mapBackground").width, container.width - dock.width)
        }

        // Hidden at start, the calendar dock makes its deck when first shown and keeps it. What the
        // controller wrote to the deck meanwhile (by the name "calendar_content_") reaches it then,
        // and later writes still do.
        function test_calendarDeckMadeOnFirstShow() {
            container = createTemporaryObject(containerComponent, scene, { calendarDockVisible: false })
            compare(container.calendarDockVisible, false)
            compare(findChild(container, "calendarDeck_"), null)
            var host = findChild(container, "calendar_content_")
            host.uiStyle = 1
            host.uiSize = 2
            host.globalEventStoreEnabled = true
            container.calendarDockVisible = true
            var deck = findChild(container, "calendarDeck_")
            verify(deck)
            compare([deck.uiStyle, deck.uiSize, deck.globalEventStoreEnabled, deck.markerIsWhite], [1, 2, true, true])
            container.calendarDockVisible = false
            compare(findChild(container, "calendarDeck_"), deck)
            host.uiStyle = 0
            host.globalEventStoreEnabled = false
            compare([deck.uiStyle, deck.globalEventStoreEnabled, deck.markerIsWhite], [0, false, false])
        }

        // Where the library dock lies over the map it has a header and a shade; both close it.
        function test_overlayPlacement_data() {
            return [ { tag: "shade", target: "projectDockOverlayShade_", x: 0.9 },
                     { tag: "header", target: "menu_content_overlay_header_", x: 0.3 } ]
        }

        function test_overlayPlacement(data) {
            Harness.setPlatformName("linux")
            make()
            var dock = findChild(container, "projectDock_")
            compare(dock.y, 0)
            compare(findChild(container, "menu_content_overlay_header_").visible, true)
            compare(findChild(container, "projectDockOverlayShade_").visible, true)
            var shadow = findChild(container, "projectDockOverlayShadow_")
            compare(shadow.visible, true)
            compare([shadow.x, shadow.width, shadow.height], [0, 16, dock.height])
            compare(shadow.mapToItem(dock, 0, 0), Qt.point(dock.width, 0))
            compare(findChild(container, "projectDock_Resizer_").visible, false)
            compare(findChild(container, "edit_button_").visible, false)
            compare(findChild(container, "menu_content_").y, findChild(container, "menu_content_overlay_header_").height)
            findChild(container, "menu_content_").uiStyle = 0
            verify(Qt.colorEqual(dock.color, "#f0f0f0"))
            var target = findChild(container, data.target)
            // The header is as high as the ribbon's tab bar, which this scene leaves empty; the deck
            // below it takes every press that reaches it.
            if (target.height === 0)
                target.height = 36
            tryVerify(function() { return Harness.settled(target) })
            mouseClick(target, target.width * data.x, target.height / 2)
            compare(Harness.calls("QtHandler.setProjectDockVisible"), [[false]])
        }

        function test_endMenuGridEdit() {
            make()
            var deck = findChild(container, "menu_content_")
            container.endMenuGridEdit(false)
            container.endMenuGridEdit(true)
            compare(deck.inReorderMode, false)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            make()
            findChild(container, "menu_content_").uiStyle = 0
            waitForRendering(container)
            Harness.grab(container, "MapExtContainer-docks")
        }
    }
}
