import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The bar above the map: its layout by width and scale, the search field's states, the scope
// section's selectors and name row, the toggles and the look on each system and style.
Item {
    id: scene
    width: 1400
    height: 300

    property var projectNames: ["All", "Garden", "Taxes", "Travel"]
    property var contextNames: ["All", "None", "Phone", "Errands", "Office"]

    Component {
        id: frameComponent
        Item {
            property alias bar: scopeBar
            y: 40
            width: 800
            height: 24
            MapExtScopeBar { id: scopeBar }
        }
    }
    Item { id: elsewhere; focus: false; width: 10; height: 10 }
    SignalSpy { id: scopePickerRequests; signalName: "showScopePicker" }

    TestCase {
        name: "MapExtScopeBar"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.currentViewProjectNameList", scene.projectNames)
            Harness.setReturn("QtHandler.currentViewContextNameList", scene.contextNames)
            scopePickerRequests.clear()
        }

        // As the map container places it on Windows.
        function makeBar(width, scale, properties) {
            var frameProperties = { width: width || 800, height: 24 * (scale || 1) }
            var frame = createTemporaryObject(frameComponent, scene, frameProperties)
            var bar = frame.bar
            bar.pixelScaleFactor = scale || 1
            bar.desktopStyle = true
            bar.optimizeForTouch = false
            for (var key in (properties || {}))
                bar[key] = properties[key]
            scopePickerRequests.target = bar
            return bar
        }

        function item(bar, name) {
            var found = findChild(bar, name)
            verify(found !== null, name)
            return found
        }

        function nameButton(bar, index) {
            return item(bar, "scopeFieldSelectionRow").itemAtIndex(index)
        }

        function markedNames(bar) {
            var row = item(bar, "scopeFieldSelectionRow")
            var marked = []
            for (var i = 0; i < row.count; ++i) {
                if (row.itemAtIndex(i).selected)
                    marked.push(i)
            }
            return marked
        }

        // ---- layout ----

        function test_sectionsByWidth_data() {
            var rows = []
            for (var scale of [1, 1.5, 2]) {
                rows.push({ tag: "600 x scale, s" + scale, scale: scale, width: 600 * scale, scope: false, labels: true })
                rows.push({ tag: "one pixel wider, s" + scale, scale: scale, width: 600 * scale + 1, scope: true, labels: true })
                rows.push({ tag: "320 x scale, s" + scale, scale: scale, width: 320 * scale, scope: false, labels: false })
                rows.push({ tag: "321 x scale, s" + scale, scale: scale, width: 320 * scale + 1, scope: false, labels: true })
            }
            return rows
        }

        function test_sectionsByWidth(data) {
            var bar = makeBar(data.width, data.scale)
            var field = item(bar, "searchFieldFrame")
            var leftDiv = item(bar, "leftSideBarToggleDiv")
            compare(item(bar, "scopeFieldFrame").visible, data.scope)
            compare(item(bar, "leftSideBarToggleLabel").visible, data.labels)
            compare(item(bar, "rightSideBarToggleLabel").visible, data.labels)
            if (data.scope) {
                compare(field.width, 180 * data.scale)
                compare(field.x + field.width, item(bar, "rightSideBarToggleDiv").x - 4 * data.scale)
                compare(item(bar, "scopeFieldFrame").x, leftDiv.x + 1 + 4 * data.scale)
            } else {
                // The field stretches over the hidden section, from the library divider.
                compare(field.x, leftDiv.x + 1 + 4 * data.scale)
                compare(field.x + field.width, item(bar, "rightSideBarToggleDiv").x - 4 * data.scale)
            }
            compare(field.height, 19 * data.scale)
        }

        function test_layoutFollowsWidthAndScale() {
            var bar = makeBar(900, 1)
            var field = item(bar, "searchFieldFrame")
            bar.parent.width = 500
            verify(field.width > 180)
            bar.parent.width = 900
            compare(field.width, 180)
            bar.parent.width = 2000
            bar.pixelScaleFactor = 2
            compare(field.width, 360)
            compare(item(bar, "leftSideBarToggleImage").width, 38)
            // The expand arrow keeps its pixel size.
            compare(item(bar, "scopeFieldExpandMenuFrame").width, 19)
            compare(item(bar, "scopeFieldExpandMenuFrame").height, 19)
        }

        // ---- search ----

        function openField(bar) {
            mouseClick(item(bar, "searchFieldFrame"), 30, 5)
            var input = item(bar, "searchFieldInput")
            verify(input.enabled && input.visible && input.activeFocus)
            return input
        }

        function test_searchField_data() {
            return [
                { tag: "text, Return", text: "garden", end: Qt.Key_Return, starts: 1, resets: 0, applied: true },
                { tag: "blanks, Enter", text: "  ", end: Qt.Key_Enter, starts: 1, resets: 0, applied: true },
                { tag: "text, focus leaves", text: "tax", end: "focus", starts: 1, resets: 0, applied: true },
                { tag: "empty, Return", text: "", end: Qt.Key_Return, starts: 0, resets: 1, applied: false },
                { tag: "empty, focus leaves", text: "", end: "focus", starts: 0, resets: 1, applied: false },
                { tag: "text, Escape", text: "garden", end: Qt.Key_Escape, starts: 0, resets: 1, applied: false }
            ]
        }

        function test_searchField(data) {
            var bar = makeBar(900)
            var frame = item(bar, "searchFieldFrame")
            var placeholder = item(bar, "searchFieldPlaceholder")
            verify(placeholder.visible)
            var input = openField(bar)
            verify(Qt.colorEqual(frame.border.color, "#4898e1"))
            verify(!placeholder.visible)
            for (var i = 0; i < data.text.length; ++i)
                keyClick(data.text[i])
            compare(input.text, data.text)
            if (data.end === "focus")
                elsewhere.forceActiveFocus()
            else
                keyClick(data.end)
            compare(Harness.calls("QtHandler.startSearch").length, data.starts)
            compare(Harness.calls("QtHandler.resetSearch").length, data.resets)
            compare(input.enabled, false)
            compare(input.visible, data.applied)
            compare(input.text, data.applied ? data.text : "")
            verify(Qt.colorEqual(frame.border.color, bar.divisionLineColor))
            compare(placeholder.visible, !data.applied)
            compare(item(bar, "searchFieldResetButton").visible, data.applied)
        }

        function test_clickOnTheRightEndClears_data() {
            return [ { tag: "idle and empty", text: "", scale: 1 },
                     { tag: "applied, s2", text: "garden", scale: 2 } ]
        }

        function test_clickOnTheRightEndClears(data) {
            var bar = makeBar(900 * data.scale, data.scale)
            var frame = item(bar, "searchFieldFrame")
            var input = item(bar, "searchFieldInput")
            if (data.text !== "") {
                openField(bar)
                input.text = data.text
                keyClick(Qt.Key_Return)
            }
            mouseClick(frame, frame.width - 21 * data.scale, frame.height / 2)
            compare(Harness.calls("QtHandler.resetSearch").length, 1)
            compare(Harness.calls("QtHandler.startSearch").length, data.text === "" ? 0 : 1)
            verify(!input.enabled && !input.visible)
            compare(input.text, "")
        }

        function test_appliedFieldOpensAgain() {
            var bar = makeBar(900)
            var input = openField(bar)
            input.text = "garden"
            keyClick(Qt.Key_Return)
            verify(!input.enabled)
            openField(bar)
            compare(input.text, "garden")
            compare(Harness.calls("QtHandler.startSearch").length, 1)
        }

        // A text written natively shows the input until the field is first opened or cleared;
        // from then on only those two show or hide it.
        function test_nativeTextShowsTheInputOnlyAtFirst() {
            var bar = makeBar(900)
            var input = item(bar, "searchFieldInput")
            input.text = "from history"
            verify(input.visible)
            verify(!item(bar, "searchFieldPlaceholder").visible)
            bar.clearSearch()
            compare(Harness.calls("QtHandler.resetSearch").length, 1)
            input.text = "written later"
            verify(!input.visible)
            bar.activateSearch()
            verify(input.visible && input.enabled && input.activeFocus)
        }

        // ---- scope section ----

        function test_currentScopeFilter_data() {
            return [
                { tag: "projects, no name", selector: 0, index: -1, projects: true, contexts: false, marked: [] },
                { tag: "contexts, third name", selector: 1, index: 2, projects: false, contexts: true, marked: [2] },
                { tag: "projects, past the end", selector: 0, index: 4, projects: true, contexts: false, marked: [] },
                { tag: "unknown selector", selector: 3, index: 1, projects: false, contexts: false, marked: [1] }
            ]
        }

        function test_currentScopeFilter(data) {
            var bar = makeBar(900)
            var frame = item(bar, "scopeFieldFrame")
            frame.reloadSelectionOptions()
            item(bar, "scopeSelectorButtonContexts").pressed = true
            frame.setCurrentScopeFilter(data.selector, data.index)
            compare(item(bar, "scopeSelectorButtonProjects").selected, data.projects)
            compare(item(bar, "scopeSelectorButtonContexts").selected, data.contexts)
            verify(!item(bar, "scopeSelectorButtonContexts").pressed)
            compare(markedNames(bar), data.marked)
            if (!data.projects && !data.contexts) {
                // Neither scope: names call nothing and the row stays as it is.
                mouseClick(nameButton(bar, 2))
                frame.reloadSelectionOptions()
                compare(Harness.calls("QtHandler.filterProjectByNameList"), [])
                compare(Harness.calls("QtHandler.filterContextByNameList"), [])
                compare(item(bar, "scopeFieldSelectionRow").count, 4)
            }
        }

        function test_nameClickFiltersTheCurrentScope() {
            var bar = makeBar(900)
            var frame = item(bar, "scopeFieldFrame")
            frame.reloadSelectionOptions()
            compare(item(bar, "scopeFieldSelectionRow").count, 4)
            compare(nameButton(bar, 1).text, "Garden")
            mouseClick(nameButton(bar, 2))
            compare(Harness.calls("QtHandler.filterProjectByNameList"), [[2]])
            // Marked at once, before the controller answers; the row keeps its index.
            compare(markedNames(bar), [0, 2])
            compare(item(bar, "scopeFieldSelectionRow").selectionIndex, 0)

            mouseClick(item(bar, "scopeSelectorButtonContexts"))
            compare(Harness.calls("QtHandler.setCurrentFilterSelector"), [[1]])
            verify(!item(bar, "scopeSelectorButtonProjects").selected)
            verify(item(bar, "scopeSelectorButtonContexts").selected)
            compare(item(bar, "scopeFieldSelectionRow").count, 5)
            compare(nameButton(bar, 2).text, "Phone")
            compare(markedNames(bar), [0])
            mouseClick(nameButton(bar, 1))
            compare(Harness.calls("QtHandler.filterContextByNameList"), [[1]])
            compare(Harness.calls("QtHandler.filterProjectByNameList").length, 1)
            compare(Harness.calls("QtHandler.startSearch"), [])

            mouseClick(item(bar, "scopeSelectorButtonProjects"))
            compare(Harness.calls("QtHandler.setCurrentFilterSelector"), [[1], [0]])
            compare(nameButton(bar, 3).text, "Travel")
        }

        // The controller refills the row after every reload: the same names keep their buttons.
        function test_unchangedNamesMakeNoButtons() {
            var bar = makeBar(900)
            var frame = item(bar, "scopeFieldFrame")
            frame.reloadSelectionOptions()
            var before = [nameButton(bar, 0), nameButton(bar, 1), nameButton(bar, 2), nameButton(bar, 3)]
            mouseClick(before[1])
            mouseClick(before[3])
            compare(markedNames(bar), [0, 1, 3])
            frame.reloadSelectionOptions()
            frame.setCurrentScopeFilter(0, 3)
            for (var i = 0; i < 4; ++i)
                verify(nameButton(bar, i) === before[i], "button " + i + " made again")
            // The marks follow the controller's index again.
            compare(markedNames(bar), [3])
            Harness.setReturn("QtHandler.currentViewProjectNameList", ["All", "Garden", "Travel"])
            frame.reloadSelectionOptions()
            verify(nameButton(bar, 1) !== before[1])
            compare(nameButton(bar, 2).text, "Travel")
            compare(Harness.calls("QtHandler.currentViewProjectNameList").length, 3)
        }

        // The controller's edits after a change of one task: the other names keep their buttons,
        // and the row shows the names in their new order; the marks follow the index again.
        function test_editsKeepTheOtherButtons_data() {
            return [
                { tag: "one taken", edits: [[0, 2]], names: ["All", "Garden", "Travel"] },
                { tag: "one added", edits: [[1, 1, "Bills"]], names: ["All", "Bills", "Garden", "Taxes", "Travel"] },
                { tag: "one moved on", edits: [[2, 1, 3]], names: ["All", "Taxes", "Travel", "Garden"] },
                { tag: "one moved ahead", edits: [[2, 3, 1]], names: ["All", "Travel", "Garden", "Taxes"] },
                { tag: "two taken at the end", edits: [[0, 3], [0, 2]], names: ["All", "Garden"] },
                { tag: "nothing", edits: [], names: ["All", "Garden", "Taxes", "Travel"] }
            ]
        }

        function test_editsKeepTheOtherButtons(data) {
            var bar = makeBar(2000)
            var frame = item(bar, "scopeFieldFrame")
            frame.reloadSelectionOptions()
            var row = item(bar, "scopeFieldSelectionRow")
            compare(row.scope, 0)
            var before = {}
            for (var i = 0; i < row.count; ++i)
                before[nameButton(bar, i).text] = nameButton(bar, i)
            mouseClick(nameButton(bar, 2))
            compare(markedNames(bar), [0, 2])
            frame.editSelectionOptions(data.edits)
            compare(row.count, data.names.length)
            compare(row.names, data.names)
            for (var j = 0; j < row.count; ++j) {
                var button = nameButton(bar, j)
                compare(button.text, data.names[j])
                if (before[button.text] !== undefined)
                    verify(before[button.text] === button, button.text + " made again")
            }
            compare(markedNames(bar), [0])
            // Nothing was asked of the controller beyond the first read.
            compare(Harness.calls("QtHandler.currentViewProjectNameList").length, 1)
        }

        function test_namesArePlainText() {
            Harness.setReturn("QtHandler.currentViewProjectNameList", ["All", "<b>Bold</b> & co"])
            var bar = makeBar(900)
            item(bar, "scopeFieldFrame").reloadSelectionOptions()
            var label = findChild(nameButton(bar, 1), "buttonLabelText")
            compare(label.textFormat, Text.PlainText)
            compare(label.text, "<b>Bold</b> & co")
        }

        function test_expandArea_data() {
            return [ { tag: "row fits", names: 3, arrow: false }, { tag: "row too long", names: 30, arrow: true } ]
        }

        function test_expandArea(data) {
            var names = ["All"]
            for (var i = 1; i < data.names; ++i)
                names.push("Project number " + i)
            Harness.setReturn("QtHandler.currentViewProjectNameList", names)
            var bar = makeBar(900)
            var frame = item(bar, "scopeFieldFrame")
            frame.reloadSelectionOptions()
            var arrow = item(bar, "scopeFieldExpandMenuFrame")
            compare(arrow.visible, data.arrow)
            compare(bar.scopeButtonInset, Math.floor(frame.x + arrow.x))
            compare(bar.scopeButtonWidth, 19)
            compare(arrow.x + arrow.width, frame.width - 4)
            mouseClick(frame, frame.width - 23, frame.height / 2)
            compare(scopePickerRequests.count, 1)
            // Only the row's names were asked for: the click itself calls nothing.
            compare(Harness.calls("QtHandler").length, 1)
        }

        // ---- toggles and free space ----

        function test_togglesAnnounceThenAsk_data() {
            return [
                { tag: "library", button: "leftSideBarToggleButton", frame: "leftSideBarBackgroundFrame",
                  signal: "leftSideBarButtonClicked", call: "toggleSideBarLeftTriggered" },
                { tag: "calendar", button: "rightSideBarToggleButton", frame: "rightSideBarBackgroundFrame",
                  signal: "rightSideBarButtonClicked", call: "toggleSideBarRightTriggered" }
            ]
        }

        function test_togglesAnnounceThenAsk(data) {
            var bar = makeBar(900)
            var callsAtSignal = -1
            bar[data.signal].connect(function() { callsAtSignal = Harness.calls("QtHandler").length })
            var toggle = item(bar, data.button)
            var highlight = item(bar, data.frame)
            mousePress(toggle, 10, 10)
            verify(Qt.colorEqual(highlight.color, bar.ribbonHoverOverlayColor))
            mouseRelease(toggle, 10, 10)
            compare(callsAtSignal, 0)
            compare(Harness.calls("QtHandler." + data.call), [[]])
            verify(Qt.colorEqual(highlight.color, "transparent"))
            // A press that ends outside keeps the highlight until the next click.
            mousePress(toggle, 10, 10)
            mouseMove(scene, 300, 250)
            mouseRelease(scene, 300, 250)
            verify(Qt.colorEqual(highlight.color, bar.ribbonHoverOverlayColor), String(highlight.color))
            compare(Harness.calls("QtHandler." + data.call).length, 1)
            mouseClick(toggle, 10, 10)
            verify(Qt.colorEqual(highlight.color, "transparent"))
        }

        function test_clickOnFreeSpaceDeselects() {
            var bar = makeBar(900)
            mouseClick(item(bar, "scopeFieldSelectorLabel"))
            compare(Harness.calls("QtHandler.deselectAll"), [[]])
            mouseClick(item(bar, "scopeSelectorButtonProjects"))
            compare(Harness.calls("QtHandler.deselectAll").length, 1)
        }

        // ---- look by system and style ----

        // Other systems take the desktop size: 0 would clamp to 6 px for the labels and buttons.
        function test_fontOnOtherSystems_data() {
            return [
                { tag: "linux, s1", os: "linux", scale: 1, size: 9 },
                { tag: "linux, s2", os: "linux", scale: 2, size: 9 },
                { tag: "unix without desktop style", os: "unix", scale: 1, desktop: false, size: 10 },
                { tag: "windows", os: "windows", scale: 1.5, size: 9 },
                { tag: "winrt", os: "winrt", scale: 1, size: 10 },
                { tag: "osx", os: "osx", scale: 1, size: 11 },
                { tag: "android without desktop style", os: "android", scale: 1, desktop: false, size: 15 }
            ]
        }

        function test_fontOnOtherSystems(data) {
            Harness.setPlatformName(data.os)
            var bar = makeBar(900 * data.scale, data.scale, { desktopStyle: data.desktop !== false })
            bar.parent.width = 900 * data.scale
            item(bar, "scopeFieldFrame").reloadSelectionOptions()
            var expected = Math.floor(data.size * data.scale)
            compare(bar.titleFontSize, expected)
            compare(item(bar, "scopeFieldSelectorLabel").font.pixelSize, expected)
            compare(findChild(item(bar, "scopeSelectorButtonProjects"), "buttonLabelText").font.pixelSize, expected)
            compare(findChild(nameButton(bar, 1), "buttonLabelText").font.pixelSize, expected)
            compare(item(bar, "searchFieldInput").font.pixelSize, expected)
        }

        function test_styles_data() {
            return [
                { tag: "light", os: "windows", uiStyle: 0, label: "black", divider: "#32909090", background: "#f6f6fa", white: "" },
                { tag: "dark", os: "windows", uiStyle: 1, label: "white", divider: "#20ffffff", background: "#252525", white: "White" },
                { tag: "other style", os: "windows", uiStyle: 3, label: "black", divider: "#32909090", background: "#ededed", white: "" },
                { tag: "osx other style", os: "osx", uiStyle: 3, label: "black", divider: "#32909090", background: "#d2cfd2", white: "" }
            ]
        }

        function test_styles(data) {
            Harness.setPlatformName(data.os)
            var bar = makeBar(900, 1, { uiStyle: data.uiStyle })
            verify(Qt.colorEqual(item(bar, "leftSideBarToggleLabel").color, data.label))
            verify(Qt.colorEqual(item(bar, "leftSideBarToggleDiv").color, data.divider))
            verify(Qt.colorEqual(item(bar, "scopeFieldDiv").color, data.divider))
            verify(Qt.colorEqual(item(bar, "mapExtScopeBarHeader").color, data.background))
            // The placeholder stays light grey on the white field.
            verify(Qt.colorEqual(item(bar, "searchFieldPlaceholder").color, "#dddddd"))
            verify(Qt.colorEqual(item(bar, "searchFieldFrame").color, "white"))
            compare(String(item(bar, "leftSideBarToggleImage").source), "qrc:/IC2/icons2/scopeBarCollapseLeft2" + data.white + ".png")
            compare(String(item(bar, "rightSideBarToggleImage").source), "qrc:/IC2/icons2/scopeBarCollapseRight2" + data.white + ".png")
            compare(String(item(bar, "scopeFieldExpandMenuFrame").source), "qrc:/IC2/icons2/scopeBarExpandList" + data.white + ".png")
            compare(item(bar, "scopeSelectorButtonProjects").uiStyle, data.uiStyle)
        }

        function test_touchSystemsHideTheToggles_data() {
            return [ { tag: "ios with scope", os: "ios", width: 900 }, { tag: "android without scope", os: "android", width: 500 } ]
        }

        function test_touchSystemsHideTheToggles(data) {
            Harness.setPlatformName(data.os)
            var bar = makeBar(data.width)
            verify(!item(bar, "leftSideBarToggleButton").visible)
            verify(!item(bar, "rightSideBarToggleButton").visible)
            var first = data.width > 600 ? item(bar, "scopeFieldFrame") : item(bar, "searchFieldFrame")
            compare(first.x, 4)
            compare(String(item(bar, "searchFieldTypeSelector").source),
                    "qrc:/ISB/icons/Icon Set White Small/isbFindWhite.png")
        }

        function test_iconsAtScale2() {
            var bar = makeBar(1400, 2)
            for (var name of ["leftSideBarToggleImage", "rightSideBarToggleImage", "scopeFieldExpandMenuFrame",
                              "searchFieldTypeSelector", "searchFieldResetButton"]) {
                var image = item(bar, name)
                verify(String(image.source).endsWith("@2x.png"), name)
                tryCompare(image, "status", Image.Ready)
            }
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var light = makeBar(640 * data.scale, data.scale)
            var dark = makeBar(640 * data.scale, data.scale, { uiStyle: 1 })
            dark.parent.y = 40 + 30 * data.scale
            var narrow = makeBar(420 * data.scale, data.scale)
            narrow.parent.y = 40 + 60 * data.scale
            for (var bar of [light, dark]) {
                item(bar, "scopeFieldFrame").reloadSelectionOptions()
                item(bar, "scopeFieldFrame").setCurrentScopeFilter(0, 2)
            }
            item(dark, "searchFieldInput").text = "garden"
            wait(50)
            Harness.grab(scene, "MapExtScopeBar-s" + data.scale)
        }
    }
}
