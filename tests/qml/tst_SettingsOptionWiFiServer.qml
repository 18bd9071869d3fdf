import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"

// The WiFi row under its switch: what the server does, the partners with their last sync, and
// Forget, which asks the settings object for the reset that exists; the list follows its notice.
Item {
    id: scene
    width: 1100
    height: 800

    Column {
        id: host
        width: 600
        visible: false
    }

    Component { id: wifiRow; SettingsOptionWiFiServer {} }

    TestCase {
        name: "SettingsOptionWiFiServer"
        when: windowShown

        property var partners: []

        function init() {
            Harness.reset()
            partners = [ { name: "Anna's phone", lastSync: "12/1/24 9:30 AM" },
                         { name: "<b>Tablet</b> with a name far too long to stand beside its button in one line",
                           lastSync: "1/1/24 8:00 AM" } ]
            var test = this
            Harness.setReturn("QtPreferencesHandler.wifiSyncPartners", function() { return test.partners })
            host.visible = false
            host.width = 600
        }

        function show(properties) {
            var row = createTemporaryObject(wifiRow, host, properties || {})
            verify(row)
            host.visible = true
            tryVerify(function() { return Harness.settled(row.picker) })
            return row
        }

        function inside(item, row) {
            var box = item.mapToItem(row, 0, 0)
            return box.x >= 0 && box.y >= 0 && box.x + item.width <= row.width + 0.5
                && box.y + item.height <= row.height + 0.5
        }

        // Off, listening and announced or not, not started: the line says it, as plain text, and
        // the row grows by what it shows.
        function test_status_data() {
            return [
                { tag: "off", status: "" },
                { tag: "not announced", status: "Listening on port 50123, not announced: no DNS-SD daemon" },
                { tag: "announced", status: "Listening on port 50123, announced as \"Plumdeck:Win <desk>\"" },
                { tag: "not started", status: "Not started: The address is protected" },
            ]
        }

        function test_status(data) {
            partners = []
            Harness.setReturn("QtPreferencesHandler.wifiServerStatus", data.status)
            var row = show()
            var line = findChild(row, "wifiStatus")
            compare(line.visible, data.status !== "")
            compare(line.text, data.status)
            compare(line.textFormat, Text.PlainText)
            compare(row.height, 48 + row.detailsHeight)
            compare(row.detailsHeight > 0, data.status !== "")
            if (line.visible)
                verify(inside(line, row))

            // A later change shows at once.
            Harness.setReturn("QtPreferencesHandler.wifiServerStatus", "Listening on port 1, being announced")
            compare(line.text, "Listening on port 1, being announced")
            verify(line.visible)
        }

        // Every partner is shown with its last sync and a Forget button inside the row at each
        // scale and in both layouts; the names stay text and give way to the button.
        function test_partners_data() {
            return [
                { tag: "wide s1", scale: 1, width: 600 },
                { tag: "compact s1", scale: 1, width: 400 },
                { tag: "wide s1.5", scale: 1.5, width: 900 },
                { tag: "compact s2", scale: 2, width: 800 },
            ]
        }

        function test_partners(data) {
            host.width = data.width
            Harness.setReturn("QtPreferencesHandler.wifiServerStatus", "Listening on port 50123, not announced: no DNS-SD daemon")
            var row = show({ pixelScaleFactor: data.scale })
            compare(Harness.calls("QtPreferencesHandler.wifiSyncPartners").length, 1, "one read for the whole list")
            var status = findChild(row, "wifiStatus")
            var previousBottom = status.mapToItem(row, 0, status.height).y
            for (var i = 0; i < partners.length; ++i) {
                var entry = findChild(row, "wifiPartner" + i)
                verify(entry, "partner " + i)
                var name = findChild(entry, "partnerName")
                var lastSync = findChild(entry, "partnerLastSync")
                var forget = findChild(entry, "forgetPartnerButton")
                compare(name.text, partners[i].name)
                compare(name.textFormat, Text.PlainText)
                compare(lastSync.text, "Last sync: " + partners[i].lastSync)
                verify(inside(entry, row), "partner " + i + " inside the row")
                verify(inside(forget, row))
                verify(name.x + name.width <= forget.x, "the name gives way to the button")
                verify(lastSync.x + lastSync.width <= forget.x)
                verify(entry.mapToItem(row, 0, 0).y >= previousBottom, "below what comes before")
                previousBottom = entry.mapToItem(row, 0, entry.height).y
            }
            compare(findChild(row, "wifiPartner" + partners.length), null)
            Harness.grab(row, "SettingsOptionWiFiServer-" + data.tag)
        }

        // A list that could not be read says so, inside the row, until a read works again.
        function test_unreadablePartners() {
            partners = []
            Harness.setReturn("QtPreferencesHandler.wifiSyncPartnersError", "The devices synced with could not be read from the library.")
            var row = show({ pixelScaleFactor: 1.5 })
            var line = findChild(row, "wifiPartnersError")
            verify(line.visible)
            compare(line.text, "The devices synced with could not be read from the library.")
            compare(line.textFormat, Text.PlainText)
            verify(inside(line, row))
            Harness.setReturn("QtPreferencesHandler.wifiSyncPartnersError", "")
            verify(!line.visible)
        }

        // Forget asks for the reset of that partner; the list is read again when the settings
        // object says it changed, and a row made on a hidden page reads once it is shown.
        function test_forget() {
            var row = createTemporaryObject(wifiRow, host)
            compare(Harness.calls("QtPreferencesHandler.wifiSyncPartners").length, 0, "hidden: nothing read")
            host.visible = true
            tryVerify(function() { return Harness.settled(row.picker) })
            compare(Harness.calls("QtPreferencesHandler.wifiSyncPartners").length, 1)

            var forget = findChild(findChild(row, "wifiPartner1"), "forgetPartnerButton")
            tryVerify(function() { return Harness.settled(forget) })
            mouseClick(forget, forget.width / 2, forget.height / 2)
            compare(Harness.calls("QtPreferencesHandler.defaultResetSyncWithPartnerRequested"), [[partners[1].name]])

            var before = row.height
            partners = [ partners[0] ]
            QtPreferencesHandler.wifiSyncPartnersChanged()
            compare(Harness.calls("QtPreferencesHandler.wifiSyncPartners").length, 2)
            compare(findChild(row, "wifiPartner1"), null)
            tryVerify(function() { return row.height < before })
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0, "the switch is left alone")
        }
    }
}
