import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The ribbon's panel button: the icon size its image name asks for, the widths a panel shrinks it
// with, its hover and press colours, and a disabled button that shows them but stays silent.
Item {
    id: scene
    width: 500
    height: 200

    Component {
        id: buttonComponent
        RibbonBarSmallButton { height: 40 }
    }
    SignalSpy { id: clicked; signalName: "clicked" }

    TestCase {
        name: "RibbonBarSmallButton"
        when: windowShown

        readonly property string icon20: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"
        readonly property string icon24: "qrc:/AXHelp/ToolbarHelpRateBlack24px.png"

        function init() {
            Harness.reset()
            clicked.clear()
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties)
            clicked.target = button
            tryVerify(function() { return Harness.settled(button) })
            return button
        }

        // The first size tag found, tried 20, 24, 18, 32 (drawn 16); none: 22. A query string
        // carries a second tag without changing the file loaded.
        function test_iconSize_data() {
            return [
                { tag: "20px", source: icon20, size: 20 },
                { tag: "24px", source: icon24, size: 24 },
                { tag: "18px", source: "qrc:/ISRB/icons/Icon Set Real Black Small/ToolbarEditCut18px.png", size: 18 },
                { tag: "32px draws 16", source: "qrc:/IC/icons/Formatting2/FontDate32px.png", size: 16 },
                { tag: "no tag", source: "qrc:/IC/icons/Formatting2/FontLink.png", size: 22 },
                { tag: "24px and 20px", source: icon24 + "?20px", size: 20 },
                { tag: "none", source: "", size: 0 },
                { tag: "20px at 1.5", source: icon20, size: 30, scale: 1.5 },
                { tag: "24px at 2", source: "qrc:/AXHelp/ToolbarHelpRateBlack24px@2x.png", size: 48, scale: 2 }
            ]
        }

        function test_iconSize(data) {
            var button = make({ iconSource: data.source, label: "Rate", pixelScaleFactor: data.scale || 1 })
            var icon = findChild(button, "buttonIcon")
            compare(icon.width, data.size)
            compare(icon.height, data.size)
            compare(icon.visible, data.source !== "")
            if (data.source !== "")
                tryCompare(icon, "status", Image.Ready)
        }

        // iconOnlyWidth: icon + 16 (+ 19 for the marker); fullWidth adds label + 16 when there is one.
        function test_widths_data() {
            return [
                { tag: "24px icon and label", source: icon24, label: "Rate", iconOnly: 40, labelled: true },
                { tag: "24px icon, marker", source: icon24, label: "Cloud", marker: true, iconOnly: 59, labelled: true },
                { tag: "20px icon", source: icon20, label: "Add", iconOnly: 36, labelled: true },
                { tag: "no label", source: icon20, label: "", iconOnly: 36, labelled: false },
                { tag: "no icon", source: "", label: "Style", iconOnly: 16, labelled: true },
                { tag: "nothing", source: "", label: "", iconOnly: 16, labelled: false },
                { tag: "24px at 2", source: icon24, label: "Rate", iconOnly: 80, labelled: true, scale: 2 },
                { tag: "marker at 1.5", source: icon20, label: "Sort", marker: true, iconOnly: 83, labelled: true, scale: 1.5 }
            ]
        }

        function test_widths(data) {
            var scale = data.scale || 1
            var button = make({ iconSource: data.source, label: data.label, showDropMenuButton: !!data.marker,
                                pixelScaleFactor: scale })
            var label = findChild(button, "buttonLabel")
            var full = data.iconOnly + (data.labelled ? Math.ceil(label.implicitWidth) + Math.round(16 * scale) : 0)
            compare(button.iconOnlyWidth, data.iconOnly)
            compare(button.fullWidth, full)
            compare(button.width, full)
            verify(label.visible)

            // Icon-only drops the label, unless there is no icon to show instead.
            button.showIconOnly = true
            compare(button.width, data.source !== "" ? data.iconOnly : full)
            compare(label.visible, data.source === "")
            button.showIconOnly = false
            compare(button.width, full)
        }

        function test_markerPlacement_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_markerPlacement(data) {
            var button = make({ iconSource: icon20, label: "Import", showDropMenuButton: true, pixelScaleFactor: data.scale })
            var marker = findChild(button, "dropMenuIcon")
            var label = findChild(button, "buttonLabel")
            verify(marker.visible)
            compare(marker.width, 19 * data.scale)
            compare(marker.x + marker.width, button.width - 8 * data.scale)
            compare(label.x + label.width, marker.x - 8 * data.scale)
            compare(label.x, 20 * data.scale + 16 * data.scale)
            compare(String(marker.source), "qrc:/IC2/icons2/scopeBarExpandList" + (data.scale < 2 ? "" : "@2x") + ".png")
            button.dropMarkerIsWhite = true
            compare(String(marker.source), "qrc:/IC2/icons2/scopeBarExpandListWhite" + (data.scale < 2 ? "" : "@2x") + ".png")
            tryCompare(marker, "status", Image.Ready)
        }

        function test_selectedBackground() {
            var button = make({ iconSource: icon20, label: "List" })
            var background = findChild(button, "backgroundOverlay")
            verify(Qt.colorEqual(background.color, "transparent"))
            button.selected = true
            verify(Qt.colorEqual(background.color, "#4d9adf"))
            compare(background.x, 2)
            compare(background.height, button.height - 5)
        }

        // Hover and press colours show whether or not the button is enabled; only an enabled one reports.
        function test_mouse_data() {
            return [ { tag: "enabled", enabled: true }, { tag: "disabled", enabled: false } ]
        }

        function test_mouse(data) {
            var button = make({ iconSource: icon20, label: "Cut", enabled: data.enabled })
            var hover = findChild(button, "hoverOverlay")
            compare(button.opacity, data.enabled ? 1.0 : 0.42)
            mouseMove(button, 5, 5)
            mouseMove(button, 10, 10)
            verify(Qt.colorEqual(hover.color, "#dddddddd"))
            mousePress(button, 10, 10)
            verify(Qt.colorEqual(hover.color, "#0068d8"))
            mouseRelease(button, 10, 10)
            // Released over the button: no hover colour until the pointer leaves and comes back.
            verify(Qt.colorEqual(hover.color, "transparent"))
            compare(clicked.count, data.enabled ? 1 : 0)
            mouseMove(scene, scene.width - 2, scene.height - 2)
            verify(Qt.colorEqual(hover.color, "transparent"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { scale_: data.scale })
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonBarSmallButton-s" + data.scale)
        }

        Component {
            id: sheetComponent
            GrabSheet {
                property real scale_: 1
                readonly property string tag_: "Black20px" + (scale_ < 2 ? "" : "@2x") + ".png"
                columns: 5
                color: "#fefeff"
                RibbonBarSmallButton { height: 31 * scale_; pixelScaleFactor: scale_; label: "Add Subtask"; iconSource: "qrc:/AX/ToolbarAdd2Button" + tag_ }
                RibbonBarSmallButton { height: 31 * scale_; pixelScaleFactor: scale_; label: "Task List"; selected: true; iconSource: "qrc:/AX/ToolbarListModeButton" + tag_ }
                RibbonBarSmallButton { height: 31 * scale_; pixelScaleFactor: scale_; label: "Auto Sort"; showDropMenuButton: true; iconSource: "qrc:/AX/ToolbarArrangeButton" + tag_ }
                RibbonBarSmallButton { height: 31 * scale_; pixelScaleFactor: scale_; label: "Delete"; showIconOnly: true; iconSource: "qrc:/AX/ToolbarDelete2Button" + tag_ }
                RibbonBarSmallButton { height: 31 * scale_; pixelScaleFactor: scale_; label: "Duplicate"; enabled: false; iconSource: "qrc:/AX/ToolbarDuplicateButton" + tag_ }
            }
        }
    }
}
