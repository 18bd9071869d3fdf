import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The quick-add line of My Day: every way of confirming hands on exactly one title, every way of
// leaving without one hands on nothing.
Item {
    id: scene
    width: 480
    height: 160

    Component {
        id: panelComponent
        XAMyDayQuickAddPanel { width: 436; height: 56 }
    }
    TextInput { id: elsewhere; y: 120; width: 100; height: 20 }

    TestCase {
        name: "XAMyDayQuickAddPanel"
        when: windowShown

        function init() {
            Harness.reset()
            // The handler stores what it is handed unless a test says otherwise.
            Harness.setReturn("QtMyDayHandler.addTaskFromMyDay", true)
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function make(properties) {
            var panel = createTemporaryObject(panelComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(panel) })
            return panel
        }

        function edit(panel) {
            mouseClick(findChild(panel, "box_"), 40, 16)
            var input = findChild(panel, "addInput_")
            verify(input.activeFocus)
            return input
        }

        function added() {
            return Harness.calls("QtMyDayHandler.addTaskFromMyDay")
        }

        function test_confirm_data() {
            return [
                { tag: "Return", how: "key", key: Qt.Key_Return },
                { tag: "keypad Enter", how: "key", key: Qt.Key_Enter },
                { tag: "ADD", how: "add" },
                { tag: "focus elsewhere", how: "focus" }
            ]
        }

        function test_confirm(data) {
            var panel = make()
            var input = edit(panel)
            typeText("Buy milk")
            if (data.how === "key")
                keyClick(data.key)
            else if (data.how === "add")
                mouseClick(findChild(panel, "addAction_"))
            else
                elsewhere.forceActiveFocus()
            compare(added(), [["Buy milk"]])
            compare(input.text, "")
            verify(panel.showPlaceholder)
            verify(findChild(panel, "placeholder_").visible)
            verify(!findChild(panel, "clearAction_").visible)
        }

        // A title the database did not take is back in the line, to be added again.
        function test_refusedTitleStays() {
            Harness.setReturn("QtMyDayHandler.addTaskFromMyDay", false)
            var panel = make()
            var input = edit(panel)
            typeText("Buy milk")
            keyClick(Qt.Key_Return)
            compare(added(), [["Buy milk"]])
            compare(input.text, "Buy milk")
            verify(!panel.showPlaceholder)
            verify(!findChild(panel, "placeholder_").visible)
        }

        function test_leaveWithoutTitle_data() {
            return [
                { tag: "Return on empty", text: "", how: "return" },
                { tag: "focus loss on empty", text: "", how: "focus" },
                { tag: "Escape", text: "Buy milk", how: "escape" },
                { tag: "X", text: "Buy milk", how: "clear" }
            ]
        }

        function test_leaveWithoutTitle(data) {
            var panel = make()
            var input = edit(panel)
            typeText(data.text)
            if (data.how === "return")
                keyClick(Qt.Key_Return)
            else if (data.how === "focus")
                elsewhere.forceActiveFocus()
            else if (data.how === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(findChild(panel, "clearAction_"))
            compare(added(), [])
            compare(input.text, "")
            verify(panel.showPlaceholder)
            // Leaving the field afterwards hands on nothing either.
            elsewhere.forceActiveFocus()
            compare(added(), [])
        }

        function test_blanksAreATitle() {
            var panel = make()
            edit(panel)
            typeText("   ")
            keyClick(Qt.Key_Return)
            compare(added(), [["   "]])
        }

        function test_clickOnAnOpenBoxKeepsTheText() {
            var panel = make()
            var input = edit(panel)
            typeText("Call")
            mouseClick(findChild(panel, "box_"), 2, 2)
            compare(input.text, "Call")
            verify(!panel.showPlaceholder)
        }

        function test_box_data() {
            return [
                { tag: "windows s1", platform: "windows", s: 1, height: 32, radius: 0, font: 12, hint: "Click to add task" },
                { tag: "windows s2", platform: "windows", s: 2, height: 64, radius: 0, font: 24, hint: "Click to add task" },
                { tag: "osx s1", platform: "osx", s: 1, height: 32, radius: 2, font: 13, hint: "Click to add task" },
                { tag: "android s1.5", platform: "android", s: 1.5, height: 48, radius: 0, font: 22, hint: "Tap to add task" }
            ]
        }

        function test_box(data) {
            Harness.setPlatformName(data.platform)
            var panel = make({ pixelScaleFactor: data.s })
            var box = findChild(panel, "box_")
            compare(box.height, data.height)
            compare(box.radius, data.radius)
            compare(box.y, 4 * data.s)
            compare(panel.baseFont.pixelSize, data.font)
            compare(findChild(panel, "placeholder_").text, data.hint)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            mouseClick(findChild(sheet.editing, "box_"), 40, 16)
            typeText("Pick up the dry cleaning")
            Harness.grab(sheet, "XAMyDayQuickAddPanel")
        }
    }

    Component {
        id: sheetComponent
        Rectangle {
            property alias editing: editingPanel
            width: 320; height: 136; color: "#1d1d1f"
            XAMyDayQuickAddPanel { x: 12; y: 12; width: 296; height: 56 }
            XAMyDayQuickAddPanel { id: editingPanel; x: 12; y: 68; width: 296; height: 56 }
        }
    }
}
