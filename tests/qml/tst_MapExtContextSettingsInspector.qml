import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "."

// The context settings panel in a stand-in of its overlay, filled the way the map controller
// fills it.
Item {
    id: scene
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

    Rectangle {
        id: slot
        objectName: "mapExtCSInspector"
        width: 381
        height: 800
        color: "#c8c7cc"
    }

    Component {
        id: component
        MapExtContextSettingsInspector {
            objectName: "mapExtCSInspectorDetails"
            anchors.fill: parent
            anchors.rightMargin: 1
            color: "#f8f8fa"
        }
    }

    SettingsPanelTestCase {
        name: "MapExtContextSettingsInspector"
        overlay: slot
        panelComponent: component

        // Row, key and value property of the fifteen fields, in their order.
        readonly property var fields: [
            ["extInspectorEmail", "adr_email", "context_adr_email"],
            ["extInspectorAddressTitle", "adr_acronym", "context_adr_acronym"],
            ["extInspectorAddressFirstName", "adr_name", "context_adr_name"],
            ["extInspectorAddressLastName", "adr_lastname", "context_adr_lastname"],
            ["extInspectorAddressPhone", "adr_phone", "context_adr_phone"],
            ["extInspectorAddressCompany", "adr_company", "context_adr_company"],
            ["extInspectorAddressDivision", "adr_division", "context_adr_division"],
            ["extInspectorAddressTeam", "adr_team", "context_adr_team"],
            ["extInspectorAddressStreet", "adr_street", "context_adr_street"],
            ["extInspectorAddressZIP", "adr_zip", "context_adr_zip"],
            ["extInspectorAddressCity", "adr_city", "context_adr_city"],
            ["extInspectorAddressCountry", "adr_country", "context_adr_country"],
            ["extInspectorMapTitle", "location_name", "context_location_name"],
            ["extInspectorMapLatitude", "location_latitude", "context_latitude"],
            ["extInspectorMapLongitude", "location_longitude", "context_longitude"]
        ]

        function init() {
            Harness.reset()
            mapBehind.presses = 0
            mapBehind.wheels = 0
        }

        // ---- filling --------------------------------------------------------------------------

        function test_fillWritesNothing() {
            make()
            fill({ contextUID: "C1", contextTitle: "Ann", contextType: 1, contextBackgroundColor: 3,
                   contextStatus: 1, contextIsFlagged: 1, context_adr_email: "ann@example.org" })
            var before = Harness.calls("QtHandler").length
            fill({ contextUID: "C1", contextTitle: "Ben", contextType: 2, contextBackgroundColor: 6,
                   contextStatus: 2, contextIsFlagged: 0, context_adr_city: "Oslo", contextHasNote: true,
                   contextNote: "<p>Call back</p>" })
            compare(writes(callsSince(before)), [])
            compare(child("extInspectorMarkerColorPicker").itemColor, 6)
            compare(child("extInspectorTrafficLightPicker").itemTrafficLight, 2)
            compare(child("extInspectorContextTypeSelector").segmentSelected, 2)
            compare(child("extInspectorTitleInput").itemTitle, "Ben")
            compare(child("extInspectorAddressCityInput").text, "Oslo")
            compare(child("extInspectorEmailLabel").text, "Email")
            compare(child("extInspectorMapLongitudeLabel").text, "Longitude")
        }

        function test_flag_data() {
            return [
                { tag: "0", stored: 0, shown: false }, { tag: "1", stored: 1, shown: true },
                { tag: "2", stored: 2, shown: false }, { tag: "3", stored: 3, shown: true }
            ]
        }

        function test_flag(data) {
            make()
            fill({ contextUID: "C1", contextIsFlagged: data.stored })
            compare(child("extInspectorTitleInput").itemIsFlagged, data.shown)
            click("itemFlaggedMouseArea")
            compare(Harness.calls("QtHandler.setFlaggedForContext"), [["C1", !data.shown]])
        }

        function test_flagWhileLoadingWritesNothing() {
            make()
            fill({ contextUID: "C1" })
            panel.itemIsLoading = true
            click("itemFlaggedMouseArea")
            compare(Harness.calls("QtHandler.endEdit"), [[true]])
            compare(Harness.calls("QtHandler.setFlaggedForContext"), [])
        }

        // Rows shown for a type, top to bottom without gaps; the note follows the last of them.
        function test_rowsByType_data() {
            return [
                { tag: "generic", type: 0, rows: [0, 1] },
                { tag: "people", type: 1, rows: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11] },
                { tag: "location", type: 2, rows: [0, 1, 8, 9, 10, 11, 12, 13, 14] },
                { tag: "event", type: 3, rows: [0, 1] },
                { tag: "unknown 7", type: 7, rows: [0, 1] },
                { tag: "people s2", type: 1, rows: [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11], scale: 2 }
            ]
        }

        function test_rowsByType(data) {
            make(data.scale)
            fill({ contextUID: "C1", contextType: data.type })
            var shown = []
            for (var i = 0; i < fields.length; ++i) {
                if (child(fields[i][0]).visible)
                    shown.push(i)
            }
            compare(shown, data.rows)
            var row = 32 * (data.scale || 1)
            for (i = 0; i < shown.length; ++i)
                compare(child(fields[shown[i]][0]).y, i * row, fields[shown[i]][0])
            compare(child("extInspectorNote").y, shown.length * row)
            compare(child("extInspectorTaskDetailsScrollArea").height, 760 * (data.scale || 1))
        }

        function test_typeSelector_data() {
            return [
                { tag: "to location", from: 0, to: 2, loading: false, writes: [["C1", 2]] },
                { tag: "the selected one again", from: 1, to: 1, loading: false, writes: [["C1", 1]] },
                { tag: "while loading", from: 0, to: 2, loading: true, writes: [] }
            ]
        }

        function test_typeSelector(data) {
            make()
            fill({ contextUID: "C1", contextType: data.from })
            panel.itemIsLoading = data.loading
            clickSegment("extInspectorContextTypeSelector", data.to)
            compare(Harness.calls("QtHandler.setTypeForContext"), data.writes)
            var type = data.loading ? data.from : data.to
            compare(panel.contextType, type)
            compare(child("extInspectorContextTypeSelector").segmentSelected, type)
            compare(child("extInspectorAddressStreet").visible, type === 1 || type === 2)
        }

        // ---- title ----------------------------------------------------------------------------

        function test_title_data() {
            return [
                { tag: "unchanged", typed: ["Garden"], writes: [] },
                { tag: "changed", typed: ["Garden shed"], writes: [["C1", "Garden shed"]] },
                { tag: "back to the loaded name", typed: ["B", "Garden"], writes: [["C1", "B"], ["C1", "Garden"]] }
            ]
        }

        function test_title(data) {
            make()
            fill({ contextUID: "C1", contextTitle: "Garden" })
            var title = child("extInspectorTitleInput")
            for (var i = 0; i < data.typed.length; ++i) {
                panel.editTitle()
                title.itemTitle = data.typed[i]
                title.isModified = true
                panel.reviewAllDataForChanges()
            }
            compare(Harness.calls("QtHandler.setNameForContext"), data.writes)
            compare(panel.contextTitle, data.typed[data.typed.length - 1])
            // Nothing modified: reviewing writes nothing more.
            panel.reviewAllDataForChanges()
            compare(Harness.calls("QtHandler.setNameForContext").length, data.writes.length)
        }

        // ---- fields ---------------------------------------------------------------------------

        function test_fieldCommits_data() {
            return fields.map(function(field) {
                return { tag: field[1], row: field[0], key: field[1], property: field[2] }
            })
        }

        function test_fieldCommits(data) {
            make()
            fill({ contextUID: "C1", contextType: data.key.indexOf("location") === 0 ? 2 : 1 })
            var input = child(data.row + "Input")
            clickAt(child(data.row + "Label"))
            tryVerify(function() { return input.isEditing })
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            var before = Harness.calls("QtHandler").length
            keyClick(Qt.Key_Return)
            compare(methods(callsSince(before)), ["endEdit", "closeAllPickers", "setTextFieldForContext"])
            compare(Harness.calls("QtHandler.setTextFieldForContext"), [["C1", data.key, "ab"]])
            compare(panel[data.property], "ab")
        }

        function test_fieldEscapeAndLoading_data() {
            return [
                { tag: "escape restores", key: Qt.Key_Escape, loading: false, writes: [], value: "Oslo", shown: "Oslo" },
                { tag: "return while loading", key: Qt.Key_Return, loading: true, writes: [], value: "Oslo", shown: "Oslox" },
                { tag: "return", key: Qt.Key_Return, loading: false, writes: [["C1", "adr_city", "Oslox"]], value: "Oslox",
                  shown: "Oslox" },
                // The controller has filled the panel with the stored text and told the user.
                { tag: "return, refused", key: Qt.Key_Return, loading: false, refused: true,
                  writes: [["C1", "adr_city", "Oslox"]], value: "Oslo", shown: "Oslo" }
            ]
        }

        function test_fieldEscapeAndLoading(data) {
            make()
            fill({ contextUID: "C1", contextType: 2, context_adr_city: "Oslo" })
            var input = child("extInspectorAddressCityInput")
            clickAt(input)
            tryVerify(function() { return input.isEditing })
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_X)
            panel.itemIsLoading = data.loading
            if (data.refused) {
                Harness.setReturn("QtHandler.setTextFieldForContext", function() {
                    fill({ contextUID: "C1", contextType: 2, context_adr_city: "Oslo" })
                })
            }
            keyClick(data.key)
            panel.itemIsLoading = false
            compare(Harness.calls("QtHandler.setTextFieldForContext"), data.writes)
            compare(panel.context_adr_city, data.value)
            compare(findChild(input, "itemTitleInput").text, data.shown)
            // A commit ends the map's edits even while loading; Escape commits nothing.
            compare(Harness.calls("QtHandler.endEdit").length > 0, data.key === Qt.Key_Return)
        }

        // As the controller does: a stored field fills the whole panel again at once.
        function _refillOnWrite(values) {
            Harness.setReturn("QtHandler.setTextFieldForContext", function(uid, key, value) {
                for (var i = 0; i < fields.length; ++i) {
                    if (fields[i][1] === key)
                        values[fields[i][2]] = value
                }
                fill(values)
            })
        }

        function test_focusLossCommits_data() {
            return [
                { tag: "next field's input", next: "extInspectorAddressFirstNameInput", second: true },
                { tag: "next field's label", next: "extInspectorAddressFirstNameLabel", second: true },
                { tag: "title", next: "itemTitleInputActivationArea", second: false },
                { tag: "type selector", next: "segment2", second: false },
                { tag: "background", next: "extInspectorCreated", second: false }
            ]
        }

        // Whatever takes the focus from a field, what was typed there is stored; typing into the
        // next field straight after is stored too.
        function test_focusLossCommits(data) {
            make()
            var values = { contextUID: "C1", contextType: 1, context_adr_email: "ann@example.org" }
            fill(values)
            _refillOnWrite(values)
            var email = child("extInspectorEmailInput")
            clickAt(child("extInspectorEmailLabel"))
            tryVerify(function() { return email.isEditing })
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            if (data.tag === "background")
                clickAt(child(data.next), 5, 5)
            else
                clickAt(child(data.next))
            var writes = [["C1", "adr_email", "ab"]]
            compare(Harness.calls("QtHandler.setTextFieldForContext"), writes)
            compare(panel.context_adr_email, "ab")
            if (!data.second)
                return
            var name = child("extInspectorAddressFirstNameInput")
            tryVerify(function() { return name.isEditing })
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_D)
            clickAt(child("extInspectorCreated"), 5, 5)
            writes.push(["C1", "adr_name", "cd"])
            compare(Harness.calls("QtHandler.setTextFieldForContext"), writes)
            compare(panel.context_adr_name, "cd")
            compare(findChild(name, "itemTitleInput").text, "cd")
            compare(findChild(email, "itemTitleInput").text, "ab")
        }

        // Before the controller fills the panel for another context it has the panel store what is
        // typed, for the context shown; the next context's fields then show what is stored for it,
        // even where its value is the same as the one before, and nothing typed stays in them.
        function test_anotherContextShowsItsStoredValues_data() {
            return [ { tag: "committed first", commit: true, writes: [["C1", "adr_acronym", "ab"]] },
                     { tag: "filled while typing", commit: false, writes: [] } ]
        }

        function test_anotherContextShowsItsStoredValues(data) {
            make()
            fill({ contextUID: "C1", contextType: 0, context_adr_acronym: "" })
            var alias = child("extInspectorAddressTitleInput")
            clickAt(child("extInspectorAddressTitleLabel"))
            tryVerify(function() { return alias.isEditing })
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            if (data.commit)
                panel.commitOpenEdits()
            fill({ contextUID: "C2", contextType: 0, context_adr_acronym: data.commit ? "ab" : "" })
            compare(Harness.calls("QtHandler.setTextFieldForContext"), data.writes)
            fill({ contextUID: "C3", contextType: 0, context_adr_acronym: data.commit ? "ab" : "" })
            compare(findChild(alias, "itemTitleInput").text, data.commit ? "ab" : "")
            verify(!alias.isEditing)
            verify(!alias.isModified)
            compare(Harness.calls("QtHandler.setTextFieldForContext"), data.writes)
        }

        function test_filledValueIsNoEdit_data() {
            return [
                { tag: "another context next", end: "commit" },
                { tag: "Return without typing", end: "return" },
                { tag: "focus elsewhere without typing", end: "focus" }
            ]
        }

        // A value the controller fills in again (a sync changed it) is not written back as an edit
        // of the user's, whatever ends the field's edit.
        function test_filledValueIsNoEdit(data) {
            make()
            fill({ contextUID: "C1", contextType: 2, context_adr_city: "Oslo" })
            fill({ contextUID: "C1", contextType: 2, context_adr_city: "Bergen" })
            var input = child("extInspectorAddressCityInput")
            if (data.end === "commit") {
                panel.commitOpenEdits()
            } else {
                clickAt(input)
                tryVerify(function() { return input.isEditing })
                if (data.end === "return")
                    keyClick(Qt.Key_Return)
                else
                    clickAt(child("extInspectorCreated"), 5, 5)
            }
            verify(!input.isEditing)
            compare(Harness.calls("QtHandler.setTextFieldForContext"), [])
            compare(panel.context_adr_city, "Bergen")
        }

        function longValue(length) {
            var piece = "Brindle and Sons, trading in garden tools "
            return new Array(Math.ceil(length / piece.length) + 1).join(piece).substr(0, length)
        }

        function test_longValue_data() {
            return [
                { tag: "typed, Return", typed: true, end: Qt.Key_Return },
                { tag: "typed, Escape", typed: true, end: Qt.Key_Escape },
                { tag: "untyped, Return", typed: false, end: Qt.Key_Return },
                { tag: "untyped, focus elsewhere", typed: false, end: "focus" }
            ]
        }

        // A synced value of megabytes shows by its start, so the field lays out no more than that;
        // an edit works on all of it, and only an edit that typed writes, all of it.
        function test_longValue(data) {
            make()
            var value = longValue(1500000)
            fill({ contextUID: "C1", contextType: 1, context_adr_company: "Brindle" })
            fill({ contextUID: "C1", contextType: 1, context_adr_company: value })
            var input = child("extInspectorAddressCompanyInput")
            var field = findChild(input, "textField")
            function showsTheStart(whole) {
                var shown = field.text
                verify(shown.length <= 2001, "shown " + shown.length)
                compare(shown[shown.length - 1], "\u2026")
                verify(whole.indexOf(shown.substr(0, shown.length - 1)) === 0)
            }
            showsTheStart(value)

            clickAt(child("extInspectorAddressCompanyLabel"))
            tryVerify(function() { return input.isEditing })
            verify(field.text === value, "edited " + field.text.length)
            if (data.typed) {
                keyClick(Qt.Key_End)
                keyClick(Qt.Key_X)
            }
            if (data.end === "focus")
                clickAt(child("extInspectorCreated"), 5, 5)
            else
                keyClick(data.end)
            var stored = data.typed && data.end === Qt.Key_Return ? value + "x" : value
            var writes = Harness.calls("QtHandler.setTextFieldForContext")
            compare(writes.length, stored === value ? 0 : 1)
            if (writes.length)
                verify(writes[0][2] === stored, "written " + writes[0][2].length)
            verify(panel.context_adr_company === stored)
            verify(!input.isEditing)
            showsTheStart(stored)
            // Leaving the context stores nothing more.
            panel.commitOpenEdits()
            compare(Harness.calls("QtHandler.setTextFieldForContext").length, writes.length)
        }

        function test_longitudeActivatesOnPress() {
            make()
            fill({ contextUID: "C1", contextType: 2 })
            var label = child("extInspectorMapLongitudeLabel")
            tryVerify(function() { return Harness.settled(label) })
            mousePress(label, 5, 5)
            tryVerify(function() { return child("extInspectorMapLongitudeInput").isEditing })
            mouseRelease(label, 5, 5)
        }

        function test_separators() {
            make(2)
            fill({ contextUID: "C1", contextType: 1 })
            compare(child("extInspectorAddressPhoneSeparator").height, 1)
            compare(child("extInspectorAddressTitleSeparator").height, 2)
            compare(child("extInspectorEmailSeparator").x, 76)
            compare(child("extInspectorEmailInput").height, 64 - 4)
            compare(child("extInspectorAddressTitleInput").height, 64 - 12)
        }

        // ---- note, creation line and footer -----------------------------------------------------

        function test_note_data() {
            return [
                { tag: "none", hasNote: false, height: 32, clear: false, label: "#9a9a9a" },
                { tag: "note", hasNote: true, height: 132, clear: true, label: "#000000" }
            ]
        }

        function test_note(data) {
            make()
            fill({ contextUID: "C1", contextHasNote: data.hasNote, contextNote: data.hasNote ? "<p>Call</p>" : "",
                   contextCreatedDTS: "1/2/25 10:00 AM" })
            var note = child("extInspectorNote")
            compare(note.height, data.height)
            compare(child("extInspectorNoteClearPicker").visible, data.clear)
            verify(Qt.colorEqual(child("extInspectorNoteLabel").color, data.label))
            compare(child("extInspectorCreated").y, note.y + note.height)
            compare(child("extInspectorCreatedLabel").text, "Created: 1/2/25 10:00 AM")
            var opens = ["extInspectorNoteDefaultMouseArea", "extInspectorNoteRowMouseArea"]
            if (data.hasNote)
                opens.push("extInspectorNotePreviewMouseArea")
            for (var i = 0; i < opens.length; ++i)
                clickAt(child(opens[i]), 4, 4)
            compare(Harness.calls("QtHandler.showCommentInspectorForContext").length, opens.length)
            if (data.hasNote) {
                click("extInspectorNoteClearDefaultMouseArea")
                compare(Harness.calls("QtHandler.clearCommentForProjectOrContext"), [["C1"]])
            }
        }

        function test_footer_data() {
            return [
                { tag: "status", control: "extInspectorTrafficLightPicker", part: "segment2",
                  slot: "setStatusForContext", value: 2, property: "itemTrafficLight" },
                { tag: "marker", control: "extInspectorMarkerColorPicker", part: "tab5",
                  slot: "setViewSettingsForContext", value: 5, property: "itemColor" },
                { tag: "marker none", control: "extInspectorMarkerColorPicker", part: "tab0",
                  slot: "setViewSettingsForContext", value: 0, property: "itemColor", from: 4 }
            ]
        }

        function test_footer(data) {
            make()
            fill({ contextUID: "C1", contextBackgroundColor: data.from || 0 })
            var before = Harness.calls("QtHandler").length
            clickAt(child(data.part, child(data.control)))
            compare(methods(callsSince(before)), ["endEdit", "closeAllPickers", data.slot])
            compare(Harness.calls("QtHandler." + data.slot), [["C1", data.value]])
            compare(child(data.control)[data.property], data.value)
            compare(child("extInspectorFooter").height, 72)
            compare(child("extInspectorTrafficLight").y, 38)
        }

        function test_fillOfTheMarkerClosesNothing() {
            make()
            var before = Harness.calls("QtHandler").length
            fill({ contextUID: "C1", contextBackgroundColor: 4 })
            compare(methods(callsSince(before)), [])
        }

        // ---- background and scrolling ---------------------------------------------------------

        function test_backgroundAndScroll() {
            make()
            fill({ contextUID: "C1", contextType: 1, contextHasNote: true, contextNote: "<p>Call</p>" })
            var before = Harness.calls("QtHandler").length
            clickAt(child("extInspectorCreated"), 5, 5)
            compare(methods(callsSince(before)), ["saveCachedUpdate", "endEdit", "closeAllPickers"])
            before = Harness.calls("QtHandler").length
            clickAt(child("extInspectorNote"), 5, child("extInspectorNote").height - 3)
            compare(callsSince(before), [])
            mouseWheel(child("extInspectorFooter"), 20, 20, 0, -120)
            compare(mapBehind.presses, 0)
            compare(mapBehind.wheels, 0)
            var view = child("extInspectorScrollView")
            before = Harness.calls("QtHandler.closeAllPickers").length
            view.contentY = 30
            compare(Harness.calls("QtHandler.closeAllPickers").length, before + 1)
            compare(view.mapY2Scroll(100), 100 + child("extInspectorHeader").height - 30)
            compare(child("extInspectorHeader").height,
                    child("extInspectorTitleInput").height + 32 + 2)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var types = [1, 2]
            for (var i = 0; i < types.length; ++i) {
                make(data.scale)
                fill({ contextUID: "C1", contextTitle: "Ann Berg", contextType: types[i], contextIsFlagged: 1,
                       contextBackgroundColor: 5, contextStatus: 1, context_adr_email: "ann@example.org",
                       context_adr_name: "Ann", context_adr_lastname: "Berg", context_adr_city: "Oslo",
                       context_adr_country: "Norway", context_latitude: "59.91", context_longitude: "10.75",
                       contextHasNote: true, contextNote: "<p><b>Call back</b> about the garden shed.</p>",
                       contextCreatedDTS: "1/2/25 10:00 AM" })
                Harness.grab(slot, "MapExtContextSettingsInspector-type" + types[i] + "-s" + data.scale)
            }
        }
    }
}
