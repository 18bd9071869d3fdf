import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The protection-level pop-over: the loaded level on the wheel, Set and Remove through the footer.
Item {
    id: scene
    width: 800
    height: 500

    Component {
        id: popoverComponent
        PickerSecurityLevel {
            visible: false
            direction: 2
            width: 380
            height: 232
            pointToX: 420
            pointToY: 100
            y: 52
            title: "Set Protection Level"
            displayTitle: true
        }
    }

    TestCase {
        name: "PickerSecurityLevel"
        when: windowShown

        function init() {
            Harness.reset()
        }

        // The frame's links; the content's own hidden bar has links of the same names.
        function clickChild(item, name) {
            var child = findChild(findChild(item, "pickerFooter"), name)
            mouseClick(child, child.width / 2, child.height / 2)
        }

        function test_setAndRemove_data() {
            return [
                { tag: "set as loaded", load: 3, turn: undefined, set: 3 },
                { tag: "turned to 5", load: 3, turn: 5, set: 5 },
                { tag: "loaded 0", load: 0, turn: undefined, set: 0 },
                { tag: "stored 7 as it is", load: 7, row: 6, turn: undefined, set: 7 }
            ]
        }

        function test_setAndRemove(data) {
            var popover = createTemporaryObject(popoverComponent, scene)
            popover.loadProtectionLevel(data.load)
            popover.visible = true
            var content = findChild(popover, "protectionPicker_")
            var wheel = findChild(content, "securityTumblerColumn")
            var loadedRow = data.row !== undefined ? data.row : data.load
            compare(wheel.currentIndex, loadedRow)
            compare(findChild(content, "buttonBar").visible, false)
            compare(findChild(content, "securityPickerTumbler").x, 0)
            if (data.turn !== undefined)
                wheel.currentIndex = data.turn
            clickChild(popover, "setLabel")
            compare(Harness.calls("QtHandler.selectedItemProtectionLevelChanged"), [[data.set]])
            // Remove stores 0 whatever the wheel shows; the wheel and the loaded level stay.
            verify(findChild(findChild(popover, "pickerFooter"), "removeLabel").visible)
            clickChild(popover, "removeLabel")
            compare(Harness.calls("QtHandler.selectedItemProtectionLevelChanged"), [[data.set], [0]])
            compare(wheel.currentIndex, data.turn !== undefined ? data.turn : loadedRow)
            compare(popover.protectionLevel, data.load)
            verify(popover.visible)
        }
    }
}
