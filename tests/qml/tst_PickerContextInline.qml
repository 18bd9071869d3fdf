import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The inline context picker against a recording QtHandler and a stand-in model: filtering,
// toggling, creating, the keys and the rows' layout.
Item {
    id: scene
    width: 500
    height: 300

    property int hostKeys: 0
    Keys.onPressed: hostKeys++

    // Stands in for the ContextModel that QtHandler installs; appendUID is what creation returns.
    ListModel {
        id: contexts
        property var toggled: []
        property var appended: []
        property var assigned: []
        property string appendUID: "C-NEW"
        property bool assignable: true
        function switchSelectionOnItem(row) {
            toggled.push(row)
            setProperty(row, "isSelected", !get(row).isSelected)
        }
        function appendContext(tag) { appended.push(tag); return appendUID }
        function assignContextToSelectedTask(uid) { assigned.push(uid); return assignable }
    }

    Component {
        id: pickerComponent
        PickerContextInline {
            objectName: "extInspectorRACIInPlacePickerSelector"
            width: 300
            height: 200
            contextType: "R"
        }
    }

    TestCase {
        name: "PickerContextInline"
        when: windowShown

        property var picker: null

        function fill() {
            contexts.clear()
            contexts.append({ subject: "Home", isSelected: false, level: 0, uid: "C1", viewsettings: "0" })
            contexts.append({ subject: "Phone", isSelected: true, level: 1, uid: "C2", viewsettings: "2" })
            contexts.append({ subject: "Deep", isSelected: false, level: 7, uid: "C3", viewsettings: "8" })
            contexts.append({ subject: "Office", isSelected: false, level: 0, uid: "C4", viewsettings: "" })
            contexts.toggled = []
            contexts.appended = []
            contexts.assigned = []
            contexts.appendUID = "C-NEW"
            contexts.assignable = true
        }

        function init() {
            Harness.reset()
            fill()
            scene.hostKeys = 0
            // QtHandler installs the model before its call returns, as the controllers do.
            Harness.setReturn("QtHandler.filterDisplayContentBy", function(selector, type, text, forTask) {
                if (picker)
                    picker.contextModel = contexts
            })
        }

        function make(properties) {
            picker = createTemporaryObject(pickerComponent, scene, properties || {})
            picker.resetFilterAndReload()
            picker.activateFocus()
            return picker
        }

        function reloads() { return Harness.calls("QtHandler.filterDisplayContentBy") }

        function row(index) {
            var list = findChild(picker, "treeView")
            list.positionViewAtIndex(index, ListView.Contain)
            return list.itemAtIndex(index)
        }

        function test_reloadNamesThePickerAndItsOwner_data() {
            return [
                { tag: "task", projectUID: "", forTask: true },
                { tag: "project", projectUID: "P1", forTask: false }
            ]
        }

        function test_reloadNamesThePickerAndItsOwner(data) {
            make({ projectUID: data.projectUID })
            compare(reloads(), [["extInspectorRACIInPlacePickerSelector", "R", "", data.forTask]])
            compare(findChild(picker, "treeView").count, 4)
        }

        // The pause is the test's: no key comes after it however slowly the keys arrive, and it
        // ends when the test shortens it.
        function test_typingReloadsOnceTheKeysPause() {
            make()
            var bar = findChild(picker, "filterBarFrame")
            bar.reloadDelay = 3600000
            keyClick("h")
            keyClick("o")
            compare(reloads().length, 1)
            bar.reloadDelay = 1
            tryVerify(function() { return reloads().length === 2 })
            compare(reloads()[1][2], "ho")
            bar.reloadDelay = 3600000
            keyClick(Qt.Key_Backspace)
            keyClick(Qt.Key_Backspace)
            compare(reloads().length, 2)
            bar.reloadDelay = 1
            tryVerify(function() { return reloads().length === 3 })
            compare(reloads()[2][2], "")
            wait(50)
            compare(reloads().length, 3)
        }

        function test_resetFilterAndReloadAsksOnce_data() {
            return [ { tag: "with text", text: "ab" }, { tag: "empty", text: "" } ]
        }

        function test_resetFilterAndReloadAsksOnce(data) {
            make()
            picker.text = data.text
            Harness.reset()
            picker.resetFilterAndReload()
            compare(picker.text, "")
            compare(reloads().length, 1)
            wait(300)
            compare(reloads().length, 1)
        }

        function test_clickTogglesAndReports_data() {
            return [
                { tag: "task", projectUID: "", taskCalls: [["C2"], ["C2"]], projectCalls: [] },
                { tag: "project", projectUID: "P1", taskCalls: [], projectCalls: [["R"], ["R"]] },
                // The quick-add window's QtHandler has no project side; its picker edits the task.
                { tag: "quick add window", scene: "quickAdd", projectUID: "", taskCalls: [["C2"], ["C2"]], projectCalls: [] }
            ]
        }

        function test_clickTogglesAndReports(data) {
            if (data.scene) {
                Harness.useScene(data.scene)
                Harness.setReturn("QtHandler.filterDisplayContentBy", function() { picker.contextModel = contexts })
            }
            make({ projectUID: data.projectUID })
            var image = findChild(row(1), "triangleOpenImage")
            verify(image.source.toString().indexOf("CheckBox2DarkChecked16px.png") > 0)
            mouseClick(row(1))
            verify(image.source.toString().indexOf("CheckBox2DarkUnchecked16px.png") > 0)
            mouseClick(row(1))
            compare(contexts.toggled, [1, 1])
            compare(Harness.calls("QtHandler.contextAssignmentChanged"), data.taskCalls)
            compare(Harness.calls("QtHandler.contextAssignmentForCurrentProjectChanged"), data.projectCalls)
            compare(picker.text, "")
        }

        function test_returnCreatesAndAssigns_data() {
            return [
                { tag: "task", projectUID: "", typed: " Garage ", uid: "C-NEW", taskCalls: [["C-NEW"]], projectCalls: [] },
                { tag: "project", projectUID: "P1", typed: "Garage", uid: "C-NEW", taskCalls: [], projectCalls: [["R"]] },
                { tag: "not stored", projectUID: "", typed: "Garage", uid: "", taskCalls: [], projectCalls: [] },
                { tag: "stored, not assigned", projectUID: "", typed: "Garage", uid: "C-NEW", assignable: false,
                  taskCalls: [], projectCalls: [] }
            ]
        }

        function test_returnCreatesAndAssigns(data) {
            make({ projectUID: data.projectUID })
            contexts.appendUID = data.uid
            contexts.assignable = data.assignable !== false
            picker.text = data.typed
            keyClick(Qt.Key_Return)
            compare(contexts.appended, [data.typed])
            compare(contexts.assigned, data.uid ? [data.uid] : [])
            compare(Harness.calls("QtHandler.contextAssignmentChanged"), data.taskCalls)
            compare(Harness.calls("QtHandler.contextAssignmentForCurrentProjectChanged"), data.projectCalls)
            if (data.uid && data.assignable === false) {
                // The new context is listed under the name, which stays; no assignment is announced.
                compare(Harness.calls("QtHandler.setContextModelInvalidated").length, 1)
                compare(picker.text, "Garage")
                compare(reloads()[reloads().length - 1][2], "Garage")
            } else if (data.uid) {
                // The full list comes back at once.
                compare(Harness.calls("QtHandler.setContextModelInvalidated").length, 1)
                compare(picker.text, "")
                compare(reloads()[reloads().length - 1][2], "")
            } else {
                // Nothing was stored: nothing is assigned or announced, the name stays to try again
                // and the picker says so.
                compare(Harness.calls("QtHandler.setContextModelInvalidated").length, 0)
                compare(picker.text, "Garage")
                compare(findChild(picker, "noticeLabel").text, "The context could not be created.")
            }
        }

        function test_returnWithoutTextDoesNothing() {
            make()
            keyClick(Qt.Key_Enter)
            compare(contexts.appended, [])
            compare(Harness.calls("QtHandler.setContextModelInvalidated").length, 0)
        }

        function test_escape_data() {
            return [ { tag: "with text", text: "Off", reloads: 2 }, { tag: "empty", text: "", reloads: 1 } ]
        }

        function test_escape(data) {
            make()
            picker.text = data.text
            wait(300)
            Harness.reset()
            Harness.setReturn("QtHandler.filterDisplayContentBy", function() { picker.contextModel = contexts })
            keyClick(Qt.Key_Escape)
            compare(picker.text, "")
            compare(reloads().length, data.text ? 1 : 0)
            // Consumed also when there was nothing to clear.
            compare(scene.hostKeys, 0)
        }

        function test_editingFromOutside() {
            make()
            picker.keyPressed("ab")
            picker.keyLeftPressed()
            picker.keyPressed("X")
            compare(picker.text, "aXb")
            picker.keyRightPressed()
            picker.keyRightPressed()
            picker.keyDeletePressed()
            compare(picker.text, "aXb")
            picker.keyBackspacePressed()
            compare(picker.text, "aX")
            picker.activateFocus()
            picker.keyLeftPressed()
            picker.keyPressed("<")
            compare(picker.text, "<aX")
            picker.activateFocus()
            picker.keyDeletePressed()
            compare(picker.text, "")
            picker.keyBackspacePressed()
            picker.keyLeftPressed()
            compare(picker.text, "")
        }

        function test_rowLayout_data() {
            return [
                { tag: "windows s1", os: "windows", scale: 1, rowHeight: 22, hidpi: "" },
                { tag: "windows s1.5", os: "windows", scale: 1.5, rowHeight: 33, hidpi: "" },
                { tag: "android s2", os: "android", scale: 2, rowHeight: 84, hidpi: "@2x" }
            ]
        }

        function test_rowLayout(data) {
            Harness.setPlatformName(data.os)
            make({ pixelScaleFactor: data.scale, darkBackgroundUIStyle: data.os === "android" })
            var expectedIndent = [5, 15, 65, 5]
            for (var i = 0; i < 4; ++i) {
                var item = row(i)
                compare(item.height, data.rowHeight)
                compare(findChild(item, "nodeOpenElement").x, (3 + expectedIndent[i]) * data.scale)
            }
            // Markers: none for 0 and empty, coloured for 2, a transparent bar for 8.
            compare(findChild(row(0), "menu_item_colormarker_").visible, false)
            verify(Qt.colorEqual(findChild(row(1), "menu_item_colormarker_").color, "#ff2b36"))
            compare(findChild(row(2), "menu_item_colormarker_").visible, true)
            verify(Qt.colorEqual(findChild(row(2), "menu_item_colormarker_").color, "transparent"))
            compare(findChild(row(3), "menu_item_colormarker_").visible, false)
            var style = data.os === "android" ? "White" : "Dark"
            compare(findChild(row(1), "triangleOpenImage").source.toString(),
                    "qrc:/QMLUI/Map/pics/CheckBox2" + style + "Checked16px" + data.hidpi + ".png")
            compare(findChild(picker, "filterBarFrame").height, (data.os === "windows" ? 22 : 32) * data.scale)
            compare(findChild(picker, "mouseAreaPicker_") !== null, true)
        }

        function test_emptyListSaysSo() {
            make()
            contexts.clear()
            // The list takes in the change when it lays out.
            tryVerify(function() { return findChild(picker, "noSelectionLabel").visible })
            verify(!findChild(picker, "treeView").visible)
            // Return still creates from the text.
            picker.text = "First"
            keyClick(Qt.Key_Return)
            compare(contexts.appended, ["First"])
        }

        function test_look_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 },
                     { tag: "dark-s1", scale: 1, dark: true } ]
        }

        function test_look(data) {
            make({ pixelScaleFactor: data.scale, width: 240 * data.scale, height: 140 * data.scale,
                   color: data.dark ? "#2f3338" : "#f4f4f4", darkBackgroundUIStyle: !!data.dark })
            mousePress(row(3))
            wait(50)
            Harness.grab(picker, "PickerContextInline-" + data.tag)
            mouseRelease(row(3))
        }
    }
}
