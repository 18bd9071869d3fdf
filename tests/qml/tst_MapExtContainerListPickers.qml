import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The fourteen list pickers of the map scene, made after start or when first opened, the shade
// under all of its pop-overs with the controller's hideAllPicker, and the Back key's order of closing.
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

        // How each list picker opens: a signal of the bar that holds its button, or a click on the button.
        readonly property var openers: ({
            ribbonFullMenuPicker: { host: "mapExtRibbonBar", signal: "showFullMenuPicker" },
            ribbonTaskStylePicker: { host: "mapExtRibbonBar", signal: "showTaskStylePicker" },
            ribbonSortPicker: { host: "mapExtRibbonBar", signal: "showSortPicker" },
            ribbonTaskFilterPicker: { host: "mapExtRibbonBar", signal: "showTaskFilterPicker" },
            ribbonAutomatePicker: { host: "mapExtRibbonBar", signal: "showAutomatePicker" },
            ribbonImportPicker: { host: "mapExtRibbonBar", signal: "showImportPicker" },
            scopeBarPicker: { host: "mapExtScopeBar", signal: "showScopePicker" },
            detailsTaskAutomatePicker: { click: "navBarAutomateButton_" },
            manageCloudPicker: { host: "mapExtRibbonBar", signal: "showManageCloudPicker" },
            sortProjectsPicker: { host: "menu_content_", signal: "showSortProjectsPicker" },
            sortContextsPicker: { host: "menu_content_", signal: "showSortContextsPicker" },
            focusActionPicker: { host: "menu_content_", signal: "showFocusActionPicker" },
            projectsActionPicker: { host: "menu_content_", signal: "showProjectsActionPicker" },
            contextsActionPicker: { host: "menu_content_", signal: "showContextsActionPicker" }
        })
        readonly property var listPickers: Object.keys(openers)

        // Opens the picker as its button does and returns it; the side bar's button needs the bar shown.
        function open(name) {
            var opener = openers[name]
            if (opener.host) {
                item(opener.host)[opener.signal]()
            } else {
                container.initSideBarRight(true)
                var button = item(opener.click)
                tryVerify(function() { return Harness.settled(button) })
                mouseClick(button)
            }
            return item(name)
        }

        // The inspector the program preloads once its window is up, and every pop-over made as
        // its first opening makes it.
        function preloaded() {
            container.preloadInspector()
            tryCompare(item("sbrInspectorLoader_"), "status", Loader.Ready, 5000)
            container.latePickerLoaders_().forEach(function(loader) { container.makeLatePicker_(loader) })
        }

        function test_choice_data() {
            return [
                { tag: "full menu", picker: "ribbonFullMenuPicker" },
                { tag: "task style", picker: "ribbonTaskStylePicker", slot: "taskStylePickerSelectionChanged" },
                { tag: "sort", picker: "ribbonSortPicker", slot: "sortTasksPickerSelectionChanged" },
                { tag: "filter", picker: "ribbonTaskFilterPicker", slot: "taskFilterPickerSelectionChanged" },
                { tag: "automate", picker: "ribbonAutomatePicker", slot: "automatePickerSelectionChanged" },
                { tag: "import", picker: "ribbonImportPicker", slot: "importPickerSelectionChanged", label: true },
                { tag: "scope", picker: "scopeBarPicker", slot: "scopePickerSelectionChanged" },
                { tag: "task automate", picker: "detailsTaskAutomatePicker", slot: "taskAutomatePickerSelectionChanged" },
                { tag: "manage cloud", picker: "manageCloudPicker", slot: "manageCloudPickerSelectionChanged" },
                { tag: "sort projects", picker: "sortProjectsPicker", slot: "sortProjectsPickerSelectionChanged" },
                { tag: "sort contexts", picker: "sortContextsPicker", slot: "sortContextsPickerSelectionChanged" },
                { tag: "focus actions", picker: "focusActionPicker", slot: "focusActionPickerSelectionChanged" },
                { tag: "project actions", picker: "projectsActionPicker", slot: "projectsActionPickerSelectionChanged" },
                { tag: "context actions", picker: "contextsActionPicker", slot: "contextsActionPickerSelectionChanged" },
            ]
        }

        // Not made with the scene; opened before the preload it is made at once and shows its rows.
        // Closed before the controller hears of the row, then no row stays marked.
        function test_choice(data) {
            make()
            compare(findChild(container, data.picker), null)
            var picker = null
            var openAtCall = []
            if (data.slot)
                Harness.setReturn("QtHandler." + data.slot, function() { openAtCall.push(picker.visible); return 0 })
            picker = open(data.picker)
            compare(picker.visible, true)
            compare(findChild(picker, "scopeFieldSelectionRepeater").count, 3)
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
            var picker = open("ribbonSortPicker")
            var row = findChild(picker, "scopeFieldSelectionRepeater").itemAt(1)
            tryVerify(function() { return Harness.settled(row) })
            mouseClick(row)
            compare(Harness.calls("QtHandler.sortTasksPickerSelectionChanged"), [[1]])
            compare(picker.visible, false)
        }

        function test_openingMarksOneRow_data() {
            return [
                { tag: "full menu", picker: "ribbonFullMenuPicker", tab: true },
                { tag: "task style", picker: "ribbonTaskStylePicker", selection: "taskStylePickerSelection" },
                { tag: "sort", picker: "ribbonSortPicker", selection: "sortTasksPickerSelection" },
                { tag: "filter", picker: "ribbonTaskFilterPicker", selection: "taskFilterPickerSelection" },
                { tag: "sort projects", picker: "sortProjectsPicker", selection: "sortProjectsPickerSelection" },
                { tag: "sort contexts", picker: "sortContextsPicker", selection: "sortContextsPickerSelection" },
            ]
        }

        // Dismissed without a choice, the picker opens again with the current row alone marked.
        function test_openingMarksOneRow(data) {
            make()
            var current = function(row) {
                if (data.tab)
                    item("mapExtRibbonBar").selectedTab = row + 1
                else
                    Harness.setReturn("QtHandler." + data.selection, row)
            }
            current(0)
            var picker = open(data.picker)
            compare(marked(picker), [0])
            container.hideAllPicker()
            current(2)
            compare(open(data.picker), picker)
            compare(marked(picker), [2])
        }

        // The start's preload makes none of them. What each picker shows once made, before anything
        // opened it: hidden, with its title, its rows from the controller's list where it binds
        // one, and its line count.
        function test_madeBeforeOpening() {
            make()
            container.preloadInspector()
            tryCompare(item("sbrInspectorLoader_"), "status", Loader.Ready, 5000)
            container.latePickerLoaders_().forEach(function(loader) { compare(loader.status, Loader.Null, loader.objectName) })
            listPickers.forEach(function(name) { compare(findChild(container, name), null, name) })
            preloaded()
            var expected = {
                ribbonFullMenuPicker: ["Menu", 0, 0], ribbonTaskStylePicker: ["Task Style", 0, 2],
                ribbonSortPicker: ["Auto Sort", 3, 6], ribbonTaskFilterPicker: ["Filter", 3, 5],
                ribbonAutomatePicker: ["Automate", 3, 3], ribbonImportPicker: ["Import", 3, 3],
                scopeBarPicker: ["", 0, 2], detailsTaskAutomatePicker: ["Automate", 3, 3],
                manageCloudPicker: ["Manage Cloud", 3, 3], sortProjectsPicker: ["Sort Projects", 3, 3],
                sortContextsPicker: ["Sort Contexts", 3, 3], focusActionPicker: ["Focus Actions", 0, 0],
                projectsActionPicker: ["Project Actions", 0, 0], contextsActionPicker: ["Context Actions", 0, 0]
            }
            listPickers.forEach(function(name) {
                var picker = item(name)
                compare(picker.visible, false, name)
                compare([picker.title, findChild(picker, "scopeFieldSelectionRepeater").count, picker.lineCount],
                        expected[name], name)
            })
            compare(item("pickerBackgroundOverlay").visible, false)
        }

        // One opened is made at once and shows, before or after the inspector's preload; making the
        // others then leaves that one as it is, open.
        function test_openedAlone_data() {
            return [ { tag: "before the preload", preloadFirst: false }, { tag: "after the preload", preloadFirst: true } ]
        }

        function test_openedAlone(data) {
            make()
            Harness.setReturn("QtHandler.sortTasksPickerSelection", 1)
            if (data.preloadFirst) {
                container.preloadInspector()
                compare(findChild(container, "ribbonSortPicker"), null)
            }
            var picker = open("ribbonSortPicker")
            compare(picker.visible, true)
            compare(marked(picker), [1])
            compare(item("pickerBackgroundOverlay").visible, true)
            preloaded()
            compare(item("ribbonSortPicker"), picker)
            compare(picker.visible, true)
            compare(marked(picker), [1])
            compare(listPickers.filter(function(name) { return item(name).visible }), ["ribbonSortPicker"])
            compare(item("pickerBackgroundOverlay").visible, true)
            container.hideAllPicker()
            compare(picker.visible, false)
            compare(item("pickerBackgroundOverlay").visible, false)
        }

        function test_pickerPlaces() {
            make()
            var ribbon = item("mapExtRibbonBar")
            var sort = open("ribbonSortPicker")
            compare(sort.y, ribbon.y + ribbon.height)
            compare(sort.direction, 0)
            compare(sort.pointToX, ribbon.ribbonSortInset + Math.floor(ribbon.ribbonSortWidth / 2))
            // The deck's pickers stand on its footer and move with it, made in the background as well.
            preloaded()
            var dock = item("projectDock_")
            var deck = item("menu_content_")
            var projects = item("sortProjectsPicker")
            compare(projects.y + projects.height, dock.y + dock.height - deck.footerHeight)
            deck.footerHeight = 50
            compare(projects.y + projects.height, dock.y + dock.height - 50)
            // The ribbon's button places the cloud menu under itself, whatever it was bound to.
            var cloud = open("manageCloudPicker")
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

        // A list picker is opened alone, the others not made yet; the other pop-overs are made by the preload.
        function test_shadeClosesEverything(data) {
            make()
            var picker
            if (data.picker === "uiStylePicker") {
                container.loadUIStylePicker()
                picker = container.uiStylePicker
            } else if (openers[data.picker]) {
                picker = open(data.picker)
                compare(listPickers.filter(function(name) { return findChild(container, name) }), [data.picker])
            } else {
                preloaded()
                picker = item(data.picker)
            }
            var shade = item("pickerBackgroundOverlay")
            picker.visible = true
            compare(shade.visible, true)
            container.showRibbonBackstage()
            tryCompare(item("mapExtRibbonBackstageLoader_"), "status", Loader.Ready)
            verify(container.isRibbonBackstageVisible())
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
            preloaded()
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
            open("ribbonAutomatePicker")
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
                picker: function() { return container.pickerShown_(findChild(container, "ribbonAutomatePicker")) },
            }
            for (var i = 0; i < data.open.length; ++i) {
                var what = data.open[i]
                if (what === "backstage") container.showRibbonBackstage()
                if (what === "side") container.initSideBarRight(true)
                if (what === "dashboard") container.showDashboardSettingsOverlay()
                if (what === "context") container.showContextSettingsOverlay()
                if (what === "project") container.showProjectSettingsOverlay()
                if (what === "picker") open("ribbonAutomatePicker")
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
