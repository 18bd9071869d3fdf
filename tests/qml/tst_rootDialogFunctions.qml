import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The dialog functions every root offers the dialog bridge: a request is filled and opened, each
// press reaches the bridge exactly once, the handler property ends at 0, and the getters read what
// the user left. The bridge is a double whose slots clear the handler property, as the real one's do.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        name: "RootDialogFunctions"
        when: windowShown

        readonly property var roots: [
            { file: "mainWindows", platform: "windows" },
            { file: "mainOSX", platform: "osx" },
            { file: "mainWindowsRT", platform: "winrt" },
            { file: "main", platform: "android" }
        ]
        readonly property var kinds: ({
            message: { dialog: "messageDialog_", handler: "messageDialogHandler", slot: "dialog" },
            input: { dialog: "textInputDialog_", handler: "messageInputHandler", slot: "input" },
            rating: { dialog: "ratingInputDialog_", handler: "messageRatingInputHandler", slot: "ratingInput" }
        })
        readonly property var buttons: ({ confirm: "Confirm", cancel: "Cancel", info: "Info" })

        function init() {
            Harness.reset()
        }

        function createRoot(file, platform, hidden) {
            Harness.setPlatformName(platform)
            var component = Qt.createComponent("qrc:/QMLUI/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var root = createTemporaryObject(component, scene, { width: 800, height: 600 })
            verify(root)
            if (hidden)
                return root
            root.visible = true
            tryVerify(function() {
                return Harness.exposed(root.contentItem) && root.contentItem.width === root.width
                        && root.contentItem.height === root.height
            })
            // The controller has a root that makes its dialogs late make them once it has drawn.
            if (root.makeDialogs)
                root.makeDialogs()
            tryVerify(function() {
                return [kinds.message, kinds.input, kinds.rating].every(function(kind) { return findChild(root, kind.dialog) })
            })
            return root
        }

        // A double of the bridge published as dialogBridge; each slot clears the handler property
        // and notes whether the dialog was still shown when the answer came.
        function attachBridge(root, kind, answers) {
            var bridge = Harness.createDouble("XAQMLHelper")
            Harness.setContextProperty("dialogBridge", bridge)
            for (var name in buttons) {
                (function(button) {
                    Harness.setReturn("dialogBridge." + kinds[kind].slot + buttons[button] + "ButtonClicked", function() {
                        answers.push({ button: button, dialogShown: findChild(root, kinds[kind].dialog).visible })
                        root[kinds[kind].handler] = 0
                    })
                })(name)
            }
            root[kinds[kind].handler] = bridge
            return findChild(root, kinds[kind].dialog)
        }

        function openRequest(root, kind) {
            if (kind === "message") {
                root.prepMessageDialog("Delete", "Delete the project?", "All its tasks go.", "Stored, not shown")
                root.showMessageDialogWithButtons("Help", "Cancel", "Delete")
            } else if (kind === "input") {
                root.prepInputDialog("Rename", "New name", "For the project", "", "Start")
                root.showInputDialogWithButtons("Help", "Cancel", "Save")
            } else {
                root.prepRatingInputDialog("Rate", "How do you like it?", "Tell us", "Rate in the store", "Your mail",
                                           "", "Your review", 3)
                root.showRatingInputDialogWithButtons("Store", "Cancel", "Rate")
            }
        }

        // A window dialog's content moves into the dialog's window when it opens.
        function press(dialog, buttonName) {
            var button = findChild(dialog.contentItem ? dialog.contentItem : dialog, buttonName)
            verify(button, buttonName)
            tryVerify(function() { return button.visible && button.width > 0 && Harness.settled(button) })
            mouseClick(button)
        }

        function test_eachPressReachesTheBridgeOnce_data() {
            var rows = []
            for (var r = 0; r < roots.length; ++r) {
                for (var kind in kinds) {
                    for (var button in buttons)
                        rows.push({ tag: roots[r].file + " " + kind + " " + button, file: roots[r].file,
                                    platform: roots[r].platform, kind: kind, button: button })
                }
            }
            return rows
        }

        function test_eachPressReachesTheBridgeOnce(data) {
            var root = createRoot(data.file, data.platform)
            var answers = []
            var dialog = attachBridge(root, data.kind, answers)
            openRequest(root, data.kind)
            tryVerify(function() { return dialog.visible })
            if (data.kind === "rating")
                press(dialog, "dialogStar5")
            Harness.grab(root.contentItem, "rootDialog-" + data.file + "-" + data.kind)

            press(dialog, "dialog" + buttons[data.button] + "Button")

            compare(answers.length, 1, JSON.stringify(answers))
            compare(answers[0].button, data.button)
            compare(Harness.calls("dialogBridge").length, 1)
            compare(root[kinds[data.kind].handler], 0)
            tryVerify(function() { return !dialog.visible })
            // The store root answers an info press of the text dialog before it closes it; every
            // in-window dialog closes first otherwise.
            if (data.file === "mainWindowsRT" || data.file === "main")
                compare(answers[0].dialogShown, data.file === "mainWindowsRT" && data.kind === "input" && data.button === "info")

            if (data.kind === "input")
                compare(root.inputGetLastValue(), "Start")
            if (data.kind === "rating") {
                compare(root.ratingInputGetLastRatingValue(), 5)
                compare(root.ratingInputGetLastReplyValue(), "")
                compare(root.ratingInputGetLastRateOnAppStoreValue(), false)
            }
        }

        function test_pressWithoutRequestReachesNoBridge_data() {
            return roots.map(function(root) { return { tag: root.file, file: root.file, platform: root.platform } })
        }

        function test_pressWithoutRequestReachesNoBridge(data) {
            var root = createRoot(data.file, data.platform)
            var dialog = findChild(root, "ratingInputDialog_")
            root.showRatingInputDialogWithButtons("", "Cancel", "Rate")
            tryVerify(function() { return dialog.visible })
            // The send takes a star.
            press(dialog, "dialogStar5")
            press(dialog, "dialogConfirmButton")
            tryVerify(function() { return !dialog.visible })
        }

        function test_keysAnswerTheWindowDialogs_data() {
            return [
                { tag: "message Return", kind: "message", key: Qt.Key_Return, button: "confirm", typed: "" },
                { tag: "message Escape", kind: "message", key: Qt.Key_Escape, button: "cancel", typed: "" },
                { tag: "input Enter after typing", kind: "input", key: Qt.Key_Enter, button: "confirm", typed: "Xy" },
                { tag: "rating Escape", kind: "rating", key: Qt.Key_Escape, button: "cancel", typed: "" }
            ]
        }

        function test_keysAnswerTheWindowDialogs(data) {
            var root = createRoot("mainWindows", "windows")
            var answers = []
            var dialog = attachBridge(root, data.kind, answers)
            openRequest(root, data.kind)
            // Keys reach the dialog once its window has the focus.
            tryVerify(function() { return dialog.contentItem.activeFocus })
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            keyClick(data.key)
            compare(answers.length, 1)
            compare(answers[0].button, data.button)
            tryVerify(function() { return !dialog.visible })
            if (data.kind === "input")
                compare(root.inputGetLastValue(), "Start" + data.typed)
        }

        function test_frameCloseAnswersCancelOnce_data() {
            var rows = []
            var files = ["mainWindows", "mainOSX"]
            for (var f = 0; f < files.length; ++f) {
                for (var kind in kinds)
                    rows.push({ tag: files[f] + " " + kind, file: files[f], platform: f === 0 ? "windows" : "osx", kind: kind })
            }
            return rows
        }

        function test_frameCloseAnswersCancelOnce(data) {
            var root = createRoot(data.file, data.platform)
            var answers = []
            var dialog = attachBridge(root, data.kind, answers)
            openRequest(root, data.kind)
            tryVerify(function() { return dialog.visible && dialog.contentItem.Window.window
                                          && Harness.exposed(dialog.contentItem) })
            dialog.contentItem.Window.window.close()
            tryVerify(function() { return answers.length > 0 })
            wait(50)
            compare(answers.length, 1, JSON.stringify(answers))
            compare(answers[0].button, "cancel")
            compare(Harness.calls("dialogBridge").length, 1)
            compare(root[kinds[data.kind].handler], 0)
            verify(!dialog.visible)
        }

        // Where no window manager places it, the dialog's window stands over the window that asked.
        function test_dialogWindowStandsOverItsOwner_data() {
            return [ { tag: "message", kind: "message" }, { tag: "input", kind: "input" }, { tag: "rating", kind: "rating" } ]
        }

        function test_dialogWindowStandsOverItsOwner(data) {
            var root = createRoot("mainWindows", "windows")
            root.x = 40
            root.y = 30
            var dialog = attachBridge(root, data.kind, [])
            openRequest(root, data.kind)
            tryVerify(function() { return dialog.visible && Harness.exposed(dialog.contentItem) })
            var dialogWindow = dialog.contentItem.Window.window
            tryCompare(dialogWindow, "x", 40 + Math.round((800 - dialogWindow.width) / 2))
            tryCompare(dialogWindow, "y", 30 + Math.round((600 - dialogWindow.height) / 3))
            dialog.close()
        }

        // The desktop root makes its dialogs once shown; one the bridge asks for before that is made at
        // once, answers the handler set before it was made, and follows the window afterwards.
        function test_dialogAskedForBeforeTheWindowShows_data() {
            return [ { tag: "message", kind: "message" }, { tag: "input", kind: "input" }, { tag: "rating", kind: "rating" } ]
        }

        function test_dialogAskedForBeforeTheWindowShows(data) {
            var root = createRoot("mainWindows", "windows", true)
            var answers = []
            compare(attachBridge(root, data.kind, answers), null)
            openRequest(root, data.kind)
            var dialog = findChild(root, kinds[data.kind].dialog)
            verify(dialog)
            tryVerify(function() { return dialog.visible })
            if (data.kind === "rating")
                press(dialog, "dialogStar5")
            press(dialog, "dialogConfirmButton")
            compare(answers.length, 1, JSON.stringify(answers))
            compare(answers[0].button, "confirm")
            compare(root[kinds[data.kind].handler], 0)
            tryVerify(function() { return !dialog.visible })

            verify(dialog.wideDisplaySize)
            root.width = 460
            verify(!dialog.wideDisplaySize)
            root.pixelScaleFactor = 2
            compare(dialog.pixelScaleFactor, 2)

            // Made later with the others, the early dialog stays the one that answered.
            root.makeDialogs()
            for (var kind in kinds)
                verify(findChild(root, kinds[kind].dialog), kind)
            verify(findChild(root, kinds[data.kind].dialog) === dialog)
        }

        function test_ratingRequestKeepsTheReviewAndEmptiesTheReply() {
            var root = createRoot("mainWindows", "windows")
            var dialog = findChild(root, "ratingInputDialog_")
            dialog.reviewValue = "Fast and calm"
            dialog.replyValue = "old@example.org"
            root.prepRatingInputDialog("Rate", "How do you like it?", "Tell us", "Store", "Your mail", "", "Review", 4)
            compare(root.ratingInputGetLastReplyValue(), "")
            compare(root.ratingInputGetLastReviewValue(), "Fast and calm")
            compare(root.ratingInputGetLastRatingValue(), 4)
            // The bridge's own opening keeps the dialog's labels.
            root.showRatingInputDialogWithDefaultButtons()
            tryVerify(function() { return dialog.visible })
            compare(dialog.confirmButtonLabel, "Rate")
            compare(dialog.cancelButtonLabel, "Cancel")
            compare(dialog.infoButtonLabel, "")
            dialog.close()
        }

        function test_wideDialogs_data() {
            return [
                { tag: "460 at 1", width: 460, scale: 1, wide: false },
                { tag: "461 at 1", width: 461, scale: 1, wide: true },
                { tag: "920 at 2", width: 920, scale: 2, wide: false },
                { tag: "921 at 2", width: 921, scale: 2, wide: true }
            ]
        }

        function test_wideDialogs(data) {
            var root = createRoot("mainWindows", "windows", true)
            root.pixelScaleFactor = data.scale
            root.width = data.width
            // A hidden window makes its dialogs when the bridge fills them.
            root.prepMessageDialog("", "", "", "")
            root.prepInputDialog("", "", "", "", "")
            root.prepRatingInputDialog("", "", "", "", "", "", "", 0)
            compare(findChild(root, "messageDialog_").wideDisplaySize, data.wide)
            compare(findChild(root, "textInputDialog_").wideDisplaySize, data.wide)
            compare(findChild(root, "ratingInputDialog_").wideDisplaySize, data.wide)
        }
    }
}
