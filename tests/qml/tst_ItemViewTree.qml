import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import com.brindlewax.TreeRowPainter 1.0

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

        // The pointer on the row, which makes its task line's controls; returns the row.
        function pointAt(row) {
            mouseMove(row, row.width / 2, 2)
            mouseMove(row, row.width / 2 + 1, 2)
            tryVerify(function() { return findChild(row, "controlsLoader").status === Loader.Ready })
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

        // A reused row that shows a header and then a task again makes a new task line, which
        // follows the row's values as the first one did: tags, title, pills and scale.
        function test_newTaskLineFollowsTheRow() {
            var row = makeRow()
            row.itemType = "P"
            tryVerify(function() { return findChild(row, "taskLinePainter") === null })
            row.itemType = ""
            tryVerify(function() { return findChild(row, "taskLinePainter") !== null })
            var painter = findChild(row, "taskLinePainter")
            var area = findChild(row, "itemTitleArea")
            var width = area.width
            row.itemDuration = "01:30h"
            verify(painter.tagsWidth > 0)
            compare(area.width, width - painter.tagsWidth)
            row.setTitle("Renew the visa")
            tryCompare(findChild(row, "itemTitlePreview"), "text", "Renew the visa")
            var pills = findChild(row, "contextPillRect")
            verify(!pills.visible)
            row.contextPillCount = 1
            verify(pills.visible)
            row.pixelScaleFactor = 2
            compare(area.x, 51 * 2)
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
            compare(Harness.calls("QtHandler.commitTitle").length, 0)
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
                { tag: "deselected while editing", type: "Deselected", deselect: true, sent: ["Deselected"] },
                // A title the database refuses: the row shows the stored one again.
                { tag: "refused", type: "Too long", keys: Qt.Key_Return, sent: ["Too long"],
                  stored: "Renew the passport", text: "Renew the passport" }
            ]
        }

        function test_titleEdits(data) {
            // The controller answers the title as stored: what was sent, unless refused.
            Harness.setReturn("QtHandler.commitTitle", function(index, uid, type, title) {
                return data.stored !== undefined ? data.stored : title
            })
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
            var sent = Harness.calls("QtHandler.commitTitle")
            compare(sent.length, data.sent.length)
            if (sent.length > 0) {
                compare([sent[0][1], sent[0][2], sent[0][3]], ["task-7", "", data.sent[0]])
                compare(sent[0][0].row, 2)
                compare(input.defaultText, data.stored !== undefined ? data.stored : data.sent[0])
            }
            verify(!row.isEditing)
            verify(!input.isActive)
            if (data.text !== undefined)
                compare(input.text, data.text)
            row.endEdit(true)
            compare(Harness.calls("QtHandler.commitTitle").length, data.sent.length)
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
            compare(Harness.calls("QtHandler.commitTitle").length, 0)
        }

        function test_focusSelectsWithoutController() {
            // With the inspector as the double click's editor, a double click on the title edits
            // nothing in place.
            Harness.setReturn("QtHandler.itemDoubleClickDefaultBehaviour", 1)
            var row = makeRow()
            var area = findChild(row, "itemTitleArea")
            mouseDoubleClickSequence(area, 30, area.height / 2)
            verify(!row.isEditing)
            compare(Harness.calls("QtHandler.showTaskInspector").length, 1)
            Harness.reset()
            Harness.useScene("mapNode")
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
            var row = pointAt(makeRow({ itemIsReadOnly: !!data.readOnly, itemIsFlagged: data.flagged || 0 }))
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

        // A touch screen used with the desktop style has no pointer over a row before a tap, and a
        // mouse may press where it already rests: the tap lands on the drawn picture of a control and
        // must act as the live control does.
        function test_tapOnPaintedControl_data() {
            return [
                { tag: "check box, touch", piece: 0, touch: true, call: "toggleCompletedForIndex" },
                { tag: "flag, touch", piece: 2, touch: true, call: "setFlaggedForItem", value: true },
                { tag: "flag set, touch", piece: 2, flagged: 1, touch: true, call: "setFlaggedForItem", value: false },
                { tag: "check box, read-only, touch", piece: 0, readOnly: true, touch: true, call: "" },
                { tag: "check box, press without hover", piece: 0, call: "toggleCompletedForIndex" },
                { tag: "flag, press without hover", piece: 2, call: "setFlaggedForItem", value: true },
                { tag: "title, touch", piece: -1, touch: true, row: true }
            ]
        }

        function test_tapOnPaintedControl(data) {
            var row = makeRow({ itemIsReadOnly: !!data.readOnly, itemIsFlagged: data.flagged || 0 })
            var painter = findChild(row, "taskLinePainter")
            var at
            if (data.piece >= 0) {
                var r = painter.pieceRect(data.piece)
                verify(r.width > 0)
                at = painter.mapToItem(row, r.x + r.width / 2, r.y + r.height / 2)
            } else {
                var title = findChild(row, "itemTitleArea")
                at = title.mapToItem(row, title.width / 2, title.height / 2)
            }
            if (!data.touch) {
                // The pointer rests on the spot before the row is there: the press brings no hover.
                row.visible = false
                mouseMove(row, at.x, at.y)
                row.visible = true
            }
            verify(findChild(row, "controlsLoader").item === null)
            verify(painter.visible)
            if (data.touch) {
                touchEvent(row).press(0, row, at.x, at.y).commit()
                touchEvent(row).release(0, row, at.x, at.y).commit()
            } else {
                mousePress(row, at.x, at.y)
                mouseRelease(row, at.x, at.y)
            }
            if (data.row) {
                compare(methods(), ["changeSelectionByIndex", "autoshowTaskInspector"])
                verify(findChild(row, "controlsLoader").item === null)
                return
            }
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
            if (data.target !== "")
                pointAt(row)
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
            var row = pointAt(makeRow({ pixelScaleFactor: s, isFlatModel: data.flat, layoutExpanded: data.expanded,
                                layoutDisplayNotePreviewLines: data.expanded ? 2 : 0, itemNotePreview: "Bring photos" }))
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

        // The line's parts follow what the controller sets after the row is made: the layout,
        // the tree indent's indicator, the scale, the tags and the kind of entry.
        function test_lineFollowsLaterValues() {
            var row = makeRow({ itemNotePreview: "Bring photos", layoutDisplayNotePreviewLines: 1 })
            var line = findChild(row, "displayAsTaskBackground")
            var title = findChild(row, "itemTitleArea")
            verify(findChild(row, "contentArea") === null)
            row.layoutExpanded = true
            row.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: 12 }))
            var content = findChild(row, "contentArea")
            verify(content !== null)
            compare(content.mapToItem(row, 0, 0).y, row.titleHeight + 1)
            compare(line.height, row.titleHeight)
            compare(findChild(row, "note").text, "Bring photos")
            row.layoutExpanded = false
            verify(findChild(row, "contentArea") === null)
            // Expanded again at once, before the old preview is gone.
            row.layoutExpanded = true
            verify(findChild(row, "contentArea") !== null)
            row.layoutExpanded = false
            row.setMapStyle(2)
            verify(findChild(row, "contentArea") === null)
            compare(line.height, row.height)

            row.isFlatModel = false
            compare(line.width, row.width - 26)
            row.pixelScaleFactor = 2
            compare(line.width, row.width - 52)
            compare([title.x, title.y], [102, 2])
            compare(line.width - (title.x + title.width), 80)
            row.itemHasNote = true
            compare(line.width - (title.x + title.width), 80 + 32)
            verify(title.visible)
            row.itemUID = "INTERNAL RECENTLY COMPLETED"
            verify(!title.visible)
        }

        // The map style sets the title's height and the row's: the task line is placed by both
        // at once, whether the row's height moves with the title's or not.
        function test_lineFollowsMapStyle_data() {
            return [
                { tag: "title only", expanded: false, height: false },
                { tag: "title and height", expanded: false, height: true },
                { tag: "expanded, title only", expanded: true, height: false },
                { tag: "expanded, title and height", expanded: true, height: true }
            ]
        }

        function test_lineFollowsMapStyle(data) {
            var row = makeRow({ itemNotePreview: "Bring photos", layoutDisplayNotePreviewLines: 1,
                                layoutExpanded: data.expanded })
            row.setNodePreviewFont(Qt.font({ family: "Open Sans", pixelSize: 12 }))
            row.setMapStyle(2)
            var rowHeight = row.height
            var line = findChild(row, "displayAsTaskBackground")
            var title = findChild(row, "itemTitleArea")
            row.titleHeight = 20
            if (data.height)
                row.height = rowHeight + 30
            row.setMapStyle(2)
            compare([row.titleHeight, row.height], [44, rowHeight])
            compare(line.height, data.expanded ? 44 : rowHeight)
            compare(line.height - (title.y + title.height), 2)
            if (data.expanded)
                compare(findChild(row, "contentArea").mapToItem(row, 0, 0).y, 45)
        }

        // One node style changes the radius and the border at once; the frame and the selection
        // marker follow both, whatever style came before.
        function test_shapeFollowsNodeStyle_data() {
            return [
                { tag: "rounded", before: 2, node: 0, radius: 3 },
                { tag: "square", before: 0, node: 2, radius: 0 },
                { tag: "underlined", before: 0, node: 1, radius: 0 }
            ]
        }

        function test_shapeFollowsNodeStyle(data) {
            var row = makeRow({}, { node: data.before, markers: 0 })
            row.layoutBorderWidth = 5
            row.setNodeStyle(data.node)
            var frame = findChild(row, "widgetFrame")
            var marker = findChild(row, "selectionMarker")
            compare([frame.radius, frame.border.width, frame.antialiasing], [data.radius, 0, data.radius !== 0])
            compare([marker.radius, marker.border.width], [data.radius, 0])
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

        // Tags from left to right, packed against the right end of their strip.
        function test_infoTags_data() {
            return [
                { tag: "none", props: {}, cells: [] },
                { tag: "all but the type", props: { itemAttachmentCount: 2, itemProgress: 50, itemDuration: "01:30h", itemHasNote: true },
                  cells: ["attachmentCell", "progressCell", "durationCell", "noteCell"] },
                { tag: "type in a project with a category", props: { itemProjectType: 2, itemHasNote: true },
                  cells: ["noteCell", "aidCell"] },
                { tag: "type, category 0", props: { itemProjectType: 0, itemAIDType: 1 }, cells: [] },
                { tag: "type below 0", props: { itemProjectType: 1, itemAIDType: -1 }, cells: [] },
                { tag: "duration alone, s2", scale: 2, props: { itemDuration: "1d 02:00h" }, cells: ["durationCell"] }
            ]
        }

        function test_infoTags(data) {
            var s = data.scale || 1
            var props = data.props
            props.pixelScaleFactor = s
            var row = pointAt(makeRow(props))
            var strip = findChild(row, "rightBoundInfoTags")
            var names = ["attachmentCell", "progressCell", "durationCell", "noteCell", "aidCell"]
            var shown = names.filter(function(n) { var c = findChild(row, n); return c !== null && c.visible })
            compare(shown, data.cells)
            var right = strip.width
            for (var i = data.cells.length - 1; i >= 0; --i) {
                var cell = findChild(row, data.cells[i])
                compare(cell.x + cell.width, right, data.cells[i])
                right = cell.x - 2 * s
            }
            if (data.cells.length === 0)
                compare(strip.width, 0)
            var widths = { attachmentCell: 16, progressCell: 16, noteCell: 16, aidCell: 18 }
            for (var j = 0; j < data.cells.length; ++j) {
                var c = findChild(row, data.cells[j])
                if (widths[data.cells[j]] !== undefined)
                    compare(c.width, widths[data.cells[j]] * s)
            }
            if (data.cells.indexOf("durationCell") >= 0) {
                var label = findChild(row, "itemDurationLabel")
                compare(label.text, props.itemDuration)
                compare(findChild(row, "durationCell").width, label.implicitWidth + 4 * s)
            }
        }

        function test_aidLetter_data() {
            return [ { tag: "0", type: 0, letter: "A" }, { tag: "1", type: 1, letter: "I" },
                     { tag: "2", type: 2, letter: "D" }, { tag: "3", type: 3, letter: "A" } ]
        }

        function test_aidLetter(data) {
            var row = pointAt(makeRow({ itemProjectType: 1, itemAIDType: data.type }))
            compare(findChild(row, "aidTagTitle").text, data.letter)
            var tag = findChild(row, "aidTag")
            compare([tag.width, tag.radius, tag.border.width], [16, 16, 1])
            // A press selects the row and asks for the type picker at the cell's middle.
            var area = findChild(row, "itemAIDMouseArea")
            mousePress(area, 4, 4)
            mouseRelease(area, 4, 4)
            compare(methods(), ["changeSelectionByIndex", "displayAIDPickerAt"])
            var call = Harness.calls("QtHandler.displayAIDPickerAt")[0]
            var cell = findChild(row, "aidCell")
            compare([call[0], call[1], call[3].row], [cell.x + findChild(row, "rightBoundInfoTags").x + 9, cell.y + 8, 2])
        }

        function test_tagPresses_data() {
            return [ { tag: "paper clip", target: "itemAttachmentMouseArea", call: "goToAttachmentForItem" },
                     { tag: "note", target: "itemNoteImage", call: "showCommentInspectorForItem" },
                     { tag: "note on ios", target: "itemNoteImage", platform: "ios", call: "" },
                     { tag: "progress", target: "itemProgressImage", call: "", noSelection: true } ]
        }

        function test_tagPresses(data) {
            if (data.platform)
                Harness.setPlatformName(data.platform)
            var row = pointAt(makeRow({ itemAttachmentCount: 1, itemHasNote: true, itemProgress: 30 }))
            var target = findChild(row, data.target)
            mouseClick(target, target.width / 2, target.height / 2)
            var expected = data.noSelection ? [] : ["changeSelectionByIndex"]
            if (data.call !== "")
                expected.push(data.call)
            compare(methods(), expected)
            if (data.call !== "")
                compare(Harness.calls("QtHandler." + data.call)[0][0], "task-7")
        }

        function test_completionAndRepeatLabels() {
            var row = pointAt(makeRow({ itemCompleted: true, itemCompletedDTS: "3/1/25 9:00 AM" }))
            var done = findChild(row, "itemNextReviewLabel")
            var line = findChild(row, "displayAsTaskBackground")
            compare(done.text, "3/1/25 9:00 AM")
            verify(Qt.colorEqual(done.color, "#00aa3d"))
            compare(done.mapToItem(line, done.width, 0).x, line.width - 44)
            compare(done.mapToItem(line, 0, 0).y, 1)
            row.itemCompleted = false
            tryVerify(function() { return findChild(row, "itemNextReviewLabel") === null })
            // No repeat text: neither label nor icon, whatever the icon number says.
            row.itemRepeatReviewIcon = 2
            verify(findChild(row, "itemRepeatReviewIcon") === null)
            row.itemRepeatReviewDTS = "Every day"
            var label = findChild(row, "itemRepeatReviewLabel")
            var icon = findChild(row, "itemRepeatReviewIcon")
            verify(label.visible)
            compare(label.mapToItem(line, label.width, label.height).x, line.width - 4)
            compare(icon.mapToItem(line, icon.width, 0).x, label.mapToItem(line, 0, 0).x - 2)
            verify(String(icon.source).indexOf("PreviewRepeatTButtonBlue16px.png") > 0)
            // Context pills running up to within 20 of the label hide it; the icon moves to the edge.
            var pills = findChild(row, "contextPillRect")
            var pill = Qt.createQmlObject('import QtQuick 2.15; Rectangle { width: 1000; height: 13 }', pills)
            row.contextPillCount = 1
            tryVerify(function() { return !label.visible })
            compare(icon.mapToItem(line, icon.width, 0).x, line.width - 4)
            pill.width = 10
            tryVerify(function() { return label.visible })
            pill.destroy()
        }

        // In a narrow line the pills under the title end before the repeat icon (or the line's end),
        // in the painted row and the live one; where they fit, nothing of them is cut.
        function test_pillsShareTheLineWithTheRepeatIcon_data() {
            var pills = { itemProjectName: "Kitchen renovation", itemReviewDTS: "30 Dec 2026 22:05", itemEndDTS: "20 Dec 2026" }
            var rule = { itemRepeatReviewDTS: "Every week on Monday", itemRepeatReviewIcon: 2 }
            return [
                { tag: "narrow, s1", scale: 1, width: 300, values: [pills, rule], cut: true },
                { tag: "narrow, s1.5", scale: 1.5, width: 450, values: [pills, rule], cut: true },
                { tag: "narrow, instance, s1", scale: 1, width: 300,
                  values: [pills, { itemRepeatReviewDTS: "Daily", itemRepeatReviewIcon: 1 }], cut: true },
                { tag: "narrow, no rule, s2", scale: 2, width: 560, values: [pills], cut: true },
                { tag: "wide, s1", scale: 1, width: 700, values: [pills, rule], cut: false },
                { tag: "wide, s1.5", scale: 1.5, width: 1000, values: [pills, rule], cut: false }
            ]
        }

        function test_pillsShareTheLineWithTheRepeatIcon(data) {
            var props = { pixelScaleFactor: data.scale }
            for (var i = 0; i < data.values.length; ++i)
                Object.assign(props, data.values[i])
            var row = makeRow(props)
            row.width = data.width
            var s = data.scale
            var line = findChild(row, "displayAsTaskBackground")
            var painter = findChild(row, "taskLinePainter")
            var hasIcon = props.itemRepeatReviewIcon !== undefined
            var end = function(iconRect) { return hasIcon ? iconRect.x - 2 * s : line.width }
            tryVerify(function() { return painter.pieceRects(TreeRowPainter.RepeatIcon).length === (hasIcon ? 1 : 0) })
            var icon = hasIcon ? painter.pieceRects(TreeRowPainter.RepeatIcon)[0] : null
            var painted = painter.pieceRects(TreeRowPainter.Pill)
            verify(painted.length > 0)
            var paintedEnd = painted[painted.length - 1].x + painted[painted.length - 1].width
            verify(paintedEnd <= Math.ceil(end(icon)), paintedEnd + " runs past " + end(icon))
            var allPills = painter.infoPillsWidth + 54 * s
            compare(allPills > end(icon), data.cut)

            pointAt(row)
            var clip = findChild(row, "infoPillClip")
            verify(clip.clip)
            var liveIcon = findChild(row, "itemRepeatReviewIcon")
            if (hasIcon) {
                var at = liveIcon.mapToItem(line, 0, 0)
                compare(at.x, icon.x)
                compare(clip.x + clip.width, at.x - 2 * s)
            } else {
                compare(clip.x + clip.width, line.width)
            }
            // What the clip lets through of each live pill lies where the painted pill lies.
            var names = ["projectPill", "reviewDatePill", "dueDatePill"]
            var shown = 0
            for (var j = 0; j < names.length; ++j) {
                var pill = findChild(row, names[j])
                var left = pill.mapToItem(line, 0, 0).x
                if (left >= clip.x + clip.width)
                    continue
                var right = Math.min(left + pill.width, clip.x + clip.width)
                fuzzyCompare(painted[shown].x, Math.floor(left), 0.001, names[j])
                fuzzyCompare(painted[shown].x + painted[shown].width, Math.ceil(right), 0.001, names[j])
                ++shown
            }
            compare(shown, painted.length)
        }

        function test_infoPills_data() {
            return [
                { tag: "project in its own list", props: { itemProjectName: "Home", itemProjectUID: "P1", itemCurrentListUID: "P1" },
                  pills: ["projectPill"], clicks: [] },
                { tag: "project from a review list", props: { itemProjectName: "Home", itemProjectUID: "P1", itemCurrentListUID: "INTERNAL REVIEW NEXT STEPS" },
                  pills: ["projectPill"], clicks: [["projectPill", "goToProject", "P1"]] },
                { tag: "three dates", props: { itemReviewDTS: "3/1/25 9:00 AM", itemReviewSQLDTS: "2025-03-01 09:00:00",
                                               itemStartDTS: "2/1/25", itemStartSQLDTS: "2025-02-01 09:00:00",
                                               itemEndDTS: "3/9/25", itemEndSQLDTS: "2025-03-09 01:00:00" },
                  pills: ["reviewDatePill", "startDatePill", "dueDatePill"],
                  subjects: ["3/1/25 9:00 AM", "Start 2/1/25", "Due 3/9/25"],
                  clicks: [["reviewDatePill", "goToReviewNextStepsForDate", "2025-03-01 09:00:00"],
                           ["startDatePill", "goToReviewNextStepsForDate", "2025-02-01 09:00:00"],
                           ["dueDatePill", "goToReviewNextStepsForDate", "2025-03-09 01:00:00"]] },
                { tag: "on ios", platform: "ios", props: { itemProjectName: "Home", itemProjectUID: "P1", itemEndDTS: "3/9/25" },
                  pills: ["projectPill", "dueDatePill"], clicks: [] }
            ]
        }

        function test_infoPills(data) {
            if (data.platform)
                Harness.setPlatformName(data.platform)
            var row = pointAt(makeRow(data.props))
            var names = ["projectPill", "reviewDatePill", "startDatePill", "dueDatePill"]
            compare(names.filter(function(n) { return findChild(row, n) !== null }), data.pills)
            var priority = findChild(row, "itemPriorityButton")
            var title = findChild(row, "itemTitleArea")
            var pillRow = findChild(row, "infoPillRow")
            var line = findChild(row, "displayAsTaskBackground")
            var at = pillRow.mapToItem(line, 0, 0)
            compare([at.x, at.y], [priority.x + priority.width + 7, title.y + title.height - 1])
            // The title leaves room for the pill line, a little more on touch screens.
            compare(line.height - (title.y + title.height), data.platform ? 17 : 15)
            var left = 0
            for (var i = 0; i < data.pills.length; ++i) {
                var pill = findChild(row, data.pills[i])
                compare(pill.mapToItem(pillRow, 0, 0).x, left, data.pills[i])
                left += pill.width + 4
                if (data.subjects)
                    compare(pill.pillSubject, data.subjects[i])
                compare(pill.pillLocked, true)
            }
            var inert = data.platform || data.clicks.length === 0
            for (var j = 0; j < data.pills.length; ++j)
                compare(findChild(row, data.pills[j]).pillActionEnabled, !inert)
            for (var k = 0; k < data.clicks.length; ++k) {
                Harness.reset()
                Harness.useScene("mapNode")
                var target = findChild(row, data.clicks[k][0])
                mouseClick(target, target.width / 2, target.height / 2)
                compare(Harness.calls("QtHandler." + data.clicks[k][1]), [[data.clicks[k][2]]])
            }
        }

        function test_datePillColours_data() {
            return [
                { tag: "review overdue", pill: "reviewDatePill", flag: "itemReviewDTSIsOverdue", on: ["#30b52d30", "#b52d30"] },
                { tag: "start passed", pill: "startDatePill", flag: "itemStartDTSIsOverdue", on: ["#306fc666", "#6fc666"] },
                { tag: "due overdue", pill: "dueDatePill", flag: "itemEndDTSIsOverdue", on: ["#30b52d30", "#b52d30"] }
            ]
        }

        function test_datePillColours(data) {
            var row = pointAt(makeRow({ itemReviewDTS: "1/1/25", itemStartDTS: "1/1/25", itemEndDTS: "1/1/25" }))
            var pill = findChild(row, data.pill)
            verify(Qt.colorEqual(pill.pillColorLocked, "#d0e3e3e6"))
            verify(Qt.colorEqual(pill.pillColorLockedHover, "#b1b1b3"))
            row[data.flag] = true
            verify(Qt.colorEqual(pill.pillColorLocked, data.on[0]))
            verify(Qt.colorEqual(pill.pillColorLockedHover, data.on[1]))
            verify(Qt.colorEqual(pill.color, data.on[0]))
        }

        function test_contextPillRow() {
            var row = pointAt(makeRow({ itemProjectName: "Home" }))
            var pills = findChild(row, "contextPillRect")
            var info = findChild(row, "infoPillRow")
            var line = findChild(row, "displayAsTaskBackground")
            verify(!pills.visible)
            row.contextPillCount = 2
            verify(pills.visible)
            compare(pills.x, info.mapToItem(line, 0, 0).x + info.width + 4)
            compare(line.width - (pills.x + pills.width), 72)
            verify(pills.clip)
            // A header row has no pill rows at all.
            var header = makeRow({ itemType: "I", itemUID: "INTERNAL SECTION HEADER", itemProjectName: "Home" })
            verify(findChild(header, "contextPillRect") === null)
            verify(findChild(header, "projectPill") === null)
        }

        function test_headerRow_data() {
            return [
                { tag: "paused", status: 1, badge: "RunStatusPause10px.png" },
                { tag: "stopped", status: 2, badge: "RunStatusStop10px.png" },
                { tag: "completed, s2", status: 3, badge: "RunStatusCompleted10px@2x.png", scale: 2 },
                { tag: "none", status: 0, badge: null },
                { tag: "above 3", status: 4, badge: "" }
            ]
        }

        function test_headerRow(data) {
            var s = data.scale || 1
            var row = makeRow({ itemType: "P", itemUID: "INTERNAL SECTION HEADER", pixelScaleFactor: s,
                                itemIconPathSelected: "qrc:/IC2/icons2/RunStatusStop10px.png" })
            row.setRunstatus(data.status)
            var icon = findChild(row, "itemProjectIcon")
            var badge = findChild(row, "itemRunstatusImage")
            var label = findChild(row, "itemProjectLabel")
            compare([icon.x, icon.width, icon.height], [12 * s, 24 * s, 24 * s])
            compare(label.x, icon.x + icon.width + 12 * s)
            compare(label.text, "Renew the passport")
            compare(label.textFormat, Text.PlainText)
            verify(Qt.colorEqual(label.color, "white"))
            compare(badge.visible, data.badge !== null)
            if (data.badge !== null) {
                compare([badge.x + badge.width, badge.y, badge.width], [icon.width, 0, 10 * s])
                if (data.badge === "")
                    compare(String(badge.source), "")
                else
                    verify(String(badge.source).indexOf(data.badge) > 0, String(badge.source))
            }
            verify(!findChild(row, "recentlyCompletedSectionFrame").visible)
        }

        // Rows made while the map is hidden look as rows made on screen once it shows: the header's
        // title right of its icon, and the context pills' end known to the painted line.
        function test_madeWhileHidden() {
            container.visible = false
            try {
                var header = makeRow({ itemType: "P", itemUID: "p-1" })
                var row = makeRow()
                var pills = findChild(row, "contextPillRect")
                Qt.createQmlObject('import QtQuick 2.15; Rectangle { width: 60; height: 13 }', pills)
                row.contextPillCount = 1
            } finally {
                container.visible = true
            }
            var icon = findChild(header, "itemProjectIcon")
            verify(icon.visible)
            compare(findChild(header, "itemProjectLabel").x, icon.x + icon.width + 12)
            compare(findChild(row, "taskLinePainter").contextPillsRight, pills.x + pills.implicitWidth)
        }

        // The picture keeps the repeat label clear of context pills that grow or shrink later, as
        // the live label does; a header's label frame follows a later title.
        function test_paintedFollowsLaterSizes() {
            var row = makeRow({ itemRepeatReviewDTS: "Every day", itemRepeatReviewIcon: 1 })
            var painter = findChild(row, "taskLinePainter")
            var pills = findChild(row, "contextPillRect")
            var pill = Qt.createQmlObject('import QtQuick 2.15; Rectangle { width: 10; height: 13 }', pills)
            row.contextPillCount = 1
            tryVerify(function() { return painter.pieceRects(TreeRowPainter.RepeatLabel).length === 1 })
            pill.width = 1000
            tryVerify(function() { return painter.pieceRects(TreeRowPainter.RepeatLabel).length === 0 })
            compare(painter.contextPillsRight, pills.x + 1000)
            pill.width = 10
            tryVerify(function() { return painter.pieceRects(TreeRowPainter.RepeatLabel).length === 1 })
            pill.destroy()

            var header = makeRow({ itemType: "I", itemUID: "INTERNAL RECENTLY COMPLETED", itemTitle: "Done" })
            var label = findChild(header, "itemProjectLabel")
            var frame = findChild(header, "recentlyCompletedSectionFrame")
            header.setTitle("Recently Completed Tasks")
            tryCompare(frame, "width", label.implicitWidth + 24)
        }

        // A header's parts follow a later icon, title, scale and height.
        function test_headerFollowsLaterValues() {
            var row = makeRow({ itemType: "P", itemUID: "p-1" })
            var icon = findChild(row, "itemProjectIcon")
            var label = findChild(row, "itemProjectLabel")
            row.itemIconPathSelected = "qrc:/IC2/icons2/RunStatusStop10px.png"
            compare(String(icon.source), "qrc:/IC2/icons2/RunStatusStop10px.png")
            row.setTitle("Garden")
            compare(label.text, "Garden")
            compare(label.font.pixelSize, 12)
            row.pixelScaleFactor = 2
            compare([icon.x, icon.width, label.x], [24, 48, 96])
            compare(label.font.pixelSize, 24)
            row.height = 60
            compare([icon.y, label.height], [6, 60])
        }

        function test_recentlyCompletedLabel_data() {
            return [ { tag: "open group", collapsed: false, call: "collapseItem" },
                     { tag: "folded group", collapsed: true, call: "expandItem" } ]
        }

        function test_recentlyCompletedLabel(data) {
            var row = makeRow({ itemType: "I", itemUID: "INTERNAL RECENTLY COMPLETED", itemProjectUID: "P1",
                                itemTitle: "Recently Completed", itemHasChildren: true, itemIsCollapsed: data.collapsed })
            var frame = findChild(row, "recentlyCompletedSectionFrame")
            var back = findChild(row, "recentlyCompletedSectionBackground")
            var label = findChild(row, "itemProjectLabel")
            verify(frame.visible)
            verify(!findChild(row, "itemProjectIcon").visible)
            compare(label.x, 12)
            compare([frame.x, frame.width, frame.height], [0, label.implicitWidth + 24, label.implicitHeight + 12])
            // No expand/collapse indicator on this row.
            verify(findChild(row, "expandCollapseIndicator") === null)
            verify(Qt.colorEqual(back.color, "#30000000"))
            mouseMove(frame, 5, 5)
            mouseMove(frame, 6, 6)
            tryVerify(function() { return Qt.colorEqual(back.color, "#80000000") })
            mouseClick(frame, 6, 6)
            compare(Harness.calls("QtHandler." + data.call), [["INTERNAL RECENTLY COMPLETED", "P1"]])
            mouseMove(row, row.width - 5, 5)
            tryVerify(function() { return Qt.colorEqual(back.color, "#30000000") })
        }

        function test_expandCollapse_data() {
            return [
                { tag: "open task", type: "", collapsed: false, image: "carretUp.png", call: "collapseItem" },
                { tag: "folded task", type: "", collapsed: true, image: "carretDown.png", call: "expandItem" },
                { tag: "open header", type: "P", collapsed: false, image: "carretUpWhite.png", call: "collapseItem" },
                { tag: "folded header, s2", type: "P", collapsed: true, image: "carretDownWhite@2x.png", call: "expandItem", scale: 2 }
            ]
        }

        function test_expandCollapse(data) {
            var s = data.scale || 1
            var row = makeRow({ itemType: data.type, itemUID: data.type === "" ? "task-7" : "p-1", itemProjectUID: "P1",
                                pixelScaleFactor: s })
            verify(findChild(row, "expandCollapseIndicator") === null)
            row.itemIsCollapsed = data.collapsed
            row.itemHasChildren = true
            var indicator = findChild(row, "expandCollapseIndicator")
            var image = findChild(row, "expandCollapseImage")
            verify(String(image.source).indexOf("/icons3/UI2/" + data.image) > 0, String(image.source))
            compare([indicator.mapToItem(row, 0, 0).x + indicator.width, indicator.mapToItem(row, 0, 0).y], [row.width, 0])
            compare([indicator.width, indicator.height], [26 * s, row.titleHeight + row.platformHeightAdjust()])
            mouseMove(indicator, 3, 3)
            mouseMove(indicator, 4, 4)
            tryVerify(function() { return Qt.colorEqual(indicator.color, "#30000000") })
            mouseClick(indicator, 4, 4)
            verify(Qt.colorEqual(indicator.color, "transparent"))
            compare(Harness.calls("QtHandler." + data.call), [[row.itemUID, "P1"]])
            row.itemIsCollapsed = !data.collapsed
            verify(String(image.source).indexOf(data.collapsed ? "carretUp" : "carretDown") > 0)
        }

        // The caret keeps to the frame's right end and the title line's height as they change later.
        function test_caretFollowsTheRow() {
            var row = makeRow({ itemHasChildren: true })
            var caret = findChild(row, "expandCollapseIndicator")
            var image = findChild(row, "expandCollapseImage")
            function right() { return caret.mapToItem(row, caret.width, 0).x }
            compare(right(), row.width)
            row.setCollapsedIndicatorStyle(1)
            compare(right(), row.width - 7)
            findChild(row, "widgetFrame").anchors.rightMargin = 30
            compare(right(), row.width - 37)
            row.width = 500
            compare(right(), 500 - 37)
            row.pixelScaleFactor = 2
            row.setMapStyle(2)
            compare([caret.width, caret.height, right()], [52, row.titleHeight + row.platformHeightAdjust(), 500 - 44])
            compare([image.width, image.x, image.y], [32, (caret.width - 32) / 2, Math.floor((caret.height + 1) / 2) - 16])
            verify(String(image.source).indexOf("carretUp@2x.png") > 0, String(image.source))
        }

        // The caret's picture follows a later colouring of the row: a row that becomes a header
        // takes the white caret, and a deleted one drops it again.
        function test_caretFollowsColouring() {
            var row = makeRow({ itemHasChildren: true })
            var image = findChild(row, "expandCollapseImage")
            verify(String(image.source).indexOf("/carretUp.png") > 0, String(image.source))
            row.itemType = "P"
            verify(String(image.source).indexOf("/carretUpWhite.png") > 0, String(image.source))
            row.itemDeleted = true
            verify(String(image.source).indexOf("/carretUp.png") > 0, String(image.source))
        }

        // A colour bar or separator that shows only after the row was resized shows at the
        // row's size of then.
        function test_marksShownAfterResize_data() {
            return [ { tag: "colour bar", bar: true }, { tag: "separator", bar: false } ]
        }

        function test_marksShownAfterResize(data) {
            var row = makeRow({ pixelScaleFactor: 2 }, { node: 2, markers: 1 })
            row.width = 500
            row.height = 90
            if (data.bar) {
                row.itemBackgroundColor = 3
                var bar = findChild(row, "itemColorMarker")
                verify(bar.visible)
                compare([bar.x, bar.y, bar.width, bar.height], [6, 6, 6, 90 - 12])
            } else {
                row.setNodeStyle(1)
                var line = findChild(row, "bottomLine")
                var frame = findChild(row, "widgetFrame")
                verify(line.visible)
                compare([line.x, line.y, line.width, line.height], [0, frame.height - 1, frame.width, 1])
                compare(frame.width, 500)
            }
        }

        // The caret and the overlay exist only while wanted, whichever comes first: the frame and its
        // marks below, the caret above them, the overlay on top.
        function test_partsMadeWhenWanted_data() {
            return [ { tag: "caret first", caretFirst: true }, { tag: "overlay first", caretFirst: false } ]
        }

        function test_partsMadeWhenWanted(data) {
            var row = makeRow()
            verify(findChild(row, "expandCollapseIndicator") === null)
            verify(findChild(row, "longPressMarker") === null)
            if (data.caretFirst)
                row.itemHasChildren = true
            row.inLongPressOperation = true
            row.itemHasChildren = true
            var caret = findChild(row, "expandCollapseIndicator")
            var overlay = findChild(row, "longPressMarker").parent
            var kids = []
            for (var i = 0; i < row.children.length; ++i)
                kids.push(row.children[i])
            var order = [findChild(row, "widgetFrame"), findChild(row, "selectionMarker"), caret, overlay]
                .map(function(item) { return kids.indexOf(item) })
            verify(order[0] >= 0 && order[0] < order[1] && order[1] < order[2] && order[2] < order[3], String(order))
            row.inLongPressOperation = false
            verify(findChild(row, "longPressMarker") === null)
            verify(findChild(row, "expandCollapseIndicator") === caret)
            row.itemHasChildren = false
            verify(findChild(row, "expandCollapseIndicator") === null)
        }

        // At most one marker shows, and only on a valid target that is not itself dragged.
        function test_dropMarkers_data() {
            var rows = []
            for (var segment = -1; segment <= 3; ++segment)
                for (var v = 0; v < 2; ++v)
                    for (var d = 0; d < 2; ++d)
                        rows.push({ tag: "segment " + segment + (v ? "" : ", no drops") + (d ? ", dragged" : ""),
                                    segment: segment, valid: v === 1, dragging: d === 1 })
            return rows
        }

        function test_dropMarkers(data) {
            var row = makeRow()
            if (!data.valid)
                row.disableDropMode()
            row.inDragOperation = data.dragging
            row.showDragOverMarkerInSegment = data.segment
            row.showDragOverMarker = true
            var names = ["dragOverMarkerFrame", "dragOverMarkerFrameAbove", "dragOverMarkerFrameBelow"]
            var shown = names.filter(function(n) { var m = findChild(row, n); return m !== null && m.visible })
            var expected = data.valid && !data.dragging && data.segment >= 0 && data.segment <= 2 ? [names[data.segment]] : []
            compare(shown, expected)
            row.showDragOverMarker = false
            compare(names.filter(function(n) { var m = findChild(row, n); return m !== null && m.visible }), [])
        }

        function test_dropMarkerGeometry_data() {
            return [ { tag: "flat s1", scale: 1, flat: true, radius: 0 }, { tag: "tree s2", scale: 2, flat: false, radius: 3 } ]
        }

        function test_dropMarkerGeometry(data) {
            var s = data.scale
            Harness.setReturn("QtHandler.treeItemSpacingX", 16)
            var row = makeRow({ pixelScaleFactor: s, isFlatModel: data.flat }, { node: data.radius ? 0 : 2, markers: 0 })
            row.showDragOverMarker = true
            row.showDragOverMarkerInSegment = 1
            var above = findChild(row, "dragOverMarkerFrameAbove")
            compare([above.x, above.y + above.height, above.width, above.height], [-2 * s, -1 * s, row.width + 2 * s, 2 * s])
            verify(Qt.colorEqual(above.color, "#0354bd"))
            compare([above.radius, above.smooth], [data.radius, data.radius !== 0])
            row.showDragOverMarkerInSegment = 0
            var frame = findChild(row, "dragOverMarkerFrame")
            compare([frame.x, frame.y, frame.width, frame.height, frame.border.width], [-s, -s, row.width + 2 * s, row.height + 2 * s, 2 * s])
            verify(Qt.colorEqual(frame.color, "transparent"))
            row.showDragOverMarkerInSegment = 2
            var below = findChild(row, "dragOverMarkerFrameBelow")
            var start = data.flat ? -2 * s : 16 - 2 * s
            compare([below.x, below.y, below.x + below.width, below.height], [start, row.height + s, row.width, 2 * s])
        }

        function test_dragPayload_data() {
            return [ { tag: "one task in a project", multi: false, type: 0 },
                     { tag: "one task in a context", multi: false, type: 1 },
                     { tag: "part of a multi-selection", multi: true, type: 0 } ]
        }

        function test_dragPayload(data) {
            Harness.setContextProperty("qtCurrentProjectType", data.type)
            var multi = { "quillcrest/drag/source/type": 0, "xa-action": "MOVE TASKS", "xa-uidcount": 2, "xa-uid-0": "a", "xa-uid-1": "b" }
            Harness.setReturn("QtHandler.multiSelectionDragData", multi)
            Harness.setReturn("QtHandler.multiSelectionDragKeys", ["quillcrest/drag/source/type", "xa-action", "xa-uidcount", "xa-uid-0", "xa-uid-1"])
            var row = makeRow({ itemProjectUID: "P1" })
            if (data.multi)
                row.select(true)
            var drag = findChild(row, "xaQuickItemViewDrag")
            compare(drag.multiSelection, data.multi)
            compare(drag.label, "Renew the passport")
            drag.needsMimeDataForDrag()
            if (data.multi) {
                compare(drag.mimeData["xa-action"], "MOVE TASKS")
                compare(drag.keys.length, 5)
            } else {
                compare(Object.keys(drag.mimeData).sort(), ["quillcrest/aiitems_id", "quillcrest/drag/source/aiprojects_uid",
                                                            "quillcrest/drag/source/type"])
                compare(drag.mimeData["quillcrest/aiitems_id"], "task-7")
                compare(drag.mimeData["quillcrest/drag/source/aiprojects_uid"], "P1")
                compare(String(drag.mimeData["quillcrest/drag/source/type"]), String(data.type))
                compare(drag.keys, ["quillcrest/aiitems_id", "quillcrest/drag/source/aiprojects_uid", "quillcrest/drag/source/type"])
            }
        }

        function test_dragLifecycle_data() {
            return [
                { tag: "moved", action: Qt.MoveAction, valid: true, reloads: 1 },
                { tag: "moved from a row that takes no drops", action: Qt.MoveAction, valid: false, reloads: 1 },
                { tag: "dropped nowhere", action: Qt.IgnoreAction, valid: true, reloads: 0 },
                { tag: "not dragable", action: Qt.MoveAction, valid: true, reloads: 1, noDrag: true }
            ]
        }

        function test_dragLifecycle(data) {
            var row = makeRow()
            if (!data.valid)
                row.disableDropMode()
            if (data.noDrag)
                row.disableDragMode()
            var drag = findChild(row, "xaQuickItemViewDrag")
            var timer = findChild(row, "dragScrollTimer")
            compare(drag.dragEnabled, !data.noDrag)
            drag.dragStarted()
            compare(row.inDragOperation, !data.noDrag)
            compare(timer.running, !data.noDrag)
            if (!data.noDrag) {
                compare(timer.interval, 50)
                tryVerify(function() { return Harness.calls("QtHandler.dragScrollTreeTrigger").length > 0 })
            }
            drag.dragFinished(data.action)
            verify(!row.inDragOperation)
            verify(!timer.running)
            compare(Harness.calls("QtHandler.reloadAfterDrag").length, data.reloads)
        }

        function test_clicks_data() {
            return [
                { tag: "click", signal: "clicked", autoshow: false, calls: ["changeSelectionByIndex", "autoshowTaskInspector"] },
                { tag: "click, inspector shown on selection", signal: "clicked", autoshow: true,
                  calls: ["changeSelectionByIndex", "autoshowTaskInspector", "showTaskInspector"] },
                { tag: "double click, inspector", signal: "doubleClicked", behaviour: 1,
                  calls: ["itemDoubleClickDefaultBehaviour", "showTaskInspector"] },
                { tag: "double click, in place", signal: "doubleClicked", behaviour: 0, calls: ["itemDoubleClickDefaultBehaviour"],
                  editing: true }
            ]
        }

        function test_clicks(data) {
            Harness.setReturn("QtHandler.autoshowTaskInspector", !!data.autoshow)
            Harness.setReturn("QtHandler.itemDoubleClickDefaultBehaviour", data.behaviour || 0)
            var row = makeRow()
            var drag = findChild(row, "xaQuickItemViewDrag")
            drag[data.signal](Qt.ShiftModifier)
            var calls = methods().filter(function(m) { return m !== "changeSelectionByIndex" || data.signal === "clicked" })
            compare(calls, data.calls)
            if (data.signal === "clicked")
                compare(Harness.calls("QtHandler.changeSelectionByIndex")[0][2], Qt.ShiftModifier)
            if (data.editing) {
                verify(row.itemTitleInput !== null)
                verify(row.itemTitleInput.isActive)
                verify(row.isEditing)
            }
        }

        // Which rows take clicks and drags through the drag item, and show the drag handle.
        function test_dragItemAndHandle_data() {
            return [
                { tag: "task", props: {}, item: true, drags: true },
                { tag: "read-only task", props: { itemIsReadOnly: true }, item: true, drags: false },
                { tag: "section header", props: { itemType: "I", itemUID: "INTERNAL SECTION HEADER" }, item: false, drags: false },
                { tag: "project", props: { itemType: "P", itemUID: "p-1" }, item: false, drags: false }
            ]
        }

        function test_dragItemAndHandle(data) {
            var row = makeRow(data.props)
            var drag = findChild(row, "xaQuickItemViewDrag")
            compare(drag.visible, data.item)
            compare(drag.dragEnabled, data.drags)
            verify(findChild(row, "dragHandleIndicator_") === null)
            mouseMove(row, row.width / 2, 10)
            mouseMove(row, row.width / 2 + 1, 12)
            if (data.drags) {
                tryVerify(function() { return findChild(row, "dragHandleIndicator_") !== null })
                var handle = findChild(row, "dragHandleIndicator_")
                compare([handle.mapToItem(row, 0, 0).x, handle.width, handle.height], [0, 10, 7])
                compare(handle.mapToItem(row, 0, 0).y, (row.height - 7) / 2)
                verify(Qt.colorEqual(handle.indicatorColor, "#aaaaaa"))
                mouseMove(handle, 3, 3)
                mouseMove(handle, 4, 4)
                tryVerify(function() { return Qt.colorEqual(handle.indicatorColor, "#444444") })
                mouseMove(scene, scene.width - 2, scene.height - 2)
                tryVerify(function() { return findChild(row, "dragHandleIndicator_") === null })
            } else {
                wait(20)
                verify(findChild(row, "dragHandleIndicator_") === null)
            }
        }

        // Without the pointer a task line is one picture; its pieces sit where the live controls
        // then come, and the title and the context pills keep their place.
        function test_paintedLikeLive_data() {
            return [
                { tag: "plain", props: {} },
                { tag: "every tag, completed, repeating", props: { itemAttachmentCount: 1, itemProgress: 40, itemDuration: "01:30h",
                    itemHasNote: true, itemProjectType: 1, itemAIDType: 2, itemCompleted: true, itemCompletedDTS: "3/2/25 4:10 PM",
                    itemRepeatReviewDTS: "Every 2 weeks on Monday", itemRepeatReviewIcon: 3, itemPriority: 3, itemIsFlagged: 1 } },
                { tag: "pills, s1.5", scale: 1.5, props: { itemProjectName: "Home", itemReviewDTS: "3/1/25 9:00 AM", itemReviewDTSIsOverdue: true,
                    itemStartDTS: "2/1/25", itemStartDTSIsOverdue: true, itemEndDTS: "3/9/25", itemPriority: 1, itemDuration: "1d 02:00h" } },
                { tag: "pills and contexts, s2", scale: 2, contexts: true, props: { itemProjectName: "Home", itemEndDTS: "3/9/25",
                    itemRepeatReviewDTS: "Every day", itemRepeatReviewIcon: 1, itemPriority: 2, itemHasNote: true } }
            ]
        }

        function test_paintedLikeLive(data) {
            var props = data.props
            props.pixelScaleFactor = data.scale || 1
            var row = makeRow(props)
            var line = findChild(row, "displayAsTaskBackground")
            var painter = findChild(row, "taskLinePainter")
            var pills = findChild(row, "contextPillRect")
            if (data.contexts) {
                Qt.createQmlObject('import QtQuick 2.15; Rectangle { width: 60; height: 13 }', pills)
                row.contextPillCount = 1
            }
            verify(findChild(row, "controlsLoader").item === null)
            verify(painter.visible)
            function box(item) { var at = item.mapToItem(line, 0, 0); return [at.x, at.y, item.width, item.height] }
            var title = box(findChild(row, "itemTitleArea"))
            var pillsAt = box(pills)
            var painted = {}
            var kinds = { CheckBox: 0, Priority: 1, Flag: 2, PaperClip: 3, ProgressBar: 4, Duration: 5, NoteBars: 6, AidTag: 7,
                          CompletedLabel: 8, RepeatLabel: 9, RepeatIcon: 10, Pill: 11 }
            for (var k in kinds)
                painted[k] = painter.pieceRects(kinds[k])

            pointAt(row)
            verify(!painter.visible)
            compare(box(findChild(row, "itemTitleArea")), title)
            compare(box(pills), pillsAt)
            var live = { CheckBox: ["itemCompletedImage"], Priority: ["itemPriorityButton"], Flag: ["itemFlaggedImage"],
                         PaperClip: ["itemAttachmentImage"], ProgressBar: ["itemProgressImage"], Duration: ["itemDurationLabel"],
                         NoteBars: ["itemNoteImage"], AidTag: ["aidTag"], CompletedLabel: ["itemNextReviewLabel"],
                         RepeatLabel: ["itemRepeatReviewLabel"], RepeatIcon: ["itemRepeatReviewIcon"],
                         Pill: ["projectPill", "reviewDatePill", "startDatePill", "dueDatePill"] }
            for (var kind in live) {
                var shown = live[kind].map(function(n) { return findChild(row, n) })
                                      .filter(function(item) { return item !== null && item.visible })
                compare(painted[kind].length, shown.length, kind)
                for (var i = 0; i < shown.length; ++i) {
                    var at = box(shown[i])
                    var r = painted[kind][i]
                    // Whole pixels: a live item may sit on a fraction, which the piece's pixels cover.
                    verify(Math.abs(r.x - at[0]) <= 1 && Math.abs(r.y - at[1]) <= 1, kind + " at " + r + " not " + at)
                    verify(Math.abs(r.width - at[2]) <= 2 && Math.abs(r.height - at[3]) <= 1, kind + " size " + r + " not " + at)
                }
            }

            // The pointer leaves: the picture again.
            mouseMove(scene, scene.width - 2, scene.height - 2)
            tryVerify(function() { return painter.visible })
        }

        // The touch parts exist only where the controller asks for the touch style.
        function test_touchPartsOnlyWithMobileDrag() {
            var row = makeRow()
            verify(findChild(row, "swipeButtonLeftSide_") === null)
            verify(findChild(row, "swipeButtonRightSideMouseArea_") === null)
            row.hideAccessoryButtons()
            row.resetAccessoryButton()
            Harness.setReturn("QtHandler.uiFeatureMobileDrag", true)
            var touch = makeRow({ itemDeleted: true })
            verify(!findChild(touch, "xaQuickItemViewDrag").visible)
            var left = findChild(touch, "swipeButtonLeftSide_")
            var right = findChild(touch, "swipeButtonRightSide_")
            verify(!left.visible && !right.visible)
            compare(right.children[0].text, "Undelete")
            verify(Qt.colorEqual(right.color, "green"))
            compare(left.children[0].text, "DONE")
            touch.showRightAccessoryButton()
            verify(right.visible)
            verify(touch.accessoryButtonVisible)
            var area = findChild(touch, "swipeButtonRightSideMouseArea_")
            verify(area.visible)
            mouseClick(area, 10, 10)
            compare(methods(), ["undeleteItem", "hideAccessoryButtons", "unlockScrollInList"])
            touch.hideAccessoryButtons()
            verify(!right.visible && !touch.accessoryButtonVisible)
            verify(!area.visible)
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
            ItemViewTree { id: r0; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemType: "I"; itemTitle: "Home"
                           itemIconPathSelected: "qrc:/IC2/icons2/RunStatusShared10px" + hidpi + ".png"; itemRunstatus: 1
                           itemHasChildren: true }
            ItemViewTree { id: r1; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Renew the passport"; itemPriority: 3
                           itemIsFlagged: 1; itemProjectName: "Home"; itemEndDTS: "3/9/25"; itemEndDTSIsOverdue: true
                           itemHasChildren: true; isFlatModel: false }
            ItemViewTree { id: r2; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Book the ferry to the island"
                           itemPriority: 1; itemBackgroundColor: 5; itemDuration: "01:30h"; itemHasNote: true; itemProgress: 40
                           itemAttachmentCount: 1; itemProjectType: 1; itemAIDType: 2; itemReviewDTS: "3/1/25 9:00 AM" }
            ItemViewTree { id: r3; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Sort the old tax papers"; itemCompleted: true
                           itemPriority: 2; itemBackgroundColor: 2; colorMarkerStyle: 1; itemCompletedDTS: "3/2/25 4:10 PM"
                           itemRepeatReviewDTS: "Every 2 weeks on Monday"; itemRepeatReviewIcon: 3 }
            ItemViewTree { id: r4; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Cancel the gym membership"; itemDeleted: true }
            ItemViewTree { id: r5; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemTitle: "Call the plumber about the boiler"
                           layoutExpanded: true; layoutDisplayNotePreviewLines: 2; itemPriority: 2; itemIsFlagged: 3
                           itemNotePreview: "The pressure drops overnight; ask whether the valve or the expansion vessel needs replacing before winter." }
            ItemViewTree { id: r6; width: 560 * sheet.s; pixelScaleFactor: sheet.s; itemType: "I"; itemUID: "INTERNAL RECENTLY COMPLETED"
                           itemTitle: "Recently Completed" }
        }
    }
}
