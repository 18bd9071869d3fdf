import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The ribbon's frame and tab row: colours by style, heights, the selected panel, pickers closed
// on a real tab change and on empty space, tabs overflowing into the menu button, the collapsed
// title; and the panels' labels giving way from the right when the ribbon narrows.
Item {
    id: scene
    width: 1400
    height: 300

    // The library deck the ribbon reads its bottom line's style from.
    Item {
        id: menu_content_
        property int uiStyle: 0
    }

    Component {
        id: ribbonComponent
        RibbonBar { width: 1200; optimizeForTouch: false }
    }
    SignalSpy { id: spy }

    TestCase {
        name: "RibbonBar"
        when: windowShown

        function init() {
            Harness.reset()
            spy.clear()
            menu_content_.uiStyle = 0
        }

        function make(properties) {
            var ribbon = createTemporaryObject(ribbonComponent, scene, properties || {})
            settle(ribbon)
            return ribbon
        }

        // Settled down to the rows made so far, which place their children when polished.
        function settle(ribbon) {
            var rows = ["ribbonButtonRow", "ribbonPanelTasksRow", "ribbonPanelLibraryRow", "ribbonPanelShareRow",
                        "ribbonPanelViewRow", "ribbonPanelHelpRow", "ribbonPanelDebugRow"]
            tryVerify(function() {
                for (var i = 0; i < rows.length; ++i) {
                    var row = findChild(ribbon, rows[i])
                    if (row && !Harness.settled(row.children[0]))
                        return false
                }
                return true
            })
        }

        function methods(from) {
            var all = Harness.calls("QtHandler")
            var names = []
            for (var i = from || 0; i < all.length; ++i)
                names.push(all[i].method)
            return names
        }

        function closes() {
            return Harness.calls("QtHandler.closeAllPickers").length
        }

        function panelRow(ribbon, panel) {
            return findChild(ribbon, "ribbonPanel" + panel + "Row")
        }

        // ---- frame ----

        function test_colours_data() {
            return [
                { tag: "light", style: 0, band: "white", action: "#fefeff", line: "#7f7f7f", tag_: "Black", label: "black" },
                { tag: "dark", style: 1, band: "#252525", action: "#393a39", line: "#252525", tag_: "White", label: "white" },
                { tag: "classic", style: 2, band: "white", action: "#fefeff", line: "#909090", tag_: "Black", label: "black" },
                { tag: "modern", style: 3, band: "white", action: "#fefeff", line: "#909090", tag_: "Black", label: "black" }
            ]
        }

        function test_colours(data) {
            menu_content_.uiStyle = data.style
            var ribbon = make({ uiStyle: data.style })
            verify(Qt.colorEqual(findChild(ribbon, "ribbonBackground").color, data.band))
            verify(Qt.colorEqual(findChild(ribbon, "ribbonActionBar").color, data.action))
            verify(Qt.colorEqual(findChild(ribbon, "barBottomBorder").color, data.line))
            compare(ribbon.iconColorTag, data.tag_)
            var start = findChild(ribbon, "ribbonButtonStartTab")
            verify(Qt.colorEqual(start.selectionBackgroundColor, data.action), "the selected tab joins the panel")
            var add = panelRow(ribbon, "Tasks").children[2]
            verify(Qt.colorEqual(add.labelColor, data.label))
            verify(add.iconSource.indexOf(data.tag_ + "20px") > 0)
        }

        function test_heights_data() {
            return [
                { tag: "s1", scale: 1, expanded: 54, collapsed: 22 },
                { tag: "s1.5", scale: 1.5, expanded: 81, collapsed: 33 },
                { tag: "s2", scale: 2, expanded: 108, collapsed: 44 }
            ]
        }

        function test_heights(data) {
            var ribbon = make({ pixelScaleFactor: data.scale })
            ribbon.height = Qt.binding(function() { return ribbon.implicitHeight })
            compare(ribbon.implicitHeight, data.expanded)
            compare(ribbon.hidpi, data.scale < 2 ? "" : "@2x")
            compare(findChild(ribbon, "ribbonButtonBar").y, data.scale)
            verify(findChild(ribbon, "ribbonActionBar").visible)
            verify(findChild(ribbon, "barBottomBorder").visible)
            ribbon.showRibbonExpanded = false
            compare(ribbon.implicitHeight, data.collapsed)
            compare(findChild(ribbon, "ribbonActionBar").visible, false)
            compare(findChild(ribbon, "barBottomBorder").visible, false)
            ribbon.optimizeForTouch = true
            compare(ribbon.implicitHeightTabBar, Math.round(42 * data.scale))
        }

        // One panel per tab, none for a number outside 1 to 6; only a real change closes the pickers.
        function test_selectedTab() {
            var ribbon = make()
            var panels = ["Tasks", "Library", "Share", "View", "Help", "Debug"]
            var shown = function() {
                var names = []
                for (var i = 0; i < panels.length; ++i) {
                    var panel = findChild(ribbon, "ribbonPanel" + panels[i])
                    if (panel && panel.visible)
                        names.push(panels[i])
                }
                return names
            }
            compare(ribbon.selectedTab, 1)
            compare(shown(), ["Tasks"])
            mouseClick(findChild(ribbon, "ribbonButtonStartTab"))
            compare(closes(), 0)
            mouseClick(findChild(ribbon, "ribbonButtonShareTab"))
            compare(closes(), 1)
            compare(shown(), ["Share"])
            verify(findChild(ribbon, "ribbonButtonShareTab").isSelected)
            mouseClick(findChild(ribbon, "ribbonButtonShareTab"))
            compare(closes(), 1)
            ribbon.selectedTab = 7
            compare(shown(), [])
            ribbon.selectedTab = 6
            compare(shown(), ["Debug"])
        }

        // Empty ribbon space closes the pickers; a click on a button does not reach it.
        function test_clickOnEmptySpace() {
            var ribbon = make({ width: 1400 })
            var bar = findChild(ribbon, "ribbonActionBar")
            verify(panelRow(ribbon, "Tasks").barWidth() < bar.width - 5)
            mouseClick(bar, bar.width - 5, bar.height / 2)
            compare(closes(), 1)
            var tabBar = findChild(ribbon, "ribbonButtonBar")
            mouseClick(tabBar, tabBar.width / 2, tabBar.height / 2)
            compare(closes(), 2)
            var add = panelRow(ribbon, "Tasks").children[2]
            mouseClick(add)
            compare(closes(), 2)
            compare(Harness.calls("QtHandler.qmlAddButtonPressed").length, 1)
        }

        // ---- tab row ----

        // Narrowing drops tabs from the right; a tab whose right edge is exactly at the limit is
        // hidden; the menu button shows exactly while HELP is hidden. Widening brings them back.
        function test_overflow() {
            var ribbon = make({ width: 1200 })
            var names = ["ribbonButtonStartTab", "ribbonButtonPlumdeckTab", "ribbonButtonShareTab", "ribbonButtonViewTab",
                         "ribbonButtonHelpTab"]
            var rights = []
            var sum = 0
            for (var i = 0; i < names.length; ++i) {
                sum += findChild(ribbon, names[i]).width
                rights.push(sum)
            }
            var menu = findChild(ribbon, "ribbonButtonRibbonMenuTab")
            compare(menu.visible, false)
            compare(menu.width, 48)
            // Ribbon widths at which the limit (width - 96 - menu) equals a tab's right edge.
            var atEdge = function(k) { return rights[k] + 96 + 48 }
            var widths = [atEdge(4) + 1, atEdge(4), atEdge(3) + 1, atEdge(3), atEdge(1) + 1, atEdge(0), 100,
                          atEdge(2) + 1, atEdge(4) + 1, 1200]
            for (var w = 0; w < widths.length; ++w) {
                ribbon.width = widths[w]
                settle(ribbon)
                var limit = widths[w] - 96 - 48
                for (i = 0; i < names.length; ++i)
                    compare(findChild(ribbon, names[i]).visible, rights[i] < limit, names[i] + " at " + widths[w])
                compare(menu.visible, !(rights[4] < limit), "menu at " + widths[w])
                // The tab bar's line starts where the shown tabs end.
                var end = 0
                for (i = 0; i < names.length; ++i)
                    if (rights[i] < limit)
                        end = rights[i]
                compare(findChild(ribbon, "ribbonButtonBarBottomBorder").x, end + (menu.visible ? 48 : 0), "line at " + widths[w])
                if (menu.visible) {
                    compare(ribbon.ribbonFullMenuInset, menu.x)
                    compare(ribbon.ribbonFullMenuWidth, 48)
                }
            }
        }

        // Only the menu shows on a narrow ribbon; it opens its list without closing pickers, and a
        // tab chosen there shows its panel although the tab itself is hidden.
        function test_menuButton() {
            var ribbon = make({ width: 200 })
            var menu = findChild(ribbon, "ribbonButtonRibbonMenuTab")
            verify(menu.visible)
            compare(findChild(ribbon, "ribbonButtonStartTab").visible, false)
            spy.target = ribbon
            spy.signalName = "showFullMenuPicker"
            mouseClick(menu)
            compare(spy.count, 1)
            compare(closes(), 0)
            ribbon.selectedTab = 4
            verify(findChild(ribbon, "ribbonPanelView").visible)
            compare(closes(), 1)
        }

        // Collapsed: no tabs, no menu, the bottom line across the bar and the title, which closes
        // the pickers and asks for the inspector. Markup in a title stays text.
        function test_collapsed() {
            var ribbon = make({ width: 300, enableSearchButton: true, projectTitle: "<b>Plan</b><img src=\"http://127.0.0.1:1/x.png\">" })
            ribbon.showRibbonExpanded = false
            settle(ribbon)
            var names = ["ribbonButtonStartTab", "ribbonButtonHelpTab", "ribbonButtonRibbonMenuTab"]
            for (var i = 0; i < names.length; ++i)
                compare(findChild(ribbon, names[i]).visible, false, names[i])
            compare(findChild(ribbon, "ribbonButtonBarBottomBorder").x, 0)
            var title = findChild(ribbon, "ribbonCompactTitle")
            verify(title.visible)
            compare(title.textFormat, Text.PlainText)
            compare(title.text, ribbon.projectTitle)
            compare(title.font.pixelSize, 16)
            compare(findChild(ribbon, "ribbonButtonSearchTab").visible, true)

            var order = []
            ribbon.toggleInspector.connect(function() { order.push("toggleInspector:" + closes()) })
            mouseClick(title, 10, title.height / 2)
            compare(order, ["toggleInspector:1"])

            // An empty title still answers.
            ribbon.projectTitle = ""
            mouseClick(title, title.width / 2, title.height / 2)
            compare(order.length, 2)

            // A name from an import of a megabyte: its start is laid out, the name stays whole.
            var name = "Garden " + new Array(150001).join("shed and fence ")
            ribbon.projectTitle = name
            compare(title.text.length, 2001)
            compare(title.text, name.substr(0, 2000) + "\u2026")
            verify(title.truncated)
            verify(ribbon.projectTitle === name)
        }

        // The buttons the program keeps hidden work when a host enables them; each closes the
        // pickers before it acts.
        function test_optionalTabs_data() {
            return [
                { tag: "search", enable: "enableSearchButton", button: "ribbonButtonSearchTab", signal: "toggleSearch" },
                { tag: "settings", enable: "enableSettingsButton", button: "ribbonButtonSettingsTab", signal: "showBackstage" },
                { tag: "file", enable: "enableBackstageButton", button: "ribbonButtonFileTab", signal: "showBackstage" },
                { tag: "library", enable: "enableShowLibraryButton", button: "ribbonButtonShowLibraryTab", signal: "showLibrary" },
                { tag: "collapse", enable: "enableCollapseRibbonButton", button: "ribbonButtonToggleRibbonTab",
                  call: "setQMLRibbonUIShowExpanded" }
            ]
        }

        function test_optionalTabs(data) {
            var ribbon = make()
            var button = findChild(ribbon, data.button)
            compare(button.visible, false)
            var before = Harness.calls("QtHandler").length
            ribbon[data.enable] = true
            settle(ribbon)
            verify(button.visible)
            if (data.signal) {
                spy.target = ribbon
                spy.signalName = data.signal
            }
            mouseClick(button)
            if (data.signal)
                compare(spy.count, 1)
            else
                compare(Harness.calls("QtHandler." + data.call), [[false]])
            compare(methods(before)[0], "closeAllPickers")
        }

        function test_searchBesideSettings() {
            var ribbon = make({ enableSearchButton: true })
            var search = findChild(ribbon, "ribbonButtonSearchTab")
            var bar = findChild(ribbon, "ribbonButtonBar")
            compare(search.x + search.width, bar.width)
            ribbon.enableSettingsButton = true
            settle(ribbon)
            compare(search.x + search.width, findChild(ribbon, "ribbonButtonSettingsTab").x)
        }

        // DEBUG, shown only in debug mode, may overflow while HELP fits: no menu button then.
        function test_debugTab() {
            Harness.setReturn("QtHandler.featureCheckDebugMode", true)
            var ribbon = make()
            var debugTab = findChild(ribbon, "ribbonButtonDebugTab")
            verify(debugTab.visible)
            var help = findChild(ribbon, "ribbonButtonHelpTab")
            ribbon.width = help.x + help.width + 96 + 48 + 1
            settle(ribbon)
            verify(help.visible)
            compare(debugTab.visible, false)
            compare(findChild(ribbon, "ribbonButtonRibbonMenuTab").visible, false)
        }

        // ---- width adaptation ----

        function flags(row) {
            var list = []
            for (var i = 0; i < row.children.length; ++i)
                list.push(row.children[i].showIconOnly)
            return list
        }

        // Of the shown children: a hidden one takes no room in the row.
        function sum(row, what) {
            var total = 0
            for (var i = 0; i < row.children.length; ++i) {
                var child = row.children[i]
                if (!child.visible)
                    continue
                total += what === "full" ? child.fullWidth
                       : (child.iconOnlyWidth !== undefined && child.iconSource !== "" ? child.iconOnlyWidth : child.fullWidth)
            }
            return total
        }

        // Ribbon widths around the Tasks row's full and all-icon widths, and the flagged tail each
        // gives (children counted from the right; the last child is a separator).
        function test_adaptation_data() {
            return [
                { tag: "full", width: "full", tail: 0 },
                { tag: "full - 1", width: "full-1", tail: 2 },
                { tag: "all icons", width: "icons", labels: 0 },
                { tag: "all icons - 1", width: "icons-1", tail: 18 },
                { tag: "zero", width: "zero", tail: 0 }
            ]
        }

        function test_adaptation(data) {
            var ribbon = make({ width: 1400 })
            var row = panelRow(ribbon, "Tasks")
            compare(row.children.length, 18)
            var full = sum(row, "full")
            var icons = sum(row, "icons")
            var width = { "full": full, "full-1": full - 1, "icons": icons, "icons-1": icons - 1, "zero": 0 }[data.width]
            ribbon.width = width
            settle(ribbon)
            compare(row.width, width)
            if (data.tail !== undefined) {
                var expected = []
                for (var i = 0; i < 18; ++i)
                    expected.push(i >= 18 - data.tail)
                compare(flags(row), expected)
            }
            var labelled = 0
            for (i = 0; i < row.children.length; ++i)
                if (row.children[i].label && findChild(row.children[i], "buttonLabel").visible)
                    ++labelled
            if (data.labels !== undefined)
                compare(labelled, data.labels)
        }

        // The hidden perspective switch and its separator take no room: a row as wide as the shown
        // buttons' labels keeps them all, one pixel less turns Automate icon-only.
        function test_hiddenChildrenTakeNoRoom() {
            var ribbon = make({ width: 1400 })
            var row = panelRow(ribbon, "Tasks")
            compare(row.children[0].visible, false)
            compare(row.children[1].visible, false)
            ribbon.width = sum(row, "full")
            settle(ribbon)
            compare(flags(row).indexOf(true), -1)
            ribbon.width = sum(row, "full") - 1
            settle(ribbon)
            compare(findChild(ribbon, "ribbonButtonAutomate").showIconOnly, true)
            compare(findChild(ribbon, "ribbonButtonAIDFilter").showIconOnly, false)
        }

        // A button without icon keeps its label and width when flagged; the walk goes on leftwards.
        function test_iconlessButtonKeepsLabel() {
            var ribbon = make({ width: 1400 })
            var row = panelRow(ribbon, "Tasks")
            var style = findChild(ribbon, "ribbonButtonTaskStyle")
            style.currentSelectionIconId = 5
            compare(style.iconSource, "")
            var saved = function(child) { return child.fullWidth - child.iconOnlyWidth }
            // One pixel short once Automate, Filter and Auto Sort are icons: Task Style gives
            // nothing, so the walk goes on to Delete.
            ribbon.width = sum(row, "full") - saved(row.children[16]) - saved(row.children[14]) - saved(row.children[13]) - 1
            settle(ribbon)
            verify(style.showIconOnly)
            verify(findChild(style, "buttonLabel").visible)
            compare(style.width, style.fullWidth)
            compare(row.children[9].label, "Delete")
            verify(row.children[9].showIconOnly)
            compare(row.children[8].showIconOnly, false)
        }

        // Only the shown panel follows the width; another panel adapts when it is shown.
        function test_panelAdaptsWhenShown() {
            var ribbon = make({ width: 1400 })
            ribbon.selectedTab = 3
            var share = panelRow(ribbon, "Share")
            ribbon.selectedTab = 1
            ribbon.width = 300
            settle(ribbon)
            compare(flags(share).indexOf(true), -1, "a hidden panel waits")
            ribbon.selectedTab = 3
            settle(ribbon)
            compare(share.barWidth() <= 300, true)
            verify(findChild(ribbon, "ribbonButtonImport").showIconOnly)
            ribbon.width = 1400
            settle(ribbon)
            compare(flags(share).indexOf(true), -1)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            for (var style = 0; style < 2; ++style) {
                var ribbon = make({ pixelScaleFactor: data.scale, uiStyle: style, width: 1000 * data.scale })
                ribbon.height = Qt.binding(function() { return ribbon.implicitHeight })
                settle(ribbon)
                Harness.grab(ribbon, "RibbonBar-" + (style ? "dark" : "light") + "-s" + data.scale)
                ribbon.width = 500 * data.scale
                settle(ribbon)
                Harness.grab(ribbon, "RibbonBar-narrow-" + (style ? "dark" : "light") + "-s" + data.scale)
                ribbon.showRibbonExpanded = false
                ribbon.projectTitle = "Garden Project"
                settle(ribbon)
                Harness.grab(ribbon, "RibbonBar-collapsed-" + (style ? "dark" : "light") + "-s" + data.scale)
                ribbon.destroy()
            }
        }
    }
}
