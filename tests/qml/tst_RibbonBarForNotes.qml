import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The note editor's ribbon: tabs, the signals its buttons emit, closing pickers on a tab change and
// the labels that give way when a row gets narrow.
Item {
    id: scene
    width: 1200
    height: 300

    Component {
        id: ribbonComponent
        RibbonBarForNotes { width: 1100; height: implicitHeight }
    }
    // A panel row of known widths: buttons 100, 80 and 60 wide with labels, 30 without, and a line.
    Component {
        id: stubRowComponent
        Row {
            StubButton { fullWidth: 100 }
            StubButton { fullWidth: 80 }
            StubButton { fullWidth: 60 }
            Rectangle { property bool showIconOnly: false; property int fullWidth: 1; width: 1; height: 10 }
        }
    }
    component StubButton: Item {
        property bool showIconOnly: false
        property int fullWidth: 0
        width: showIconOnly ? 30 : fullWidth
        height: 10
    }
    SignalSpy { id: spy }

    TestCase {
        name: "RibbonBarForNotes"
        when: windowShown

        function init() {
            Harness.reset()
            spy.clear()
        }

        function make(properties) {
            var ribbon = createTemporaryObject(ribbonComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(ribbon) })
            return ribbon
        }

        function rowOf(ribbon, panel) {
            return findChild(ribbon, panel).children[0]
        }

        // The button of that label, once its row has placed it.
        function button(ribbon, panel, label) {
            var row = rowOf(ribbon, panel)
            for (var i = 0; i < row.children.length; ++i) {
                var found = row.children[i]
                if (found.label === label) {
                    tryVerify(function() { return Harness.settled(found) })
                    return found
                }
            }
            fail("no button " + label)
        }

        function iconOnly(row) {
            var flags = []
            for (var i = 0; i < row.children.length; ++i)
                flags.push(row.children[i].showIconOnly)
            return flags
        }

        function test_tabs() {
            var ribbon = make()
            var tabs = findChild(ribbon, "ribbonButtonRow").children
            compare([tabs[0].text, tabs[1].text, tabs[2].text, tabs[3].text], ["START", "SELECTION", "TEXT", "INSERT"])
            verify(findChild(ribbon, "ribbonPanelStart").visible)
            verify(tabs[0].isSelected && tabs[0].strokeButton)
            var expected = [["ribbonButtonInsertTab", 2, "ribbonPanelInsert"], ["ribbonButtonClipboardTab", 3, "ribbonPanelClipboard"],
                            ["ribbonButtonTextTab", 4, "ribbonPanelText"], ["ribbonButtonStartTab", 1, "ribbonPanelStart"]]
            for (var i = 0; i < expected.length; ++i) {
                mouseClick(findChild(ribbon, expected[i][0]))
                compare(findChild(ribbon, "ribbonButtonBar").selectedButton, expected[i][1])
                var panels = ["ribbonPanelStart", "ribbonPanelInsert", "ribbonPanelClipboard", "ribbonPanelText"]
                for (var p = 0; p < panels.length; ++p)
                    compare(findChild(ribbon, panels[p]).visible, panels[p] === expected[i][2], panels[p])
            }
        }

        // Pickers close on a change of tab and on the background, only where a handler can close them.
        function test_closeAllPickers_data() {
            return [
                { tag: "main window", scene: "main", handler: true, calls: 2 },
                { tag: "no handler", scene: "main", handler: false },
                { tag: "quick add has none", scene: "quickAdd", handler: true }
            ]
        }

        function test_closeAllPickers(data) {
            Harness.useScene(data.scene)
            if (!data.handler)
                Harness.setContextProperty("QtHandler", null)
            var ribbon = make()
            var counted = data.scene === "main" && data.handler
            mouseClick(findChild(ribbon, "ribbonButtonStartTab"))
            if (counted)
                compare(Harness.calls("QtHandler.closeAllPickers").length, 0)
            mouseClick(findChild(ribbon, "ribbonButtonTextTab"))
            compare(findChild(ribbon, "ribbonButtonBar").selectedButton, 4)
            mouseClick(findChild(ribbon, "ribbonButtonTextTab"))
            // The empty right end of the tab row is background.
            var bar = findChild(ribbon, "ribbonButtonBar")
            mouseClick(bar, bar.width - 4, bar.height / 2)
            if (counted)
                compare(Harness.calls("QtHandler.closeAllPickers").length, data.calls)
        }

        function test_buttonsEmitOnce_data() {
            return [
                { tag: "Title", tab: "ribbonButtonStartTab", panel: "ribbonPanelStart", label: "Title", signal: "quickFormatTitle" },
                { tag: "Numbered", tab: "ribbonButtonStartTab", panel: "ribbonPanelStart", label: "Numbered List", signal: "quickFormatNumberedList" },
                { tag: "Paste", tab: "ribbonButtonClipboardTab", panel: "ribbonPanelClipboard", label: "Paste", signal: "paste" },
                { tag: "Select All", tab: "ribbonButtonClipboardTab", panel: "ribbonPanelClipboard", label: "Select All", signal: "selectAll" },
                { tag: "Bold", tab: "ribbonButtonTextTab", panel: "ribbonPanelText", label: "Bold", signal: "bold" },
                { tag: "Indent", tab: "ribbonButtonTextTab", panel: "ribbonPanelText", label: "Indent", signal: "indent" },
                { tag: "Font", tab: "ribbonButtonTextTab", panel: "ribbonPanelText", label: "Font", signal: "showFontFamilyPicker" },
                { tag: "Size", tab: "ribbonButtonTextTab", panel: "ribbonPanelText", label: "Size", signal: "showFontSizePicker" },
                { tag: "Date", tab: "ribbonButtonInsertTab", panel: "ribbonPanelInsert", label: "Date & Time", signal: "insertDateAndTime" },
                { tag: "URL", tab: "ribbonButtonInsertTab", panel: "ribbonPanelInsert", label: "URL", signal: "insertURL" }
            ]
        }

        function test_buttonsEmitOnce(data) {
            var ribbon = make()
            mouseClick(findChild(ribbon, data.tab))
            spy.target = ribbon
            spy.signalName = data.signal
            mouseClick(button(ribbon, data.panel, data.label))
            compare(spy.count, 1)
            compare(Harness.calls("QtHandler.closeAllPickers").length, data.tab === "ribbonButtonStartTab" ? 0 : 1)
        }

        // Cut, Copy and Deselect need a selection; without one they are dimmed and silent.
        function test_selectionCommands_data() {
            return [ { tag: "Cut", signal: "cut" }, { tag: "Copy", signal: "copy" }, { tag: "Deselect", signal: "deselectAll" } ]
        }

        function test_selectionCommands(data) {
            var ribbon = make()
            mouseClick(findChild(ribbon, "ribbonButtonClipboardTab"))
            Harness.reset()
            spy.target = ribbon
            spy.signalName = data.signal
            var b = button(ribbon, "ribbonPanelClipboard", data.tag)
            compare(b.opacity, 0.42)
            mouseClick(b)
            compare(spy.count, 0)
            compare(Harness.calls("QtHandler.closeAllPickers").length, 0)
            ribbon.textIsSelected = true
            compare(b.opacity, 1)
            mouseClick(b)
            compare(spy.count, 1)
        }

        function test_selectionState() {
            var ribbon = make()
            mouseClick(findChild(ribbon, "ribbonButtonTextTab"))
            var bold = button(ribbon, "ribbonPanelText", "Bold")
            verify(!bold.selected)
            ribbon.selectionIsBold = true
            verify(bold.selected)
            ribbon.selectionFontFamily = "DejaVu Serif"
            ribbon.selectionFontSize = "14"
            compare(findChild(ribbon, "ribbonButtonFontFamily").label, "DejaVu Serif")
            compare(findChild(ribbon, "ribbonButtonFontSize").label, "14")
            verify(findChild(ribbon, "ribbonButtonFontSize").showDropMenuButton)
        }

        function test_heights_data() {
            return [
                { tag: "touch", platform: "windows", touch: true, s: 1, tab: 42, bar: 56, done: false },
                { tag: "windows s1.5", platform: "windows", touch: false, s: 1.5, tab: 33, bar: 48, done: false },
                { tag: "osx", platform: "osx", touch: false, s: 1, tab: 22, bar: 32, done: false },
                { tag: "winrt", platform: "winrt", touch: false, s: 1, tab: 30, bar: 44, done: false },
                { tag: "android", platform: "android", touch: false, s: 1, tab: 32, bar: 48, done: true },
                { tag: "ios touch s2", platform: "ios", touch: true, s: 2, tab: 84, bar: 112, done: true }
            ]
        }

        function test_heights(data) {
            Harness.setPlatformName(data.platform)
            var ribbon = make({ optimizeForTouch: data.touch, pixelScaleFactor: data.s })
            compare(ribbon.implicitHeightTabBar, data.tab)
            compare(ribbon.implicitHeight, data.tab + data.bar)
            var done = findChild(ribbon, "ribbonButtonDoneTab")
            compare(done.visible, data.done)
            var row = findChild(ribbon, "ribbonButtonRow")
            compare(row.x + row.width, data.done ? done.x : ribbon.width)
            if (data.done) {
                spy.target = ribbon
                spy.signalName = "saveAndClose"
                mouseClick(done)
                compare(spy.count, 1)
            }
        }

        function test_iconNames_data() {
            return [ { tag: "s1.5", s: 1.5, suffix: ".png" }, { tag: "s2", s: 2, suffix: "@2x.png" } ]
        }

        function test_iconNames(data) {
            var ribbon = make({ pixelScaleFactor: data.s })
            var source = button(ribbon, "ribbonPanelStart", "Title").iconSource
            compare(source, "qrc:/IC/icons/Formatting2/FontQuickTitle" + data.suffix)
        }

        function test_adjustRows_data() {
            return [
                { tag: "room to spare", width: 300, flags: [false, false, false, false] },
                { tag: "exact fit", width: 241, flags: [false, false, false, false] },
                { tag: "one short", width: 240, flags: [false, false, true, true] },
                { tag: "two short", width: 200, flags: [false, true, true, true] },
                { tag: "never fits", width: 50, flags: [true, true, true, true] },
                { tag: "no width yet", width: 0, flags: [false, false, false, false] }
            ]
        }

        function test_adjustRows(data) {
            var ribbon = make()
            var row = createTemporaryObject(stubRowComponent, scene)
            row.children[0].showIconOnly = true
            row.width = data.width
            ribbon.adjustRibbonSize(row)
            compare(iconOnly(row), data.flags)
            compare(ribbon.fullbarWidth(row), 241)
        }

        // Narrowing turns labels off from the right; widening brings them back.
        function test_narrowingTheTextRow() {
            var ribbon = make()
            mouseClick(findChild(ribbon, "ribbonButtonTextTab"))
            var row = rowOf(ribbon, "ribbonPanelText")
            var full = ribbon.fullbarWidth(row)
            var indent = button(ribbon, "ribbonPanelText", "Indent")
            var size = findChild(ribbon, "ribbonButtonFontSize")
            var sizeWidth = ribbon.ribbonFontSizeWidth
            ribbon.width = full - 5
            verify(indent.showIconOnly)
            verify(!button(ribbon, "ribbonPanelText", "Outdent").showIconOnly)
            ribbon.width = full - 400
            verify(button(ribbon, "ribbonPanelText", "Right").showIconOnly)
            verify(!findChild(ribbon, "ribbonButtonFontFamily").showIconOnly)
            ribbon.width = 120
            verify(size.showIconOnly)
            verify(ribbon.ribbonFontSizeWidth < sizeWidth)
            compare(ribbon.ribbonFontSizeWidth, size.width)
            ribbon.width = full + 10
            compare(iconOnly(row).indexOf(true), -1)
            compare(ribbon.ribbonFontSizeWidth, sizeWidth)
        }

        function test_grab_data() {
            return [ { tag: "s1", s: 1 }, { tag: "s2", s: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setPlatformName("windows")
            var ribbon = make({ optimizeForTouch: false, pixelScaleFactor: data.s, width: 760 * data.s })
            mouseClick(findChild(ribbon, "ribbonButtonTextTab"))
            ribbon.selectionIsBold = true
            ribbon.selectionFontFamily = "Open Sans"
            ribbon.selectionFontSize = "12"
            Harness.grab(ribbon, "RibbonBarForNotes-text-s" + data.s)
            ribbon.width = 420 * data.s
            Harness.grab(ribbon, "RibbonBarForNotes-text-narrow-s" + data.s)
        }
    }
}
