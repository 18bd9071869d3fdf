import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The backstage's button: entry, chosen entry, back bar and caption, their colours under the
// pointer, and which of them take clicks.
Item {
    id: scene
    width: 800
    height: 400

    property int clicksBehind: 0

    MouseArea {
        anchors.fill: parent
        onClicked: ++scene.clicksBehind
        onWheel: ++scene.clicksBehind
    }

    Component {
        id: buttonComponent
        RibbonBarBackstageButton { x: 20; y: 20; width: 300 }
    }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "RibbonBarBackstageButton"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
            scene.clicksBehind = 0
        }

        function makeButton(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties || {})
            verify(button)
            triggered.target = button
            tryVerify(function() { return Harness.settled(button) })
            return button
        }

        function item(button, name) {
            var found = findChild(button, name)
            verify(found !== null, name)
            return found
        }

        function test_colours_data() {
            return [
                { tag: "entry", props: {}, rest: "#0068d8", hover: "#0048b8", label: "white", hoverLabel: "white" },
                { tag: "chosen entry", props: { isSelected: true }, rest: "#1f87f7", hover: "#0048b8",
                  label: "white", hoverLabel: "white" },
                { tag: "entry on a grey column", props: { basicBlueColor: "#888888" }, rest: "#888888",
                  hover: "#0048b8", label: "white", hoverLabel: "white" },
                { tag: "back bar", props: { backButton: true }, rest: "#0068d8", hover: "#0068d8",
                  label: "white", hoverLabel: "#dddddd", arrow: 0.72 },
                { tag: "chosen back bar", props: { backButton: true, isSelected: true }, rest: "#0068d8",
                  hover: "#0068d8", label: "white", hoverLabel: "#dddddd", arrow: 0.72 },
                { tag: "dark back bar", props: { backButton: true, darkTheme: true, basicBlueColor: "#f0f0f0" },
                  rest: "#f0f0f0", hover: "#f0f0f0", label: "black", hoverLabel: "#444444", arrow: 0.72 },
                { tag: "dark entry", props: { darkTheme: true }, rest: "#0068d8", hover: "#0048b8",
                  label: "black", hoverLabel: "black" },
            ]
        }

        function test_colours(data) {
            var button = makeButton(data.props)
            var bar = item(button, "ribbonBackBackground")
            var label = item(button, "ribbonTabText")
            var arrow = item(button, "buttonIcon")
            verify(Qt.colorEqual(bar.color, data.rest))
            verify(Qt.colorEqual(label.color, data.label))
            mouseMove(button, 100, 20)
            verify(Qt.colorEqual(bar.color, data.hover))
            verify(Qt.colorEqual(label.color, data.hoverLabel))
            compare(arrow.opacity, data.arrow || 1)
            mouseMove(scene, 600, 350)
            verify(Qt.colorEqual(bar.color, data.rest))
            verify(Qt.colorEqual(label.color, data.label))
            compare(arrow.opacity, 1)
        }

        // The host selects the clicked entry: it shows chosen at once, under the pointer.
        function test_selectionShowsAtOnce() {
            var button = makeButton()
            button.triggered.connect(function() { button.isSelected = true })
            var bar = item(button, "ribbonBackBackground")
            mouseMove(button, 100, 20)
            mouseClick(button, 100, 20)
            compare(triggered.count, 1)
            verify(Qt.colorEqual(bar.color, "#1f87f7"))
            mouseMove(scene, 600, 350)
            verify(Qt.colorEqual(bar.color, "#1f87f7"))
        }

        function test_variants_data() {
            var rows = []
            for (var scale of [1, 1.5, 2]) {
                var s = " s" + scale
                rows.push({ tag: "entry" + s, scale: scale, props: {}, height: 48, labelX: 28, arrow: false, clicks: 1 })
                rows.push({ tag: "back bar" + s, scale: scale, props: { backButton: true }, height: 52, labelX: 42,
                            arrow: true, clicks: 1 })
                rows.push({ tag: "back bar without arrow" + s, scale: scale,
                            props: { backButton: true, showBackButtonIcon: false }, height: 52, labelX: 28,
                            arrow: false, clicks: 1 })
                rows.push({ tag: "caption" + s, scale: scale, props: { titleButton: true, subtitle: "by us" },
                            height: 52, labelX: -1, arrow: false, clicks: 0 })
                rows.push({ tag: "wide entry" + s, scale: scale, props: { wideLayoutMode: true }, height: 48,
                            labelX: -1, arrow: false, clicks: 0 })
                rows.push({ tag: "wide back bar" + s, scale: scale, props: { wideLayoutMode: true, backButton: true },
                            height: 52, labelX: -1, arrow: false, clicks: 0 })
            }
            return rows
        }

        // What each variant shows, and that none of them lets a click or a wheel turn through.
        function test_variants(data) {
            var s = data.scale
            var props = data.props
            props.pixelScaleFactor = s
            props.text = "About"
            var button = makeButton(props)
            compare(button.height, data.height * s)
            var label = item(button, "ribbonTabText")
            compare(label.visible, data.labelX >= 0)
            if (data.labelX >= 0)
                compare(label.x, data.labelX * s)
            compare(item(button, "ribbonBackIcon").visible, data.arrow)
            var caption = item(button, "ribbonTabLabel")
            var sublabel = item(button, "ribbonTabSublabel")
            compare(caption.visible, !!props.titleButton)
            if (props.titleButton) {
                compare(caption.y, 6 * s)
                compare(caption.height, button.height / 2)
                compare(sublabel.y + sublabel.height, button.height - 6 * s)
                compare(sublabel.text, "by us")
                verify(Qt.colorEqual(caption.color, "#dddddd"))
                verify(Qt.colorEqual(sublabel.color, "#dddddd"))
                var bar = item(button, "ribbonBackBackground")
                mouseMove(button, 100, 20)
                verify(Qt.colorEqual(bar.color, "#0068d8"))
            }
            mouseClick(button, 100, 20)
            mouseWheel(button, 100, 20, 0, -120)
            compare(triggered.count, data.clicks)
            compare(scene.clicksBehind, 0)
        }

        function test_wheelInColumn_data() {
            return [
                { tag: "column taller than its place", rows: 8, scrolls: true },
                { tag: "column that fits", rows: 2, scrolls: false }
            ]
        }

        // Over a column taller than its place the wheel scrolls it, a notch an entry, and stops
        // at its ends; it never reaches what lies behind.
        function test_wheelInColumn(data) {
            var column = createTemporaryObject(columnComponent, scene, { rows: data.rows })
            verify(column)
            tryVerify(function() { return Harness.settled(column) })
            var room = column.contentHeight - column.height
            mouseWheel(column, 100, 20, 0, -120)
            compare(column.contentY, data.scrolls ? 48 : 0)
            for (var i = 0; i < 10; ++i)
                mouseWheel(column, 100, 20, 0, -120)
            compare(column.contentY, data.scrolls ? room : 0)
            mouseWheel(column, 100, 20, 0, 120)
            compare(column.contentY, data.scrolls ? room - 48 : 0)
            compare(scene.clicksBehind, 0)
        }

        // The back bar's caption in the backstage's width shows whole: a long German or French page
        // name takes a smaller size rather than running out of the bar.
        function test_backCaptionShowsWhole_data() {
            var rows = []
            for (var s of [1, 1.5]) {
                for (var text of ["À propos de cette application", "Paramètres du tableau de bord",
                                  "Über diese App", "Settings"])
                    rows.push({ tag: text + " s" + s, s: s, text: text })
            }
            return rows
        }

        function test_backCaptionShowsWhole(data) {
            var button = makeButton({ width: 320 * data.s, pixelScaleFactor: data.s, backButton: true, text: data.text })
            var caption = item(button, "ribbonTabText")
            verify(caption.visible)
            verify(!caption.truncated, "elided")
            verify(caption.contentWidth <= caption.width, caption.contentWidth + " > " + caption.width)
        }

        function test_arrowImage_data() {
            return [
                { tag: "white s1", dark: false, scale: 1, source: "RibbonBackstageBackArrow2White.png" },
                { tag: "white s1.5", dark: false, scale: 1.5, source: "RibbonBackstageBackArrow2White.png" },
                { tag: "dark s2", dark: true, scale: 2, source: "RibbonBackstageBackArrow2Dark@2x.png" },
            ]
        }

        function test_arrowImage(data) {
            var button = makeButton({ backButton: true, darkTheme: data.dark, pixelScaleFactor: data.scale })
            var arrow = item(button, "buttonIcon")
            compare(String(arrow.source), "qrc:/QMLUI/Map/pics/" + data.source)
            compare(arrow.status, Image.Ready)
            compare(arrow.width, 21 * data.scale)
            compare(arrow.height, 15 * data.scale)
            var square = item(button, "ribbonBackIcon")
            compare(square.x, 12 * data.scale)
            compare(square.width, 32 * data.scale)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            var sheet = createTemporaryObject(sheetComponent, scene, { scale: data.scale })
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonBarBackstageButton-s" + data.scale)
        }
    }

    Component {
        id: columnComponent
        Flickable {
            id: column
            property int rows: 0
            x: 20; y: 20; width: 300; height: 200
            clip: true
            contentHeight: entries.height
            interactive: contentHeight > height
            Column {
                id: entries
                width: column.width
                Repeater {
                    model: column.rows
                    RibbonBarBackstageButton { width: 300; text: "Entry " + index }
                }
            }
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real scale: 1
            columns: 1
            spacing: 0
            RibbonBarBackstageButton {
                width: 300 * sheet.scale; pixelScaleFactor: sheet.scale
                backButton: true; text: "Print"; basicBlueColor: "#888888"
            }
            RibbonBarBackstageButton {
                width: 300 * sheet.scale; pixelScaleFactor: sheet.scale
                titleButton: true; text: "Plumdeck 4"; subtitle: "by Brindlewax"
            }
            RibbonBarBackstageButton { width: 300 * sheet.scale; pixelScaleFactor: sheet.scale; text: "About" }
            RibbonBarBackstageButton {
                width: 300 * sheet.scale; pixelScaleFactor: sheet.scale; text: "Print"; isSelected: true
            }
            RibbonBarBackstageButton {
                width: 300 * sheet.scale; pixelScaleFactor: sheet.scale
                backButton: true; darkTheme: true; text: "About this App"; basicBlueColor: "#f0f0f0"
            }
        }
    }
}
