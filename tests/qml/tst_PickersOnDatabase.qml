import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The context and project pickers over the real ContextModel and ProjectListModel on a temp
// database: QtHandler builds each picker's model the way the controllers do, and what a click or
// Return writes is read back from the tables.
Item {
    id: scene
    width: 500
    height: 700

    Component {
        id: contextPickerComponent
        PickerContextInline { objectName: "extInspectorContextInPlacePickerSelector"; width: 300; height: 600 }
    }
    Component {
        id: projectPickerComponent
        PickerProjectInline {
            objectName: "extInspectorProjectInPlacePickerSelector"
            width: 300
            height: 600
            itemUID: "T1"
            projectUID: "P1"
        }
    }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "PickersOnDatabase"
        when: windowShown

        property var picker: null

        function seed() {
            verify(TestDatabase.openFresh().length > 0)
            verify(TestDatabase.run("delete from aicontexts"))
            verify(TestDatabase.run("delete from aiprojects where uid not like 'GLOBAL%' and uid not like 'INTERNAL%'"))
            var contexts = [["C1", "Home", null, null], ["C2", "Phone", "C1", null], ["C3", "Office", null, null],
                            ["C4", "Phone book", "C3", null], ["C5", "Gone", null, 1]]
            for (var i = 0; i < contexts.length; ++i)
                verify(TestDatabase.run("insert into aicontexts (uid, subject, super_uid, deleted_flag) values (?, ?, ?, ?)", contexts[i]))
            var projects = [["P1", "House", null, 1], ["P2", "Garden", "P1", 2], ["P3", "Workshop", null, 3]]
            for (i = 0; i < projects.length; ++i)
                verify(TestDatabase.run("insert into aiprojects (uid, name, super_uid, colorder) values (?, ?, ?, ?)", projects[i]))
            verify(TestDatabase.run("insert into aiitems (uid, name, aiprojects_uid) values ('T1', 'Paint the fence', 'P1')"))
            verify(TestDatabase.run("insert into aiitemcontext (uid, itemuid, contextuid, type) values ('A1', 'T1', 'C3', null)"))
            verify(TestDatabase.run("insert into aiitemcontext (uid, itemuid, contextuid, type) values ('A2', 'T1', 'C2', 'R')"))
        }

        function init() {
            Harness.reset()
            seed()
            triggered.clear()
            // The controllers' part: a new model for the named picker before the call returns.
            Harness.setReturn("QtHandler.filterDisplayContentBy", function(selector, type, text, forTask) {
                picker.contextModel = TestDatabase.contextModel(forTask ? "T1" : "P1", type, !forTask, text)
            })
            Harness.setReturn("QtHandler.resetProjectModelForSelector", function(selector, filter) {
                picker.projectModel = TestDatabase.projectPickerModel("P1", filter === undefined ? "" : filter)
            })
        }

        function openContexts(properties) {
            picker = createTemporaryObject(contextPickerComponent, scene, properties || {})
            picker.resetFilterAndReload()
            picker.activateFocus()
            return picker
        }

        function openProjects() {
            picker = createTemporaryObject(projectPickerComponent, scene)
            triggered.target = picker
            picker.resetFilterAndReload()
            picker.activateFocus()
            return picker
        }

        // What the list shows: "name:level", with a check mark where the row shows one.
        function shownRows() {
            var list = findChild(picker, "treeView")
            var rows = []
            for (var i = 0; i < list.count; ++i) {
                var item = list.itemAtIndex(i)
                var level = (findChild(item, "levelMarginElement").width - 5) / 10
                var box = findChild(item, "triangleOpenImage")
                var mark = box && box.source.toString().indexOf("Checked16px") > 0
                            && box.source.toString().indexOf("Unchecked") < 0 ? "*" : ""
                rows.push(findChild(item, "nameTextElement").text + ":" + level + mark)
            }
            return rows
        }

        function rowNamed(name) {
            var list = findChild(picker, "treeView")
            for (var i = 0; i < list.count; ++i) {
                if (findChild(list.itemAtIndex(i), "nameTextElement").text === name)
                    return list.itemAtIndex(i)
            }
            return null
        }

        function liveAssignments(table, owner, ownerUID, type) {
            return TestDatabase.count(table, owner + "=? and coalesce(deleted_flag, 0)=0 and coalesce(type, '')=?",
                                      [ownerUID, type])
        }

        function test_contextTreeAndFilter_data() {
            return [
                { tag: "plain", type: "", typed: "", rows: ["Home:0", "Phone:1", "Office:0*", "Phone book:1"] },
                { tag: "responsible", type: "R", typed: "", rows: ["Home:0", "Phone:1*", "Office:0", "Phone book:1"] },
                { tag: "filtered", type: "", typed: "pho", rows: ["Phone:0", "Phone book:0"] },
                { tag: "nothing matches", type: "", typed: "zzz", rows: [] }
            ]
        }

        function test_contextTreeAndFilter(data) {
            openContexts({ contextType: data.type })
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed.charAt(i))
            tryVerify(function() {
                var calls = Harness.calls("QtHandler.filterDisplayContentBy")
                return calls[calls.length - 1][2] === data.typed
            })
            compare(shownRows(), data.rows)
            compare(findChild(picker, "noSelectionLabel").visible, data.rows.length === 0)
        }

        function test_clickTogglesTheAssignment_data() {
            return [
                { tag: "task", projectUID: "", table: "aiitemcontext", owner: "itemuid", ownerUID: "T1" },
                { tag: "project", projectUID: "P1", table: "aiprojectcontext", owner: "projectuid", ownerUID: "P1" }
            ]
        }

        function test_clickTogglesTheAssignment(data) {
            openContexts({ projectUID: data.projectUID, contextType: "C" })
            var logged = TestDatabase.count("aisynclog", "tablename=?", [data.table])
            mouseClick(rowNamed("Home"))
            compare(liveAssignments(data.table, data.owner, data.ownerUID, "C"), 1)
            verify(shownRows().indexOf("Home:0*") >= 0)
            mouseClick(rowNamed("Home"))
            compare(liveAssignments(data.table, data.owner, data.ownerUID, "C"), 0)
            verify(shownRows().indexOf("Home:0") >= 0)
            // Both changes go out to the other devices.
            compare(TestDatabase.count("aisynclog", "tablename=?", [data.table]), logged + 2)
            if (data.projectUID)
                compare(Harness.calls("QtHandler.contextAssignmentForCurrentProjectChanged"), [["C"], ["C"]])
            else
                compare(Harness.calls("QtHandler.contextAssignmentChanged"), [["C1"], ["C1"]])
        }

        function test_returnCreatesAndAssignsAContext() {
            openContexts({ contextType: "I" })
            keyClick("G"); keyClick("a"); keyClick("r")
            keyClick(Qt.Key_Return)
            var uid = TestDatabase.value("select uid from aicontexts where subject='Gar'")
            verify(uid !== undefined && uid !== null && String(uid).length > 0)
            compare(TestDatabase.value("select coalesce(super_uid, '') from aicontexts where uid=?", [uid]), "")
            compare(TestDatabase.count("aiitemcontext", "itemuid='T1' and contextuid=? and type='I'", [uid]), 1)
            compare(Harness.calls("QtHandler.contextAssignmentChanged"), [[uid]])
            compare(Harness.calls("QtHandler.setContextModelInvalidated").length, 1)
            compare(picker.text, "")
            compare(shownRows(), ["Gar:0*", "Home:0", "Phone:1", "Office:0", "Phone book:1"])
        }

        function test_contextThatIsNotStoredIsNotAssigned() {
            verify(TestDatabase.run("create trigger refuse_contexts before insert on aicontexts begin select raise(abort, 'refused'); end"))
            openContexts()
            picker.text = "Garage"
            ignoreWarning(new RegExp(".*refused.*"))
            keyClick(Qt.Key_Return)
            compare(TestDatabase.count("aicontexts", "subject='Garage'"), 0)
            compare(TestDatabase.count("aiitemcontext"), 2)
            compare(Harness.calls("QtHandler.contextAssignmentChanged").length, 0)
            compare(picker.text, "Garage")
            // The picker says why nothing happened.
            verify(findChild(picker, "noticePanel").visible)
            compare(findChild(picker, "noticeLabel").text, "The context could not be created.")
        }

        // A context stored but refused for the task is announced as created only: no assignment is
        // reported, the list shows it unticked, the name stays and the picker says why.
        function test_contextCreatedButNotAssigned() {
            verify(TestDatabase.run("create trigger refuse_assignments before insert on aiitemcontext begin select raise(abort, 'refused'); end"))
            openContexts()
            picker.text = "Garage"
            ignoreWarning(new RegExp(".*refused.*"))
            keyClick(Qt.Key_Return)
            compare(TestDatabase.count("aicontexts", "subject='Garage'"), 1)
            compare(TestDatabase.count("aiitemcontext"), 2)
            compare(Harness.calls("QtHandler.contextAssignmentChanged").length, 0)
            compare(Harness.calls("QtHandler.setContextModelInvalidated").length, 1)
            compare(picker.text, "Garage")
            compare(shownRows(), ["Garage:0"])
            var notice = findChild(picker, "noticePanel")
            verify(notice.visible)
            compare(findChild(picker, "noticeLabel").text, "The context was created but could not be assigned.")
            Harness.grab(picker, "PickerContextInline-notAssigned")
            keyClick("s")
            verify(!notice.visible)
        }

        function test_projectListAndFilter() {
            openProjects()
            compare(shownRows(), ["Inbox:0", "House:0", "Garden:1", "Workshop:0"])
            // The keys' pause is the test's, however slowly the keys arrive.
            var bar = findChild(picker, "filterBarFrame")
            bar.reloadDelay = 3600000
            keyClick("g"); keyClick("a"); keyClick("r")
            bar.reloadDelay = 1
            tryVerify(function() { return Harness.calls("QtHandler.resetProjectModelForSelector").length === 2 })
            compare(shownRows(), ["Inbox:0", "Garden:0"])
            // The task's own project is marked.
            picker.text = ""
            tryVerify(function() { return shownRows().length === 4 })
            verify(Qt.colorEqual(findChild(rowNamed("House"), "selectionBackground").color, "#4d9ade"))
        }

        function test_choosingAProjectMovesTheTask() {
            openProjects()
            mouseClick(rowNamed("House"))
            compare(triggered.count, 0)
            mouseClick(rowNamed("Garden"))
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), [["T1", "P2", "P1"]])
            compare(triggered.signalArguments[0][0], "P2")
            mouseClick(rowNamed("Inbox"))
            compare(triggered.signalArguments[1][0], "GLOBAL INBOX")
        }

        function test_returnCreatesAProject() {
            openProjects()
            picker.text = "Shop"
            keyClick(Qt.Key_Enter)
            compare(TestDatabase.count("aiprojects", "name='Shop' and super_uid is null"), 1)
            compare(Harness.calls("QtHandler.setProjectModelInvalidated").length, 1)
            compare(picker.text, "")
            verify(shownRows().indexOf("Shop:0") > 0)
            // The task stays where it was.
            compare(Harness.calls("QtHandler.moveAIItemToAIProject").length, 0)
            compare(triggered.count, 0)
        }

        function test_projectThatIsNotStoredIsNotAnnounced() {
            verify(TestDatabase.run("create trigger refuse_projects before insert on aiprojects begin select raise(abort, 'refused'); end"))
            openProjects()
            picker.text = "Shop"
            ignoreWarning(new RegExp(".*refused.*"))
            keyClick(Qt.Key_Return)
            compare(TestDatabase.count("aiprojects", "name='Shop'"), 0)
            compare(Harness.calls("QtHandler.setProjectModelInvalidated").length, 0)
            compare(picker.text, "Shop")
            // The picker says why nothing happened.
            verify(findChild(picker, "noticePanel").visible)
            compare(findChild(picker, "noticeLabel").text, "The project could not be created.")
            Harness.grab(picker, "PickerProjectInline-notCreated")
        }

        function test_look() {
            openContexts({ contextType: "", width: 260, height: 160, color: "#f4f4f4" })
            wait(50)
            Harness.grab(picker, "PickersOnDatabase-contexts")
            openProjects()
            picker.width = 260
            picker.height = 160
            picker.color = "#f4f4f4"
            wait(50)
            Harness.grab(picker, "PickersOnDatabase-projects")
        }
    }
}
