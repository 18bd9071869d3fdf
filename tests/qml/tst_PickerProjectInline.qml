import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The inline project picker against a recording QtHandler and a stand-in list: filtering,
// choosing, creating, the keys and the rows' layout.
Item {
    id: scene
    width: 500
    height: 300

    property int hostKeys: 0
    Keys.onPressed: hostKeys++

    // Stands in for the project list that QtHandler installs; appendUID is what creation returns.
    ListModel {
        id: projects
        property var appended: []
        property string appendUID: "P-NEW"
        function appendProject(tag) { appended.push(tag); return appendUID }
    }

    Component {
        id: pickerComponent
        PickerProjectInline {
            objectName: "extInspectorProjectInPlacePickerSelector"
            width: 300
            height: 200
            itemUID: "T1"
            projectUID: "P1"
        }
    }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "PickerProjectInline"
        when: windowShown

        property var picker: null

        function fill() {
            projects.clear()
            projects.append({ subject: "Inbox", level: 0, uid: "GLOBAL INBOX" })
            projects.append({ subject: "House", level: 0, uid: "P1" })
            projects.append({ subject: "Garden", level: 1, uid: "P2" })
            projects.append({ subject: "Shed", level: 9, uid: "P3" })
            projects.appended = []
            projects.appendUID = "P-NEW"
        }

        function init() {
            Harness.reset()
            fill()
            triggered.clear()
            scene.hostKeys = 0
            Harness.setReturn("QtHandler.resetProjectModelForSelector", function(selector, filter) {
                if (picker)
                    picker.projectModel = projects
            })
        }

        function make(properties) {
            picker = createTemporaryObject(pickerComponent, scene, properties || {})
            triggered.target = picker
            picker.resetFilterAndReload()
            picker.activateFocus()
            return picker
        }

        function reloads() { return Harness.calls("QtHandler.resetProjectModelForSelector") }

        function row(index) {
            var list = findChild(picker, "treeView")
            list.positionViewAtIndex(index, ListView.Contain)
            return list.itemAtIndex(index)
        }

        function test_listWaitsForItsModel() {
            picker = createTemporaryObject(pickerComponent, scene)
            verify(findChild(picker, "noSelectionLabel").visible)
            compare(findChild(picker, "noSelectionLabel").text, "No project available")
            picker.resetFilterAndReload()
            compare(reloads(), [["extInspectorProjectInPlacePickerSelector"]])
            verify(!findChild(picker, "noSelectionLabel").visible)
            compare(findChild(picker, "treeView").count, 4)
        }

        // The pause is the test's: no key comes after it however slowly the keys arrive, and it
        // ends when the test shortens it.
        function test_typingReloadsOnceTheKeysPause() {
            make()
            var bar = findChild(picker, "filterBarFrame")
            bar.reloadDelay = 3600000
            keyClick("g")
            keyClick("a")
            compare(reloads().length, 1)
            bar.reloadDelay = 1
            tryVerify(function() { return reloads().length === 2 })
            compare(reloads()[1], ["extInspectorProjectInPlacePickerSelector", "ga"])
            // A reset lists everything again and empties the field, which never shows a filter the
            // list does not apply.
            picker.resetFilterAndReload()
            compare(reloads()[2], ["extInspectorProjectInPlacePickerSelector"])
            compare(picker.text, "")
            wait(300)
            compare(reloads().length, 3)
        }

        function test_choosingAProject_data() {
            return [
                { tag: "another project", projectUID: "P1", row: 2, moves: [["T1", "P2", "P1"]], chosen: ["P2"] },
                { tag: "the inbox", projectUID: "P1", row: 0, moves: [["T1", "GLOBAL INBOX", "P1"]], chosen: ["GLOBAL INBOX"] },
                { tag: "its own project", projectUID: "P1", row: 1, moves: [], chosen: [] },
                { tag: "no current project", projectUID: "", itemUID: "", row: 1, moves: [["", "P1", ""]], chosen: ["P1"] }
            ]
        }

        function test_choosingAProject(data) {
            make({ projectUID: data.projectUID, itemUID: data.itemUID !== undefined ? data.itemUID : "T1" })
            mouseClick(row(data.row))
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), data.moves)
            var chosen = []
            for (var i = 0; i < triggered.count; ++i)
                chosen.push(triggered.signalArguments[i][0])
            compare(chosen, data.chosen)
            // The picker never changes the task's project itself.
            compare(picker.projectUID, data.projectUID)
        }

        function test_currentProjectIsMarked() {
            make()
            verify(Qt.colorEqual(findChild(row(1), "selectionBackground").color, "#4d9ade"))
            verify(Qt.colorEqual(findChild(row(2), "selectionBackground").color, "transparent"))
        }

        function test_returnCreates_data() {
            return [
                { tag: "stored", uid: "P-NEW" },
                { tag: "not stored", uid: "" }
            ]
        }

        function test_returnCreates(data) {
            make()
            projects.appendUID = data.uid
            picker.text = "Workshop"
            keyClick(Qt.Key_Return)
            compare(projects.appended, ["Workshop"])
            compare(triggered.count, 0)
            compare(Harness.calls("QtHandler.moveAIItemToAIProject").length, 0)
            var notice = findChild(picker, "noticePanel")
            if (data.uid) {
                compare(Harness.calls("QtHandler.setProjectModelInvalidated").length, 1)
                compare(picker.text, "")
                compare(reloads()[reloads().length - 1], ["extInspectorProjectInPlacePickerSelector", ""])
                verify(!notice.visible)
            } else {
                // Nothing was stored: nothing is announced, the name stays to try again and the
                // picker says so until the name is changed.
                compare(Harness.calls("QtHandler.setProjectModelInvalidated").length, 0)
                compare(picker.text, "Workshop")
                verify(notice.visible)
                compare(findChild(picker, "noticeLabel").text, "The project could not be created.")
                keyClick("s")
                verify(!notice.visible)
            }
        }

        function test_keysStayInTheField_data() {
            return [
                { tag: "Escape, empty", key: Qt.Key_Escape, text: "", after: "" },
                { tag: "Escape with text", key: Qt.Key_Escape, text: "Ga", after: "" },
                { tag: "Enter, empty", key: Qt.Key_Enter, text: "", after: "" }
            ]
        }

        function test_keysStayInTheField(data) {
            make()
            picker.text = data.text
            keyClick(data.key)
            compare(picker.text, data.after)
            compare(projects.appended, [])
            compare(scene.hostKeys, 0)
        }

        function test_editingFromOutside() {
            make()
            picker.keyPressed("Gdn")
            picker.keyLeftPressed()
            picker.keyLeftPressed()
            picker.keyPressed("ar")
            compare(picker.text, "Gardn")
            picker.keyRightPressed()
            picker.keyBackspacePressed()
            picker.keyPressed("de")
            compare(picker.text, "Garden")
            picker.activateFocus()
            picker.keyBackspacePressed()
            compare(picker.text, "")
        }

        function test_rowLayout_data() {
            return [
                { tag: "windows s1", os: "windows", scale: 1, rowHeight: 22, pressMark: true },
                { tag: "osx s2", os: "osx", scale: 2, rowHeight: 44, pressMark: true },
                { tag: "android s1.5", os: "android", scale: 1.5, rowHeight: 63, pressMark: false }
            ]
        }

        function test_rowLayout(data) {
            Harness.setPlatformName(data.os)
            make({ pixelScaleFactor: data.scale })
            var indent = [5, 5, 15, 65]
            for (var i = 0; i < 4; ++i) {
                compare(row(i).height, data.rowHeight)
                compare(findChild(row(i), "nodeOpenElement").x, indent[i] * data.scale)
            }
            mousePress(row(2))
            compare(findChild(row(2), "pressedBackground").visible, data.pressMark)
            mouseRelease(row(2))
        }

        function test_look_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 },
                     { tag: "dark-s1", scale: 1, dark: true } ]
        }

        function test_look(data) {
            make({ pixelScaleFactor: data.scale, width: 240 * data.scale, height: 140 * data.scale,
                   color: data.dark ? "#2f3338" : "#f4f4f4", darkBackgroundUIStyle: !!data.dark })
            picker.keyPressed("Ga")
            wait(50)
            Harness.grab(picker, "PickerProjectInline-" + data.tag)
        }
    }
}
