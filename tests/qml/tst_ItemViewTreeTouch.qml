import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The touch style of a tree-list row, where the controller asks for it: the swipe that uncovers the
// accessory buttons, the press-and-hold drag that carries the drag marker to a drop area, taps, and
// the quick-picker strips.
Item {
    id: scene
    width: 1400
    height: 1000

    // The delegate names of a filter bar bucket.
    property string title: "Tomorrow"
    property string action: "DAY"
    property bool smallDisplaySize: false
    property int number: 0
    property var start: new Date(2030, 4, 3)
    property var end: new Date(2030, 4, 3, 23, 59)
    property int duration: -1
    property int durationEnd: -1
    property bool marker: false
    property int index: 0
    Item { id: filterBarListView; property int currentIndex: -1 }

    Item {
        id: container
        objectName: "mapContainer"
        anchors.fill: parent
    }

    // Below the row, where a marker that only moves up and down passes.
    MapExtButtonFilterBarItemView { id: bucket; x: 200; y: 300; width: 300 }

    DropArea {
        id: elsewhere
        x: 200; y: 500; width: 300; height: 80
        keys: ["quillcrest/aiitems_id"]
        property var source: null
        onDropped: {
            source = drop.source
            drop.accept()
        }
    }

    ListModel {
        id: rows
        ListElement { name: "first" }
        ListElement { name: "second" }
        ListElement { name: "third" }
    }

    Component {
        id: rowComponent
        ItemViewTree { x: 40; y: 30; width: 700 }
    }

    TestCase {
        name: "ItemViewTreeTouch"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("mapNode")
            Harness.setReturn("QtHandler.uiFeatureMobileDrag", true)
            Harness.setReturn("QtHandler.sceneRoot", container)
            elsewhere.source = null
        }

        // A touch-style row as the controller leaves it after creation and loading.
        function makeRow(properties, node) {
            var props = properties || {}
            if (props.itemModelIndex === undefined)
                props.itemModelIndex = rows.index(2, 0)
            if (props.itemUID === undefined)
                props.itemUID = "task-7"
            var row = createTemporaryObject(rowComponent, container, props)
            row.setMapStyle(2)
            row.setNodeStyle(node === undefined ? 2 : node)
            row.setColorMarkerStyle(0)
            row.setTitle("Renew the passport")
            return row
        }

        function methods() {
            return Harness.calls("QtHandler").map(function(call) { return call.method })
                .filter(function(m) { return m !== "uiFeatureMobileDrag" && m !== "featureCheckDebugMode" })
        }

        function count(method) {
            return Harness.calls("QtHandler." + method).length
        }

        function gesture(row) {
            var area = findChild(row, "itemLeftInternalDragMouseArea_")
            // The platform's hold time is long; the gesture does not depend on it.
            area.pressAndHoldInterval = 60
            return area
        }

        // Press and hold at (x, y) of the row, then the first move, which starts the drag.
        function holdAndStart(row, area, x, y) {
            mousePress(area, x, y)
            tryVerify(function() { return row.inLongPressOperation })
            mouseMove(area, x + 5, y + 5, -1, Qt.LeftButton)
        }

        // Moves the pointer down in steps until the drag is over the target.
        function dragOnto(area, x, isOver) {
            for (var y = 60; y < 900 && !isOver(); y += 10) {
                mouseMove(area, x, y, -1, Qt.LeftButton)
                // The drag reports its moves to drop areas a moment later.
                wait(0)
            }
            verify(isOver(), "the marker never reached the drop area")
            return y
        }

        function test_desktopRowsMakeNoTouchParts() {
            Harness.setReturn("QtHandler.uiFeatureMobileDrag", false)
            var row = makeRow()
            var names = ["itemLeftInternalDragMouseArea_", "dragMarker_", "contextAndRACIPicker", "timeAndRepeatPicker",
                         "swipeButtonRightSide_"]
            for (var i = 0; i < names.length; ++i)
                verify(findChild(row, names[i]) === null, names[i])
            verify(findChild(row, "xaQuickItemViewDrag").visible)
            // The quick-picker requests find no strips and ask for nothing.
            row.contextPickerRequested("R")
            row.datePickerRequested("")
            compare(methods(), [])
        }

        function test_onlyDragableRowsTakeTheGesture_data() {
            return [ { tag: "task", props: {}, shown: true },
                     { tag: "read-only task", props: { itemIsReadOnly: true }, shown: false },
                     { tag: "section header", props: { itemType: "I", itemUID: "INTERNAL SECTION HEADER" }, shown: false } ]
        }

        function test_onlyDragableRowsTakeTheGesture(data) {
            var row = makeRow(data.props)
            compare(findChild(row, "itemLeftInternalDragMouseArea_").visible, data.shown)
            verify(!findChild(row, "xaQuickItemViewDrag").visible)
            verify(!findChild(row, "dragMarker_").visible)
        }

        // Distances are the pointer's travel from the press; a rounded frame opens 4 further.
        function test_swipe_data() {
            return [
                { tag: "32 left: nothing", scale: 1, dx: -32, node: 2, shown: 0 },
                { tag: "33 left", scale: 1, dx: -33, node: 2, shown: 33, margin: 33 },
                { tag: "33 left, rounded frame", scale: 1, dx: -33, node: 0, shown: 33, margin: 37 },
                { tag: "33 right", scale: 1, dx: 33, node: 2, shown: 33, margin: 33 },
                { tag: "200 left: open", scale: 1, dx: -200, node: 2, shown: 112, margin: 112, full: true },
                { tag: "200 left, rounded frame", scale: 1, dx: -200, node: 0, shown: 112, margin: 116, full: true },
                { tag: "200 right: open", scale: 1, dx: 200, node: 2, shown: 112, margin: 112, full: true },
                { tag: "64 left at s2: nothing", scale: 2, dx: -64, node: 2, shown: 0 },
                { tag: "65 left at s2", scale: 2, dx: -65, node: 2, shown: 65, margin: 65 },
                { tag: "300 right at s2: open", scale: 2, dx: 300, node: 0, shown: 224, margin: 232, full: true }
            ]
        }

        function test_swipe(data) {
            var row = makeRow({ pixelScaleFactor: data.scale }, data.node)
            var area = gesture(row)
            var frame = findChild(row, "widgetFrame")
            var right = data.dx < 0
            var button = findChild(row, right ? "swipeButtonRightSide_" : "swipeButtonLeftSide_")
            var other = findChild(row, right ? "swipeButtonLeftSide_" : "swipeButtonRightSide_")
            var x0 = 350
            mousePress(area, x0, 20)
            mouseMove(area, x0 + data.dx, 20, -1, Qt.LeftButton)
            var open = data.shown > 0
            compare(frame.anchors[right ? "rightMargin" : "leftMargin"], open ? data.margin : 0)
            compare(frame.anchors[right ? "leftMargin" : "rightMargin"], 0)
            compare(button.visible, open)
            verify(!other.visible)
            if (open)
                fuzzyCompare(button.opacity, data.shown / (112 * data.scale), 0.001)
            compare(row.swipeStarted, open)
            compare(row.accessoryButtonFullyVisible, !!data.full)
            compare(row.accessoryButtonPartiallyVisible, open && !data.full)
            compare(row.swipeOngoing, open && !data.full)
            compare(count("lockScrollInList"), open && !data.full ? 1 : 0)
            verify(!row.inDragOperation && !row.inLongPressOperation)

            mouseRelease(area, x0 + data.dx, 20)
            // Let go half way, the row snaps back through the controller; open, it stays open.
            compare(count("hideAccessoryButtons"), open && !data.full ? 1 : 0)
            verify(count("unlockScrollInList") >= 1)
            // The release's click ends a swipe and selects nothing; short of one it is a tap.
            verify(!row.swipeStarted)
            compare(count("changeSelectionByIndex"), open ? 0 : 1)
            if (data.full) {
                verify(button.visible)
                compare(frame.anchors[right ? "rightMargin" : "leftMargin"], data.margin)
                verify(findChild(row, right ? "swipeButtonRightSideMouseArea_" : "swipeButtonLeftSideMouseArea_").visible)
            }
        }

        // Open, then back to 60 in the same press: still 60 out after the release, its click area
        // off; the next press on the row only closes it.
        function test_swipeBackAndPressAgain() {
            var row = makeRow()
            var area = gesture(row)
            var frame = findChild(row, "widgetFrame")
            mousePress(area, 400, 20)
            mouseMove(area, 200, 20, -1, Qt.LeftButton)
            verify(row.accessoryButtonFullyVisible)
            mouseMove(area, 340, 20, -1, Qt.LeftButton)
            mouseRelease(area, 340, 20)
            compare(frame.anchors.rightMargin, 60)
            verify(row.accessoryButtonFullyVisible && row.swipeOngoing)
            verify(!findChild(row, "swipeButtonRightSideMouseArea_").visible)
            compare(count("hideAccessoryButtons"), 0)
            var before = methods().length
            mouseClick(area, 300, 20)
            compare(methods().slice(before), ["hideAccessoryButtons"])
            // Closed by the controller, the row takes presses again.
            row.hideAccessoryButtons()
            compare(frame.anchors.rightMargin, 0)
            mouseClick(area, 300, 20)
            compare(methods().slice(before), ["hideAccessoryButtons", "endSwipeForAllNodes", "unlockScrollInList",
                                              "changeSelectionByIndex", "autoshowTaskInspector"])
        }

        // Presses on the completion box or the flag are theirs, never a swipe, drag or tap.
        function test_controlsKeepTheirPresses_data() {
            return [ { tag: "completion box", x: 20, call: "toggleCompletedForIndex" },
                     { tag: "flag", x: 678, call: "setFlaggedForItem" } ]
        }

        function test_controlsKeepTheirPresses(data) {
            var row = makeRow()
            var area = gesture(row)
            mouseClick(area, data.x, 20)
            compare(count(data.call), 1)
            compare(count("autoshowTaskInspector"), 0)
            mousePress(area, data.x, 20)
            mouseMove(area, 350, 20, -1, Qt.LeftButton)
            wait(100)
            mouseRelease(area, 350, 20)
            verify(!row.swipeStarted && !row.accessoryButtonVisible && !row.inLongPressOperation)
        }

        function test_taps_data() {
            return [ { tag: "tap", autoshow: false,
                       calls: ["endSwipeForAllNodes", "unlockScrollInList", "changeSelectionByIndex", "autoshowTaskInspector"] },
                     { tag: "tap, inspector on selection", autoshow: true,
                       calls: ["endSwipeForAllNodes", "unlockScrollInList", "changeSelectionByIndex", "autoshowTaskInspector",
                               "showTaskInspector"] },
                     { tag: "double tap, inspector", double: true, behaviour: 1 },
                     { tag: "double tap, in place", double: true, behaviour: 0 } ]
        }

        function test_taps(data) {
            Harness.setReturn("QtHandler.autoshowTaskInspector", !!data.autoshow)
            Harness.setReturn("QtHandler.itemDoubleClickDefaultBehaviour", data.behaviour || 0)
            var row = makeRow()
            var area = gesture(row)
            if (!data.double) {
                // Selects alone, whatever keys are held.
                mouseClick(area, 300, 20, Qt.LeftButton, Qt.ShiftModifier)
                compare(methods(), data.calls)
                compare(Harness.calls("QtHandler.changeSelectionByIndex")[0][2], 0)
                return
            }
            mouseDoubleClickSequence(area, 300, 20)
            compare(count("showTaskInspector"), data.behaviour === 1 ? 1 : 0)
            compare(row.itemTitleInput !== null && row.itemTitleInput.isActive, data.behaviour === 0)
        }

        function test_moveWithoutHoldNeverDrags() {
            var row = makeRow()
            var area = gesture(row)
            area.pressAndHoldInterval = 5000
            mousePress(area, 300, 20)
            mouseMove(area, 310, 120, -1, Qt.LeftButton)
            mouseMove(area, 320, 300, -1, Qt.LeftButton)
            verify(!row.inDragOperation)
            verify(!findChild(row, "dragMarker_").visible)
            mouseRelease(area, 320, 300)
            compare(row.opacity, 1)
        }

        // The drag's end by where it is let go, and what happens to expanded children meanwhile.
        function test_holdAndDrag_data() {
            return [
                { tag: "let go nowhere", target: "", taken: false },
                { tag: "taken by a drop area", target: "elsewhere", taken: true },
                { tag: "taken by a filter bar bucket", target: "bucket", taken: true },
                { tag: "open children", target: "", taken: false, children: true, collapsed: false },
                { tag: "children folded before", target: "elsewhere", taken: true, children: true, collapsed: true }
            ]
        }

        function test_holdAndDrag(data) {
            var row = makeRow({ itemProjectUID: "P1", itemHasChildren: !!data.children, itemIsCollapsed: !!data.collapsed })
            var area = gesture(row)
            var marker = findChild(row, "dragMarker_")
            var holder = marker.parent
            var timer = findChild(row, "dragScrollTimer")
            var temporary = !!data.children && !data.collapsed
            holdAndStart(row, area, 300, 20)
            compare(count("collapseItem"), temporary ? 1 : 0)
            compare(row.itemIsCollapsed, !!data.children)
            compare(row.itemCollapseIsTemporaryForDrag, temporary)
            compare(count("endEdit"), 1)

            // The marker stands in for the row, in the scene root at the row's place.
            verify(row.inDragOperation)
            compare(row.opacity, 0.01)
            verify(marker.visible && marker.activeFocus)
            compare(marker.parent, container)
            compare([marker.x, marker.y, marker.width, marker.height], [row.x, row.y, row.width, row.height])
            compare([marker.myUID, marker.myProjectUID, marker.myName, marker.myItemView], ["task-7", "P1", "Renew the passport", row])
            verify(marker.Drag.active)
            compare(marker.Drag.keys, ["quillcrest/aiitems_id", "quillcrest/drag/source/aiprojects_uid", "quillcrest/drag/source/type"])
            compare(marker.Drag.mimeData["quillcrest/aiitems_id"], "task-7")
            verify(timer.running)

            // Sideways right of the row's left edge the marker keeps its x.
            mouseMove(area, 400, 60, -1, Qt.LeftButton)
            mouseMove(area, 600, 70, -1, Qt.LeftButton)
            compare(marker.x, row.x)
            tryCompare(marker, "y", row.y + 10)
            compare(marker._mobileDragInsetStartX, 305)
            compare(marker._mobileDragInsetDragItemStartX, row.x)

            var target = data.target === "bucket" ? bucket : data.target === "elsewhere" ? elsewhere : null
            if (target === bucket)
                dragOnto(area, 300, function() { return bucket.showDragOverMarker })
            else if (target === elsewhere)
                dragOnto(area, 300, function() { return elsewhere.containsDrag })
            else
                mouseMove(area, 300, 900, -1, Qt.LeftButton)
            var y = area.mouseY
            mouseRelease(area, 300, y)

            verify(!row.inDragOperation && !row.inLongPressOperation)
            verify(!timer.running)
            compare(count("expandItem"), temporary ? 1 : 0)
            verify(!row.itemCollapseIsTemporaryForDrag)
            if (data.taken) {
                // The reload the drop causes replaces the row; until then it stays faded.
                compare(row.opacity, 0.01)
                compare(marker.parent, container)
            } else {
                compare(row.opacity, 1)
                verify(!marker.visible)
                compare(marker.parent, holder)
                compare([marker.x, marker.y], [0, 0])
            }
            if (target === elsewhere)
                compare(elsewhere.source, marker)
            if (target === bucket) {
                // The bucket hands the controller the marker itself: the drag is ours.
                compare(count("dropItemOnSidebar"), 1)
                var args = Harness.calls("QtHandler.dropItemOnSidebar")[0]
                compare(args.slice(2, 7), [-1, -1, "task-7", "P1", true])
                compare(args[7], marker)
            }
        }

        function test_leftOfTheRowTheMarkerFollows() {
            var row = makeRow()
            var area = gesture(row)
            var marker = findChild(row, "dragMarker_")
            var band = findChild(row, "dragMarkerBackground_")
            holdAndStart(row, area, 300, 20)
            mouseMove(area, 400, 60, -1, Qt.LeftButton)
            mouseMove(area, 300, 60, -1, Qt.LeftButton)
            compare(marker.x, row.x)
            // The band spans the list from its left edge to its visible width.
            compare(band.mapToItem(container, 0, 0).x, 0)
            compare([band.y, band.height], [-2, row.height + 4])
            mouseMove(area, -30, 60, -1, Qt.LeftButton)
            compare(marker._mobileDragInsetCurrentX, -30)
            compare(marker.x, row.x - 430)
            compare(band.x, -row.x - 30)
            var frame = findChild(marker, "dragMarkerTaskFrame_")
            compare([frame.x, frame.width, frame.border.width], [0, marker.width, 2])
            verify(!findChild(marker, "dragMarkerLevelGuide0").visible && !findChild(marker, "dragMarkerLevelGuide1").visible)
            mouseRelease(area, -30, 60)
            compare(row.opacity, 1)
        }

        function test_escapeCancelsTheDrag() {
            var row = makeRow({ itemHasChildren: true })
            var area = gesture(row)
            var marker = findChild(row, "dragMarker_")
            var holder = marker.parent
            holdAndStart(row, area, 300, 20)
            verify(row.inDragOperation)
            keyClick(Qt.Key_Escape)
            verify(!row.inDragOperation)
            verify(!marker.visible && !marker.Drag.active)
            compare(marker.parent, holder)
            compare(row.opacity, 1)
            // The hold and the folded children end with the release.
            verify(row.inLongPressOperation)
            mouseRelease(area, 305, 25)
            verify(!row.inLongPressOperation)
            compare(count("expandItem"), 1)
        }

        function test_winrtHandleArmsAtOnce() {
            Harness.setPlatformName("winrt")
            var row = makeRow()
            var area = gesture(row)
            area.pressAndHoldInterval = 5000
            mousePress(area, 6, 20)
            verify(row.inLongPressOperation)
            mouseMove(area, 8, 24, -1, Qt.LeftButton)
            verify(row.inDragOperation)
            mouseRelease(area, 8, 24)
            compare(row.opacity, 1)
        }

        function test_quickPickerStrips_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_quickPickerStrips(data) {
            var s = data.scale
            var row = makeRow({ pixelScaleFactor: s })
            row.select(false)
            var strips = [ { name: "contextAndRACIPicker", right: 114, width: 78 },
                           { name: "timeAndRepeatPicker", right: 70, width: 37 } ]
            for (var i = 0; i < strips.length; ++i) {
                var strip = findChild(row, strips[i].name)
                verify(!strip.visible, strips[i].name)
                // The tab row lays its tabs out before the next frame.
                tryCompare(strip, "width", strips[i].width * s)
                var at = strip.mapToItem(row, 0, 0)
                compare([row.width - at.x - strip.width, strip.width], [strips[i].right * s, strips[i].width * s])
                compare([row.height - at.y - strip.height, strip.height], [1 * s, 16 * s])
            }
            var clock = findChild(row, "timePicker").children[0]
            compare(String(clock.source).split("/").pop(), "PickerTabClock14px" + (s >= 2 ? "@2x" : "") + ".png")
            tryCompare(clock, "status", Image.Ready)
        }

        function test_quickPickerTabs_data() {
            return [
                { tag: "@", tab: "contextPicker", call: "displayContextPickerAt", n: 0, role: "" },
                { tag: "R", tab: "contextRPicker", call: "displayContextPickerAt", n: 1, role: "R" },
                { tag: "I", tab: "contextIPicker", call: "displayContextPickerAt", n: 4, role: "I" },
                { tag: "clock", tab: "timePicker", call: "displayDatePickerAt" },
                { tag: "repeat", tab: "repeatPicker", call: "displayRepeatPickerAt" }
            ]
        }

        function test_quickPickerTabs(data) {
            var row = makeRow()
            var ctx = findChild(row, "contextAndRACIPicker")
            var time = findChild(row, "timeAndRepeatPicker")
            ctx.visible = true
            time.visible = true
            // The row's gesture lies above the strips: shown, they would be reached past it.
            findChild(row, "itemLeftInternalDragMouseArea_").visible = false
            var tab = findChild(row, data.tab)
            mousePress(tab, 3, 3)
            compare(methods(), [data.call])
            var args = Harness.calls("QtHandler." + data.call)[0]
            if (data.call === "displayContextPickerAt")
                compare([args[0], args[1], args[2], args[3], args[4].row], [ctx.x + data.n * 15, ctx.y, row, data.role, 2])
            else if (data.call === "displayDatePickerAt")
                compare([args[0], args[1], args[2], args[3], args[4], args[5].row], ["review_dt", time.x, time.y, row, false, 2])
            else
                compare([args[0], args[1], args[2], args[3], args[4].row], [time.x + 17, time.y, row, false, 2])
            mouseRelease(tab, 3, 3)
            // Other date fields ask for nothing.
            row.datePickerRequested("due_dt")
            row.contextPickerRequested("X")
            compare(methods(), [data.call])
        }

        // Rows of a touch list: one swiped open each way, one carried by its marker, one with its
        // quick-picker strips out.
        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var s = data.scale
            var sheet = createTemporaryObject(sheetComponent, scene, { s: s })
            var list = sheet.rowList()
            for (var i = 0; i < list.length; ++i) {
                list[i].setMapStyle(2)
                list[i].setNodeStyle(0)
                list[i].setColorMarkerStyle(0)
                list[i].loadBackgroundColor()
            }
            tryVerify(function() { return Harness.settled(list[3]) })
            var swipe = function(row, dx) {
                var area = findChild(row, "itemLeftInternalDragMouseArea_")
                mousePress(area, 300 * s, 20 * s)
                mouseMove(area, 300 * s + dx, 20 * s, -1, Qt.LeftButton)
                mouseRelease(area, 300 * s + dx, 20 * s)
            }
            swipe(list[0], -200 * s)
            swipe(list[1], 200 * s)
            findChild(list[2], "contextAndRACIPicker").visible = true
            findChild(list[2], "timeAndRepeatPicker").visible = true
            list[2].select(false)
            // The marker of row 3 lifted a little, the row under it faded.
            Harness.setReturn("QtHandler.sceneRoot", sheet)
            var area = gesture(list[3])
            holdAndStart(list[3], area, 300 * s, 20 * s)
            mouseMove(area, 300 * s, 40 * s, -1, Qt.LeftButton)
            mouseMove(area, 300 * s, 50 * s, -1, Qt.LeftButton)
            list[4].showDragOverMarker = true
            list[4].showDragOverMarkerInSegment = 2
            wait(50)
            Harness.grab(sheet, "ItemViewTreeTouch-" + data.tag)
            findChild(list[3], "itemLeftInternalDragMouseArea_").cancelDrag()
            mouseRelease(area, 300 * s, 50 * s)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 4 * s
            color: "#80848f"
            function rowList() { return [r0, r1, r2, r3, r4] }
            ItemViewTree { id: r0; width: 560 * sheet.s; _itemContainerWidth: width; pixelScaleFactor: sheet.s
                           itemUID: "t0"; itemTitle: "Cancel the gym membership"; itemPriority: 1 }
            ItemViewTree { id: r1; width: 560 * sheet.s; _itemContainerWidth: width; pixelScaleFactor: sheet.s
                           itemUID: "t1"; itemTitle: "Sort the old tax papers"; itemCompleted: true; itemPriority: 2 }
            ItemViewTree { id: r2; width: 560 * sheet.s; _itemContainerWidth: width; pixelScaleFactor: sheet.s
                           itemUID: "t2"; itemTitle: "Book the ferry to the island"; itemIsFlagged: 1 }
            ItemViewTree { id: r3; width: 560 * sheet.s; _itemContainerWidth: width; pixelScaleFactor: sheet.s
                           itemUID: "t3"; itemTitle: "Call the plumber about the boiler"; itemPriority: 3 }
            ItemViewTree { id: r4; width: 560 * sheet.s; _itemContainerWidth: width; pixelScaleFactor: sheet.s
                           itemUID: "t4"; itemTitle: "Renew the passport"; itemEndDTS: "3/9/25" }
        }
    }
}
