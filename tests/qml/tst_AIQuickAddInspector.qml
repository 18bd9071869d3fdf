import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The quick-add scene against its native window (a recording double): adding hands title and note
// over once, clearing empties the fields and drops the pending reminder and contexts, the tabs
// switch their panels, and keys that reach the root close the window or do nothing.
Item {
    id: scene
    width: 520
    height: 480

    TestCase {
        name: "AIQuickAddInspector"
        when: windowShown

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function init() {
            Harness.reset()
            Harness.useScene("quickAdd")
        }

        function make(properties) {
            var component = Qt.createComponent("qrc:/QMLUI/AIQuickAddInspector.qml")
            compare(component.status, Component.Ready, component.errorString())
            var props = properties || {}
            props.width = 500
            props.height = 470
            var root = createTemporaryObject(component, scene, props)
            verify(root)
            tryVerify(function() { return Harness.settled(root) })
            return root
        }

        function typeTitle(root, title) {
            var input = findChild(root, "titleInput")
            mouseClick(findChild(input, "box_"), 40, 16)
            typeText(title)
            return input
        }

        function test_addHandsTitleAndNoteOverOnce_data() {
            return [ { tag: "Add button", how: "button" }, { tag: "Return in the title", how: "return" } ]
        }

        function test_addHandsTitleAndNoteOverOnce(data) {
            var root = make()
            var input = typeTitle(root, "Buy milk")
            var note = findChild(root, "commentInput")
            if (data.how === "button")
                mouseClick(findChild(root, "addButton"))
            else
                keyClick(Qt.Key_Return)
            var calls = Harness.calls("QtHandler.quickAddTaskRequested")
            compare(calls.length, 1)
            compare(calls[0][0], "Buy milk")
            compare(calls[0][1], note.text)
            verify(calls[0][1].indexOf("<html>") >= 0)
            compare(Harness.calls("QtHandler.closeAllPicker").length >= 1, true)
            // The native side clears; until it does, the fields keep what was typed.
            compare(input.text, "Buy milk")
        }

        function test_clearEmptiesFieldsAndDropsReminderAndContexts() {
            var root = make()
            var input = typeTitle(root, "Call Ann")
            findChild(root, "commentInput").text = "A note"
            findChild(root, "detailsPanel").selectTab(1)
            var closed = Harness.calls("QtHandler.closeAllPicker").length
            root.doOp("clear", "")
            compare(input.text, "")
            compare(findChild(root, "commentInput").text.indexOf("A note"), -1)
            compare(Harness.calls("QtHandler.closeAllPicker").length, closed + 1)
            compare(Harness.calls("QtHandler.removeQuickAddTemps").length, 1)
            compare(Harness.calls("QtHandler.dateChanged"), [["review_dt", ""]])
            // The selected tab stays.
            verify(findChild(root, "tab1").isSelected)
            verify(findChild(root, "tabPanelForReview_").visible)
            // An unknown operation only closes the pickers.
            root.doOp("sort", "")
            compare(Harness.calls("QtHandler.closeAllPicker").length, closed + 2)
            compare(Harness.calls("QtHandler.quickAddTaskRequested").length, 0)
        }

        // After an add the native side clears the placeholder contexts; a context list on screen
        // must show them unticked, or the next task looks as if it kept them.
        function test_clearReloadsTheContextListOnScreen() {
            var root = make()
            findChild(root, "detailsPanel").selectTab(2)
            var before = Harness.calls("QtHandler.filterDisplayContentBy").length
            root.doOp("clear", "")
            var calls = Harness.calls("QtHandler.filterDisplayContentBy")
            compare(calls.length, before + 1)
            compare(calls[before], ["pickerContextInlinePicker_", "", "", true])
            verify(findChild(root, "tab2").isSelected)
        }

        function test_selectTab_data() {
            return [
                { tag: "note", tab: 0, selected: [true, false, false], panels: [true, false, false] },
                { tag: "reminder", tab: 1, selected: [false, true, false], panels: [false, true, false] },
                { tag: "context", tab: 2, selected: [false, false, true], panels: [false, false, true] },
                // An unknown tab unselects all and leaves the panels as they were (the Note panel).
                { tag: "unknown", tab: 9, selected: [false, false, false], panels: [true, false, false] }
            ]
        }

        function test_selectTab(data) {
            var root = make()
            var panel = findChild(root, "detailsPanel")
            panel.selectTab(data.tab)
            var panels = ["tabPanelForComment_", "tabPanelForReview_", "tabPanelForContext_"]
            for (var i = 0; i < 3; ++i) {
                compare(findChild(root, "tab" + i).isSelected, data.selected[i], "tab" + i)
                compare(findChild(root, panels[i]).visible, data.panels[i], panels[i])
            }
            compare(Harness.calls("QtHandler.closeAllPicker").length >= 1, true)
        }

        function test_tabClickAndContextReload() {
            var root = make()
            var before = Harness.calls("QtHandler.filterDisplayContentBy").length
            mouseClick(findChild(root, "tab2"))
            verify(findChild(root, "tabPanelForContext_").visible)
            var calls = Harness.calls("QtHandler.filterDisplayContentBy")
            compare(calls.length, before + 1)
            compare(calls[before], ["pickerContextInlinePicker_", "", "", true])
            // Leaving the tab reloads the list as well.
            mouseClick(findChild(root, "tab0"))
            compare(Harness.calls("QtHandler.filterDisplayContentBy").length, before + 2)
        }

        function test_reminderFooterAndRemove() {
            var root = make()
            findChild(root, "detailsPanel").selectTab(1)
            var remove = findChild(root, "removeLabel")
            var footer = findChild(root, "footerLabel")
            verify(!remove.visible)
            compare(footer.text, "No Reminder")
            // The native window writes back what it accepted.
            root.itemSQLDTS = "2026-12-24 09:00:00 +0100"
            verify(remove.visible)
            verify(footer.text.indexOf("Reminder on ") === 0, footer.text)
            var before = Harness.calls("QtHandler.dateChanged").length
            mouseClick(findChild(root, "removeLabelMouseArea"))
            var calls = Harness.calls("QtHandler.dateChanged")
            compare(calls.length, before + 1)
            compare(calls[before], ["review_dt", "", false])
            compare(root.itemSQLDTS, "")
            verify(!remove.visible)
            compare(footer.text, "No Reminder")
        }

        function test_keysAtTheRoot_data() {
            return [
                { tag: "Escape", key: Qt.Key_Escape, hides: 1 },
                { tag: "keypad Enter", key: Qt.Key_Enter, hides: 0 }
            ]
        }

        function test_keysAtTheRoot(data) {
            var root = make()
            root.forceActiveFocus()
            keyClick(data.key)
            compare(Harness.calls("QtHandler.hide").length, data.hides)
            compare(Harness.calls("QtHandler.quickAddTaskRequested").length, 0)
        }

        function test_escapeInTheTitleClearsOnlyTheTitle() {
            var root = make()
            var input = typeTitle(root, "Draft")
            keyClick(Qt.Key_Escape)
            compare(input.text, "")
            compare(Harness.calls("QtHandler.hide").length, 0)
        }

        // The ribbon of the note asks the handler to close its pickers; this window has none.
        function test_noteRibbonClicksRaiseNoError() {
            var root = make()
            var ribbon = findChild(root, "ribbonBarForNotes")
            verify(ribbon)
            tryVerify(function() { return ribbon.width > 0 && Harness.settled(ribbon) })
            mouseClick(ribbon, ribbon.width - 4, 4)
            mouseClick(ribbon, ribbon.width / 2, 10)
            QtHandler.closeAllPickers()
            compare(Harness.calls("QtHandler.closeAllPickers").length >= 1, true)
        }

        // The tag before the window names the project is in the user's language too.
        function test_projectTagLanguage_data() {
            return [ { tag: "German", lang: "de", text: "Hinzufügen zu: Eingang" },
                     { tag: "French", lang: "fr", text: "Ajouter à\u00a0: Boîte de réception" } ]
        }

        function test_projectTagLanguage(data) {
            Harness.setLanguage(data.lang)
            compare(findChild(make({}), "projectTagText").text, data.text)
        }

        function test_projectTagAndStyles_data() {
            return [
                { tag: "window s1", popover: false, scale: 1 },
                { tag: "window s2", popover: false, scale: 2 },
                { tag: "pop-over s1.5", popover: true, scale: 1.5 }
            ]
        }

        function test_projectTagAndStyles(data) {
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            var root = make({ pickerShowHandle: data.popover })
            compare(findChild(root, "projectTagText").text, "Add to: Inbox")
            root.setProjectTitle("Garden")
            compare(findChild(root, "projectTagText").text, "Add to: Garden")
            // A name from an import of a megabyte: only its start is laid out.
            var imported = "Garden " + new Array(70001).join("shed and fence ")
            root.setProjectTitle(imported)
            compare(findChild(root, "projectTagText").text, "Add to: " + imported.substr(0, 2000) + "\u2026")
            root.setProjectTitle("Garden")
            compare(findChild(root, "xaWindowTitleBar").visible, !data.popover)
            compare(findChild(root, "topPanel").anchors.topMargin, data.popover ? 0 : 21 * data.scale)
            compare(findChild(root, "addButton").width, 128 * data.scale)
            compare(findChild(root, "titlePanel").height, 48 * data.scale)
            var title = findChild(root, "titleInput")
            verify(Qt.colorEqual(title.textColor, data.popover ? "black" : "white"))
            verify(Qt.colorEqual(root.footerColor, data.popover ? "#909090" : "#141414"))
            verify(Qt.colorEqual(findChild(root, "popOver_").fillColor, data.popover ? "#444444" : "transparent"))
            Harness.grab(root, "AIQuickAddInspector-" + (data.popover ? "popover" : "window") + "-s" + data.scale)
        }
    }
}
