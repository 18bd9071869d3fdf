import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"

// The Network page: the manual rows by the proxy mode and the login, the text rows' store on a
// confirmed edit, and the notice where no secret service keeps the password.
Item {
    id: scene
    width: 900
    height: 900

    property int navLayoutWidth: 300

    Item {
        id: host
        width: 600
        height: 900
        visible: false
    }

    Component { id: network; SettingsPanelNetwork { anchors.fill: parent } }

    TestCase {
        name: "SettingsPanelNetwork"
        when: windowShown

        property var store: ({})

        function init() {
            Harness.reset()
            store = {}
            var test = this
            var read = function(key, fallback) { return key in test.store ? test.store[key] : fallback }
            var write = function(key, value) { test.store[key] = value }
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", read)
            Harness.setReturn("QtPreferencesHandler.setIntForSettings", write)
            Harness.setReturn("QtPreferencesHandler.getStringFromSettings", read)
            Harness.setReturn("QtPreferencesHandler.setStringForSettings", write)
            Harness.setReturn("QtPreferencesHandler.secretServiceAvailable", true)
            host.visible = false
        }

        function showPage() {
            var page = createTemporaryObject(network, host, { wideLayoutMode: true, autoLayoutEnabled: false })
            host.visible = true
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            return page
        }

        function shown(page) {
            var rows = []
            var children = page.optionsColumn.children
            for (var i = 0; i < children.length; ++i) {
                if (children[i].visible)
                    rows.push(children[i].objectName === "passwordStorageNotice" ? "notice" : children[i].label)
            }
            return rows
        }

        function row(page, label) {
            var children = page.optionsColumn.children
            for (var i = 0; i < children.length; ++i) {
                if (children[i].label === label)
                    return children[i]
            }
            fail("no row " + label)
        }

        function clickSegment(item, index) {
            var segment = findChild(item.picker, "segment" + index)
            tryVerify(function() { return Harness.settled(segment) })
            mouseClick(segment, segment.width / 2, segment.height / 2)
        }

        function notifications() {
            return Harness.calls("QtPreferencesHandler.defaultNetworkSettingsChanged").length
        }

        readonly property var manualRows: ["Proxy Settings", "Proxy Server", "", "Manual Proxy Configuration",
                                           "Proxy Type", "Proxy Address", "Proxy Port", "Requires Login"]

        // The rows each mode shows, with the values stored.
        function test_rowsByMode_data() {
            return [
                { tag: "nothing stored: system", stored: {}, rows: ["Proxy Settings", "Proxy Server"], mode: 1 },
                { tag: "disabled", stored: { networkUseSystemProxy: 0 }, rows: ["Proxy Settings", "Proxy Server"], mode: 0 },
                { tag: "unknown mode", stored: { networkUseSystemProxy: 3 }, rows: ["Proxy Settings", "Proxy Server"], mode: 3 },
                { tag: "manual", stored: { networkUseSystemProxy: 2 }, rows: manualRows, mode: 2 },
                { tag: "manual with login", stored: { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1 },
                  rows: manualRows.concat(["Proxy User", "Proxy Password"]), mode: 2 },
                { tag: "login without manual", stored: { networkUseSystemProxy: 1, networkManualProxyConnectionNeedsAuthentication: 1 },
                  rows: ["Proxy Settings", "Proxy Server"], mode: 1 },
                { tag: "login of another value", stored: { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 2 },
                  rows: manualRows, mode: 2 },
            ]
        }

        function test_rowsByMode(data) {
            store = data.stored
            var page = showPage()
            compare(shown(page), data.rows)
            compare(row(page, "Proxy Server").currentProxySelection, data.mode)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0)
            compare(notifications(), 0)
        }

        // Picking "Manual" shows the manual rows with their stored values; "Disabled" hides them and
        // keeps what is stored.
        function test_manualAndLogin() {
            store = { networkManualProxyConnectionAddress: "proxy.example.org", networkManualProxyConnectionPort: "3128",
                      networkManualProxyConnectionUser: "alice", networkManualProxyConnectionPassword: "pw" }
            var page = showPage()
            clickSegment(row(page, "Proxy Server"), 2)
            compare(store.networkUseSystemProxy, 2)
            compare(notifications(), 1)
            compare(shown(page), manualRows)
            compare(row(page, "Proxy Address").text, "proxy.example.org")
            compare(row(page, "Proxy Port").text, "3128")

            clickSegment(row(page, "Requires Login"), 1)
            compare(store.networkManualProxyConnectionNeedsAuthentication, 1)
            compare(notifications(), 2)
            compare(shown(page), manualRows.concat(["Proxy User", "Proxy Password"]))
            compare(row(page, "Proxy User").text, "alice")
            compare(row(page, "Proxy Password").text, "pw")
            compare(row(page, "Proxy Password").field.echoMode, TextInput.Password)
            compare(Harness.calls("QtPreferencesHandler.secretServiceAvailable").length, 1)

            clickSegment(row(page, "Proxy Server"), 0)
            compare(shown(page), ["Proxy Settings", "Proxy Server"])
            compare(store.networkManualProxyConnectionAddress, "proxy.example.org")
            compare(store.networkManualProxyConnectionNeedsAuthentication, 1)
            compare(Harness.calls("QtPreferencesHandler.setStringForSettings").length, 0)
        }

        // Without a secret service the page says where the password stays.
        function test_noSecretService() {
            Harness.setReturn("QtPreferencesHandler.secretServiceAvailable", false)
            store = { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1 }
            var page = showPage()
            compare(shown(page), manualRows.concat(["Proxy User", "Proxy Password", "notice"]))
        }

        // An edit is stored as typed when confirmed by Return or by leaving the field, with one
        // notification; Escape stores nothing and shows the stored text again.
        function test_textRows_data() {
            return [
                { tag: "address, Return", label: "Proxy Address", key: "networkManualProxyConnectionAddress", typed: "abc", end: "return", stored: "abc" },
                { tag: "port", label: "Proxy Port", key: "networkManualProxyConnectionPort", typed: "3128", end: "return", stored: "3128" },
                { tag: "highest port", label: "Proxy Port", key: "networkManualProxyConnectionPort", typed: "65535", end: "return", stored: "65535" },
                { tag: "user, leaving the field", label: "Proxy User", key: "networkManualProxyConnectionUser", typed: "bob", end: "leave", stored: "bob" },
                { tag: "password emptied", label: "Proxy Password", key: "networkManualProxyConnectionPassword", typed: "", end: "return", stored: "" },
                { tag: "address, Escape", label: "Proxy Address", key: "networkManualProxyConnectionAddress", typed: "xyz", end: "escape" },
            ]
        }

        function test_textRows(data) {
            store = { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1 }
            store[data.key] = "before"
            var page = showPage()
            var textRow = row(page, data.label)
            compare(textRow.text, "before")
            mouseClick(textRow.field, 10, textRow.field.height / 2)
            tryVerify(function() { return textRow.field.isEditing })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            compare(Harness.calls("QtPreferencesHandler.setStringForSettings").length, 0, "typing stores nothing")
            if (data.end === "return")
                keyClick(Qt.Key_Return)
            else if (data.end === "escape")
                keyClick(Qt.Key_Escape)
            else
                mouseClick(row(page, "Proxy Port").field, 10, 5)
            if (data.stored === undefined) {
                compare(Harness.calls("QtPreferencesHandler.setStringForSettings"), [])
                compare(notifications(), 0)
                compare(textRow.text, "before")
            } else {
                compare(Harness.calls("QtPreferencesHandler.setStringForSettings"), [[data.key, data.stored]])
                compare(notifications(), 1)
                compare(textRow.text, data.stored)
            }
        }

        // An edit the settings file does not take is not announced and stays in the field, while the
        // page says why; a store that lands afterwards is announced and the reason goes.
        function test_editNotSaved() {
            store = { networkUseSystemProxy: 2, networkManualProxyConnectionAddress: "before" }
            var failure = "The setting could not be saved: the settings file cannot be written."
            Harness.setReturn("QtPreferencesHandler.setStringForSettings", function(key, value) {
                Harness.setReturn("QtPreferencesHandler.settingsWriteFailure", failure)
            })
            var page = showPage()
            var address = row(page, "Proxy Address")
            var line = findChild(page, "settingsWriteFailure")
            mouseClick(address.field, 10, address.field.height / 2)
            tryVerify(function() { return address.field.isEditing })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            keyClick("x")
            keyClick(Qt.Key_Return)
            compare(Harness.calls("QtPreferencesHandler.setStringForSettings").length, 1)
            compare(notifications(), 0)
            compare(store.networkManualProxyConnectionAddress, "before")
            compare(address.text, "x")
            verify(line.visible)
            compare(line.text, failure)

            var test = this
            Harness.setReturn("QtPreferencesHandler.setStringForSettings", function(key, value) {
                test.store[key] = value
                Harness.setReturn("QtPreferencesHandler.settingsWriteFailure", "")
            })
            mouseClick(address.field, 10, address.field.height / 2)
            tryVerify(function() { return address.field.isEditing })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            keyClick("y")
            keyClick(Qt.Key_Return)
            compare(store.networkManualProxyConnectionAddress, "y")
            compare(notifications(), 1)
            verify(!line.visible)
        }

        // A port that is no number from 1 to 65535 is not stored, and the page says why; a good
        // one afterwards is stored and the reason goes. A bad port stored before is named too.
        function test_portChecked_data() {
            return [
                { tag: "letters", typed: "80a" }, { tag: "too high", typed: "99999" }, { tag: "zero", typed: "0" },
                { tag: "empty", typed: "" }, { tag: "negative", typed: "-1" },
            ]
        }

        function test_portChecked(data) {
            store = { networkUseSystemProxy: 2, networkManualProxyConnectionPort: "8080" }
            var page = showPage()
            var port = row(page, "Proxy Port")
            var refusal = findChild(page, "proxyPortRefusal")
            verify(!refusal.visible)
            mouseClick(port.field, 10, port.field.height / 2)
            tryVerify(function() { return port.field.isEditing })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            keyClick(Qt.Key_Return)
            compare(Harness.calls("QtPreferencesHandler.setStringForSettings"), [])
            compare(notifications(), 0)
            compare(store.networkManualProxyConnectionPort, "8080")
            verify(refusal.visible)
            compare(refusal.text, "The proxy port must be a number from 1 to 65535.")

            mouseClick(port.field, 10, port.field.height / 2)
            tryVerify(function() { return port.field.isEditing })
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            keyClick("1")
            keyClick(Qt.Key_Return)
            compare(store.networkManualProxyConnectionPort, "1")
            verify(!refusal.visible)
        }

        function test_badPortStoredBefore() {
            store = { networkUseSystemProxy: 2, networkManualProxyConnectionPort: "70000" }
            var page = showPage()
            verify(findChild(page, "proxyPortRefusal").visible)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            Harness.setReturn("QtPreferencesHandler.secretServiceAvailable", false)
            store = { networkUseSystemProxy: 2, networkManualProxyConnectionNeedsAuthentication: 1,
                      networkManualProxyConnectionAddress: "proxy.example.org", networkManualProxyConnectionPort: "3128",
                      networkManualProxyConnectionUser: "alice", networkManualProxyConnectionPassword: "secret" }
            var page = showPage()
            Harness.grab(page, "SettingsPanelNetwork-manual-login")
        }
    }
}
