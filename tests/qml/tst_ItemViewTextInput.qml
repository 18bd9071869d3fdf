import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 520
    height: 360

    // What lies beneath the editor in a host: counts the presses the editor refuses.
    MouseArea {
        id: beneath
        anchors.fill: parent
        property int presses: 0
        onPressed: presses++
    }

    Component {
        id: editorComponent
        ItemViewTextInput {
            x: 20
            y: 20
            width: 240
            height: 32
            font.pixelSize: 14
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "ItemViewTextInput"
        when: windowShown

        property var editor
        property var spies: ({})

        function init() {
            Harness.reset()
            beneath.presses = 0
            editor = createTemporaryObject(editorComponent, scene)
            spies = {}
            var names = ["inputTextChanged", "focusReceived", "focusLost", "returnPressed", "tabPressed",
                         "backtabPressed", "escapePressed"]
            for (var i = 0; i < names.length; ++i)
                spies[names[i]] = createTemporaryObject(spyComponent, scene, { target: editor, signalName: names[i] })
        }

        function part(name) {
            return findChild(editor, name)
        }

        function test_layoutFollowsTheScale_data() {
            return [
                { tag: "s1", scale: 1, left: 3, right: 2, border: 1, fixedLines: 1, wrappedLines: 8 },
                { tag: "s1.5", scale: 1.5, left: 4, right: 3, border: 1, fixedLines: 1, wrappedLines: 12 },
                { tag: "s2", scale: 2, left: 5, right: 4, border: 2, fixedLines: 2, wrappedLines: 16 }
            ]
        }

        function test_layoutFollowsTheScale(data) {
            editor.pixelScaleFactor = data.scale
            var frame = part("textFieldBorderRect")
            var field = part("textField")
            compare(field.x, data.left)
            compare(frame.width - field.x - field.width, data.right)
            compare(frame.border.width, data.border)
            compare(frame.height, editor.height - 6 * data.scale)
            compare(part("textPreview").maximumLineCount, data.fixedLines)
            editor.heightAdjustedByFontSize = true
            compare(part("textPreview").maximumLineCount, data.wrappedLines)
            compare(frame.height, field.height + 8 * data.scale)
            compare(editor.hidpi, data.scale < 2 ? "" : "@2x")
        }

        function test_defaultScaleIsTheViewsUntilTheHostSetsIt() {
            Harness.setContextProperty("qtPixelScaleFactor", 2)
            compare(editor.pixelScaleFactor, 2)
            editor.pixelScaleFactor = 1.5
            Harness.setContextProperty("qtPixelScaleFactor", 1)
            compare(editor.pixelScaleFactor, 1.5)
        }

        function test_startsInactiveShowingThePreview() {
            editor.text = "Plan the launch"
            verify(part("textPreview").visible)
            verify(!part("textField").visible)
            verify(!editor.isActive)
            compare(part("textFieldBorderRect").color, editor.deactivatedColor)
            compare(part("textPreview").text, "Plan the launch")
            compare(part("textPreview").textFormat, Text.PlainText)
        }

        function test_activation_data() {
            return [
                { tag: "no argument", argument: undefined, cursor: false },
                { tag: "cursor shown", argument: true, cursor: true },
                { tag: "cursor hidden", argument: false, cursor: false }
            ]
        }

        function test_activation(data) {
            editor.text = "Plan the launch"
            if (data.argument === undefined)
                editor.activateControl()
            else
                editor.activateControl(data.argument)
            var field = part("textField")
            verify(editor.isActive)
            verify(field.visible)
            verify(!part("textPreview").visible)
            verify(field.activeFocus)
            compare(field.cursorVisible, data.cursor)
            compare(field.selectedText, "Plan the launch")
            compare(part("textFieldBorderRect").color, editor.activatedColor)
            compare(part("textFieldBorderRect").border.color, editor.activatedBorderColor)
            compare(spies.focusReceived.count, 1)
            compare(Harness.calls("QtHandler").length, 0)
        }

        function test_nonEditableRefusesActivation() {
            editor.editable = false
            editor.activateControl(true)
            verify(!editor.isActive)
            verify(!part("textField").visible)
            verify(Harness.messages().some(function(line) { return line.indexOf("ALERT: NON-EDITABLE ITEM") >= 0 }))
        }

        function test_setFocusAnnouncesFocusTwice() {
            editor.setFocus()
            compare(spies.focusReceived.count, 2)
            verify(part("textField").cursorVisible)
        }

        function test_deactivationShowsThePreviewAgain() {
            editor.text = "Plan"
            editor.activateControl(true)
            editor.deactivateControl()
            verify(!editor.isActive)
            verify(part("textPreview").visible)
            verify(!part("textField").activeFocus)
            verify(spies.focusLost.count >= 1 && spies.focusLost.count <= 2)
            compare(part("textField").color, editor.deactivatedTextColor)
            compare(part("textFieldBorderRect").color, editor.deactivatedColor)
            compare(editor.text, "Plan")
        }

        // Losing focus does not end the edit: the host decides.
        function test_focusLossKeepsTheFieldWithDeactivatedColours() {
            editor.activateControl(true)
            beneath.forceActiveFocus()
            verify(editor.isActive)
            verify(part("textField").visible)
            compare(part("textFieldBorderRect").color, editor.deactivatedColor)
            verify(spies.focusLost.count >= 1)
        }

        function test_keys_data() {
            return [
                { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, platform: "windows", signal: "returnPressed", upCalls: 0 },
                { tag: "Enter on the desktop", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, platform: "windows", signal: "", upCalls: 0 },
                { tag: "Enter on winrt", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, platform: "winrt", signal: "returnPressed", upCalls: 0 },
                { tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, platform: "windows", signal: "tabPressed", upCalls: 0 },
                { tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, platform: "windows", signal: "backtabPressed", upCalls: 0 },
                { tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, platform: "windows", signal: "escapePressed", upCalls: 0 },
                { tag: "Up", key: Qt.Key_Up, modifiers: Qt.NoModifier, platform: "windows", signal: "", upCalls: 1 }
            ]
        }

        function test_keys(data) {
            Harness.setPlatformName(data.platform)
            editor.text = "Plan"
            editor.activateControl(true)
            var field = part("textField")
            field.cursorPosition = 2
            keyClick(data.key, data.modifiers)
            var names = ["returnPressed", "tabPressed", "backtabPressed", "escapePressed"]
            for (var i = 0; i < names.length; ++i)
                compare(spies[names[i]].count, names[i] === data.signal ? 1 : 0, names[i])
            compare(Harness.calls("QtHandler.keysUpPressed"), data.upCalls ? [[]] : [])
            // The key never reaches the field.
            compare(field.text, "Plan")
            compare(field.cursorPosition, 2)
            verify(editor.isActive)
        }

        function test_previewByEchoMode_data() {
            return [
                { tag: "normal", mode: TextInput.Normal, preview: "s3cret" },
                { tag: "password", mode: TextInput.Password, preview: "\u2022\u2022\u2022\u2022\u2022\u2022" },
                { tag: "no echo", mode: TextInput.NoEcho, preview: "" },
                { tag: "echo on edit", mode: TextInput.PasswordEchoOnEdit, preview: "" }
            ]
        }

        function test_previewByEchoMode(data) {
            editor.echoMode = data.mode
            editor.text = "s3cret"
            compare(part("textPreview").text, data.preview)
        }

        function test_fillPad_data() {
            return [
                { tag: "three", count: 3, expected: "***" },
                { tag: "none", count: 0, expected: "" },
                { tag: "negative", count: -2, expected: "" }
            ]
        }

        function test_fillPad(data) {
            compare(editor.fillPad("*", data.count), data.expected)
        }

        function test_textOperations_data() {
            return [
                { tag: "delete a selection", start: 5, end: 9, op: "delete", text: "Plan launch", cursor: 5 },
                { tag: "delete without selection", start: 3, end: 3, op: "delete", text: "Plan the launch", cursor: 3 },
                { tag: "paste over a selection", start: 5, end: 8, op: "paste", text: "Plan our launch", cursor: 8 },
                { tag: "paste at the cursor", start: 0, end: 0, op: "paste", text: "ourPlan the launch", cursor: 3 }
            ]
        }

        function test_textOperations(data) {
            editor.text = "Plan the launch"
            editor.activateControl(true)
            part("textField").select(data.start, data.end)
            compare(editor.hasSelectedText(), data.end > data.start)
            if (data.op === "delete")
                editor.deleteSelectedText()
            else
                editor.pasteText("our")
            compare(editor.text, data.text)
            compare(part("textField").cursorPosition, data.cursor)
            verify(!editor.hasSelectedText())
            if (editor.text === "Plan the launch")
                return
            verify(editor.isUndoAvailable())
            editor.undo()
            compare(editor.text, "Plan the launch")
            verify(editor.isRedoAvailable())
        }

        // A title from an import can pass the field's default limit of 32767 characters: what is
        // typed at its end is kept with all of it.
        function test_longTextStaysWhole() {
            var text = new Array(4001).join("0123456789")
            editor.text = text
            editor.activateControl(true)
            part("textField").cursorPosition = text.length
            keyClick(Qt.Key_X)
            compare(editor.text.length, text.length + 1)
            verify(editor.text === text + "x")
        }

        function test_pressOnThePreview_data() {
            return [
                { tag: "auto-activating", auto: true, editable: true, active: true, beneath: 0 },
                { tag: "host starts editing", auto: false, editable: true, active: false, beneath: 1 },
                { tag: "not editable", auto: true, editable: false, active: false, beneath: 1 }
            ]
        }

        function test_pressOnThePreview(data) {
            editor.text = "Plan the launch"
            editor.autoActivateOnClick = data.auto
            editor.editable = data.editable
            mouseClick(part("textPreview"), 10, 5)
            compare(editor.isActive, data.active)
            compare(beneath.presses, data.beneath)
            if (data.active)
                verify(part("textField").cursorVisible)
        }

        function test_hostWritesCountAsChanges() {
            editor.text = "Loaded title"
            compare(spies.inputTextChanged.count, 1)
            compare(Harness.calls("QtHandler").length, 0)
        }

        function test_longTitles_data() {
            return [
                { tag: "one line, elided", adjusted: false },
                { tag: "wrapped, the frame grows", adjusted: true }
            ]
        }

        function test_longTitles(data) {
            editor.heightAdjustedByFontSize = data.adjusted
            var oneLine = part("textFieldBorderRect").height
            editor.text = "A title long enough to need several lines in a narrow inspector column, and then some more words"
            var preview = part("textPreview")
            if (data.adjusted) {
                verify(preview.lineCount > 1)
                verify(editor.effectiveHeight > 2 * preview.font.pixelSize)
                compare(editor.effectiveHeight, part("textField").height + 8)
            } else {
                compare(preview.lineCount, 1)
                verify(preview.truncated)
                compare(part("textFieldBorderRect").height, oneLine)
            }
        }

        function test_iosShowsAndHidesTheInputMethod() {
            Harness.setPlatformName("ios")
            editor.activateControl(true)
            editor.deactivateControl()
            compare(Harness.calls("QtHandler").map(function(call) { return call.method }),
                    ["showInputMethod", "hideInputMethod"])
            // There the end of editing answers like Return.
            verify(spies.returnPressed.count >= 1)
        }

        function test_neverLogsTheText() {
            editor.echoMode = TextInput.Password
            editor.text = "hunter2-secret"
            editor.activateControl(true)
            keyClick(Qt.Key_End)
            keyClick("x")
            editor.pasteText("y")
            editor.deactivateControl()
            verify(Harness.messages().length > 0)
            verify(!Harness.messages().some(function(line) { return line.indexOf("hunter2") >= 0 }))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { scale_: data.scale })
            sheet.activeEditor.activateControl(true)
            Harness.grab(sheet, "ItemViewTextInput-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real scale_: 1
            property alias activeEditor: active
            columns: 1
            Repeater {
                model: [
                    { text: "Quarterly review", color: "gray" },
                    { text: "Call the printer about the proofs", color: "black" }
                ]
                ItemViewTextInput {
                    width: 220 * sheet.scale_
                    height: 30 * sheet.scale_
                    pixelScaleFactor: sheet.scale_
                    font.pixelSize: 14 * sheet.scale_
                    text: modelData.text
                    textColor: modelData.color
                }
            }
            ItemViewTextInput {
                id: active
                width: 220 * sheet.scale_
                height: 30 * sheet.scale_
                pixelScaleFactor: sheet.scale_
                font.pixelSize: 14 * sheet.scale_
                text: "Editing this title"
            }
            ItemViewTextInput {
                width: 220 * sheet.scale_
                height: 30 * sheet.scale_
                pixelScaleFactor: sheet.scale_
                font.pixelSize: 14 * sheet.scale_
                echoMode: TextInput.Password
                text: "password"
                textColor: "black"
            }
        }
    }
}
