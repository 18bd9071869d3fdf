import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// A toolbar button of an inspector: icon and text centred as one group, a press reports it.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: buttonComponent
        AIInspectorToolbarButton {}
    }
    SignalSpy { id: triggeredSpy; signalName: "triggered" }

    TestCase {
        name: "AIInspectorToolbarButton"
        when: windowShown

        readonly property string icon: "qrc:/QMLUI/Map/pics/PickerTabClock14px.png"

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var button = createTemporaryObject(buttonComponent, scene, properties)
            triggeredSpy.clear()
            triggeredSpy.target = button
            tryVerify(function() { return Harness.settled(button) })
            return button
        }

        // The group's width and where icon and text start; a group wider than the button sticks
        // out on both sides.
        function test_group_data() {
            return [
                { tag: "icon only", icon: true, text: "", width: 30 },
                { tag: "text only", icon: false, text: "Save", width: 30 },
                { tag: "both", icon: true, text: "Save", width: 120 },
                { tag: "wider than the button", icon: true, text: "Save all attachments", width: 30 },
                { tag: "missing icon", icon: "qrc:/QMLUI/Map/pics/NoSuchIcon.png", text: "Save", width: 80 }
            ]
        }

        function test_group(data) {
            if (typeof data.icon === "string")
                ignoreWarning(new RegExp("Cannot open: qrc:/QMLUI/Map/pics/NoSuchIcon.png"))
            var button = make({ width: data.width, icon: data.icon === true ? icon : (data.icon || ""), text: data.text,
                                textVisible: data.text !== "" })
            var group = findChild(button, "selectionPanelContent")
            var image = findChild(button, "selectionPanelIcon")
            var title = findChild(button, "selectionPanelTitle")
            var expected = (image.visible ? image.width : 0) + (title.visible ? title.width : 0)
                           + (image.visible && title.visible ? 10 : 0)
            compare(image.visible, data.icon === true)
            compare(group.width, expected)
            compare(group.x, (data.width - expected) / 2)
            compare(title.x, image.visible ? image.width + 10 : 0)
            mousePress(button, 2, 2)
            mouseRelease(button, -20, -20)
            compare(triggeredSpy.count, 1)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIInspectorToolbarButton")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                columns: 3
                AIInspectorToolbarButton { icon: "qrc:/QMLUI/Map/pics/PickerTabClock14px.png"; backgroundColor: "#4d9adf"; textVisible: false }
                AIInspectorToolbarButton { width: 60; text: "Save"; backgroundColor: "#dfe3e8" }
                AIInspectorToolbarButton { width: 110; icon: "qrc:/QMLUI/Map/pics/PickerTabRepeat14px.png"; text: "Repeat"; backgroundColor: "#4d9adf" }
            }
        }
    }
}
