import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The task inspector in a stand-in for the map container's right side bar: the frame, the load,
// the relays to the host's pop-overs, every section and the footer, against the recording map
// controller.
Item {
    id: scene
    width: 1400
    height: 960

    // The map container's root, which the inspector reaches by name.
    Item { id: mapLayoutItem; property real pixelScaleFactor: 1.0; anchors.fill: parent }

    // Anything the panel lets through would land on the map under it.
    MouseArea {
        id: map
        anchors.fill: parent
        property int presses: 0
        property int wheels: 0
        onPressed: ++presses
        onWheel: ++wheels
    }

    Rectangle {
        id: sideBar
        width: 320
        height: 900
        color: "#f2f3f5"
        property bool dark: false
        Rectangle { anchors.fill: parent; color: "#2b2d31"; visible: sideBar.dark }
    }

    Component {
        id: inspectorComponent
        MapExtInspector { anchors.fill: parent }
    }
    Component { id: spyComponent; SignalSpy {} }
    Component { id: pillComponent; ItemContextPill {} }
    Component {
        id: attachmentComponent
        QtObject {
            property string uid: "A1"
            property string url: "https://example.org/plan"
            property string name: "Web Link"
            property string iconpath: ""
            property string att_type: "URL"
        }
    }
    // The task's row in the list the controller shows.
    ListModel { id: rows; ListElement { name: "Plan the garden" } }

    TestCase {
        id: testCase
        name: "MapExtInspector"
        when: windowShown

        property var inspector: null
        property string os: "windows"

        function init() {
            os = "windows"
            callMark = 0
            Harness.reset()
            Harness.setPlatformName(os)
            sideBar.width = 320
            sideBar.height = 900
            sideBar.dark = false
            map.presses = 0
            map.wheels = 0
        }

        function make(properties) {
            inspector = createTemporaryObject(inspectorComponent, sideBar, properties || {})
            verify(inspector)
            tryVerify(function() { return Harness.settled(inspector) })
            return inspector
        }

        function part(name) {
            var found = findChild(inspector, name)
            verify(found, name)
            return found
        }

        function spy(signalName) {
            return createTemporaryObject(spyComponent, scene, { target: inspector, signalName: signalName })
        }

        // Calls before the mark do not count: creating and loading the panel asks QtHandler too.
        property int callMark: 0
        function clearCalls() {
            callMark = Harness.calls("QtHandler").length
        }

        function callsOf(method) {
            return Harness.calls("QtHandler").slice(callMark).filter(function(call) { return call.method === method })
                .map(function(call) { return call.args })
        }

        function usePlatform(name) {
            os = name
            Harness.setPlatformName(name)
        }

        function methods() {
            return Harness.calls("QtHandler").slice(callMark).map(function(call) { return call.method })
        }

        // As the controller loads a task: the flag, the values, the load, the flag again.
        function load(values) {
            inspector.itemIsLoading = true
            var defaults = {
                itemUID: "T1", itemTitle: "Plan the garden", itemReviewDTS: "", itemReviewSQLDTS: "",
                itemRepeatPattern: "", itemRepeatReviewDTS: "", itemAttachmentCount: 0, itemHasNote: false,
                itemNotePreview: "", itemStartDTS: "", itemEndDTS: "", itemDuration: "", itemProgress: 0,
                itemIsReadOnly: false, itemDeleted: false, itemModelIndex: rows.index(0, 0),
                contextPillCount: 0, raci_R_PillCount: 0, raci_A_PillCount: 0, raci_C_PillCount: 0, raci_I_PillCount: 0,
                protectionLevel: 0, protectionLevelHR: "L0: Unclassified", itemProjectUID: "P1", itemProjectName: "Garden",
                itemBackgroundColor: 0, itemAIDType: 0, itemCreatedDTS: ""
            }
            for (var key in defaults)
                inspector[key] = values && values[key] !== undefined ? values[key] : defaults[key]
            for (key in values)
                inspector[key] = values[key]
            inspector.initUIFromValues()
            inspector.itemIsLoading = false
            placed()
        }

        // The section column places its rows on the next polish.
        function placed() {
            var last = part("extInspectorHistoryLabelFrame")
            tryVerify(function() { return Harness.settled(last) })
        }

        function click(name) {
            var item = part(name)
            tryVerify(function() { return Harness.settled(item) })
            mouseClick(item, item.width / 2, item.height / 2)
        }

        // ---- sizes ----

        function test_sizes_data() {
            return [
                { tag: "s1", scale: 1, hidpi: "", line: 32, button: 20, base: 13, title: 15, label: 13, details: 12,
                  aid: 11, info: 10, preview: 11 },
                { tag: "s1.5", scale: 1.5, hidpi: "", line: 48, button: 30, base: 19, title: 22, label: 19, details: 17,
                  aid: 16, info: 14, preview: 16 },
                { tag: "s2", scale: 2, hidpi: "@2x", line: 64, button: 40, base: 26, title: 30, label: 26, details: 24,
                  aid: 22, info: 20, preview: 22 }
            ]
        }

        function test_sizes(data) {
            make({ pixelScaleFactor: data.scale })
            compare(inspector.hidpi, data.hidpi)
            compare(inspector.labelLineHeight, data.line)
            compare(inspector.pickerButtonSize, data.button)
            compare(inspector.layoutFontBaseSize, data.base)
            compare(inspector.titleFontSize, data.title)
            compare(inspector.labelFontSize, data.label)
            compare(inspector.labelDetailsFontSize, data.details)
            compare(inspector.labelAIDPickerFontSize, data.aid)
            compare(inspector.labelInfoFontSize, data.info)
            compare(inspector.notePreviewFontSize, data.preview)
            load({})
            compare(part("extInspectorPriority").height, data.line)
            compare(part("extInspectorReviewDate").height, data.line)
            compare(part("extInspectorReviewDatePicker").width, data.button)
            // The last button of a row ends 8 from the edge, its neighbour 2 before it.
            var repeat = part("extInspectorRepeatPicker")
            var review = part("extInspectorReviewDatePicker")
            compare(repeat.x + repeat.width, inspector.width - 8 * data.scale)
            compare(review.x + review.width, repeat.x - 2 * data.scale)
            var duration = part("extInspectorDurationPicker")
            compare(duration.x + duration.width, inspector.width - 8 * data.scale)
        }

        // ---- relays to the host's pop-overs ----

        function test_relays_data() {
            return [
                { tag: "review", property: "itemReviewSQLDTS", signal: "updateReviewPicker", value: "2030-03-05 09:00:00", same: "" },
                { tag: "repeat", property: "itemRepeatPattern", signal: "updateRepeatPicker", value: "w01:0100000", same: "" },
                { tag: "repeat text", property: "itemRepeatReviewDTS", signal: "updateRepeatInfo", value: "Every week", same: "" },
                { tag: "start", property: "itemStartSQLDTS", signal: "updateStartDatePicker", value: "2030-03-05 09:00:00", same: "" },
                { tag: "due", property: "itemEndSQLDTS", signal: "updateDueDatePicker", value: "2030-03-09 09:00:00", same: "" },
                { tag: "duration", property: "itemDurationInMinutes", signal: "updateDurationPicker", value: 95, same: 0 },
                { tag: "protection", property: "protectionLevel", signal: "updateProtectionPicker", value: 3, same: 0 },
                { tag: "project", property: "itemProjectUID", signal: "updateProjectPicker", value: "P2", same: "" }
            ]
        }

        function test_relays(data) {
            make()
            var relay = spy(data.signal)
            inspector[data.property] = data.same
            compare(relay.count, 0, "an equal value")
            inspector.itemIsLoading = true
            inspector[data.property] = data.value
            inspector[data.property] = data.value
            inspector.itemIsLoading = false
            compare(relay.count, 1)
            compare(relay.signalArguments[0][0], data.value)
            inspector.useInPlacePickers = false
            inspector[data.property] = data.same
            compare(relay.count, 2)
            compare(relay.signalArguments[1][0], data.same)
        }

        // ---- the load ----

        function test_loadTwiceIsLoadOnce() {
            make()
            var contextUpdates = spy("updateContextPicker")
            var values = { itemTitle: "Call the plumber", itemIsFlagged: 3, itemCompleted: true, itemPriority: 2,
                           itemReviewDTS: "05/03/2030 09:00", itemRepeatReviewDTS: "Every week on Monday",
                           itemAttachmentCount: 5, itemHasNote: true, itemNotePreview: "Ask about the boiler",
                           itemEndDTS: "09/03/2030", itemDuration: "01:30h", itemProgress: 40 }
            load(values)
            compare(contextUpdates.signalArguments.map(function(a) { return a[0] }), ["", "R", "A", "C", "I"])
            var snapshot = function() {
                var title = part("extInspectorTitleInput")
                return [title.itemTitle, title.defaultText, title.itemCompleted, title.itemIsFlagged,
                        part("extInspectorPriorityPicker").itemPriority, part("extInspectorReviewDateLabel").text,
                        part("extInspectorReviewDate").height, part("extInspectorNote").height,
                        part("extInspectorAttachmentsLabel").text, part("extInspectorTimeline").height,
                        part("extInspectorTimelineEndPreviewLabel").anchors.topMargin,
                        part("extInspectorTimelineProgressPreviewLabel").anchors.topMargin,
                        inspector.children.length].join("|")
            }
            var first = snapshot()
            load(values)
            compare(snapshot(), first)
            compare(contextUpdates.count, 10)
            compare(first.split("|").slice(0, 5), ["Call the plumber", "Call the plumber", "true", "true", "2"])
        }

        // Captions, lines and the title follow a style switch without a new load.
        function test_darkStyle() {
            make()
            load({ itemReviewDTS: "05/03/2030 09:00", itemHasNote: false })
            inspector.inspectorDarkUIStyle = true
            verify(Qt.colorEqual(part("extInspectorReviewDateLabel").color, "white"))
            verify(Qt.colorEqual(part("extInspectorNoteLabel").color, "#d0ffffff"))
            verify(Qt.colorEqual(part("extInspectorTitleInput").labelColor, "white"))
            verify(Qt.colorEqual(inspector.divisionLineColor, "black"))
            inspector.inspectorDarkUIStyle = false
            verify(Qt.colorEqual(part("extInspectorReviewDateLabel").color, "black"))
            verify(Qt.colorEqual(part("extInspectorNoteLabel").color, "#9a9a9a"))
        }

        function test_flagBitZero_data() {
            return [ { tag: "3", stored: 3, flagged: true }, { tag: "2", stored: 2, flagged: false },
                     { tag: "1", stored: 1, flagged: true }, { tag: "0", stored: 0, flagged: false } ]
        }

        function test_flagBitZero(data) {
            make()
            load({ itemIsFlagged: data.stored })
            compare(part("extInspectorTitleInput").itemIsFlagged, data.flagged)
        }

        // A read-only task closes the section editors; the attachment grid stays open and refills.
        function test_readOnlyLoadClosesTheEditors() {
            make()
            load({})
            click("extInspectorReviewDatePicker")
            click("extInspectorStartDatePicker")
            click("extInspectorAttachmentPicker")
            verify(part("extInspectorReviewDate").inPlacePickerVisible)
            verify(part("extInspectorTimeline").inPlacePickerVisible)
            verify(part("extInspectorAttachments").inPlacePickerVisible)
            compare(callsOf("attachmentModel").length, 1)
            load({ itemIsReadOnly: true, itemUID: "T2" })
            verify(!part("extInspectorReviewDate").inPlacePickerVisible)
            verify(!part("extInspectorTimeline").inPlacePickerVisible)
            verify(part("extInspectorAttachments").inPlacePickerVisible)
            compare(callsOf("attachmentModel"), [["T1"], ["T2"]])
            verify(!part("extInspectorReviewDatePicker").visible)
            verify(!part("extInspectorStartDatePicker").visible)
            verify(!part("extInspectorAttachmentAddPicker").visible)
            verify(part("extInspectorAttachmentPicker").visible)
            verify(!part("extInspectorTitleInput").isEditable)
        }

        // ---- frame ----

        function test_pressBlocker() {
            make()
            load({})
            clearCalls()
            var blocker = part("extInspectorPressBlocker")
            // Where nothing else is: the sections out of the way.
            part("extInspectorScrollView").visible = false
            var y = blocker.height / 2
            mousePress(blocker, 100, y)
            mouseRelease(blocker, 100, y)
            compare(methods(), ["saveCachedUpdate", "endEdit", "closeAllPickers"])
            compare(callsOf("endEdit"), [[true]])
            mouseWheel(blocker, 100, y, 0, -120)
            compare(map.presses, 0)
            compare(map.wheels, 0)
        }

        function test_scrollAreaTap() {
            make()
            load({})
            clearCalls()
            var area = part("extInspectorScrollAreaMouseArea")
            // The scroll area's own tap: past the sections' rows, on the spacer at its end.
            mouseClick(area, 20, area.height - 4)
            compare(methods(), ["hideContextMenu", "closeAllPickers"])
        }

        function test_scrollingClosesPickers() {
            make()
            sideBar.height = 200
            load({ itemHasNote: true, itemNotePreview: "A long note" })
            clearCalls()
            var view = part("extInspectorScrollView")
            verify(view.contentHeight > view.height)
            view.contentY = 20
            compare(callsOf("closeAllPickers").length, 1)
            compare(inspector.reviewLineY, part("extInspectorReviewDate").y + view.y - 20)
            compare(inspector.timelineLineY, part("extInspectorTimeline").y + view.y - 20)
        }

        function test_titleCommit_data() {
            return [
                { tag: "changed", loading: false, title: "Plan the orchard", writes: [["T1", "", "Plan the orchard"]] },
                { tag: "unchanged", loading: false, title: "Plan the garden", writes: [] },
                { tag: "while loading", loading: true, title: "Plan the orchard", writes: [] }
            ]
        }

        function test_titleCommit(data) {
            make()
            load({})
            inspector.itemIsLoading = data.loading
            part("extInspectorTitleInput").titleUpdated(data.title)
            compare(callsOf("commitTitle").map(function(a) { return [a[1], a[2], a[3]] }), data.writes)
        }

        // The controller's endEdit(false) cancels a half-typed title; endEdit(true) commits it.
        function test_deactivateEdit_data() {
            return [ { tag: "cancel", success: false, writes: 0, shown: "Plan the garden" },
                     { tag: "commit", success: true, writes: 1, shown: "Plan the garden party" },
                     { tag: "default", success: undefined, writes: 1, shown: "Plan the garden party" } ]
        }

        function test_deactivateEdit(data) {
            make()
            load({})
            inspector.editTitle()
            verify(inspector.isEditing)
            keyClick(Qt.Key_End)
            var typed = " party"
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed[i])
            if (data.success === undefined)
                inspector.deactivateEdit()
            else
                inspector.deactivateEdit(data.success)
            verify(!inspector.isEditing)
            compare(callsOf("commitTitle").length, data.writes)
            compare(part("extInspectorTitleInput").itemTitle, data.shown)
        }

        function test_reviewAllDataForChanges() {
            make()
            load({})
            inspector.reviewAllDataForChanges()
            compare(callsOf("commitTitle").length, 0)
            inspector.editTitle()
            keyClick(Qt.Key_End)
            keyClick("s")
            inspector.reviewAllDataForChanges()
            compare(callsOf("commitTitle").map(function(a) { return a[3] }), ["Plan the gardens"])
        }

        function test_flagAndCompletion() {
            make()
            load({ itemIsFlagged: 0 })
            clearCalls()
            var title = part("extInspectorTitleInput")
            title.setFlagged(true)
            title.completedTriggered()
            compare(methods(), ["endEdit", "closeAllPickers", "setFlaggedForItem", "endEdit", "closeAllPickers", "toggleCompletedForIndex"])
            compare(callsOf("setFlaggedForItem")[0][1], true)
            inspector.itemIsLoading = true
            title.setFlagged(false)
            compare(callsOf("setFlaggedForItem").length, 1)
        }

        function test_deletedBanner_data() {
            return [ { tag: "windows", os: "windows", text: "Item deleted. Click to restore." },
                     { tag: "android", os: "android", text: "Item deleted. Tap to restore." } ]
        }

        function test_deletedBanner(data) {
            usePlatform(data.os)
            make()
            load({ itemDeleted: true })
            var banner = part("extInspectorItemDeleted")
            verify(banner.visible)
            compare(banner.y, 0)
            compare(part("extInspectorPriority").y, banner.height)
            compare(findChild(banner, "extInspectorItemDeletedRestoreArea").parent.children[0].text, data.text)
            click("extInspectorItemDeletedRestoreArea")
            compare(callsOf("undeleteItem"), [["T1"]])
            verify(banner.visible)
            load({ itemDeleted: false })
            verify(!banner.visible)
            compare(part("extInspectorPriority").y, 0)
        }

        function test_slideOut_data() {
            return [ { tag: "windows", os: "windows", slides: 0 }, { tag: "ios", os: "ios", slides: 1 },
                     { tag: "android", os: "android", slides: 1 } ]
        }

        function test_slideOut(data) {
            usePlatform(data.os)
            make()
            load({})
            var slide = spy("requestSlideOut")
            part("extInspectorNoteLabelArea").swipedRight()
            compare(slide.count, data.slides)
        }

        function test_modeSwitchClosesEditors() {
            make()
            load({})
            click("extInspectorRepeatPicker")
            click("extInspectorDurationPicker")
            click("extInspectorAttachmentPicker")
            clearCalls()
            Harness.setReturn("QtHandler.isAnyPickerVisible", true)
            inspector.useInPlacePickers = false
            verify(!part("extInspectorReviewDate").inPlacePickerVisible)
            verify(!part("extInspectorTimeline").inPlacePickerVisible)
            verify(!part("extInspectorAttachments").inPlacePickerVisible)
            compare(methods(), ["isAnyPickerVisible", "closeAllPickers"])
            var show = spy("showRepeatPicker")
            click("extInspectorRepeatPicker")
            compare(show.count, 1)
            verify(!part("extInspectorReviewDate").inPlacePickerVisible)
        }

        // ---- section buttons ----

        function test_sectionButtons_data() {
            return [
                { tag: "review", section: "extInspectorReviewDate", buttons: ["extInspectorReviewDatePicker", "extInspectorRepeatPicker"],
                  signals: ["showReviewPicker", "showRepeatPicker"] },
                { tag: "timeline", section: "extInspectorTimeline",
                  buttons: ["extInspectorStartDatePicker", "extInspectorEndDatePicker", "extInspectorDurationPicker"],
                  signals: ["showStartDatePicker", "showDueDatePicker", "showDurationPicker"] }
            ]
        }

        // In place: open, switch, close, with the triangle under the active button; every press
        // first commits a title edit.
        function test_sectionButtons(data) {
            make()
            load({})
            var section = part(data.section)
            var closedHeight = section.height
            for (var b = 0; b < data.buttons.length; ++b) {
                clearCalls()
                click(data.buttons[b])
                compare(methods()[0], "endEdit")
                compare(callsOf("endEdit")[0], [true])
                verify(section.inPlacePickerVisible)
                compare(section.inPlacePickerActive, b)
                verify(section.height > closedHeight)
                var triangle = findTriangle(section)
                verify(triangle.visible)
                var button = part(data.buttons[b])
                var buttonCentre = button.mapToItem(section, button.width / 2, 0).x
                var triangleCentre = triangle.mapToItem(section, triangle.width / 2, 0).x
                verify(Math.abs(buttonCentre - triangleCentre) <= 1, data.buttons[b])
            }
            click(data.buttons[data.buttons.length - 1])
            verify(!section.inPlacePickerVisible)
            compare(section.height, closedHeight)
            verify(!findTriangle(section).visible)

            // Pop-over mode: the show signal, nothing opens.
            inspector.useInPlacePickers = false
            for (b = 0; b < data.buttons.length; ++b) {
                var show = spy(data.signals[b])
                click(data.buttons[b])
                compare(show.count, 1, data.signals[b])
                verify(!section.inPlacePickerVisible)
            }
        }

        function findTriangle(item) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (child.requestPaint !== undefined && child.strokeColor !== undefined)
                    return child
                var below = findTriangle(child)
                if (below)
                    return below
            }
            return null
        }

        function test_labelRows_data() {
            return [
                { tag: "review in place", row: "extInspectorReviewDateLabelArea", inPlace: true, opens: "extInspectorReviewDate", active: 0 },
                { tag: "timeline in place", row: "extInspectorTimelineLabelArea", inPlace: true, opens: "extInspectorTimeline", active: 0 },
                { tag: "review pop-over", row: "extInspectorReviewDateLabelArea", inPlace: false, signal: "showReviewPicker" },
                { tag: "timeline pop-over", row: "extInspectorTimelineLabelArea", inPlace: false, signal: "showStartDatePicker" },
                { tag: "review pop-over open", row: "extInspectorReviewDateLabelArea", inPlace: false, open: true,
                  signal: "showReviewPicker" },
                { tag: "review read-only", row: "extInspectorReviewDateLabelArea", inPlace: true, readOnly: true,
                  opens: "extInspectorReviewDate" }
            ]
        }

        // The label row acts as the section's first button; with a pop-over open it only closes it.
        function test_labelRows(data) {
            make({ useInPlacePickers: data.inPlace })
            load({ itemIsReadOnly: !!data.readOnly })
            Harness.setReturn("QtHandler.isAnyPickerVisible", !!data.open)
            var show = data.signal ? spy(data.signal) : null
            var row = part(data.row)
            clearCalls()
            Harness.setReturn("QtHandler.isAnyPickerVisible", !!data.open)
            mouseClick(row, 4, row.height / 2)
            if (data.readOnly) {
                verify(!part(data.opens).inPlacePickerVisible)
                compare(methods(), [])
            } else if (data.opens) {
                verify(part(data.opens).inPlacePickerVisible)
                compare(part(data.opens).inPlacePickerActive, data.active)
            } else if (data.open) {
                compare(show.count, 0)
                compare(callsOf("closeAllPickers").length, 1)
            } else {
                compare(show.count, 1)
            }
        }

        // ---- priority ----

        function test_priority_data() {
            return [ { tag: "editable", readOnly: false, writes: [["priority", "3"]] },
                     { tag: "read-only", readOnly: true, writes: [] } ]
        }

        function test_priority(data) {
            make()
            load({ itemPriority: 2, itemIsReadOnly: data.readOnly })
            var picker = part("extInspectorPriorityPicker")
            compare(picker.itemPriority, 2)
            clearCalls()
            var rightmost = findChild(picker, "priorityButton3")
            mouseClick(rightmost, rightmost.width / 2, rightmost.height / 2)
            compare(callsOf("dataChangedByIndex").map(function(a) { return [a[2], a[3]] }), data.writes)
            if (!data.readOnly)
                compare(methods(), ["endEdit", "closeAllPickers", "dataChangedByIndex"])
        }

        // ---- review date and repeat ----

        function test_reviewEditorPreset_data() {
            return [ { tag: "no date: tomorrow 09:00", date: false },
                     { tag: "a past date, month from 1", date: true } ]
        }

        function test_reviewEditorPreset(data) {
            make()
            var values = data.date ? { itemReviewDTS: "05/03/2020 14:30", itemReviewYear: 2020, itemReviewMonth: 3,
                                       itemReviewDay: 5, itemReviewHour: 14, itemReviewMinutes: 30 } : {}
            load(values)
            compare(part("extInspectorReviewDateLabel").text, data.date ? "05/03/2020 14:30" : "Review Date")
            verify(Qt.colorEqual(part("extInspectorReviewDateLabel").color, data.date ? "black" : "#9a9a9a"))
            click("extInspectorReviewDatePicker")
            var picker = part("extInspectorReviewDateInPlacePicker")
            verify(picker.visible)
            // The picker keeps its month from 0: March, handed over as 3, is 2.
            var now = new Date()
            var tomorrow = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, 12)
            var expected = data.date ? [2020, 2, 5, 14, 30]
                                     : [tomorrow.getFullYear(), tomorrow.getMonth(), tomorrow.getDate(), 9, 0]
            compare([picker.year, picker.month, picker.day, picker.hour, picker.minutes], expected)
            compare(callsOf("reviewDatePickerSetDate").length, 0)
            compare(part("extInspectorReviewDate").height, inspector.labelLineHeight + 184)
        }

        function test_repeatLine_data() {
            return [ { tag: "repeating", text: "Every week on Monday", line: "Repeat: Every week on Monday", extra: 18 },
                     { tag: "not repeating", text: "", line: "", extra: 0 } ]
        }

        function test_repeatLine(data) {
            make()
            load({ itemRepeatReviewDTS: data.text, itemRepeatPattern: data.text ? "w01:0100000" : "" })
            var section = part("extInspectorReviewDate")
            compare(section.height, inspector.labelLineHeight + data.extra)
            compare(part("extInspectorReviewDatePreviewFrame").visible, data.text !== "")
            if (data.text)
                compare(part("extInspectorReviewDateRepeatPreviewLabel").text, data.line)
            click("extInspectorRepeatPicker")
            compare(part("extInspectorRepeatInPlacePicker").dtsRepeatString, data.text ? "w01:0100000" : "")
            verify(!part("extInspectorReviewDatePreviewFrame").visible)
            // A new task's rule moves the open editor.
            load({ itemRepeatPattern: "d02", itemRepeatReviewDTS: "Every 2 days" })
            compare(part("extInspectorRepeatInPlacePicker").dtsRepeatString, "d02")
        }

        // Switching editors hides the date picker's list; a second press closes it.
        function test_reviewEditorSwitch() {
            make()
            load({})
            click("extInspectorReviewDatePicker")
            var date = part("extInspectorReviewDateInPlacePicker")
            date.showDayPicker(0, 0)
            verify(date.pickerVisible())
            click("extInspectorRepeatPicker")
            verify(!date.visible)
            verify(!date.pickerVisible())
            verify(part("extInspectorRepeatInPlacePicker").visible)
            click("extInspectorReviewDatePicker")
            verify(date.visible)
            date.showDayPicker(0, 0)
            inspector.hideAllPicker()
            verify(!date.pickerVisible())
            verify(date.visible)
        }

        // ---- note ----

        function test_note_data() {
            return [ { tag: "no note", hasNote: false, color: "#9a9a9a", extra: 0 },
                     { tag: "a note", hasNote: true, color: "black", extra: 100 } ]
        }

        function test_note(data) {
            make()
            load({ itemHasNote: data.hasNote, itemNotePreview: data.hasNote ? "Ask about the boiler <b>now</b>" : "" })
            var label = part("extInspectorNoteLabel")
            compare(label.text, "Note")
            verify(Qt.colorEqual(label.color, data.color))
            compare(part("extInspectorNote").height, inspector.labelLineHeight + data.extra)
            compare(part("extInspectorNoteClearPicker").visible, data.hasNote)
            var open = part("extInspectorNotePicker")
            compare(inspector.width - open.x - open.width, data.hasNote ? 8 + 2 + inspector.pickerButtonSize : 8)
            if (data.hasNote)
                compare(part("extInspectorNotePreview").textFormat, Text.PlainText)
            var opening = ["extInspectorNotePicker", "extInspectorNoteLabelArea"].concat(data.hasNote ? ["extInspectorNotePreviewArea"] : [])
            for (var i = 0; i < opening.length; ++i) {
                clearCalls()
                click(opening[i])
                compare(methods(), ["endEdit", "showCommentInspectorForItem"], opening[i])
                compare(callsOf("showCommentInspectorForItem"), [["T1"]])
            }
            if (data.hasNote) {
                clearCalls()
                click("extInspectorNoteClearPicker")
                compare(methods(), ["endEdit", "clearCommentForItem"])
            }
        }

        // ---- attachments ----

        function test_attachmentLabel_data() {
            return [ { tag: "0", count: 0, text: "Attachment", color: "#9a9a9a" },
                     { tag: "1", count: 1, text: "1 Attachment", color: "black" },
                     { tag: "5", count: 5, text: "5 Attachments", color: "black" } ]
        }

        function test_attachmentLabel(data) {
            make()
            load({ itemAttachmentCount: data.count })
            compare(part("extInspectorAttachmentsLabel").text, data.text)
            verify(Qt.colorEqual(part("extInspectorAttachmentsLabel").color, data.color))
            compare(callsOf("attachmentModel").length, 0)
        }

        function test_attachmentGrid() {
            make()
            load({ itemAttachmentCount: 2 })
            var entry = createTemporaryObject(attachmentComponent, scene)
            Harness.setReturn("QtHandler.attachmentModel", function(uid) { return [entry] })
            click("extInspectorAttachmentPicker")
            var grid = part("extInspectorAttachmentsInPlacePickerTumbler")
            verify(grid.visible)
            compare(callsOf("attachmentModel"), [["T1"]])
            compare(grid.attachmentModel.length, 1)
            compare(part("extInspectorAttachments").height, inspector.labelLineHeight + 220)
            var scroll = part("extInspectorScrollView").contentY
            // The row closes it again, fetching nothing.
            var row = part("extInspectorAttachmentsLabelArea")
            mouseClick(row, 4, row.height / 2)
            verify(!grid.visible)
            compare(callsOf("attachmentModel").length, 1)
            compare(part("extInspectorScrollView").contentY, scroll)
        }

        function test_addAttachment_data() {
            return [ { tag: "windows", os: "windows", adds: 1, list: false },
                     { tag: "osx", os: "osx", adds: 1, list: false },
                     { tag: "ios", os: "ios", adds: 0, list: true } ]
        }

        function test_addAttachment(data) {
            usePlatform(data.os)
            make()
            load({})
            clearCalls()
            Harness.setReturn("QtHandler.addAttachmentActionPickerList", ["Photo Library", "Camera"])
            click("extInspectorAttachmentAddPicker")
            compare(methods()[0], "endEdit")
            compare(callsOf("addAttachmentToItem").length, data.adds)
            var list = findList(inspector)
            compare(list.visible, data.list)
            if (data.list) {
                compare(list.lineCount, 2)
                list.listSelectionChanged(1, "Camera")
                verify(!list.visible)
                compare(callsOf("addAttachmentActionPickerSelection"), [[1, "T1"]])
            }
        }

        function findList(root) {
            for (var i = 0; i < root.children.length; ++i) {
                if (root.children[i].listSelectionChanged !== undefined)
                    return root.children[i]
            }
            return null
        }

        // ---- timeline ----

        function test_timelineLines_data() {
            return [
                { tag: "nothing", values: {}, lines: [], extra: 0 },
                { tag: "due only", values: { itemEndDTS: "09/03/2030" }, lines: [["End: 09/03/2030", 0]], extra: 18 },
                { tag: "all four", values: { itemStartDTS: "05/03/2030", itemEndDTS: "09/03/2030", itemDuration: "1d 01:30h",
                                             itemProgress: 100 },
                  lines: [["Start: 05/03/2030", 0], ["End: 09/03/2030", 14], ["Duration: 1d 01:30h", 28], ["Progress: 100%", 42]],
                  extra: 60 },
                { tag: "progress 0", values: { itemDuration: "01:30h", itemProgress: 0 }, lines: [["Duration: 01:30h", 0]], extra: 18 }
            ]
        }

        function test_timelineLines(data) {
            make()
            load(data.values)
            compare(part("extInspectorTimeline").height, inspector.labelLineHeight + data.extra)
            verify(Qt.colorEqual(part("extInspectorTimelineLabel").color, data.lines.length ? "black" : "#9a9a9a"))
            var names = ["extInspectorTimelineStartPreviewLabel", "extInspectorTimelineEndPreviewLabel",
                         "extInspectorTimelineDurationPreviewLabel", "extInspectorTimelineProgressPreviewLabel"]
            var shown = []
            for (var i = 0; i < names.length; ++i) {
                var line = part(names[i])
                if (line.visible)
                    shown.push([line.text, line.anchors.topMargin])
            }
            compare(shown, data.lines)
        }

        // "Set" hands on the month counted from 0; the calendar follows start and due date.
        function test_timelineCalendar() {
            make()
            load({ itemStartDTS: "05/03/2030", itemStartYear: 2030, itemStartMonth: 2, itemStartDay: 5 })
            click("extInspectorStartDatePicker")
            var calendar = part("extInspectorTimelineInPlacePickerCalendar")
            compare(calendar.fieldIndex, "start_dt")
            calendar.calendarPickerSetDate(calendar.fieldIndex, 2030, 2, 5)
            compare(callsOf("calendarPickerSetDate"), [["start_dt", 2030, 2, 5]])
            click("extInspectorEndDatePicker")
            verify(part("extInspectorTimeline").inPlacePickerVisible)
            compare(calendar.fieldIndex, "end_dt")
            calendar.calendarPickerClearDate(calendar.fieldIndex)
            compare(callsOf("calendarPickerClearDate"), [["end_dt"]])
        }

        function test_durationEditor() {
            make()
            load({ itemDurationInMinutes: 95, itemDuration: "01:35h" })
            click("extInspectorDurationPicker")
            var selector = part("extInspectorDurationInPlacePickerSelector")
            verify(selector.visible)
            compare([selector.days, selector.hours, selector.minutes], [0, 1, 7])
            load({ itemDurationInMinutes: 1530, itemDuration: "1d 01:30h" })
            compare([selector.days, selector.hours, selector.minutes], [1, 1, 6])
        }

        // ---- contexts and participants ----

        // As the controller fills a row: one pill per assignment, the count on the root.
        function addPills(row, subjects, type) {
            var rowItem = part(row)
            for (var i = 0; i < subjects.length; ++i)
                createTemporaryObject(pillComponent, scene, { parent: rowItem, pillUID: "C" + i, pillType: type, pillSubject: subjects[i],
                                                                itemUID: "T1", pillActionEdit: true, pixelScaleFactor: inspector.pixelScaleFactor })
        }

        function test_contextLayout_data() {
            return [
                { tag: "none", pills: [], open: false, extra: 0, color: "#9a9a9a", rowShown: false },
                { tag: "pills", pills: ["Errands", "Home", "Phone"], open: false, extra: 18, color: "black", rowShown: true },
                { tag: "open", pills: ["Errands"], open: true, extra: 220, color: "black", rowShown: false },
                { tag: "s2 pills", scale: 2, pills: ["Errands"], open: false, extra: 36, color: "black", rowShown: true }
            ]
        }

        function test_contextLayout(data) {
            make({ pixelScaleFactor: data.scale || 1 })
            addPills("extInspectorContextPillRect", data.pills, "")
            load({ contextPillCount: data.pills.length })
            if (data.open)
                click("extInspectorContextDefaultPicker")
            var section = part("extInspectorContext")
            compare(section.height, inspector.labelLineHeight + data.extra)
            compare(part("extInspectorContextLabel").text, "Context")
            verify(Qt.colorEqual(part("extInspectorContextLabel").color, data.color))
            var row = part("extInspectorContextPillRect")
            compare(row.visible, data.rowShown)
            if (data.rowShown) {
                compare(row.x, 44 * (data.scale || 1))
                // The pills stand in one line, left to right.
                var first = row.children[0]
                compare(first.y, 0)
                if (row.children.length > 1)
                    verify(row.children[1].x > first.x + first.width)
            }
            compare(part("extInspectorContextInPlacePicker").visible, data.open)
        }

        function test_raciLayout_data() {
            return [
                { tag: "none", counts: [0, 0, 0, 0], lines: [], extra: 0 },
                { tag: "only informed", counts: [0, 0, 0, 1], lines: [["I", "Informed:", 0]], extra: 20 },
                { tag: "all four", counts: [1, 2, 1, 1],
                  lines: [["R", "Responsible:", 0], ["A", "Accountable:", 16], ["C", "Consulted:", 32], ["I", "Informed:", 48]],
                  extra: 68 },
                { tag: "responsible and consulted", counts: [1, 0, 2, 0],
                  lines: [["R", "Responsible:", 0], ["C", "Consulted:", 16]], extra: 36 }
            ]
        }

        function test_raciLayout(data) {
            make()
            var letters = ["R", "A", "C", "I"]
            var values = {}
            for (var k = 0; k < 4; ++k) {
                var subjects = []
                for (var n = 0; n < data.counts[k]; ++n)
                    subjects.push("Person " + letters[k] + n)
                addPills("extInspectorRACI_" + letters[k] + "_PillRect", subjects, letters[k])
                values["raci_" + letters[k] + "_PillCount"] = data.counts[k]
            }
            load(values)
            var section = part("extInspectorRACI")
            compare(section.raciLines, data.lines.length)
            compare(section.height, inspector.labelLineHeight + data.extra)
            compare(part("extInspectorRACILabel").text, "People")
            verify(Qt.colorEqual(part("extInspectorRACILabel").color, data.lines.length ? "black" : "#9a9a9a"))
            compare(part("extInspectorRACIPreviewFrame").visible, data.lines.length > 0)
            var shown = []
            for (k = 0; k < 4; ++k) {
                var line = part("extInspectorRACI_" + letters[k] + "_PreviewLine")
                if (line.visible)
                    shown.push([letters[k], part("extInspectorRACI_" + letters[k] + "_PreviewLabel").text, line.y])
            }
            compare(shown, data.lines)
            if (data.lines.length)
                compare(part("extInspectorRACI_" + data.lines[0][0] + "_PillRect").x, 72)
            // The buttons read R, A, C, I, the last 8 from the edge, neighbours 2 apart.
            var right = inspector.width - 8
            for (k = 3; k >= 0; --k) {
                var button = part("extInspectorRACI_" + letters[k] + "_Picker")
                compare(button.mapToItem(inspector, button.width, 0).x, right)
                right -= button.width + 2
            }
        }

        function listRequests() {
            return callsOf("resetContextModelForSelector").map(function(a) { return a[0] + ":" + a[1] })
        }

        // In place: R twice opens and closes with a list request both times; C switches the one
        // selector; the label row always opens R and closes without a request.
        function test_raciInPlace() {
            make()
            load({})
            var section = part("extInspectorRACI")
            var selector = part("extInspectorRACIInPlacePickerSelector")
            clearCalls()
            click("extInspectorRACI_R_Picker")
            verify(section.inPlacePickerVisible)
            compare(selector.contextType, "R")
            compare(section.height, inspector.labelLineHeight + 220)
            click("extInspectorRACI_R_Picker")
            verify(!section.inPlacePickerVisible)
            compare(listRequests(), ["extInspectorRACIInPlacePickerSelector:R", "extInspectorRACIInPlacePickerSelector:R"])
            compare(methods()[0], "endEdit")

            clearCalls()
            click("extInspectorRACI_R_Picker")
            click("extInspectorRACI_C_Picker")
            verify(section.inPlacePickerVisible)
            compare(section.inPlacePickerActive, 2)
            compare(selector.contextType, "C")
            var triangle = findTriangle(part("extInspectorRACILabelFrame"))
            var button = part("extInspectorRACI_C_Picker")
            verify(Math.abs(triangle.mapToItem(section, triangle.width / 2, 0).x
                            - button.mapToItem(section, button.width / 2, 0).x) <= 1)
            compare(listRequests(), ["extInspectorRACIInPlacePickerSelector:R", "extInspectorRACIInPlacePickerSelector:C"])

            // Open for C: the row closes it, C stays the active role, nothing is asked.
            clearCalls()
            var row = part("extInspectorRACILabelArea")
            mouseClick(row, 4, row.height / 2)
            verify(!section.inPlacePickerVisible)
            compare(section.inPlacePickerActive, 2)
            compare(methods(), [])
            // Closed with C last: the row opens R.
            mouseClick(row, 4, row.height / 2)
            verify(section.inPlacePickerVisible)
            compare(section.inPlacePickerActive, 0)
            compare(listRequests(), ["extInspectorRACIInPlacePickerSelector:R"])
            // A new load refills the open selector's list with its type.
            clearCalls()
            load({ itemUID: "T2" })
            compare(listRequests(), ["extInspectorRACIInPlacePickerSelector:R"])
        }

        function test_contextInPlace() {
            make()
            load({})
            var section = part("extInspectorContext")
            clearCalls()
            click("extInspectorContextDefaultPicker")
            verify(section.inPlacePickerVisible)
            compare(methods(), ["endEdit", "filterDisplayContentBy"])
            compare(callsOf("filterDisplayContentBy"), [["extInspectorContextInPlacePickerSelector", "", "", true]])
            clearCalls()
            load({ itemUID: "T2" })
            compare(callsOf("filterDisplayContentBy").length, 1)
            clearCalls()
            var row = part("extInspectorContextLabelArea")
            mouseClick(row, 4, row.height / 2)
            verify(!section.inPlacePickerVisible)
            compare(methods(), ["endEdit"])
        }

        function test_contextPopOver_data() {
            return [
                { tag: "context", button: "extInspectorContextDefaultPicker", type: "" },
                { tag: "R", button: "extInspectorRACI_R_Picker", type: "R" },
                { tag: "A", button: "extInspectorRACI_A_Picker", type: "A" },
                { tag: "C", button: "extInspectorRACI_C_Picker", type: "C" },
                { tag: "I", button: "extInspectorRACI_I_Picker", type: "I" },
                { tag: "people row", button: "extInspectorRACILabelArea", type: "R" },
                { tag: "people row, a pop-over open", button: "extInspectorRACILabelArea", open: true }
            ]
        }

        // Pop-over mode: a title edit ends first, then the host opens its picker for the type.
        function test_contextPopOver(data) {
            make({ useInPlacePickers: false })
            load({})
            var show = spy("showContextPicker")
            Harness.setReturn("QtHandler.isAnyPickerVisible", !!data.open)
            clearCalls()
            var item = part(data.button)
            mouseClick(item, 4, item.height / 2)
            if (data.open) {
                compare(show.count, 0)
                compare(methods(), ["isAnyPickerVisible", "closeAllPickers"])
                return
            }
            compare(show.count, 1)
            compare(show.signalArguments[0][0], data.type)
            compare(callsOf("endEdit"), [[true]])
            verify(!part("extInspectorContext").inPlacePickerVisible)
            verify(!part("extInspectorRACI").inPlacePickerVisible)
        }

        // ---- protection level and project ----

        function test_protectionLabel_data() {
            return [ { tag: "0", level: 0, text: "L0: Unclassified", color: "#9a9a9a" },
                     { tag: "3", level: 3, text: "L3: Confidential", color: "black" },
                     { tag: "7", level: 7, text: "L7: Unclassified", color: "black" } ]
        }

        function test_protectionLabel(data) {
            make()
            load({ protectionLevel: data.level, protectionLevelHR: data.text })
            compare(part("extInspectorSecurityLabel").text, data.text)
            verify(Qt.colorEqual(part("extInspectorSecurityLabel").color, data.color))
        }

        function test_protectionEditor() {
            make()
            load({ protectionLevel: 3, protectionLevelHR: "L3: Confidential" })
            var section = part("extInspectorSecurity")
            var tumbler = part("extInspectorSecurityInPlacePickerTumbler")
            clearCalls()
            click("extInspectorSecurityPicker")
            verify(section.inPlacePickerVisible)
            compare(tumbler.protectionLevel, 3)
            compare(section.height, inspector.labelLineHeight + 220)
            tumbler.clearSecurity()
            compare(callsOf("selectedItemProtectionLevelChanged"), [[0]])
            // The stored level comes back by the load; the open tumbler follows it.
            load({ protectionLevel: 0, protectionLevelHR: "L0: Unclassified" })
            verify(section.inPlacePickerVisible)
            compare(tumbler.protectionLevel, 0)
            clearCalls()
            click("extInspectorSecurityPicker")
            verify(!section.inPlacePickerVisible)
            compare(methods(), ["endEdit"])
            inspector.useInPlacePickers = false
            var show = spy("showProtectionPicker")
            click("extInspectorSecurityPicker")
            compare(show.count, 1)
            verify(!section.inPlacePickerVisible)
        }

        function test_projectLabel_data() {
            // A name from an import is shown by its first line's start.
            var imported = "Garden " + new Array(70001).join("shed and fence ")
            return [ { tag: "inbox", uid: "GLOBAL INBOX", name: "Inbox", color: "black" },
                     { tag: "none", uid: "", name: "", color: "#9a9a9a" },
                     { tag: "a project", uid: "P1", name: "Garden <b>2030</b>", color: "black" },
                     { tag: "a megabyte", uid: "P1", name: imported, shown: imported.substr(0, 2000) + "\u2026",
                       color: "black" },
                     { tag: "lines", uid: "P1", name: "Garden\nshed", shown: "Garden\u2026", color: "black" } ]
        }

        function test_projectLabel(data) {
            make()
            load({ itemProjectUID: data.uid, itemProjectName: data.name })
            var label = part("extInspectorProjectLabel")
            compare(label.text, data.shown === undefined ? data.name : data.shown)
            compare(label.textFormat, Text.PlainText)
            verify(Qt.colorEqual(label.color, data.color))
        }

        // A choice asks for the move only, which alone changes the project (its tree as stored is
        // checked over the real controller); the current project does nothing.
        function test_projectChoice() {
            make()
            load({ itemProjectUID: "P1", itemProjectName: "Garden" })
            clearCalls()
            click("extInspectorProjectPicker")
            var section = part("extInspectorProject")
            verify(section.inPlacePickerVisible)
            compare(methods(), ["endEdit", "resetProjectModelForSelector"])
            compare(callsOf("resetProjectModelForSelector"), [["extInspectorProjectInPlacePickerSelector"]])
            var selector = part("extInspectorProjectInPlacePickerSelector")
            compare(selector.projectUID, "P1")
            compare(selector.itemUID, "T1")
            clearCalls()
            selector._choose("P1")
            compare(methods(), [])
            selector._choose("P2")
            compare(methods(), ["moveAIItemToAIProject", "endEdit", "closeAllPickers"])
            compare(callsOf("moveAIItemToAIProject"), [["T1", "P2", "P1"]])
            verify(section.inPlacePickerVisible)
            clearCalls()
            click("extInspectorProjectPicker")
            verify(!section.inPlacePickerVisible)
            compare(methods(), ["endEdit"])
        }

        // A read-only task: no buttons, rows inert, the load closes the section editors.
        function test_readOnlyDetails() {
            make()
            load({})
            click("extInspectorContextDefaultPicker")
            click("extInspectorRACI_A_Picker")
            click("extInspectorSecurityPicker")
            click("extInspectorProjectPicker")
            load({ itemIsReadOnly: true })
            var sections = ["extInspectorContext", "extInspectorRACI", "extInspectorSecurity", "extInspectorProject"]
            for (var i = 0; i < sections.length; ++i)
                verify(!part(sections[i]).inPlacePickerVisible, sections[i])
            var buttons = ["extInspectorContextDefaultPicker", "extInspectorRACI_R_Picker", "extInspectorRACI_I_Picker",
                           "extInspectorSecurityPicker", "extInspectorProjectPicker", "extInspectorProgressAddButton",
                           "extInspectorFooterFlap"]
            for (i = 0; i < buttons.length; ++i)
                verify(!part(buttons[i]).visible, buttons[i])
            verify(!part("extInsptectorProgressSlider").enabled)
            clearCalls()
            var rows = ["extInspectorContextLabelArea", "extInspectorRACILabelArea", "extInspectorSecurityLabelArea",
                        "extInspectorProjectLabelArea", "extInspectorProgressInputMouseArea",
                        "extInspectorProgressAddButtonMouseArea"]
            for (i = 0; i < rows.length; ++i) {
                var row = part(rows[i])
                mouseClick(row, row.width - 4, row.height / 2)
            }
            for (i = 0; i < sections.length; ++i)
                verify(!part(sections[i]).inPlacePickerVisible, sections[i])
            compare(callsOf("addProgress").length, 0)
            compare(callsOf("endEdit").length, 0)
        }

        // French sets a space before the percent sign, in each of the three places that show one.
        function test_percentInTheLanguage_data() {
            return [ { tag: "English", lang: "", timeline: "Progress: 40%", percent: "0%", entry: "40%" },
                     { tag: "French", lang: "fr", timeline: "Progression\u00a0: 40\u00a0%", percent: "0\u00a0%",
                       entry: "40\u00a0%" } ]
        }

        function test_percentInTheLanguage(data) {
            Harness.setLanguage(data.lang)
            make()
            load({ itemProgress: 40 })
            compare(part("extInspectorTimelineProgressPreviewLabel").text, data.timeline)
            load({})
            compare(part("extInsptectorProgressSliderLabel").text, data.percent)
            useHistory([["05/03/2030 09:00", "40", "", ""]])
            tryVerify(function() { return findChild(inspector, "extInspectorLastProgressPercent") !== null })
            compare(part("extInspectorLastProgressPercent").text, data.entry)
        }

        // ---- progress history ----

        ListModel { id: history }

        function useHistory(entries) {
            history.clear()
            for (var i = 0; i < entries.length; ++i)
                history.append({ entryDTS: entries[i][0], progressPercent: entries[i][1], processedBy: entries[i][2],
                                 results: entries[i][3] })
            inspector.progressHistoryModel = history
        }

        function test_historyEntry_data() {
            var longReport = "Boiler " + new Array(70001).join("checked and bled ")
            return [
                { tag: "name and note", entry: ["05/03/2030 09:00", "40", "ann@example.org", "Boiler checked"],
                  info: "by ann@example.org\nBoiler checked" },
                { tag: "note only", entry: ["05/03/2030 09:00", "40", "", "Boiler checked"], info: "Boiler checked" },
                { tag: "name only", entry: ["05/03/2030 09:00", "40", "ann@example.org", ""], info: "by ann@example.org" },
                { tag: "neither", entry: ["05/03/2030 09:00", "40", "", ""], info: "" },
                { tag: "no time, no percent", entry: ["", "", "", "<b>bold</b>"], info: "<b>bold</b>" },
                // A synced report can be megabytes long: the label is handed the lines it shows.
                { tag: "a megabyte note", entry: ["05/03/2030 09:00", "40", "ann", longReport],
                  info: "by ann\n" + longReport.substr(0, 2000) + "\u2026" },
                { tag: "a megabyte name", entry: ["05/03/2030 09:00", "40", longReport, "Boiler checked"],
                  info: "by " + longReport.substr(0, 2000) + "\u2026\nBoiler checked" },
                { tag: "many lines", entry: ["05/03/2030 09:00", "40", "ann\nbob", "one\ntwo\nthree\nfour\nfive"],
                  info: "by ann\u2026\none\ntwo\nthree\u2026" }
            ]
        }

        function test_historyEntry(data) {
            make()
            load({})
            useHistory([data.entry])
            var grid = part("extInspectorProgressHistoryGrid")
            tryCompare(grid, "height", 64)
            tryVerify(function() { return findChild(inspector, "extInspectorLastProgressInfo") !== null })
            var info = part("extInspectorLastProgressInfo")
            compare(info.text, data.info)
            compare(info.textFormat, Text.PlainText)
            compare(info.maximumLineCount, 3)
            compare(part("extInspectorLastProgressLabel").text, data.entry[0])
            compare(part("extInspectorLastProgressPercent").text, data.entry[1] + "%")
            compare(part("extInspectorLastProgressPercent").horizontalAlignment, Text.AlignRight)
        }

        function test_historyGrid_data() {
            return [ { tag: "none, no creation time", rows: 0, created: "", caption: "Progress History" },
                     { tag: "three", rows: 3, created: "01/02/2030 08:15", caption: "Created: 01/02/2030 08:15" },
                     { tag: "s2", scale: 2, rows: 2, created: "", caption: "Progress History" } ]
        }

        function test_historyGrid(data) {
            var scale = data.scale || 1
            make({ pixelScaleFactor: scale })
            load({ itemCreatedDTS: data.created })
            var entries = []
            for (var i = 0; i < data.rows; ++i)
                entries.push(["05/03/2030 09:0" + i, "" + (10 * i), "", "Step " + i])
            useHistory(entries)
            var grid = part("extInspectorProgressHistoryGrid")
            tryCompare(grid, "height", 64 * scale * data.rows)
            compare(grid.x, 44 * scale)
            compare(part("extInspectorHistoryLabel").text, data.caption)
            // Newest first, as the model holds them; a new row moves the others down.
            if (data.rows > 1) {
                history.insert(0, { entryDTS: "06/03/2030 10:00", progressPercent: "90", processedBy: "", results: "Done" })
                tryCompare(grid, "height", 64 * scale * (data.rows + 1))
            }
        }

        // ---- footer ----

        function test_footerShown_data() {
            return [ { tag: "460", height: 460, shown: false }, { tag: "461", height: 461, shown: true },
                     { tag: "s2 920", scale: 2, height: 920, shown: false }, { tag: "s2 921", scale: 2, height: 921, shown: true } ]
        }

        function test_footerShown(data) {
            var scale = data.scale || 1
            sideBar.height = data.height
            make({ pixelScaleFactor: scale })
            load({})
            var footer = part("extInspectorFooter")
            compare(footer.height > 0, data.shown)
            if (data.shown)
                compare(footer.height, 3 + inspector.labelLineHeight + 72 * scale)
            var flap = part("extInspectorFooterFlap")
            compare(flap.y + flap.height, footer.y + 1 * scale)
            // Expanded, the footer shows whatever the height, with the note box.
            mouseClick(flap, flap.width / 2, flap.height / 2)
            verify(footer.footerFlapExpanded)
            tryCompare(footer, "height", 3 + inspector.labelLineHeight + 168 * scale)
            verify(part("extInspectorProgressNotePreview").visible)
            mouseClick(flap, flap.width / 2, flap.height / 2)
            tryVerify(function() { return footer.height === (data.shown ? 3 + inspector.labelLineHeight + 72 * scale : 0) })
        }

        function test_percentLabel_data() {
            return [ { tag: "0", value: 0, text: "0%", color: "#9a9a9a", filled: 0 },
                     { tag: "5", value: 5, text: "5%", color: "#9a9a9a", filled: 0 },
                     { tag: "10", value: 10, text: "10%", color: "black", filled: 2 },
                     { tag: "35", value: 35, text: "35%", color: "black", filled: 4 },
                     { tag: "100", value: 100, text: "100%", color: "black", filled: 11 } ]
        }

        function test_percentLabel(data) {
            make()
            load({ itemProgress: 0 })
            load({ itemProgress: data.value })
            var slider = part("extInsptectorProgressSlider")
            var label = part("extInsptectorProgressSliderLabel")
            compare(slider.value, data.value)
            compare(label.text, data.text)
            verify(Qt.colorEqual(label.color, data.color))
            var filled = 0
            for (var n = 0; n < 11; ++n) {
                if (Qt.colorEqual(findChild(slider, "segment" + n).color, slider.markerActiveColor))
                    ++filled
            }
            compare(filled, data.filled)
            // The style switch recolours the label at once.
            inspector.inspectorDarkUIStyle = true
            verify(Qt.colorEqual(label.color, data.value < 10 ? "#d0ffffff" : "white"))
        }

        function test_addProgress_data() {
            return [
                { tag: "expanded, stored", expand: true, stored: true, sent: "Boiler checked", left: "" },
                { tag: "expanded, refused", expand: true, stored: false, sent: "Boiler checked", left: "Boiler checked" },
                { tag: "compact keeps the hidden note", expand: false, stored: true, sent: "", left: "Boiler checked" },
                { tag: "row click", expand: true, stored: true, sent: "Boiler checked", left: "", area: "extInspectorProgressInputMouseArea" }
            ]
        }

        // The note goes only with an expanded footer and is cleared only once its entry was stored.
        function test_addProgress(data) {
            make()
            load({ itemProgress: 30 })
            click("extInspectorFooterFlap")
            var note = part("extInspectorProgressNotePreview")
            note.text = "Boiler checked"
            if (!data.expand)
                click("extInspectorFooterFlap")
            Harness.setReturn("QtHandler.addProgress", data.stored)
            var slider = part("extInsptectorProgressSlider")
            var segment = findChild(slider, "segmentSlot6")
            mouseClick(segment, segment.width / 2, segment.height / 2)
            compare(slider.value, 60)
            compare(callsOf("addProgress").length, 0)
            clearCalls()
            var area = part(data.area || "extInspectorProgressAddButtonMouseArea")
            mouseClick(area, data.area ? 4 : area.width / 2, data.area ? area.height - 2 : area.height / 2)
            compare(methods(), ["addProgress"])
            compare(callsOf("addProgress"), [["T1", 60, data.sent]])
            compare(note.text, data.left)
            compare(slider.value, 60)
        }

        // ---- colour marker and task type ----

        function test_marker() {
            make()
            load({ itemBackgroundColor: 2 })
            var picker = part("extInspectorMarkerColorPicker")
            compare(picker.itemColor, 2)
            // A load moves the marker without a write, an edit ending or a picker closing.
            clearCalls()
            load({ itemBackgroundColor: 5 })
            compare(picker.itemColor, 5)
            compare(methods(), [])
            var block = findChild(picker, "tab1")
            mouseClick(block, block.width / 2, block.height / 2)
            compare(methods(), ["endEdit", "closeAllPickers", "dataChangedByIndex"])
            var write = callsOf("dataChangedByIndex")[0]
            compare([write[1], write[2], write[3]], ["", "consulted", "1"])
            clearCalls()
            mouseClick(block, block.width / 2, block.height / 2)
            compare(methods(), [])
            load({ itemBackgroundColor: 1, itemIsReadOnly: true })
            clearCalls()
            block = findChild(picker, "tab4")
            mouseClick(block, block.width / 2, block.height / 2)
            compare(methods(), [])
        }

        function test_taskType_data() {
            return [ { tag: "another type", loaded: 0, click: 2 }, { tag: "the same type", loaded: 1, click: 1 },
                     { tag: "read-only", loaded: 0, click: 1, readOnly: true } ]
        }

        function test_taskType(data) {
            make()
            load({ itemAIDType: data.loaded, itemIsReadOnly: !!data.readOnly })
            var picker = part("extInspectorAIDPicker")
            compare(picker.itemAIDType, data.loaded)
            clearCalls()
            var segment = findChild(picker, "segment" + data.click)
            mouseClick(segment, segment.width / 2, segment.height / 2)
            compare(methods(), ["endEdit", "closeAllPickers", "dataChangedByIndex"])
            var write = callsOf("dataChangedByIndex")[0]
            compare([write[1], write[2], write[3]], ["", "task_type", "" + data.click])
            compare(picker.itemAIDType, data.loaded)
        }

        // ---- grabs ----

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var states = [
                { name: "closed", dark: false, values: { itemPriority: 2, itemReviewDTS: "05/03/2030 09:00",
                  itemRepeatReviewDTS: "Every week on Monday", itemHasNote: true,
                  itemNotePreview: "Ask the plumber about the boiler and the radiator in the hall; bring the receipt from March.",
                  itemAttachmentCount: 2, itemStartDTS: "05/03/2030", itemEndDTS: "09/03/2030", itemDuration: "01:30h",
                  itemProgress: 40 } },
                { name: "review", dark: false, open: ["extInspectorReviewDatePicker", "extInspectorDurationPicker"],
                  values: { itemReviewDTS: "05/03/2030 09:00", itemReviewYear: 2030, itemReviewMonth: 3, itemReviewDay: 5,
                  itemDurationInMinutes: 95, itemDuration: "01:35h" } },
                { name: "repeat", dark: true, open: ["extInspectorRepeatPicker", "extInspectorAttachmentPicker"],
                  values: { itemDeleted: true, itemRepeatPattern: "w01:0100000", itemRepeatReviewDTS: "Every week on Monday" } },
                { name: "calendar", dark: true, open: ["extInspectorStartDatePicker"],
                  values: { itemIsReadOnly: false, itemStartDTS: "05/03/2030", itemStartYear: 2030, itemStartMonth: 2, itemStartDay: 5 } },
                { name: "people", dark: false, scroll: true,
                  pills: { "": ["Errands", "Phone"], R: ["Ann Baker"], C: ["Carl Diaz", "Eva Fox"], I: ["Team"] },
                  history: [["06/03/2030 10:00", "60", "ann@example.org", "Boiler checked, radiator bleeds"],
                            ["05/03/2030 09:00", "30", "", "Parts ordered"]],
                  values: { protectionLevel: 3, protectionLevelHR: "L3: Confidential", itemProjectName: "Garden",
                            itemCreatedDTS: "01/03/2030 08:15", itemProgress: 60, itemBackgroundColor: 5, itemAIDType: 2 } },
                { name: "footer", dark: true, open: ["extInspectorRACI_C_Picker", "extInspectorFooterFlap"],
                  values: { itemProgress: 40, itemBackgroundColor: 2, itemAIDType: 1, protectionLevel: 0,
                            protectionLevelHR: "L0: Unclassified" } }
            ]
            sideBar.width = 320 * data.scale
            sideBar.height = Math.min(900 * data.scale, scene.height)
            for (var i = 0; i < states.length; ++i) {
                sideBar.dark = states[i].dark
                make({ pixelScaleFactor: data.scale, inspectorDarkUIStyle: states[i].dark })
                var values = states[i].values
                var pillRows = { "": "extInspectorContextPillRect", R: "extInspectorRACI_R_PillRect", A: "extInspectorRACI_A_PillRect",
                                 C: "extInspectorRACI_C_PillRect", I: "extInspectorRACI_I_PillRect" }
                var counts = { "": "contextPillCount", R: "raci_R_PillCount", A: "raci_A_PillCount", C: "raci_C_PillCount",
                               I: "raci_I_PillCount" }
                for (var type in (states[i].pills || {})) {
                    addPills(pillRows[type], states[i].pills[type], type)
                    values[counts[type]] = states[i].pills[type].length
                }
                load(values)
                if (states[i].history) {
                    useHistory(states[i].history)
                    tryCompare(part("extInspectorProgressHistoryGrid"), "height", 64 * data.scale * states[i].history.length)
                }
                if (states[i].scroll) {
                    var view = part("extInspectorScrollView")
                    placed()
                    view.contentY = Math.max(0, view.contentHeight - view.height)
                }
                var open = states[i].open || []
                for (var j = 0; j < open.length; ++j)
                    click(open[j])
                tryVerify(function() { return Harness.settled(inspector) })
                wait(50)
                Harness.grab(sideBar, "MapExtInspector-" + states[i].name + "-s" + data.scale)
                inspector.destroy()
            }
        }
    }
}
