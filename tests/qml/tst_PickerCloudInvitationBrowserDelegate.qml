import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Widgets"

// One invitation row: its status marker and the buttons each status offers, the member type cell,
// the answers it reports, and the in-row question before a removal.
Item {
    id: scene
    width: 400
    height: 300

    property real s: 1

    // A list of one model each: ListModel keeps one type per role.
    Component {
        id: listComponent
        GridView {
            id: invitationList
            width: 330 * scene.s
            height: 200 * scene.s
            cellWidth: width
            cellHeight: 48 * scene.s
            model: ListModel {}
            delegate: PickerCloudInvitationBrowserDelegate {
                id: row
                width: invitationList.cellWidth
                height: invitationList.cellHeight
                pixelScaleFactor: scene.s
                onClicked: {
                    invitationList.currentIndex = index
                    row.selection = true
                }
            }
        }
    }
    SignalSpy { id: accepted; signalName: "acceptInvitation" }
    SignalSpy { id: declined; signalName: "declineInvitation" }
    SignalSpy { id: removed; signalName: "removeInvitation" }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "PickerCloudInvitationBrowserDelegate"
        when: windowShown

        function init() {
            Harness.reset()
            scene.s = 1
            for (var spy of [accepted, declined, removed, clicked])
                spy.clear()
        }

        function rows(elements) {
            var list = createTemporaryObject(listComponent, scene)
            for (var i = 0; i < elements.length; ++i)
                list.model.append(elements[i])
            list.forceLayout()
            var made = []
            for (var j = 0; j < elements.length; ++j)
                made.push(list.itemAtIndex(j))
            for (var spy of [accepted, declined, removed, clicked])
                spy.target = made[0]
            return made
        }

        function invitation(status, extra) {
            var element = { status: status, name: "Plan <b>B</b>", invitedby: "ann@example.org", membertype: "0",
                            aisyncmembers_uid: "M1", targetdbname: "db7" }
            for (var key in extra)
                element[key] = extra[key]
            return element
        }

        function shown(row, name) {
            var part = findChild(row, name)
            verify(part, name)
            return part.visible
        }

        function test_status_data() {
            return [
                { tag: "UNVERIFIED", status: "UNVERIFIED", colour: "#757575", buttons: ["acceptButton", "declineButton"] },
                { tag: "ACCEPTED", status: "ACCEPTED", colour: "#00a93c", buttons: ["deleteButton"] },
                { tag: "DECLINED", status: "DECLINED", colour: "#d70000", buttons: ["deleteButton"] },
                { tag: "VERIFIED", status: "VERIFIED", colour: "white", buttons: ["confirmDeleteButton", "confirmCancelButton"] },
                { tag: "other", status: "PENDING", colour: "white", buttons: [] },
                { tag: "empty", status: "", colour: "white", buttons: [] },
            ]
        }

        function test_status(data) {
            var row = rows([invitation(data.status)])[0]
            verify(Qt.colorEqual(findChild(row, "memberStatusMarker").color, data.colour))
            for (var name of ["acceptButton", "declineButton", "deleteButton", "confirmDeleteButton", "confirmCancelButton"])
                compare(shown(row, name), data.buttons.indexOf(name) >= 0, name)
            // A verified invitation opens asking: its second line and member type give way.
            compare(shown(row, "memberEmail"), data.status !== "VERIFIED")
            compare(shown(row, "memberRoleText"), data.status !== "VERIFIED")
            compare(findChild(row, "memberName").text, "Plan <b>B</b>")
            compare(findChild(row, "memberName").textFormat, Text.PlainText)
        }

        function test_geometry_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        // Accept and decline side by side at the right end; the accept button covers the role cell.
        function test_geometry(data) {
            scene.s = data.scale
            var s = data.scale
            var row = rows([invitation("UNVERIFIED")])[0]
            var right = function(name) { var p = findChild(row, name); return row.width - p.mapToItem(row, p.width, 0).x }
            compare(right("acceptButton"), 63 * s)
            compare(findChild(row, "acceptButton").width, 62 * s)
            compare(right("declineButton"), 1 * s)
            compare(findChild(row, "declineButton").height, 47 * s)
            compare(right("memberRole"), 64 * s)
            compare(findChild(row, "memberRole").width, 34 * s)
            compare(findChild(row, "memberBrowserDelegateColumn").width, row.width - 101 * s)
            compare(findChild(row, "memberName").font.pixelSize, 13 * s)
            compare(findChild(row, "memberEmail").font.pixelSize, 11 * s)
            compare(row.hidpi, s < 2 ? "" : "@2x")
        }

        function test_memberType_data() {
            return [
                { tag: "0", value: 0, text: "TM" }, { tag: "'0'", value: "0", text: "TM" },
                { tag: "empty", value: "", text: "TM" }, { tag: "1", value: 1, text: "PM" },
                { tag: "'1'", value: "1", text: "PM" }, { tag: "2", value: 2, text: "" },
                { tag: "-1", value: -1, text: "" }, { tag: "'-1' (the model's)", value: "-1", text: "" },
            ]
        }

        function test_memberType(data) {
            var row = rows([invitation("ACCEPTED", { membertype: data.value })])[0]
            compare(findChild(row, "memberRoleText").text, data.text)
        }

        function test_missingMemberType() {
            var row = rows([{ status: "ACCEPTED", name: "Plan" }])[0]
            compare(findChild(row, "memberRoleText").text, "")
            compare(findChild(row, "memberEmail").text, "")
        }

        // Accept and decline report at once, without selecting the row; the row click selects.
        function test_answers() {
            var row = rows([invitation("UNVERIFIED")])[0]
            var accept = findChild(row, "acceptButton")
            mousePress(accept, 5, 5)
            verify(Qt.colorEqual(accept.color, "#0354bd"))
            mouseRelease(accept, 5, 5)
            verify(Qt.colorEqual(accept.color, "#00a93c"))
            mouseClick(findChild(row, "declineButton"), 5, 5)
            compare(accepted.count, 1)
            compare([accepted.signalArguments[0][0], accepted.signalArguments[0][1]], ["M1", "db7"])
            compare(declined.count, 1)
            compare(clicked.count, 0)
            mouseClick(row, 20, 10)
            compare(clicked.count, 1)
            verify(row.selection)
        }

        // Remove asks first; Cancel only closes the question, Confirm reports once and closes it.
        function test_removeAsks() {
            var row = rows([invitation("DECLINED")])[0]
            mouseClick(findChild(row, "deleteButton"), 5, 5)
            verify(row.displayDeleteConfirmation)
            compare(removed.count, 0)
            verify(!shown(row, "memberEmail"))
            verify(shown(row, "memberName"))
            verify(!shown(row, "deleteButton"))
            var confirm = findChild(row, "confirmDeleteButton")
            compare(confirm.mapToItem(row, 0, 0).x, 13)
            compare(confirm.mapToItem(row, 0, confirm.height).y, row.height - 8)
            compare(findChild(row, "confirmCancelButton").mapToItem(row, 0, 0).x, 155)
            mouseClick(findChild(row, "confirmCancelButton"), 5, 5)
            verify(!row.displayDeleteConfirmation)
            compare(removed.count, 0)
            mouseClick(findChild(row, "deleteButton"), 5, 5)
            mouseClick(findChild(row, "confirmDeleteButton"), 5, 5)
            compare(removed.count, 1)
            compare([removed.signalArguments[0][0], removed.signalArguments[0][1]], ["M1", "db7"])
            verify(!row.displayDeleteConfirmation)
        }

        // A verified row after Cancel shows its texts and no button at all.
        function test_verifiedCancel() {
            var row = rows([invitation("VERIFIED")])[0]
            mouseClick(findChild(row, "confirmCancelButton"), 5, 5)
            for (var name of ["acceptButton", "declineButton", "deleteButton", "confirmDeleteButton"])
                verify(!shown(row, name), name)
            verify(shown(row, "memberEmail"))
        }

        // Selecting another row leaves a question open.
        function test_selectionLeavesQuestion() {
            var made = rows([invitation("ACCEPTED"), invitation("ACCEPTED", { aisyncmembers_uid: "M2" })])
            mouseClick(findChild(made[0], "deleteButton"), 5, 5)
            mouseClick(made[1], 20, 10)
            verify(made[1].selection)
            verify(!made[0].selection)
            verify(made[0].displayDeleteConfirmation)
        }
    }
}
