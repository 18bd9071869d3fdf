import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The six task pop-overs of the map scene, driven by the inspector's signals: what a show loads
// before the pop-over appears, where it points, which updates refresh an open one, and the
// project pop-over after the task changed project while it was open.
Item {
    id: scene
    width: 1100
    height: 760

    ListModel {
        id: projects
        ListElement { subject: "Inbox"; level: 0; uid: "GLOBAL INBOX" }
        ListElement { subject: "House"; level: 0; uid: "P1" }
        ListElement { subject: "Garden"; level: 1; uid: "P2" }
        ListElement { subject: "Trip"; level: 0; uid: "P3" }
    }

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    Component {
        id: backgroundLoaderComponent
        Loader { anchors.fill: parent; asynchronous: true; source: "qrc:/QMLUI/Map/MapExtContainer.qml" }
    }

    TestCase {
        name: "MapExtContainerTaskPickers"
        when: windowShown

        property var container: null
        property var inspector: null

        function init() {
            Harness.reset()
            Harness.setTimeZone("UTC")
        }

        function make(scale, notMade) {
            if (scale)
                Harness.setContextProperty("qtPixelScaleFactor", scale)
            container = createTemporaryObject(containerComponent, scene)
            verify(container)
            container.initSideBarRight(true)
            container.loadInspector()
            inspector = findChild(container, "mapExtInspector")
            verify(inspector)
            if (!notMade)
                pickersMade()
            inspector.itemReviewSQLDTS = "2017-05-04 14:35:00"
            inspector.itemStartSQLDTS = "2017-05-06 09:00:00"
            inspector.itemEndSQLDTS = "2017-05-09 09:00:00"
            inspector.itemRepeatPattern = "d02"
            inspector.itemRepeatReviewDTS = "Every 2 days"
            inspector.itemDurationInMinutes = 95
            inspector.protectionLevel = 3
            inspector.itemProjectUID = "P1"
            inspector.itemUID = "T1"
            inspector.reviewLineY = 100
            inspector.contextLineY = 150
            inspector.raciLineY = 170
            inspector.timelineLineY = 200
            inspector.securityLineY = 250
            inspector.projectLineY = 300
            inspector.labelLineHeight = 17
            Harness.setReturn("QtHandler.resetProjectModelForSelector", function() {
                findChild(container, "taskProjectPicker").projectModel = projects
            })
            return container
        }

        function picker(name) {
            return findChild(container, name)
        }

        // The pop-overs, made as their first opening makes them.
        function pickersMade() {
            container.latePickerLoaders_().forEach(function(loader) { container.makeLatePicker_(loader) })
            tryVerify(function() {
                return ["taskReviewPicker", "taskRepeatPicker", "taskContextPicker", "taskDurationPicker",
                        "taskProtectionPicker", "taskProjectPicker"].every(function(name) { return container[name] })
            }, 5000)
        }

        // What each pop-over shows of the task, read back from the pop-over.
        function probe(name) {
            var p = picker(name)
            switch (name) {
            case "taskReviewPicker": return findChild(p, "footerLabel").text
            case "taskRepeatPicker": return findChild(p, "xaqmlrepeatdatepicker").dtsRepeatString + "|" + p.dtsrepeathr
            case "taskContextPicker": return p.contextType + "|" + Harness.calls("QtHandler.filterDisplayContentBy").length
            case "taskDurationPicker": return p.durationInMinutes
            case "taskProtectionPicker": return p.protectionLevel
            case "taskProjectPicker": return p.projectUID + "|" + p.itemUID + "|"
                                             + Harness.calls("QtHandler.resetProjectModelForSelector").length
            }
        }

        function test_showLoadsThenShows_data() {
            return [
                { tag: "review", signal: "showReviewPicker", args: [], picker: "taskReviewPicker",
                  shown: "Reminder on 2017-05-04 14:35:00 +0000", w: 428, h: 272, title: "Set Reminder", row: "getTopForReview" },
                { tag: "start", signal: "showStartDatePicker", args: [], picker: "taskReviewPicker",
                  shown: "Start on 2017-05-06", w: 214, h: 272, title: "Set Start Date", row: "getTopForTimeline" },
                { tag: "due", signal: "showDueDatePicker", args: [], picker: "taskReviewPicker",
                  shown: "Due on 2017-05-09", w: 214, h: 272, title: "Set Due Date", row: "getTopForTimeline" },
                { tag: "repeat", signal: "showRepeatPicker", args: [], picker: "taskRepeatPicker",
                  shown: "d02|Every 2 days", w: 380, h: 320, title: "Repeat Reminder", row: "getTopForReview" },
                { tag: "context", signal: "showContextPicker", args: [""], picker: "taskContextPicker",
                  shown: "|1", w: 380, h: 272, title: "Set Context", row: "getTopForContext", rowArgs: [""] },
                { tag: "responsible", signal: "showContextPicker", args: ["R"], picker: "taskContextPicker",
                  shown: "R|1", w: 380, h: 272, title: "Set Responsible", row: "getTopForContext", rowArgs: ["R"] },
                { tag: "informed", signal: "showContextPicker", args: ["I"], picker: "taskContextPicker",
                  shown: "I|1", w: 380, h: 272, title: "Set Informed", row: "getTopForContext", rowArgs: ["I"] },
                { tag: "duration", signal: "showDurationPicker", args: [], picker: "taskDurationPicker",
                  shown: 95, w: 380, h: 232, title: "Set Duration", row: "getTopForTimeline" },
                { tag: "protection", signal: "showProtectionPicker", args: [], picker: "taskProtectionPicker",
                  shown: 3, w: 380, h: 232, title: "Set Protection Level", row: "getTopForSecurity" },
                { tag: "project", signal: "showProjectPicker", args: [], picker: "taskProjectPicker",
                  shown: "P1|T1|1", w: 380, h: 272, title: "Set Project", row: "getTopForProject" },
                { tag: "review-s2", signal: "showReviewPicker", args: [], picker: "taskReviewPicker", scale: 2,
                  shown: "Reminder on 2017-05-04 14:35:00 +0000", w: 428, h: 272, title: "Set Reminder", row: "getTopForReview" },
                { tag: "project-s2", signal: "showProjectPicker", args: [], picker: "taskProjectPicker", scale: 2,
                  shown: "P1|T1|1", w: 380, h: 272, title: "Set Project", row: "getTopForProject" },
            ]
        }

        // The controller hands start and due dates over as local wall-clock text: the pop-over marks
        // that day in every zone and a click reports the next day with the zone's own offset.
        function test_startAndDueDayInEveryZone_data() {
            return [
                { tag: "UTC", zone: "UTC", offset: "+0000" },
                { tag: "Sydney", zone: "Australia/Sydney", offset: "+1000" },
                { tag: "Kolkata", zone: "Asia/Kolkata", offset: "+0530" },
                { tag: "Berlin", zone: "Europe/Berlin", offset: "+0200" }
            ]
        }

        function test_startAndDueDayInEveryZone(data) {
            Harness.setTimeZone(data.zone)
            make()
            inspector.itemStartSQLDTS = "2030-05-05 09:00:00"
            inspector.itemEndSQLDTS = "2030-05-05 09:00:00"
            ;[["showStartDatePicker", "start_dt"], ["showDueDatePicker", "end_dt"]].forEach(function(which, i) {
                inspector[which[0]]()
                var p = picker("taskReviewPicker")
                compare(findChild(p, "footerLabel").text.slice(-10), "2030-05-05")
                // 1 May 2030 is a Wednesday: the 5th is the first cell of the second row.
                var fifth = findChild(p, "xld11")
                verify(fifth.selected)
                var sixth = findChild(p, "xld12")
                tryVerify(function() { return Harness.settled(sixth) })
                mouseClick(sixth)
                compare(Harness.calls("QtHandler.dateChanged")[i], [which[1], "2030-05-06 09:00:00 " + data.offset, false])
            })
        }

        function test_showLoadsThenShows(data) {
            var s = data.scale || 1
            make(s)
            var p = picker(data.picker)
            var atShow = []
            p.visibleChanged.connect(function() { if (p.visible) atShow.push(probe(data.picker)) })
            inspector[data.signal].apply(inspector, data.args)
            compare(p.visible, true)
            compare(atShow, [data.shown])
            compare(p.width, data.w * s)
            compare(p.height, data.h * s)
            compare(p.title, data.title)
            compare(p.displayTitle, true)
            compare(p.direction, 2)
            // Left of the side bar, pointing at the middle of the row's first label line.
            var bar = findChild(container, "mapSideBarRight")
            compare(p.pointToX, bar.x + 6 * s)
            // Where that would cut it off at the window's left edge, it stays inside the window.
            var left = p.pointToX - p.width
            compare(p.x, left >= 0 ? left : 4 * s)
            var row = container[data.row].apply(container, data.rowArgs || [])
            verify(row > 0)
            compare(p.pointToY, row + 8)
            var top = p.pointToY - 48 * s
            compare(p.y, top + p.height <= scene.height ? top : scene.height - p.height - 4 * s)
            // Showing again reloads from the inspector's current values and stays open.
            atShow = []
            inspector.itemDurationInMinutes = 40
            inspector.protectionLevel = 1
            inspector[data.signal].apply(inspector, data.args)
            compare(p.visible, true)
            if (data.picker === "taskDurationPicker")
                compare(probe(data.picker), 40)
            if (data.picker === "taskProtectionPicker")
                compare(probe(data.picker), 1)
        }

        // An update refreshes an open pop-over, and only for its own value.
        function test_updates_data() {
            return [
                { tag: "review open, review changes", open: ["showReviewPicker"], update: "updateReviewPicker",
                  arg: "2017-06-01 10:00:00", picker: "taskReviewPicker", after: "Reminder on 2017-06-01 10:00:00 +0000" },
                { tag: "start open, start changes", open: ["showStartDatePicker"], update: "updateStartDatePicker",
                  arg: "2017-06-02 09:00:00", picker: "taskReviewPicker", after: "Start on 2017-06-02" },
                { tag: "start open, review changes", open: ["showStartDatePicker"], update: "updateReviewPicker",
                  arg: "2017-06-01 10:00:00", picker: "taskReviewPicker", after: "Start on 2017-05-06" },
                { tag: "start open, due changes", open: ["showStartDatePicker"], update: "updateDueDatePicker",
                  arg: "2017-06-03 09:00:00", picker: "taskReviewPicker", after: "Start on 2017-05-06" },
                { tag: "due open, due changes", open: ["showDueDatePicker"], update: "updateDueDatePicker",
                  arg: "2017-06-03 09:00:00", picker: "taskReviewPicker", after: "Due on 2017-06-03" },
                { tag: "review closed", open: [], update: "updateReviewPicker",
                  arg: "2017-06-01 10:00:00", picker: "taskReviewPicker", unchanged: true },
                { tag: "repeat open, rule changes", open: ["showRepeatPicker"], update: "updateRepeatPicker",
                  arg: "w01", picker: "taskRepeatPicker", after: "w01|Every 2 days" },
                { tag: "repeat open, description changes", open: ["showRepeatPicker"], update: "updateRepeatInfo",
                  arg: "Every week", picker: "taskRepeatPicker", after: "d02|Every week" },
                { tag: "repeat closed", open: [], update: "updateRepeatPicker", arg: "w01", picker: "taskRepeatPicker",
                  unchanged: true },
                { tag: "repeat closed, description", open: [], update: "updateRepeatInfo", arg: "Every week",
                  picker: "taskRepeatPicker", unchanged: true },
                { tag: "context open", open: ["showContextPicker", "C"], update: "updateContextPicker", arg: "",
                  picker: "taskContextPicker", after: "C|2" },
                { tag: "context closed", open: [], update: "updateContextPicker", arg: "",
                  picker: "taskContextPicker", unchanged: true },
                { tag: "duration open", open: ["showDurationPicker"], update: "updateDurationPicker", arg: 1440,
                  picker: "taskDurationPicker", after: 1440 },
                { tag: "duration closed", open: [], update: "updateDurationPicker", arg: 1440,
                  picker: "taskDurationPicker", unchanged: true },
                { tag: "protection open", open: ["showProtectionPicker"], update: "updateProtectionPicker", arg: 5,
                  picker: "taskProtectionPicker", after: 5 },
                { tag: "protection closed", open: [], update: "updateProtectionPicker", arg: 5,
                  picker: "taskProtectionPicker", unchanged: true },
                { tag: "project open", open: ["showProjectPicker"], update: "updateProjectPicker", arg: "P3",
                  picker: "taskProjectPicker", after: "P3|T1|2" },
                { tag: "project closed", open: [], update: "updateProjectPicker", arg: "P3",
                  picker: "taskProjectPicker", unchanged: true },
            ]
        }

        function test_updates(data) {
            make()
            if (data.open.length)
                inspector[data.open[0]].apply(inspector, data.open.slice(1))
            var before = probe(data.picker)
            inspector[data.update](data.arg)
            compare(picker(data.picker).visible, data.open.length > 0)
            compare(probe(data.picker), data.unchanged ? before : data.after)
        }

        function rowNamed(name) {
            var list = findChild(picker("taskProjectPicker"), "treeView")
            for (var i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                if (findChild(list.itemAtIndex(i), "nameTextElement").text === name)
                    return list.itemAtIndex(i)
            }
            return null
        }

        // An undo moves the task from House to Garden while the list is open: the list now treats
        // Garden as the task's project and moves from it.
        function test_projectFollowsAnUndo() {
            make()
            var p = picker("taskProjectPicker")
            inspector.showProjectPicker()
            inspector.itemProjectUID = "P2"
            compare(p.projectUID, "P2")
            tryVerify(function() { return rowNamed("Garden") !== null })
            mouseClick(rowNamed("Garden"))
            compare(Harness.calls("QtHandler.moveAIItemToAIProject").length, 0)
            compare(p.visible, true)
            mouseClick(rowNamed("Trip"))
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), [["T1", "P3", "P2"]])
            compare(p.visible, false)
        }

        function test_hideAllPickerHidesEverySix() {
            make()
            var names = ["taskReviewPicker", "taskRepeatPicker", "taskContextPicker", "taskDurationPicker",
                         "taskProtectionPicker", "taskProjectPicker"]
            var signals = ["showReviewPicker", "showRepeatPicker", "showContextPicker", "showDurationPicker",
                           "showProtectionPicker", "showProjectPicker"]
            for (var i = 0; i < signals.length; ++i)
                inspector[signals[i]]("")
            names.forEach(function(n) { compare(picker(n).visible, true, n) })
            container.hideAllPicker()
            names.forEach(function(n) { compare(picker(n).visible, false, n) })
        }

        // While a pop-over is open the keys act on it, not on the tasks beneath: typed into its
        // search field, where it has one; Escape closes it and leaves the selection; then the
        // keys reach the task list again.
        function test_keysWhileAPopoverIsOpen_data() {
            return [
                { tag: "context", signal: "showContextPicker", picker: "taskContextPicker", field: true },
                { tag: "project", signal: "showProjectPicker", picker: "taskProjectPicker", field: true },
                { tag: "duration", signal: "showDurationPicker", picker: "taskDurationPicker", field: false },
            ]
        }

        function test_keysWhileAPopoverIsOpen(data) {
            make()
            findChild(container, "mapContainer").setFocus()
            var p = picker(data.picker)
            inspector[data.signal]("")
            compare(p.visible, true)
            Harness.reset()
            if (data.field) {
                keyClick(Qt.Key_M)
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_X)
                keyClick(Qt.Key_Space)
                keyClick(Qt.Key_Backspace)
                keyClick(Qt.Key_Left)
                keyClick(Qt.Key_Delete)
                compare(p.text, "ma")
                var list = Harness.calls("QtHandler").map(function(call) { return call.method })
                    .filter(function(m) { return /^keys|regularKeyPressed/.test(m) })
                compare(list, [])
            }
            keyClick(Qt.Key_Escape)
            compare(p.visible, false)
            compare(Harness.calls("QtHandler.keysEscapePressed").length, 0)
            compare(Harness.calls("QtHandler.deselectAll").length, 0)
            keyClick(Qt.Key_Down)
            compare(Harness.calls("QtHandler.keysDownPressed").length, 1)
        }

        // The inspector's in-place lists (the value selection style that opens them in the side
        // bar) take the typing the same way; closed again, they give the keys back to the list.
        function test_inPlaceListsTakeTheTyping_data() {
            return [
                { tag: "context", part: "extInspectorContext", toggle: "pickerRequested",
                  list: "extInspectorContextInPlacePickerSelector" },
                { tag: "project", part: "extInspectorProject", toggle: "pickerClicked",
                  list: "extInspectorProjectInPlacePickerSelector" },
            ]
        }

        function test_inPlaceListsTakeTheTyping(data) {
            make()
            inspector.useInPlacePickers = true
            findChild(container, "mapContainer").setFocus()
            var part = findChild(inspector, data.part)
            part[data.toggle]()
            verify(part.inPlacePickerVisible)
            Harness.reset()
            keyClick(Qt.Key_M)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_X)
            keyClick(Qt.Key_Delete)
            compare(findChild(inspector, data.list).text, "max")
            compare(Harness.calls("QtHandler").map(function(call) { return call.method })
                        .filter(function(m) { return /^keys|regularKeyPressed/.test(m) }), [])
            part[data.toggle]()
            verify(!part.inPlacePickerVisible)
            wait(0)
            keyClick(Qt.Key_Down)
            compare(Harness.calls("QtHandler.keysDownPressed").length, 1)
        }

        // The program builds the scene in the background: the pop-overs then complete before
        // their calendars' cells exist, and must not fail on them.
        // The inspector's preload makes no pop-over; the first opening makes it at once and it
        // shows the task; an update for one not made yet changes nothing.
        function test_madeWhenFirstOpened() {
            make(0, true)
            container.preloadInspector()
            compare(picker("taskDurationPickerLoader_").status, Loader.Null)
            verify(!picker("taskDurationPicker"))
            inspector.updateDurationPicker(1440)
            verify(!picker("taskDurationPicker"))
            inspector.showDurationPicker()
            var p = picker("taskDurationPicker")
            verify(p)
            compare(p.visible, true)
            compare(probe("taskDurationPicker"), 95)
            pickersMade()
            compare(picker("taskDurationPicker"), p)
            compare(p.visible, true)
        }

        function test_madeInTheBackground() {
            var loader = createTemporaryObject(backgroundLoaderComponent, scene)
            tryCompare(loader, "status", Loader.Ready, 10000)
            container = loader.item
            container.loadInspector()
            inspector = findChild(container, "mapExtInspector")
            inspector.itemReviewSQLDTS = "2017-05-04 14:35:00"
            inspector.showReviewPicker()
            compare(findChild(container, "footerLabel").text, "Reminder on 2017-05-04 14:35:00 +0000")
        }

        // With no inspector the pop-overs point at the top edge.
        function test_withoutInspector() {
            container = createTemporaryObject(containerComponent, scene)
            pickersMade()
            var p = findChild(container, "taskDurationPicker")
            compare(p.pointToY, 0)
            compare(p.y, -48)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            make()
            findChild(container, "mapSideBarRight").setSelectionCount(1, false)
            var shows = [["showReviewPicker", "review"], ["showRepeatPicker", "repeat"], ["showContextPicker", "context"],
                         ["showDurationPicker", "duration"], ["showProtectionPicker", "protection"],
                         ["showProjectPicker", "project"]]
            for (var i = 0; i < shows.length; ++i) {
                container.hideAllPicker()
                inspector[shows[i][0]]("")
                waitForRendering(container)
                Harness.grab(container, "MapExtContainer-taskPicker-" + shows[i][1])
            }
        }
    }
}
