import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// One invitation row in a list like the activity pop-over's (memberList), answering through the
// window's QtHandler (the cloud activity scene).
Item {
    id: scene
    width: 420
    height: 400

    Component {
        id: listComponent
        GridView {
            id: memberList
            width: 380
            height: 300
            cellWidth: width
            cellHeight: 48
            currentIndex: -1
            model: ListModel {}
            delegate: AICloudActivityMemberBrowserDelegate {
                objectName: "row" + index
                width: memberList.cellWidth
                height: memberList.cellHeight
            }
        }
    }

    TestCase {
        name: "AICloudActivityMemberBrowserDelegate"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("cloudActivity")
        }

        function invitation(status, membertype) {
            return { name: "Garden", invitedby: "ann@example.org", status: status, membertype: membertype,
                     aisyncmembers_uid: "M-1", targetdbname: "db_ann", invited: "", accessuid: "" }
        }

        // The list with the given rows; returns it with its first row.
        function make(rows) {
            var list = createTemporaryObject(listComponent, scene)
            rows.forEach(function(row) { list.model.append(row) })
            tryVerify(function() { return findChild(list, "row" + (rows.length - 1)) !== null })
            var row = findChild(list, "row0")
            tryVerify(function() { return Harness.settled(row) })
            return { list: list, row: row }
        }

        function shown(row, name) {
            var item = findChild(row, name)
            verify(item, name)
            return item.visible
        }

        // Marker, buttons and lines by status; a verified invitation opens like any other row.
        function test_states_data() {
            return [
                { tag: "unverified", status: "UNVERIFIED", marker: "#757575", answers: true, remove: false },
                { tag: "accepted", status: "ACCEPTED", marker: "#00a93c", answers: false, remove: true },
                { tag: "declined", status: "DECLINED", marker: "#d70000", answers: false, remove: true },
                { tag: "verified", status: "VERIFIED", marker: "white", answers: false, remove: false },
                { tag: "lower case", status: "accepted", marker: "white", answers: false, remove: false }
            ]
        }

        function test_states(data) {
            var row = make([invitation(data.status, 0)]).row
            verify(Qt.colorEqual(findChild(row, "memberStatusMarker").color, data.marker))
            compare(shown(row, "acceptButton"), data.answers)
            compare(shown(row, "declineButton"), data.answers)
            compare(shown(row, "deleteButton"), data.remove)
            compare(shown(row, "confirmDeleteButton"), false)
            compare(shown(row, "memberEmail"), true)
            compare(findChild(row, "memberName").text, "Garden")
            compare(findChild(row, "memberEmail").text, "ann@example.org")
            compare(findChild(row, "memberRoleText").text, "TM")
        }

        function test_memberType_data() {
            return [ { tag: "0", type: 0, badge: "TM" }, { tag: "text 1", type: "1", badge: "PM" },
                     { tag: "from the cloud", type: "-1", badge: "" }, { tag: "5", type: 5, badge: "" } ]
        }

        function test_memberType(data) {
            compare(findChild(make([invitation("UNVERIFIED", data.type)]).row, "memberRoleText").text, data.badge)
        }

        // Accept and decline name the invitation and leave the row as the model shows it.
        function test_answers() {
            var made = make([invitation("UNVERIFIED", 0), invitation("UNVERIFIED", 1)])
            mouseClick(findChild(made.row, "acceptButton"))
            mouseClick(findChild(made.row, "declineButton"))
            compare(Harness.calls("QtHandler.acceptInvitation"), [["M-1", "db_ann"]])
            compare(Harness.calls("QtHandler.declineInvitation"), [["M-1", "db_ann"]])
            verify(shown(made.row, "acceptButton"))
            compare(made.list.currentIndex, -1)

            // A click elsewhere on the row makes it the list's current row.
            var second = findChild(made.list, "row1")
            mouseClick(second, 60, 20)
            compare(made.list.currentIndex, 1)
            verify(second.selection)
            verify(!made.row.selection)
        }

        // Remove asks inside the row; cancel and confirm both close the question.
        function test_remove() {
            var row = make([invitation("ACCEPTED", 1)]).row
            mouseClick(findChild(row, "deleteButton"))
            verify(shown(row, "confirmDeleteButton"))
            verify(!shown(row, "memberEmail"))
            verify(!shown(row, "memberRoleText"))
            verify(!shown(row, "deleteButton"))
            mouseClick(findChild(row, "confirmCancelButton"))
            verify(!shown(row, "confirmDeleteButton"))
            verify(shown(row, "deleteButton"))
            compare(Harness.calls("QtHandler.removeInvitation"), [])

            mouseClick(findChild(row, "deleteButton"))
            mouseClick(findChild(row, "confirmDeleteButton"))
            compare(Harness.calls("QtHandler.removeInvitation"), [["M-1", "db_ann"]])
            verify(!shown(row, "confirmDeleteButton"))
            verify(shown(row, "memberEmail"))
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var made = make([invitation("UNVERIFIED", "0"), invitation("ACCEPTED", "1"), invitation("DECLINED", "-1"),
                             invitation("VERIFIED", "0"), invitation("ACCEPTED", "0")])
            var last = findChild(made.list, "row4")
            tryVerify(function() { return Harness.settled(findChild(last, "deleteButton")) })
            mouseClick(findChild(last, "deleteButton"))
            mouseClick(findChild(made.list, "row1"), 60, 20)
            Harness.grab(made.list, "AICloudActivityMemberBrowserDelegate")
        }
    }
}
