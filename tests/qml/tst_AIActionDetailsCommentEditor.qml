import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// The two note editor wrappers: itemComment into the editor, updated(html) once per reported change,
// the comment editor's forwarding and its wheel guard, the note input's focus.
Item {
    id: scene
    width: 700
    height: 600

    // An inspector that scrolls: the editor sits inside its content.
    Flickable {
        id: page
        objectName: "page"
        width: 500
        height: 400
        contentWidth: 500
        contentHeight: 1200
        Item { id: slot; x: 10; y: 40; width: 460; height: 200 }
    }

    Component { id: editorComponent; AIActionDetailsCommentEditor { anchors.fill: parent } }
    Component { id: inputComponent; AIActionDetailsCommentInput { anchors.fill: parent } }
    SignalSpy { id: updated; signalName: "updated" }

    TestCase {
        name: "AIActionDetailsCommentEditor"
        when: windowShown

        function init() {
            Harness.reset()
            updated.clear()
            page.contentY = 0
        }

        function make(kind) {
            var wrapper = createTemporaryObject(kind === "input" ? inputComponent : editorComponent, slot)
            updated.target = wrapper
            return wrapper
        }

        function test_itemComment_data() {
            return [ { tag: "comment editor", kind: "editor" }, { tag: "note input", kind: "input" } ]
        }

        function test_itemComment(data) {
            var wrapper = make(data.kind)
            wrapper.itemComment = "<p>first</p>"
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], wrapper.text)
            verify(wrapper.text.indexOf("first") >= 0)
            verify(wrapper.isModified)
            // The same value again: no change, nothing reported.
            wrapper.itemComment = "<p>first</p>"
            compare(updated.count, 1)
            // The text road does not flow back into itemComment.
            wrapper.text = "<p>second</p>"
            compare(updated.count, 2)
            compare(wrapper.itemComment, "<p>first</p>")
            // Notes stay out of the log.
            var lines = Harness.messages()
            for (var i = 0; i < lines.length; ++i)
                verify(lines[i].indexOf("first") < 0, lines[i])
        }

        // With a report delay, a run of changes is reported once, after the pause or when flushed,
        // and a text that came back to what was reported is not reported again.
        function test_deferredReport() {
            var wrapper = make("editor")
            wrapper.reportDelay = 200
            wrapper.text = "<p>a</p>"
            wrapper.text = "<p>ab</p>"
            wrapper.text = "<p>abc</p>"
            compare(updated.count, 0)
            tryCompare(updated, "count", 1, 2000)
            verify(updated.signalArguments[0][0].indexOf("abc") >= 0)
            wrapper.text = "<p>abcd</p>"
            wrapper.flushUpdate()
            compare(updated.count, 2)
            wrapper.takeTextAsReported()
            wrapper.text = "<p>x</p>"
            wrapper.text = "<p>abcd</p>"
            wrapper.flushUpdate()
            compare(updated.count, 2)
            wait(300)
            compare(updated.count, 2)
        }

        function test_loadingReportsNothing() {
            var wrapper = make("editor")
            wrapper._isLoading = true
            wrapper.text = "<p>stored</p>"
            wrapper.itemComment = "<p>stored too</p>"
            wrapper._isLoading = false
            compare(updated.count, 0)
            verify(!wrapper.isModified)
        }

        function test_forwarding() {
            var wrapper = make("editor")
            wrapper.text = "<p>one two</p>"
            var area = findChild(wrapper, "textArea")
            area.select(0, 3)
            Harness.reset()
            wrapper.setFontSize("14")
            wrapper.setFontFamily("Open Sans")
            wrapper.setupInputForEmptyComment()
            var calls = Harness.calls("QtCommentHandler").filter(function(c) { return c.method.indexOf("formatSet") === 0 })
            compare(calls.map(function(c) { return c.method }), ["formatSetFontSize", "formatSetFontFamily", "formatSetDefaultFont"])
            compare(Array.prototype.slice.call(calls[0].args, 1), [14, 0, 3])
            compare(Array.prototype.slice.call(calls[2].args, 1), ["Open Sans", 13, false])
            wrapper.showToolbar = false
            verify(!findChild(wrapper, "ribbonBarForNotes").visible)
        }

        function test_wheelStaysInTheEditor_data() {
            return [ { tag: "short note", lines: 1 }, { tag: "note taller than the editor", lines: 40 } ]
        }

        function test_wheelStaysInTheEditor(data) {
            var wrapper = make("editor")
            var lines = []
            for (var i = 0; i < data.lines; ++i)
                lines.push("<p>line " + i + "</p>")
            wrapper.text = lines.join("")
            // The tool bar above the editor is a flow laid out at the next frame: until then it is
            // one button per line and covers the point, so the wheel would miss the editor.
            var flickable = findChild(wrapper, "flickable")
            tryVerify(function() {
                var p = flickable.mapFromItem(wrapper, 200, 150)
                return p.x >= 0 && p.y >= 0 && p.x < flickable.width && p.y < flickable.height
            })
            mouseWheel(wrapper, 200, 150, 0, -120)
            mouseWheel(wrapper, 200, 150, 0, -120)
            // A wheel the page took would have set it moving at once; the editor's own scroll is
            // animated, so wait for it rather than for a fixed time.
            verify(!page.moving)
            if (data.lines > 1)
                tryVerify(function() { return flickable.contentY > 0 })
            verify(!page.moving)
            compare(page.contentY, 0)
        }

        function test_noteInputFocus() {
            var wrapper = make("input")
            var focused = createTemporaryObject(spyComponent, scene, { target: wrapper, signalName: "focusRequested" })
            wrapper.activateFocus()
            compare(focused.count, 1)
            verify(findChild(wrapper, "textArea").activeFocus)
            // Done in the quick-add window only ends the edit, without an error.
            Harness.useScene("quickAdd")
            findChild(wrapper, "ribbonBarForNotes").saveAndClose()
            verify(!findChild(wrapper, "commentField").focus)
        }

        Component { id: spyComponent; SignalSpy {} }
    }
}
