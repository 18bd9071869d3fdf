import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The share pop-over: which page each key shows, the checks of the invite form and what a passed
// invitation sends and resets, and the alert box that follows the handler's message.
Item {
    id: scene
    width: 700
    height: 600

    Component {
        id: pickerComponent
        PickerCloudShare { x: 20; y: 20; width: 330; height: 464 }
    }
    ListModel {
        id: members
        ListElement { uid: "M1"; status: "ACCEPTED"; name: "Ann"; email: "ann@example.org"; membertype: "0" }
        ListElement { uid: "M2"; status: "UNVERIFIED"; name: "Bob"; email: "bob@example.org"; membertype: "1" }
    }
    SignalSpy { id: invited; signalName: "inviteButtonPressed" }
    Component { id: signInSpy; SignalSpy { signalName: "signInRequested" } }

    TestCase {
        name: "PickerCloudShare"
        when: windowShown

        property var picker: null

        function init() {
            Harness.reset()
            invited.clear()
        }

        function make(properties) {
            picker = createTemporaryObject(pickerComponent, scene, properties || {})
            invited.target = picker
            return picker
        }

        function part(name) {
            var found = findChild(picker, name)
            verify(found, name)
            return found
        }

        function pages() {
            return ["page1", "page2", "page3", "page4"].filter(function(name) { return part(name).visible })
        }

        function alert() {
            var box = part("inputAlertRect")
            return box.visible ? box.text : ""
        }

        function test_showPage_data() {
            return [
                { tag: "MEMBERS", token: "", key: "MEMBERS", page: "page1", back: false },
                { tag: "INVITE", token: "tok-1", key: "INVITE", page: "page2", back: true },
                { tag: "NON-SHAREABLE", token: "tok-1", key: "NON-SHAREABLE", page: "page3", back: false },
                { tag: "NOT-LOGGED-IN", token: "tok-1", key: "NOT-LOGGED-IN", page: "page4", back: false },
                { tag: "DEFAULT signed in", token: "tok-1", key: "DEFAULT", page: "page1", back: false },
                { tag: "DEFAULT signed out", token: "", key: "DEFAULT", page: "page4", back: false },
                { tag: "other key, deactivated", token: "deactivated", key: "ELSEWHERE", page: "page4", back: false },
            ]
        }

        function test_showPage(data) {
            make({ baseToken: data.token })
            compare(pages(), ["page1"])
            compare(picker.lastPage_, "MEMBERS")
            picker.showPage(data.key)
            compare(pages(), [data.page])
            compare(picker.signatureBackEnabled, data.back)
            compare(part("backArea").visible, data.back)
            compare(part("titleMouseArea").visible, data.back)
            compare(picker.lastPage_, data.key)
        }

        // Signed out, the page offers the sign-in: its button asks the host for it.
        function test_signInOffered() {
            make({ baseToken: "" })
            picker.showPage("DEFAULT")
            var button = part("signInButton")
            verify(button.visible)
            var asked = createTemporaryObject(signInSpy, scene, { target: picker })
            mouseClick(button)
            compare(asked.count, 1)
        }

        // Back from the invite form to the page before it; the form and an alert stay as they were.
        function test_backFromInvite() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org" })
            picker.showPage("NON-SHAREABLE")
            picker.showPage("INVITE")
            part("inputInviteNameTextField").text = "A"
            picker.invitePressed()
            mouseClick(part("titleMouseArea"))
            compare(pages(), ["page3"])
            compare(alert(), "Name too short.")
            picker.showPage("INVITE")
            compare(part("inputInviteNameTextField").text, "A")
        }

        function test_title_data() {
            return [
                { tag: "signed in", token: "tok-1", title: "ME@EXAMPLE.ORG" },
                { tag: "deactivated", token: "deactivated", title: "BRINDLEWAX NIMBO5" },
                { tag: "signed out", token: "", title: "BRINDLEWAX NIMBO5" },
            ]
        }

        function test_title(data) {
            make({ baseToken: data.token, baseEmail: "me@example.org" })
            compare(part("titleText").text, data.title)
        }

        function test_inviteChecks_data() {
            return [
                { tag: "name of 2", name: "Al", email: "al@example.org", alert: "Name too short." },
                { tag: "name of 2, bad address", name: "Al", email: "x", alert: "Name too short." },
                { tag: "5 characters with @ and dot", name: "Ann", email: "a@b.c", alert: "Email not valid." },
                { tag: "no at sign", name: "Ann", email: "ann.example.org", alert: "Email not valid." },
                { tag: "no dot", name: "Ann", email: "ann@example", alert: "Email not valid." },
                { tag: "dot before at, at last", name: "Ann", email: "a.bcd@", sent: true },
                { tag: "own address, other case", name: "Ann", email: "ME@example.ORG", alert: "Invitation to self." },
                { tag: "own address with a blank", name: "Ann", email: " me@example.org", sent: true },
                { tag: "already a member", name: "Ann", email: "ANN@example.org", shared: true, alert: "Already invited." },
                { tag: "passes", name: "Cid", email: "cid@example.org", sent: true },
            ]
        }

        function test_inviteChecks(data) {
            make({ baseToken: "tok-1", baseEmail: "me@example.org", memberModel: members })
            Harness.setReturn("QtCloudLoginHandler.isCurrentProjectSharedForMember", !!data.shared)
            mouseClick(part("inviteButton"))
            compare(pages(), ["page2"])
            part("inputInviteEmailTextField").text = data.email
            part("inputInviteNameTextField").text = data.name
            mouseClick(part("memberTypeButton_"), 250, 20)
            compare(picker.memberType, 1)
            mouseClick(part("inviteNowButton"))
            compare(alert(), data.sent ? "" : data.alert)
            compare(invited.count, data.sent ? 1 : 0)
            if (data.sent) {
                compare([invited.signalArguments[0][0], invited.signalArguments[0][1], invited.signalArguments[0][2]],
                        [data.name, data.email, 1])
                // Cleared, back to Team Member, the members shown.
                compare(part("inputInviteNameTextField").text, "")
                compare(part("inputInviteEmailTextField").text, "")
                compare(picker.memberType, 0)
                compare(part("memberTypeButton_").segmentSelected, 0)
                compare(pages(), ["page1"])
            } else {
                compare(pages(), ["page2"])
                compare(part("inputInviteEmailTextField").text, data.email)
            }
            var asked = Harness.calls("QtCloudLoginHandler.isCurrentProjectSharedForMember")
            compare(asked.length, data.sent || data.shared ? 1 : 0)
        }

        // The invitation page takes the typing into its address field as it opens.
        function test_inviteTakesTheTyping() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org" })
            picker.showPage("INVITE")
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_X)
            compare(part("inputInviteEmailTextField").text, "ax")
        }

        function test_returnInvites() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org" })
            picker.showPage("INVITE")
            part("inputInviteEmailTextField").text = "cid@example.org"
            part("inputInviteNameTextField").text = "Cid"
            part("inputInviteEmailTextField").setFocus()
            keyClick(Qt.Key_Tab)
            verify(findChild(part("inputInviteNameTextField"), "inputField").activeFocus)
            keyClick(Qt.Key_Return)
            compare(invited.count, 1)
            compare(invited.signalArguments[0][2], 0)
        }

        // A failure the handler reports while it takes the invitation shows on the invite form, which
        // keeps what was typed.
        function test_inviteFailureShows() {
            make({ baseToken: "tok-1", baseEmail: "me@example.org", memberModel: members })
            picker.inviteButtonPressed.connect(function() { picker.baseLoginMessage = "The invitation could not be saved." })
            picker.showPage("INVITE")
            part("inputInviteEmailTextField").text = "cid@example.org"
            part("inputInviteNameTextField").text = "Cid"
            mouseClick(part("memberTypeButton_"), 250, 20)
            mouseClick(part("inviteNowButton"))
            compare(invited.count, 1)
            compare(alert(), "The invitation could not be saved.")
            // The form stays as typed, to be sent again.
            compare(pages(), ["page2"])
            compare(part("inputInviteNameTextField").text, "Cid")
            compare(part("inputInviteEmailTextField").text, "cid@example.org")
            compare(picker.memberType, 1)
        }

        // The handler's message shows on any page until an empty one; the box grows to the left.
        function test_messageBox() {
            make({ baseToken: "tok-1" })
            picker.baseLoginMessage = "Short"
            var box = part("inputAlertRect")
            var shortWidth = box.width
            compare(alert(), "Short")
            compare(box.mapToItem(part("selectionRect"), box.width, box.height).y, part("selectionRect").height - 130)
            picker.showPage("NON-SHAREABLE")
            compare(alert(), "Short")
            picker.baseLoginMessage = "A much longer message from the account handler"
            verify(box.width > shortWidth)
            compare(box.mapToItem(part("selectionRect"), box.width, 0).x, part("selectionRect").width - 9)
            compare(part("inputAlertRectText").textFormat, Text.PlainText)
            picker.baseLoginMessage = ""
            compare(alert(), "")
        }

        function test_memberList() {
            make({ baseToken: "tok-1", memberModel: members })
            var list = part("memberList")
            list.forceLayout()
            compare(list.count, 2)
            compare(list.cellHeight, 48)
            compare(list.mapToItem(part("page1"), 0, 0).y, 43)
            compare(part("page1").height - list.height - 43, 76)
            compare(findChild(list.itemAtIndex(1), "memberRoleText").text, "PM")
        }

        function test_scrolledPageKeepsNoGap_data() {
            var rows = []
            for (var s of [1, 1.5]) {
                // 160: the least the main window gives the pop-over.
                for (var h of [464, 160]) {
                    rows.push({ tag: "invite " + h + " s" + s, s: s, h: h, key: "INVITE", top: "memberTypeButton_",
                                button: "inviteNowButton" })
                    rows.push({ tag: "not logged in " + h + " s" + s, s: s, h: h, key: "NOT-LOGGED-IN", top: "notLoggedInText",
                                button: "signInButton" })
                }
            }
            return rows
        }

        // A page scrolled in a short pop-over shows its button right after its rows, and all of it can
        // be reached; at its full height it keeps its layout and does not scroll.
        function test_scrolledPageKeepsNoGap(data) {
            make({ width: 330 * data.s, height: data.h * data.s, naturalHeight: 464 * data.s, pixelScaleFactor: data.s,
                   baseToken: "tok-1" })
            picker.showPage(data.key)
            var scroll = part("contentScroll_")
            var area = part("contentArea_")
            var top = part(data.top)
            var button = part(data.button)
            // A text stands in the middle of its room: its lines end half the spare room above its foot.
            var topBottom = top.mapToItem(area, 0, 0).y + top.height
                    - (data.top === "notLoggedInText" ? (top.height - top.implicitHeight) / 2 : 0)
            var gap = button.mapToItem(area, 0, 0).y - topBottom
            if (data.h === 464) {
                verify(!scroll.interactive)
                compare(scroll.contentHeight, scroll.height)
                verify(gap > 40 * data.s, "the page's own room: " + gap)
            } else {
                verify(scroll.interactive)
                verify(gap <= 12 * data.s + 1, "gap " + gap)
            }
            verify(button.mapToItem(area, 0, button.height).y <= scroll.contentHeight + 0.5)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var keys = ["MEMBERS", "INVITE", "NON-SHAREABLE", "NOT-LOGGED-IN"]
            for (var i = 0; i < keys.length; ++i) {
                make({ width: 330 * data.scale, height: 464 * data.scale, pixelScaleFactor: data.scale,
                       baseToken: "tok-1", baseEmail: "me@example.org", memberModel: members })
                picker.showPage(keys[i])
                Harness.grab(picker, "PickerCloudShare-" + keys[i] + "-s" + data.scale)
            }
        }
    }
}
