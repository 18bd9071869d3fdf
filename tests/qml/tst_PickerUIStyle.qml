import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The wallpaper style picker: a click reports the style's number, the footer and the marked cell
// follow the current style, and opening scrolls the current cell into the middle.
Item {
    id: scene
    width: 500
    height: 600

    Component {
        id: pickerComponent
        PickerUIStyle { width: 330 * pixelScaleFactor; height: 464 * pixelScaleFactor; visible: true; y: 20 }
    }

    TestCase {
        name: "PickerUIStyle"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var picker = createTemporaryObject(pickerComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(picker) })
            return picker
        }

        function cellFor(grid, index) {
            grid.positionViewAtIndex(index, GridView.Visible)
            tryVerify(function() { return grid.itemAtIndex(index) !== null && Harness.settled(grid.itemAtIndex(index)) })
            return grid.itemAtIndex(index)
        }

        function test_everyRowHasItsThumbnail() {
            var picker = make()
            var grid = findChild(picker, "themeGrid")
            compare(grid.count, 37)
            var model = grid.model
            compare(model.title(0), "Classic")
            compare(model.title(25), "Hong Kong")
            compare(model.title(36), "Snow")
            compare(model.title(37), undefined)
            for (var i = 0; i < model.count; ++i) {
                var path = model.get(i).thumbpath
                verify(path.indexOf("/wallicons/QMLUI/Wallpapers/") === 0, path)
                verify(Harness.resourceExists("qrc:" + path), path)
            }
        }

        function test_clickReportsTheStyle_data() {
            return [ { tag: "Classic", index: 0, scale: 1 },
                     { tag: "Hong Kong", index: 25, scale: 1 },
                     { tag: "Hong Kong s2", index: 25, scale: 2 },
                     { tag: "Snow", index: 36, scale: 1.5 } ]
        }

        function test_clickReportsTheStyle(data) {
            var picker = make({ pixelScaleFactor: data.scale, dtsUIStyle: 4 })
            var order = []
            picker.autohidePicker.connect(function() {
                order.push("autohide:" + picker.dtsUIStyle + ":" + Harness.calls("QtHandler.uiStyleSelectionChanged").length)
            })
            var grid = findChild(picker, "themeGrid")
            var cell = cellFor(grid, data.index)
            compare(findChild(cell, "nameText").text, data.tag.replace(" s2", ""))
            mouseClick(cell)
            // The new value is in place and the picker asked to hide before the controller hears of it.
            compare(order, ["autohide:" + data.index + ":0"])
            compare(Harness.calls("QtHandler.uiStyleSelectionChanged"), [[data.index]])
            compare(grid.currentIndex, data.index)
            compare(findChild(picker, "footerLabel").text, data.tag.replace(" s2", ""))
            verify(Qt.colorEqual(findChild(cell, "namePlate").color, "#3366dd"))
            verify(Qt.colorEqual(findChild(cell, "nameText").color, "white"))

            // The current style again: reported again, nothing else moves.
            mouseClick(cell)
            compare(Harness.calls("QtHandler.uiStyleSelectionChanged").length, 2)
            compare(grid.currentIndex, data.index)
        }

        function test_footerFollowsTheStyle_data() {
            return [
                { tag: "25", style: 25, marked: 25, footer: "Hong Kong" },
                { tag: "none", style: -1, marked: -1, footer: "Classic" },
                { tag: "37 is none", style: 37, marked: -1, footer: "Classic" },
                { tag: "-5 is none", style: -5, marked: -1, footer: "Classic" }
            ]
        }

        function test_footerFollowsTheStyle(data) {
            var picker = make()
            var footer = findChild(picker, "footerLabel")
            compare(footer.text, "")
            picker.dtsUIStyle = 0
            picker.dtsUIStyle = 3
            picker.dtsUIStyle = 0
            compare(footer.text, "Classic")
            picker.dtsUIStyle = data.style
            compare(footer.text, data.footer)
            compare(findChild(picker, "themeGrid").currentIndex, data.marked)
            verify(footer.text !== "undefined")
        }

        function test_centerOnSelection_data() {
            return [ { tag: "first s1", style: 0, scale: 1, end: "top" },
                     { tag: "last s1", style: 36, scale: 1, end: "bottom" },
                     { tag: "last s2", style: 36, scale: 2, end: "bottom" },
                     { tag: "middle s1", style: 19, scale: 1, end: "middle" },
                     { tag: "none", style: -1, scale: 1, end: "unchanged" } ]
        }

        function test_centerOnSelection(data) {
            var s = data.scale
            var picker = make({ pixelScaleFactor: s })
            var grid = findChild(picker, "themeGrid")
            fuzzyCompare(grid.contentHeight, 2100 * s, 1)
            picker.dtsUIStyle = 1
            picker.dtsUIStyle = data.style
            grid.contentY = grid.originY + 300 * s
            picker.centerOnSelection()
            var top = grid.originY
            var bottom = grid.originY + grid.contentHeight - grid.height
            if (data.end === "top")
                compare(grid.contentY, top)
            else if (data.end === "bottom")
                fuzzyCompare(grid.contentY, bottom, 0.5)
            else if (data.end === "unchanged")
                compare(grid.contentY, top + 300 * s)
            else {
                var cell = grid.currentItem
                fuzzyCompare(cell.y + cell.height / 2 - grid.contentY, grid.height / 2, 1)
            }
            verify(Harness.messages().some(function(line) { return line.indexOf("PickerUIStyle.qml centerOnSelection()") >= 0 }))
        }

        function test_cellLayout_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_cellLayout(data) {
            var s = data.scale
            var picker = make({ pixelScaleFactor: s })
            var grid = findChild(picker, "themeGrid")
            compare(grid.width, 300 * s)
            var cell = cellFor(grid, 1)
            compare(cell.width, 100 * s)
            compare(cell.height, 156 * s)
            var thumb = findChild(cell, "thumbFrame")
            compare([thumb.x, thumb.width, thumb.height], [5 * s, 90 * s, 134 * s])
            compare(findChild(cell, "thumbImage").status, Image.Ready)
            var plate = findChild(cell, "namePlate")
            compare([plate.y, plate.height], [138 * s, 16 * s])
            verify(Qt.colorEqual(plate.color, "#a2f0f0f0"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "PickerUIStyle-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            Item {
                width: 330 * sheet.s; height: 464 * sheet.s
                PickerUIStyle { pixelScaleFactor: sheet.s; width: parent.width; height: parent.height; visible: true
                                Component.onCompleted: { dtsUIStyle = 25; centerOnSelection() } }
            }
        }
    }
}
