import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The rich-text note editor: every ribbon command reaches QtCommentHandler with the document and
// the selection; loading, the link input, the font pickers and Done per window.
Item {
    id: scene
    width: 760
    height: 520

    Component {
        id: editorComponent
        Item {
            width: 700
            height: 320
            property alias editor: editor
            HTMLEditorItem { id: editor }
        }
    }
    SignalSpy { id: textChanged; signalName: "editorTextChanged" }
    SignalSpy { id: deactivated; signalName: "editorDeactivated" }

    TestCase {
        name: "HTMLEditorItem"
        when: windowShown

        // Queries the editor makes to show the selection's state on the ribbon.
        readonly property var queries: ["guardDocument", "formatFontFamily", "formatFontSize", "formatIsBold",
            "formatIsItalic", "formatIsUnderlined", "formatIsBulletList", "formatIsNumberedList", "formatAlignment",
            "getFontFamilyList", "getFontSizeList"]

        function init() {
            Harness.reset()
            textChanged.clear()
            deactivated.clear()
        }

        function make(properties) {
            var host = createTemporaryObject(editorComponent, scene, properties || {})
            textChanged.target = host.editor
            deactivated.target = host.editor
            return host.editor
        }

        function part(editor, name) {
            return findChild(editor, name)
        }

        // The handler's commands since the last reset, without the ribbon's queries.
        function commands() {
            return Harness.calls("QtCommentHandler").filter(function(call) {
                return queries.indexOf(call.method) < 0
            })
        }

        // A command's arguments after the document, which comes first.
        function argsOf(call) {
            return Array.prototype.slice.call(call.args, 1)
        }

        function loaded(editor, html) {
            editor._isLoading = true
            editor.text = html
            editor._isLoading = false
            return part(editor, "textArea")
        }

        function test_ribbonCommands_data() {
            var t = Text
            return [
                { tag: "bold on", signal: "bold", calls: [["formatSetBold", [4, 7, true]]] },
                { tag: "bold off on bold text", signal: "bold", state: { selectionIsBold: true },
                  calls: [["formatSetBold", [4, 7, false]]] },
                { tag: "italic", signal: "italic", calls: [["formatSetItalic", [4, 7, true]]] },
                { tag: "italic off", signal: "italic", state: { selectionIsItalic: true }, calls: [["formatSetItalic", [4, 7, false]]] },
                { tag: "underlined", signal: "underlined", calls: [["formatSetUnderlined", [4, 7, true]]] },
                { tag: "bulleted list", signal: "quickFormatBulletedList", calls: [["formatSetBulletList", [4, 7, true]]] },
                { tag: "bulleted list off", signal: "quickFormatBulletedList", state: { selectionIsBulletedList: true },
                  calls: [["formatSetBulletList", [4, 7, false]]] },
                { tag: "numbered list", signal: "quickFormatNumberedList", calls: [["formatSetNumberedList", [4, 7, true]]] },
                { tag: "numbered list off", signal: "quickFormatNumberedList", state: { selectionIsNumberedList: true },
                  calls: [["formatSetNumberedList", [4, 7, false]]] },
                { tag: "align left", signal: "alignLeft", calls: [["formatSetAlignment", [4, 7, t.AlignLeft]]] },
                { tag: "align centre", signal: "alignCenter", calls: [["formatSetAlignment", [4, 7, t.AlignHCenter]]] },
                { tag: "align right", signal: "alignRight", calls: [["formatSetAlignment", [4, 7, t.AlignRight]]] },
                { tag: "outdent", signal: "outdent", calls: [["formatOutdent", [4, 7]]] },
                { tag: "indent", signal: "indent", calls: [["formatIndent", [4, 7]]] },
                { tag: "date", signal: "insertDateAndTime", calls: [["formatInsertDate", [4, 7]]] },
                { tag: "title", signal: "quickFormatTitle", calls: [
                    ["formatClearFormat", [4, 7, true]], ["formatSetFontFamily", ["Open Sans", 4, 7, true]],
                    ["formatSetFontSize", [16, 4, 7, true]], ["formatSetBold", [4, 7, true, true]]] },
                { tag: "heading", signal: "quickFormatHeading", calls: [
                    ["formatClearFormat", [4, 7, true]], ["formatSetFontFamily", ["Open Sans", 4, 7, true]],
                    ["formatSetFontSize", [14, 4, 7, true]], ["formatSetBold", [4, 7, true, true]]] },
                { tag: "body", signal: "quickFormatBody", calls: [
                    ["formatClearFormat", [4, 7, true]], ["formatSetFontFamily", ["Open Sans", 4, 7, true]],
                    ["formatSetFontSize", [13, 4, 7, true]], ["formatSetBold", [4, 7, false, true]]] }
            ]
        }

        function test_ribbonCommands(data) {
            var editor = make()
            var area = loaded(editor, "<p>one two three</p>")
            area.select(4, 7)
            var ribbon = part(editor, "ribbonBarForNotes")
            for (var key in data.state || {})
                ribbon[key] = data.state[key]
            Harness.reset()
            ribbon[data.signal]()
            var made = commands()
            compare(made.length, data.calls.length, JSON.stringify(made))
            for (var i = 0; i < made.length; ++i) {
                compare(made[i].method, data.calls[i][0])
                compare(argsOf(made[i]), data.calls[i][1])
                compare(made[i].args[0], area.textDocument)
            }
        }

        function test_selectionStateReachesTheRibbon() {
            var editor = make()
            var area = loaded(editor, "<p>one two three</p>")
            Harness.setReturn("QtCommentHandler.formatIsBold", true)
            Harness.setReturn("QtCommentHandler.formatFontFamily", "Open Sans")
            Harness.setReturn("QtCommentHandler.formatFontSize", 16)
            Harness.setReturn("QtCommentHandler.formatAlignment", Text.AlignHCenter)
            area.select(0, 3)
            var ribbon = part(editor, "ribbonBarForNotes")
            verify(ribbon.selectionIsBold)
            verify(ribbon.textIsSelected)
            compare(ribbon.selectionFontSize, "16")
            verify(ribbon.selectionIsQuickTitle)
            verify(!ribbon.selectionIsQuickHeading)
            verify(ribbon.selectionIsAlignedCenter)
            verify(!ribbon.selectionIsAlignedLeft)
            // Justified shows none of the three.
            Harness.setReturn("QtCommentHandler.formatAlignment", Text.AlignJustify)
            area.select(0, 2)
            verify(!ribbon.selectionIsAlignedLeft && !ribbon.selectionIsAlignedCenter && !ribbon.selectionIsAlignedRight)
        }

        function test_hiddenRibbonQueriesNothing() {
            var editor = make({})
            editor.ribbonBarVisible = false
            var area = loaded(editor, "<p>one two three</p>")
            Harness.reset()
            area.select(0, 3)
            area.cursorPosition = 8
            // Resetting the harness republishes the handler, which reloads the picker lists: no format query.
            compare(Harness.calls("QtCommentHandler").map(function(c) { return c.method }).filter(function(m) {
                return m.indexOf("format") === 0 }), [])
        }

        function test_loadingAndChanges() {
            var editor = make()
            loaded(editor, "<p>stored note</p>")
            compare(textChanged.count, 0)
            editor.text = "<p>typed note</p>"
            compare(textChanged.count, 1)
            editor.text = "<p>typed note</p>"
            compare(textChanged.count, 1)
            keyClick(Qt.Key_X)
            compare(textChanged.count, 2)
        }

        function test_linkInput() {
            var editor = make()
            var area = loaded(editor, "<p>one two three</p>")
            area.select(4, 7)
            var ribbon = part(editor, "ribbonBarForNotes")
            var frame = part(editor, "linkActionInputFrame")
            var field = part(editor, "linkActionInputField")
            ribbon.insertURL()
            verify(frame.visible)
            verify(field.activeFocus)
            compare(frame.x, ribbon.x + ribbon.ribbonInsertURLInset)
            field.text = "a\"<b>&c"
            Harness.reset()
            keyClick(Qt.Key_Return)
            verify(!frame.visible)
            var links = Harness.calls("QtCommentHandler.formatInsertLink")
            compare(links.length, 1)
            compare(Array.prototype.slice.call(links[0], 1), [4, 7, "a\"<b>&c"])
            // The text stays for the next link; Cancel empties it.
            ribbon.insertURL()
            compare(field.text, "a\"<b>&c")
            mouseClick(part(editor, "cancelButton"))
            verify(!frame.visible)
            compare(field.text, "")
            compare(Harness.calls("QtCommentHandler.formatInsertLink").length, 1)
        }

        function test_typingAfterTheLinkInputGoesIntoTheNote_data() {
            return [
                { tag: "create link", close: function(editor) { keyClick(Qt.Key_Return) } },
                { tag: "cancel", close: function(editor) { mouseClick(part(editor, "cancelButton")) } }
            ]
        }

        function test_typingAfterTheLinkInputGoesIntoTheNote(data) {
            var editor = make()
            var area = loaded(editor, "<p>see</p>")
            editor.activateFocus()
            area.cursorPosition = 3
            var field = part(editor, "linkActionInputField")
            part(editor, "ribbonBarForNotes").insertURL()
            field.text = "https://example.org"
            data.close(editor)
            verify(!part(editor, "linkActionInputFrame").visible)
            verify(area.activeFocus)
            keyClick(Qt.Key_Z)
            verify(area.getText(0, area.length).indexOf("z") >= 0, area.getText(0, area.length))
            verify(field.text.indexOf("z") < 0, field.text)
        }

        function test_fontPickers() {
            Harness.setReturn("QtCommentHandler.getFontSizeList", ["Default", "8", "9", "10"])
            var editor = make()
            var area = loaded(editor, "<p>one two three</p>")
            area.select(0, 3)
            var ribbon = part(editor, "ribbonBarForNotes")
            var sizes = part(editor, "fontSizePicker")
            var overlay = part(editor, "pickerBackgroundOverlay")
            ribbon.showFontSizePicker()
            verify(sizes.visible && overlay.visible)
            compare(sizes.pointToX, ribbon.ribbonFontSizeInset + Math.round(ribbon.ribbonFontSizeWidth / 2))
            Harness.reset()
            sizes.fontSizeSelectionChanged("Default")
            verify(!sizes.visible && !overlay.visible)
            compare(Array.prototype.slice.call(Harness.calls("QtCommentHandler.formatSetFontSize")[0], 1), [0, 0, 3])
            // A press on the overlay closes without a change.
            ribbon.showFontFamilyPicker()
            var families = part(editor, "fontFamilyPicker")
            verify(families.width >= 160)
            Harness.reset()
            mousePress(overlay, overlay.width - 10, overlay.height - 10)
            mouseRelease(overlay, overlay.width - 10, overlay.height - 10)
            verify(!families.visible)
            compare(Harness.calls("QtCommentHandler.formatSetFontFamily"), [])
        }

        function test_doneInEachWindow_data() {
            return [
                { tag: "main window", scene: "main", closes: 1, deactivates: 0 },
                { tag: "comment window", scene: "comment", closes: 1, deactivates: 0 },
                { tag: "quick add", scene: "quickAdd", closes: 0, deactivates: 1 }
            ]
        }

        function test_doneInEachWindow(data) {
            Harness.useScene(data.scene)
            var editor = make()
            part(editor, "ribbonBarForNotes").saveAndClose()
            compare(deactivated.count, data.deactivates)
            if (data.closes)
                compare(Harness.calls("QtWindowHandler.hideCommentInspector").length, data.closes)
        }

        function test_focusLeavingDeactivates() {
            var editor = make()
            var area = loaded(editor, "<p>note</p>")
            editor.activateFocus()
            verify(area.activeFocus)
            scene.forceActiveFocus()
            tryCompare(deactivated, "count", 1)
            // Moving into the link field stays inside the editor.
            editor.activateFocus()
            part(editor, "ribbonBarForNotes").insertURL()
            wait(0)
            compare(deactivated.count, 1)
        }

        function test_noteFitsAtScale_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        // The magnified note wraps inside the editor's width and scrolls to its last line.
        function test_noteFitsAtScale(data) {
            var editor = make()
            editor.pixelScaleFactor = data.scale
            editor.parent.width = 370 * data.scale
            editor.parent.height = 240 * data.scale
            var html = ""
            for (var i = 1; i <= 40; ++i)
                html += "<p>Item " + i + ": call the supplier about the dates and write down what the team agreed on.</p>"
            var area = loaded(editor, html)
            var frame = part(editor, "borderFrame")
            var flickable = part(editor, "flickable")
            waitForRendering(editor)
            verify(area.mapToItem(frame, area.contentWidth, 0).x <= frame.width,
                   "text ends at " + area.mapToItem(frame, area.contentWidth, 0).x + " of " + frame.width)
            flickable.contentY = flickable.contentHeight - flickable.height
            var bottom = area.mapToItem(frame, 0, area.contentHeight).y
            verify(bottom <= frame.height + 1 && bottom > frame.height - 40 * data.scale,
                   "last line ends at " + bottom + " of " + frame.height)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var editor = make()
            editor.pixelScaleFactor = data.scale
            editor.parent.width = 370 * data.scale
            editor.parent.height = 240 * data.scale
            loaded(editor, "<p style=\"font-family:'Open Sans'; font-size:16pt; font-weight:600\">Launch plan</p>"
                   + "<p>Book the venue, confirm <b>catering</b> and send the <i>invitations</i>.</p>"
                   + "<ul><li>Venue</li><li>Catering</li></ul><p><a href=\"https://example.org\">https://example.org</a></p>")
            Harness.grab(editor.parent, "HTMLEditorItem-s" + data.scale)
            part(editor, "ribbonBarForNotes").insertURL()
            Harness.grab(editor.parent, "HTMLEditorItem-link-s" + data.scale)
        }
    }
}
