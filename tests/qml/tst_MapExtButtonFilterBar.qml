import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.CalendarBarList 1.0
import com.brindlewax.CalendarBarObject 1.0
import "qrc:/QMLUI/Map"
import "."
import "FitCheck.js" as FitCheck

// The filter bar: its two bucket lists, the two faces and their switch, and the bucket buttons'
// clicks and drops.
Item {
    id: scene
    width: 1000
    height: 900

    // What the map container gives the bar.
    Item {
        id: mapSideBarLeft
        property int toggles: 0
        function toggleSideBarLeftExpandedState() { ++toggles }
    }

    CalendarBarList { id: dateBuckets }
    CalendarBarObject { id: open_; title: "OPEN"; action: "OPEN"; smallDisplaySize: true; duration: -1; durationEnd: -1 }
    CalendarBarObject { id: min10; title: "10 MIN"; action: "MIN"; number: 4; duration: 0; durationEnd: 10; marker: true }
    CalendarBarObject { id: min30; title: "30 MIN"; action: "MIN"; number: 0; duration: 11; durationEnd: 30 }
    // Assigned, not declared: a declared list would be added to the buckets the list makes itself.
    CalendarBarList { id: durationBuckets; Component.onCompleted: list = [open_, min10, min30] }

    Component {
        id: barComponent
        MapExtButtonFilterBar { height: 800 }
    }
    // What the bar's place leaves it on a short window: it fills its parent's height.
    Item { id: shortPlace; width: 400 }

    TestCase {
        name: "MapExtButtonFilterBar"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setContextProperty("sideBarFilterCalendarButtonModel", dateBuckets)
            Harness.setContextProperty("sideBarFilterDurationButtonModel", durationBuckets)
            mapSideBarLeft.toggles = 0
        }

        function make(properties) {
            var bar = createTemporaryObject(barComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(findChild(bar, "filterBarListView")) })
            return bar
        }

        function listOf(bar) {
            return findChild(bar, "filterBarListView")
        }

        function button(bar, i) {
            var view = listOf(bar)
            view.forceLayout()
            var item = view.itemAtIndex(i)
            verify(item !== null, "bucket " + i)
            return item
        }

        // The calls of an action: what the buttons ask while they are made is left out.
        function methods(target) {
            return Harness.calls(target).map(function(c) { return c.method })
                .filter(function(m) { return m !== "featureCheckDebugMode" })
        }

        function test_typeChoosesTheBucketList_data() {
            return [
                { tag: "date", type: 0, count: dateBuckets.list.length, first: dateBuckets.list[0].title },
                { tag: "duration", type: 1, count: 3, first: "OPEN" },
                { tag: "other", type: 7, count: dateBuckets.list.length, first: dateBuckets.list[0].title },
            ]
        }

        function test_typeChoosesTheBucketList(data) {
            var bar = make()
            bar.sideBarButtonType = data.type
            compare(listOf(bar).count, data.count)
            compare(findChild(button(bar, 0), "title").text, data.first)
        }

        function test_noModelPublishedShowsNoButtons() {
            Harness.setContextProperty("sideBarFilterCalendarButtonModel", null)
            var bar = make()
            compare(listOf(bar).count, 0)
        }

        function test_bucketLook() {
            var bar = make({ sideBarButtonType: 1 })
            var small = button(bar, 0), large = button(bar, 1), zero = button(bar, 2)
            compare(small.height, 24)
            verify(findChild(small, "title").visible)
            verify(!findChild(small, "number").visible)
            compare(large.height, 68)
            compare(findChild(large, "number").text, "4")
            compare(findChild(zero, "number").text, "0")
            verify(findChild(large, "markerBar").visible)
            verify(!findChild(zero, "markerBar").visible)
            verify(findChild(large, "number").y < findChild(large, "titleLarge").y)
        }

        function test_clickSelectsBeforeTheCall() {
            var bar = make({ sideBarButtonType: 1 })
            var view = listOf(bar)
            var seen = []
            Harness.setReturn("QtHandler.pickerbarSelectionChanged", function(action, index) {
                seen.push(view.currentIndex)
            })
            var b = button(bar, 1)
            mouseClick(b, b.width / 2, b.height / 2)
            compare(Harness.calls("QtHandler.pickerbarSelectionChanged"), [["MIN", 1]])
            compare(seen, [1])
            verify(Qt.colorEqual(findChild(b, "titleFrame").color, "#0068d9"))
            verify(Qt.colorEqual(findChild(b, "titleLarge").color, "white"))
            verify(Qt.colorEqual(findChild(button(bar, 2), "titleLarge").color, "black"))
        }

        function test_darkStyle_data() {
            return [
                { tag: "light", dark: false, text: "black", separator: "white", line: "#c8c7cc",
                  arrow: "RightArrowGray" },
                { tag: "dark", dark: true, text: "white", separator: "black", line: "black", arrow: "RightArrowWhite" },
                { tag: "light s2", dark: false, scale: 2, text: "black", separator: "white", line: "#c8c7cc",
                  arrow: "RightArrowGray@2x" },
            ]
        }

        function test_darkStyle(data) {
            var bar = make({ sideBarButtonType: 1, filterBarDarkUIStyle: data.dark, pixelScaleFactor: data.scale || 1 })
            listOf(bar).currentIndex = 0
            var b = button(bar, 1)
            verify(Qt.colorEqual(findChild(b, "titleLarge").color, data.text))
            verify(Qt.colorEqual(findChild(b, "separator").color, data.separator))
            verify(Qt.colorEqual(findChild(bar, "navigationBarLine").color, data.line))
            verify(Qt.colorEqual(findChild(bar, "fbrNavigationBarLabel").color, data.text))
            compare(findChild(bar, "fbrNavigationBarRightButton").source,
                    "qrc:/QMLUI/Map/pics/" + data.arrow + ".png")
        }

        function test_notExpandableHidesTheNavigationBar() {
            var bar = make({ isExpandable: false })
            verify(!findChild(bar, "navigationBar").visible)
            compare(findChild(bar, "filterBarCollapsedFrame").y, 0)
            compare(findChild(bar, "filterBarExpandedFrame").y, 0)
            bar.isExpandable = true
            compare(findChild(bar, "filterBarCollapsedFrame").y, 32)
        }

        function test_navigationClickAsksTheContainer() {
            var bar = make()
            var nav = findChild(bar, "navigationBar")
            mouseClick(nav, nav.width / 2, nav.height / 2)
            compare(mapSideBarLeft.toggles, 1)
            compare(bar.state, "collapsed")
        }

        function test_initFilterBarExpandsAtOnceOnTheDay_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 } ]
        }

        function test_initFilterBarExpandsAtOnceOnTheDay(data) {
            var bar = make({ pixelScaleFactor: data.scale })
            var picker = findChild(bar, "filterBarCalendarPicker")
            bar.initFilterBar(true, "2017-08-09 10:00:00 +0200")
            compare(bar.state, "expanded")
            compare(bar.width, 224 * data.scale)
            verify(bar.isExpanded)
            verify(findChild(bar, "filterBarExpandedFrame").visible)
            verify(!findChild(bar, "filterBarCollapsedFrame").visible)
            verify(findChild(bar, "fbrNavigationBarLeftButton").visible)
            compare(findChild(bar, "fbrNavigationBarLabel").text, "Calendar")
            verify(picker.enabled)
            compare([picker.theYear, picker.theMonth, picker.theDay], [2017, 8, 9])
            compare(findChild(picker, "dateNavLabel").text, "August 2017")
            compare(Harness.calls("QtHandler.pickerbarCalendarSelectionChanged"), [])

            // Again on the expanded bar: the new day, no state change.
            bar.initFilterBar(true, "2016-02-29 10:00:00 +0000")
            compare([picker.theYear, picker.theMonth, picker.theDay], [2016, 2, 29])

            // Later changes animate again: the collapse runs 140 ms.
            bar.initFilterBar(false, "2017-08-09 10:00:00 +0200")
            compare(bar.state, "collapsed")
            verify(bar.width > 82 * data.scale)
            tryCompare(bar, "width", 82 * data.scale)
        }

        function test_animatedExpandShowsTheFilteredDay_data() {
            var now = new Date()
            return [
                { tag: "a day", dts: "2017-08-09 10:00:00 +0200", enabled: true, title: "August 2017" },
                { tag: "no day", dts: "", enabled: false,
                  title: Qt.locale("en_US").standaloneMonthName(now.getMonth()) + " " + now.getFullYear() },
            ]
        }

        function test_animatedExpandShowsTheFilteredDay(data) {
            var bar = make()
            var picker = findChild(bar, "filterBarCalendarPicker")
            var frame = findChild(bar, "filterBarExpandedFrame")
            picker.preselectDTS("2001-01-01 10:00:00 +0000")
            bar.expandDTS = data.dts
            bar.state = "expanded"
            verify(bar.isExpanded)
            verify(!frame.visible)
            verify(!findChild(bar, "fbrNavigationBarLabel").visible)
            tryVerify(function() { return frame.visible })
            compare(bar.width, 224)
            verify(findChild(bar, "fbrNavigationBarLabel").visible)
            compare(picker.enabled, data.enabled)
            compare(findChild(picker, "dateNavLabel").text, data.title)
            if (data.enabled)
                compare(picker.theDay, 9)
            compare(Harness.calls("QtHandler.pickerbarCalendarSelectionChanged"), [])
        }

        // Expanded beside a short list, as on a 1366 x 768 screen at a scale of 1.5, the month
        // scrolls: each of its days can be brought into view and picked.
        function test_shortBarReachesEveryDay_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 } ]
        }

        function test_shortBarReachesEveryDay(data) {
            shortPlace.height = 150 * data.scale
            var bar = createTemporaryObject(barComponent, shortPlace, { pixelScaleFactor: data.scale })
            compare(bar.height, shortPlace.height)
            bar.initFilterBar(true, "2026-12-10 10:00:00 +0000")
            tryVerify(function() { return Harness.settled(findChild(bar, "xld57")) })
            var found = FitCheck.check(bar)
            verify(found.length === 0, found.join("\n"))
        }

        // Drops, as the drag event hands them to the button.
        function fakeDrop(formats, values, keys, source) {
            return {
                x: 5, y: 5, formats: formats, keys: keys || formats, source: source || null, accepted: false,
                getDataAsString: function(f) { return values && values[f] !== undefined ? values[f] : "" },
                accept: function() { this.accepted = true }
            }
        }

        function test_dropDispatch_data() {
            return [
                { tag: "task wins over a list", formats: ["xa-uidcount", "quillcrest/aiitems_id"],
                  values: { "quillcrest/aiitems_id": "T1", "quillcrest/drag/source/aiprojects_uid": "P1",
                            "xa-uidcount": "1" },
                  call: "dropItemOnSidebar", args: ["T1", "P1"], accepted: true },
                { tag: "calendar entry before its name list",
                  formats: ["application/x-brindlewax-url-name-list", "quillcrest/aicalendar_entry_notes"],
                  values: { "quillcrest/aicalendar_entry_notes": "E1", "application/x-brindlewax-url-name-list": "Call" },
                  call: "dropXACALOnSidebar", args: ["E1", "Call"], accepted: true },
                { tag: "several tasks, one missing", formats: ["xa-uidcount", "xa-uid-0", "xa-uid-2"],
                  values: { "xa-uidcount": "3", "xa-uid-0": "A", "xa-uid-2": "C" },
                  call: "dropItemListOnSidebar", args: [["A", "C"], true], accepted: true },
                { tag: "count not a number", formats: ["xa-uidcount", "xa-uid-0"],
                  values: { "xa-uidcount": "many", "xa-uid-0": "A" },
                  call: "dropItemListOnSidebar", args: [[], true], accepted: true },
                // Another program's count, read as far as the drop holds formats, in the order of the count.
                { tag: "count of billions", formats: ["xa-uid-10", "xa-uidcount", "xa-uid-01", "xa-uid-1", "xa-uid-0"],
                  values: { "xa-uidcount": "2000000000", "xa-uid-0": "A", "xa-uid-1": "B", "xa-uid-01": "X", "xa-uid-10": "J" },
                  call: "dropItemListOnSidebar", args: [["A", "B", "J"], true], accepted: true },
                { tag: "named links", formats: ["text/uri-list", "application/x-brindlewax-url-name-list", "text/plain"],
                  values: { "text/uri-list": "https://a.example/", "application/x-brindlewax-url-name-list": "A",
                            "text/plain": "t" },
                  call: "dropURLOnSidebar", args: ["https://a.example/", "A"], accepted: true },
                { tag: "links", formats: ["text/uri-list", "application/x-brindlewax-public-url-name"],
                  values: { "text/uri-list": "https://a.example/", "application/x-brindlewax-public-url-name": "pub" },
                  call: "dropURLOnSidebar", args: ["https://a.example/", "", "pub"], accepted: true },
                { tag: "promised files", formats: ["application/x-brindlewax-promised-file-urls"],
                  values: { "application/x-brindlewax-promised-file-url-count": "2",
                            "application/x-brindlewax-promised-file-content-type": "mail",
                            "application/x-brindlewax-promised-file-urls": "x" },
                  call: "dropPromisedFileOnSidebar", args: ["2", "mail", "x"], accepted: true },
                { tag: "plain text", formats: ["text/plain"], call: "", accepted: false },
                { tag: "task key without a drag source", formats: [], keys: ["quillcrest/aiitems_id"],
                  call: "", accepted: false },
            ]
        }

        function test_dropDispatch(data) {
            var bar = make({ sideBarButtonType: 1 })
            var b = button(bar, 1)
            var drop = fakeDrop(data.formats, data.values, data.keys)
            compare(b.dispatchDrop(drop), data.accepted)
            compare(drop.accepted, data.accepted)
            if (data.call === "") {
                compare(methods("QtHandler"), [])
                return
            }
            compare(methods("QtHandler"), [data.call])
            var args = Harness.calls("QtHandler." + data.call)[0]
            // The bucket's own range comes first.
            compare(args[2], 0)
            compare(args[3], 10)
            compare(args.slice(4), data.args)
        }

        // A task row of the map dragged inside the scene: the task travels on the drag source.
        function test_internalTaskDragReschedulesIntoTheBucket() {
            var bar = make({ sideBarButtonType: 1 })
            var b = button(bar, 1)
            var p = b.mapToItem(scene, b.width / 2, b.height / 2)
            var row = createTemporaryObject(taskRow, scene, { x: p.x, y: p.y })
            var marker = findChild(b, "dragOverMarkerFrame")
            row.Drag.active = true
            verify(b.showDragOverMarker)
            verify(Qt.colorEqual(marker.color, "#400354bd"))
            compare(row.Drag.drop(), Qt.MoveAction)
            verify(!b.showDragOverMarker)
            compare(methods("QtHandler"), ["dropItemOnSidebar"])
            var args = Harness.calls("QtHandler.dropItemOnSidebar")[0]
            compare(args.slice(2, 7), [0, 10, "T9", "P9", true])
            // The controller learns from the source itself that the drag is ours.
            compare(args[7], row)
        }

        function test_dragThatLeavesClearsTheMarker() {
            var bar = make({ sideBarButtonType: 1 })
            var b = button(bar, 1)
            var p = b.mapToItem(scene, b.width / 2, b.height / 2)
            var row = createTemporaryObject(taskRow, scene, { x: p.x, y: p.y })
            row.Drag.active = true
            verify(b.showDragOverMarker)
            row.x = 650
            row.y = 880
            tryVerify(function() { return !b.showDragOverMarker })
            row.Drag.cancel()
            compare(methods("QtHandler").filter(function(m) { return m.indexOf("drop") === 0 }), [])
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.exposed(sheet) })
            findChild(sheet, "expandedBar").initFilterBar(true, "2017-08-09 10:00:00 +0200")
            findChild(sheet, "durationBar").menuListView.currentIndex = 1
            wait(0)
            Harness.grab(sheet, "MapExtButtonFilterBar")
        }
    }

    Component {
        id: taskRow
        Item {
            width: 10; height: 10
            property string myName: "Call the roofer"
            property string myUID: "T9"
            property string myProjectUID: "P9"
            Drag.keys: ["quillcrest/aiitems_id"]
            Drag.dragType: Drag.Internal
            Drag.supportedActions: Qt.MoveAction
            Drag.proposedAction: Qt.MoveAction
        }
    }
    Component {
        id: sheetComponent
        GrabSheet {
            columns: 4
            Item { width: 224; height: 560; MapExtButtonFilterBar {} }
            Item { width: 224; height: 560; MapExtButtonFilterBar { objectName: "durationBar"; sideBarButtonType: 1 } }
            Item { width: 224; height: 560; MapExtButtonFilterBar { objectName: "expandedBar" } }
            Item { width: 224; height: 560; MapExtButtonFilterBar { filterBarDarkUIStyle: true; color: "#2b2f36" } }
        }
    }
}
