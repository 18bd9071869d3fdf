import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// One project or context row of the library deck, loaded the way the deck loads it: what it shows
// by style, level and state, renaming in place, folding and the swipe Delete button.
Item {
    id: scene
    width: 420
    height: 300

    Component {
        id: hostComponent
        DeckRowHost {}
    }

    TestCase {
        name: "MenuGridItemView"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function makeRow(values) {
            var host = createTemporaryObject(hostComponent, scene, values || {})
            host.source = "qrc:/QMLUI/Map/DeckViews/MenuGridItemView.qml"
            compare(host.status, Loader.Ready)
            tryVerify(function() { return Harness.settled(host.item) })
            return host
        }

        function part(host, name) {
            return findChild(host.item, name)
        }

        // ---- what the row shows

        function test_iconIndent_data() {
            return [ { tag: "Light level 0", style: 0, level: 0, scale: 1, x: 24, button: 0 },
                     { tag: "Light level 2", style: 0, level: 2, scale: 1, x: 48, button: 0 },
                     { tag: "Classic level 2", style: 2, level: 2, scale: 1, x: 40, button: 2 },
                     { tag: "Dark level 1 s2", style: 1, level: 1, scale: 2, x: 72, button: 0 } ]
        }

        function test_iconIndent(data) {
            var host = makeRow({ uiStyle: data.style, level: data.level, pixelScaleFactor: data.scale, hasChildren: false })
            compare(part(host, "menu_item_icon_").x, data.x)
            var button = part(host, "menu_item_expandcollapse_")
            compare(button.visible, false)
            compare(button.x, data.button * data.scale)
        }

        function test_trafficLight_data() {
            return [ { tag: "amber", value: "1", shown: true, color: "#18e6c800", stripes: "rightDiagonalAmberSmall" },
                     { tag: "red", value: "2", shown: true, color: "#18c62d37", stripes: "rightDiagonalRedSmall" },
                     { tag: "green is not drawn", value: "3", shown: false },
                     { tag: "none", value: "", shown: false } ]
        }

        function test_trafficLight(data) {
            var host = makeRow({ trafficLight: data.value })
            var tint = part(host, "menu_item_trafficlight_")
            compare(tint.visible, data.shown)
            if (data.shown) {
                verify(Qt.colorEqual(tint.color, data.color))
                var stripes = findChild(tint, "stripes")
                verify(String(stripes.source).indexOf(data.stripes) >= 0)
                compare(stripes.status, Image.Ready)
            }
        }

        function test_badges_data() {
            return [ { tag: "paused", activity: "1", image: "RunStatusPause10px", owner: "", byMe: "", member: "", memberText: "" },
                     { tag: "completed, shared by me", activity: "3", image: "RunStatusCompleted10px", owner: "", byMe: "2",
                       shared: "RunStatusSharedGrey10px", member: "", memberText: "" },
                     { tag: "joined as team member", activity: "0", image: "", owner: "owner@example.org", byMe: "",
                       shared: "RunStatusShared10px", member: "0", memberText: "TM" },
                     { tag: "joined as project manager", activity: "", image: "", owner: "owner@example.org", byMe: "",
                       shared: "RunStatusShared10px", member: "1", memberText: "PM" },
                     { tag: "unknown member type", activity: "", image: "", owner: "owner@example.org", byMe: "",
                       shared: "RunStatusShared10px", member: "2", memberText: "" } ]
        }

        function test_badges(data) {
            var host = makeRow({ activity: data.activity, sharedProjectOwner: data.owner, sharedProjectPublishedByMe: data.byMe,
                                 joinedProjectMemberType: data.member })
            var activity = part(host, "menu_item_activity")
            compare(activity.visible, data.image !== "")
            if (data.image !== "")
                verify(String(activity.source).indexOf(data.image) >= 0)
            var shared = part(host, "menu_item_shared_by_me")
            compare(shared.visible, data.shared !== undefined)
            if (data.shared !== undefined) {
                verify(String(shared.source).endsWith("/" + data.shared + ".png"), String(shared.source))
                compare(shared.status, Image.Ready)
            }
            var member = part(host, "menu_item_joined_member_type")
            compare(member.visible, data.member !== "")
            compare(member.text, data.memberText)
        }

        function test_colorMarker_data() {
            return [ { tag: "none", value: 0, shown: false },
                     { tag: "red", value: 2, shown: true, color: "#ff2b36" },
                     { tag: "purple", value: 7, shown: true, color: "#d37fff" },
                     { tag: "new project bits", value: 165 * 16 + 3, shown: true, color: "transparent" } ]
        }

        function test_colorMarker(data) {
            var marker = part(makeRow({ colorMarker: data.value }), "menu_item_colormarker_")
            compare(marker.visible, data.shown)
            if (data.shown)
                verify(Qt.colorEqual(marker.color, data.color), String(marker.color))
        }

        function test_selectionAndCounter_data() {
            return [ { tag: "plain", selected: false, count: 4, edit: false, counter: true },
                     { tag: "selected", selected: true, count: 4, edit: false, counter: true },
                     { tag: "no tasks", selected: false, count: 0, edit: false, counter: false },
                     { tag: "selected with edit button", selected: true, count: 4, edit: true, counter: false } ]
        }

        function test_selectionAndCounter(data) {
            var host = makeRow({ currentSelectionUID: data.selected ? "P1" : "", itemCount: data.count,
                                 showEditIndicator: data.edit })
            verify(Qt.colorEqual(host.item.color, data.selected ? "#f00068d8" : "transparent"))
            var title = part(host, "menu_item_title_")
            compare(title.textFormat, Text.PlainText)
            verify(Qt.colorEqual(title.color, data.selected ? "white" : "#424242"))
            compare(String(part(host, "menu_item_icon_").source), data.selected ? host.itemIconPathSelected : host.itemIconPath)
            compare(part(host, "menu_item_counter_frame_").visible, data.counter)
            compare(part(host, "editFrame_").visible, data.edit)
        }

        function test_titleIsPlainText() {
            var title = part(makeRow({ name: "<b>Bold</b> & <img src='https://example.org/x.png'>" }), "menu_item_title_")
            compare(title.text, "<b>Bold</b> & <img src='https://example.org/x.png'>")
            compare(title.textFormat, Text.PlainText)
        }

        function test_dropMarkers_data() {
            return [ { tag: "top level", flag: "showDropAsTopleveltaskIndicator", part: "dropAsTopleveltaskIndicator" },
                     { tag: "child", flag: "showDropAsSubtaskIndicator", part: "dropAsSubtaskIndicator" } ]
        }

        function test_dropMarkers(data) {
            var host = makeRow()
            compare(part(host, data.part).visible, false)
            host[data.flag] = true
            compare(part(host, data.part).visible, true)
            var frame = part(host, "dragOverMarkerFrame")
            compare(frame.border.width, 0)
            host.showDragOverMarker = true
            compare(frame.border.width, 2)
            verify(Qt.colorEqual(frame.color, "#400354bd"))
        }

        function test_foldButton_data() {
            return [ { tag: "opened folds", opened: true, slot: "collapseLibrarySection", image: "carretUp" },
                     { tag: "folded opens", opened: false, slot: "expandLibrarySection", image: "carretDown" } ]
        }

        function test_foldButton(data) {
            var host = makeRow({ hasChildren: true, isOpened: data.opened, uid: "P7" })
            var button = part(host, "menu_item_expandcollapse_")
            verify(button.visible)
            verify(String(findChild(button, "expandImage").source).endsWith("/" + data.image + ".png"))
            mouseClick(button, button.width / 2, button.height / 2)
            compare(Harness.calls("QtHandler." + data.slot), [["P7"]])
        }

        // ---- renaming in place

        function test_rename_data() {
            return [ { tag: "project", tab: 1, keys: [Qt.Key_H, Qt.Key_I], key: Qt.Key_Return, slot: "updateProjectTitle", calls: [["P1", "hi"]] },
                     { tag: "context, Enter", tab: 2, keys: [Qt.Key_H], key: Qt.Key_Enter, slot: "updateContextTitle", calls: [["P1", "h"]] },
                     { tag: "focus tab stores nothing", tab: 0, keys: [Qt.Key_H], key: Qt.Key_Return, slot: "updateProjectTitle", calls: [] },
                     { tag: "Escape", tab: 1, keys: [Qt.Key_H], key: Qt.Key_Escape, slot: "updateProjectTitle", calls: [] },
                     { tag: "emptied", tab: 1, keys: [Qt.Key_Delete], key: Qt.Key_Return, slot: "updateProjectTitle", calls: [] },
                     { tag: "blanks", tab: 1, keys: [Qt.Key_Space, Qt.Key_Space], key: Qt.Key_Return, slot: "updateProjectTitle", calls: [] },
                     { tag: "unchanged", tab: 1, keys: [], key: Qt.Key_Return, slot: "updateProjectTitle", calls: [] } ]
        }

        function test_rename(data) {
            var host = makeRow({ modelType: data.tab, currentSelectionUID: "P1", itemCount: 3 })
            var row = host.item
            row.startEdit()
            var input = part(host, "menu_item_title_edit_")
            verify(input.visible)
            verify(input.activeFocus)
            compare(input.selectedText, "Garden")
            compare(part(host, "menu_item_icon_").visible, false)
            compare(part(host, "menu_item_counter_frame_").visible, false)
            for (var key of data.keys)
                keyClick(key)
            keyClick(data.key)
            compare(row.isEditing, false)
            compare(input.visible, false)
            compare(Harness.calls("QtHandler." + data.slot), data.calls)
            compare(part(host, "menu_item_title_").text, "Garden")
            compare(part(host, "menu_item_counter_frame_").visible, true)
        }

        // A name from an import of a megabyte: the row lays out its start; a rename edits and
        // stores all of it.
        function test_longNameRenamedWhole() {
            var name = "Garden " + new Array(70001).join("shed and fence ")
            var host = makeRow({ modelType: 1, currentSelectionUID: "P1", name: name })
            var title = part(host, "menu_item_title_")
            var input = part(host, "menu_item_title_edit_")
            compare(title.text, name.substr(0, 2000) + "\u2026")
            verify(title.truncated)
            compare(input.text, "")
            host.item.startEdit()
            verify(input.text === name)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            var calls = Harness.calls("QtHandler.updateProjectTitle")
            compare(calls.length, 1)
            compare(calls[0][1].length, name.length + 1)
            verify(calls[0][1] === name + "x")
        }

        function test_startEditTwiceIsRefused() {
            var host = makeRow({ currentSelectionUID: "P1" })
            host.item.startEdit()
            keyClick(Qt.Key_X)
            host.item.startEdit()
            compare(part(host, "menu_item_title_edit_").text, "x")
        }

        // Editing a row that is not selected shows no input; selecting another row closes the edit.
        function test_selectionChangeClosesTheEdit() {
            var host = makeRow({ currentSelectionUID: "P1" })
            host.item.startEdit()
            keyClick(Qt.Key_N)
            host.currentSelectionUID = "P2"
            compare(host.item.isEditing, false)
            compare(Harness.calls("QtHandler.updateProjectTitle"), [["P1", "n"]])

            host.item.startEdit()
            verify(host.item.isEditing)
            compare(part(host, "menu_item_title_edit_frame_").visible, false)
            host.currentSelectionUID = "P1"
            compare(host.item.isEditing, false)
            compare(Harness.calls("QtHandler.updateProjectTitle").length, 1)
        }

        function test_teamMemberProjectIsNotRenamed() {
            var host = makeRow({ currentSelectionUID: "P1", sharedProjectOwner: "owner@example.org", joinedProjectMemberType: "0" })
            host.item.startEdit()
            compare(host.item.isEditing, false)
            compare(part(host, "menu_item_title_edit_").visible, false)
        }

        // ---- move handle and the swipe Delete button

        function test_moveHandle() {
            var host = makeRow({ showMoveIndicator: true })
            var handle = part(host, "moveFrame_")
            verify(handle.visible)
            host.item.showRightAccessoryButton()
            compare(handle.visible, false)
            host.item.hideAccessoryButtons()
            verify(handle.visible)
        }

        function test_swipeDelete_data() {
            return [ { tag: "project", type: "P", slot: "deleteProject", calls: [["P1"]] },
                     { tag: "context", type: "C", slot: "deleteContext", calls: [["P1"]] },
                     { tag: "focus entry", type: "F", slot: "deleteProject", calls: [] } ]
        }

        function test_swipeDelete(data) {
            var host = makeRow({ itemType: data.type, x: 0 })
            var button = part(host, "swipe_button_")
            compare(button.visible, false)
            host.item.enableRightAccessoryButton()
            verify(button.visible)
            host.item.verifyAccessoryButtonsAfterSwipe()
            compare(button.visible, false)
            host.item.showRightAccessoryButton()
            host.item.verifyAccessoryButtonsAfterSwipe()
            verify(button.visible)
            // The button lies beyond the row's right edge, where the swipe uncovers it.
            host.x = -112
            mousePress(button, 20, 10)
            mouseRelease(button, 20, 10)
            compare(Harness.calls("QtHandler." + data.slot), data.calls)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var rows = [ { uiStyle: 0, name: "Garden", itemCount: 3, hasChildren: true, colorMarker: 5 },
                         { uiStyle: 0, name: "Beds", level: 1, trafficLight: "1", activity: "1" },
                         { uiStyle: 0, name: "House", currentSelectionUID: "P1", itemCount: 12 },
                         { uiStyle: 0, name: "Shared plan", sharedProjectOwner: "o", joinedProjectMemberType: "0", itemCount: 1 },
                         { uiStyle: 1, name: "Dark row", itemCount: 7, hasChildren: true, isOpened: false, trafficLight: "2",
                           fontColor: "white", itemIconPath: "qrc:/ISB/icons/Icon Set White/isbProjectWhite.png" },
                         { uiStyle: 3, name: "Modern row", itemCount: 2, hasChildren: true, showDropAsSubtaskIndicator: true } ]
            var sheet = grabSheet.createObject(scene, { columns: 1, spacing: 0 })
            for (var values of rows) {
                values.pixelScaleFactor = data.scale
                values.width = 280 * data.scale
                var back = rowBack.createObject(sheet.contentGrid, { color: values.uiStyle === 1 ? "#252525" : "white",
                                                                    width: values.width, height: 38 * data.scale })
                var host = hostComponent.createObject(back, values)
                host.source = "qrc:/QMLUI/Map/DeckViews/MenuGridItemView.qml"
            }
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "MenuGridItemView-s" + data.scale)
            sheet.destroy()
        }
    }

    Component {
        id: grabSheet
        GrabSheet {
            property alias contentGrid: placeholder_.parent
            Item { id: placeholder_; width: 0; height: 0 }
        }
    }
    Component { id: rowBack; Rectangle {} }
}
