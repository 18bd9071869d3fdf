import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The bar above the map: the list's header and role, what shows by width, mode and scale, the
// settings picker, the bottom row's buttons and the delayed tool tip.
Item {
    id: scene
    width: 1400
    height: 500

    Component {
        id: barComponent
        MapExtTopBar { width: 800; height: implicitHeight }
    }
    SignalSpy { id: projectSpy; signalName: "projectSettingsClicked" }
    SignalSpy { id: contextSpy; signalName: "contextSettingsClicked" }
    SignalSpy { id: dashboardSpy; signalName: "dashboardSettingsClicked" }

    TestCase {
        name: "MapExtTopBar"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.projectIconPath", function(uid, type, category, flagged, style, white) {
                return white ? "qrc:/ISB/icons/Icon Set White/isbDashboardWhite.png"
                             : "qrc:/ISB/icons/Icon Set Black/isbDashboard.png"
            })
            projectSpy.clear()
            contextSpy.clear()
            dashboardSpy.clear()
        }

        function makeBar(properties) {
            var bar = createTemporaryObject(barComponent, scene, properties || {})
            verify(bar)
            projectSpy.target = bar
            contextSpy.target = bar
            dashboardSpy.target = bar
            tryVerify(function() { return Harness.settled(bar) })
            return bar
        }

        function item(bar, name) {
            var found = findChild(bar, name)
            verify(found !== null, name)
            return found
        }

        function signalsEmitted() {
            var emitted = []
            if (projectSpy.count) emitted.push("project" + projectSpy.count)
            if (contextSpy.count) emitted.push("context" + contextSpy.count)
            if (dashboardSpy.count) emitted.push("dashboard" + dashboardSpy.count)
            return emitted.join(",")
        }

        // ---- header ----

        function test_roleAndBand_data() {
            return [
                { tag: "own project", shared: false, manager: false, member: false, ro: false,
                  subtitle: "", band: false },
                { tag: "shared by me", shared: true, manager: false, member: false, ro: false,
                  subtitle: "Shared with Others", band: false },
                { tag: "shared by me, read only", shared: true, manager: false, member: false, ro: true,
                  subtitle: "Shared with Others", band: true },
                { tag: "manager", shared: false, manager: true, member: false, ro: false,
                  subtitle: "Project Manager Access", band: false },
                { tag: "manager, read only", shared: false, manager: true, member: false, ro: true,
                  subtitle: "Project Manager Access (Read Only)", band: true },
                { tag: "team member", shared: false, manager: false, member: true, ro: false,
                  subtitle: "Team Member Access", band: true },
                { tag: "team member, read only", shared: false, manager: false, member: true, ro: true,
                  subtitle: "Team Member Access (Read Only)", band: true },
                { tag: "read only alone", shared: false, manager: false, member: false, ro: true,
                  subtitle: " (Read Only)", band: true },
                { tag: "owner named", shared: false, manager: false, member: true, ro: false, owner: "ann",
                  subtitle: "Team Member Access >", band: true },
            ]
        }

        function test_roleAndBand(data) {
            var bar = makeBar({ projectIsSharedByMe: data.shared, joinedProjectAsManager: data.manager,
                                joinedProjectAsTeamMember: data.member, projectIsReadOnly: data.ro,
                                joinedProjectOwner: data.owner || "" })
            compare(item(bar, "mapExtTopBarProjectSubtitle").text, data.subtitle)
            var band = item(bar, "readOnlyOverlay_")
            compare(band.visible, data.band)
            compare(band.height, 14)
            compare(band.y, 0)
            // Only a read-only project makes the bar higher; a team member's band lies over the header.
            compare(bar.implicitHeight, data.ro ? 186 : 82)
        }

        function test_pickerClick_data() {
            return [
                { tag: "project list", flags: [true, false, false], emitted: "project1", highlight: true },
                { tag: "context list", flags: [false, true, false], emitted: "context1", highlight: true },
                { tag: "dashboard", flags: [false, false, true], emitted: "dashboard1", highlight: true },
                { tag: "fixed list", flags: [false, false, false], emitted: "", highlight: false },
                { tag: "read-only project", flags: [true, false, false], ro: true, emitted: "", highlight: false },
                { tag: "joined as team member", flags: [true, false, false], member: true, emitted: "", highlight: false },
                { tag: "read-only context flag", flags: [false, true, false], ro: true, emitted: "context1", highlight: true },
                { tag: "compact project list", flags: [true, false, false], compact: true, emitted: "project1", highlight: true },
            ]
        }

        function test_pickerClick(data) {
            var bar = makeBar({ projectTitle: "Garden", projectActionEnabled: data.flags[0],
                                contextActionEnabled: data.flags[1], dashboardActionEnabled: data.flags[2],
                                projectIsReadOnly: !!data.ro, joinedProjectAsTeamMember: !!data.member,
                                showCompact: !!data.compact })
            var picker = item(bar, "mapExtTopBarProjectTitlePicker")
            compare(item(bar, "dropMenuIcon").visible, data.highlight && !data.compact)
            mouseMove(picker, 10, 5)
            verify(Qt.colorEqual(picker.color, data.highlight ? "#30ffffff" : "transparent"))
            mousePress(picker, 10, 5)
            verify(Qt.colorEqual(picker.color, data.highlight ? "#50ffffff" : "transparent"))
            mouseRelease(picker, 10, 5)
            verify(Qt.colorEqual(picker.color, "transparent"))
            compare(signalsEmitted(), data.emitted)
            compare(Harness.calls("QtHandler.deselectAll").length, 0)
        }

        function test_pickerFrameWhileAnInspectorIsOpen() {
            var bar = makeBar()
            var picker = item(bar, "mapExtTopBarProjectTitlePicker")
            compare(picker.border.width, 0)
            bar.contextActionDisplayed = true
            compare(picker.border.width, 1)
            verify(Qt.colorEqual(picker.border.color, "#30ffffff"))
            bar.contextActionDisplayed = false
            compare(picker.border.width, 0)
        }

        function test_byWidth_data() {
            var rows = []
            for (var scale of [1, 1.5, 2]) {
                var s = " s" + scale
                rows.push({ tag: "401" + s, scale: scale, width: 401 * scale, icon: true, history: true, views: true })
                rows.push({ tag: "400" + s, scale: scale, width: 400 * scale, icon: false, history: true, views: true })
                rows.push({ tag: "245" + s, scale: scale, width: 245 * scale, icon: false, history: true, views: true })
                rows.push({ tag: "244" + s, scale: scale, width: 244 * scale, icon: false, history: false, views: true })
                rows.push({ tag: "180" + s, scale: scale, width: 180 * scale, icon: false, history: false, views: true })
                rows.push({ tag: "179" + s, scale: scale, width: 179 * scale, icon: false, history: false, views: false })
            }
            return rows
        }

        function test_byWidth(data) {
            var s = data.scale
            var bar = makeBar({ pixelScaleFactor: s, width: data.width, projectTitle: "Garden" })
            var picker = item(bar, "mapExtTopBarProjectTitlePicker")
            var title = item(bar, "mapExtTopBarProjectTitle")
            var icon = item(bar, "mapExtTopBarProjectIcon")
            compare(icon.visible, data.icon)
            compare(item(bar, "mapExtTopBarHistoryBack").visible, data.history)
            compare(item(bar, "mapExtTopBarHistoryNext").visible, data.history)
            for (var name of ["mapExtTopBarPickerListView", "mapExtTopBarPickerMindMapView", "mapExtTopBarPickerWBSView"])
                compare(item(bar, name).visible, data.views, name)
            verify(item(bar, "mapExtTopBarPickerMyDay").visible)
            compare(picker.x, 12 * s)
            compare(picker.width, title.implicitWidth + (data.icon ? 55 : 27) * s)
            compare(title.x, (data.icon ? 34 : 4) * s)
            if (data.icon) {
                compare(icon.x, 6 * s)
                compare(icon.width, 24 * s)
            }
        }

        function test_longTitle_data() {
            var name = "Garden " + new Array(150001).join("shed and fence ")
            return [
                { tag: "a megabyte on one line", title: name, shown: name.substr(0, 2000) + "\u2026" },
                { tag: "lines", title: "Garden\nshed\nfence", shown: "Garden\u2026" }
            ]
        }

        // A name from an import: the bar lays out its first line up to what it can show, elided,
        // and keeps the name whole for those who read it back.
        function test_longTitle(data) {
            var bar = makeBar({ width: 700, projectTitle: data.title })
            var title = item(bar, "mapExtTopBarProjectTitle")
            compare(title.text, data.shown)
            compare(title.lineCount, 1)
            verify(title.width < 700)
            verify(bar.projectTitle === data.title)
        }

        function test_buttonRowPlaces_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        // Hidden buttons keep their places: the row never shifts.
        function test_buttonRowPlaces(data) {
            var s = data.scale
            var bar = makeBar({ pixelScaleFactor: s, width: 700 * s })
            var places = { mapExtTopBarPickerMyDay: 12, mapExtTopBarHistoryBack: 56, mapExtTopBarHistoryNext: 100,
                           mapExtTopBarPickerWBSView: 700 - 12 - 32, mapExtTopBarPickerMindMapView: 700 - 12 - 66,
                           mapExtTopBarPickerListView: 700 - 12 - 100 }
            for (var name in places) {
                var button = item(bar, name)
                compare(button.x, places[name] * s, name)
                compare(button.width, 32 * s, name)
                compare(button.height, 20 * s, name)
                compare(button.y + button.height, bar.height - 4 * s, name)
            }
            bar.viewStyleSelectionEnabled = false
            compare(item(bar, "mapExtTopBarPickerListView").visible, false)
            bar.width = 200 * s
            compare(item(bar, "mapExtTopBarPickerMyDay").x, 12 * s)
            compare(item(bar, "mapExtTopBarPickerWBSView").x, (200 - 44) * s)
            verify(!item(bar, "mapExtTopBarCalendarToggle").visible)
        }

        function test_heights_data() {
            var rows = []
            for (var scale of [1, 2]) {
                rows.push({ tag: "expanded s" + scale, scale: scale, compact: false, ro: false, height: 82, pickerY: 8 })
                rows.push({ tag: "compact s" + scale, scale: scale, compact: true, ro: false, height: 38, pickerY: 4 })
                rows.push({ tag: "expanded read only s" + scale, scale: scale, compact: false, ro: true, height: 186, pickerY: 8 })
                rows.push({ tag: "compact read only s" + scale, scale: scale, compact: true, ro: true, height: 142, pickerY: 4 })
            }
            return rows
        }

        function test_heights(data) {
            var s = data.scale
            var bar = makeBar({ pixelScaleFactor: s, width: 800 * s, showCompact: data.compact,
                                projectIsReadOnly: data.ro, projectTitle: "Garden",
                                projectDuration: "Duration: 2:30h", projectProgress: "Progress: 40 %" })
            compare(bar.implicitHeight, data.height * s)
            compare(item(bar, "mapExtTopBarProjectTitlePicker").y, data.pickerY * s)
            for (var name of ["mapExtTopBarProjectIcon", "mapExtTopBarProjectTitle", "mapExtTopBarProjectSubtitle",
                              "mapExtTopBarProjectDuration", "mapExtTopBarProjectProgress"])
                compare(item(bar, name).visible, !data.compact, name)
            // Buttons keep their size and distance from the bottom edge.
            var myDay = item(bar, "mapExtTopBarPickerMyDay")
            compare(myDay.height, 20 * s)
            compare(myDay.y + myDay.height, bar.height - 4 * s)
            // The picker keeps its size while its content is hidden.
            compare(item(bar, "mapExtTopBarProjectTitlePicker").width,
                    item(bar, "mapExtTopBarProjectTitle").implicitWidth + 55 * s)
        }

        function test_totalsShownAsSet() {
            var bar = makeBar({ projectDuration: "Duration: 1d 02:30h", projectProgress: "Progress: 40 %" })
            var duration = item(bar, "mapExtTopBarProjectDuration")
            var progress = item(bar, "mapExtTopBarProjectProgress")
            compare(duration.text, "Duration: 1d 02:30h")
            compare(progress.text, "Progress: 40 %")
            compare(duration.x + duration.width, bar.width - 16)
            compare(duration.y, 10)
            compare(progress.y, 24)
            bar.projectDuration = ""
            bar.projectProgress = ""
            compare(duration.implicitWidth, 0)
            compare(progress.implicitWidth, 0)
        }

        // A peer's project name is shown as typed: markup renders nothing and loads nothing.
        function test_titleMarkupShownLiterally() {
            var bar = makeBar({ projectTitle: "<b>Garden</b><img src=\"http://127.0.0.1:9/x.png\">" })
            var title = item(bar, "mapExtTopBarProjectTitle")
            var literal = makeBar({ projectTitle: "Garden" })
            verify(title.implicitWidth > item(literal, "mapExtTopBarProjectTitle").implicitWidth * 3)
            compare(title.text, bar.projectTitle)
        }

        function test_longTitleStopsBeforeTheTotals() {
            var bar = makeBar({ width: 600, projectTitle: "A project with a name far longer than the bar has room for",
                                projectDuration: "Duration: 1d 02:30h", projectProgress: "Progress: 40 %" })
            var picker = item(bar, "mapExtTopBarProjectTitlePicker")
            verify(picker.x + picker.width < item(bar, "mapExtTopBarProjectDuration").x)
            verify(item(bar, "mapExtTopBarProjectTitle").truncated)
        }

        function test_images_data() {
            return [
                { tag: "dark s1", dark: true, scale: 1, suffix: ".png", white: false },
                { tag: "dark s2", dark: true, scale: 2, suffix: "@2x.png", white: false },
                { tag: "light glyphs s1.5", dark: false, scale: 1.5, suffix: ".png", white: true },
                { tag: "light glyphs s2", dark: false, scale: 2, suffix: "@2x.png", white: true },
            ]
        }

        function test_images(data) {
            var bar = makeBar({ pixelScaleFactor: data.scale, width: 900 * data.scale, darkColorMode: data.dark,
                                projectUID: "uid-1", projectType: "P", projectCategory: "1", projectFlagged: "1" })
            var icons = { mapExtTopBarPickerMyDay: "ToolbarMyDayButton", mapExtTopBarHistoryBack: "LeftArrow",
                          mapExtTopBarHistoryNext: "RightArrow", mapExtTopBarPickerListView: "ToolbarListModeButton",
                          mapExtTopBarPickerMindMapView: "ToolbarMapModeButton",
                          mapExtTopBarPickerWBSView: "ToolbarWBSModeButton" }
            for (var name in icons) {
                var source = String(item(bar, name + "Icon").source)
                compare(source, "qrc:/QMLUI/Map/pics/" + icons[name] + (data.white ? "White" : "") + "20px" + data.suffix)
                compare(item(bar, name + "Icon").status, Image.Ready, name)
            }
            compare(String(item(bar, "dropMenuIcon").source),
                    "qrc:/IC2/icons2/scopeBarExpandList" + (data.white ? "White" : "") + data.suffix)
            var calls = Harness.calls("QtHandler.projectIconPath")
            compare(calls[calls.length - 1], ["uid-1", "P", "1", "1", 0, data.white])
            compare(item(bar, "mapExtTopBarProjectIcon").status, Image.Ready)
            var before = calls.length
            bar.projectCategory = "2"
            compare(Harness.calls("QtHandler.projectIconPath").length, before + 1)
        }

        function test_labelAndLineColours_data() {
            return [
                { tag: "light style", dark: true, style: 0, label: "black", line: "#f6f6fa" },
                { tag: "dark style", dark: false, style: 1, label: "white", line: "#252525" },
                { tag: "classic style", dark: true, style: 2, label: "black", line: "#909090" },
            ]
        }

        function test_labelAndLineColours(data) {
            var bar = makeBar({ darkColorMode: data.dark, uiStyle: data.style })
            verify(Qt.colorEqual(bar.labelColor, data.label))
            verify(Qt.colorEqual(item(bar, "mapExtTopBarProjectTitle").color, data.label))
            verify(Qt.colorEqual(bar.divisionLineColor, data.line))
        }

        function test_backgroundClickDeselects() {
            var bar = makeBar({ backgroundColor: "#f6f6fa", projectIsReadOnly: true })
            mouseClick(bar, bar.width / 2, 40)
            // The read-only band takes no input either.
            mouseClick(bar, bar.width / 2, 5)
            compare(Harness.calls("QtHandler.deselectAll").length, 2)
            compare(signalsEmitted(), "")
        }

        // ---- buttons ----

        function test_buttonCalls_data() {
            return [
                { tag: "My Day", button: "mapExtTopBarPickerMyDay", slot: "toggleMyDayPanel" },
                { tag: "back", button: "mapExtTopBarHistoryBack", slot: "goToPrevInHistory" },
                { tag: "next", button: "mapExtTopBarHistoryNext", slot: "goToNextInHistory" },
                { tag: "list", button: "mapExtTopBarPickerListView", slot: "viewAsList" },
                { tag: "mind map", button: "mapExtTopBarPickerMindMapView", slot: "viewAsMindMap" },
                { tag: "WBS", button: "mapExtTopBarPickerWBSView", slot: "viewAsWBS" },
            ]
        }

        function test_buttonCalls(data) {
            var bar = makeBar()
            var button = item(bar, data.button)
            mouseMove(button, 5, 5)
            verify(Qt.colorEqual(button.color, "#30ffffff"))
            mousePress(button, 5, 5)
            verify(Qt.colorEqual(button.color, "#50ffffff"))
            mouseRelease(button, 5, 5)
            verify(Qt.colorEqual(button.color, "transparent"))
            var slots = Harness.calls("QtHandler").map(function(call) { return call.method })
                .filter(function(method) { return method !== "projectIconPath" && method !== "hideToolTip" })
            compare(slots, [data.slot])
            mouseMove(bar, bar.width / 2, 5)
            verify(Qt.colorEqual(button.color, "transparent"))
        }

        function test_historyDimming_data() {
            return [
                { tag: "nowhere to go", back: 0, next: 0, backOpacity: 0.42, nextOpacity: 0.42 },
                { tag: "only the current list", back: 1, next: 0, backOpacity: 0.42, nextOpacity: 0.42 },
                { tag: "both ways", back: 2, next: 1, backOpacity: 1, nextOpacity: 1 },
                { tag: "full history", back: 11, next: 11, backOpacity: 1, nextOpacity: 1 },
            ]
        }

        function test_historyDimming(data) {
            var bar = makeBar({ historyCount: data.back, forwardHistoryCount: data.next })
            compare(item(bar, "mapExtTopBarHistoryBackIcon").opacity, data.backOpacity)
            compare(item(bar, "mapExtTopBarHistoryNextIcon").opacity, data.nextOpacity)
            // A dimmed arrow still asks; the history answers by doing nothing.
            mouseClick(item(bar, "mapExtTopBarHistoryBack"), 5, 5)
            mouseClick(item(bar, "mapExtTopBarHistoryNext"), 5, 5)
            compare(Harness.calls("QtHandler.goToPrevInHistory").length, 1)
            compare(Harness.calls("QtHandler.goToNextInHistory").length, 1)
        }

        function test_viewFrame_data() {
            return [
                { tag: "mind map", style: 0, framed: [0, 1, 0] },
                { tag: "WBS", style: 1, framed: [0, 0, 1] },
                { tag: "list", style: 2, framed: [1, 0, 0] },
                { tag: "dashboard", style: 3, framed: [0, 0, 0] },
            ]
        }

        function test_viewFrame(data) {
            var bar = makeBar({ currentMapStyle: data.style })
            var names = ["mapExtTopBarPickerListView", "mapExtTopBarPickerMindMapView", "mapExtTopBarPickerWBSView"]
            for (var i = 0; i < names.length; ++i)
                compare(item(bar, names[i]).border.width, data.framed[i], names[i])
            for (var other of ["mapExtTopBarPickerMyDay", "mapExtTopBarHistoryBack", "mapExtTopBarHistoryNext"])
                compare(item(bar, other).border.width, 0, other)
        }

        // ---- tool tip ----

        function nativeTipCalls() {
            return Harness.calls("QtHandler").filter(function(call) {
                return call.method === "showHeaderToolTip" || call.method === "hideToolTip"
            })
        }

        function test_toolTip_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_toolTip(data) {
            var s = data.scale
            var bar = makeBar({ pixelScaleFactor: s, width: 800 * s })
            var myDay = item(bar, "mapExtTopBarPickerMyDay")
            var back = item(bar, "mapExtTopBarHistoryBack")
            var timer = item(bar, "toolTipShowTimer")
            mouseMove(myDay, 4, 4)
            verify(!timer.running)
            compare(nativeTipCalls().length, 0)
            // Moves start the wait and cost nothing native while no tip is up.
            mouseMove(myDay, 6, 5)
            mouseMove(myDay, 7, 6)
            verify(timer.running)
            compare(nativeTipCalls().length, 0)
            tryVerify(function() { return Harness.calls("QtHandler.showHeaderToolTip").length === 1 }, 3000)
            compare(Harness.calls("QtHandler.showHeaderToolTip")[0],
                    [myDay.x + 7, myDay.y + 6 + 24 * s, "<b>My Day</b><br/>Show My Day View"])
            verify(!timer.running)
            // A move hides the tip that is up and waits again.
            mouseMove(myDay, 8, 7)
            compare(Harness.calls("QtHandler.hideToolTip").length, 1)
            verify(timer.running)
            // Another button brings its own text; leaving the first one hid its tip.
            mouseMove(back, 3, 3)
            mouseMove(back, 4, 3)
            compare(Harness.calls("QtHandler.hideToolTip").length, 2)
            verify(timer.running)
            tryVerify(function() { return Harness.calls("QtHandler.showHeaderToolTip").length === 2 }, 3000)
            compare(Harness.calls("QtHandler.showHeaderToolTip")[1],
                    [back.x + 4, back.y + 3 + 24 * s,
                     "<b>Back</b><br/>Go back to the previously displayed project, review panel or context"])
            mouseMove(bar, bar.width / 2, 5)
            verify(!timer.running)
            compare(Harness.calls("QtHandler.hideToolTip").length, 3)
            compare(Harness.calls("QtHandler.showHeaderToolTip").length, 2)
        }

        function test_leavingStopsTheWait() {
            var bar = makeBar()
            var myDay = item(bar, "mapExtTopBarPickerMyDay")
            mouseMove(myDay, 4, 4)
            mouseMove(myDay, 6, 5)
            mouseMove(bar, bar.width / 2, 5)
            verify(!item(bar, "toolTipShowTimer").running)
            wait(1200)
            compare(Harness.calls("QtHandler.showHeaderToolTip").length, 0)
            compare(Harness.calls("QtHandler.hideToolTip").length, 1)
        }

        // ---- look ----

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var sheet = createTemporaryObject(sheetComponent, scene, { scale: data.scale })
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "MapExtTopBar-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real scale: 1
            columns: 1
            MapExtTopBar {
                width: 640 * sheet.scale; height: implicitHeight
                pixelScaleFactor: sheet.scale
                backgroundColor: "#f6f6fa"
                projectTitle: "Garden makeover"
                projectType: "P"
                projectDuration: "Duration: 1d 02:30h"
                projectProgress: "Progress: 40 %"
                projectIsSharedByMe: true
                historyCount: 3
                currentMapStyle: 2
            }
            MapExtTopBar {
                width: 640 * sheet.scale; height: implicitHeight
                pixelScaleFactor: sheet.scale
                backgroundColor: "#2d3340"
                darkColorMode: false
                uiStyle: 1
                projectTitle: "Quarterly review"
                joinedProjectAsTeamMember: true
                contextActionDisplayed: true
                currentMapStyle: 0
            }
            MapExtTopBar {
                width: 300 * sheet.scale; height: implicitHeight
                pixelScaleFactor: sheet.scale
                backgroundColor: "#f6f6fa"
                projectTitle: "Taxes"
                projectIsReadOnly: true
                joinedProjectAsManager: true
            }
            MapExtTopBar {
                width: 640 * sheet.scale; height: implicitHeight
                pixelScaleFactor: sheet.scale
                backgroundColor: "#f6f6fa"
                showCompact: true
                projectTitle: "Compact"
            }
        }
    }
}
