import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Widgets"

// One member row of the share pop-over: status and member type, Delete on the current row only,
// the in-row question and the removal it sends to the account handler.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: listComponent
        GridView {
            id: memberList
            width: 330
            height: 200
            cellWidth: width
            cellHeight: 48
            model: ListModel {}
            delegate: PickerCloudShareMemberBrowserDelegate {
                width: memberList.cellWidth
                height: memberList.cellHeight
            }
        }
    }

    TestCase {
        name: "PickerCloudShareMemberBrowserDelegate"
        when: windowShown

        property var list: null

        function init() {
            Harness.reset()
        }

        function rows(elements) {
            list = createTemporaryObject(listComponent, scene)
            for (var i = 0; i < elements.length; ++i)
                list.model.append(elements[i])
            list.forceLayout()
            var made = []
            for (var j = 0; j < elements.length; ++j)
                made.push(list.itemAtIndex(j))
            return made
        }

        function member(uid, status, membertype) {
            return { uid: uid, status: status, name: "Ann " + uid, email: uid + "@example.org", membertype: membertype }
        }

        function shown(row, name) {
            var part = findChild(row, name)
            verify(part, name)
            return part.visible
        }

        function test_status_data() {
            return [
                { tag: "UNVERIFIED", status: "UNVERIFIED", colour: "#757575" },
                { tag: "ACCEPTED", status: "ACCEPTED", colour: "#00a93c" },
                { tag: "DECLINED", status: "DECLINED", colour: "#d70000" },
                { tag: "other", status: "VERIFIED", colour: "white" },
            ]
        }

        function test_status(data) {
            var row = rows([member("m1", data.status, "0")])[0]
            verify(Qt.colorEqual(findChild(row, "memberStatusMarker").color, data.colour))
            verify(!row.displayDeleteConfirmation)
        }

        function test_memberType_data() {
            return [
                { tag: "0", value: 0, text: "TM" }, { tag: "'0'", value: "0", text: "TM" },
                { tag: "empty", value: "", text: "TM" }, { tag: "1", value: 1, text: "PM" },
                { tag: "2", value: 2, text: "PM" }, { tag: "-1", value: -1, text: "PM" },
            ]
        }

        function test_memberType(data) {
            var row = rows([member("m1", "ACCEPTED", data.value)])[0]
            compare(findChild(row, "memberRoleText").text, data.text)
        }

        // Only the current row offers Delete; the first click selects, the second asks, Confirm
        // removes once through the handler and closes the question.
        function test_deleteAsks() {
            var made = rows([member("m1", "ACCEPTED", "0"), member("m2", "UNVERIFIED", "1")])
            var second = made[1]
            verify(!shown(second, "deleteButton"))
            mouseClick(second, 20, 10)
            compare(list.currentIndex, 1)
            verify(second.selection)
            verify(shown(second, "deleteButton"))
            verify(!shown(made[0], "deleteButton"))
            var del = findChild(second, "deleteButton")
            compare(del.width, 62)
            compare(second.width - del.mapToItem(second, del.width, 0).x, 1)
            verify(Qt.colorEqual(del.color, "#feff0000"))
            mousePress(del, 5, 5)
            verify(Qt.colorEqual(del.color, "#feff0000"))
            mouseRelease(del, 5, 5)
            verify(second.displayDeleteConfirmation)
            verify(!shown(second, "memberEmail"))
            verify(!shown(second, "memberRoleText"))
            verify(shown(second, "memberName"))
            compare(findChild(second, "confirmDeleteButton").mapToItem(second, 0, 0).x, 13)
            compare(Harness.calls("QtCloudLoginHandler.removeMember").length, 0)
            mouseClick(findChild(second, "confirmDeleteButton"), 5, 5)
            compare(Harness.calls("QtCloudLoginHandler.removeMember"), [["m2"]])
            verify(!second.displayDeleteConfirmation)
        }

        function test_cancelAndOtherRow() {
            var made = rows([member("m1", "ACCEPTED", "0"), member("m2", "ACCEPTED", "0")])
            mouseClick(findChild(made[0], "deleteButton"), 5, 5)
            mouseClick(findChild(made[0], "confirmCancelButton"), 5, 5)
            verify(!made[0].displayDeleteConfirmation)
            verify(shown(made[0], "memberEmail"))
            // Selecting another row ends the question without removing anything.
            mouseClick(findChild(made[0], "deleteButton"), 5, 5)
            mouseClick(made[1], 20, 10)
            verify(!made[0].displayDeleteConfirmation)
            verify(!shown(made[0], "deleteButton"))
            compare(Harness.calls("QtCloudLoginHandler.removeMember").length, 0)
        }
    }
}
