import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The attachments preview in the window a host would load it into (the attachments preview scene):
// the attachments and the window's values as context values, the window as QtHandler.
Item {
    id: scene
    width: 800
    height: 560

    Component {
        id: previewComponent
        AIAttachmentsPreview { width: 330; height: 260 }
    }

    TestCase {
        name: "AIAttachmentsPreview"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("attachmentsPreview")
        }

        function attachments(count) {
            var list = []
            for (var i = 0; i < count; ++i)
                list.push({ uid: "A" + i, name: "Link " + i, url: "https://example.org/doc" + i })
            return list
        }

        function open(values, scale) {
            var s = scale || 1
            Harness.setContextProperty("qtPixelScaleFactor", s)
            for (var name in values)
                Harness.setContextProperty(name, values[name])
            var preview = createTemporaryObject(previewComponent, scene, { width: 330 * s, height: 260 * s })
            tryVerify(function() { return Harness.settled(preview) })
            return preview
        }

        // English counts in one form; German and French take the count's own.
        function test_count_data() {
            return [ { tag: "none", count: 0, text: "0 attachments" }, { tag: "one", count: 1, text: "1 attachments" },
                     { tag: "three", count: 3, text: "3 attachments" },
                     { tag: "German one", lang: "de", count: 1, text: "1 Anhang" },
                     { tag: "German three", lang: "de", count: 3, text: "3 Anhänge" },
                     { tag: "French none", lang: "fr", count: 0, text: "0 pièce jointe" },
                     { tag: "French three", lang: "fr", count: 3, text: "3 pièces jointes" } ]
        }

        function test_count(data) {
            Harness.setLanguage(data.lang || "")
            var preview = open({ attachmentModel: attachments(data.count) })
            compare(findChild(preview, "topBarAttachmentCount").text, data.text)
            compare(findChild(preview, "attachmentGrid").currentIndex, -1)
        }

        // Windows metrics, a border and a 1-unit gap at each side; elsewhere wider tiles and none.
        function test_platform_data() {
            return [ { tag: "windows s1", platform: "WIN", scale: 1, cell: 312, font: 11, gap: 1 },
                     { tag: "windows s2", platform: "WIN", scale: 2, cell: 312, font: 11, gap: 1 },
                     { tag: "other s1.5", platform: "OSX", scale: 1.5, cell: 316, font: 12, gap: 0 } ]
        }

        function test_platform(data) {
            var s = data.scale
            var preview = open({ qtPlatformID: data.platform, attachmentModel: attachments(2) }, s)
            var grid = findChild(preview, "attachmentGrid")
            compare(grid.cellWidth, data.cell * s)
            compare(grid.cellHeight, 64 * s)
            tryVerify(function() { return grid.itemAtIndex(0) !== null })
            compare(grid.itemAtIndex(0).baseFontSize, data.font * s)
            var area = findChild(preview, "attachmentBrowserRect")
            compare(area.x, data.gap)
            compare(area.y, 19 * s)
            compare(preview.height - area.y - area.height, 19 * s)
            compare(findChild(preview, "xaWindowTitleBar").windowDrawBorder, data.gap === 1)
            verify(String(findChild(preview, "bottombarResizeImage").source)
                   .indexOf("PreviewCornerResizeHandle15px" + (s >= 2 ? "@2x" : "") + ".png") > 0)
        }

        // The bottom bar moves the window, its right corner resizes it, each in its own coordinates.
        function test_moveAndResize() {
            var preview = open({})
            var drag = findChild(preview, "bottombarDragArea")
            mousePress(drag, 40, 8)
            mouseMove(drag, 70, 12, -1, Qt.LeftButton)
            mouseRelease(drag, 70, 12)
            compare(Harness.calls("QtHandler.startMoveTrigger"), [[40, 8]])
            compare(Harness.calls("QtHandler.moveTrigger"), [[70, 12]])
            compare(drag.width, preview.width - 15)
            var corner = findChild(preview, "bottombarResizeArea")
            mousePress(corner, 5, 5, Qt.RightButton)
            mouseRelease(corner, 5, 5, Qt.RightButton)
            mousePress(corner, 5, 6)
            mouseMove(corner, 25, 30, -1, Qt.LeftButton)
            mouseRelease(corner, 25, 30)
            compare(Harness.calls("QtHandler.startResizeTrigger"), [[5, 6]])
            compare(Harness.calls("QtHandler.resizeTrigger"), [[25, 30]])
            compare(Harness.calls("QtHandler.startMoveTrigger").length, 1)
        }

        // The current tile shows its actions (no delete on a read-only item); a click on empty
        // space, a new model or hiding clears it.
        function test_selection_data() {
            return [ { tag: "read write", readOnly: false, log: "COMMENT IS READ WRITE" },
                     { tag: "read only", readOnly: true, log: "COMMENT IS READ ONLY" } ]
        }

        function test_selection(data) {
            var preview = open({ qtItemReadOnly: data.readOnly, attachmentModel: attachments(2), qtInputURL: "https://example.org" })
            verify(Harness.messages().some(function(line) { return line.indexOf(data.log) >= 0 }))
            var grid = findChild(preview, "attachmentGrid")
            grid.forceActiveFocus()
            // One tile a row: the arrows go down from the first tile.
            keyClick(Qt.Key_Down)
            compare(grid.currentIndex, 0)
            keyClick(Qt.Key_Down)
            compare(grid.currentIndex, 1)
            tryVerify(function() { return grid.itemAtIndex(1) !== null })
            var tile = grid.itemAtIndex(1)
            verify(findChild(tile, "openButton").visible)
            compare(findChild(tile, "deleteButton").visible, !data.readOnly)
            if (!data.readOnly) {
                mouseClick(findChild(tile, "deleteButton"))
                compare(Harness.calls("QtHandler.removeAttachment"), [["A1"]])
            }

            mouseClick(grid, 20, grid.height - 20)
            compare(grid.currentIndex, -1)
            grid.currentIndex = 0
            Harness.setContextProperty("attachmentModel", attachments(3))
            compare(grid.currentIndex, -1)
            grid.currentIndex = 1
            preview.resetBrowserOnHide()
            compare(grid.currentIndex, -1)
            compare(preview.urlString, "")
        }

        // Space hides the window, also from the grid; a new title hands the keys to the preview.
        function test_space() {
            var preview = open({ attachmentModel: attachments(2), qtInputTitle: "Report" })
            findChild(preview, "attachmentGrid").forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(Harness.calls("QtHandler.hide").length, 1)
            Harness.setContextProperty("qtInputTitle", "Budget")
            verify(preview.focus)
            keyClick(Qt.Key_Space)
            compare(Harness.calls("QtHandler.hide").length, 2)
        }

        function test_saveAll() {
            var preview = open({ attachmentModel: attachments(1) })
            mouseClick(findChild(preview, "topBarAttachmentSaveAll"))
            compare(Harness.calls("QtHandler.saveAllAttachments").length, 1)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setContextProperty("attachmentModel", [
                { uid: "A1", name: "Web Link", url: "https://example.org/floor-plan.pdf" },
                { uid: "A2", name: "budget.xlsx", url: "file:///home/ann/budget.xlsx" },
                { uid: "A3", name: "Web Link", url: "https://maps.example.org/office" } ])
            Harness.setContextProperty("qtInputTitle", "Office move")
            Harness.setContextProperty("qtWindowGotFocus", "1")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            findChild(sheet, "attachmentGrid").currentIndex = 1
            Harness.grab(sheet, "AIAttachmentsPreview")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                AIAttachmentsPreview { width: 330; height: 260 }
            }
        }
    }
}
