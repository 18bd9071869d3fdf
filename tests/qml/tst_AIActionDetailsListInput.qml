import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// The plain-text note sheet of a task-details inspector in a stand-in host that records the text
// reports and the first presses.
Item {
    id: scene
    width: 780
    height: 560

    Component {
        id: noteComponent
        AIActionDetailsListInput { width: 320; height: 160; itemPlaceholder: "Notes" }
    }
    SignalSpy { id: updatedSpy; signalName: "updated" }
    SignalSpy { id: clickSpy; signalName: "itemClicked" }

    TestCase {
        name: "AIActionDetailsListInput"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var note = createTemporaryObject(noteComponent, scene, properties)
            updatedSpy.clear()
            updatedSpy.target = note
            clickSpy.clear()
            clickSpy.target = note
            tryVerify(function() { return Harness.settled(note) })
            return note
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found, name)
            return found
        }

        function lines(count) {
            var text = []
            for (var i = 1; i <= count; ++i)
                text.push("Line " + i)
            return text.join("\n")
        }

        // The sheet comes from its three pictures; the middle strip fills what the other two leave.
        function test_sheet() {
            var note = make({})
            var top = child(note, "backgroundImageTop")
            var middle = child(note, "backgroundImageMiddle")
            var bottom = child(note, "backgroundImageBottom")
            var strips = [top, middle, bottom]
            for (var i = 0; i < strips.length; ++i)
                compare(strips[i].status, Image.Ready)
            compare(middle.y, top.height)
            compare(middle.y + middle.height, bottom.y)
            compare(bottom.y + bottom.height, 160)
            compare(middle.width, 300)
            compare(child(note, "backgroundTitlePlaceholder").text, "Notes")
        }

        // A host text replaces the editor's and is reported; typing reports the whole text.
        function test_textReports() {
            var note = make({})
            note.itemComment = "Buy <b>paint</b>"
            compare(note.text, "Buy <b>paint</b>")
            compare(updatedSpy.signalArguments[0][0], "Buy <b>paint</b>")
            compare(note.isModified, true)
            note.activateFocus()
            keyClick(Qt.Key_End)
            keyClick("!")
            compare(updatedSpy.count, 2)
            compare(updatedSpy.signalArguments[1][0], "Buy <b>paint</b>!")
        }

        // The first press on the text or below it focuses the editor and is reported; later
        // presses go to the editor. The strips report every press.
        function test_presses_data() {
            return [
                { tag: "text", target: "commentField", editable: true, clicks: 1, focus: true },
                { tag: "below the text", target: "belowTextArea", editable: true, clicks: 1, focus: true },
                { tag: "top strip", target: "topStripArea", editable: true, clicks: 2, focus: true },
                { tag: "bottom strip", target: "bottomStripArea", editable: true, clicks: 2, focus: true },
                { tag: "read-only text", target: "commentField", editable: false, clicks: 0, focus: false },
                { tag: "read-only strip", target: "topStripArea", editable: false, clicks: 2, focus: true }
            ]
        }

        function test_presses(data) {
            var note = make({ itemComment: "Short", isEditable: data.editable })
            var target = child(note, data.target)
            mouseClick(target, 10, 5)
            mouseClick(target, 10, 5)
            compare(clickSpy.count, data.clicks)
            compare(child(note, "commentField").focus, data.focus)
            if (!data.editable) {
                keyClick("x")
                compare(note.text, "Short")
            }
        }

        // The scroll bar shows only for a text taller than the strip; the cursor's line stays in view.
        function test_scrolling() {
            var note = make({ itemComment: "One line" })
            var bar = child(note, "scroller1")
            var flick = child(note, "flickArea")
            compare(bar.visible, false)
            note.itemComment = lines(30)
            verify(bar.visible)
            var handle = child(bar, "handle")
            verify(handle.height > 0 && handle.height < bar.height)
            note.activateFocus()
            var field = child(note, "commentField")
            field.cursorPosition = field.text.length
            compare(flick.contentY, field.cursorRectangle.y + field.cursorRectangle.height - flick.height)
            verify(handle.y > 0)
            field.cursorPosition = 0
            compare(flick.contentY, 0)
            compare(handle.y, 0)
            note.itemComment = "Short again"
            compare(bar.visible, false)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIActionDetailsListInput")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "#ebebeb"
                AIActionDetailsListInput { width: 320; height: 160; itemPlaceholder: "Notes" }
                AIActionDetailsListInput {
                    width: 320; height: 160; itemPlaceholder: "Notes"
                    itemComment: "Call the plumber about the boiler before the first frost. Ask for the service plan, "
                                 + "the price of a new valve and whether the pipes in the cellar need to be insulated.\n"
                                 + "Keep the receipt.\nCheck the warranty.\nBook the chimney sweep."
                }
            }
        }
    }
}
