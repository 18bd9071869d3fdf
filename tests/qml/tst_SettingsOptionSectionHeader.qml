import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"

// The rows between the options of a settings page: the group title, the note and the gap.
Item {
    id: scene
    width: 700
    height: 600

    property int wheelsBehind: 0

    // What lies under a page's column: wheel turns over the rows must reach it.
    MouseArea {
        anchors.fill: parent
        onWheel: ++scene.wheelsBehind
    }
    Column {
        id: host
        width: 400
    }

    Component { id: header; SettingsOptionSectionHeader {} }
    Component { id: note; SettingsOptionSectionLabel {} }
    Component { id: spacer; SettingsOptionSectionSpacer {} }

    TestCase {
        name: "SettingsOptionSectionHeader"
        when: windowShown

        function init() {
            Harness.reset()
            scene.wheelsBehind = 0
        }

        function test_sizes_data() {
            return [
                { tag: "header s1", row: header, scale: 1, label: "Task Display Options", height: 32, inset: 12, font: 17 },
                { tag: "header s2", row: header, scale: 2, label: "Task Display Options", height: 64, inset: 24, font: 34 },
                { tag: "empty header", row: header, scale: 1, label: "", height: 32, inset: 12, font: 17 },
                { tag: "spacer s1.5", row: spacer, scale: 1.5, label: "", height: 48, inset: 18, font: 25 },
                { tag: "note of three lines", row: note, scale: 1, lines: 3, height: 96, inset: 12, font: 17,
                  label: "Restart for language changes to take effect." },
                // A longer text than its lines: the note grows until all of it shows.
                { tag: "note longer than its lines", row: note, scale: 1, lines: 3, inset: 12, font: 17, grows: true,
                  label: "Restart for language changes to take effect. The change applies to every window of the program the next time it starts, and to its dialogs, its pickers, its inspectors, its menus and every other part of it that shows a text." },
                { tag: "one-line note at s1.5", row: note, scale: 1.5, lines: 1, inset: 18, font: 25, grows: true,
                  label: "Restart for language changes to take effect." },
            ]
        }

        function test_sizes(data) {
            var props = { pixelScaleFactor: data.scale, label: data.label }
            if (data.lines)
                props.numberOfLines = data.lines
            var row = createTemporaryObject(data.row, host, props)
            compare(row.objectName, "settingsMenuOption")
            compare(row.width, 400)
            var text = findChild(row, "settingsLabelTitle")
            var height = data.grows ? Math.ceil(text.implicitHeight) + 12 * data.scale : data.height
            if (data.grows)
                verify(height > 32 * data.scale * data.lines, "more lines than asked for")
            compare(row.height, height)
            compare(row.hidpi, data.scale < 2 ? "" : "@2x")
            var box = findChild(row, "settingsLabel")
            compare([box.x, box.width, box.height], [data.inset, 400 - 2 * data.inset, height])
            compare(text.font.pixelSize, data.font)
            compare(text.verticalAlignment, Text.AlignVCenter)
            compare(text.textFormat, Text.PlainText)
            if (data.lines) {
                compare(text.wrapMode, Text.WordWrap)
                verify(!text.truncated, "the whole text shows")
                verify(text.contentHeight <= row.height)
                if (!data.grows)
                    verify(text.lineCount <= data.lines)
            } else {
                compare(text.wrapMode, Text.NoWrap)
            }
        }

        // A title wider than the row is neither wrapped nor elided.
        function test_longTitleStaysOneLine() {
            var row = createTemporaryObject(header, host, { label: "Library Sidebar Behaviour and everything that goes with it" })
            var text = findChild(row, "settingsLabelTitle")
            compare(text.lineCount, 1)
            verify(!text.truncated)
            verify(text.contentWidth > row.width)
        }

        // The rows take no input: a wheel turn over them reaches the page under them.
        function test_inputPassesThrough_data() {
            return [ { tag: "header", row: header }, { tag: "note", row: note }, { tag: "spacer", row: spacer } ]
        }

        function test_inputPassesThrough(data) {
            var row = createTemporaryObject(data.row, host, { label: "Notes" })
            tryVerify(function() { return Harness.settled(row) })
            mouseWheel(row, 20, 10, 0, -120)
            compare(scene.wheelsBehind, 1)
        }

        function test_hiddenRowTakesNoRoom() {
            var first = createTemporaryObject(header, host, { label: "A" })
            var second = createTemporaryObject(note, host, { label: "B", visible: false })
            var third = createTemporaryObject(spacer, host)
            tryCompare(third, "y", 32)
            compare(host.height, 64)
        }
    }
}
