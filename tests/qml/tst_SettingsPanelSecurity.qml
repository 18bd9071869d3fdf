import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"

// The Security page's flow: opening the fields, the checks at saving, and what each outcome shows.
Item {
    id: scene
    width: 900
    height: 700

    property int navLayoutWidth: 300

    Item {
        id: host
        width: 600
        height: 700
        visible: false
    }

    Component { id: security; SettingsPanelSecurity { anchors.fill: parent } }

    TestCase {
        name: "SettingsPanelSecurity"
        when: windowShown

        // The stored password (in clear here: the double stands for the hash) and whether writes fail.
        property var stored: undefined
        property bool readOnly: false

        function init() {
            Harness.reset()
            stored = undefined
            readOnly = false
            var test = this
            Harness.setReturn("QtPreferencesHandler.getStringFromSettings", function(key, fallback) {
                return key === "PWLevel99" && test.stored !== undefined ? "stored-value" : fallback
            })
            Harness.setReturn("QtPreferencesHandler.authenticatePasswordForLevel", function(password, level) {
                return level === 99 && test.stored !== undefined && password === test.stored
            })
            Harness.setReturn("QtPreferencesHandler.setPasswordForLevel", function(password, level) {
                if (test.readOnly)
                    return false
                test.stored = password === "" ? undefined : password
                return true
            })
            host.visible = false
            host.height = 700
        }

        function showPage() {
            var page = createTemporaryObject(security, host, { wideLayoutMode: true, autoLayoutEnabled: false })
            host.visible = true
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            return page
        }

        function part(page, name) {
            var item = findChild(page, name)
            verify(item, name)
            return item
        }

        function press(item) {
            tryVerify(function() { return Harness.settled(item) })
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function shownRows(page) {
            return ["settingsOptionOldPassword", "settingsOptionNewPassword1", "settingsOptionNewPassword2",
                    "settingsOptionSave"].filter(function(name) { return part(page, name).visible })
        }

        function test_flow_data() {
            return [
                { tag: "none set", stored: undefined, current: "", first: "new-password", second: "new-password",
                  status: "Password updated.", saved: "new-password", title: "Change Password" },
                { tag: "set, right current", stored: "old-password", current: "old-password", first: "new-password",
                  second: "new-password", status: "Password updated.", saved: "new-password", title: "Change Password" },
                { tag: "wrong current", stored: "old-password", current: "old-passwort", first: "new-password",
                  second: "new-password", status: "Current password does not match." },
                { tag: "empty current", stored: "old-password", current: "", first: "new-password",
                  second: "new-password", status: "Current password does not match." },
                { tag: "mismatch by case", stored: undefined, current: "", first: "new-password", second: "New-password",
                  status: "Password confirmation does not match." },
                { tag: "mismatch by a space", stored: "old-password", current: "old-password", first: "new-password",
                  second: "new-password ", status: "Password confirmation does not match." },
                { tag: "too short", stored: undefined, current: "", first: "short", second: "short",
                  status: "The new password needs at least 8 characters." },
                { tag: "both empty removes it", stored: "old-password", current: "old-password", first: "", second: "",
                  status: "Password updated.", saved: "", title: "Set Password" },
                { tag: "unwritable settings", stored: "old-password", current: "old-password", first: "new-password",
                  second: "new-password", readOnly: true,
                  status: "The password could not be saved: the settings cannot be written." },
            ]
        }

        function test_flow(data) {
            stored = data.stored
            readOnly = data.readOnly === true
            var page = showPage()
            var setOrChange = part(page, "settingsOptionSetOrChange")
            var button = part(setOrChange, "settingsButton1")
            compare(button.segmentTitle, data.stored === undefined ? "Set Password" : "Change Password")
            compare(shownRows(page), [])

            press(button)
            compare(shownRows(page), data.stored === undefined
                    ? ["settingsOptionNewPassword1", "settingsOptionNewPassword2", "settingsOptionSave"]
                    : ["settingsOptionOldPassword", "settingsOptionNewPassword1", "settingsOptionNewPassword2", "settingsOptionSave"])
            verify(!button.enabled && !button.segmentSelected)
            compare(part(page, "settingsOptionStatus").text, "")
            // A press on the disabled button changes nothing.
            press(button)

            part(page, "settingsOptionOldPassword").text = data.current
            part(page, "settingsOptionNewPassword1").text = data.first
            part(page, "settingsOptionNewPassword2").text = data.second
            press(part(part(page, "settingsOptionSave"), "savePasswordButton"))

            compare(part(page, "settingsOptionStatus").text, data.status)
            var sets = Harness.calls("QtPreferencesHandler.setPasswordForLevel")
            if (data.saved !== undefined) {
                compare(sets, [[data.saved, 99]])
                compare(shownRows(page), [])
                verify(button.enabled && button.segmentSelected)
                compare(button.segmentTitle, data.title)
            } else {
                compare(sets.length, data.readOnly ? 1 : 0)
                verify(shownRows(page).length >= 3, "the fields stay open")
                compare(part(page, "settingsOptionNewPassword1").text, data.first, "the fields keep their texts")
                verify(!button.enabled)
            }
            compare(stored, data.saved !== undefined ? (data.saved === "" ? undefined : data.saved) : data.stored)
        }

        // At scale 1.5 on a 768 pixel high screen the status line lies below the save button: each
        // outcome of a save, a repeated refusal too, is brought into sight.
        function test_statusInSight() {
            stored = "old-password"
            host.height = 768
            var page = createTemporaryObject(security, host, { wideLayoutMode: true, autoLayoutEnabled: false,
                                                               pixelScaleFactor: 1.5 })
            host.visible = true
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            press(part(part(page, "settingsOptionSetOrChange"), "settingsButton1"))
            var view = part(page, "settingsMenuScrollview")
            var status = part(page, "settingsOptionStatus")
            var inSight = function() {
                var at = status.mapToItem(view, 0, 0)
                return at.y >= 0 && at.y + status.height <= view.height + 0.5
            }
            part(page, "settingsOptionOldPassword").text = "wrong-password"
            part(page, "settingsOptionNewPassword1").text = "new-password"
            part(page, "settingsOptionNewPassword2").text = "new-password"
            var save = part(part(page, "settingsOptionSave"), "savePasswordButton")
            page.scrollTo(view.contentHeight)
            press(save)
            compare(status.text, "Current password does not match.")
            page.scrollTo(0)
            verify(!inSight())
            // The save button at the bottom of the rows in sight, the status line below them.
            page.scrollTo(save.mapToItem(page.optionsColumn, 0, 0).y + save.height - view.height)
            verify(!inSight())
            press(save)
            compare(status.text, "Current password does not match.")
            tryVerify(inSight, 1000, "the refusal is in sight")
            part(page, "settingsOptionOldPassword").text = "old-password"
            press(save)
            compare(status.text, "Password updated.")
            tryVerify(inSight, 1000, "the success is in sight")
        }

        // Whether the current password is asked is decided when saving: a password set meanwhile
        // (in the other settings window) opens its field instead of being replaced unasked.
        function test_passwordSetWhileOpen() {
            var page = showPage()
            press(part(part(page, "settingsOptionSetOrChange"), "settingsButton1"))
            verify(!part(page, "settingsOptionOldPassword").visible)
            stored = "set-elsewhere"
            part(page, "settingsOptionNewPassword1").text = "new-password"
            part(page, "settingsOptionNewPassword2").text = "new-password"
            var save = part(part(page, "settingsOptionSave"), "savePasswordButton")
            press(save)
            compare(Harness.calls("QtPreferencesHandler.setPasswordForLevel"), [])
            verify(part(page, "settingsOptionOldPassword").visible)
            compare(part(page, "settingsOptionStatus").text, "A password is set. Please enter the current password.")
            part(page, "settingsOptionOldPassword").text = "set-elsewhere"
            press(save)
            compare(Harness.calls("QtPreferencesHandler.setPasswordForLevel"), [["new-password", 99]])
        }

        // Typed text counts while the field still has the focus; it is masked, and nothing of it is logged.
        function test_typedAndMasked() {
            var page = showPage()
            press(part(part(page, "settingsOptionSetOrChange"), "settingsButton1"))
            var first = part(page, "settingsOptionNewPassword1")
            var second = part(page, "settingsOptionNewPassword2")
            compare(first.field.echoMode, TextInput.Password)
            press(first.field)
            keyClick(Qt.Key_S); keyClick(Qt.Key_E); keyClick(Qt.Key_C); keyClick(Qt.Key_R)
            keyClick(Qt.Key_E); keyClick(Qt.Key_T); keyClick(Qt.Key_Z); keyClick(Qt.Key_Z)
            compare(first.text, "secretzz")
            second.text = "secretzz"
            press(part(part(page, "settingsOptionSave"), "savePasswordButton"))
            compare(Harness.calls("QtPreferencesHandler.setPasswordForLevel"), [["secretzz", 99]])
            compare(Harness.messages().filter(function(line) { return line.indexOf("secretzz") >= 0 }), [])
        }

        // Shown again while open, the page keeps its fields and their texts.
        function test_hiddenAndShownKeepsTheFields() {
            var page = showPage()
            press(part(part(page, "settingsOptionSetOrChange"), "settingsButton1"))
            part(page, "settingsOptionNewPassword1").text = "abc"
            host.visible = false
            host.visible = true
            compare(part(page, "settingsOptionNewPassword1").text, "abc")
            verify(part(page, "settingsOptionNewPassword1").visible)
            verify(!part(part(page, "settingsOptionSetOrChange"), "settingsButton1").enabled)
        }

        function test_passwordEcho_data() {
            return [ { tag: "windows", platform: "windows", echo: TextInput.Password },
                     { tag: "ios", platform: "ios", echo: TextInput.PasswordEchoOnEdit },
                     { tag: "linux", platform: "linux", echo: TextInput.Password } ]
        }

        function test_passwordEcho(data) {
            Harness.setPlatformName(data.platform)
            var page = showPage()
            compare(part(page, "settingsOptionOldPassword").field.echoMode, data.echo)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            stored = "old-password"
            var page = showPage()
            press(part(part(page, "settingsOptionSetOrChange"), "settingsButton1"))
            part(page, "settingsOptionOldPassword").text = "wrong"
            part(page, "settingsOptionNewPassword1").text = "new-password"
            part(page, "settingsOptionNewPassword2").text = "new-password"
            press(part(part(page, "settingsOptionSave"), "savePasswordButton"))
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            Harness.grab(page, "SettingsPanelSecurity-changing")
        }
    }
}
