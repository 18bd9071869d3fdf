import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Widgets"

// One activity row: the task's name, the change at the left and its time at the right, as plain
// text, with a white marker and no buttons.
Item {
    id: scene
    width: 400
    height: 300

    property real s: 1

    Component {
        id: listComponent
        GridView {
            id: activityList
            width: 330 * scene.s
            height: 200 * scene.s
            cellWidth: width
            cellHeight: 48 * scene.s
            model: ListModel {}
            delegate: PickerCloudActivityBrowserDelegate {
                width: activityList.cellWidth
                height: activityList.cellHeight
                pixelScaleFactor: scene.s
            }
        }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "PickerCloudActivityBrowserDelegate"
        when: windowShown

        function init() {
            Harness.reset()
            clicked.clear()
            scene.s = 1
        }

        function row(element) {
            var list = createTemporaryObject(listComponent, scene)
            list.model.append(element)
            list.forceLayout()
            return list.itemAtIndex(0)
        }

        function test_row_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_row(data) {
            scene.s = data.scale
            var s = data.scale
            var item = row({ taskname: "Write <i>report</i>", changetype: "INSERT", dts: "03/02/2024 05:05", uid: "T1" })
            var name = findChild(item, "memberName")
            var change = findChild(item, "memberChangeType")
            var time = findChild(item, "memberChangeDTS")
            compare([name.text, change.text, time.text], ["Write <i>report</i>", "INSERT", "03/02/2024 05:05"])
            for (var text of [name, change, time])
                compare(text.textFormat, Text.PlainText)
            compare(change.horizontalAlignment, Text.AlignLeft)
            compare(time.horizontalAlignment, Text.AlignRight)
            // One line across the column, 15 s to 12 s in; the column is 1 s in from both edges.
            compare(change.width, time.width)
            compare(time.mapToItem(item, time.width, 0).x, item.width - 13 * s)
            compare(change.mapToItem(item, 0, 0).x, 16 * s)
            compare(change.font.pixelSize, 11 * s)
            compare(name.font.pixelSize, 13 * s)
            verify(Qt.colorEqual(findChild(item, "memberStatusMarker").color, "white"))
            verify(Qt.colorEqual(change.color, "#5291d2"))
            mouseClick(item, 30, 10)
            clicked.target = item
            mouseClick(item, 30, 10)
            compare(clicked.count, 1)
        }

        function test_emptyAndLong() {
            var item = row({ taskname: "", changetype: "UPDATE", dts: "" })
            compare(findChild(item, "memberName").text, "")
            compare(item.height, 48)
            verify(findChild(item, "rowSeparator").visible)
            var longRow = row({ taskname: new Array(40).join("long name "), changetype: "UPDATE", dts: "01/01/2024 10:00" })
            var name = findChild(longRow, "memberName")
            verify(name.truncated)
            compare(name.elide, Text.ElideRight)
        }
    }
}
