import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The inspector's attachment list and its tiles: the shown link, the commands with the uid, the
// current tile, the empty state and the wheel guard.
Item {
    id: scene
    width: 700
    height: 700

    // Names the inspector provides to the list.
    property color markerActiveColor: "#4d9ade"

    Flickable {
        id: page
        width: 400
        height: 600
        contentWidth: 400
        contentHeight: 1400
        Item { id: slot; x: 10; y: 20; width: 320; height: 220 }
    }

    Component { id: pickerComponent; PickerAttachments { anchors.fill: parent } }
    SignalSpy { id: saveAll; signalName: "saveAllAttachments" }

    TestCase {
        name: "PickerAttachments"
        when: windowShown

        function init() {
            Harness.reset()
            saveAll.clear()
            page.contentY = 0
        }

        function attachment(uid, url, name) {
            return { uid: uid, url: url, name: name || "Web Link" }
        }

        function make(list, properties) {
            var picker = createTemporaryObject(pickerComponent, slot, properties || {})
            saveAll.target = picker
            if (list !== undefined)
                picker.attachmentModel = list
            return picker
        }

        function tiles(picker) {
            var grid = findChild(picker, "attachmentGrid")
            var found = []
            for (var i = 0; i < grid.count; ++i) {
                grid.positionViewAtIndex(i, GridView.Contain)
                found.push(grid.itemAtIndex(i))
            }
            return found
        }

        function test_shownLink_data() {
            return [
                { tag: "host and path", url: "http://example.org/a/b", shown: "example.org" },
                { tag: "secure host and path", url: "https://example.org/a?b", shown: "example.org" },
                { tag: "host alone", url: "https://example.org", shown: "example.org" },
                { tag: "remainder starting with a slash", url: "http:///srv/file", shown: "/srv/file" },
                { tag: "exactly eight characters", url: "https://", shown: "https://" },
                { tag: "upper-case scheme", url: "HTTPS://example.org/a", shown: "HTTPS://example.org/a" },
                { tag: "mail link", url: "message:%3C1234@example.org%3E", shown: "message:%3C1234@example.org%3E" },
                { tag: "stored file", url: "C:\\Users\\me\\Documents\\Budget.xlsx", shown: "C:\\Users\\me\\Documents\\Budget.xlsx" },
                // A link pulled or pushed from a phone can be megabytes long: a tile shows its start.
                { tag: "long link", url: "n".repeat(1000000), shown: "n".repeat(2000) + "\u2026" },
                { tag: "long host", url: "https://" + "h".repeat(1000000) + "/a", shown: "h".repeat(2000) + "\u2026" },
                { tag: "link on lines", url: "Budget.xlsx\nsecond line", shown: "Budget.xlsx\u2026" }
            ]
        }

        function test_shownLink(data) {
            var picker = make([attachment("A1", data.url)])
            compare(findChild(tiles(picker)[0], "urlSegment").text, data.shown)
        }

        function test_commandsPassTheUid_data() {
            return [
                { tag: "open", part: "linkArea", method: "openExternalViewerForAttachment" },
                { tag: "save", part: "openButton", method: "saveAttachment" },
                { tag: "delete", part: "deleteButton", method: "removeAttachment" },
                { tag: "share on android", part: "openButton", method: "shareAttachment", platform: "android" }
            ]
        }

        function test_commandsPassTheUid(data) {
            if (data.platform)
                Harness.setPlatformName(data.platform)
            var picker = make([attachment("A1", "https://a.org"), attachment("A2", "https://b.org")], { itemIsReadOnly: false })
            var tile = tiles(picker)[0]
            mouseClick(findChild(tile, data.part), 10, 10)
            compare(Harness.calls("QtHandler." + data.method), [["A1"]])
            compare(Harness.calls("QtHandler").length, 1)
        }

        function test_currentTile_data() {
            return [
                { tag: "read-only", readOnly: true, save: true, remove: false },
                { tag: "editable", readOnly: false, save: true, remove: true }
            ]
        }

        function test_currentTile(data) {
            var picker = make([attachment("A1", "https://a.org"), attachment("A2", "https://b.org", "Image"),
                               attachment("A3", "https://c.org")], { itemIsReadOnly: data.readOnly })
            var grid = findChild(picker, "attachmentGrid")
            compare(grid.count, 3)
            compare(grid.currentIndex, 0)
            var list = tiles(picker)
            compare(list[1].height, 64)
            compare(findChild(list[0], "openButton").visible, data.save)
            compare(findChild(list[0], "deleteButton").visible, data.remove)
            compare(findChild(list[1], "openButton").visible, false)
            compare(findChild(list[1], "deleteButton").visible, false)
            compare(findChild(list[0], "separator").visible, false)
            compare(findChild(list[1], "separator").visible, true)
            verify(findChild(picker, "saveAllStrip").visible)
            verify(!findChild(picker, "emptyState").visible)
            // A click where a hidden button would be does nothing; the link still opens.
            mouseClick(findChild(list[1], "deleteButton"), 10, 10)
            compare(Harness.calls("QtHandler.removeAttachment"), [])
            grid.currentIndex = 2
            // A refreshed list makes the first tile current again.
            picker.attachmentModel = [attachment("B1", "https://d.org"), attachment("B2", "https://e.org")]
            compare(grid.currentIndex, 0)
        }

        function test_emptyList_data() {
            return [ { tag: "unset" }, { tag: "empty", list: [] } ]
        }

        function test_emptyList(data) {
            var picker = make(data.list)
            verify(findChild(picker, "emptyState").visible)
            compare(findChild(picker, "noSelectionLabel").text, "No Attachments")
            verify(!findChild(picker, "saveAllStrip").visible)
            compare(findChild(picker, "inplaceAttachmentPickerRect").x, 38)
        }

        function test_saveAllAndBackground() {
            var picker = make([attachment("A1", "https://a.org")])
            mouseClick(findChild(picker, "saveAllStrip"))
            compare(saveAll.count, 1)
            mouseClick(picker, picker.width - 10, picker.height - 10)
            compare(findChild(picker, "attachmentGrid").currentIndex, -1)
            verify(!findChild(tiles(picker)[0], "openButton").visible)
        }

        function test_fontSizePerPlatform_data() {
            return [ { tag: "windows", platform: "windows", size: 11 }, { tag: "osx", platform: "osx", size: 12 } ]
        }

        function test_fontSizePerPlatform(data) {
            Harness.setPlatformName(data.platform)
            var picker = make([attachment("A1", "https://a.org")], { pixelScaleFactor: 2 })
            compare(tiles(picker)[0].baseFontSize, data.size * 2)
        }

        function test_wheelNeverScrollsTheInspector_data() {
            return [ { tag: "two tiles", count: 2 }, { tag: "ten tiles", count: 10 } ]
        }

        function test_wheelNeverScrollsTheInspector(data) {
            var list = []
            for (var i = 0; i < data.count; ++i)
                list.push(attachment("A" + i, "https://host" + i + ".org"))
            var picker = make(list)
            mouseWheel(picker, 200, 100, 0, -120)
            mouseWheel(picker, 200, 100, 0, -120)
            wait(50)
            compare(page.contentY, 0)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var list = [attachment("A1", "https://www.example.org/docs/plan"), attachment("A2", "C:\\Users\\me\\Pictures\\venue-floor-plan-final.png", "Image"),
                        attachment("A3", "message:%3C8812@mail.example.org%3E", "Mail Link")]
            slot.width = 320 * data.scale
            slot.height = 220 * data.scale
            var light = make(list, { pixelScaleFactor: data.scale, itemIsReadOnly: false })
            Harness.grab(light, "PickerAttachments-s" + data.scale)
            var dark = make(list, { pixelScaleFactor: data.scale, itemIsReadOnly: false, color: "#2b2d31",
                                    darkBackgroundUIStyle: true, styleColor: "#55ffffff" })
            Harness.grab(dark, "PickerAttachments-dark-s" + data.scale)
            var empty = make([], { pixelScaleFactor: data.scale })
            Harness.grab(empty, "PickerAttachments-empty-s" + data.scale)
            slot.width = 320
            slot.height = 220
        }
    }
}
