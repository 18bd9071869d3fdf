import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The six command panels of the ribbon: what each button calls on the map controller and in which
// order, the pop-over buttons that only signal, the icons and highlights the controller's values
// choose, the light and dark images, and the panels at every scale without a warning.
Item {
    id: scene
    width: 1800
    height: 300

    Component {
        id: ribbonComponent
        RibbonBar { width: 1800; optimizeForTouch: false }
    }
    SignalSpy { id: spy }

    TestCase {
        name: "RibbonBarPanels"
        when: windowShown

        function init() {
            Harness.reset()
            spy.clear()
        }

        function make(properties) {
            var ribbon = createTemporaryObject(ribbonComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(findChild(ribbon, "ribbonPanelTasksRow").children[2]) })
            return ribbon
        }

        function row(ribbon, panel) {
            return findChild(ribbon, "ribbonPanel" + panel + "Row")
        }

        function button(ribbon, panel, label) {
            var children = row(ribbon, panel).children
            for (var i = 0; i < children.length; ++i) {
                if (children[i].label === label)
                    return children[i]
            }
            fail("no button " + label)
        }

        function show(ribbon, tab) {
            ribbon.selectedTab = tab
            var first = row(ribbon, ["", "Tasks", "Library", "Share", "View", "Help", "Debug"][tab]).children[1]
            tryVerify(function() { return Harness.settled(first) })
        }

        // Tab, label, the controller's calls in order ([method, args...]) and the signal, if any.
        function test_clicks_data() {
            var close = ["closeAllPickers"]
            return [
                { tag: "Add Subtask", tab: 1, label: "Add Subtask", calls: [["qmlAddButtonPressed"]] },
                { tag: "Quick Add", tab: 1, label: "Quick Add", calls: [["qmlQuickAddButtonPressed"]] },
                { tag: "Duplicate", tab: 1, label: "Duplicate", calls: [close, ["duplicateCurrentItem"]] },
                { tag: "Deselect", tab: 1, label: "Deselect", calls: [close, ["deselectAll"]] },
                { tag: "Add Attachment", tab: 1, label: "Add Attachment", calls: [["addAttachmentToCurrentItem"]] },
                { tag: "Delete", tab: 1, label: "Delete", calls: [close, ["qmlDeleteButtonPressed"]] },
                { tag: "Task Style", tab: 1, label: "Task Style", calls: [], signal: "showTaskStylePicker" },
                { tag: "Auto Sort", tab: 1, label: "Auto Sort", calls: [], signal: "showSortPicker" },
                { tag: "Filter", tab: 1, label: "Filter", calls: [], signal: "showTaskFilterPicker" },
                { tag: "Automate", tab: 1, label: "Automate", calls: [], signal: "showAutomatePicker" },
                { tag: "Add Project", tab: 2, label: "Add Project",
                  calls: [close, ["setProjectDockVisible", true], ["selectLibraryTab", 1], ["addProject"]] },
                { tag: "Add Folder", tab: 2, label: "Add Folder",
                  calls: [close, ["setProjectDockVisible", true], ["selectLibraryTab", 1], ["addProject", 1]] },
                { tag: "Add Meeting", tab: 2, label: "Add Meeting",
                  calls: [close, ["setProjectDockVisible", true], ["selectLibraryTab", 1], ["addProject", 2]] },
                { tag: "Add Context", tab: 2, label: "Add Context",
                  calls: [close, ["setProjectDockVisible", true], ["selectLibraryTab", 2], ["addContext"]] },
                { tag: "Expand all", tab: 2, label: "Expand all", calls: [close, ["libraryExpandAll"]] },
                { tag: "Expand active", tab: 2, label: "Expand active", calls: [close, ["libraryExpandActive"]] },
                { tag: "Collapse all", tab: 2, label: "Collapse all", calls: [close, ["libraryCollapseAll"]] },
                { tag: "Add from Template", tab: 2, label: "Add from Template", calls: [close, ["addProjectFromTemplate"]] },
                { tag: "Share Project", tab: 3, label: "Share Project", calls: [close, ["qmlShareButtonPressed"]] },
                { tag: "Save as Template", tab: 3, label: "Save as Template", calls: [close, ["exportSelectedProject"]] },
                { tag: "Reveal Template Folder", tab: 3, label: "Reveal Template Folder", calls: [close, ["revealTemplateFolder"]] },
                { tag: "Create Report", tab: 3, label: "Create Report", calls: [close, ["qmlExportAsReportButtonPressed"]] },
                { tag: "Send by Email", tab: 3, label: "Send by Email", calls: [close, ["qmlSendListByMailButtonPressed"]] },
                { tag: "Import", tab: 3, label: "Import", calls: [], signal: "showImportPicker" },
                { tag: "Task List", tab: 4, label: "Task List", calls: [close, ["viewAsList"]] },
                { tag: "Mind Map", tab: 4, label: "Mind Map", calls: [close, ["viewAsMindMap"]] },
                { tag: "WBS", tab: 4, label: "Work Breakdown Structure", calls: [close, ["viewAsWBS"]] },
                { tag: "Compact Style", tab: 4, label: "Compact Style", calls: [close, ["taskStylePickerSelectionChanged", 0]] },
                { tag: "Expanded Style", tab: 4, label: "Expanded Style", calls: [close, ["taskStylePickerSelectionChanged", 1]] },
                { tag: "Authorize", tab: 4, label: "Authorize", calls: [close], signal: "showAuthorizePicker" },
                { tag: "Assistant", tab: 5, label: "Assistant", calls: [close, ["qmlShowWelcomeAssistantButtonPressed"]] },
                { tag: "Shortcuts", tab: 5, label: "Shortcuts", calls: [close], signal: "showHelp" },
                { tag: "Manual", tab: 5, label: "Manual (Web)", calls: [close, ["qmlShowOnlineManualButtonPressed"]] },
                { tag: "Support", tab: 5, label: "Support (Web)", calls: [close, ["qmlShowOnlineSupportButtonPressed"]] },
                { tag: "Rate", tab: 5, label: "Rate", calls: [close, ["rateCurrentVersion", 0]] },
                { tag: "Cloud", tab: 5, label: "Brindlewax Cloud", calls: [close], signal: "showManageCloudPicker" },
                { tag: "Check for Updates", tab: 5, label: "Check for Updates", calls: [close, ["qmlCheckForUpdatesButtonPressed"]] }
            ]
        }

        function test_clicks(data) {
            var ribbon = make()
            show(ribbon, data.tab)
            if (data.signal) {
                spy.target = ribbon
                spy.signalName = data.signal
            }
            var target = button(ribbon, ["", "Tasks", "Library", "Share", "View", "Help"][data.tab], data.label)
            var before = Harness.calls("QtHandler").length
            mouseClick(target)
            var made = Harness.calls("QtHandler").slice(before)
            var calls = []
            for (var i = 0; i < made.length; ++i)
                calls.push([made[i].method].concat(made[i].args))
            compare(calls, data.calls)
            if (data.signal)
                compare(spy.count, 1)
        }

        // The controller turns Create Report off where the list has no report: a click then calls
        // nothing. The ribbon keeps what it wrote before the Share panel was made.
        function test_reportOff_data() {
            return [ { tag: "panel made", writtenBeforeShown: false }, { tag: "panel not made yet", writtenBeforeShown: true } ]
        }

        function test_reportOff(data) {
            var ribbon = make()
            if (data.writtenBeforeShown) {
                ribbon.reportEnabled = false
                compare(findChild(ribbon, "ribbonButtonCreateReport"), null)
            }
            show(ribbon, 3)
            var target = findChild(ribbon, "ribbonButtonCreateReport")
            compare(target, button(ribbon, "Share", "Create Report"))
            ribbon.reportEnabled = false
            compare(target.enabled, false)
            var before = Harness.calls("QtHandler").length
            mouseClick(target)
            compare(Harness.calls("QtHandler").length, before)
            ribbon.reportEnabled = true
            mouseClick(target)
            compare(Harness.calls("QtHandler").length, before + 2)
        }

        // Only the selected tab's panel is made with the ribbon; another is made when its tab is
        // first shown and then kept, hidden while another tab is shown.
        function test_panelsMadeOnFirstShow() {
            var ribbon = make()
            var later = ["Library", "Share", "View", "Help", "Debug"]
            later.forEach(function(panel) { compare(row(ribbon, panel), null, panel) })
            verify(row(ribbon, "Tasks").visible)
            show(ribbon, 3)
            var share = row(ribbon, "Share")
            verify(share.visible)
            compare(row(ribbon, "Tasks").visible, false)
            show(ribbon, 1)
            compare(row(ribbon, "Share"), share)
            compare(share.visible, false)
            verify(row(ribbon, "Tasks").visible)
            later.filter(function(panel) { return panel !== "Share" })
                 .forEach(function(panel) { compare(row(ribbon, panel), null, panel) })
            // Shown again after a width change it hid through, it fits the new width.
            ribbon.width = 400
            show(ribbon, 3)
            verify(share.barWidth() <= share.width, share.barWidth() + " > " + share.width)
        }

        // On a 1366 wide window in German and French: a shown button loses its label only when the
        // shown buttons' labels do not all fit; hidden buttons (the perspective switches, the
        // calendar sidebar) take no room.
        function test_labelsWhereThereIsRoom_data() {
            var rows = []
            for (var lang of ["de", "fr"]) {
                for (var s of [1, 1.5]) {
                    for (var tab = 1; tab <= 5; ++tab)
                        rows.push({ tag: lang + " s" + s + " tab " + tab, lang: lang, s: s, tab: tab })
                }
            }
            return rows
        }

        function test_labelsWhereThereIsRoom(data) {
            Harness.setLanguage(data.lang)
            var ribbon = make({ width: 1366, pixelScaleFactor: data.s })
            show(ribbon, data.tab)
            var panel = row(ribbon, ["", "Tasks", "Library", "Share", "View", "Help"][data.tab])
            var full = 0
            var iconOnly = []
            for (var i = 0; i < panel.children.length; ++i) {
                var child = panel.children[i]
                if (!child.visible)
                    continue
                full += child.fullWidth
                if (child.showIconOnly && child.iconSource !== undefined && child.iconSource !== "")
                    iconOnly.push(child.label)
            }
            if (iconOnly.length > 0)
                verify(full > panel.width, iconOnly.join(", ") + " without label, though all " + full + " fit in " + panel.width)
        }

        // The pop-over anchors follow their buttons.
        function test_anchors_data() {
            return [
                { tag: "task style", tab: 1, button: "ribbonButtonTaskStyle", inset: "ribbonTaskStyleInset", width: "ribbonTaskStyleWidth" },
                { tag: "sort", tab: 1, button: "ribbonButtonSortTasks", inset: "ribbonSortInset", width: "ribbonSortWidth" },
                { tag: "filter", tab: 1, button: "ribbonButtonAIDFilter", inset: "ribbonTaskFilterInset", width: "ribbonTaskFilterWidth" },
                { tag: "automate", tab: 1, button: "ribbonButtonAutomate", inset: "ribbonAutomateInset", width: "ribbonAutomateWidth" },
                { tag: "import", tab: 3, button: "ribbonButtonImport", inset: "ribbonImportInset", width: "ribbonImportWidth" },
                { tag: "cloud", tab: 5, button: "ribbonBarButtonManageCloudAccount_", inset: "ribbonManageCloudInset",
                  width: "ribbonManageCloudWidth" }
            ]
        }

        function test_anchors(data) {
            var ribbon = make()
            show(ribbon, data.tab)
            var target = findChild(ribbon, data.button)
            verify(target.x > 0)
            compare(ribbon[data.inset], target.x)
            compare(ribbon[data.width], target.width)
            ribbon.width = 500
            tryVerify(function() { return Harness.settled(target) })
            compare(ribbon[data.inset], target.x)
            compare(ribbon[data.width], target.width)
        }

        function test_authorizeAnchor() {
            var ribbon = make()
            show(ribbon, 4)
            var authorize = button(ribbon, "View", "Authorize")
            compare(ribbon.ribbonAuthorizeInset, authorize.x)
            compare(ribbon.ribbonAuthorizeWidth, authorize.width)
        }

        // The icons the controller's values pick; an unknown value shows no icon but keeps the label.
        function test_selectionIcons_data() {
            return [
                { tag: "style compact", button: "ribbonButtonTaskStyle", id: 0, icon: "qrc:/AX/ToolbarListModeButtonBlack20px.png" },
                { tag: "style preview", button: "ribbonButtonTaskStyle", id: 1, icon: "qrc:/AX/ToolbarPreviewModeButtonBlack20px.png" },
                { tag: "style unknown", button: "ribbonButtonTaskStyle", id: 2, icon: "" },
                { tag: "filter off", button: "ribbonButtonAIDFilter", id: 0, icon: "qrc:/AXAID/ToolbarAIDFilterOffBlack20px.png" },
                { tag: "filter AI", button: "ribbonButtonAIDFilter", id: 1, icon: "qrc:/AXAID/ToolbarAIDFilterAIBlack20px.png" },
                { tag: "filter A", button: "ribbonButtonAIDFilter", id: 2, icon: "qrc:/AXAID/ToolbarAIDFilterABlack20px.png" },
                { tag: "filter I", button: "ribbonButtonAIDFilter", id: 3, icon: "qrc:/AXAID/ToolbarAIDFilterIBlack20px.png" },
                { tag: "filter D", button: "ribbonButtonAIDFilter", id: 4, icon: "qrc:/AXAID/ToolbarAIDFilterDBlack20px.png" },
                { tag: "filter unknown", button: "ribbonButtonAIDFilter", id: 5, icon: "" },
                { tag: "filter negative", button: "ribbonButtonAIDFilter", id: -1, icon: "" }
            ]
        }

        function test_selectionIcons(data) {
            var ribbon = make()
            var target = findChild(ribbon, data.button)
            target.currentSelectionIconId = data.id
            compare(target.iconSource, data.icon)
            verify(findChild(target, "buttonLabel").visible)
            verify(findChild(target, "dropMenuIcon").visible)
            if (data.icon !== "")
                tryCompare(findChild(target, "buttonIcon"), "status", Image.Ready)
        }

        // One of the three view buttons is highlighted for the list, mind map and WBS, none for a
        // dashboard; one of the two style buttons always.
        function test_viewHighlights_data() {
            return [
                { tag: "mind map", style: 0, selected: "Mind Map" },
                { tag: "wbs", style: 1, selected: "Work Breakdown Structure" },
                { tag: "tree list", style: 2, selected: "Task List" },
                { tag: "dashboard", style: 3, selected: "" }
            ]
        }

        function test_viewHighlights(data) {
            var ribbon = make({ currentMapStyle: data.style })
            show(ribbon, 4)
            var views = ["Task List", "Mind Map", "Work Breakdown Structure"]
            for (var i = 0; i < views.length; ++i)
                compare(button(ribbon, "View", views[i]).selected, views[i] === data.selected, views[i])
            var styleButton = findChild(ribbon, "ribbonButtonTaskStyle")
            for (var id = 0; id < 2; ++id) {
                styleButton.currentSelectionIconId = id
                compare(button(ribbon, "View", "Compact Style").selected, id === 0)
                compare(button(ribbon, "View", "Expanded Style").selected, id === 1)
            }
        }

        // A click moves nothing; the highlight follows what the controller writes back.
        function test_viewClickWaitsForController() {
            var ribbon = make({ currentMapStyle: 2 })
            show(ribbon, 4)
            mouseClick(button(ribbon, "View", "Mind Map"))
            verify(button(ribbon, "View", "Task List").selected)
            compare(button(ribbon, "View", "Mind Map").selected, false)
            ribbon.currentMapStyle = 0
            verify(button(ribbon, "View", "Mind Map").selected)
            compare(button(ribbon, "View", "Task List").selected, false)
        }

        // Light and dark ribbons swap every image between its Black and White file, markers too.
        function test_markerColour_data() {
            return [
                { tag: "light s1", white: false, scale: 1, tag_: "Black", hidpi: "" },
                { tag: "dark s1.5", white: true, scale: 1.5, tag_: "White", hidpi: "" },
                { tag: "dark s2", white: true, scale: 2, tag_: "White", hidpi: "@2x" }
            ]
        }

        function test_markerColour(data) {
            var ribbon = make({ markerIsWhite: data.white, pixelScaleFactor: data.scale })
            var panels = ["Tasks", "Library", "Share", "View", "Help", "Debug"]
            for (var p = 0; p < panels.length; ++p) {
                show(ribbon, p + 1)
                var children = row(ribbon, panels[p]).children
                for (var i = 0; i < children.length; ++i) {
                    var child = children[i]
                    if (child.iconSource === undefined)
                        continue
                    var size = panels[p] === "Help" ? "24px" : "20px"
                    verify(child.iconSource.indexOf(data.tag_ + size + data.hidpi + ".png") > 0, child.iconSource)
                    if (child.showDropMenuButton)
                        compare(String(findChild(child, "dropMenuIcon").source),
                                "qrc:/IC2/icons2/scopeBarExpandList" + (data.white ? "White" : "") + data.hidpi + ".png")
                }
            }
        }

        function test_onlineTemplates() {
            var ribbon = make()
            show(ribbon, 2)
            mouseClick(button(ribbon, "Library", "Online Templates"))
            compare(Harness.calls("QtHandler.closeAllPickers").length, 2)
            compare(Harness.openedUrls(), ["https://www.brindlewax.com/templates.php"])
        }

        // What the controller answers as absent stays hidden but counts; answered present, it shows.
        function test_hiddenFeatures_data() {
            return [
                { tag: "absent", present: false },
                { tag: "present", present: true }
            ]
        }

        function test_hiddenFeatures(data) {
            Harness.setReturn("QtHandler.featureCheckForPerspectives", data.present)
            Harness.setReturn("QtHandler.featureCheckForCalendarPreview", data.present)
            var ribbon = make({ calendarSidebarVisible: true })
            var tasks = row(ribbon, "Tasks").children
            compare(tasks[0].visible, data.present)
            compare(tasks[1].visible, data.present)
            // Hidden or not, the switch has its icon's width.
            compare(tasks[0].width, 36)
            show(ribbon, 4)
            var view = row(ribbon, "View").children
            var names = ["Helicopter Perspective", "Task Perspective", "", "", "", "", "", "", "", "", "", "", "Calendar Sidebar", ""]
            compare(view.length, 14)
            for (var i = 0; i < view.length; ++i) {
                if (i <= 2 || i >= 12)
                    compare(view[i].visible, data.present, "view child " + i)
                if (names[i] !== "")
                    compare(view[i].label, names[i])
            }
            compare(view[12].selected, true)
            if (!data.present)
                return
            show(ribbon, 1)
            ribbon.currentPerspective = 0
            compare(tasks[0].iconSource, "qrc:/AX/ToolbarPerspectiveFocusButtonBlack20px.png")
            var before = Harness.calls("QtHandler").length
            mouseClick(tasks[0])
            ribbon.currentPerspective = 1
            compare(tasks[0].iconSource, "qrc:/AX/ToolbarPerspectiveHelicopterButtonBlack20px.png")
            mouseClick(tasks[0])
            compare(Harness.calls("QtHandler.qmlPerspectiveButtonPressed"), [[1], [0]])
            show(ribbon, 4)
            before = Harness.calls("QtHandler").length
            mouseClick(view[12])
            compare(Harness.calls("QtHandler").slice(before).map(function(c) { return c.method }),
                    ["closeAllPickers", "toggleSideBarRightTriggered"])
        }

        // The debug tab's buttons call their slot and nothing else.
        function test_debugPanel_data() {
            return [
                { tag: "rating", label: "Clear Rating", call: "clearRatingData" },
                { tag: "project sorting", label: "Clear Sorting (Project)", call: "clearSortingForCurrentProject" },
                { tag: "all sorting", label: "Clear Sorting (All)", call: "clearSortingForAll" }
            ]
        }

        function test_debugPanel(data) {
            Harness.setReturn("QtHandler.featureCheckDebugMode", true)
            var ribbon = make()
            mouseClick(findChild(ribbon, "ribbonButtonDebugTab"))
            var debugRow = row(ribbon, "Debug")
            tryVerify(function() { return Harness.settled(debugRow.children[1]) })
            compare(debugRow.children[0].x, 0, "the row starts with a separator")
            compare(debugRow.children[0].fullWidth, 1)
            var target = button(ribbon, "Debug", data.label)
            compare(target.iconOnlyWidth, 36)
            var before = Harness.calls("QtHandler").length
            mouseClick(target)
            compare(Harness.calls("QtHandler").slice(before).map(function(c) { return c.method }), [data.call])
        }

        // A store build hides Check for Updates and the line before it, unless in debug mode; without
        // an update server to ask it is not offered at all.
        function test_updatesButton_data() {
            return [
                { tag: "desktop", store: false, debug: false, server: true, shown: true },
                { tag: "store", store: true, debug: false, server: true, shown: false },
                { tag: "store, debug", store: true, debug: true, server: true, shown: true },
                { tag: "no update server", store: false, debug: true, server: false, shown: false }
            ]
        }

        function test_updatesButton(data) {
            Harness.setReturn("QtHandler.featureCheckDebugMode", data.debug)
            var ribbon = make({ buildForAppStore: data.store, updateCheckAvailable: data.server })
            show(ribbon, 5)
            var help = row(ribbon, "Help").children
            var updates = findChild(ribbon, "ribbonBarButtonCheckForUpdates_")
            compare(updates.visible, data.shown)
            compare(help[help.length - 3].visible, data.shown)
            compare(findChild(ribbon, "ribbonBarButtonManageCloudAccount_").iconOnlyWidth, 59)
        }

        // Every panel at every scale and in both looks, without a warning (a missing image warns).
        function test_loads_data() {
            var rows = []
            var scales = [1, 1.5, 2]
            for (var s = 0; s < scales.length; ++s)
                for (var style = 0; style < 2; ++style)
                    rows.push({ tag: "s" + scales[s] + (style ? " dark" : " light"), scale: scales[s], style: style })
            return rows
        }

        function test_loads(data) {
            Harness.setReturn("QtHandler.featureCheckDebugMode", true)
            Harness.setReturn("QtHandler.featureCheckForPerspectives", true)
            Harness.setReturn("QtHandler.featureCheckForCalendarPreview", true)
            var ribbon = make({ pixelScaleFactor: data.scale, uiStyle: data.style, width: 1800 * data.scale })
            for (var tab = 1; tab <= 6; ++tab) {
                show(ribbon, tab)
                var children = row(ribbon, ["", "Tasks", "Library", "Share", "View", "Help", "Debug"][tab]).children
                for (var i = 0; i < children.length; ++i) {
                    var icon = findChild(children[i], "buttonIcon")
                    if (icon && icon.visible)
                        tryCompare(icon, "status", Image.Ready)
                }
                if (Harness.grabFolder !== "")
                    Harness.grab(ribbon, "RibbonBarPanels-tab" + tab + (data.style ? "-dark" : "-light") + "-s" + data.scale)
            }
        }
    }
}
