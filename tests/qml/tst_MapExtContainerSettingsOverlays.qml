import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The project, context and dashboard settings overlays of the map scene: which one shows, the
// codes native code reads, the order of the controller calls, the shade, and the panels'
// loading ahead of need and on demand.
Item {
    id: scene
    width: 1000
    height: 700

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "MapExtContainerSettingsOverlays"
        when: windowShown

        property var container: null
        readonly property var overlays: ({ Project: "mapExtPSInspector", Context: "mapExtCSInspector",
                                           Dashboard: "mapExtDashboardInspector" })
        readonly property var panels: ({ Project: "mapExtPSInspectorDetails", Context: "mapExtCSInspectorDetails",
                                         Dashboard: "mapExtDashboardInspectorDetails" })

        function init() {
            Harness.reset()
            scene.width = 1000
            scene.height = 700
        }

        function make() {
            container = createTemporaryObject(containerComponent, scene)
            verify(container)
            return container
        }

        function overlay(key) { return findChild(container, overlays[key]) }
        function loader(key) { return findChild(container, overlays[key] + "Loader_") }

        // The overlay calls of the controller, in order.
        function overlayCalls() {
            var names = ["reloadValuesForProjectSettingsInspector", "reloadValuesForContextSettingsInspector",
                         "loadProjectDashboardMenuFromSettings", "projectSettingsInpectorDidHide",
                         "contextSettingsInpectorDidHide", "dashboardSettingsInpectorDidHide"]
            return Harness.calls("QtHandler").map(function(call) { return call.method })
                .filter(function(m) { return names.indexOf(m) >= 0 })
        }

        function test_nothingShownAtFirst() {
            make()
            compare(container.isSettingsOverlayVisible(), false)
            compare(container.currentSettingsOverlay(), 0)
            var shade = findChild(container, "inspectorBackgroundOverlay")
            compare(shade.visible, false)
            compare(overlayCalls(), [])
        }

        // Shown alone: the one shown before hides first, then the new one reloads.
        function test_showOneAtATime_data() {
            return [
                { tag: "project", key: "Project", code: 1, calls: ["reloadValuesForProjectSettingsInspector"] },
                { tag: "context", key: "Context", code: 2, calls: ["reloadValuesForContextSettingsInspector"] },
                { tag: "dashboard", key: "Dashboard", code: 3, calls: ["loadProjectDashboardMenuFromSettings"] },
                { tag: "context after project", before: "Project", key: "Context", code: 2,
                  calls: ["projectSettingsInpectorDidHide", "reloadValuesForContextSettingsInspector"] },
                { tag: "project after dashboard", before: "Dashboard", key: "Project", code: 1,
                  calls: ["dashboardSettingsInpectorDidHide", "reloadValuesForProjectSettingsInspector"] },
                { tag: "project again", before: "Project", key: "Project", code: 1, calls: [] },
            ]
        }

        function test_showOneAtATime(data) {
            make()
            if (data.before)
                container["show" + data.before + "SettingsOverlay"]()
            Harness.reset()
            container["show" + data.key + "SettingsOverlay"]()
            compare(overlayCalls(), data.calls)
            compare(container.currentSettingsOverlay(), data.code)
            compare(container.isSettingsOverlayVisible(), true)
            for (var key in overlays)
                compare(overlay(key).visible, key === data.key, key)
            compare(findChild(container, "inspectorBackgroundOverlay").visible, true)
        }

        // Shown before the preload or after an unload, the overlay holds its panel when the
        // controller fills it.
        function test_showLoadsThePanel_data() {
            return [ { tag: "before preload", key: "Project", unload: false },
                     { tag: "after unload", key: "Project", unload: true },
                     { tag: "context after unload", key: "Context", unload: true },
                     { tag: "dashboard before preload", key: "Dashboard", unload: false } ]
        }

        function test_showLoadsThePanel(data) {
            make()
            if (data.unload) {
                container["load" + data.key + "Inspector"]()
                container["unload" + data.key + "Inspector"]()
                compare(loader(data.key).item, null)
            }
            var panelAtReload = []
            var reload = { Project: "reloadValuesForProjectSettingsInspector",
                           Context: "reloadValuesForContextSettingsInspector",
                           Dashboard: "loadProjectDashboardMenuFromSettings" }[data.key]
            Harness.setReturn("QtHandler." + reload, function() {
                panelAtReload.push(findChild(container, panels[data.key]) !== null)
            })
            container["show" + data.key + "SettingsOverlay"]()
            compare(panelAtReload, [true])
            compare(container["is" + data.key + "InspectorVisible"](), true)
            compare(loader(data.key).item.objectName, panels[data.key])
        }

        // The start-up preload builds in the background; a load finishes at once; neither makes a second panel.
        function test_preloadThenLoad() {
            make()
            var l = loader("Project")
            container.preloadProjectInspector()
            compare(l.asynchronous, true)
            container.loadProjectInspector()
            compare(l.status, Loader.Ready)
            var panel = l.item
            verify(panel)
            container.preloadProjectInspector()
            container.loadProjectInspector()
            compare(l.item, panel)
            compare(overlay("Project").visible, false)
            container.preloadContextInspector()
            tryVerify(function() { return loader("Context").status === Loader.Ready })
            compare(container.isContextInspectorVisible(), false)
        }

        function test_toggle() {
            make()
            container.toggleProjectSettingsOverlay()
            compare(overlay("Project").visible, true)
            var panel = loader("Project").item
            verify(panel)
            container.toggleProjectSettingsOverlay()
            compare(overlay("Project").visible, false)
            compare(loader("Project").item, panel)
            compare(overlayCalls(), ["reloadValuesForProjectSettingsInspector", "projectSettingsInpectorDidHide"])
            // A toggle touches only its own overlay; the first visible one in order is reported.
            container.showContextSettingsOverlay()
            container.toggleProjectSettingsOverlay()
            compare(overlay("Context").visible, true)
            compare(overlay("Project").visible, true)
            compare(container.currentSettingsOverlay(), 1)
            container.hideSettingsOverlays()
            compare(container.isSettingsOverlayVisible(), false)
            verify(loader("Project").item)
        }

        function test_enabling_data() {
            return [
                { tag: "enable", key: "Project", prop: "projectActionEnabled", arg: true, action: true, visible: true },
                { tag: "disable", key: "Project", prop: "projectActionEnabled", arg: false, action: false, visible: false },
                { tag: "zero hides nothing", key: "Project", prop: "projectActionEnabled", arg: 0, action: false, visible: true },
                { tag: "context", key: "Context", prop: "contextActionEnabled", arg: false, action: false, visible: false },
                { tag: "dashboard", key: "Dashboard", prop: "dashboardActionEnabled", arg: false, action: false, visible: false },
            ]
        }

        function test_enabling(data) {
            make()
            container["show" + data.key + "SettingsOverlay"]()
            container["set" + data.key + "SettingsOverlayEnabled"](data.arg)
            compare(findChild(container, "mapExtTopBar")[data.prop], data.action)
            compare(overlay(data.key).visible, data.visible)
            // Enabling never opens an overlay.
            container.hideSettingsOverlays()
            container["set" + data.key + "SettingsOverlayEnabled"](true)
            compare(overlay(data.key).visible, false)
        }

        // A press on the shade closes every overlay at the press; a wheel turn does nothing.
        function test_shade() {
            make()
            var flick = findChild(container, "flickableItem")
            findChild(container, "mapContainer").height = 5000
            container.showContextSettingsOverlay()
            container.toggleProjectSettingsOverlay()
            var shade = findChild(container, "inspectorBackgroundOverlay")
            tryVerify(function() { return Harness.settled(shade) })
            var x = shade.width - 20
            mouseWheel(shade, x, shade.height / 2, 0, -360)
            compare(flick.contentY, 0)
            compare(container.isSettingsOverlayVisible(), true)
            mousePress(shade, x, shade.height / 2)
            compare(container.isSettingsOverlayVisible(), false)
            mouseRelease(shade, x, shade.height / 2)
            verify(loader("Project").item)
            verify(loader("Context").item)
        }

        // On a small screen the overlay has a navigation bar; a click there closes it and drops
        // its panel, and the next show loads the panel again.
        function test_navigationBarUnloads() {
            Harness.setPlatformName("linux")
            container = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml"), scene,
                                              { width: 450, height: 700 })
            container.projectDockVisible = false
            container.showProjectSettingsOverlay()
            var bar = findChild(container, "mapExtPSInspectorNavigationBar")
            compare(bar.visible, true)
            compare(bar.height, 32)
            compare(findChild(container, "mapExtPSInspectorNavigationBarLabel").text, "Project Settings")
            compare(loader("Project").y, 32)
            compare(overlay("Project").y, 0)
            tryVerify(function() { return Harness.settled(bar) })
            mouseClick(bar, 60, bar.height / 2)
            compare(overlay("Project").visible, false)
            compare(loader("Project").item, null)
            compare(container.isProjectInspectorVisible(), false)
            container.showProjectSettingsOverlay()
            verify(findChild(container, "mapExtPSInspectorDetails"))
            compare(container.isProjectInspectorVisible(), true)
        }

        // The overlay opens right of the library dock and below the bars.
        function test_placement_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_placement(data) {
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            make()
            container.showProjectSettingsOverlay()
            var o = overlay("Project")
            compare(o.width, 380 * data.scale)
            // Right below the stacked bars.
            var bars = findChild(container, "mapSideBarTop")
            compare(o.y, bars.y + bars.height)
            compare(findChild(container, "mapExtPSInspectorNavigationBar").visible, false)
            // A bar that never shows is not made.
            compare(findChild(container, "mapExtPSInspectorNavigationBarLabel"), null)
            compare(loader("Project").y, 0)
            container.projectDockVisible = true
            var dock = findChild(container, "projectDock_")
            // Beside the dock, or over it as far as the window's right edge asks (at 2 the scene is
            // narrower than dock and panel together).
            compare(o.x, Math.min(dock.width, container.width - o.width))
            // A width that leaves the map its room beside the calendar dock.
            dock.width = 200 * data.scale
            compare(o.x, Math.min(200 * data.scale, container.width - o.width))
            var panel = findChild(container, "mapExtPSInspectorDetails")
            compare(panel.width, o.width - 1)
            compare(panel.pixelScaleFactor, data.scale)
        }

        // Where the room right of the library dock is narrower than the panel, the panel stays in the
        // window over the dock: on a 1366 x 768 screen at Qt's scale 1.5 (a 911 x 512 window at the
        // program's scale 1.5) the run status "Completed", the third type and the Red light lay past
        // the window's right edge.
        function test_fitsTheWindow_data() {
            var rows = []
            var keys = ["Project", "Context", "Dashboard"]
            for (var i = 0; i < keys.length; ++i) {
                rows.push({ tag: keys[i] + ", 911 wide at 1.5", key: keys[i], width: 911, height: 512, scale: 1.5,
                            beside: false })
                rows.push({ tag: keys[i] + ", 1366 wide at 1", key: keys[i], width: 1366, height: 768, scale: 1,
                            beside: true })
            }
            return rows
        }

        function test_fitsTheWindow(data) {
            scene.width = data.width
            scene.height = data.height
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            make()
            container.projectDockVisible = true
            var dock = findChild(container, "projectDock_")
            dock.width = 280 * data.scale
            var show = { Project: container.showProjectSettingsOverlay, Context: container.showContextSettingsOverlay,
                         Dashboard: container.showDashboardSettingsOverlay }
            show[data.key]()
            var o = overlay(data.key)
            tryVerify(function() { return Harness.settled(o) })
            compare(o.width, 380 * data.scale)
            verify(o.x >= 0)
            verify(o.x + o.width <= container.width, "right edge " + (o.x + o.width) + " in " + container.width)
            // With room enough it opens right beside the dock, as before; over the dock it is drawn
            // above it.
            if (data.beside)
                compare(o.x, dock.width)
            else
                verify(o.x < dock.width && o.z > dock.z)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            make()
            container.projectDockVisible = true
            container.showProjectSettingsOverlay()
            waitForRendering(container)
            Harness.grab(container, "MapExtContainer-settingsOverlay-project")
        }
    }
}
