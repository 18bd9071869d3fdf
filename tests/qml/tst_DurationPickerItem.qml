import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// A step row of a scrolling step list, in a list like the progress picker's.
Item {
    id: scene
    width: 400
    height: 400

    Component {
        id: listComponent
        ListView {
            id: steps
            width: 280
            height: 260
            currentIndex: 0
            model: ListModel {
                ListElement { label: "00% - Not started" }
                ListElement { label: "05% - Started" }
                ListElement { label: "10% - Ongoing" }
            }
            delegate: DurationPickerItem {
                objectName: "step" + index
                parentListView: steps
                highlightInterval: steps.highlightInterval
            }
            property int highlightInterval: 200
        }
    }

    TestCase {
        name: "DurationPickerItem"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(interval) {
            var list = createTemporaryObject(listComponent, scene, { highlightInterval: interval })
            tryVerify(function() { return Harness.settled(findChild(list, "step2")) })
            return list
        }

        // The current row is white and larger; the others grey, 52 high.
        function test_look() {
            var list = make(200)
            var current = findChild(list, "step0")
            var other = findChild(list, "step1")
            compare(current.height, 52)
            compare(current.width, 280)
            verify(Qt.colorEqual(findChild(current, "label").color, "white"))
            compare(findChild(current, "label").font.pixelSize, 17)
            verify(Qt.colorEqual(findChild(other, "label").color, "#acadac"))
            compare(findChild(other, "label").font.pixelSize, 15)
            compare(findChild(other, "label").text, "05% - Started")
        }

        // A short click keeps the dark flash for the whole interval, then it fades; the row becomes
        // current.
        function test_shortClick() {
            var list = make(300)
            var row = findChild(list, "step2")
            mouseClick(row)
            compare(list.currentIndex, 2)
            verify(row.pressed)
            tryCompare(row, "pressed", false)
            tryCompare(findChild(row, "pressHighlight"), "opacity", 0)
        }

        // Held longer than the interval, the flash stays until the release.
        function test_hold() {
            var list = make(20)
            var row = findChild(list, "step1")
            mousePress(row)
            wait(60)
            verify(row.pressed)
            tryCompare(findChild(row, "pressHighlight"), "opacity", 0.3)
            mouseRelease(row)
            verify(!row.pressed)
            compare(list.currentIndex, 1)
        }

        // The current row takes no click and shows no flash.
        function test_currentRow() {
            var list = make(200)
            var row = findChild(list, "step0")
            mouseClick(row)
            verify(!row.pressed)
            compare(list.currentIndex, 0)
        }
    }
}
