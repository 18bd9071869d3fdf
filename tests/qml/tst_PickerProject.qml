import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The project pop-over: opened with the task and its project, a row moves the task and reports
// the project, every opening reloads the list unfiltered. On a temp database: filters and names
// with quote and wildcard characters are taken literally.
Item {
    id: scene
    width: 800
    height: 600

    ListModel {
        id: projects
        ListElement { subject: "Inbox"; level: 0; uid: "GLOBAL INBOX" }
        ListElement { subject: "House"; level: 0; uid: "P1" }
        ListElement { subject: "Garden"; level: 1; uid: "P2" }
    }

    Component {
        id: popoverComponent
        PickerProject {
            visible: false
            direction: 2
            width: 380
            height: 272
            pointToX: 420
            pointToY: 100
            y: 52
            title: "Set Project"
            displayTitle: true
        }
    }
    SignalSpy { id: triggered; signalName: "triggered" }

    TestCase {
        name: "PickerProject"
        when: windowShown

        property var popover: null
        property var movesAtTrigger: []

        function init() {
            Harness.reset()
            triggered.clear()
            movesAtTrigger = []
        }

        // As the container opens it: task and project first, then the reload, then visible.
        function open(model) {
            popover = createTemporaryObject(popoverComponent, scene)
            triggered.target = popover
            popover.triggered.connect(function() {
                movesAtTrigger.push(Harness.calls("QtHandler.moveAIItemToAIProject").length)
            })
            Harness.setReturn("QtHandler.resetProjectModelForSelector", function(selector, filter) {
                popover.projectModel = model(filter === undefined ? "" : filter)
            })
            popover.projectUID = "P1"
            popover.itemUID = "T1"
            popover.resetFilterAndReload()
            popover.visible = true
            return popover
        }

        function rowNamed(name) {
            var list = findChild(popover, "treeView")
            for (var i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                if (findChild(list.itemAtIndex(i), "nameTextElement").text === name)
                    return list.itemAtIndex(i)
            }
            return null
        }

        function shownNames() {
            var list = findChild(popover, "treeView")
            var names = []
            for (var i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                names.push(findChild(list.itemAtIndex(i), "nameTextElement").text)
            }
            return names
        }

        function test_choosingAProject() {
            open(function() { return projects })
            var reloads = Harness.calls("QtHandler.resetProjectModelForSelector")
            compare(reloads.length, 1)
            compare(reloads[0][0], "PickerProjectInlinePicker_")
            compare(reloads[0][1] || "", "")
            verify(Qt.colorEqual(findChild(popover, "filterBarFrame").color, "#12000000"))
            // The task's own project: nothing.
            mouseClick(rowNamed("House"))
            compare(Harness.calls("QtHandler.moveAIItemToAIProject").length, 0)
            compare(triggered.count, 0)
            mouseClick(rowNamed("Garden"))
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), [["T1", "P2", "P1"]])
            compare(triggered.count, 1)
            compare(triggered.signalArguments[0][0], "P2")
            // The move was asked for before the pop-over reported.
            compare(movesAtTrigger, [1])
        }

        // Every opening starts from the whole list, whatever the field holds.
        function test_reopeningReloadsUnfiltered() {
            open(function() { return projects })
            popover.text = "Gar"
            tryVerify(function() { return Harness.calls("QtHandler.resetProjectModelForSelector").length === 2 })
            popover.visible = false
            popover.resetFilterAndReload()
            popover.visible = true
            var reloads = Harness.calls("QtHandler.resetProjectModelForSelector")
            compare(reloads.length, 3)
            compare(reloads[1], ["PickerProjectInlinePicker_", "Gar"])
            compare(reloads[2][0], "PickerProjectInlinePicker_")
            compare(reloads[2][1] || "", "")
        }

        function seed() {
            verify(TestDatabase.openFresh().length > 0)
            verify(TestDatabase.run("delete from aiprojects where uid not like 'GLOBAL%' and uid not like 'INTERNAL%'"))
            var names = [["P1", "House"], ["P2", "O'Brien"], ["P3", "100% done"], ["P4", "a_b"], ["P5", "ab"],
                         ["P6", "Plain"], ["P7", "Wait!"]]
            for (var i = 0; i < names.length; ++i)
                verify(TestDatabase.run("insert into aiprojects (uid, name, colorder) values (?, ?, ?)",
                                        [names[i][0], names[i][1], i + 1]))
        }

        // Each character stands for itself in the filter.
        function test_filterOnDatabase_data() {
            return [
                { tag: "quote", filter: "'", names: ["O'Brien"] },
                { tag: "percent", filter: "%", names: ["100% done"] },
                { tag: "underscore", filter: "_", names: ["a_b"] },
                { tag: "escape character", filter: "!", names: ["Wait!"] },
                { tag: "plain", filter: "ab", names: ["ab"] }
            ]
        }

        function test_filterOnDatabase(data) {
            seed()
            open(function(filter) { return TestDatabase.projectPickerModel("P1", filter) })
            popover.text = data.filter
            tryVerify(function() { return Harness.calls("QtHandler.resetProjectModelForSelector").length === 2 })
            compare(shownNames(), ["Inbox"].concat(data.names))
        }

        // A name with quotes and wildcards is stored as typed and found by itself.
        function test_createOnDatabase() {
            seed()
            open(function(filter) { return TestDatabase.projectPickerModel("P1", filter) })
            findChild(popover, "PickerProjectInlinePicker_").activateFocus()
            popover.text = "It's 50%_off"
            keyClick(Qt.Key_Return)
            compare(TestDatabase.count("aiprojects", "name=?", ["It's 50%_off"]), 1)
            compare(triggered.count, 0)
            verify(popover.visible)
            popover.text = "%_"
            tryVerify(function() { return shownNames().length === 2 })
            compare(shownNames(), ["Inbox", "It's 50%_off"])
        }
    }
}
