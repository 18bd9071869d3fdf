import QtQuick 2.15
import QtTest 1.15
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The heading, information and spacer rows of the about panel.
Item {
    id: scene
    width: 900
    height: 700

    // What lies beneath the panel (a scrolling view, say).
    MouseArea {
        id: beneath
        anchors.fill: parent
        property int clicks: 0
        property int wheels: 0
        onClicked: clicks++
        onWheel: wheels++
    }

    Column {
        id: panel
        x: 20
        y: 20
        width: 400
    }

    Component { id: header; PanelSectionHeader {} }
    Component { id: info; PanelSectionInfo {} }
    Component { id: spacer; PanelSectionSpacer {} }

    TestCase {
        name: "PanelSection"
        when: windowShown

        function init() {
            Harness.reset()
            beneath.clicks = 0
            beneath.wheels = 0
        }

        function make(kind, properties) {
            return createTemporaryObject(kind === "header" ? header : kind === "info" ? info : spacer, panel, properties)
        }

        function title(row) {
            return findChild(row, "settingsLabelTitle")
        }

        function test_sizes_data() {
            return [
                { tag: "header s1", kind: "header", scale: 1, height: 32, font: 17 },
                { tag: "header s1.5", kind: "header", scale: 1.5, height: 48, font: 25 },
                { tag: "info s1", kind: "info", scale: 1, height: 32, font: 15 },
                { tag: "info s1.5", kind: "info", scale: 1.5, height: 48, font: 22 },
                { tag: "spacer s2", kind: "spacer", scale: 2, height: 64, font: 34 }
            ]
        }

        function test_sizes(data) {
            var row = make(data.kind, { pixelScaleFactor: data.scale, label: data.kind === "spacer" ? "" : "Version" })
            compare(row.objectName, "settingsMenuOption")
            compare(row.width, panel.width)
            compare(row.height, data.height)
            verify(Qt.colorEqual(row.color, "transparent"))
            compare(title(row).font.pixelSize, data.font)
            compare(title(row).font.family, XATheme.lightFont(data.font).family)
        }

        function test_indent_data() {
            return [
                { tag: "heading", kind: "header", x: 32, wrap: Text.NoWrap },
                { tag: "information", kind: "info", x: 64, wrap: Text.WordWrap }
            ]
        }

        function test_indent(data) {
            var row = make(data.kind, { leftSpacing: 32, label: "Database" })
            compare(title(row).mapToItem(row, 0, 0).x, data.x)
            compare(title(row).wrapMode, data.wrap)
            compare(title(row).textFormat, Text.PlainText)
        }

        // Its lines would otherwise be drawn over the next row.
        function test_longInformationGrowsTheRow() {
            var row = make("info", { label: "A long line of information about the database file and its folder, long enough to wrap" })
            verify(title(row).lineCount > 1)
            verify(row.height > 32)
            verify(title(row).contentHeight <= title(row).height)
            verify(!title(row).truncated)
        }

        function test_inputBeneath_data() {
            return [
                { tag: "windows swallows it", platform: "windows", passes: 0 },
                { tag: "osx lets it through", platform: "osx", passes: 1 }
            ]
        }

        function test_inputBeneath(data) {
            Harness.setPlatformName(data.platform)
            var row = make("header", { label: "About" })
            mouseClick(row, 50, 10)
            mouseWheel(row, 50, 10, 0, -120)
            compare(beneath.clicks, data.passes)
            compare(beneath.wheels, data.passes)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "PanelSection-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 0
            Rectangle {
                width: 360 * sheet.s
                height: rows.height
                color: "white"
                Column {
                    id: rows
                    width: parent.width
                    PanelSectionSpacer { pixelScaleFactor: sheet.s }
                    PanelSectionHeader { pixelScaleFactor: sheet.s; leftSpacing: 32 * sheet.s; label: "Plumdeck" }
                    PanelSectionInfo { pixelScaleFactor: sheet.s; leftSpacing: 32 * sheet.s; label: "Version 4.3.0.0" }
                    PanelSectionSpacer { pixelScaleFactor: sheet.s }
                    PanelSectionHeader { pixelScaleFactor: sheet.s; leftSpacing: 32 * sheet.s; label: "Database" }
                    PanelSectionInfo { pixelScaleFactor: sheet.s; leftSpacing: 32 * sheet.s; label: "~/Documents/Plumdeck/plumdeck.pldb" }
                }
            }
        }
    }
}
