import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// A ribbon tab in each of its variants: what it shows, its label colour and width, the fill of a
// selected tab, one trigger per click. The painted background is probed in gl/.
Item {
    id: scene
    width: 600
    height: 200

    Component {
        id: tabComponent
        RibbonBarTabButton {}
    }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "RibbonBarTabButton"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
        }

        function make(properties) {
            var tab = createTemporaryObject(tabComponent, scene, properties)
            triggered.target = tab
            tryVerify(function() { return Harness.settled(tab) })
            return tab
        }

        // width: extra width over the label ("label" rows) or a fixed width.
        function test_variants_data() {
            return [
                { tag: "text tab", flags: {}, label: true, glyph: "", fill: true, color: "#222222", extra: 48 },
                { tag: "file", flags: { fileButton: true }, label: true, glyph: "", fill: false, color: "white", extra: 48,
                  area: "#0068d8" },
                { tag: "done", flags: { doneButton: true }, label: true, glyph: "", fill: false, color: "#0068d8", extra: 32 },
                { tag: "search", flags: { searchButton: true }, label: false,
                  glyph: "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind.png", fill: false, width: 48 },
                { tag: "collapse", flags: { toggleRibbonButton: true }, label: false, glyph: "qrc:/icons3/UI2/carretUp.png",
                  fill: false, width: 48 },
                { tag: "expand", flags: { toggleRibbonButton: true, toggleRibbonDirectionDown: true }, label: false,
                  glyph: "qrc:/icons3/UI2/carretDown.png", fill: false, width: 48 },
                { tag: "menu", flags: { showMenuButton: true }, label: false, glyph: "qrc:/icons3/UI2/carretRight.png",
                  fill: false, extra: 48 },
                { tag: "settings", flags: { settingsButton: true }, label: false, glyph: "", dots: true, fill: false, width: 48 },
                { tag: "library", flags: { showLibraryButton: true }, label: false, glyph: "", dots: true, fill: true, width: 48 },
                { tag: "search, light glyph", flags: { searchButton: true, darkColorMode: false }, label: false,
                  glyph: "qrc:/ISB/icons/Icon Set White Small/isbFindWhite.png", fill: false, width: 48 },
                { tag: "menu at 2", flags: { showMenuButton: true, pixelScaleFactor: 2 }, label: false,
                  glyph: "qrc:/icons3/UI2/carretRight@2x.png", fill: false, extra: 96 },
                { tag: "text tab at 1.5", flags: { pixelScaleFactor: 1.5 }, label: true, glyph: "", fill: true,
                  color: "#222222", extra: 72 }
            ]
        }

        function test_variants(data) {
            var properties = { text: "Search" }
            for (var key in data.flags)
                properties[key] = data.flags[key]
            var tab = make(properties)
            var text = findChild(tab, "ribbonTabText")
            var image = findChild(tab, "ribbonTabImage")
            compare(text.visible, data.label)
            // A part a variant does not show is not made.
            compare(image !== null, data.glyph !== "")
            if (data.glyph !== "") {
                verify(image.visible)
                compare(String(image.source), data.glyph)
                tryCompare(image, "status", Image.Ready)
                compare([image.width, image.height], [18 * tab.pixelScaleFactor, 18 * tab.pixelScaleFactor])
                compare(image.mapToItem(tab, image.width / 2, image.height / 2), Qt.point(tab.width / 2, tab.height / 2))
            }
            var dots = findChild(tab, "indicatorDotsAndLines")
            compare(dots !== null, !!data.dots)
            if (dots)
                compare([dots.width, dots.height], [tab.width, tab.height])
            compare(findChild(tab, "buttonFillBackground").visible, data.fill)
            verify(Qt.colorEqual(findChild(tab, "buttonContentArea").color, data.area || "transparent"))
            if (data.color)
                verify(Qt.colorEqual(text.color, data.color), String(text.color))
            compare(tab.width, data.width ? data.width : Math.ceil(text.implicitWidth) + data.extra)
        }

        // The fill of a selected tab: the host's colour, else white (grey in the dark style).
        function test_selectedFill_data() {
            return [
                { tag: "unselected", selected: false, override: "transparent", style: 0, fill: "transparent" },
                { tag: "light", selected: true, override: "transparent", style: 0, fill: "white" },
                { tag: "dark", selected: true, override: "transparent", style: 1, fill: "#a3a3a3" },
                { tag: "override", selected: true, override: "#fefeff", style: 1, fill: "#fefeff" }
            ]
        }

        function test_selectedFill(data) {
            var tab = make({ text: "TASKS", isSelected: data.selected, selectionBackgroundOverrideColor: data.override,
                             uiStyle: data.style })
            verify(Qt.colorEqual(tab.selectionBackgroundColor, data.fill))
            verify(Qt.colorEqual(findChild(tab, "buttonFillBackground").color, data.fill))
            // A selected tab opens into the panel below: no bottom border, with or without outline.
            compare(findChild(tab, "barBottomBorder").visible, !data.selected)
            compare(findChild(tab, "tabOutline"), null)
        }

        // With the dark style an unselected label is white whatever the colour mode; a selected one follows it.
        function test_labelColour_data() {
            return [
                { tag: "light", style: 0, dark: true, selected: false, color: "#222222" },
                { tag: "dark style", style: 1, dark: true, selected: false, color: "white" },
                { tag: "dark style, selected", style: 1, dark: true, selected: true, color: "#222222" },
                { tag: "light glyphs, selected", style: 1, dark: false, selected: true, color: "white" }
            ]
        }

        function test_labelColour(data) {
            var tab = make({ text: "VIEW", uiStyle: data.style, darkColorMode: data.dark, isSelected: data.selected })
            verify(Qt.colorEqual(findChild(tab, "ribbonTabText").color, data.color))
        }

        function test_outline() {
            var tab = make({ text: "SHARE", isSelected: true, strokeButton: true, pixelScaleFactor: 2, height: 44 })
            compare(findChild(tab, "tabOutline").visible, true)
            var foot = findChild(tab, "tabOutlineRightFoot")
            compare(foot.x + foot.width, tab.width)
            compare(foot.y, tab.height - 1)
            compare(findChild(tab, "tabOutlineLeft").x, 4)
            compare(findChild(tab, "tabOutlineTop").width, tab.width - 8)
            // It goes with the stroke and comes back with it.
            tab.strokeButton = false
            tryVerify(function() { return findChild(tab, "tabOutline") === null })
            tab.strokeButton = true
            compare(findChild(tab, "tabOutline").visible, true)
            compare(findChild(tab, "tabOutlineLeft").height, 44)
        }

        // Hover turns a text tab's label blue; a click clears it and triggers once.
        function test_hoverAndClick_data() {
            return [ { tag: "text tab", file: false }, { tag: "file tab", file: true } ]
        }

        function test_hoverAndClick(data) {
            var tab = make({ text: "LIBRARY", fileButton: data.file })
            var text = findChild(tab, "ribbonTabText")
            var area = findChild(tab, "buttonContentArea")
            mouseMove(tab, 3, 3)
            mouseMove(tab, 5, 5)
            verify(Qt.colorEqual(text.color, data.file ? "white" : "#0068d8"))
            compare(area.opacity, data.file ? 0.8 : 1)
            mouseClick(tab, 5, 5)
            compare(triggered.count, 1)
            verify(Qt.colorEqual(text.color, data.file ? "white" : "#222222"))
            mouseMove(scene, scene.width - 2, scene.height - 2)
            compare(area.opacity, 1)
        }

        function test_indicators_data() {
            return [
                { tag: "settings", flag: "settingsButton", width: 4, height: 4, offsets: [8, 0, -8] },
                { tag: "library", flag: "showLibraryButton", width: 18, height: 2, offsets: [6, 0, -6] }
            ]
        }

        function test_indicators(data) {
            var properties = { pixelScaleFactor: 1, darkColorMode: false }
            properties[data.flag] = true
            var tab = make(properties)
            var holder = findChild(tab, "indicatorDotsAndLines")
            var marks = []
            for (var i = 0; i < holder.children.length; ++i) {
                if (holder.children[i].width > 0)
                    marks.push(holder.children[i])
            }
            compare(marks.length, 3)
            for (i = 0; i < 3; ++i) {
                compare(marks[i].width, data.width)
                compare(marks[i].height, data.height)
                compare(marks[i].y + marks[i].height / 2 - holder.height / 2, data.offsets[i])
                verify(Qt.colorEqual(marks[i].color, "white"))
            }
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { scale_: data.scale })
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonBarTabButton-s" + data.scale)
        }

        Component {
            id: sheetComponent
            GrabSheet {
                property real scale_: 1
                columns: 1
                color: "white"
                Row {
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; text: "FILE"; fileButton: true }
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; text: "TASKS"; isSelected: true; strokeButton: true; selectionBackgroundOverrideColor: "#fefeff"; borderColor: "#50909090" }
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; text: "LIBRARY"; borderColor: "#50909090" }
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; showMenuButton: true; borderColor: "#50909090" }
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; searchButton: true; borderColor: "#50909090" }
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; settingsButton: true; borderColor: "#50909090" }
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; showLibraryButton: true; borderColor: "#50909090" }
                    RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; text: "Done"; doneButton: true }
                }
                Rectangle {
                    color: "#252525"
                    width: darkRow.width
                    height: darkRow.height
                    Row {
                        id: darkRow
                        RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; uiStyle: 1; darkColorMode: false; text: "TASKS"; isSelected: true; strokeButton: true; selectionBackgroundOverrideColor: "#393a39"; borderColor: "#252525" }
                        RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; uiStyle: 1; darkColorMode: false; text: "VIEW"; borderColor: "#252525" }
                        RibbonBarTabButton { pixelScaleFactor: scale_; height: 22 * scale_; uiStyle: 1; darkColorMode: false; toggleRibbonButton: true; borderColor: "#252525" }
                    }
                }
            }
        }
    }
}
