import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/RibbonUI"

// A ribbon group's background: caption at the bottom, division bar on the right.
Item {
    id: scene
    width: 600
    height: 400

    Component {
        id: sectionComponent
        RibbonUISection { width: 140 }
    }

    TestCase {
        name: "RibbonUISection"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function test_layout_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_layout(data) {
            var s = data.scale
            var section = createTemporaryObject(sectionComponent, scene, { pixelScaleFactor: s, label: "Arrange" })
            compare(section.height, 96 * s)
            var caption = findChild(section, "caption")
            compare(caption.y + caption.height, section.height - 2 * s)
            compare(caption.font.pixelSize, Math.floor(11 * s))
            verify(Qt.colorEqual(caption.color, "#444444"))
            var bar = findChild(section, "divisionBar")
            compare([bar.x, bar.y, bar.width, bar.height], [140 - s, 2 * s, s, 92 * s])
            section.showDivisionBar = false
            compare(bar.visible, false)
        }

        // A caption wider than the section keeps its start and end.
        function test_longCaption() {
            var section = createTemporaryObject(sectionComponent, scene, { width: 60, label: "Synchronisation" })
            var caption = findChild(section, "caption")
            verify(caption.truncated)
            compare(caption.lineCount, 1)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "RibbonUISection")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                color: "white"
                Row {
                    RibbonUISection {
                        width: 150; label: "Review"
                        RibbonUILargeButton { x: 4; y: 2; iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"; label: "Review Date" }
                        Column {
                            x: 54; y: 4
                            RibbonUISmallButton { iconSource: "qrc:/AX/ToolbarDuplicateButtonBlack20px.png"; label: "Repeat" }
                            RibbonUISmallButton { iconSource: "qrc:/AX/ToolbarArrangeButtonBlack20px.png"; label: "Security" }
                        }
                    }
                    RibbonUISection {
                        width: 190; label: "Font"
                        RibbonUIPullDownButton { x: 8; y: 6; width: 170; label: "Segoe UI" }
                        RibbonUIMediumButton { x: 8; y: 44; iconSource: "qrc:/AX/ToolbarAdd2ButtonBlack20px.png"; label: "Selected"; selected: true }
                    }
                    RibbonUISection { width: 70; label: "Synchronisation" }
                }
            }
        }
    }
}
