import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The fourteen list pickers of the map scene, the shade under all of its pop-overs with the
// controller's hideAllPicker, and the Back key's order of closing.
Item {
    id: scene
    width: 1200
    height: 800

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "MapExtContainerListPickers"
        when: windowShown

        property var container: null
        readonly property var lists: ["tabBarMenuPickerList", "taskStylePickerList", "sortTasksPickerList",
            "taskFilterPickerList", "automatePickerList", "importPickerList", "scopePickerList", "taskAutomatePickerList",
            "manageCloudPickerList", "sortProjectsPickerList", "sortContextsPickerList", "focusActionPickerList",
            "projectsActionPickerList", "contextsActionPickerList"]

        function init() {
            Harness.reset()
        }

        function make() {
            for (var i = 0; i < lists.length; ++i)
                Harness.setReturn("QtHandler." + lists[i], ["Zero", "One", "Two"])
            container = createTemporaryObject(containerComponent, scene)
            verify(container)
            return container
        }

        function item(name) {
            var found = findChild(container, name)
            verify(found, name)
            return found
        }

        function marked(picker) {
            var repeater = findChild(picker, "scopeFieldSelectionRepeater")
            var rows = []
            for (var i = 0; i < repeater.count; ++i) {
                if (repeater.itemAt(i).selected)
                    rows.push(i)
            }
            return rows
        }

        // How each picker opens: a host signal, or the picker shown as its button would.
        function open(data) {
            if (data.host)
                item(data.host)[data.signal]()
            else
                item(data.picker).visible = true
        }

        function test_choice_data() {
            return [
                { tag: "full menu", picker: "ribbonFullMenuPicker", host: "mapExtRibbonBar", signal: "showFullMenuPicker" },
                { tag: "task style", picker: "ribbonTaskStylePicker", host: "mapExtRibbonBar", signal: "showTaskStylePicker",
                  slot: "taskStylePickerSelectionChanged" },
                { tag: "sort", picker: "ribbonSortPicker", host: "mapExtRibbonBar", signal: "showSortPicker",
                  slot: "sortTasksPickerSelectionChanged" },
                { tag: "filter", picker: "ribbonTaskFilterPicker", host: "mapExtRibbonBar", signal: "showTaskFilterPicker",
                  slot: "taskFilterPickerSelectionChanged" },
                { tag: "automate", picker: "ribbonAutomatePicker", host: "mapExtRibbonBar", signal: "showAutomatePicker",
                  slot: "automatePickerSelectionChanged" },
                { tag: "import", picker: "ribbonImportPicker", host: "mapExtRibbonBar", signal: "showImportPicker",
                  slot: "importPickerSelectionChanged", label: true },
                { tag: "scope", picker: "scopeBarPicker", host: "mapExtScopeBar", signal: "showScopePicker",
                  slot: "scopePickerSelectionChanged" },
                { tag: "task automate", picker: "detailsTaskAutomatePicker", slot: "taskAutomatePickerSelectionChanged" },
                { tag: "manage cloud", picker: "manageCloudPicker", host: "mapExtRibbonBar", signal: "showManageCloudPicker",
                  slot: "manageCloudPickerSelectionChanged" },
                { tag: "sort projects", picker: "sortProjectsPicker", host: "menu_content_", signal: "showSortProjectsPicker",
                  slot: "sortProjectsPickerSelectionChanged" },
                { tag: "sort contexts", picker: "sortContextsPicker", host: "menu_content_", signal: "showSortContextsPicker",
                  slot: "sortContextsPickerSelectionChanged" },
                { tag: "focus actions", picker: "focusActionPicker", host: "menu_content_", signal: "showFocusActionPicker",
                  slot: "focusActionPickerSelectionChanged" },
                { tag: "project actions", picker: "projectsActionPicker", host: "menu_content_",
                  signal: "showProjectsActionPicker", slot: "projectsActionPickerSelectionChanged" },
                { tag: "context actions", picker: "contextsActionPicker", host: "menu_content_",
                  signal: "showContextsActionPicker", slot: "contextsActionPickerSelectionChanged" },
            ]
        }

        // Closed before the controller hears of the row, then no row stays marked.
        function test_choice(data) {
            make()
            var picker = item(data.picker)
            var openAtCall = []
            if (data.slot)
                Harness.setReturn("QtHandler." + data.slot, function() { openAtCall.push(picker.visible); return 0 })
            open(data)
            compare(picker.visible, true)
            compare(item("pickerBackgroundOverlay").visible, true)
            picker.setSelectedForIndex(1)
            picker.listSelectionChanged(2, "Two")
            compare(picker.visible, false)
            compare(marked(picker), [])
            compare(item("pickerBackgroundOverlay").visible, false)
            if (data.slot) {
                compare(openAtCall, [false])
                compare(Harness.calls("QtHandler." + data.slot), [data.label ? [2, "Two"] : [2]])
            } else {
                compare(item("mapExtRibbonBar").selectedTab, 3)
            }
        }

        function test_clickedRowReachesTheController() {
            make()
            var picker = item("ribbonSortPicker")
            item("mapExtRibbonBar").showSortPicker()
            var row = findChild(picker, "scopeFieldSelectionRepeater").itemAt(1)
            tryVerify(function() { return Harness.settled(row) })
            mouseClick(row)
            compare(Harness.calls("QtHandler.sortTasksPickerSelectionChanged"), [[1]])
            compare(picker.visible, false)
        }

        function test_openingMarksOneRow_data() {
            return [
                { tag: "full menu", picker: "ribbonFullMenuPicker", signal: "showFullMenuPicker", host: "mapExtRibbonBar",
                  tab: true },
                { tag: "task style", picker: "ribbonTaskStylePicker", signal: "showTaskStylePicker", host: "mapExtRibbonBar",
                  selection: "taskStylePickerSelection" },
                { tag: "sort", picker: "ribbonSortPicker", signal: "showSortPicker", host: "mapExtRibbonBar",
                  selection: "sortTasksPickerSelection" },
                { tag: "filter", picker: "ribbonTaskFilterPicker", signal: "showTaskFilterPicker", host: "mapExtRibbonBar",
                  selection: "taskFilterPickerSelection" },
                { tag: "sort projects", picker: "sortProjectsPicker", signal: "showSortProjectsPicker", host: "menu_content_",
                  selection: "sortProjectsPickerSelection" },
                { tag: "sort contexts", picker: "sortContextsPicker", signal: "showSortContextsPicker", host: "menu_content_",
                  selection: "sortContextsPickerSelection" },
            ]
        }

        // Dismissed without a choice, the picker opens again with the current row alone marked.
        function test_openingMarksOneRow(data) {
            make()
            var picker = item(data.picker)
            var current = function(row) {
                if (data.tab)
                    item("mapExtRibbonBar").selectedTab = row + 1
                else
                    Harness.setReturn("QtHandler." + data.selection, row)
            }
            current(0)
            open(data)
            compare(marked(picker), [0])
            container.hideAllPicker()
            current(2)
            open(data)
            compare(marked(picker), [2])
        }

        function test_pickerPlaces() {
            make()
            var ribbon = item("mapExtRibbonBar")
            ribbon.showSortPicker()
            var sort = item("ribbonSortPicker")
            compare(sort.y, ribbon.y + ribbon.height)
            compare(sort.direction, 0)
            compare(sort.pointToX, ribbon.ribbonSortInset + Math.floor(ribbon.ribbonSortWidth / 2))
            // The deck's pickers stand on its footer and move with it.
            var dock = item("projectDock_")
            var deck = item("menu_content_")
            var projects = item("sortProjectsPicker")
            compare(projects.y + projects.height, dock.y + dock.height - deck.footerHeight)
            deck.footerHeight = 50
            compare(projects.y + projects.height, dock.y + dock.height - 50)
            // The ribbon's button places the cloud menu under itself, whatever it was bound to.
            ribbon.showManageCloudPicker()
            var cloud = item("manageCloudPicker")
            compare(cloud.y, ribbon.y + ribbon.height)
            compare(cloud.direction, 0)
            compare(cloud.pointToX, Math.floor(ribbon.ribbonManageCloudInset + ribbon.ribbonManageCloudWidth / 2))
        }

        // The pop-overs the shade stands under, each opened alone.
        function test_shadeClosesEverything_data() {
            var names = ["ribbonSortPicker", "ribbonFullMenuPicker", "ribbonTaskStylePicker", "ribbonTaskFilterPicker",
                         "ribbonAutomatePicker", "ribbonImportPicker", "scopeBarPicker", "detailsTaskAutomatePicker",
                         "sortProjectsPicker", "sortContextsPicker", "focusActionPicker", "projectsActionPicker",
                         "contextsActionPicker", "authorizePicker", "manageCloudPicker", "uiStylePicker", "cloudLoginPicker",
                         "cloudSharePicker", "taskReviewPicker", "taskRepeatPicker", "taskContextPicker", "taskDurationPicker",
                         "taskProtectionPicker", "taskProjectPicker"]
            return names.map(function(name) { return { tag: name, picker: name } })
        }

        function test_shadeClosesEverything(data) {
            make()
            container.showRibbonBackstage()
            tryCompare(item("mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
            verify(container.isRibbonBackstageVisible())
            var picker
            if (data.picker === "uiStylePicker") {
                container.loadUIStylePicker()
                picker = container.uiStylePicker
            } else if (/^(task|authorize|cloud)/.test(data.picker)) {
                // These pop-overs are made in the background before they are first opened.
                container.preloadPickers()
                tryVerify(function() {
                    return ["taskReviewPicker", "taskRepeatPicker", "taskContextPicker", "taskDurationPicker",
                            "taskProtectionPicker", "taskProjectPicker", "authorizePicker", "cloudLoginPicker",
                            "cloudSharePicker"].every(function(name) { return container[name] })
                }, 5000)
                picker = container[data.picker]
            } else {
                picker = item(data.picker)
            }
            var shade = item("pickerBackgroundOverlay")
            picker.visible = true
            compare(shade.visible, true)
            // A press on the map beside it closes all and reaches nothing below.
            var map = item("mapBackground")
            var points = [map.mapToItem(container, 20, map.height - 20), map.mapToItem(container, map.width / 2, 20)]
            var point = points.filter(function(p) {
                var local = picker.mapFromItem(container, p.x, p.y)
                return !picker.contains(Qt.point(local.x, local.y))
            })[0]
            verify(point)
            var before = Harness.calls("QtHandler.deselectAll").length
            mousePress(container, point.x, point.y)
            mouseRelease(container, point.x, point.y)
            compare(picker.visible, false)
            compare(shade.visible, false)
            compare(container.isRibbonBackstageVisible(), false)
            compare(Harness.calls("QtHandler.deselectAll").length, before)
        }

        function test_pressInsideKeepsItOpen() {
            make()
            container.preloadPickers()
            tryVerify(function() { return container.authorizePicker }, 5000)
            var picker = item("authorizePicker")
            picker.visible = true
            var title = findChild(picker, "titleBarRect")
            tryVerify(function() { return Harness.settled(title) })
            mouseClick(title)
            compare(picker.visible, true)
            compare(item("pickerBackgroundOverlay").visible, true)
        }

        function test_shadeSwallowsTheWheel() {
            make()
            item("ribbonAutomatePicker").visible = true
            var map = item("mapBackground")
            var p = map.mapToItem(container, 20, map.height - 20)
            var flickable = item("flickableItem")
            var before = flickable.contentY
            mouseWheel(container, p.x, p.y, 0, -120)
            compare(item("ribbonAutomatePicker").visible, true)
            compare(flickable.contentY, before)
        }

        // Before its first use the style picker is not there: the shade and hideAllPicker pass it by.
        function test_stylePickerCountsOnceReady() {
            make()
            compare(container.uiStylePicker, null)
            compare(item("pickerBackgroundOverlay").visible, false)
            container.hideAllPicker()
            container.loadUIStylePicker()
            compare(item("pickerBackgroundOverlay").visible, false)
            container.uiStylePicker.visible = true
            compare(item("pickerBackgroundOverlay").visible, true)
            container.hideAllPicker()
            compare(container.uiStylePicker.visible, false)
        }

        function test_backButton_data() {
            return [
                { tag: "nothing", open: [], closed: "", result: false },
                { tag: "only a pop-over", open: ["picker"], closed: "", result: false },
                { tag: "backstage first", open: ["backstage", "side", "dashboard"], closed: "backstage", result: true },
                { tag: "side bar before settings", open: ["side", "project"], closed: "side", result: true },
                { tag: "dashboard", open: ["dashboard"], closed: "dashboard", result: true },
                { tag: "context", open: ["context"], closed: "context", result: true },
                { tag: "project", open: ["project"], closed: "project", result: true },
            ]
        }

        function test_backButton(data) {
            make()
            var opened = {
                backstage: function() { return container.isRibbonBackstageVisible() },
                side: function() { return container.isSideBarRightVisible() },
                dashboard: function() { return item("mapExtDashboardInspector").visible },
                context: function() { return item("mapExtCSInspector").visible },
                project: function() { return item("mapExtPSInspector").visible },
                picker: function() { return item("ribbonAutomatePicker").visible },
            }
            for (var i = 0; i < data.open.length; ++i) {
                var what = data.open[i]
                if (what === "backstage") container.showRibbonBackstage()
                if (what === "side") container.initSideBarRight(true)
                if (what === "dashboard") container.showDashboardSettingsOverlay()
                if (what === "context") container.showContextSettingsOverlay()
                if (what === "project") container.showProjectSettingsOverlay()
                if (what === "picker") item("ribbonAutomatePicker").visible = true
            }
            compare(container.handleBackButtonPressed(), data.result)
            for (var key in opened) {
                var stillOpen = data.open.indexOf(key) >= 0 && key !== data.closed
                compare(opened[key](), stillOpen, key)
            }
        }

        function test_backButtonClosesOneAtATime() {
            make()
            container.showRibbonBackstage()
            container.initSideBarRight(true)
            verify(container.handleBackButtonPressed())
            compare(container.isRibbonBackstageVisible(), false)
            compare(container.isSideBarRightVisible(), true)
            verify(container.handleBackButtonPressed())
            compare(container.isSideBarRightVisible(), false)
            verify(!container.handleBackButtonPressed())
            // A backstage closed while it still loads does not come back once loaded.
            tryCompare(item("mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
            compare(container.isRibbonBackstageVisible(), false)
        }
    }
}
