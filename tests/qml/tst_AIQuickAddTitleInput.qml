import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The quick-add title line: a placeholder until clicked, then an input that announces the title on
// Return or keypad Enter and empties itself on Escape or its clear action.
Item {
    id: scene
    width: 480
    height: 120

    Component {
        id: inputComponent
        AIQuickAddTitleInput {
            width: 460
            height: 40
            focus: true
        }
    }
    SignalSpy { id: addTask; signalName: "addTask" }

    TestCase {
        name: "AIQuickAddTitleInput"
        when: windowShown

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function init() {
            Harness.reset()
            addTask.clear()
        }

        function make(properties) {
            var input = createTemporaryObject(inputComponent, scene, properties || {})
            addTask.target = input
            tryVerify(function() { return Harness.settled(input) })
            return input
        }

        function edit(input) {
            mouseClick(findChild(input, "box_"), 40, 16)
            return findChild(input, "addInput_")
        }

        function test_placeholderTakesNoKeysUntilClicked() {
            var input = make()
            verify(findChild(input, "placeholder_").visible)
            verify(!findChild(input, "clearAction_").visible)
            keyClick(Qt.Key_A)
            compare(input.text, "")

            var line = edit(input)
            verify(!input.showPlaceholder)
            verify(line.activeFocus)
            verify(findChild(input, "clearAction_").visible)
            keyClick(Qt.Key_A)
            compare(input.text, "a")
        }

        function test_returnAndEnterAnnounceOnce_data() {
            return [ { tag: "Return", key: Qt.Key_Return }, { tag: "keypad Enter", key: Qt.Key_Enter } ]
        }

        function test_returnAndEnterAnnounceOnce(data) {
            var input = make()
            edit(input)
            typeText("Milk")
            keyClick(data.key)
            compare(addTask.count, 1)
            compare(input.text, "Milk")
            verify(!input.showPlaceholder)
            // Also on an empty line: the handler refuses it with a message.
            input.text = ""
            verify(!input.showPlaceholder)
            keyClick(data.key)
            compare(addTask.count, 2)
        }

        function test_escapeAndClearActionEmptyTheLine_data() {
            return [ { tag: "Escape", how: "key" }, { tag: "X", how: "click" }, { tag: "Escape on empty", how: "empty" } ]
        }

        function test_escapeAndClearActionEmptyTheLine(data) {
            var input = make()
            edit(input)
            if (data.how !== "empty")
                typeText("Call Ann")
            if (data.how === "click")
                mouseClick(findChild(input, "clearActionMouseArea_"))
            else
                keyClick(Qt.Key_Escape)
            compare(input.text, "")
            verify(input.showPlaceholder)
            compare(addTask.count, 0)
        }

        function test_sizesFollowTheScale_data() {
            return [
                { tag: "windows s1", platform: "windows", scale: 1, font: 12 },
                { tag: "windows s1.5", platform: "windows", scale: 1.5, font: 18 },
                { tag: "windows s2", platform: "windows", scale: 2, font: 24 },
                { tag: "osx s2", platform: "osx", scale: 2, font: 26 },
                { tag: "android s1", platform: "android", scale: 1, font: 15 }
            ]
        }

        function test_sizesFollowTheScale(data) {
            Harness.setPlatformName(data.platform)
            var input = make({ pixelScaleFactor: 1 })
            input.pixelScaleFactor = data.scale
            compare(input.baseFont.pixelSize, data.font)
            var box = findChild(input, "box_")
            compare(box.height, 32 * data.scale)
            compare(box.radius, data.platform === "osx" ? 2 * data.scale : 0)
            compare(findChild(input, "clearAction_").width, 24 * data.scale)
            compare(findChild(input, "placeholder_").text,
                    data.platform === "android" ? "Tap to add task" : "Click to add task")
        }

        function test_derivedColoursFollowTheTextColour() {
            var input = make({ textColor: "black" })
            verify(Qt.colorEqual(input.placeholderColor, "#88000000"))
            verify(Qt.colorEqual(input.borderColor, "#40000000"))
            verify(Qt.colorEqual(input.boxFillColor, "#14000000"))
        }
    }
}
