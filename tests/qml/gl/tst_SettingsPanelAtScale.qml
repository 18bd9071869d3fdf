import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The project settings panel in the main window's scene on a display, at scale 1 and 1.5: every
// traffic light and the timeline calendar's Set and Remove are clicked where the user sees them,
// and each click reaches its own control, not one that lies over it.
Item {
    id: scene
    width: 1600
    height: 975

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "SettingsPanelAtScale"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function panel(scale) {
            scene.width = 1100 * scale
            scene.height = 650 * scale
            var c = createTemporaryObject(containerComponent, scene, { pixelScaleFactor: scale })
            verify(c)
            c.loadProjectInspector()
            findChild(c, "mapExtPSInspector").visible = true
            var inspector = findChild(c, "mapExtPSInspectorDetails")
            tryVerify(function() { return inspector = findChild(c, "mapExtPSInspectorDetails") })
            inspector.projectUID = "P1"
            waitForRendering(c)
            return { container: c, inspector: inspector }
        }

        // Clicks the middle of the item through the window, as the user would.
        function clickOn(root, item) {
            var p = item.mapToItem(root, item.width / 2, item.height / 2)
            verify(p.x > 0 && p.y > 0 && p.x < root.width && p.y < root.height,
                   item.objectName + " lies outside the window at " + p.x + "," + p.y)
            mouseClick(root, p.x, p.y)
        }

        function test_trafficLightsAndCalendarButtons_data() {
            return [ { tag: "scale 1", scale: 1 }, { tag: "scale 1.5", scale: 1.5 } ]
        }

        function test_trafficLightsAndCalendarButtons(data) {
            var p = panel(data.scale)
            var lights = findChild(p.inspector, "extInspectorTrafficLightPicker")
            for (var light = 0; light < 3; ++light) {
                Harness.reset()
                clickOn(p.container, findChild(lights, "segment" + light))
                compare(Harness.calls("QtHandler.qmlAddTopLevelButtonPressed").length, 0)
                compare(Harness.calls("QtHandler.setStatusForProject"), [["P1", light]])
            }

            // The timeline's calendar opens in place; its Set and Remove can be clicked at once.
            p.inspector._toggleTimeline()
            var calendar = findChild(p.inspector, "extInspectorTimelineInPlacePickerCalendar")
            tryVerify(function() { return calendar.visible && calendar.height > 100 * data.scale })
            var view = findChild(p.inspector, "extInspectorScrollView")
            var buttons = ["setButton", "removeButton"]
            for (var i = 0; i < buttons.length; ++i) {
                var button = findChild(calendar, buttons[i])
                tryVerify(function() {
                    var bottom = button.mapToItem(view, 0, button.height).y
                    return bottom <= view.height + 1
                }, 2000, buttons[i] + " below the panel's visible part")
                Harness.reset()
                clickOn(p.container, button)
                compare(Harness.calls(i === 0 ? "QtHandler.calendarPickerProjectSetDate"
                                              : "QtHandler.calendarPickerProjectClearDate").length, 1)
            }
        }
    }
}
