import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 900
    height: 700

    TextInput {
        id: elsewhere
        x: 20
        y: 400
        width: 200
        text: "elsewhere"
    }

    Component {
        id: inputComponent
        MapExtInspectorInlineTextInput {
            x: 20
            y: 20
            width: 260
            height: 30
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorInlineTextInput"
        when: windowShown

        property var input
        property var updated

        function init() {
            Harness.reset()
            input = createTemporaryObject(inputComponent, scene)
            updated = createTemporaryObject(spyComponent, scene, { target: input, signalName: "titleUpdated" })
        }

        // A host loads the stored value, then forgets that loading changed the text.
        function load(value) {
            input.text = value
            input.defaultText = value
            input.isModified = false
        }

        function editor() {
            return findChild(input, "itemTitleInput")
        }

        function field() {
            return findChild(input, "textField")
        }

        function test_fontFollowsTheScale_data() {
            return [ { tag: "s1", scale: 1, size: 13 }, { tag: "s1.5", scale: 1.5, size: 19 }, { tag: "s2", scale: 2, size: 26 } ]
        }

        function test_fontFollowsTheScale(data) {
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            compare(input.pixelScaleFactor, data.scale)
            compare(input.font.pixelSize, data.size)
            compare(field().font.pixelSize, data.size)
        }

        function test_looks_data() {
            return [
                { tag: "editable on windows", platform: "windows", editable: true, text: "black", border: "#444444" },
                { tag: "editable on android", platform: "android", editable: true, text: "black", border: "#444444" },
                { tag: "editable on osx", platform: "osx", editable: true, text: "black", border: "transparent" },
                { tag: "read-only", platform: "windows", editable: false, text: "#444444", border: "#42444444" }
            ]
        }

        function test_looks(data) {
            Harness.setPlatformName(data.platform)
            var control = createTemporaryObject(inputComponent, scene, { isEditable: data.editable })
            var editor = findChild(control, "itemTitleInput")
            verify(Qt.colorEqual(editor.textColor, data.text))
            verify(Qt.colorEqual(editor.deactivatedBorderColor, data.border))
            verify(Qt.colorEqual(editor.deactivatedColor, "#f6f6fa"))
            verify(Qt.colorEqual(editor.deactivatedTextColor, "orange"))
        }

        function test_finishedEditReportsOnce_data() {
            return [
                { tag: "Return", end: "return" },
                { tag: "focus elsewhere", end: "focus" },
                { tag: "deactivateEdit", end: "deactivate" }
            ]
        }

        function test_finishedEditReportsOnce(data) {
            load("Anna")
            mouseClick(findChild(input, "textPreview"), 5, 5)
            verify(input.isEditing && input.isSelected)
            keyClick(Qt.Key_End)
            keyClick("s")
            if (data.end === "return")
                keyClick(Qt.Key_Return)
            else if (data.end === "focus")
                elsewhere.forceActiveFocus()
            else
                input.deactivateEdit()
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Annas")
            verify(!input.isEditing && !input.isSelected && !input.isModified)
            verify(!editor().isActive)
        }

        function test_editWithoutTypingReportsNothing() {
            load("Anna")
            input.startEdit()
            keyClick(Qt.Key_Return)
            compare(updated.count, 0)
        }

        function test_hostWriteIsReportedAtTheNextCommit() {
            input.text = "Written by the host"
            compare(updated.count, 0)
            input.startEdit()
            keyClick(Qt.Key_Return)
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Written by the host")
        }

        // Escape throws the typed text away: nothing is reported, the stored value shows again.
        function test_escapeCancels() {
            load("Anna")
            input.edit()
            keyClick(Qt.Key_End)
            keyClick("x")
            keyClick(Qt.Key_Escape)
            compare(updated.count, 0)
            compare(field().text, "Anna")
            verify(!input.isEditing)
            verify(!input.isModified)
            // The next edit starts clean.
            input.startEdit()
            keyClick(Qt.Key_Return)
            compare(updated.count, 0)
        }

        function test_readOnlyNeverEdits() {
            input.isEditable = false
            load("Anna")
            input.startEdit()
            verify(!input.isEditing)
            mouseClick(findChild(input, "textPreview"), 5, 5)
            verify(!input.isEditing)
            verify(!editor().isActive)
        }

        function test_idleEndEditStillReportsAHostWrite() {
            input.text = "Loaded"
            input.endEdit(true)
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Loaded")
        }

        function test_longText_data() {
            return [
                { tag: "host write, idle commit", load: false, edit: false, end: "commit", reported: true },
                { tag: "host write, edit, Return", load: false, edit: true, end: Qt.Key_Return, reported: true },
                { tag: "loaded, edit, Return", load: true, edit: true, end: Qt.Key_Return, reported: false },
                { tag: "loaded, typed, Escape", load: true, edit: true, typed: true, end: Qt.Key_Escape, reported: false }
            ]
        }

        // A text of megabytes is held by its start outside an edit; an edit, and a report of a
        // host's write, have all of it.
        function test_longText(data) {
            var piece = "Brindle and Sons, trading in garden tools "
            var value = new Array(Math.ceil(500000 / piece.length) + 1).join(piece)
            function showsTheStart() {
                var shown = field().text
                verify(shown.length <= 2001, "shown " + shown.length)
                compare(shown[shown.length - 1], "\u2026")
                verify(value.indexOf(shown.substr(0, shown.length - 1)) === 0)
            }
            if (data.load)
                load(value)
            else
                input.text = value
            showsTheStart()
            if (data.edit) {
                input.startEdit()
                verify(field().text === value, "edited " + field().text.length)
                compare(field().wrapMode, TextInput.NoWrap)
                if (data.typed) {
                    keyClick(Qt.Key_End)
                    keyClick("x")
                }
                keyClick(data.end)
            } else {
                input.endEdit(true)
            }
            compare(updated.count, data.reported ? 1 : 0)
            if (data.reported)
                verify(updated.signalArguments[0][0] === value, "reported " + updated.signalArguments[0][0].length)
            verify(!input.isModified)
            showsTheStart()
        }

        function test_textFunctionsReachTheEditor() {
            load("Plan the launch")
            input.startEdit()
            verify(input.hasSelectedText())
            compare(input.selectedText(), "Plan the launch")
            input.pasteText("Launch")
            compare(field().text, "Launch")
            verify(input.isUndoAvailable())
            input.undo()
            compare(field().text, "Plan the launch")
            verify(input.isRedoAvailable())
            input.selectAll()
            input.deleteSelectedText()
            compare(field().text, "")
        }

        function test_passwords_data() {
            // An echo-on-edit field starts over when typing begins, as every Qt field does.
            return [ { tag: "desktop", mode: TextInput.Password, preview: "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022", reported: "pa55word9" },
                     { tag: "mobile", mode: TextInput.PasswordEchoOnEdit, preview: "", reported: "9" } ]
        }

        function test_passwords(data) {
            input.echoMode = data.mode
            load("pa55word")
            compare(findChild(input, "textPreview").text, data.preview)
            input.startEdit()
            keyClick(Qt.Key_End)
            keyClick("9")
            keyClick(Qt.Key_Return)
            compare(updated.signalArguments[0][0], data.reported)
            verify(!Harness.messages().some(function(line) { return line.indexOf("pa55word") >= 0 }))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            sheet.editing.startEdit()
            Harness.grab(sheet, "MapExtInspectorInlineTextInput-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            property alias editing: editing
            columns: 1
            spacing: 8 * s
            MapExtInspectorInlineTextInput {
                width: 260 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                text: "anna.berg@example.com"
            }
            MapExtInspectorInlineTextInput {
                id: editing
                width: 260 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                text: "Marketing"
            }
            MapExtInspectorInlineTextInput {
                width: 260 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                echoMode: TextInput.Password; text: "secret"
            }
            MapExtInspectorInlineTextInput {
                width: 260 * sheet.s; height: 28 * sheet.s; pixelScaleFactor: sheet.s
                isEditable: false; text: "Read only"
            }
        }
    }
}
