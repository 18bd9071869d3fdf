import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The note editor scene: floating, an edit reaches the window's cache slot of its item type once the
// typing pauses (or at once when the window closes or loses the focus); in-window, or without an
// item, nothing is sent. Loading a note is never an edit, and the note text never reaches the log.
Item {
    id: scene
    width: 520
    height: 640

    TestCase {
        name: "AICommentInspector"
        when: windowShown

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function init() {
            Harness.reset()
        }

        function make(properties, sceneName) {
            Harness.useScene(sceneName || "comment")
            var component = Qt.createComponent("qrc:/QMLUI/AICommentInspector.qml")
            compare(component.status, Component.Ready, component.errorString())
            var props = properties || {}
            if (props.width === undefined) {
                props.width = 500
                props.height = 620
            }
            var root = createTemporaryObject(component, scene, props)
            verify(root)
            tryVerify(function() { return Harness.settled(root) })
            return root
        }

        function typeInto(root, text) {
            root.activateInputFocus()
            tryVerify(function() { return findChild(root, "textArea").activeFocus })
            typeText(text)
        }

        function cacheCalls() {
            return Harness.calls("QtHandler.cachedCommentChanged").length
                    + Harness.calls("QtHandler.cachedProjectCommentChanged").length
                    + Harness.calls("QtHandler.cachedContextCommentChanged").length
        }

        function test_editGoesToTheSlotOfItsType_data() {
            return [
                { tag: "task", type: 0, slot: "cachedCommentChanged" },
                { tag: "project", type: 1, slot: "cachedProjectCommentChanged" },
                { tag: "context", type: 2, slot: "cachedContextCommentChanged" },
                { tag: "unknown type", type: 3, slot: "" }
            ]
        }

        function test_editGoesToTheSlotOfItsType(data) {
            var root = make()
            root.setComment("<p>Stored</p>")
            root.itemUID = "U1"
            root.itemType = data.type
            typeInto(root, "abc")
            // Nothing while the typing goes on; one report after the pause.
            compare(cacheCalls(), 0)
            if (data.slot === "") {
                wait(450)
                compare(cacheCalls(), 0)
                return
            }
            tryVerify(function() { return Harness.calls("QtHandler." + data.slot).length === 1 }, 2000)
            var call = Harness.calls("QtHandler." + data.slot)[0]
            compare(call[0], "U1")
            compare(call[1], root.itemComment)
            verify(call[1].indexOf("abc") >= 0)
            compare(cacheCalls(), 1)
        }

        function test_closeAndDeactivationSendAtOnce_data() {
            return [ { tag: "close control", how: "close" }, { tag: "window lost the focus", how: "focus" } ]
        }

        function test_closeAndDeactivationSendAtOnce(data) {
            var root = make({ windowGotFocus: true })
            root.setComment("")
            root.itemUID = "T1"
            root.itemType = 0
            typeInto(root, "Fresh")
            if (data.how === "close") {
                mouseClick(findChild(root, "titlebarCloseImageMouseArea"))
                // The edit reaches the window before it is asked to close.
                var methods = Harness.calls("QtHandler").map(function(c) { return c.method })
                var edit = methods.indexOf("cachedCommentChanged")
                verify(edit >= 0, JSON.stringify(methods))
                verify(edit < methods.indexOf("hideCommentInspector"), JSON.stringify(methods))
            } else {
                root.windowGotFocus = false
                compare(Harness.calls("QtHandler.cachedCommentChanged").length, 1)
            }
            // Nothing is left to send after the pause.
            wait(450)
            compare(Harness.calls("QtHandler.cachedCommentChanged").length, 1)
        }

        function test_loadingIsNoEdit() {
            var root = make()
            root.itemUID = "T1"
            root.setComment("<p>First note</p>")
            root.setComment("<p>Second note</p>")
            root.setComment(root.itemComment)
            wait(450)
            compare(cacheCalls(), 0)
            verify(root.itemComment.indexOf("Second note") >= 0)
            compare(root._isLoading, false)
        }

        // An edit still waiting when the window shows another item belongs to the first item.
        function test_pendingEditGoesToTheItemItWasMadeFor() {
            var root = make()
            root.setComment("")
            root.itemUID = "T1"
            typeInto(root, "x")
            root.setComment("<p>Other</p>")
            root.itemUID = "T2"
            var calls = Harness.calls("QtHandler.cachedCommentChanged")
            compare(calls.length, 1)
            compare(calls[0][0], "T1")
            wait(450)
            compare(cacheCalls(), 1)
        }

        function test_nothingSent_data() {
            return [
                { tag: "in the main window", inplace: true, uid: "T1", scene: "main" },
                { tag: "without an item", inplace: false, uid: "", scene: "comment" }
            ]
        }

        function test_nothingSent(data) {
            var root = make({ displayInplace: data.inplace }, data.scene)
            root.setComment("")
            root.itemUID = data.uid
            typeInto(root, "abc")
            root.flushPendingEdit()
            wait(450)
            compare(cacheCalls(), 0)
            verify(root.itemComment.indexOf("abc") >= 0)
            verify(!findChild(root, "bottombarRect").visible || !data.inplace)
        }

        // The main window stores the note at closing only when the user changed it.
        function test_editedMarksOnlyTheUsersChange() {
            var root = make({ displayInplace: true }, "main")
            root.setComment("")
            root.setupInputForEmptyComment()
            root.itemUID = "T1"
            compare(root.itemEdited, false)
            typeInto(root, "a")
            compare(root.itemEdited, true)
            root.setComment("<p>Stored</p>")
            compare(root.itemEdited, false)
        }

        function test_noteTextNeverLogged() {
            var root = make()
            root.setComment("")
            root.itemUID = "T1"
            typeInto(root, "Sesame42")
            root.flushPendingEdit()
            compare(Harness.calls("QtHandler.cachedCommentChanged").length, 1)
            var lines = Harness.messages()
            for (var i = 0; i < lines.length; ++i)
                verify(lines[i].indexOf("Sesame42") < 0, lines[i])
        }

        function test_readOnlyItemCannotBeEdited() {
            var root = make({ itemIsReadOnly: true })
            root.setComment("<p>Shared</p>")
            root.itemUID = "T1"
            verify(!findChild(root, "ribbonBarForNotes").visible)
            typeInto(root, "zz")
            root.flushPendingEdit()
            verify(root.itemComment.indexOf("zz") < 0)
            compare(cacheCalls(), 0)
        }

        function test_pinLabelFollowsTheWindow() {
            var pinned = true
            Harness.useScene("comment")
            Harness.setReturn("QtHandler.isWindowPinned", function() { return pinned })
            Harness.setReturn("QtHandler.unpinWindow", function() { pinned = false })
            Harness.setReturn("QtHandler.pinWindow", function() { pinned = true })
            var root = make()
            var label = findChild(root, "pinWindowLabel_")
            tryCompare(label, "text", "UNPIN")
            mouseClick(findChild(root, "pinWindowMouseArea_"))
            compare(Harness.calls("QtHandler.unpinWindow").length, 1)
            compare(label.text, "PIN")
            mouseClick(findChild(root, "pinWindowMouseArea_"))
            compare(Harness.calls("QtHandler.pinWindow").length, 1)
            compare(label.text, "UNPIN")
        }

        function test_moveAndResizeReportTheBarsPoints() {
            var root = make()
            var drag = findChild(root, "bottombarDragArea")
            mousePress(drag, 10, 5)
            mouseMove(drag, 30, 8)
            mouseRelease(drag, 30, 8)
            compare(Harness.calls("QtHandler.startMoveTrigger"), [[10, 5]])
            compare(Harness.calls("QtHandler.moveTrigger")[0], [30, 8])
            var corner = findChild(root, "bottombarResizeArea")
            mousePress(corner, 3, 4)
            mouseMove(corner, 9, 12)
            mouseRelease(corner, 9, 12)
            compare(Harness.calls("QtHandler.startResizeTrigger"), [[3, 4]])
            compare(Harness.calls("QtHandler.resizeTrigger")[0], [9, 12])
        }

        function test_platformLook_data() {
            return [
                { tag: "windows s1", platform: "windows", scale: 1, bar: true, title: true, border: 0, radius: 0, inset: 5 },
                { tag: "windows s2", platform: "windows", scale: 2, bar: true, title: true, border: 0, radius: 0, inset: 5 },
                { tag: "osx s1.5", platform: "osx", scale: 1.5, bar: true, title: true, border: 0, radius: 9, inset: 4 },
                { tag: "ios s2", platform: "ios", scale: 2, bar: false, title: false, border: 1, radius: 12, inset: 4 },
                { tag: "android s1", platform: "android", scale: 1, bar: false, title: false, border: 0, radius: 0, inset: 4 }
            ]
        }

        function test_platformLook(data) {
            Harness.setPlatformName(data.platform)
            var root = make({ pixelScaleFactor: data.scale })
            var bar = findChild(root, "bottombarRect")
            compare(bar.visible, data.bar)
            compare(bar.height, 19 * data.scale)
            compare(findChild(root, "bottombarResizeImage").width, 15 * data.scale)
            compare(findChild(root, "xaWindowTitleBar").visible, data.title)
            compare(root.border.width, data.border)
            compare(root.radius, data.radius)
            var editor = findChild(root, "commentInput")
            compare(editor.x, data.inset)
            compare(root.width - editor.x - editor.width, data.inset)
            if (data.bar)
                verify(findChild(root, "bottombarResizeImage").source.toString().indexOf(data.scale >= 2 ? "@2x.png" : "15px.png") > 0)
            Harness.grab(root, "AICommentInspector-" + data.tag.replace(" ", "-"))
        }
    }
}
