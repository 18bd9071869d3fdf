import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The cloud activity pop-over in the window a host would load it into (the cloud activity scene):
// the invitation model and the sign-in message as context values, the window as QtHandler.
Item {
    id: scene
    width: 700
    height: 560

    Component {
        id: popOverComponent
        AICloudActivity { width: 330; height: 464 }
    }
    ListModel { id: invitations }

    TestCase {
        name: "AICloudActivity"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("cloudActivity")
            invitations.clear()
        }

        function open(values) {
            for (var name in values)
                Harness.setContextProperty(name, values[name])
            var popOver = createTemporaryObject(popOverComponent, scene)
            tryVerify(function() { return Harness.settled(popOver) })
            return popOver
        }

        function addInvitations(count) {
            for (var i = 0; i < count; ++i)
                invitations.append({ name: "Project " + i, invitedby: "ann@example.org", status: "UNVERIFIED",
                                     membertype: "-1", aisyncmembers_uid: "M-" + i, targetdbname: "db_ann" })
        }

        function test_pages() {
            var popOver = open({})
            verify(findChild(popOver, "page1").visible)
            verify(!findChild(popOver, "page2").visible)
            popOver.showPage("NOT-LOGGED-IN")
            verify(!findChild(popOver, "page1").visible)
            verify(findChild(popOver, "page2").visible)
            popOver.showPage("SIGNUP")
            verify(findChild(popOver, "page2").visible)
            popOver.showPage("INVITATIONS")
            verify(findChild(popOver, "page1").visible)
        }

        // The header counts the model's rows; a model without a count, or none, has no invitations.
        // German and French say one invitation in the singular.
        function test_header_data() {
            return [ { tag: "three", rows: 3, header: "3 INVITATIONS" }, { tag: "empty", rows: 0, header: "NO INVITATIONS" },
                     { tag: "no model", rows: -1, header: "NO INVITATIONS" },
                     { tag: "no count", rows: -2, header: "NO INVITATIONS" },
                     { tag: "German one", lang: "de", rows: 1, initial: "EINLADUNGEN", header: "1 EINLADUNG" },
                     { tag: "German three", lang: "de", rows: 3, initial: "EINLADUNGEN", header: "3 EINLADUNGEN" },
                     { tag: "French one", lang: "fr", rows: 1, header: "1 INVITATION" } ]
        }

        function test_header(data) {
            Harness.setLanguage(data.lang || "")
            addInvitations(Math.max(0, data.rows))
            var model = data.rows === -1 ? null : data.rows === -2 ? ["a", "b"] : invitations
            var popOver = open({ invitationModel: model })
            var header = findChild(popOver, "pageHeaderInvitations")
            compare(header.text, data.initial || "INVITATIONS")
            popOver.updateHeader()
            compare(header.text, data.header)
        }

        // The list shows one row per invitation; a click makes a row current and its answers reach
        // the window.
        function test_list() {
            addInvitations(12)
            var popOver = open({ invitationModel: invitations })
            var list = findChild(popOver, "memberList")
            compare(list.count, 12)
            verify(list.contentHeight > list.height)
            list.currentIndex = -1
            tryVerify(function() { return list.itemAtIndex(1) !== null && Harness.settled(list.itemAtIndex(1)) })
            var row = list.itemAtIndex(1)
            mouseClick(row, 40, 20)
            compare(list.currentIndex, 1)
            mouseClick(findChild(row, "acceptButton"))
            compare(Harness.calls("QtHandler.acceptInvitation"), [["M-1", "db_ann"]])
        }

        // The host's sign-in message in a red box sized to the text, 130 above the bottom and 9 in
        // from the right; shown as plain text.
        function test_alert() {
            var popOver = open({ qtBaseLoginMessage: "" })
            var box = findChild(popOver, "inputAlertRect")
            var text = findChild(popOver, "inputAlertRectText")
            verify(!box.visible)
            Harness.setContextProperty("qtBaseLoginMessage", "<b>Server</b> not reachable")
            verify(box.visible)
            compare(text.text, "<b>Server</b> not reachable")
            compare(text.textFormat, Text.PlainText)
            compare(box.width, text.paintedWidth + 10)
            var corner = box.mapToItem(popOver, box.width, box.height)
            compare(popOver.width - corner.x, 9)
            compare(popOver.height - corner.y, 130)
            Harness.setContextProperty("qtBaseLoginMessage", "")
            verify(!box.visible)
        }

        function test_focusLoss() {
            var popOver = open({})
            Harness.setContextProperty("qtWindowGotFocus", "0")
            compare(Harness.calls("QtHandler.hide").length, 1)
            Harness.setContextProperty("qtWindowGotFocus", "1")
            compare(Harness.calls("QtHandler.hide").length, 1)
        }

        function test_handleSide_data() {
            return [ { tag: "hidden", show: false, direction: 3, margins: [0, 0, 0, 0] },
                     { tag: "top", show: true, direction: 1, margins: [8, 0, 0, 0] },
                     { tag: "left", show: true, direction: 3, margins: [0, 0, 16, 0] },
                     { tag: "right", show: true, direction: 4, margins: [0, 0, 0, 16] } ]
        }

        function test_handleSide(data) {
            var content = findChild(open({ qtPickerShowHandle: data.show, qtPickerDirection: data.direction }), "popOverContent")
            compare([content.anchors.topMargin, content.anchors.bottomMargin, content.anchors.leftMargin,
                     content.anchors.rightMargin], data.margins)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            invitations.append({ name: "Garden", invitedby: "ann@example.org", status: "UNVERIFIED", membertype: "0",
                                 aisyncmembers_uid: "M-1", targetdbname: "db_ann" })
            invitations.append({ name: "Kitchen", invitedby: "bob@example.org", status: "ACCEPTED", membertype: "1",
                                 aisyncmembers_uid: "M-2", targetdbname: "db_bob" })
            invitations.append({ name: "Office move", invitedby: "cy@example.org", status: "DECLINED", membertype: "-1",
                                 aisyncmembers_uid: "M-3", targetdbname: "db_cy" })
            Harness.setContextProperty("qtPickerShowHandle", true)
            Harness.setContextProperty("qtPickerDirection", 1)
            Harness.setContextProperty("invitationModel", invitations)
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            sheet.first.updateHeader()
            sheet.second.showPage("NOT-LOGGED-IN")
            Harness.setContextProperty("qtBaseLoginMessage", "Not signed in")
            Harness.grab(sheet, "AICloudActivity")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                property alias first: firstPopOver
                property alias second: secondPopOver
                AICloudActivity { id: firstPopOver; width: 330; height: 464 }
                AICloudActivity { id: secondPopOver; width: 330; height: 464 }
            }
        }
    }
}
