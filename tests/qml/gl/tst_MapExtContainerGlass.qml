import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The frozen glass read back from the screen: over a dark wallpaper the translucent bars show the
// wallpaper, solid bars do not; under the action bar a white task spreads its blur beyond its edge;
// the task captures are drawn now and then during a long scroll.
Item {
    id: scene
    width: 1000
    height: 700

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }
    Component {
        id: spyComponent
        SignalSpy { signalName: "scheduledUpdateCompleted" }
    }
    Component {
        id: taskComponent
        Rectangle { color: "white"; width: 200; height: 40 }
    }

    TestCase {
        name: "MapExtContainerGlass"
        when: windowShown

        property var container: null

        function init() {
            Harness.reset()
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", 1)
        }

        function make() {
            container = createTemporaryObject(containerComponent, scene)
            verify(container)
            container.projectDockVisible = false
            container.calendarDockVisible = false
            var background = findChild(container, "mapBackground")
            background.backgroundImage = "qrc:/wallicons/QMLUI/Wallpapers/Classic/darkchocolate01.png"
            background.backgroundRepeat = false
            background.backgroundStyle = 2
            // The wallpaper is decoded in the background; until it is there the glass has only the
            // plain colour beneath it to show.
            tryCompare(findChild(container, "contentAreaBackgroundImage"), "status", Image.Ready, 20000)
            return container
        }

        function brightness(color) {
            return (color.r + color.g + color.b) / 3
        }

        // The middle of the right side bar, where no text lies.
        function sideBarPixel() {
            var bar = findChild(container, "mapSideBarRight")
            var image = grabImage(container)
            var p = bar.mapToItem(container, bar.width / 2, bar.height - 8)
            return image.pixel(Math.round(p.x), Math.round(p.y))
        }

        function test_glassShowsTheWallpaper() {
            make()
            container.initSideBarRight(true)
            waitForRendering(container)
            var glass = sideBarPixel()
            container.inspectorSolidBackgroundColor_ = 1
            waitForRendering(container)
            var solid = sideBarPixel()
            verify(Qt.colorEqual(solid, container.lightBackgroundColor), "solid bar is " + solid)
            // The dark wallpaper shows through the glass, blurred.
            verify(brightness(glass) < brightness(solid) - 0.05, "glass " + glass + ", solid " + solid)
        }

        function test_taskBlurReachesTheActionBar() {
            make()
            // A clearer bar, so that what lies under it shows.
            container.actionBarBackgroundSemiTransparentAlpha_ = 40
            var bar = findChild(container, "mapExtActionBar")
            var map = findChild(container, "mapContainer")
            var view = findChild(container, "mapScrollView")
            var top = bar.mapToItem(map, 0, 0).y
            var task = createTemporaryObject(taskComponent, map, { x: 100, y: top + 8 })
            var layer = findChild(container, "actionBarTasksEffect_")
            verify(layer.visible)
            waitForRendering(container)
            // Left of the task's edge, where only its blur can reach.
            var p = task.mapToItem(container, -6, 10)
            var blurred = grabImage(container).pixel(Math.round(p.x), Math.round(p.y))
            layer.visible = false
            waitForRendering(container)
            var plain = grabImage(container).pixel(Math.round(p.x), Math.round(p.y))
            verify(brightness(blurred) > brightness(plain) + 0.02, "with blur " + blurred + ", without " + plain)
        }

        // A long scroll holds the task captures still, yet each is drawn again now and then: until
        // it draws, its renderer keeps what it was told of every row let go under it.
        function test_taskCapturesCatchUpDuringALongScroll() {
            make()
            var flickable = findChild(container, "flickableItem")
            findChild(container, "mapContainer").height = 40000
            waitForRendering(container)
            var spies = []
            var names = ["mapExtRibbonBarTasksEffectSource_", "actionBarTasksEffectSource_", "mapSideBarRightTasksEffectSource_"]
            names.forEach(function(name) {
                var spy = createTemporaryObject(spyComponent, scene, { target: findChild(container, name) })
                spies.push(spy)
            })
            // The captures taken before the scroll do not count.
            waitForRendering(container)
            wait(500)
            spies.forEach(function(spy) { spy.clear() })
            var clock = new Date().getTime()
            while (new Date().getTime() - clock < 5000 && !spies.every(function(spy) { return spy.count > 0 })) {
                flickable.contentY += 30
                wait(20)
            }
            names.forEach(function(name, i) {
                compare(findChild(container, name).live, false, name)
                verify(spies[i].count > 0, name + " drawn while the map scrolls")
            })
        }
    }
}
