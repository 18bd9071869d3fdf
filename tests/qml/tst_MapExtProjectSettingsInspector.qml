import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "."

// The project settings panel in a stand-in of its overlay, filled the way the map controller
// fills it; the recording QtHandler refills the panel inside the slots that do so for real.
Item {
    id: scene
    // Room for the panel at twice the size.
    width: 780
    height: 1620

    // The map behind the panel: nothing the panel takes may reach it.
    MouseArea {
        id: mapBehind
        property int presses: 0
        property int wheels: 0
        anchors.fill: parent
        onPressed: presses++
        onWheel: wheels++
    }

    // The overlay slot of the map container: the panel fills it but for a right margin of 1.
    Rectangle {
        id: overlay
        objectName: "mapExtPSInspector"
        width: 381
        height: 800
        color: "#c8c7cc"
    }

    Component {
        id: panelComponent
        MapExtProjectSettingsInspector {
            objectName: "mapExtPSInspectorDetails"
            anchors.fill: parent
            anchors.rightMargin: 1
            color: "#f8f8fa"
        }
    }

    // The map container preloads the panel through an asynchronous loader.
    Component {
        id: asynchronousPanel
        Loader { anchors.fill: parent; asynchronous: true; sourceComponent: panelComponent }
    }

    // Stands in for the context model the controller gives an open selector.
    ListModel {
        id: contexts
        function switchSelectionOnItem(row) { setProperty(row, "isSelected", !get(row).isSelected) }
    }

    Component {
        id: pillComponent
        // A context pill as the controller places them in a pill row.
        Rectangle {
            property alias text: pillText.text
            width: pillText.implicitWidth + 12 * scale
            height: 15 * scale
            radius: height / 2
            color: "#dfe9f6"
            property real scale: 1
            Text {
                id: pillText
                anchors.centerIn: parent
                font.pixelSize: 10 * parent.scale
                color: "#2c5d8f"
            }
        }
    }

    TestCase {
        name: "MapExtProjectSettingsInspector"
        when: windowShown

        property var panel: null

        function init() {
            Harness.reset()
            contexts.clear()
            panel = null
            mapBehind.presses = 0
            mapBehind.wheels = 0
        }

        function make(scale) {
            overlay.width = 381 * (scale || 1)
            overlay.height = 800 * (scale || 1)
            panel = createTemporaryObject(panelComponent, overlay, { pixelScaleFactor: scale || 1 })
            tryVerify(function() { return Harness.settled(panel) })
            return panel
        }

        // What the controller does: values, then initUIFromValues, between itemIsLoading true and false.
        function fill(values) {
            panel.itemIsLoading = true
            for (var key in values)
                panel[key] = values[key]
            panel.initUIFromValues()
            panel.itemIsLoading = false
        }

        function child(name) {
            var item = findChild(panel, name)
            verify(item !== null, name)
            return item
        }

        // A click lands where the item shows once the layout above it is placed.
        function clickAt(item, x, y) {
            tryVerify(function() { return Harness.settled(item) })
            mouseClick(item, x === undefined ? item.width / 2 : x, y === undefined ? item.height / 2 : y)
        }

        function click(name) {
            clickAt(child(name))
        }

        function clickSegment(pickerName, index) {
            var segment = findChild(child(pickerName), "segment" + index)
            verify(segment !== null)
            clickAt(segment)
        }

        function callsSince(before) {
            return Harness.calls("QtHandler").slice(before).filter(function(call) {
                return call.method !== "pickerButtonRadius"
            })
        }

        function methods(list) {
            return list.map(function(call) { return call.method })
        }

        function resets() {
            return Harness.calls("QtHandler.resetContextModelForSelector")
        }

        // ---- filling --------------------------------------------------------------------------

        function test_datePreviews_data() {
            return [
                { tag: "none", review: "", start: "", end: "", entries: 0, margins: {}, height: 32 },
                { tag: "end only", review: "", start: "", end: "5/3/25 9:00 AM", entries: 1,
                  margins: { end: 0 }, height: 32 + 18 },
                { tag: "review and end", review: "4/1/25 9:00 AM", start: "", end: "5/3/25 9:00 AM", entries: 2,
                  margins: { review: 0, end: 14 }, height: 32 + 4 + 28 },
                { tag: "all three", review: "4/1/25 9:00 AM", start: "4/2/25 9:00 AM", end: "5/3/25 9:00 AM",
                  entries: 3, margins: { review: 0, start: 14, end: 28 }, height: 32 + 4 + 42 },
                { tag: "all three s2", scale: 2, review: "r", start: "s", end: "e", entries: 3,
                  margins: { review: 0, start: 28, end: 56 }, height: 64 + 8 + 84 }
            ]
        }

        function test_datePreviews(data) {
            var s = data.scale || 1
            make(s)
            fill({ projectReviewDTS: data.review, projectStartDTS: data.start, projectEndDTS: data.end })
            var section = child("extInspectorTimeline")
            compare(section.timelineEntries, data.entries)
            compare(section.height, data.height)
            verify(Qt.colorEqual(child("extInspectorTimelineLabel").color, data.entries > 0 ? "black" : "#9a9a9a"))
            compare(child("extInspectorTimelinePreviewFrame").visible, data.entries > 0)
            var lines = { review: ["extInspectorTimelineNextReviewPreviewLabel", "Review: ", data.review],
                          start: ["extInspectorTimelineStartPreviewLabel", "Start: ", data.start],
                          end: ["extInspectorTimelineEndPreviewLabel", "End: ", data.end] }
            for (var key in lines) {
                var line = child(lines[key][0])
                compare(line.visible, lines[key][2] !== "", key)
                if (data.margins[key] === undefined)
                    continue
                compare(line.anchors.topMargin, data.margins[key], key)
                compare(line.text, lines[key][1] + lines[key][2])
            }
        }

        function test_participantLines_data() {
            return [
                { tag: "none", counts: [0, 0, 0, 0], lines: 0, margins: [], height: 32 },
                { tag: "team only", counts: [0, 0, 0, 2], lines: 1, margins: [[3, 0]], height: 32 + 20 },
                { tag: "owner and team", counts: [1, 0, 0, 1], lines: 2, margins: [[0, 0], [3, 16]], height: 32 + 36 },
                { tag: "all", counts: [1, 2, 1, 1], lines: 4, margins: [[0, 0], [1, 16], [2, 32], [3, 48]], height: 32 + 68 }
            ]
        }

        function test_participantLines(data) {
            make()
            var names = [["raci_O_PillCount", "defaults_raci_R_PillCount"], ["raci_B_PillCount", "defaults_raci_A_PillCount"],
                         ["raci_P_PillCount", "defaults_raci_C_PillCount"], ["raci_T_PillCount", "defaults_raci_I_PillCount"]]
            var values = { projectDefaultsBehaviour: 2 }
            for (var i = 0; i < 4; ++i) {
                values[names[i][0]] = data.counts[i]
                values[names[i][1]] = data.counts[i]
            }
            fill(values)
            var sections = [{ name: "extInspectorRACI", roles: ["O", "B", "P", "T"], label: "Participants",
                              texts: ["Owner:", "Board:", "Manager:", "Team:"] },
                            { name: "extInspectorDefaultsRACI", roles: ["R", "A", "C", "I"], label: "People",
                              texts: ["Responsible:", "Accountable:", "Consulted:", "Informed:"] }]
            for (var k = 0; k < sections.length; ++k) {
                var s = sections[k]
                var section = child(s.name)
                compare(section.raciLines, data.lines, s.name)
                compare(section.height, data.height, s.name)
                compare(child(s.name + "Label").text, s.label)
                verify(Qt.colorEqual(child(s.name + "Label").color, data.lines > 0 ? "black" : "#9a9a9a"))
                compare(child(s.name + "PreviewFrame").visible, data.lines > 0)
                for (i = 0; i < 4; ++i)
                    compare(child(s.name + "_" + s.roles[i] + "_PreviewLine").visible, data.counts[i] > 0)
                for (i = 0; i < data.margins.length; ++i) {
                    var role = s.roles[data.margins[i][0]]
                    compare(child(s.name + "_" + role + "_PreviewLine").anchors.topMargin, data.margins[i][1], role)
                    compare(child(s.name + "_" + role + "_PreviewLabel").text, s.texts[data.margins[i][0]])
                }
            }
        }

        function test_controllerFindsRowsAndSelectorsByName() {
            make()
            var names = ["extProjectInspectorRACI_O_PillRect", "extProjectInspectorRACI_B_PillRect",
                         "extProjectInspectorRACI_P_PillRect", "extProjectInspectorRACI_T_PillRect",
                         "extInspectorDefaultsContextPillRect", "extProjectInspectorDefaultsRACI_R_PillRect",
                         "extProjectInspectorDefaultsRACI_A_PillRect", "extProjectInspectorDefaultsRACI_C_PillRect",
                         "extProjectInspectorDefaultsRACI_I_PillRect", "extProjectInspectorRACIInPlacePickerSelector",
                         "extProjectInspectorDefaultsContextInPlacePickerSelector",
                         "extProjectInspectorDefaultsRACIInPlacePickerSelector"]
            for (var i = 0; i < names.length; ++i)
                child(names[i])
            compare(panel.objectName, "mapExtPSInspectorDetails")
        }

        function test_defaultsBehaviourRows_data() {
            return [
                { tag: "none", behaviour: 0, shown: false, separator: 0 },
                { tag: "inherit", behaviour: 1, shown: false, separator: 0 },
                { tag: "values", behaviour: 2, shown: true, separator: 38 }
            ]
        }

        function test_defaultsBehaviourRows(data) {
            make()
            fill({ projectDefaultsBehaviour: data.behaviour, defaults_taskPriority: 3, defaults_taskAIDType: 1 })
            compare(child("extInspectorDefaultsPicker").segmentSelected, data.behaviour)
            var rows = ["extInspectorDefaultsPriority", "extInspectorDefaultsAID", "extInspectorDefaultsContext",
                        "extInspectorDefaultsRACI"]
            for (var i = 0; i < rows.length; ++i)
                compare(child(rows[i]).visible, data.shown, rows[i])
            compare(child("extInspectorDefaults").separatorLeftMargin, data.separator)
            compare(child("extInspectorDefaultsPriorityPicker").segmentSelected, 3)
            compare(child("extInspectorDefaultsPriorityPicker").segment3Title, "High")
            compare(child("extInspectorDefaultsAIDPicker").segmentSelected, 1)
            compare(child("extInspectorDefaultsAIDPicker").layoutFontBaseSize, 9)
        }

        function test_valuesReachTheControls_data() {
            return [
                { tag: "flag bit set", values: { projectIsFlagged: 3 }, flagged: true, dashboard: 0 },
                { tag: "flag bit clear", values: { projectIsFlagged: 2 }, flagged: false, dashboard: 0 },
                { tag: "on the dashboard", values: { displayProjectOnDashboard: true }, flagged: false, dashboard: 1 },
                { tag: "defaults", values: {}, flagged: false, dashboard: 0 }
            ]
        }

        function test_valuesReachTheControls(data) {
            make()
            var values = { projectTitle: "Garden <b>shed</b>", projectRunStatus: 2, projectCategory: 1,
                           projectBackgroundColor: 5, projectStatus: 1 }
            for (var key in data.values)
                values[key] = data.values[key]
            fill(values)
            var title = child("extInspectorTitleInput")
            compare(title.itemTitle, "Garden <b>shed</b>")
            compare(title.itemIsFlagged, data.flagged)
            compare(child("extInspectorDashboardPicker").segmentSelected, data.dashboard)
            compare(child("extInspectorDashboardPicker").segment1Title, "Show")
            compare(child("extInspectorProjectStatusPicker").segmentSelected, 2)
            compare(child("extInspectorProjectStatusPicker").segment1Title, "On Hold")
            compare(child("extInspectorTypePicker").segmentSelected, 1)
            compare(child("extInspectorTypeLabel").text, "Type")
            compare(child("extInspectorMarkerColorPicker").itemColor, 5)
            compare(child("extInspectorTrafficLightPicker").itemTrafficLight, 1)
        }

        // A fill writes nothing, commits no title being typed and closes nothing; an open
        // participants list gets one fresh model.
        function test_fillWritesNothing_data() {
            return [
                { tag: "closed", open: false, resets: [] },
                { tag: "participants open", open: true,
                  resets: [["extProjectInspectorRACIInPlacePickerSelector", "O", "", false]] }
            ]
        }

        function test_fillWritesNothing(data) {
            make()
            fill({ projectUID: "P1", projectTitle: "A", projectBackgroundColor: 2 })
            if (data.open)
                click("extInspectorRACI_O_Picker")
            var before = Harness.calls("QtHandler").length
            fill({ projectUID: "P1", projectTitle: "B", projectBackgroundColor: 6, projectStatus: 2,
                   projectRunStatus: 3, projectCategory: 2, projectIsFlagged: 1, displayProjectOnDashboard: true,
                   projectDefaultsBehaviour: 2, raci_T_PillCount: 1 })
            var calls = callsSince(before)
            compare(methods(calls), data.resets.map(function() { return "resetContextModelForSelector" }))
            compare(calls.map(function(call) { return call.args }), data.resets)
            compare(child("extInspectorMarkerColorPicker").itemColor, 6)
            // Unchanged values a second time: nothing at all when the pickers are closed.
            before = Harness.calls("QtHandler").length
            panel.initUIFromValues()
            compare(callsSince(before).length, data.resets.length)
        }

        function test_fillOfAnotherProjectClosesTheDefaultContexts_data() {
            return [
                { tag: "same project", uid: "P1", open: true },
                { tag: "another project", uid: "P2", open: false }
            ]
        }

        function test_fillOfAnotherProjectClosesTheDefaultContexts(data) {
            make()
            fill({ projectUID: "P1", projectDefaultsBehaviour: 2 })
            click("extInspectorDefaultsContextDefaultPicker")
            verify(child("extInspectorDefaultsContext").inPlacePickerVisible)
            fill({ projectUID: data.uid, projectDefaultsBehaviour: 2 })
            compare(child("extInspectorDefaultsContext").inPlacePickerVisible, data.open)
        }

        // ---- header and note -------------------------------------------------------------------

        function test_titleWritesOnlyAChange_data() {
            return [
                { tag: "unchanged", typed: "Garden", calls: [] },
                { tag: "changed", typed: "Garden shed", calls: [["P1", "Garden shed"]] }
            ]
        }

        function test_titleWritesOnlyAChange(data) {
            make()
            fill({ projectUID: "P1", projectTitle: "Garden" })
            var title = child("extInspectorTitleInput")
            panel.editTitle()
            title.itemTitle = data.typed
            title.isModified = true
            panel.deactivateEdit()
            compare(Harness.calls("QtHandler.setNameForProject"), data.calls)
            compare(panel.isEditing, false)
        }

        function test_renameBackWithinOneFillIsWritten() {
            make()
            fill({ projectUID: "P1", projectTitle: "A" })
            var title = child("extInspectorTitleInput")
            var names = ["B", "A"]
            for (var i = 0; i < names.length; ++i) {
                panel.editTitle()
                title.itemTitle = names[i]
                title.isModified = true
                panel.reviewAllDataForChanges()
            }
            compare(Harness.calls("QtHandler.setNameForProject"), [["P1", "B"], ["P1", "A"]])
            compare(panel.projectTitle, "A")
        }

        function test_flagWhileLoadingClosesButWritesNothing_data() {
            return [ { tag: "loaded", loading: false, writes: [["P1", true]] }, { tag: "loading", loading: true, writes: [] } ]
        }

        function test_flagWhileLoadingClosesButWritesNothing(data) {
            make()
            fill({ projectUID: "P1" })
            panel.itemIsLoading = data.loading
            click("itemFlaggedMouseArea")
            compare(Harness.calls("QtHandler.endEdit"), [[true]])
            verify(Harness.calls("QtHandler.closeAllPickers").length >= 1)
            compare(Harness.calls("QtHandler.setFlaggedForProject"), data.writes)
        }

        function test_noteButtons_data() {
            return [
                { tag: "no note", hasNote: false, height: 32, clears: [] },
                { tag: "note", hasNote: true, height: 132, clears: [["P1"]] }
            ]
        }

        function test_noteButtons(data) {
            make()
            fill({ projectUID: "P1", projectHasNote: data.hasNote, projectNote: data.hasNote ? "<p>Call <b>Ann</b></p>" : "" })
            compare(child("extInspectorNote").height, data.height)
            compare(child("extInspectorNoteClearPicker").visible, data.hasNote)
            compare(child("extInspectorNotePreviewFrame").visible, data.hasNote)
            var frame = child("extInspectorNoteLabelFrame")
            var button = child("extInspectorNotePicker")
            compare(frame.width - (button.x + button.width), (data.hasNote ? 8 + 20 + 2 : 8))
            verify(Qt.colorEqual(child("extInspectorNoteLabel").color, data.hasNote ? "black" : "#9a9a9a"))
            if (data.hasNote) {
                verify(child("extInspectorNotePreview").text.indexOf("Ann") > 0)
                click("extInspectorNoteClearDefaultMouseArea")
            }
            compare(Harness.calls("QtHandler.clearCommentForProjectOrContext"), data.clears)
            // The note button, the row and the preview open the comment window, also while loading.
            panel.itemIsLoading = true
            click("extInspectorNoteDefaultMouseArea")
            click("extInspectorNoteRowMouseArea")
            if (data.hasNote)
                click("extInspectorNotePreviewMouseArea")
            compare(Harness.calls("QtHandler.showCommentInspectorForProject").length, data.hasNote ? 3 : 2)
            compare(Harness.calls("QtHandler.showCommentInspectorForProject")[0], ["P1"])
        }

        // ---- timeline --------------------------------------------------------------------------

        function test_timelineStates_data() {
            var today = new Date()
            return [
                { tag: "start button, no start date", presses: ["start"], open: true, active: 0,
                  start: "", shown: [today.getFullYear(), today.getMonth(), today.getDate()], field: "start_dt" },
                { tag: "start button, start date", presses: ["start"], open: true, active: 0,
                  start: "3/15/24", shown: [2024, 2, 15], field: "start_dt" },
                { tag: "start then end", presses: ["start", "end"], open: true, active: 1,
                  start: "3/15/24", shown: [2025, 0, 31], field: "end_dt" },
                { tag: "end twice closes", presses: ["end", "end"], open: false, active: 1 },
                { tag: "section click opens on start", presses: ["section"], open: true, active: 0,
                  start: "3/15/24", shown: [2024, 2, 15], field: "start_dt" },
                { tag: "section click closes from end", presses: ["end", "section"], open: false, active: 1 },
                { tag: "closed, section opens on start again", presses: ["end", "section", "section"], open: true,
                  active: 0, start: "", shown: [today.getFullYear(), today.getMonth(), today.getDate()], field: "start_dt" }
            ]
        }

        function test_timelineStates(data) {
            make()
            fill({ projectStartDTS: data.start || "", projectStartYear: data.start ? 2024 : 0,
                   projectStartMonth: data.start ? 2 : 0, projectStartDay: data.start ? 15 : 0,
                   projectEndDTS: "1/31/25", projectEndYear: 2025, projectEndMonth: 0, projectEndDay: 31 })
            var section = child("extInspectorTimeline")
            var targets = { start: "extInspectorTimelineDefaultMouseArea", end: "extInspectorTimelineEndMouseArea" }
            for (var i = 0; i < data.presses.length; ++i) {
                if (data.presses[i] === "section")
                    clickAt(section, 20, 10)
                else
                    click(targets[data.presses[i]])
            }
            compare(section.inPlacePickerVisible, data.open)
            compare(section.inPlacePickerActive, data.active)
            compare(section.height, data.open ? 32 + 220 : 32 + 4 + 14 * (data.start ? 2 : 1))
            compare(child("extInspectorTimelinePreviewFrame").visible, !data.open)
            compare(child("extInspectorTimelinePointer").visible, data.open)
            if (!data.open)
                return
            var calendar = child("extInspectorTimelineInPlacePickerCalendar")
            compare(calendar.fieldIndex, data.field)
            var selected = findChild(calendar, "datePickerCalendar").selectedDate
            compare([selected.getFullYear(), selected.getMonth(), selected.getDate()], data.shown)
            var pointer = child("extInspectorTimelinePointer")
            var button = child(data.active === 0 ? "extInspectorStartDatePicker" : "extInspectorEndDatePicker")
            compare(pointer.x + pointer.width / 2, button.x + button.width / 2)
            // Set hands the shown day on with the month from 0; Remove names the field.
            click("setButton")
            compare(Harness.calls("QtHandler.calendarPickerProjectSetDate"), [[data.field].concat(data.shown)])
            click("removeButton")
            compare(Harness.calls("QtHandler.calendarPickerProjectClearDate"), [[data.field]])
        }

        function test_refillMovesTheOpenCalendar() {
            make()
            // The stored date comes back with the refill (here a day later than picked, to tell them apart).
            Harness.setReturn("QtHandler.calendarPickerProjectSetDate", function(field, y, m, d) {
                fill({ projectStartDTS: "stored", projectStartYear: y + 1, projectStartMonth: 0, projectStartDay: 1 })
            })
            click("extInspectorTimelineDefaultMouseArea")
            var calendar = child("extInspectorTimelineInPlacePickerCalendar")
            calendar.goToDate(2024, 11, 31)
            click("setButton")
            compare(Harness.calls("QtHandler.calendarPickerProjectSetDate"), [["start_dt", 2024, 11, 31]])
            var selected = findChild(calendar, "datePickerCalendar").selectedDate
            compare([selected.getFullYear(), selected.getMonth(), selected.getDate()], [2025, 0, 1])
            verify(child("extInspectorTimeline").inPlacePickerVisible)
        }

        // ---- participants ----------------------------------------------------------------------

        function test_participantPresses_data() {
            var o = "extProjectInspectorRACIInPlacePickerSelector"
            var r = "extProjectInspectorDefaultsRACIInPlacePickerSelector"
            return [
                { tag: "P, T switches, T closes", section: "extInspectorRACI", presses: ["P", "T", "T"],
                  open: false, active: 3, type: "T", resets: [[o, "P", "", false], [o, "T", "", false]] },
                { tag: "row opens on O", section: "extInspectorRACI", presses: ["row"],
                  open: true, active: 0, type: "O", resets: [[o, "O", "", false]] },
                { tag: "T, row closes, row opens on O", section: "extInspectorRACI", presses: ["T", "row", "row"],
                  open: true, active: 0, type: "O", resets: [[o, "T", "", false], [o, "O", "", false]] },
                { tag: "defaults R then A", section: "extInspectorDefaultsRACI", presses: ["R", "A"],
                  open: true, active: 1, type: "A", resets: [[r, "R", "", false], [r, "A", "", false]] },
                { tag: "defaults C, label closes keeping C, C reopens", section: "extInspectorDefaultsRACI",
                  presses: ["C", "row", "C"], open: true, active: 2, type: "C",
                  resets: [[r, "C", "", false], [r, "C", "", false]] }
            ]
        }

        function test_participantPresses(data) {
            make()
            fill({ projectUID: "P1", projectDefaultsBehaviour: 2 })
            var section = child(data.section)
            for (var i = 0; i < data.presses.length; ++i) {
                if (data.presses[i] === "row")
                    clickAt(child(data.section + "RowMouseArea"), 20, 10)
                else
                    click(data.section + "_" + data.presses[i] + "_Picker")
            }
            compare(section.inPlacePickerVisible, data.open)
            compare(section.inPlacePickerActive, data.active)
            compare(section.height, data.open ? 32 + 220 : 32)
            compare(resets(), data.resets)
            var selector = data.section === "extInspectorRACI" ? "extProjectInspectorRACIInPlacePickerSelector"
                                                               : "extProjectInspectorDefaultsRACIInPlacePickerSelector"
            compare(child(selector).contextType, data.type)
            compare(child(selector).projectUID, "P1")
            compare(child(data.section + "Pointer").visible, data.open)
            // The row click ends no edit; every button press does.
            var buttonPresses = data.presses.filter(function(p) { return p !== "row" }).length
            compare(Harness.calls("QtHandler.endEdit").length, buttonPresses)
        }

        // The pointer stands under the first role's button too when an asynchronous loader made the panel.
        function test_pointerUnderTheFirstRoleAfterAnAsynchronousLoad() {
            var loader = createTemporaryObject(asynchronousPanel, overlay)
            tryCompare(loader, "status", Loader.Ready)
            panel = loader.item
            var names = ["extInspectorRACI", "extInspectorDefaultsRACI"]
            var letters = ["O", "R"]
            fill({ projectDefaultsBehaviour: 2 })
            for (var i = 0; i < names.length; ++i) {
                findChild(panel, names[i]).pressRole(0)
                var pointer = child(names[i] + "Pointer")
                var button = child(names[i] + "_" + letters[i] + "_Picker")
                verify(pointer.visible)
                compare(pointer.mapToItem(panel, pointer.width / 2, 0).x, button.mapToItem(panel, button.width / 2, 0).x)
            }
        }

        function test_roleButtonsShowTheirLetters() {
            make()
            var letters = ["O", "B", "P", "T"]
            var right = child("extInspectorRACILabelFrame").width - 8
            for (var i = 3; i >= 0; --i) {
                var button = child("extInspectorRACI_" + letters[i] + "_Picker")
                compare(findChild(button, "contextPickerText").text, letters[i])
                compare(button.mapToItem(child("extInspectorRACILabelFrame"), 0, 0).x + button.width, right)
                right -= button.width + 2
            }
            compare(findChild(child("extInspectorDefaultsContextDefaultPicker"), "contextPickerText").text, "@")
        }

        function test_atButtonResetsOnOpeningOnly() {
            make()
            fill({ projectUID: "P1", projectDefaultsBehaviour: 2, defaultsContextPillCount: 2 })
            var section = child("extInspectorDefaultsContext")
            compare(section.height, 32 + 18)
            click("extInspectorDefaultsContextDefaultPicker")
            compare(section.height, 32 + 220)
            compare(child("extInspectorDefaultsContextPillRect").visible, false)
            clickAt(child("extInspectorDefaultsContextLabelMouseArea"), 20, 10)
            compare(section.inPlacePickerVisible, false)
            compare(resets(), [["extProjectInspectorDefaultsContextInPlacePickerSelector", "", "", false]])
            compare(Harness.calls("QtHandler.endEdit").length, 2)
        }

        // ---- segment rows and footer -------------------------------------------------------------

        function test_segmentWrites_data() {
            return [
                { tag: "run status", picker: "extInspectorProjectStatusPicker", segment: 1,
                  slot: "setRunStatusForProject", args: ["P1", 1] },
                { tag: "type", picker: "extInspectorTypePicker", segment: 2, slot: "setCategoryForProject", args: ["P1", 2] },
                { tag: "dashboard show", picker: "extInspectorDashboardPicker", segment: 1,
                  slot: "setProjectDashboard", args: ["P1", true] },
                { tag: "dashboard hide", picker: "extInspectorDashboardPicker", segment: 0,
                  slot: "setProjectDashboard", args: ["P1", false] },
                { tag: "defaults", picker: "extInspectorDefaultsPicker", segment: 2, slot: "setDefaultsBehaviourForProject",
                  args: ["P1", 2], refill: "projectDefaultsBehaviour" },
                { tag: "priority", picker: "extInspectorDefaultsPriorityPicker", segment: 3,
                  slot: "setDefaultsTaskPriorityForProject", args: ["P1", 3], refill: "defaults_taskPriority" },
                { tag: "AID", picker: "extInspectorDefaultsAIDPicker", segment: 2,
                  slot: "setDefaultsTaskAIDTypeForProject", args: ["P1", 2], refill: "defaults_taskAIDType" }
            ]
        }

        function test_segmentWrites(data) {
            make()
            fill({ projectUID: "P1", projectDefaultsBehaviour: 2, displayProjectOnDashboard: data.segment === 0 })
            if (data.refill) {
                Harness.setReturn("QtHandler." + data.slot, function(uid, value) {
                    var values = {}
                    values[data.refill] = value
                    fill(values)
                })
            }
            clickSegment(data.picker, data.segment)
            compare(Harness.calls("QtHandler." + data.slot), [data.args])
            compare(methods(Harness.calls("QtHandler")).filter(function(m) {
                return m === "endEdit" || m === "closeAllPickers" || m === data.slot
            }).slice(0, 3), ["endEdit", "closeAllPickers", data.slot])
            compare(child(data.picker).segmentSelected, data.segment)
            // The chosen segment once more writes once more.
            clickSegment(data.picker, data.segment)
            compare(Harness.calls("QtHandler." + data.slot), [data.args, data.args])
            // While loading the choice is dropped.
            panel.itemIsLoading = true
            clickSegment(data.picker, data.segment === 0 ? 1 : 0)
            compare(Harness.calls("QtHandler." + data.slot).length, 2)
            compare(child(data.picker).segmentSelected, data.segment)
        }

        // A choice the database refuses: the controller fills the panel again with what is stored,
        // and the control shows that, not the refused choice.
        function test_refusedChoiceShowsTheStoredValue_data() {
            return [
                { tag: "run status", control: "extInspectorProjectStatusPicker", shows: "segmentSelected",
                  value: "projectRunStatus", stored: 1, pick: "segment3", slot: "setRunStatusForProject" },
                { tag: "type", control: "extInspectorTypePicker", shows: "segmentSelected", value: "projectCategory",
                  stored: 2, pick: "segment0", slot: "setCategoryForProject" },
                { tag: "traffic light", control: "extInspectorTrafficLightPicker", shows: "itemTrafficLight",
                  value: "projectStatus", stored: 1, pick: "segment2", slot: "setStatusForProject" },
                { tag: "colour marker", control: "extInspectorMarkerColorPicker", shows: "itemColor",
                  value: "projectBackgroundColor", stored: 3, pick: "tab5", slot: "setViewSettingsForProject" }
            ]
        }

        function test_refusedChoiceShowsTheStoredValue(data) {
            make()
            var values = { projectUID: "P1" }
            values[data.value] = data.stored
            fill(values)
            Harness.setReturn("QtHandler." + data.slot, function() { fill(values) })
            clickAt(findChild(child(data.control), data.pick))
            compare(Harness.calls("QtHandler." + data.slot).length, 1)
            compare(child(data.control)[data.shows], data.stored)
            compare(panel[data.value], data.stored)
        }

        // A refused rename shows the stored title again, and typing the same name once more tries
        // it again.
        function test_refusedRenameIsTriedAgain() {
            make()
            fill({ projectUID: "P1", projectTitle: "Garden" })
            Harness.setReturn("QtHandler.setNameForProject", function() { fill({ projectTitle: "Garden" }) })
            var title = child("extInspectorTitleInput")
            for (var i = 0; i < 2; ++i) {
                panel.editTitle()
                title.itemTitle = "Orchard"
                title.isModified = true
                panel.deactivateEdit()
                compare(title.itemTitle, "Garden")
                compare(panel.projectTitle, "Garden")
            }
            compare(Harness.calls("QtHandler.setNameForProject"), [["P1", "Orchard"], ["P1", "Orchard"]])
        }

        function test_presetSectionsTakeNoRoom_data() {
            return [ { tag: "none", behaviour: 0 }, { tag: "inherit", behaviour: 1 }, { tag: "values", behaviour: 2 } ]
        }

        function test_presetSectionsTakeNoRoom(data) {
            make()
            fill({ projectDefaultsBehaviour: data.behaviour })
            var column = child("extInspectorTaskDetailsColumn")
            // Run status, type, note, timeline, participants, dashboard, defaults and the created line,
            // and the four preset sections with "Values".
            var rows = data.behaviour === 2 ? 12 : 8
            tryCompare(column, "height", rows * 32)
            compare(child("extInspectorCreated").y, (rows - 1) * 32)
        }

        function test_valuesToNoneHidesThePresets() {
            make()
            Harness.setReturn("QtHandler.setDefaultsBehaviourForProject", function(uid, value) {
                fill({ projectDefaultsBehaviour: value })
            })
            fill({ projectUID: "P1", projectDefaultsBehaviour: 2 })
            clickSegment("extInspectorDefaultsPicker", 0)
            compare(Harness.calls("QtHandler.setDefaultsBehaviourForProject"), [["P1", 0]])
            compare(child("extInspectorDefaultsPriority").visible, false)
            compare(child("extInspectorDefaultsRACI").visible, false)
            compare(child("extInspectorDefaults").separatorLeftMargin, 0)
        }

        function test_colourSwatches_data() {
            return [
                { tag: "swatch 5", shown: 0, swatch: 5, writes: [["P1", 5]] },
                { tag: "the marked swatch", shown: 5, swatch: 5, writes: [] },
                { tag: "none removes the marker", shown: 3, swatch: 0, writes: [["P1", 0]] }
            ]
        }

        function test_colourSwatches(data) {
            make()
            fill({ projectUID: "P1", projectBackgroundColor: data.shown })
            clickAt(findChild(child("extInspectorMarkerColorPicker"), "tab" + data.swatch))
            compare(Harness.calls("QtHandler.setViewSettingsForProject"), data.writes)
            compare(child("extInspectorMarkerColorPicker").itemColor, data.swatch)
        }

        function test_footerWrites() {
            make()
            fill({ projectUID: "P1", projectStatus: 0, projectBackgroundColor: 0 })
            var before = Harness.calls("QtHandler").length
            clickAt(findChild(child("extInspectorTrafficLightPicker"), "segment2"))
            compare(Harness.calls("QtHandler.setStatusForProject"), [["P1", 2]])
            compare(child("extInspectorTrafficLightPicker").itemTrafficLight, 2)
            var swatch = findChild(child("extInspectorMarkerColorPicker"), "tab3")
            clickAt(swatch)
            compare(Harness.calls("QtHandler.setViewSettingsForProject"), [["P1", 3]])
            compare(methods(callsSince(before)), ["endEdit", "closeAllPickers", "setStatusForProject",
                                                   "endEdit", "closeAllPickers", "setViewSettingsForProject"])
        }

        // ---- scrolling and background ------------------------------------------------------------

        function test_backgroundPressAndScroll() {
            make()
            fill({ projectUID: "P1", projectCreatedDTS: "1/2/25 10:00 AM" })
            compare(child("extInspectorCreatedLabel").text, "Created: 1/2/25 10:00 AM")
            // Beside the rows' own areas, never on the map.
            var places = [[child("extInspectorCreated"), 10, 5]]
            for (var i = 0; i < places.length; ++i) {
                var before = Harness.calls("QtHandler").length
                clickAt(places[i][0], places[i][1], places[i][2])
                compare(methods(callsSince(before)), ["saveCachedUpdate", "endEdit", "closeAllPickers"], "place " + i)
            }
            // Rows and footer rows take their presses without acting.
            before = Harness.calls("QtHandler").length
            clickAt(child("extInspectorMarkerColor"), 5, 5)
            clickAt(child("extInspectorDashboard"), 20, 10)
            compare(callsSince(before), [])
            // A short column does not scroll, and the wheel stays in the panel.
            mouseWheel(child("extInspectorScrollView"), 100, 100, 0, -120)
            compare(child("extInspectorScrollView").contentY, 0)
            compare(mapBehind.presses, 0)
            compare(mapBehind.wheels, 0)
            var view = child("extInspectorScrollView")
            compare(view.mapY2Scroll(100), 100 + child("extInspectorHeader").height)
            view.autoScrollToTop(child("extInspectorRACI"))
            compare(view.contentY, 0)
            // Open sections make the column taller than the view; any scroll closes the map's pickers.
            click("extInspectorTimelineDefaultMouseArea")
            clickAt(child("extInspectorRACIRowMouseArea"), 20, 10)
            fill({ projectDefaultsBehaviour: 2 })
            verify(child("extInspectorTimeline").inPlacePickerVisible)
            verify(child("extInspectorRACI").inPlacePickerVisible)
            tryVerify(function() { return view.contentHeight > view.height }, 1000,
                      view.contentHeight + " in " + view.height)
            before = Harness.calls("QtHandler.closeAllPickers").length
            view.contentY = 40
            compare(Harness.calls("QtHandler.closeAllPickers").length, before + 1)
            compare(view.mapY2Scroll(100), 100 + child("extInspectorHeader").height - 40)
        }

        // The rule between the footer's rows is background too (two pixels at twice the size: an
        // item's edges belong to it, so a one-pixel rule is shared with the rows beside it).
        function test_footerRuleIsBackground() {
            make(2)
            fill({ projectUID: "P1" })
            var before = Harness.calls("QtHandler").length
            clickAt(child("extInspectorFooterRule"), 30, 1)
            compare(methods(callsSince(before)), ["saveCachedUpdate", "endEdit", "closeAllPickers"])
            compare(mapBehind.presses, 0)
        }

        // ---- tool tips ---------------------------------------------------------------------------

        function test_toolTipAfterRest() {
            make()
            var row = child("extInspectorTrafficLight")
            var footer = child("extInspectorFooter")
            mouseMove(row, 30, 10)
            mouseMove(row, 40, 12)
            compare(child("toolTip").text.indexOf("<b>Traffic Lights</b>"), 0)
            tryVerify(function() { return Harness.calls("QtHandler.showProjectInspectorToolTip").length === 1 }, 3000)
            compare(Harness.calls("QtHandler.showProjectInspectorToolTip")[0],
                    [40, 12 + row.y + footer.y, child("toolTip").text])
            var calls = methods(Harness.calls("QtHandler")).filter(function(m) {
                return m === "hideToolTip" || m === "showProjectInspectorToolTip"
            })
            compare(calls[calls.length - 2], "hideToolTip")
            mouseMove(row, 44, 12)
            compare(methods(Harness.calls("QtHandler")).slice(-1), ["hideToolTip"])
        }

        function test_noToolTipWithoutRest_data() {
            return [ { tag: "moves closer than a second", exit: false }, { tag: "exit within a second", exit: true } ]
        }

        function test_noToolTipWithoutRest(data) {
            make()
            var row = child("extInspectorDashboard")
            for (var i = 0; i < 4; ++i) {
                mouseMove(row, 20 + i * 5, 10)
                wait(100)
            }
            if (data.exit) {
                mouseMove(scene, scene.width - 5, scene.height - 5)
                wait(1200)
            }
            compare(Harness.calls("QtHandler.showProjectInspectorToolTip").length, 0)
            compare(child("toolTip").text.indexOf("<b>Dashboard</b>"), 0)
        }

        function test_noToolTipOffTheDesktop() {
            Harness.setPlatformName("ios")
            make()
            compare(panel.enableToolTips, false)
            compare(panel.labelLineHeight, 48)
            var tip = child("toolTip")
            tip.mouseMovedXY(10, 10)
            wait(1200)
            compare(Harness.calls("QtHandler.showProjectInspectorToolTip").length, 0)
        }

        // ---- grabs -------------------------------------------------------------------------------

        function addPills(rowName, names, scale) {
            var row = child(rowName)
            for (var i = 0; i < names.length; ++i)
                pillComponent.createObject(row, { text: names[i], scale: scale })
        }

        function showProject(scale) {
            fill({ projectUID: "P1", projectTitle: "Garden shed renovation", projectIsFlagged: 1, projectRunStatus: 0,
                   projectCategory: 0, projectHasNote: true,
                   projectNote: "<p><b>Budget</b> agreed with the builder.</p><p>Order timber before <i>March</i>; "
                                + "ask Ann about the roof felt.</p>",
                   projectReviewDTS: "14/12/2026 09:00", projectStartDTS: "05/01/2027 09:00", projectStartYear: 2027,
                   projectStartMonth: 0, projectStartDay: 5, projectEndDTS: "30/04/2027 09:00", projectEndYear: 2027,
                   projectEndMonth: 3, projectEndDay: 30, raci_O_PillCount: 1, raci_T_PillCount: 2,
                   displayProjectOnDashboard: true, projectDefaultsBehaviour: 2, defaults_taskPriority: 2,
                   defaults_taskAIDType: 0, defaultsContextPillCount: 2, defaults_raci_R_PillCount: 1,
                   projectBackgroundColor: 5, projectStatus: 0, projectCreatedDTS: "02/11/2026 18:42" })
            addPills("extProjectInspectorRACI_O_PillRect", ["Ann"], scale)
            addPills("extProjectInspectorRACI_T_PillRect", ["Ben", "Carla"], scale)
            addPills("extInspectorDefaultsContextPillRect", ["Garden", "Phone"], scale)
            addPills("extProjectInspectorDefaultsRACI_R_PillRect", ["Ann"], scale)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            make(data.scale)
            showProject(data.scale)
            Harness.grab(overlay, "MapExtProjectSettingsInspector-s" + data.scale)
            contexts.append({ subject: "Ann", isSelected: true, level: 0, uid: "C1", viewsettings: "5" })
            contexts.append({ subject: "Ben", isSelected: false, level: 0, uid: "C2", viewsettings: "0" })
            contexts.append({ subject: "Carla", isSelected: true, level: 0, uid: "C3", viewsettings: "0" })
            contexts.append({ subject: "Office", isSelected: false, level: 1, uid: "C4", viewsettings: "2" })
            Harness.setReturn("QtHandler.resetContextModelForSelector", function(selector) {
                findChild(panel, selector).contextModel = contexts
            })
            click("extInspectorRACI_T_Picker")
            click("extInspectorTimelineDefaultMouseArea")
            wait(50)
            Harness.grab(overlay, "MapExtProjectSettingsInspector-open-s" + data.scale)
        }
    }
}
