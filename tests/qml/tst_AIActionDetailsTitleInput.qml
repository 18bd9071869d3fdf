import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// The title row of a task-details inspector in a stand-in host with a recording tool tip: the
// host starts edits with edit() and hears of the title, the completion and the flag by signals.
Item {
    id: scene
    width: 780
    height: 400

    QtObject {
        id: recordingToolTip
        property string text: ""
        property var moves: []
        property int exits: 0
        function mouseMovedXY(x, y) { moves.push([x, y]) }
        function mouseExited() { exits++ }
    }

    Component {
        id: rowComponent
        Item {
            property alias row: titleRow
            x: 10
            y: 20
            width: 400
            height: 60
            AIActionDetailsTitleInput { id: titleRow; x: 5; y: 7; toolTip: recordingToolTip }
        }
    }
    SignalSpy { id: titleSpy; signalName: "titleUpdated" }
    SignalSpy { id: completedSpy; signalName: "completedTriggered" }
    SignalSpy { id: flagSpy; signalName: "setFlagged" }

    TestCase {
        name: "AIActionDetailsTitleInput"
        when: windowShown

        function init() {
            Harness.reset()
            recordingToolTip.text = ""
            recordingToolTip.moves = []
            recordingToolTip.exits = 0
        }

        function make(properties) {
            var row = createTemporaryObject(rowComponent, scene).row
            for (var name in properties)
                row[name] = properties[name]
            var spies = [titleSpy, completedSpy, flagSpy]
            for (var i = 0; i < spies.length; ++i) {
                spies[i].clear()
                spies[i].target = row
            }
            tryVerify(function() { return Harness.settled(row) })
            return row
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found, name)
            return found
        }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
        }

        function titles() {
            var list = []
            for (var i = 0; i < titleSpy.count; ++i)
                list.push(titleSpy.signalArguments[i][0])
            return list
        }

        function test_untitled() {
            var row = make({})
            verify(row.itemTitle.indexOf("untitled ") === 0)
            verify(row.itemTitle.length > "untitled ".length)
        }

        // How an edit ends: Return and leaving commit a change once; Escape and an unchanged
        // Return report nothing; the editor is inactive afterwards.
        function test_editEnds_data() {
            return [
                { tag: "return after typing", type: "New", end: "return", titles: ["New"], shown: "New" },
                { tag: "leaving after typing", type: "New", end: "leave", titles: ["New"], shown: "New" },
                { tag: "return without typing", type: "", end: "return", titles: [], shown: "Paint the fence" },
                { tag: "escape after typing", type: "New", end: "escape", titles: [], shown: "Paint the fence" }
            ]
        }

        function test_editEnds(data) {
            var row = make({ itemTitle: "Paint the fence", isEditable: true })
            var editor = child(row, "itemTitleInput")
            row.edit()
            compare(row.isEditing, true)
            compare(row.isSelected, true)
            compare(editor.isActive, true)
            if (data.type !== "")
                typeText(data.type)
            if (data.end === "return")
                keyClick(Qt.Key_Return)
            else if (data.end === "escape")
                keyClick(Qt.Key_Escape)
            else
                scene.forceActiveFocus()
            compare(titles(), data.titles)
            compare(row.isEditing, false)
            compare(row.isModified, false)
            compare(editor.isActive, false)
            compare(editor.text, data.shown)
        }

        // After Escape the field shows the host's title and follows it again.
        function test_escapeFollowsTheHost() {
            var row = make({ itemTitle: "Paint the fence", isEditable: true })
            row.edit()
            typeText("Mow")
            keyClick(Qt.Key_Escape)
            row.itemTitle = "Mow the lawn"
            compare(child(row, "itemTitleInput").text, "Mow the lawn")
            row.edit()
            keyClick(Qt.Key_Return)
            compare(titles(), [])
        }

        function test_notEditable() {
            var row = make({ itemTitle: "Paint the fence", isEditable: false })
            row.edit()
            compare(child(row, "itemTitleInput").isActive, false)
            compare(row.isSelected, true)
            compare(row.isEditing, true)
            typeText("x")
            compare(child(row, "itemTitleInput").text, "Paint the fence")
        }

        // The check box acts on the press, the flag on a click inside; neither looks at isEditable.
        function test_toggles() {
            var row = make({ itemTitle: "Paint the fence" })
            var check = child(row, "itemCompletedMouseArea")
            mousePress(check)
            compare(row.itemCompleted, true)
            compare(completedSpy.count, 1)
            mouseRelease(check)
            mouseClick(check)
            compare(row.itemCompleted, false)
            compare(completedSpy.count, 2)
            compare(String(child(row, "itemCompletedImage").source), "qrc:/QMLUI/Inspector/pics/DetailCheckboxTaskOff14.png")

            var flag = child(row, "itemFlaggedMouseArea")
            mouseClick(flag)
            mouseClick(flag)
            compare([flagSpy.signalArguments[0][0], flagSpy.signalArguments[1][0]], [true, false])
            mousePress(flag)
            mouseMove(flag, -40, 5, -1, Qt.LeftButton)
            mouseRelease(flag, -40, 5)
            compare(flagSpy.count, 2)
            compare(child(row, "itemFlaggedImage").status, Image.Ready)
            compare(child(row, "itemCompletedImage").status, Image.Ready)
        }

        // The tool tip gets its text on entry and the pointer in the coordinates of the row's parent.
        function test_toolTips_data() {
            return [
                { tag: "check box", area: "itemCompletedMouseArea", image: "itemCompletedImage", text: "<b>Complete</b><br/>Mark this task as completed." },
                { tag: "flag", area: "itemFlaggedMouseArea", image: "itemFlaggedImage", text: "<b>Flag</b><br/>Mark this task as important." }
            ]
        }

        function test_toolTips(data) {
            var row = make({})
            var area = child(row, data.area)
            var image = child(row, data.image)
            mouseMove(area, 2, 3)
            mouseMove(area, 4, 5)
            compare(recordingToolTip.text, data.text)
            compare(recordingToolTip.moves[recordingToolTip.moves.length - 1], [4 + image.x + 5, 5 + image.y + 7])
            mouseMove(row, 200, 48)
            compare(recordingToolTip.exits, 1)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIActionDetailsTitleInput")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                columns: 1
                AIActionDetailsTitleInput { width: 400; itemTitle: "Paint the fence" }
                AIActionDetailsTitleInput { width: 400; itemTitle: "Call the plumber about the boiler"; itemCompleted: true; itemIsFlagged: true }
                AIActionDetailsTitleInput {
                    id: editing
                    width: 400; itemTitle: "Mow the lawn"; isEditable: true
                    Component.onCompleted: edit()
                }
            }
        }
    }
}
