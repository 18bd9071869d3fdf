import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The tree-list row: height, colours and markers, drag rule, title edits and the text commands,
// and the task line's controls, as the map controller and a person use them.
Item {
    id: scene
    width: 1400
    height: 1000

    Item {
        id: container
        objectName: "mapContainer"
        anchors.fill: parent
    }

    ListModel {
        id: rows
        ListElement { name: "first" }
        ListElement { name: "second" }
        ListElement { name: "third" }
    }

    Component {
        id: rowComponent
        ItemViewTree { x: 40; y: 30; width: 700 }
    }

    TestCase {
        name: "ItemViewTree"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("mapNode")
        }

        // A row as the controller leaves it after creation and loading.
        function makeRow(properties, styles) {
            var props = properties || {}
            if (props.itemModelIndex === undefined)
                props.itemModelIndex = rows.index(2, 0)
            if (props.itemUID === undefined)
                props.itemUID = "task-7"
            var row = createTemporaryObject(rowComponent, container, props)
            row.setMapStyle(2)
            row.setNodeStyle(styles ? styles.node : 2)
            row.setColorMarkerStyle(styles ? styles.markers : 0)
            row.setTitle(props.itemTitle === undefined ? "Renew the passport" : props.itemTitle)
            return row
        }

        function methods() {
            return Harness.calls("QtHandler").map(function(call) { return call.method })
                .filter(function(m) { return m !== "uiFeatureMobileDrag" })
        }

        function test_height_data() {
            return [
                { tag: "s1", scale: 1, expanded: false, preview: "", lines: 0, height: 49, title: 44 },
                { tag: "s1.5", scale: 1.5, expanded: false, preview: "", lines: 0, height: 73.5, title: 66 },
                { tag: "expanded, no note", scale: 1, expanded: true, preview: "", lines: 2, height: 49, title: 44 },
                { tag: "expanded, note", scale: 1, expanded: true, preview: "Bring two photos", lines: 2, height: 88.2, title: 44 },
                { tag: "expanded, note s2", scale: 2, expanded: true, preview: "Bring two photos", lines: 1, height: 88 + 31.2 + 16 + 10, title: 88 },
                { tag: "not expanded, note", scale: 1, expanded: false, preview: "Bring two photos", lines: 2, height: 49, title: 44 }
            ]
        }

        function test_height(data) {
            var row = makeRow({ pixelScaleFactor: data.scale, layoutExpanded: data.expanded, layoutDisplayNotePreviewLines: data.lines })
            row.itemNotePreview = data.preview
            row.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: 13 * data.scale }))
            compare(row.titleHeight, data.title)
            fuzzyCompare(row.height, data.height, 0.001)
            // Other map styles leave the height alone.
            row.setMapStyle(0)
            compare(row.mapStyle, 0)
            fuzzyCompare(row.height, data.height, 0.001)
            row.setMapStyle(1)
            compare(row.titleHeight, data.title)
        }

        function test_heightOnOtherPlatforms_data() {
            return [ { tag: "ios", platform: "ios", height: 48 }, { tag: "winrt", platform: "winrt", height: 48 },
                     { tag: "osx", platform: "osx", height: 44 } ]
        }

        function test_heightOnOtherPlatforms(data) {
            Harness.setPlatformName(data.platform)
            var row = makeRow()
            compare(row.height, data.height)
            compare(row.platformHeightAdjust(), data.platform === "winrt" ? 4 : 0)
        }

        function test_frameColour_data() {
            // marker style 0: colour as background; 1: colour as bar.
            return [
                { tag: "marker 0, style 0", marker: 0, markers: 0, node: 0, frame: "white", bar: null },
                { tag: "marker 3, style 0", marker: 3, markers: 0, node: 2, frame: "#dccbb8", bar: null },
                { tag: "marker 7, node 1", marker: 7, markers: 0, node: 1, frame: "#e9d3f6", bar: null },
                { tag: "marker 9, style 0", marker: 9, markers: 0, node: 2, frame: "white", bar: null },
                { tag: "marker 0, bar", marker: 0, markers: 1, node: 2, frame: "white", bar: null },
                { tag: "marker 2, bar", marker: 2, markers: 1, node: 0, frame: "white", bar: "#ff2b36" },
                { tag: "marker 5, bar, node 1", marker: 5, markers: 1, node: 1, frame: "transparent", bar: "#56b1ff" },
                { tag: "marker 8, bar", marker: 8, markers: 1, node: 2, frame: "white", bar: null },
                { tag: "header", type: "I", uid: "INTERNAL SECTION HEADER", marker: 4, markers: 1, node: 2, frame: "#393a39", bar: null, caret: "White" },
                { tag: "context header", type: "C", uid: "INTERNAL SECTION HEADER", marker: 0, markers: 0, node: 0, frame: "#393a39", bar: null, caret: "White" },
                { tag: "recently completed", type: "I", uid: "INTERNAL RECENTLY COMPLETED", marker: 0, markers: 0, node: 2, frame: "transparent", bar: null, caret: "White" },
                { tag: "deleted, marker 0", marker: 0, markers: 0, node: 2, deleted: true, frame: "#80ff0000", bar: null },
                { tag: "deleted, marker 4, bar", marker: 4, markers: 1, node: 2, deleted: true, frame: "#80ff0000", bar: "#b2ff33" },
                { tag: "deleted header", type: "P", uid: "p-2", marker: 0, markers: 0, node: 2, deleted: true, frame: "#80ff0000", bar: null }
            ]
        }

        function test_frameColour(data) {
            var type = data.type || ""
            // Created as the controller does: styles first, then the entry's values.
            var row = makeRow({ itemType: type, itemUID: data.uid || "task-7" }, { node: data.node, markers: data.markers })
            row.itemDeleted = !!data.deleted
            row.itemBackgroundColor = data.marker
            var frame = findChild(row, "widgetFrame")
            var bar = findChild(row, "itemColorMarker")
            verify(Qt.colorEqual(frame.color, data.frame), "frame " + frame.color)
            compare(bar.visible, data.bar !== null)
            if (data.bar !== null)
                verify(Qt.colorEqual(bar.color, data.bar), "bar " + bar.color)
            compare(frame.indicatorColor, data.deleted ? "" : (data.caret || ""))
            compare(frame.opacity, data.deleted ? 0.82 : 1.0)
            compare(frame.radius, data.node === 0 ? 3 : 0)
            compare(findChild(row, "bottomLine").visible, data.node === 1)
            var marker = findChild(row, "selectionMarker")
            compare(marker.visible, data.uid !== "INTERNAL RECENTLY COMPLETED")
        }

        function test_deletedAfterLoadingKeepsTint() {
            // Values arrive after the styles; marker 0 does not change, so only itemDeleted tells.
            var row = makeRow()
            var frame = findChild(row, "widgetFrame")
            verify(Qt.colorEqual(frame.color, "white"))
            row.itemDeleted = true
            verify(Qt.colorEqual(frame.color, "#80ff0000"))
            row.itemDeleted = false
            verify(Qt.colorEqual(frame.color, "white"))
            // A reused row that becomes a header, or the recently completed one, recolours too.
            row.itemType = "I"
            verify(Qt.colorEqual(frame.color, "#393a39"))
            row.itemUID = "INTERNAL RECENTLY COMPLETED"
            verify(Qt.colorEqual(frame.color, "transparent"))
        }

        function test_markersAndSelection() {
            var row = makeRow({ pixelScaleFactor: 2, _itemLevel: 2 }, { node: 0, markers: 0 })
            var marker = findChild(row, "selectionMarker")
            compare([marker.x, marker.y, marker.width, marker.height], [-2, -2, row.width + 4, row.height + 4])
            compare(marker.border.width, 0)
            row.select(false)
            compare(marker.border.width, 4)
            verify(Qt.colorEqual(marker.border.color, "#4d9adf"))
            compare(marker.radius, 3)
            row.accessoryButtonFullyVisible = true
            verify(!marker.visible)
            row.accessoryButtonFullyVisible = false
            row.itemCompleted = true
            compare(findChild(row, "widgetFrame").opacity, 0.82)
            verify(findChild(row, "longPressMarker") === null)
            row.inDragOperation = true
            var press = findChild(row, "longPressMarker")
            verify(press.visible)
            verify(Qt.colorEqual(press.color, "#404394fd"))
            compare(press.children[0].text, "Drag to rearrange L2")
            row.inDragOperation = false
            row.inLongPressOperation = true
            verify(findChild(row, "longPressMarker") !== null)
        }

        function test_dragable_data() {
            return [
                { tag: "task", type: "", uid: "task-7", readOnly: false, dragable: true },
                { tag: "read-only task", type: "", uid: "task-7", readOnly: true, dragable: false },
                { tag: "task with internal uid", type: "", uid: "INTERNAL SOMETHING", readOnly: false, dragable: false },
                { tag: "recently completed", type: "I", uid: "INTERNAL RECENTLY COMPLETED", readOnly: false, dragable: false },
                { tag: "project row", type: "P", uid: "p-1", readOnly: false, dragable: false }
            ]
        }

        function test_dragable(data) {
            var row = makeRow({ itemType: data.type, itemUID: data.uid, itemIsReadOnly: data.readOnly })
            compare(row.itemIsDragable, data.dragable)
        }

        function test_headerRowHasNoTaskLine() {
            var row = makeRow({ itemType: "I", itemUID: "INTERNAL SECTION HEADER", itemTitle: "Home" })
            verify(findChild(row, "displayAsTaskBackground") === null)
            verify(findChild(row, "itemCompletedImage") === null)
            verify(findChild(row, "itemFlaggedImage") === null)
            verify(row.itemTitleInput === null)
            verify(findChild(row, "displayAsProjectBackground") !== null)
            // Its functions still answer.
            compare(row.hasSelectedText(), false)
            compare(row.selectedText(), "")
            row.select(false)
            row.deselect()
            row.startEdit()
            row.endEdit(true)
            compare(Harness.calls("QtHandler.dataChangedByIndex").length, 0)
        }

        function test_recentlyCompletedTaskRowHasNoEditor() {
            var row = makeRow({ itemUID: "INTERNAL RECENTLY COMPLETED" })
            verify(!findChild(row, "itemTitleArea").visible)
        }

        // Until the first edit the title is plain text where the editor's preview would be; the
        // editor made by the edit starts from the stored title and follows every later one.
        function test_titleCopy() {
            var row = makeRow()
            var preview = findChild(row, "itemTitlePreview")
            verify(row.itemTitleInput === null)
            tryCompare(preview, "text", "Renew the passport")
            compare(preview.textFormat, Text.PlainText)
            // A later title reaches the text as well, once the row's values are in.
            row.setTitle("Renew the visa")
            tryCompare(preview, "text", "Renew the visa")
            row.setTitle("Renew the passport")
            tryCompare(preview, "text", "Renew the passport")
            var at = preview.mapToItem(row, 0, 0)
            row.startEdit()
            row.endEdit(false)
            var input = row.itemTitleInput
            compare(input.text, "Renew the passport")
            compare(input.defaultText, "Renew the passport")
            var editorPreview = findChild(input, "textPreview")
            verify(!preview.visible && editorPreview.visible)
            var editorAt = editorPreview.mapToItem(row, 0, 0)
            fuzzyCompare(editorAt.x, at.x, 0.5)
            fuzzyCompare(editorAt.y + editorPreview.height / 2, at.y + preview.height / 2, 1)
            row.itemTitle = "Renew the passport <b>now</b>"
            compare(input.text, "Renew the passport <b>now</b>")
            compare(input.defaultText, "Renew the passport <b>now</b>")
            compare(editorPreview.textFormat, Text.PlainText)
        }

        function test_titleEdits_data() {
            return [
                { tag: "return unchanged", type: "", keys: Qt.Key_Return, sent: [] },
                { tag: "return changed", type: "Book the ferry", keys: Qt.Key_Return, sent: ["Book the ferry"] },
                { tag: "return cleared", clear: true, keys: Qt.Key_Return, sent: [""] },
                { tag: "escape", type: "Lost words", keys: Qt.Key_Escape, sent: [], text: "Renew the passport" },
                { tag: "focus lost", type: "Elsewhere", focusAway: true, sent: ["Elsewhere"] },
                { tag: "deselected while editing", type: "Deselected", deselect: true, sent: ["Deselected"] }
            ]
        }

        function test_titleEdits(data) {
            var row = makeRow()
            row.startEdit()
            var input = row.itemTitleInput
            verify(row.isEditing && row.isSelected && input.isActive)
            if (data.clear)
                keyClick(Qt.Key_Delete)
            var typed = data.type || ""
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed[i])
            if (data.deselect) {
                row.deselect()
            } else if (data.focusAway) {
                scene.forceActiveFocus()
            } else {
                keyClick(data.keys)
            }
            var sent = Harness.calls("QtHandler.dataChangedByIndex")
            compare(sent.length, data.sent.length)
            if (sent.length > 0) {
                compare([sent[0][1], sent[0][2], sent[0][3]], ["", "name", data.sent[0]])
                compare(sent[0][0].row, 2)
                compare(input.defaultText, data.sent[0])
            }
            verify(!row.isEditing)
            verify(!input.isActive)
            if (data.text !== undefined)
                compare(input.text, data.text)
            row.endEdit(true)
            compare(Harness.calls("QtHandler.dataChangedByIndex").length, data.sent.length)
        }

        function test_editingState() {
            var row = makeRow({ itemIsReadOnly: true })
            // A title that may not be edited: the row still enters the state, the editor stays put.
            row.startEdit()
            verify(row.isEditing && row.isSelected)
            verify(!row.itemTitleInput.isActive)
            // A deselect keeps the state; a second start is refused until the end.
            row.deselect()
            verify(row.isEditing && !row.isSelected)
            row.startEdit()
            verify(!row.isSelected)
            row.endEdit(false)
            verify(!row.isEditing)
            row.endEdit(true)
            compare(Harness.calls("QtHandler.dataChangedByIndex").length, 0)
        }

        function test_focusSelectsWithoutController() {
            var row = makeRow()
            // A double click on the inactive title edits nothing.
            var area = findChild(row, "itemTitleArea")
            mouseDoubleClickSequence(area, 30, area.height / 2)
            verify(!row.isEditing)
            row.startEdit()
            row.endEdit(false)
            row.deselect()
            var input = row.itemTitleInput
            input.setFocus()
            verify(row.isSelected)
            verify(row.isEditing)
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 0)
            keyClick(Qt.Key_Escape)
            verify(!row.isEditing)
        }

        function test_textCommands() {
            var row = makeRow()
            row.startEdit()
            verify(row.hasSelectedText())
            compare(row.selectedText(), "Renew the passport")
            row.pasteText("Apply for visa")
            compare(row.itemTitleInput.text, "Apply for visa")
            verify(row.isUndoAvailable())
            row.undo()
            compare(row.itemTitleInput.text, "Renew the passport")
            verify(row.isRedoAvailable())
            row.redo()
            compare(row.itemTitleInput.text, "Apply for visa")
            row.selectAll()
            row.deleteSelectedText()
            compare(row.itemTitleInput.text, "")
            verify(!row.hasSelectedText())
            keyClick(Qt.Key_Escape)
            compare(row.itemTitleInput.text, "Renew the passport")
        }

        function test_selectionRequest() {
            var row = makeRow()
            row.changeSelectionToMe(Qt.ShiftModifier)
            var calls = Harness.calls("QtHandler.changeSelectionByIndex")
            compare(calls.length, 1)
            compare([calls[0][0], calls[0][1].row, calls[0][2]], ["", 2, Qt.ShiftModifier])
            verify(!row.isSelected)
            verify(row.activeFocus)
            row.select(true)
            row.changeSelectionToMe(0)
            compare(Harness.calls("QtHandler.changeSelectionByIndex").length, 1)
        }

        function test_controls_data() {
            return [
                { tag: "check box", target: "itemCompletedImage", call: "toggleCompletedForIndex" },
                { tag: "check box, read-only", target: "itemCompletedImage", readOnly: true, call: "" },
                { tag: "flag, clear", target: "itemFlaggedImage", flagged: 0, call: "setFlaggedForItem", value: true },
                { tag: "flag, other bit", target: "itemFlaggedImage", flagged: 2, call: "setFlaggedForItem", value: true },
                { tag: "flag, set", target: "itemFlaggedImage", flagged: 3, call: "setFlaggedForItem", value: false },
                { tag: "flag, read-only", target: "itemFlaggedImage", flagged: 1, readOnly: true, call: "" },
                { tag: "priority", target: "itemPriorityButton", call: "displayPriorityPickerAt" },
                { tag: "priority, read-only", target: "itemPriorityButton", readOnly: true, call: "" },
                { tag: "priority on winrt", target: "itemPriorityButton", platform: "winrt", call: "" }
            ]
        }

        function test_controls(data) {
            if (data.platform)
                Harness.setPlatformName(data.platform)
            var row = makeRow({ itemIsReadOnly: !!data.readOnly, itemIsFlagged: data.flagged || 0 })
            var target = findChild(row, data.target)
            if (data.flagged !== undefined)
                compare(target.isFlagged, (data.flagged & 1) === 1)
            mouseClick(target, target.width / 2, target.height / 2)
            var expected = ["changeSelectionByIndex"]
            if (data.call !== "")
                expected.push(data.call)
            compare(methods(), expected)
            compare(Harness.calls("QtHandler.changeSelectionByIndex")[0][2], 0)
            var call = data.call !== "" ? Harness.calls("QtHandler." + data.call)[0] : null
            if (data.call === "setFlaggedForItem")
                compare([call[0].row, call[1]], [2, data.value])
            if (data.call === "toggleCompletedForIndex")
                compare(call[0].row, 2)
            if (data.call === "displayPriorityPickerAt")
                compare([call[0], call[1], call[2], call[3].row], [target.x, target.y + target.height / 2, row, 2])
        }

        function test_rightClick_data() {
            return [
                { tag: "row", target: "" }, { tag: "check box", target: "itemCompletedImage" },
                { tag: "flag", target: "itemFlaggedImage" }, { tag: "title", target: "itemTitleArea" },
                { tag: "header row", target: "", type: "I" }
            ]
        }

        function test_rightClick(data) {
            var row = makeRow({ itemType: data.type || "" })
            var target = data.target === "" ? row : findChild(row, data.target)
            var cx = Math.round(target.width / 2)
            var cy = Math.round(target.height / 2)
            var at = target.mapToItem(row, cx, cy)
            mouseClick(target, cx, cy, Qt.RightButton)
            compare(methods(), ["changeSelectionByIndex", "showContextMenu"])
            var menu = Harness.calls("QtHandler.showContextMenu")[0]
            // The point in row coordinates, whatever control lies under it.
            fuzzyCompare(menu[0], at.x, 1)
            fuzzyCompare(menu[1], at.y, 1)
            compare([menu[2], menu[3], menu[4].row], [40, 30, 2])
        }

        function test_taskLineLayout_data() {
            return [
                { tag: "s1 flat", scale: 1, flat: true, expanded: false },
                { tag: "s1.5 tree", scale: 1.5, flat: false, expanded: false },
                { tag: "s2 expanded", scale: 2, flat: true, expanded: true }
            ]
        }

        function test_taskLineLayout(data) {
            var s = data.scale
            var row = makeRow({ pixelScaleFactor: s, isFlatModel: data.flat, layoutExpanded: data.expanded,
                                layoutDisplayNotePreviewLines: data.expanded ? 2 : 0, itemNotePreview: "Bring photos" })
            row.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: 12 * s }))
            var line = findChild(row, "displayAsTaskBackground")
            var right = row.width - (data.flat ? 0 : 26 * s)
            compare(line.width, right)
            compare(line.height, data.expanded ? row.titleHeight : row.height)
            var check = findChild(row, "itemCompletedImage")
            var priority = findChild(row, "itemPriorityButton")
            var input = findChild(row, "itemTitleArea")
            var flagArea = findChild(row, "itemFlaggedActionArea")
            compare([check.x, check.width, check.height], [12 * s, 25 * s, 22 * s])
            fuzzyCompare(check.y + check.height / 2, line.height / 2, 0.5)
            compare([priority.x, priority.width, priority.height], [check.x + check.width + 4 * s, 6 * s, 20 * s])
            compare(input.x, priority.x + priority.width + 4 * s)
            compare(input.y, 1 * s)
            // No tags: the title ends 40 units before the right end, 2 units above the line's bottom.
            compare(line.width - (input.x + input.width), 40 * s)
            compare(line.height - (input.y + input.height), 2 * s)
            compare([flagArea.x + flagArea.width, flagArea.y, flagArea.width], [line.width, 0, 44 * s])
            var flag = findChild(row, "itemFlaggedImage")
            compare([flag.width, flag.height, flag.y], [18 * s, 30 * s, 0])
            var note = findChild(row, "note")
            if (data.expanded) {
                var content = findChild(row, "contentArea")
                compare(content.mapToItem(row, 0, 0).y, row.titleHeight + 1 * s)
                compare([note.x, content.width - note.x - note.width], [54 * s, 8 * s])
                compare(note.text, "Bring photos")
                compare(note.textFormat, Text.PlainText)
                compare(note.opacity, 0.8)
            } else {
                verify(note === null)
            }
        }

        function test_notePreviewTint_data() {
            return [
                { tag: "deleted", deleted: true, completed: false, colour: "#20ff0000", opacity: 0.82 },
                { tag: "completed", deleted: false, completed: true, colour: "transparent", opacity: 0.82 },
                { tag: "open", deleted: false, completed: false, colour: "transparent", opacity: 1.0 }
            ]
        }

        function test_notePreviewTint(data) {
            var row = makeRow({ layoutExpanded: true, layoutDisplayNotePreviewLines: 1, itemDeleted: data.deleted,
                                itemCompleted: data.completed, itemNotePreview: "One two three" })
            var content = findChild(row, "contentArea")
            verify(Qt.colorEqual(content.color, data.colour))
            compare(content.opacity, data.opacity)
        }

        // Each node style on the map background of the looks that use it: grey, paper, wallpaper.
        function test_grab_data() {
            var rows = []
            var looks = [ { node: 0, colour: "#80848f" }, { node: 1, colour: "#f4f1ea" }, { node: 2, colour: "#1d2b44" } ]
            var scales = [1, 1.5, 2]
            for (var l = 0; l < looks.length; ++l)
                for (var i = 0; i < scales.length; ++i)
                    rows.push({ tag: "node" + looks[l].node + "-s" + scales[i], scale: scales[i], node: looks[l].node,
                                colour: looks[l].colour })
            return rows
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale, color: data.colour })
            var list = sheet.rowList()
            for (var i = 0; i < list.length; ++i) {
                var row = list[i]
                row.setMapStyle(2)
                row.setNodeStyle(data.node)
                row.setColorMarkerStyle(row.colorMarkerStyle)
                row.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: Math.floor(11 * data.scale) }))
                row.loadBackgroundColor()
            }
            list[2].select(false)
            wait(50)
            Harness.grab(sheet, "ItemViewTree-" + data.tag)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 4 * s
            function rowList() { return [r0, r1, r2, r3, r4, r5, r6] }
            ItemViewTree { id: r0; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemType: "I"; itemTitle: "Home" }
            ItemViewTree { id: r1; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Renew the passport"; itemPriority: 3
                           itemIsFlagged: 1 }
            ItemViewTree { id: r2; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Book the ferry to the island"
                           itemPriority: 1; itemBackgroundColor: 5 }
            ItemViewTree { id: r3; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Sort the old tax papers"; itemCompleted: true
                           itemPriority: 2; itemBackgroundColor: 2; colorMarkerStyle: 1 }
            ItemViewTree { id: r4; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Cancel the gym membership"; itemDeleted: true }
            ItemViewTree { id: r5; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Call the plumber about the boiler"
                           layoutExpanded: true; layoutDisplayNotePreviewLines: 2; itemPriority: 2; itemIsFlagged: 3
                           itemNotePreview: "The pressure drops overnight; ask whether the valve or the expansion vessel needs replacing before winter." }
            ItemViewTree { id: r6; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemType: "I"; itemUID: "INTERNAL RECENTLY COMPLETED"
                           itemTitle: "Recently Completed" }
        }
    }
}
