import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The ribbon, scope bar and top bar stacked over the map, the ribbon's folding on small windows,
// the search tab with the scope bar, and the frozen-glass layers behind the bars.
Item {
    id: scene
    width: 1000
    height: 800

    Component {
        id: containerComponent
        MapExtContainer {}
    }

    TestCase {
        name: "MapExtContainerBars"
        when: windowShown

        property var container: null

        function init() {
            Harness.reset()
        }

        function make(scale, height, setting) {
            if (scale)
                Harness.setContextProperty("qtPixelScaleFactor", scale)
            if (setting === undefined)
                Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) { return fallback })
            else
                Harness.setReturn("QtPreferencesHandler.getIntFromSettings", setting)
            container = createTemporaryObject(containerComponent, scene, { width: 1000, height: height || 800 })
            verify(container)
            return container
        }

        function item(name) {
            var found = findChild(container, name)
            verify(found, name)
            return found
        }

        function settingReads() {
            return Harness.calls("QtPreferencesHandler.getIntFromSettings").filter(function(args) {
                return args[0] === "displayRibbonUIHideOnSmallScreen"
            }).length
        }

        function test_autoHideRibbon_data() {
            var rows = []
            var settings = [ { name: "absent", value: undefined }, { name: "0", value: 0 }, { name: "1", value: 1 } ]
            for (var s = 1; s <= 2; ++s) {
                for (var i = 0; i < settings.length; ++i) {
                    rows.push({ tag: settings[i].name + " below s" + s, scale: s, setting: settings[i].value, below: true,
                                folded: settings[i].value === 0 })
                    rows.push({ tag: settings[i].name + " at s" + s, scale: s, setting: settings[i].value, below: false,
                                folded: false })
                }
            }
            return rows
        }

        function test_autoHideRibbon(data) {
            make(data.scale, 2000, data.setting)
            var ribbon = item("mapExtRibbonBar")
            compare(ribbon.showRibbonExpanded, true)
            container.height = 600 * data.scale - (data.below ? 1 : 0)
            compare(ribbon.showRibbonExpanded, !data.folded)
            // A folded top bar follows the ribbon.
            compare(item("mapExtTopBar").showCompact, data.folded)
        }

        // The setting is read once, and again only when the display settings change.
        function test_autoHideReadsTheSettingOnce() {
            make(1, 900, 1)
            for (var h = 700; h > 400; h -= 50)
                container.height = h
            compare(settingReads(), 1)
            compare(item("mapExtRibbonBar").showRibbonExpanded, true)
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", 0)
            QtPreferencesHandler.displaySettingsChanged()
            compare(settingReads(), 2)
            container.height = 420
            compare(item("mapExtRibbonBar").showRibbonExpanded, false)
            compare(settingReads(), 2)
        }

        function test_barStack_data() {
            return [
                { tag: "tall, ribbon", height: 800, ribbon: true, scope: true, search: false },
                { tag: "tall, no ribbon", height: 800, ribbon: false, scope: true, search: false },
                { tag: "short, ribbon", height: 600, ribbon: true, scope: false, search: true },
                { tag: "short, no ribbon", height: 600, ribbon: false, scope: false, search: true },
            ]
        }

        function test_barStack(data) {
            make(1, data.height, 1)
            container.ribbonBarVisible = data.ribbon
            var ribbon = item("mapExtRibbonBar")
            var frame = item("mapExtScopeBarFrame_")
            var top = item("mapSideBarTop")
            compare(frame.visible, data.scope)
            compare(ribbon.enableSearchButton, data.search)
            compare(frame.height, 24)
            var expected = (data.ribbon ? ribbon.height : 0) + (data.scope ? frame.height : 0)
            compare(top.y, expected)
            compare(top.height, item("mapExtTopBar").implicitHeight)
            compare(item("mapScrollView").mapToItem(container, 0, 0).y, expected + top.height)
            compare(container.visibleBarsHeight_, expected + top.height)
            // The top bar spans the map column between the docks.
            compare(top.x, container.projectDockVisible ? item("projectDock_").width : 0)
        }

        // On a short window the search tab shows and hides the scope bar, clearing the search each time.
        function test_searchTab() {
            make(1, 600, 1)
            var ribbon = item("mapExtRibbonBar")
            var frame = item("mapExtScopeBarFrame_")
            ribbon.toggleSearch()
            compare(frame.visible, true)
            compare(Harness.calls("QtHandler.resetSearch").length, 1)
            // Grown tall meanwhile, the bar keeps the tab that closes it.
            container.height = 800
            compare(ribbon.enableSearchButton, true)
            ribbon.toggleSearch()
            compare(frame.showTemporary, false)
            compare(ribbon.enableSearchButton, false)
            compare(Harness.calls("QtHandler.resetSearch").length, 2)
        }

        function test_inspectorToggle_data() {
            return [
                { tag: "project only", project: true, context: false, dashboard: false },
                { tag: "context and dashboard", project: false, context: true, dashboard: true },
            ]
        }

        function test_inspectorToggle(data) {
            make()
            container.setProjectSettingsOverlayEnabled(data.project)
            container.setContextSettingsOverlayEnabled(data.context)
            container.setDashboardSettingsOverlayEnabled(data.dashboard)
            item("mapExtRibbonBar").toggleInspector()
            compare(item("mapExtPSInspector").visible, data.project)
            compare(item("mapExtCSInspector").visible, data.context)
            compare(item("mapExtDashboardInspector").visible, data.dashboard)
            compare(item("mapExtTopBar").projectActionDisplayed, data.project)
        }

        function test_barColours_data() {
            return [
                { tag: "light", style: 0, ribbon: "white", scope: "#f6f6fa" },
                { tag: "dark", style: 1, ribbon: "#252525", scope: "#252525" },
                { tag: "classic", style: 2, ribbon: "white", scope: "#ededed" },
            ]
        }

        function test_barColours(data) {
            make()
            item("menu_content_").uiStyle = data.style
            verify(Qt.colorEqual(item("mapExtRibbonBar").ribbonBackgroundColor, data.ribbon))
            verify(Qt.colorEqual(item("mapExtScopeBar").backgroundColor, data.scope))
            compare(item("mapExtRibbonBar").markerIsWhite, data.style === 1)
        }

        function test_barSignals() {
            make()
            var ribbon = item("mapExtRibbonBar")
            ribbon.showLibrary()
            compare(Harness.calls("QtHandler.toggleProjectDockVisible").length, 1)
            Harness.setReturn("QtHandler.shortCutHelpText", "<p>keys</p>")
            ribbon.showHelp()
            verify(findChild(container, "helpOverlay_"))
            ribbon.showBackstage()
            compare(container.isRibbonBackstageVisible(), true)
            item("mapExtTopBar").contextSettingsClicked()
            compare(item("mapExtCSInspector").visible, true)
            Harness.setReturn("QtHandler.libraryAuthenticationLevel", 2)
            ribbon.showAuthorizePicker()
            var authorize = item("authorizePicker")
            compare(authorize.visible, true)
            compare(authorize.direction, 0)
            compare(authorize.authenticationLevel, 2)
            compare(authorize.pointToY, ribbon.y + ribbon.height)
        }

        function test_fullMenuMarksTheTab() {
            make()
            Harness.setReturn("QtHandler.tabBarMenuPickerList", ["TASKS", "LIBRARY", "SHARE", "VIEW", "HELP"])
            var ribbon = item("mapExtRibbonBar")
            ribbon.selectedTab = 3
            ribbon.showFullMenuPicker()
            var repeater = findChild(item("ribbonFullMenuPicker"), "scopeFieldSelectionRepeater")
            compare(repeater.itemAt(2).selected, true)
            compare(repeater.itemAt(1).selected, false)
        }

        // Which glass layers show, and what each captures.
        function test_glass_data() {
            return [
                { tag: "defaults", setup: "", left: false, ribbon: true, ribbonTasks: true, right: true, calendar: false },
                { tag: "left side bar shown", setup: "left", left: true, ribbon: true, ribbonTasks: true, right: true,
                  calendar: false },
                { tag: "solid top bar clips the map", setup: "solidTop", left: false, ribbon: true, ribbonTasks: false,
                  right: true, calendar: false },
                { tag: "solid inspector", setup: "solidRight", left: false, ribbon: true, ribbonTasks: true, right: false,
                  calendar: false },
                { tag: "solid ribbon", setup: "solidRibbon", left: false, ribbon: false, ribbonTasks: true, right: true,
                  calendar: false },
                { tag: "calendar hidden", setup: "calendarHidden", left: false, ribbon: true, ribbonTasks: true, right: true,
                  calendar: false },
            ]
        }

        function test_glass(data) {
            make(1, 800, 1)
            container.calendarDockVisible = data.setup !== "calendarHidden"
            if (data.setup === "left")
                item("mapSideBarLeft").showSideBarLeft(0, true)
            if (data.setup === "solidTop")
                container.topBarSolidBackgroundColor_ = 1
            if (data.setup === "solidRight")
                container.inspectorSolidBackgroundColor_ = 1
            if (data.setup === "solidRibbon")
                container.ribbonBarSolidBackgroundColor_ = 1
            compare(item("mapSideBarLeftEffect_").visible, data.left)
            compare(item("mapExtRibbonBarBackgroundEffect_").visible, data.ribbon)
            compare(item("mapExtRibbonBarTasksEffect_").visible, data.ribbon && data.ribbonTasks)
            compare(item("actionBarTasksEffect_").visible, data.ribbonTasks)
            compare(item("mapSideBarRightBackgroundEffect_").visible, data.right)
            compare(item("calendarDockEffect_").visible, data.calendar)
            // A task capture exists only while its glass shows: its renderer hears of every row made
            // and let go under the map, and one that never draws would keep all of it.
            var view = item("mapScrollView")
            var captures = [ { name: "mapExtRibbonBarTasksEffectSource_", on: data.ribbon && data.ribbonTasks },
                             { name: "actionBarTasksEffectSource_", on: data.ribbonTasks },
                             { name: "mapSideBarRightTasksEffectSource_", on: data.right && data.ribbonTasks } ]
            captures.forEach(function(capture) {
                tryVerify(function() { return (findChild(container, capture.name) !== null) === capture.on }, 1000,
                          capture.name)
                var found = findChild(container, capture.name)
                if (found) {
                    compare(found.live, true, capture.name)
                    compare(found.sourceItem, view, capture.name)
                }
            })
            // Background captures are taken on change, never every frame.
            compare(item("mapExtRibbonBarBackgroundEffectSource_").live, false)
            compare(item("actionBarBackgroundEffectSource_").live, false)

            var bars = container.visibleBarsHeight_
            var sideBar = item("mapSideBarLeft")
            var bar = item("mapExtActionBar")
            if (data.ribbon && data.ribbonTasks) {
                var ribbonTasks = item("mapExtRibbonBarTasksEffectSource_")
                compare(ribbonTasks.sourceRect, Qt.rect(0, -bars, ribbonTasks.width, bars))
                compare(ribbonTasks.mapToItem(item("mapExtScopeBarFrame_").parent, 0, 0).x,
                        item("mapExtScopeBarFrame_").x + (sideBar.visible ? sideBar.width : 0))
                // Captures are half the size of what they cover; the blur hides the difference.
                compare(ribbonTasks.textureSize, Qt.size(Math.ceil(ribbonTasks.width / 2), Math.ceil(bars / 2)))
            }
            if (data.ribbonTasks) {
                var barTasks = item("actionBarTasksEffectSource_")
                compare(barTasks.sourceRect, Qt.rect(0, bar.y - bars, bar.width, bar.height))
            }
            compare(item("actionBarBackgroundEffectSource_").sourceRect, Qt.rect(0, bar.y, bar.width, bar.height))
            var right = item("mapSideBarRight")
            var image = item("contentAreaBackgroundColor")
            compare(item("mapSideBarRightBackgroundEffectSource_").sourceRect,
                    Qt.rect(image.width - right.width, right.anchors.topMargin, right.width, right.height))
            var left = item("mapSideBarLeftEffectSource_")
            compare(left.width, sideBar.width)
            compare(left.sourceRect.y, sideBar.anchors.topMargin + item("mapBackground").anchors.topMargin)
        }

        // Scrolling holds the task captures still; they are taken again once the map has settled.
        function test_glassHoldsWhileScrolling() {
            make(1, 800, 1)
            var sources = ["mapExtRibbonBarTasksEffectSource_", "actionBarTasksEffectSource_",
                           "mapSideBarRightTasksEffectSource_"].map(item)
            var flickable = item("flickableItem")
            item("mapContainer").height = 3000
            flickable.contentY = 40
            sources.forEach(function(source) { compare(source.live, false) })
            flickable.contentY = 80
            tryVerify(function() { return sources.every(function(source) { return source.live }) }, 1000)
            compare(item("mapExtRibbonBarBackgroundEffectSource_").live, false)
            compare(flickable.clip, false)
            // Over a wallpaper the map clips while it scrolls, the glass hiding what lies under the bars.
            var background = item("mapBackground")
            background.backgroundImage = "qrc:/wallicons/QMLUI/Wallpapers/Classic/darkchocolate01.png"
            background.backgroundStyle = 2
            flickable.contentY = 120
            compare(flickable.clip, true)
            compare(item("mapExtRibbonBarTasksEffect_").visible, true)
            tryCompare(flickable, "clip", false)
        }

        // A cropped wallpaper is decoded to cover the screen, not at its full size; an "@2x" file
        // counts in its own points.
        function test_croppedWallpaperIsDecodedForTheScreen() {
            make(1, 800, 1)
            var background = item("mapBackground")
            background.backgroundRepeat = false
            background.backgroundImage = "qrc:/wallicons/QMLUI/Wallpapers/c3/blur01@2x.jpg"
            background.backgroundStyle = 2
            var image = item("contentAreaBackgroundImage")
            tryCompare(image, "status", Image.Ready)
            var screenWidth = Screen.width * Screen.devicePixelRatio
            var screenHeight = Screen.height * Screen.devicePixelRatio
            verify(screenWidth < 3840 && screenHeight < 2400, "a screen smaller than the picture")
            // In pixels: it covers the screen and fits it on one side.
            var width = image.implicitWidth * 2
            var height = image.implicitHeight * 2
            verify(width >= screenWidth - 2 && height >= screenHeight - 2, width + "x" + height)
            verify(width <= screenWidth + 2 || height <= screenHeight + 2, width + "x" + height)
        }

        function test_glassFollowsTheSideBar() {
            make(1, 800, 1)
            var sideBar = item("mapSideBarLeft")
            sideBar.showSideBarLeft(0, true)
            compare(item("mapSideBarLeftEffectSource_").width, 82)
            sideBar.expandSideBarLeft(false, "")
            compare(item("mapSideBarLeftEffectSource_").width, 224)
            sideBar.hideSideBarLeft()
            compare(item("mapSideBarLeftEffect_").visible, false)
            // Without the ribbon and the scope bar the top layers shrink to the top bar.
            container.ribbonBarVisible = false
            container.height = 500
            compare(item("mapExtRibbonBarBackgroundEffectSource_").height, item("mapSideBarTop").height)
        }
    }
}
