import QtQuick 2.15
import QtTest 1.15
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The task inspector's title row over the real title editor: which edits report the title, the
// check box and the flag, read-only rows, geometry per scale.
Item {
    id: scene
    width: 700
    height: 500

    Item { id: column; x: 20; y: 30; width: 320; height: 400 }

    Component {
        id: rowComponent
        MapExtInspectorTitleInput { isEditable: true }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorTitleInput"
        when: windowShown

        property var row
        property var updated
        property var completed
        property var flagged

        function init() {
            Harness.reset()
            row = createTemporaryObject(rowComponent, column)
            updated = createTemporaryObject(spyComponent, scene, { target: row, signalName: "titleUpdated" })
            completed = createTemporaryObject(spyComponent, scene, { target: row, signalName: "completedTriggered" })
            flagged = createTemporaryObject(spyComponent, scene, { target: row, signalName: "setFlagged" })
        }

        // As the inspector loads a task: the title, then the committed title.
        function load(name) {
            row.itemTitle = name
            row.defaultText = name
            row.isModified = false
        }

        function part(name) { return findChild(row, name) }

        function typeAtTheEnd(text) {
            keyClick(Qt.Key_End)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function clickTitle() {
            mouseClick(part("itemTitleInputActivationArea"), 10, 10)
        }

        function test_keys_data() {
            return [
                { tag: "Return unchanged", typed: "", key: Qt.Key_Return, reports: [], title: "Plan" },
                { tag: "typed and Return", typed: " trip", key: Qt.Key_Return, reports: ["Plan trip"], title: "Plan trip" },
                { tag: "typed and Escape restores", typed: " trip", key: Qt.Key_Escape, reports: ["Plan"], title: "Plan" },
                { tag: "emptied and Return", typed: "", clear: true, key: Qt.Key_Return, reports: [""], title: "" }
            ]
        }

        function test_keys(data) {
            load("Plan")
            clickTitle()
            verify(row.isEditing && row.isSelected)
            verify(part("itemTitleInput").isActive)
            if (data.clear) {
                keyClick(Qt.Key_A, Qt.ControlModifier)
                keyClick(Qt.Key_Delete)
            }
            typeAtTheEnd(data.typed)
            keyClick(data.key)
            compare(updated.signalArguments.map(function(a) { return a[0] }), data.reports)
            compare(row.itemTitle, data.title)
            compare(row.defaultText, data.title)
            verify(!row.isEditing && !row.isSelected)
            verify(!part("itemTitleInput").isActive)
        }

        function test_focusLossCommits() {
            load("Plan")
            row.edit()
            typeAtTheEnd("!")
            column.forceActiveFocus()
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Plan!")
            verify(!row.isEditing)
        }

        function test_secondStartAndStrayEndOnlyLog() {
            load("Plan")
            row.endEdit(true)
            row.startEdit()
            row.startEdit()
            verify(Harness.messages().some(function(l) { return l.indexOf("ALREADY IN EDITING MODE") >= 0 }))
            row.endEdit(true)
            compare(updated.count, 0)
        }

        function test_textFunctionsWorkOutsideAnEdit() {
            load("Plan")
            row.selectAll()
            verify(row.hasSelectedText())
            compare(row.selectedText(), "Plan")
            row.pasteText("Trip")
            compare(row.itemTitle, "Trip")
            verify(row.isUndoAvailable())
            verify(!row.isEditing)
        }

        function longTitle(lines, length) {
            var piece = lines ? "Line of the imported mail\n" : "Minutes of the long meeting about the garden "
            var text = "Title " + new Array(Math.ceil(length / piece.length) + 1).join(piece)
            return text.substr(0, length)
        }

        function test_longTitle_data() {
            return [
                { tag: "past the field's old limit", lines: false, length: 40000, key: Qt.Key_Return, scale: 1 },
                { tag: "past the limit at 1.5", lines: false, length: 40000, key: Qt.Key_Return, scale: 1.5 },
                { tag: "past the limit cancelled", lines: false, length: 40000, key: Qt.Key_Escape, scale: 1 },
                { tag: "past the limit in lines", lines: true, length: 40000, key: Qt.Key_Return, scale: 1 },
                { tag: "1.5 MB", lines: false, length: 1500000, key: Qt.Key_Return, scale: 1 },
                { tag: "under the one-line length", lines: false, length: 9000, key: Qt.Key_Return, scale: 1 }
            ]
        }

        // A title from outside is shown by its start, elided, in a row no taller than the lines shown;
        // an edit works on all of it and reports all of it, and the row shows the start again after.
        function test_longTitle(data) {
            row.pixelScaleFactor = data.scale
            var title = longTitle(data.lines, data.length)
            load(title)
            var editor = part("itemTitleInput")
            var field = part("textField")
            var preview = part("textPreview")
            function showsTheStart() {
                var shown = field.text
                verify(shown.length <= 2001, "shown " + shown.length)
                compare(shown[shown.length - 1], "\u2026")
                verify(title.indexOf(shown.substr(0, shown.length - 1)) === 0)
                compare(preview.text, shown)
                verify(preview.truncated)
                compare(preview.lineCount, preview.maximumLineCount)
                compare(row.height, preview.height + 8 * data.scale + 25 * data.scale)
            }
            showsTheStart()
            verify(row.itemTitle === title)

            clickTitle()
            verify(row.isEditing)
            verify(field.text === title, "edited " + field.text.length)
            // Past the header's dozen lines the field edits on one line: wrapped, a title of
            // megabytes was laid out and drawn as tens of thousands of lines.
            var oneLine = data.length > 10000
            compare(field.wrapMode, oneLine ? TextInput.NoWrap : TextInput.WordWrap)
            if (oneLine)
                verify(row.height < 60 * data.scale, "height while editing " + row.height)
            typeAtTheEnd("x")
            keyClick(data.key)
            var expected = data.key === Qt.Key_Return ? title + "x" : title
            compare(updated.count, 1)
            verify(updated.signalArguments[0][0] === expected, "reported " + updated.signalArguments[0][0].length)
            verify(row.itemTitle === expected && row.defaultText === expected)
            verify(!row.isEditing)
            title = expected
            showsTheStart()

            // Copying the title outside an edit copies all of it.
            row.selectAll()
            verify(row.selectedText() === title, "selected " + row.selectedText().length)
        }

        function test_checkBoxAndFlag_data() {
            return [
                { tag: "editable", editable: true, completes: 1, flags: [true, false] },
                { tag: "read-only", editable: false, completes: 0, flags: [] }
            ]
        }

        function test_checkBoxAndFlag(data) {
            load("Plan")
            row.isEditable = data.editable
            // Both areas of the check box column count: the mouse area and the strip beyond it.
            mouseClick(part("itemCompletedMouseArea"), 5, 5)
            mouseClick(row, 35, row.height / 2)
            compare(completed.count, 2 * data.completes)
            verify(!row.itemCompleted)
            mouseClick(part("itemFlaggedMouseArea"))
            mouseClick(part("itemFlaggedMouseArea"))
            compare(flagged.signalArguments.map(function(a) { return a[0] }), data.flags)
            clickTitle()
            compare(part("itemTitleInput").isActive, data.editable)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Return)
            compare(updated.count, data.editable ? 1 : 0)
        }

        function test_readOnlyEditStillMarksEditing() {
            row.isEditable = false
            load("Plan")
            row.edit()
            verify(row.isEditing && row.isSelected)
            verify(!part("itemTitleInput").isActive)
            row.endEdit(true)
            verify(!row.isEditing)
        }

        function test_geometry_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_geometry(data) {
            row.pixelScaleFactor = data.scale
            load("Plan the trip")
            row.itemCompleted = true
            var editor = part("itemTitleInput")
            var box = part("itemCompletedCheckbox")
            var tick = part("itemCompletedImage")
            var flagArea = part("itemFlaggedActionArea")
            compare(row.width, column.width)
            compare(row.height, editor.effectiveHeight + 25 * data.scale)
            compare([box.x, box.width, box.height], [12 * data.scale, 22 * data.scale, 22 * data.scale])
            compare(tick.width, 25 * data.scale)
            compare(tick.status, Image.Ready)
            compare(part("itemCompletedMouseArea").width, 34 * data.scale)
            compare(editor.x, tick.x + tick.width + Math.floor(8 * data.scale))
            compare(flagArea.x + flagArea.width, row.width)
            compare(editor.x + editor.width, flagArea.x - 8 * data.scale)
            compare(part("itemFlaggedImage").status, Image.Ready)
            var oneLine = row.height
            row.itemTitle = "A task title long enough to wrap over two or three lines of the inspector's title row"
            verify(row.height > oneLine)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            column.width = 320 * data.scale
            row.pixelScaleFactor = data.scale
            load("Book the venue for the launch")
            row.itemCompleted = true
            row.itemIsFlagged = true
            Harness.grab(row, "MapExtInspectorTitleInput-s" + data.scale)
            row.itemCompleted = false
            row.itemIsFlagged = false
            row.backgroundColor = "#2b2d31"
            row.labelColor = "white"
            Harness.grab(row, "MapExtInspectorTitleInput-dark-s" + data.scale)
            column.width = 320
        }
    }
}
