import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The context pop-over: its title row, the inline picker's place in the frame and the values it
// passes through, opened the way the map container opens it.
Item {
    id: scene
    width: 1000
    height: 800

    ListModel {
        id: contexts
        function switchSelectionOnItem(row) { setProperty(row, "isSelected", !get(row).isSelected) }
        ListElement { subject: "Anna"; isSelected: true; level: 0; uid: "C1"; viewsettings: "5" }
        ListElement { subject: "Ben"; isSelected: false; level: 0; uid: "C2"; viewsettings: "" }
        ListElement { subject: "Team"; isSelected: false; level: 0; uid: "C3"; viewsettings: "" }
        ListElement { subject: "Carla"; isSelected: false; level: 1; uid: "C4"; viewsettings: "3" }
    }

    Component {
        id: popoverComponent
        PickerContext {
            visible: false
            width: 380 * pixelScaleFactor
            height: 272 * pixelScaleFactor
            direction: 2
            pointToX: 700
            pointToY: 200
            y: pointToY - 48 * pixelScaleFactor
            positioningTarget: scene
        }
    }

    TestCase {
        name: "PickerContext"
        when: windowShown

        property var popover: null

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.filterDisplayContentBy", function() {
                if (popover)
                    popover.contextModel = contexts
            })
        }

        // As the map container opens it for a role row of the task inspector.
        function open(properties) {
            popover = createTemporaryObject(popoverComponent, scene, properties)
            popover.contextType = "A"
            popover.resetFilterAndReload()
            popover.visible = true
            return popover
        }

        function test_titleRow_data() {
            return [
                { tag: "shown", title: "Set Context", display: true, visible: true, text: "SET CONTEXT" },
                { tag: "not asked for", title: "Set Context", display: false, visible: false },
                { tag: "empty title", title: "", display: false, visible: false }
            ]
        }

        function test_titleRow(data) {
            open({ title: data.title, displayTitle: data.display })
            var title = findChild(popover, "popoverTitle_")
            var inline = findChild(popover, "pickerContextInlinePicker_")
            var frame = findChild(popover, "contentFrame_")
            compare(title.visible, data.visible)
            if (data.visible) {
                compare(findChild(popover, "popoverTitleText_").text, data.text)
                compare(findChild(popover, "popoverTitleText_").font.pixelSize, 13)
                compare(inline.mapToItem(frame, 0, 0).y, 28 + 4)
            } else {
                compare(inline.mapToItem(frame, 0, 0).y, 4)
            }
        }

        function test_titleShowsByDefaultOnAndroid() {
            Harness.setPlatformName("android")
            open({ title: "Set Responsible" })
            verify(findChild(popover, "popoverTitle_").visible)
        }

        function test_opensWithTheRequestedType() {
            open({ title: "Set Accountable", displayTitle: true })
            compare(Harness.calls("QtHandler.filterDisplayContentBy"), [["pickerContextInlinePicker_", "A", "", true]])
            var inline = findChild(popover, "pickerContextInlinePicker_")
            compare(inline.contextType, "A")
            popover.contextType = "R"
            compare(inline.contextType, "R")
            compare(findChild(inline, "treeView").count, 4)
            // What the user types is the pop-over's text.
            keyClick("B")
            compare(popover.text, "B")
            popover.reloadContextListForCurrentFilter()
            compare(Harness.calls("QtHandler.filterDisplayContentBy")[1], ["pickerContextInlinePicker_", "R", "B", true])
        }

        function test_staysOpenForSeveralToggles() {
            open({ title: "Set Context", displayTitle: true })
            var inline = findChild(popover, "pickerContextInlinePicker_")
            var list = findChild(inline, "treeView")
            mouseClick(list.itemAtIndex(1))
            mouseClick(list.itemAtIndex(2))
            compare(Harness.calls("QtHandler.contextAssignmentChanged"), [["C2"], ["C3"]])
            verify(popover.visible)
        }

        function test_frameInsetsAndColours_data() {
            return [
                { tag: "windows", os: "windows", inset: 4, side: 1, filter: "#12000000" },
                { tag: "osx", os: "osx", inset: 2, side: 4, filter: "#12000000" }
            ]
        }

        function test_frameInsetsAndColours(data) {
            Harness.setPlatformName(data.os)
            open({ pixelScaleFactor: 1 })
            var frame = findChild(popover, "contentFrame_")
            compare(frame.x, data.inset)
            var rect = findChild(popover, "contentRectangle")
            compare(rect.x, data.side)
            verify(Qt.colorEqual(findChild(popover, "filterBarFrame").color, data.filter))
        }

        function test_look_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_look(data) {
            open({ title: "Set Accountable", displayTitle: true, pixelScaleFactor: data.scale,
                   pointToX: 410 * data.scale, pointToY: 120 * data.scale })
            wait(50)
            Harness.grab(popover, "PickerContext-s" + data.scale)
        }
    }
}
