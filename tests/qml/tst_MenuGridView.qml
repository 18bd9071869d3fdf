import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/DeckViews"

// The library deck: tabs and their models, theme values by style, size and scale, the rows by
// kind, clicks, context menus, drags that reorder or re-parent rows and drops of tasks and links.
// The library models are recording list models; QtHandler is the map view controller's double.
Item {
    id: scene
    width: 400
    height: 560

    // What the map container and the map view controller publish to the deck.
    property var focusSelectionModel: focusModel
    property var projectSelectionModel: projectsModel
    property var contextSelectionModel: contextsModel
    property bool acceptDrop: true
    property int fontRenderType: 0

    // A library model that records the calls the deck makes on it.
    component LibraryModel: ListModel {
        property var rows: []
        Component.onCompleted: rows.forEach(function(row) { append(row) })
        property var calls: []
        function record_(method, args) {
            calls.push({ method: method, args: Array.prototype.slice.call(args) })
        }
        function callsOf(method) {
            return calls.filter(function(call) { return call.method === method }).map(function(call) { return call.args })
        }
        // The library models find a row by its uid, as the C++ model's indexForUID does.
        property int uidLookups: 0
        function indexForUID(uid) {
            ++uidLookups
            for (var i = 0; i < count; ++i) {
                if (get(i).uid === uid)
                    return { valid: true, row: i }
            }
            return { valid: false, row: -1 }
        }
        function reloadProjects() { record_("reloadProjects", arguments) }
        function rewriteProjectSortOrder(uids) { record_("rewriteProjectSortOrder", arguments); return true }
        function rewriteContextSortOrder(uids) { record_("rewriteContextSortOrder", arguments); return true }
        function moveAIProjectUIDToAIProjectUID(target, uid) { record_("moveAIProjectUIDToAIProjectUID", arguments); return true }
        function moveAIContextUIDToAIContextUID(target, uid) { record_("moveAIContextUIDToAIContextUID", arguments); return true }
        function transferAIProjectSuperUID(target, source) { record_("transferAIProjectSuperUID", arguments); return true }
        function transferAIContextSuperUID(target, source) { record_("transferAIContextSuperUID", arguments); return true }
    }

    LibraryModel {
        id: focusModel
        rows: [
            { uid: "INTERNAL JOINED PROJECTS", name: "JOINED PROJECTS", level: -2, count: 0, modeltype: "F", informonprogress: "", publish_flag: "" },
            { uid: "PJ1", name: "Team plan", level: 0, count: 2, modeltype: "F", informonprogress: "owner@example.org", publish_flag: "0" }
        ]
    }
    LibraryModel {
        id: projectsModel
        rows: [
            { uid: "P1", name: "Garden", level: 0, hasChildren: true, isOpened: true, count: 3, modeltype: "P", informonprogress: "", publish_flag: "", status: "", iconpath: "qrc:/ISB/icons/Icon Set Black/isbProject.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbProjectWhite.png" },
            { uid: "P1a", name: "Beds", level: 1, hasChildren: false, isOpened: true, count: 0, modeltype: "P", informonprogress: "", publish_flag: "", status: "", iconpath: "qrc:/ISB/icons/Icon Set Black/isbProject.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbProjectWhite.png" },
            { uid: "P2", name: "House", level: 0, hasChildren: false, isOpened: true, count: 12, modeltype: "P", informonprogress: "", publish_flag: "", status: "1", iconpath: "qrc:/ISB/icons/Icon Set Black/isbProject.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbProjectWhite.png" },
            { uid: "P3", name: "Shared plan", level: 0, hasChildren: false, isOpened: true, count: 1, modeltype: "P", informonprogress: "owner@example.org", publish_flag: "0", status: "", iconpath: "qrc:/ISB/icons/Icon Set Black/isbProject.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbProjectWhite.png" },
            { uid: "INTERNAL ARCHIVES", name: "ARCHIVES", level: -2, hasChildren: false, isOpened: false, count: 0, modeltype: "P", informonprogress: "", publish_flag: "", status: "" },
            { uid: "GLOBAL COMPLETED", name: "COMPLETED", level: 0, hasChildren: false, isOpened: false, count: 4, modeltype: "P", informonprogress: "", publish_flag: "", status: "", iconpath: "qrc:/ISB/icons/Icon Set Black/isbProject.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbProjectWhite.png" },
            { uid: "GLOBAL DELETED", name: "TRASH", level: 0, hasChildren: false, isOpened: false, count: 0, modeltype: "P", informonprogress: "", publish_flag: "", status: "", iconpath: "qrc:/ISB/icons/Icon Set Black/isbProject.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbProjectWhite.png" }
        ]
    }
    LibraryModel {
        id: contextsModel
        rows: [
            { uid: "C1", name: "Home", level: 0, count: 5, modeltype: "C", iconpath: "qrc:/ISB/icons/Icon Set Black/isbContextDesktop.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbContextDesktopWhite.png" },
            { uid: "C2", name: "Office", level: 0, count: 0, modeltype: "C", iconpath: "qrc:/ISB/icons/Icon Set Black/isbContextDesktop.png", iconpathSelected: "qrc:/ISB/icons/Icon Set White/isbContextDesktopWhite.png" }
        ]
    }

    Component {
        id: bigLibraryComponent
        LibraryModel {}
    }
    Component {
        id: resettableComponent
        ResettableModel {}
    }
    // Builds its rows anew on a reload, as the library models do.
    Component {
        id: reloadingComponent
        ResettableModel {
            property var stored: []
            property int reloads: 0
            function reloadProjects() { ++reloads; reset() }
            function rewriteProjectSortOrder(uids) { stored.push(uids); return true }
        }
    }

    Component {
        id: deckComponent
        MenuGridView {
            width: 300
            height: 520
            desktopStyle: true
            uiStyle: 0
            uiSize: 1
        }
    }

    // Stands in for what else can be dragged over the deck: a task card of the map, a row of
    // another list, a link from another program.
    Component {
        id: draggedComponent
        Item {
            width: 1
            height: 1
            property var hostList: null
            property string myUID: ""
            property string myName: ""
            property string myProjectUID: ""
            property int visualIndex: -1
            property Item cell: Item {
                property bool showDropAsTopleveltaskIndicator: false
            }
            Drag.dragType: Drag.Internal
            Drag.hotSpot.x: 0
            Drag.hotSpot.y: 0
        }
    }

    TestCase {
        name: "MenuGridView"
        when: windowShown

        property var deck: null

        function init() {
            Harness.reset()
            for (var model of [focusModel, projectsModel, contextsModel])
                model.calls = []
        }

        function cleanup() {
            deck = null
        }

        function makeDeck(properties) {
            deck = createTemporaryObject(deckComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(deck) })
            return deck
        }

        function list() {
            return findChild(deck, "root")
        }

        function rowOf(uid) {
            var view = list()
            view.forceLayout()
            for (var i = 0; i < view.count; ++i) {
                view.positionViewAtIndex(i, ListView.Contain)
                var row = view.itemAtIndex(i)
                if (row && row.myUID === uid)
                    return row
            }
            return null
        }

        function visualUIDs() {
            var items = list().items
            var uids = []
            for (var i = 0; i < items.count; ++i)
                uids.push(items.get(i).model.uid)
            return uids
        }

        // properties may carry "keys" and "mimeData" for the drag itself.
        function dragOver(properties, target, x, y) {
            var own = {}
            for (var name in properties) {
                if (name !== "keys" && name !== "mimeData")
                    own[name] = properties[name]
            }
            var dragged = createTemporaryObject(draggedComponent, scene, own)
            dragged.Drag.keys = properties.keys || []
            dragged.Drag.mimeData = properties.mimeData || {}
            var point = target.mapToItem(scene, x, y)
            dragged.x = point.x
            dragged.y = point.y
            dragged.Drag.active = true
            return dragged
        }

        // Presses the row 10 pixels below its top and moves up in steps of 10 pixels, in the list's
        // coordinates, which the rows' live moves do not shift.
        function dragUp(row, steps) {
            var view = list()
            var start = row.mapToItem(view, 60, 10)
            mousePress(view, start.x, start.y)
            for (var step = 1; step <= steps; ++step) {
                mouseMove(view, start.x, start.y - 10 * step, -1, Qt.LeftButton)
                // The drag delivers its moves from the event loop.
                wait(0)
            }
            return Qt.point(start.x, start.y - 10 * steps)
        }

        function deckRow(uid, keys) {
            var row = rowOf(uid)
            return { hostList: list(), myUID: uid, myName: row.myName, visualIndex: row.visualIndex, keys: keys }
        }

        // ---- frame

        function test_changeTabBarSelection_data() {
            return [
                { tag: "PROJECT", key: "PROJECT", tab: 1, model: projectsModel },
                { tag: "CONTEXT", key: "CONTEXT", tab: 2, model: contextsModel },
                { tag: "FOCUS", key: "FOCUS", tab: 0, model: focusModel },
                { tag: "empty", key: "", tab: 0, model: focusModel },
                { tag: "lower case", key: "project", tab: 0, model: focusModel }
            ]
        }

        function test_changeTabBarSelection(data) {
            makeDeck()
            deck.changeTabBarSelection("CONTEXT")
            deck.inReorderMode = true
            Harness.reset()
            deck.changeTabBarSelection(data.key)
            compare(deck.selectedTab, data.tab)
            verify(list().model === data.model)
            compare(deck.inReorderMode, false)
            var closes = Harness.calls("QtHandler.closeAllPickers")
            compare(closes.length, 1)
            compare(closes[0][1], true)
            // The fixed focus entries hang above the list on the Focus tab only.
            compare(findChild(deck, "menu_subheader_frame_").visible, data.tab === 0)
            if (data.tab !== 0)
                compare(findChild(deck, "rootScrollViewBackground").y, 0)
        }

        // Runs check(view) on a deck whose Projects tab lists 200 projects B0..B199.
        function withBigLibrary(check) {
            var big = createTemporaryObject(bigLibraryComponent, scene)
            for (var i = 0; i < 200; ++i)
                big.append({ uid: "B" + i, name: "Project " + i, level: 0, hasChildren: false, isOpened: true, count: 0,
                             modeltype: "P", informonprogress: "", publish_flag: "", status: "", iconpath: "", iconpathSelected: "" })
            var previous = scene.projectSelectionModel
            scene.projectSelectionModel = big
            try {
                makeDeck()
                deck.changeTabBarSelection("PROJECT")
                var view = list()
                tryVerify(function() { return view.count === 200 && view.items && view.contentHeight > view.height })
                check(view)
            } finally {
                scene.projectSelectionModel = previous
            }
        }

        // A wheel notch scrolls three rows, as platform lists do, and every notch counts; End and Home
        // reach the ends.
        function test_wheelAndKeysScrollTheList() {
            withBigLibrary(function(view) {
                var row = view.cellHeight
                verify(row > 0)
                for (var notch = 1; notch <= 5; ++notch) {
                    mouseWheel(view, 50, 50, 0, -120)
                    compare(view.contentY - view.originY, notch * 3 * row)
                }
                view.forceActiveFocus()
                keyClick(Qt.Key_End)
                compare(view.contentY, view.originY + view.contentHeight - view.height)
                keyClick(Qt.Key_Home)
                compare(view.contentY, view.originY)
            })
        }

        // A list opened from elsewhere (a followed pill, a new project) becomes the current row and
        // is scrolled into view, so the deck shows it and an edit starts on it.
        function test_selectedRowIsRevealed() {
            withBigLibrary(function(view) {
                deck.selectedUID = "B150"
                tryCompare(view, "currentIndex", 150)
                var row = view.itemAtIndex(150)
                verify(row)
                verify(row.y >= view.contentY && row.y + row.height <= view.contentY + view.height)
                deck.selectedUID = "B3"
                tryCompare(view, "currentIndex", 3)
                verify(view.itemAtIndex(3).y >= view.contentY)
            })
        }

        // Rows scrolled away show other rows later: a swipe left open or an edit under way stays
        // with none of them, and the rows come back clean.
        function test_rowsScrolledAwayComeBackClean() {
            Harness.setPlatformName("ios")
            withBigLibrary(function(view) {
                deck.inReorderMode = true
                var swiped = rowOf("B2")
                mousePress(swiped, 150, 10)
                for (var moved = 10; moved <= 120; moved += 10) {
                    mouseMove(swiped, 150 - moved, 10, -1, Qt.LeftButton)
                    wait(0)
                }
                mouseRelease(swiped, 30, 10)
                verify(swiped.showRightAccessoryButton)
                var edited = rowOf("B5")
                edited.cell.item.startEdit()
                findChild(edited.cell.item, "menu_item_title_edit_").text = "Typed"
                verify(edited.cell.item.isEditing)

                function clean(from, to) {
                    view.forceLayout()
                    for (var i = from; i < to; ++i) {
                        var row = view.itemAtIndex(i)
                        verify(row, "B" + i)
                        compare(row.myUID, "B" + i)
                        compare(row.showRightAccessoryButton, false, row.myUID)
                        compare(findChild(row, "icon").x, 0, row.myUID)
                        compare(findChild(row.cell.item, "swipe_button_").visible, false, row.myUID)
                        compare(row.cell.item.isEditing, false, row.myUID)
                        compare(findChild(row.cell.item, "menu_item_title_edit_").visible, false, row.myUID)
                    }
                }
                view.contentY = view.originY + 100 * view.cellHeight
                clean(100, 108)
                view.contentY = view.originY
                clean(0, 8)
                compare(Harness.calls("QtHandler.updateProjectTitle").length, 0)
            })
        }

        // Rows scrolled away wait to show other rows of the same list: after a tab switch the
        // other tab's rows show with their own names and uids, none with one left from before.
        function test_tabSwitchAfterScrollingShowsTheNewRows_data() {
            return [
                { tag: "to contexts", key: "CONTEXT", model: contextsModel },
                { tag: "to focus", key: "FOCUS", model: focusModel }
            ]
        }

        function test_tabSwitchAfterScrollingShowsTheNewRows(data) {
            withBigLibrary(function(view) {
                for (var top = 10; top <= 150; top += 10) {
                    view.contentY = view.originY + top * view.cellHeight
                    view.forceLayout()
                }
                deck.changeTabBarSelection(data.key)
                view.forceLayout()
                compare(view.count, data.model.count)
                for (var i = 0; i < data.model.count; ++i) {
                    var row = view.itemAtIndex(i)
                    verify(row, "row " + i)
                    compare(row.myUID, data.model.get(i).uid)
                    compare(row.myName, data.model.get(i).name)
                    compare(row.cell.itemUID, data.model.get(i).uid)
                }
                var shown = 0
                var children = view.contentItem.children
                for (var c = 0; c < children.length; ++c) {
                    var child = children[c]
                    if (child.objectName === "delegateRoot" && child.visible) {
                        ++shown
                        verify(!/^B\d+$/.test(child.myUID), child.myUID)
                    }
                }
                compare(shown, data.model.count)
            })
        }

        // The library models are built anew on every change: a fold or a refused drop leaves the
        // deck where the user was looking, with the selected row in view if it was; a row selected
        // meanwhile (a new project) is shown.
        function test_resetKeepsThePlace_data() {
            return [
                { tag: "selected row in view", top: 80, selected: 90, reselect: -1, kept: true, shown: 90 },
                { tag: "selected row scrolled away", top: 80, selected: 10, reselect: -1, kept: true, shown: -1 },
                { tag: "at the end", top: 1000, selected: 195, reselect: -1, kept: true, shown: 195 },
                { tag: "selected meanwhile", top: 80, selected: 90, reselect: 180, kept: false, shown: 180 }
            ]
        }

        function test_resetKeepsThePlace(data) {
            var big = createTemporaryObject(bigLibraryComponent, scene)
            for (var i = 0; i < 200; ++i)
                big.append({ uid: "B" + i, name: "Project " + i, level: 0, hasChildren: false, isOpened: true, count: 0,
                             modeltype: "P", informonprogress: "", publish_flag: "", status: "", iconpath: "", iconpathSelected: "" })
            var resettable = createTemporaryObject(resettableComponent, scene, { source: big })
            var previous = scene.projectSelectionModel
            scene.projectSelectionModel = resettable
            try {
                makeDeck()
                deck.changeTabBarSelection("PROJECT")
                var view = list()
                tryVerify(function() { return view.count === 200 && view.contentHeight > view.height })
                deck.selectedUID = "B" + data.selected
                tryCompare(view, "currentIndex", data.selected)
                view.contentY = view.originY + Math.min(data.top * view.cellHeight, view.contentHeight - view.height)
                var before = view.contentY - view.originY
                resettable.reset()
                if (data.reselect >= 0)
                    deck.selectedUID = "B" + data.reselect
                wait(50)
                if (data.kept)
                    compare(view.contentY - view.originY, before)
                if (data.shown >= 0) {
                    // Brought into view once the list has laid out its rows again.
                    tryVerify(function() {
                        view.forceLayout()
                        var row = view.itemAtIndex(data.shown)
                        return row && row.y >= view.contentY && row.y + row.height <= view.contentY + view.height
                    })
                }
            } finally {
                scene.projectSelectionModel = previous
            }
        }

        // The scroll bar shows while the user scrolls (wheel, keys; a flick makes it active) and
        // not when the rows change under a list that stays put: a reload that keeps the place, rows
        // added or removed, counts that arrive.
        function test_scrollBarShowsForScrollingOnly_data() {
            return [
                { tag: "reload keeps the place", change: "reset", shown: false },
                { tag: "row added at the end", change: "append", shown: false },
                { tag: "row added above", change: "insert", shown: false },
                { tag: "row removed above", change: "remove", shown: false },
                { tag: "counts arrive", change: "counts", shown: false },
                { tag: "wheel", change: "wheel", shown: true },
                { tag: "page down", change: "key", shown: true }
            ]
        }

        function test_scrollBarShowsForScrollingOnly(data) {
            var big = createTemporaryObject(bigLibraryComponent, scene)
            var project = function(uid) {
                return { uid: uid, name: "Project " + uid, level: 0, hasChildren: false, isOpened: true, count: 0,
                         modeltype: "P", informonprogress: "", publish_flag: "", status: "", iconpath: "", iconpathSelected: "" }
            }
            for (var i = 0; i < 200; ++i)
                big.append(project("B" + i))
            var resettable = createTemporaryObject(resettableComponent, scene, { source: big })
            var previous = scene.projectSelectionModel
            scene.projectSelectionModel = resettable
            try {
                makeDeck()
                deck.changeTabBarSelection("PROJECT")
                var view = list()
                tryVerify(function() { return view.count === 200 && view.contentHeight > view.height })
                view.contentY = view.originY + 80 * view.cellHeight
                var handle = findChild(findChild(deck, "listScrollBar"), "scrollBarHandle")
                tryCompare(handle, "opacity", 0, 3000)
                var shown = false
                var watch = function() { shown = shown || handle.opacity > 0 }
                handle.opacityChanged.connect(watch)
                try {
                    switch (data.change) {
                    case "reset": resettable.reset(); break
                    case "append": big.append(project("N")); break
                    case "insert": big.insert(3, project("N")); break
                    case "remove": big.remove(3); break
                    case "counts":
                        for (var k = 0; k < 200; ++k)
                            big.setProperty(k, "count", k)
                        break
                    case "wheel": mouseWheel(view, 50, 50, 0, -120); break
                    case "key": view.forceActiveFocus(); keyClick(Qt.Key_PageDown); break
                    }
                    wait(400)
                    watch()
                } finally {
                    handle.opacityChanged.disconnect(watch)
                }
                compare(shown, data.shown)
            } finally {
                scene.projectSelectionModel = previous
            }
        }

        // A fold on the real library list inserts or removes the rows below the folded row only:
        // every other row keeps its delegate, and the selection, the place and the arrow follow.
        function test_foldKeepsTheOtherRows_data() {
            return [
                { tag: "projects", type: 1, tab: "PROJECT", models: "projectSelectionModel", folder: "F",
                  below: ["F1", "F2", "F2a", "F3"], selected: "Z" },
                { tag: "contexts", type: 2, tab: "CONTEXT", models: "contextSelectionModel", folder: "CF",
                  below: ["CF1", "CF1a"], selected: "CZ" }
            ]
        }

        function test_foldKeepsTheOtherRows(data) {
            verify(TestDatabase.openFresh().length > 0)
            verify(TestDatabase.run("delete from aicontexts"))
            var projects = [["A", "Alpha", ""], ["F", "Folder", ""], ["F1", "Part 1", "F"], ["F2", "Part 2", "F"],
                            ["F2a", "Part 2a", "F2"], ["F3", "Part 3", "F"], ["Z", "Zulu", ""]]
            for (var p = 0; p < projects.length; ++p)
                verify(TestDatabase.run("insert into aiprojects (uid, name, super_uid) values (?, ?, ?)", projects[p]))
            var contexts = [["CA", "Anywhere", ""], ["CF", "Home", ""], ["CF1", "Kitchen", "CF"], ["CF1a", "Pantry", "CF1"],
                            ["CZ", "Work", ""]]
            for (var c = 0; c < contexts.length; ++c)
                verify(TestDatabase.run("insert into aicontexts (uid, subject, super_uid, type, deleted_flag) values (?, ?, ?, 2, 0)",
                                        contexts[c]))
            var model = TestDatabase.libraryModel(data.type)
            var previous = scene[data.models]
            scene[data.models] = model
            try {
                makeDeck({ selectedUID: data.selected })
                deck.changeTabBarSelection(data.tab)
                var view = list()
                tryVerify(function() { return view.count === model.rowCount() && view.currentItem
                                       && view.currentItem.myUID === data.selected })
                var before = {}
                var shown = 0
                for (var i = 0; i < view.count; ++i, ++shown)
                    before[view.itemAtIndex(i).myUID] = view.itemAtIndex(i)
                var top = view.contentY
                var arrow = findChild(rowOf(data.folder), "expandImage")
                var opened = arrow.source.toString()

                mouseClick(findChild(rowOf(data.folder), "expandArea"))
                compare(Harness.calls("QtHandler.collapseLibrarySection"), [[data.folder]])
                TestDatabase.fold(model, data.folder, false)
                view.forceLayout()
                compare(view.count, shown - data.below.length)
                for (var j = 0; j < view.count; ++j) {
                    var row = view.itemAtIndex(j)
                    verify(data.below.indexOf(row.myUID) < 0, row.myUID)
                    verify(row === before[row.myUID], row.myUID)
                }
                compare(view.currentItem.myUID, data.selected)
                // The list's highlight is with the current row at once, not gliding after it.
                compare(view.highlightItem.y, view.currentItem.y)
                compare(view.contentY, top)
                verify(findChild(rowOf(data.folder), "expandImage") === arrow)
                verify(arrow.source.toString() !== opened)

                mouseClick(findChild(rowOf(data.folder), "expandArea"))
                compare(Harness.calls("QtHandler.expandLibrarySection"), [[data.folder]])
                TestDatabase.fold(model, data.folder, true)
                view.forceLayout()
                compare(view.count, shown)
                for (var k = 0; k < view.count; ++k) {
                    var again = view.itemAtIndex(k)
                    compare(again === before[again.myUID], data.below.indexOf(again.myUID) < 0, again.myUID)
                }
                compare(view.currentItem.myUID, data.selected)
                compare(view.highlightItem.y, view.currentItem.y)
                compare(arrow.source.toString(), opened)
            } finally {
                scene[data.models] = previous
            }
        }

        // The selected row is found by asking the model, not by walking every row of the deck: a
        // selection costs the same in a library of any size.
        function test_selectedRowIsFoundWithoutAWalk() {
            withBigLibrary(function(view) {
                var real = view.items
                var reads = 0
                var counting = { count: real.count, get: function(i) { ++reads; return real.get(i) },
                                 move: function(from, to) { real.move(from, to) } }
                view.items = counting
                var lookups = view.model.uidLookups
                deck.selectedUID = "B180"
                tryCompare(view, "currentIndex", 180)
                verify(reads <= 2, reads + " rows read")
                verify(view.model.uidLookups > lookups)
            })
        }

        // While a reorder not saved yet has moved the rows, the place is the one the user sees.
        function test_selectedRowDuringAnUnsavedReorder() {
            makeDeck({ projectSortOrder: 0 })
            deck.changeTabBarSelection("PROJECT")
            var view = list()
            var end = dragUp(rowOf("P2"), 10)
            verify(view.unsafedReorderChanges)
            compare(visualUIDs().slice(0, 3), ["P2", "P1", "P1a"])
            deck.selectedUID = "P1a"
            tryCompare(view, "currentIndex", 2)
            deck.selectedUID = "P3"
            tryCompare(view, "currentIndex", 3)
            deck.cancelSourceDrag()
            mouseRelease(view, end.x, end.y)
        }

        function test_tabClickSwitches_data() {
            return [ { tag: "projects", tab: "menu_left_projectTab_", index: 1 },
                     { tag: "contexts", tab: "menu_left_contextTab_", index: 2 },
                     { tag: "focus again", tab: "menu_left_focusTab_", index: 0 } ]
        }

        function test_tabClickSwitches(data) {
            makeDeck()
            var tab = findChild(deck, data.tab)
            mouseClick(tab, tab.width / 2, tab.height / 2)
            compare(deck.selectedTab, data.index)
            compare(Harness.calls("QtHandler.closeAllPickers").length, 1)
            verify(tab.selected)
        }

        function test_metrics_data() {
            return [
                { tag: "before the settings apply", style: -1, size: 0, scale: 1, tabStyle: 1, tabButtonWidth: 32,
                  itemFontSize: 12, itemHeight: 28, sectionHeaderHeight: 24, sectionHeaderFontSize: 10,
                  fontColor: "#202020", footer: "#30000000", hidpi: "" },
                { tag: "Light Medium s1", style: 0, size: 1, scale: 1, tabStyle: 2, tabButtonWidth: 64,
                  itemFontSize: 14, itemHeight: 38, sectionHeaderHeight: 26, sectionHeaderFontSize: 11,
                  fontColor: "#424242", footer: "#ffffff", hidpi: "" },
                { tag: "Dark Small s1.5", style: 1, size: 0, scale: 1.5, tabStyle: 2, tabButtonWidth: 96,
                  itemFontSize: 18, itemHeight: 42, sectionHeaderHeight: 36, sectionHeaderFontSize: 15,
                  fontColor: "#ffffff", footer: "#252525", hidpi: "" },
                { tag: "Modern Large s2", style: 3, size: 2, scale: 2, tabStyle: 1, tabButtonWidth: 64,
                  itemFontSize: 34, itemHeight: 88, sectionHeaderHeight: 48, sectionHeaderFontSize: 24,
                  fontColor: "#202020", footer: "#ececec", hidpi: "@2x" }
            ]
        }

        function test_metrics(data) {
            makeDeck({ uiStyle: data.style, uiSize: data.size, pixelScaleFactor: data.scale })
            compare(deck.tabStyle, data.tabStyle)
            compare(deck.tabButtonWidth, data.tabButtonWidth)
            compare(findChild(deck, "menu_left_tabBar_").width, data.tabButtonWidth)
            compare(deck.itemFontSize, data.itemFontSize)
            compare(deck.itemHeight, data.itemHeight)
            compare(deck.sectionHeaderHeight, data.sectionHeaderHeight)
            compare(deck.sectionHeaderFontSize, data.sectionHeaderFontSize)
            verify(Qt.colorEqual(deck.fontColor, data.fontColor), String(deck.fontColor))
            verify(Qt.colorEqual(deck.footerBackgroundColor, data.footer), String(deck.footerBackgroundColor))
            compare(deck.hidpi, data.hidpi)
            // The list's rows take the item height; the settings button its desktop height.
            deck.changeTabBarSelection("PROJECT")
            compare(rowOf("P2").height, data.itemHeight)
            compare(findChild(deck, "settings_button_").height, 36 * data.scale - 1)
            var gear = findChild(deck, "gear")
            compare(gear.width, 18 * data.scale)
            compare(String(gear.source), (data.style === 1 ? "qrc:/ISW/QMLUI/Map/IconSetWhite/740-gear18px"
                                                            : "qrc:/ISD/QMLUI/Map/IconSetDark/740-gear18px") + data.hidpi + ".png")
            compare(gear.status, Image.Ready)
        }

        function test_tabLooks_data() {
            return [ { tag: "Light, icons", style: 0, icon: true, outline: false, filler: true },
                     { tag: "Classic, rotated captions", style: 2, icon: false, outline: true, filler: false } ]
        }

        function test_tabLooks(data) {
            makeDeck({ uiStyle: data.style })
            var focus = findChild(deck, "menu_left_focusTab_").item
            var projects = findChild(deck, "menu_left_projectTab_").item
            compare(findChild(focus, "icon").visible, data.icon)
            compare(findChild(focus, "rotatedCaption").visible, !data.icon)
            compare(findChild(deck, "menu_left_filler_full_").visible, data.filler)
            compare(findChild(deck, "menu_left_filler_bottom_").visible, !data.filler)
            compare(findChild(focus, "outline").visible, data.outline)
            if (data.outline) {
                // The selected tab is open towards the list.
                compare(findChild(focus, "outlineRight").visible, false)
                compare(findChild(projects, "outlineRight").visible, true)
            } else {
                compare(findChild(focus, "icon").status, Image.Ready)
                compare(findChild(projects, "icon").opacity, 0.48)
            }
            compare(findChild(deck, "menu_header_tabBar_").visible, false)
        }

        function test_endEditAcceptsAnEditingRowOnly() {
            makeDeck()
            deck.changeTabBarSelection("PROJECT")
            deck.endEdit()
            deck.selectedUID = "P2"
            compare(list().currentIndex, 2)
            deck.endEdit()
            compare(Harness.calls("QtHandler.updateProjectTitle").length, 0)
            deck.startEdit()
            var row = rowOf("P2").cell.item
            verify(row.isEditing)
            keyClick(Qt.Key_A)
            deck.endEdit()
            compare(row.isEditing, false)
            compare(Harness.calls("QtHandler.updateProjectTitle"), [["P2", "a"]])
        }

        // Keys a one-line name has no use for leave the rename where it is: the typing and the
        // Escape that cancels it still reach the field.
        function test_renameKeepsItsKeys_data() {
            return [
                { tag: "down", key: Qt.Key_Down }, { tag: "up", key: Qt.Key_Up },
                { tag: "page down", key: Qt.Key_PageDown }, { tag: "tab", key: Qt.Key_Tab },
            ]
        }

        function test_renameKeepsItsKeys(data) {
            makeDeck()
            deck.changeTabBarSelection("PROJECT")
            deck.selectedUID = "P2"
            tryCompare(list(), "currentIndex", 2)
            deck.startEdit()
            var row = rowOf("P2").cell.item
            var field = findChild(row, "menu_item_title_edit_")
            verify(field.activeFocus)
            keyClick(data.key)
            verify(field.activeFocus)
            compare(list().currentIndex, 2)
            keyClick(Qt.Key_B)
            compare(field.text, "b")
            keyClick(Qt.Key_Escape)
            compare(row.isEditing, false)
            compare(Harness.calls("QtHandler.updateProjectTitle"), [])
        }

        function test_settingsButtonStoresTheTitleFirst() {
            makeDeck()
            deck.changeTabBarSelection("CONTEXT")
            deck.selectedUID = "C2"
            deck.startEdit()
            keyClick(Qt.Key_B)
            var order = []
            deck.showBackstage.connect(function() { order.push(Harness.calls("QtHandler.updateContextTitle").length) })
            var button = findChild(deck, "settings_button_")
            mouseClick(button, button.width / 2, button.height / 2)
            compare(order, [1])
            compare(Harness.calls("QtHandler.updateContextTitle"), [["C2", "b"]])
        }

        function test_cancelSourceDragWithoutDragDoesNothing() {
            makeDeck()
            deck.cancelSourceDrag()
            compare(focusModel.calls.length, 0)
        }

        function test_ratingPanelFollowsTheController() {
            Harness.setReturn("QtHandler.featureCheckForRateMe", true)
            makeDeck()
            compare(deck.enableRateMePanel, true)
            Harness.setReturn("QtHandler.featureCheckForRateMe", false)
            deck.reloadRating()
            compare(deck.enableRateMePanel, false)
        }

        // ---- rows

        function test_rowKinds_data() {
            return [ { tag: "section header", uid: "INTERNAL ARCHIVES", file: "MenuGridSectionHeaderView.qml", header: true },
                     { tag: "project", uid: "P1a", file: "MenuGridItemView.qml", header: false },
                     { tag: "fixed row of level 0", uid: "GLOBAL DELETED", file: "MenuGridItemView.qml", header: false } ]
        }

        function test_rowKinds(data) {
            makeDeck()
            deck.changeTabBarSelection("PROJECT")
            var row = rowOf(data.uid)
            verify(String(row.cell.source).endsWith("/DeckViews/" + data.file))
            compare(row.height, data.header ? deck.sectionHeaderHeight : deck.itemHeight)
            compare(row.cell.status, Loader.Ready)
        }

        function test_rowFlags_data() {
            return [
                { tag: "windows project", os: "windows", reorder: false, uid: "P2", editable: true, drags: true, edit: false, move: false },
                { tag: "windows view key", os: "windows", reorder: false, uid: "GLOBAL DELETED", editable: false, drags: false, edit: false, move: false },
                { tag: "windows joined as team member", os: "windows", reorder: false, uid: "P3", editable: false, drags: false, edit: false, move: false },
                { tag: "ios project", os: "ios", reorder: false, uid: "P2", editable: true, drags: false, edit: true, move: false },
                { tag: "ios project, reorder mode", os: "ios", reorder: true, uid: "P2", editable: true, drags: true, edit: false, move: true },
                { tag: "android view key, reorder mode", os: "android", reorder: true, uid: "GLOBAL COMPLETED", editable: false, drags: false, edit: false, move: false }
            ]
        }

        function test_rowFlags(data) {
            Harness.setPlatformName(data.os)
            makeDeck({ selectedUID: data.uid })
            deck.changeTabBarSelection("PROJECT")
            deck.inReorderMode = data.reorder
            var row = rowOf(data.uid)
            compare(row.cell.itemIsEditable, data.editable)
            compare(row.drag.target !== null, data.drags)
            compare(row.cell.showEditIndicator, data.edit)
            compare(row.cell.showMoveIndicator, data.move)
            compare(row.cell.itemIsSelected, true)
        }

        function test_dragKeysByTab_data() {
            return [ { tag: "focus", tab: "FOCUS", uid: "PJ1", keys: [] },
                     { tag: "projects", tab: "PROJECT", uid: "P2", keys: ["aiprojects_uid", "name"] },
                     { tag: "contexts", tab: "CONTEXT", uid: "C1", keys: ["aicontexts_uid", "name"] } ]
        }

        function test_dragKeysByTab(data) {
            makeDeck()
            deck.changeTabBarSelection(data.tab)
            var icon = findChild(rowOf(data.uid), "icon")
            compare(icon.Drag.keys, data.keys)
            if (data.keys.length > 0)
                compare(icon.Drag.mimeData[data.keys[0]], data.uid)
        }

        // ---- gestures

        function test_clickSelects_data() {
            return [ { tag: "focus", tab: "FOCUS", uid: "PJ1", slot: "focusSelectionChanged" },
                     { tag: "projects", tab: "PROJECT", uid: "P2", slot: "projectSelectionChanged" },
                     { tag: "contexts", tab: "CONTEXT", uid: "C2", slot: "contextSelectionChanged" } ]
        }

        function test_clickSelects(data) {
            makeDeck()
            deck.changeTabBarSelection(data.tab)
            deck.inReorderMode = true
            Harness.reset()
            var row = rowOf(data.uid)
            mouseClick(row, row.width / 2, row.height / 2)
            compare(Harness.calls("QtHandler." + data.slot), [[data.uid]])
            compare(list().currentIndex, row.cell.index)
            compare(deck.inReorderMode, false)
        }

        // The menu acts on the row it is opened on: another row than the shown list is selected first.
        function test_rightPressOpensTheContextMenu_data() {
            return [ { tag: "another row", selected: "P1", selects: [["P3"]] },
                     { tag: "the shown list", selected: "P3", selects: [] } ]
        }

        function test_rightPressOpensTheContextMenu(data) {
            makeDeck({ height: 200, selectedUID: data.selected })
            deck.changeTabBarSelection("PROJECT")
            var view = list()
            view.contentY = 20
            var row = view.itemAtIndex(3)
            var closes = Harness.calls("QtHandler.closeAllPickers").length
            mousePress(row, 40, 10, Qt.RightButton)
            mouseRelease(row, 40, 10, Qt.RightButton)
            var menus = Harness.calls("QtHandler.showLibraryContextMenu")
            compare(menus.length, 1)
            compare(menus[0], [40, 10 - 20, view.x, row.y + view.y, "P3"])
            compare(Harness.calls("QtHandler.closeAllPickers").length, closes + 1)
            compare(Harness.calls("QtHandler.projectSelectionChanged"), data.selects)
            tryCompare(view, "currentIndex", 3)
        }

        function test_doubleClickRenamesEditableRowsOnly_data() {
            return [ { tag: "project", uid: "P2", editing: true },
                     { tag: "trash", uid: "GLOBAL DELETED", editing: false } ]
        }

        function test_doubleClickRenamesEditableRowsOnly(data) {
            makeDeck({ selectedUID: data.uid })
            deck.changeTabBarSelection("PROJECT")
            var row = rowOf(data.uid)
            mouseDoubleClickSequence(row, row.width / 2, row.height / 2)
            compare(row.cell.item.isEditing, data.editing)
        }

        // Sideways swipes on touch platforms: far enough to the left, the row rests shifted with its
        // Delete button uncovered; outside the edit modes a swipe hides the deck instead.
        function test_swipes_data() {
            return [
                { tag: "ios reorder, 100 px", os: "ios", reorder: true, distance: 100, shift: 0, shown: false, dockHidden: false },
                { tag: "ios reorder, 101 px", os: "ios", reorder: true, distance: 101, shift: -112, shown: true, dockHidden: false },
                { tag: "android outside the modes", os: "android", reorder: false, distance: 120, shift: 0, shown: false, dockHidden: true },
                { tag: "windows", os: "windows", reorder: false, distance: 150, shift: 0, shown: false, dockHidden: false }
            ]
        }

        function test_swipes(data) {
            Harness.setPlatformName(data.os)
            makeDeck()
            deck.changeTabBarSelection("PROJECT")
            deck.inReorderMode = data.reorder
            var row = rowOf("P2")
            var icon = findChild(row, "icon")
            var x = 150
            mousePress(row, x, 10)
            for (var moved = 10; moved < data.distance; moved += 10) {
                mouseMove(row, x - moved, 10, -1, Qt.LeftButton)
                wait(0)
            }
            mouseMove(row, x - data.distance, 10, -1, Qt.LeftButton)
            mouseRelease(row, x - data.distance, 10)
            compare(icon.x, data.shift)
            compare(row.showRightAccessoryButton, data.shown)
            compare(findChild(row.cell.item, "swipe_button_").visible, data.shown)
            compare(list().accessoryButtonVisible, data.shown)
            compare(Harness.calls("QtHandler.setProjectDockVisible").length > 0, data.dockHidden)
            if (data.shown) {
                // Selecting another row puts this one back.
                list().currentIndex = list().currentIndex === 1 ? 0 : 1
                compare(icon.x, 0)
                compare(list().accessoryButtonIndex, -1)
            }
        }

        function test_viewKeyRowsNeverMove() {
            makeDeck()
            deck.changeTabBarSelection("PROJECT")
            var row = rowOf("GLOBAL COMPLETED")
            var icon = findChild(row, "icon")
            mousePress(row, 40, 10)
            for (var step = 1; step <= 6; ++step)
                mouseMove(row, 40, 10 - 12 * step, -1, Qt.LeftButton)
            compare(deck.isInSourceDragOperation, false)
            compare(icon.y, 0)
            mouseRelease(row, 40, 10 - 72)
            compare(projectsModel.calls.length, 0)
        }

        // A whole-row drag on Windows: live reorder over the upper parts of rows, then a release
        // where nothing takes the drop stores the order the user sees in one call.
        function test_liveReorderStoresTheOrderOnce() {
            makeDeck({ projectSortOrder: 0 })
            deck.changeTabBarSelection("PROJECT")
            var row = rowOf("P2")
            var view = list()
            var end = dragUp(row, 10)
            verify(deck.isInSourceDragOperation)
            compare(visualUIDs().slice(0, 3), ["P2", "P1", "P1a"])
            verify(view.unsafedReorderChanges)
            compare(projectsModel.callsOf("rewriteProjectSortOrder").length, 0)
            // Escape goes through the deck: the order reached so far is stored, then reloaded.
            deck.cancelSourceDrag()
            compare(projectsModel.callsOf("rewriteProjectSortOrder"),
                    [[["P2", "P1", "P1a", "P3", "INTERNAL ARCHIVES", "GLOBAL COMPLETED", "GLOBAL DELETED"]]])
            compare(projectsModel.callsOf("reloadProjects").length, 1)
            compare(deck.isInSourceDragOperation, false)
            compare(view.unsafedReorderChanges, false)
            mouseRelease(view, end.x, end.y)
            compare(projectsModel.callsOf("rewriteProjectSortOrder").length, 1)
        }

        // Escape in a live reorder stores the order and builds the rows anew: the dragged row goes
        // with them, and its drag ends without an error.
        function test_cancelledReorderEndsWithTheReload() {
            var reloading = createTemporaryObject(reloadingComponent, scene, { source: projectsModel })
            var previous = scene.projectSelectionModel
            scene.projectSelectionModel = reloading
            try {
                makeDeck({ projectSortOrder: 0 })
                deck.changeTabBarSelection("PROJECT")
                var view = list()
                var end = dragUp(rowOf("P2"), 10)
                verify(view.unsafedReorderChanges)
                deck.cancelSourceDrag()
                compare(reloading.stored, [["P2", "P1", "P1a", "P3", "INTERNAL ARCHIVES", "GLOBAL COMPLETED", "GLOBAL DELETED"]])
                compare(reloading.reloads, 1)
                compare(deck.isInSourceDragOperation, false)
                compare(deck.dragOperationSource, undefined)
                compare(view.unsafedReorderChanges, false)
                mouseRelease(view, end.x, end.y)
                compare(reloading.reloads, 1)
            } finally {
                scene.projectSelectionModel = previous
            }
        }

        function test_cancelWithoutChangeDoesNotReload() {
            makeDeck({ projectSortOrder: 1 })
            deck.changeTabBarSelection("PROJECT")
            var row = rowOf("P2")
            var end = dragUp(row, 4)
            verify(deck.isInSourceDragOperation)
            deck.cancelSourceDrag()
            compare(deck.isInSourceDragOperation, false)
            compare(projectsModel.calls.length, 0)
            mouseRelease(list(), end.x, end.y)
        }

        // A row made while another row is dragged must not end that drag nor store its order.
        function test_rowCreatedMidDragKeepsTheDrag() {
            makeDeck({ projectSortOrder: 0 })
            deck.changeTabBarSelection("PROJECT")
            var row = rowOf("P2")
            var end = dragUp(row, 10)
            verify(list().unsafedReorderChanges)
            projectsModel.append({ uid: "P9", name: "New", level: 0, hasChildren: false, isOpened: true, count: 0,
                                   modeltype: "P", informonprogress: "", publish_flag: "", status: "" })
            verify(rowOf("P9") !== null)
            verify(deck.isInSourceDragOperation)
            compare(projectsModel.calls.length, 0)
            mouseRelease(list(), end.x, end.y)
            compare(projectsModel.callsOf("rewriteProjectSortOrder").length, 1)
            compare(deck.isInSourceDragOperation, false)
            projectsModel.remove(projectsModel.count - 1)
        }

        function test_tabSwitchEndsTheDrag() {
            makeDeck({ projectSortOrder: 0 })
            deck.changeTabBarSelection("PROJECT")
            var row = rowOf("P2")
            dragUp(row, 3)
            verify(deck.isInSourceDragOperation)
            deck.changeTabBarSelection("CONTEXT")
            compare(deck.isInSourceDragOperation, false)
            compare(deck.dragOperationSource, undefined)
            mouseRelease(deck, 100, 100)
        }

        // ---- drops on rows

        // Another deck row dropped on a row, by sort order and place; the dragged row is P2.
        function test_rowDrops_data() {
            return [
                { tag: "by name, upper part: child", order: 1, target: "P1", y: 5,
                  calls: [["moveAIProjectUIDToAIProjectUID", ["P1", "P2"]]] },
                { tag: "by name, on the trash: top level", order: 1, target: "GLOBAL DELETED", y: 5,
                  calls: [["moveAIProjectUIDToAIProjectUID", ["", "P2"]]] },
                { tag: "manual, bottom band: child", order: 0, target: "P1", bottom: true,
                  calls: [["rewriteProjectSortOrder", [["P1", "P1a", "P2", "P3", "INTERNAL ARCHIVES", "GLOBAL COMPLETED", "GLOBAL DELETED"]]],
                          ["moveAIProjectUIDToAIProjectUID", ["P1", "P2"]]] },
                { tag: "manual, upper part: takes the next row's parent", order: 0, target: "P1", y: 5, live: true,
                  calls: [["rewriteProjectSortOrder", [["P2", "P1", "P1a", "P3", "INTERNAL ARCHIVES", "GLOBAL COMPLETED", "GLOBAL DELETED"]]],
                          ["transferAIProjectSuperUID", ["P2", "P1"]]] },
                { tag: "manual, on the trash: refused", order: 0, target: "GLOBAL DELETED", y: 5, calls: [] }
            ]
        }

        function test_rowDrops(data) {
            makeDeck({ projectSortOrder: data.order })
            deck.changeTabBarSelection("PROJECT")
            var target = rowOf(data.target)
            var y = data.bottom ? target.height - 5 : data.y
            var dragged = dragOver(deckRow("P2", ["aiprojects_uid", "name"]), target, 40, y)
            if (data.live)
                dragged.visualIndex = rowOf("P2").visualIndex
            var action = dragged.Drag.drop()
            var calls = projectsModel.calls.map(function(call) { return [call.method, call.args] })
            compare(calls, data.calls)
            compare(action !== Qt.IgnoreAction, data.calls.length > 0 && !data.live)
            compare(list().unsafedReorderChanges, false)
        }

        function test_hoverMarkers_data() {
            return [
                { tag: "task over a project", keys: ["quillcrest/aiitems_id"], target: "P2", over: true, sub: false, top: false },
                { tag: "task over the archives", keys: ["quillcrest/aiitems_id"], target: "INTERNAL ARCHIVES", over: false, sub: false, top: false },
                { tag: "task over a context", tab: "CONTEXT", keys: ["quillcrest/aiitems_id"], target: "C1", over: false, sub: false, top: false },
                { tag: "link over the trash", keys: ["text/uri-list"], target: "GLOBAL DELETED", over: true, sub: false, top: false },
                { tag: "row over another's bottom band", row: "P2", target: "P1", bottom: true, over: false, sub: true, top: false },
                { tag: "row over its own bottom band", row: "P2", target: "P2", bottom: true, over: false, sub: false, top: true }
            ]
        }

        function test_hoverMarkers(data) {
            makeDeck({ projectSortOrder: 1 })
            deck.changeTabBarSelection(data.tab || "PROJECT")
            var target = rowOf(data.target)
            var y = data.bottom ? target.height - 5 : 5
            var properties = data.row ? deckRow(data.row, ["aiprojects_uid", "name"]) : { keys: data.keys }
            var dragged = dragOver(properties, target, 40, y)
            var cell = target.cell
            compare(cell.showDragOverMarker, data.over)
            compare(cell.showDropAsSubtaskIndicator, data.sub)
            compare(cell.showDropAsTopleveltaskIndicator, data.top)
            dragged.Drag.active = false
            compare(cell.showDragOverMarker || cell.showDropAsSubtaskIndicator || cell.showDropAsTopleveltaskIndicator, false)
        }

        // Drags that are not a row of this list on this tab leave the order as it is.
        function test_foreignDragsDoNotReorder_data() {
            return [ { tag: "task card", props: { keys: ["quillcrest/aiitems_id"], myUID: "T1" } },
                     { tag: "row of another list", props: { keys: ["aiprojects_uid", "name"], myUID: "P9", visualIndex: 0 } },
                     { tag: "context row on the projects tab", own: true, props: { keys: ["aicontexts_uid", "name"] } },
                     { tag: "source without fields", props: { keys: ["aiprojects_uid"] } } ]
        }

        function test_foreignDragsDoNotReorder(data) {
            makeDeck({ projectSortOrder: 0 })
            deck.changeTabBarSelection("PROJECT")
            var properties = data.props
            if (data.own)
                properties = Object.assign(deckRow("P2", []), properties)
            var dragged = dragOver(properties, rowOf("P1"), 40, 5)
            dragged.y += 2
            wait(0)
            compare(list().unsafedReorderChanges, false)
            compare(visualUIDs().slice(0, 3), ["P1", "P1a", "P2"])
            dragged.Drag.drop()
            compare(projectsModel.calls.length, 0)
        }

        // Drops from the map or from other programs arrive as native drops with their formats.
        function test_nativeDrops_data() {
            var task = { "quillcrest/aiitems_id": "T7", "quillcrest/drag/source/aiprojects_uid": "P1" }
            var links = { "text/uri-list": "https://example.org/a\r\nhttps://example.org/b",
                          "application/x-brindlewax-url-name-list": "Example" }
            return [
                // Task uids of a drag of another program: no task moves.
                { tag: "task on a project", tab: "PROJECT", target: "P2", formats: task, slot: "moveAIItemToAIProject", calls: [] },
                { tag: "task on the trash", tab: "PROJECT", target: "GLOBAL DELETED", formats: task, slot: "moveAIItemToAIProject", calls: [] },
                { tag: "task on the archives", tab: "PROJECT", target: "INTERNAL ARCHIVES", formats: task, slot: "moveAIItemToAIProject", calls: [] },
                { tag: "task on a context", tab: "CONTEXT", target: "C1", formats: task, slot: "moveAIItemToAIProject", calls: [] },
                { tag: "links on a project", tab: "PROJECT", target: "P2", formats: links, slot: "dropURLOnMap",
                  calls: [[40, 10, "https://example.org/a\r\nhttps://example.org/b", "Example", "P2", 1, ""]] },
                { tag: "link on a context", tab: "CONTEXT", target: "C2", formats: { "text/uri-list": "https://example.org/c" }, slot: "dropURLOnMap",
                  calls: [[40, 10, "https://example.org/c", "", "C2", 2, ""]] },
                { tag: "plain text", tab: "PROJECT", target: "P2", formats: { "text/plain": "buy seeds" }, slot: "dropURLOnMap", calls: [] }
            ]
        }

        function test_nativeDrops(data) {
            makeDeck()
            deck.changeTabBarSelection(data.tab)
            // While over the row the other program learns whether the drop will be taken: a refused
            // one answers no action, so a program that moves keeps its copy.
            compare(Harness.dragOver(rowOf(data.target), 40, 10, data.formats) !== 0, data.calls.length > 0)
            var action = Harness.drop(rowOf(data.target), 40, 10, data.formats)
            // A URL list arrives with its lines ended by CR LF.
            var calls = Harness.calls("QtHandler." + data.slot).map(function(args) {
                return args.map(function(value) { return typeof value === "string" ? value.replace(/\r\n$/, "") : value })
            })
            compare(calls, data.calls)
            compare(action !== 0, data.calls.length > 0)
        }

        // A task dragged from the map leaves it at once for another project; a touch-style drag
        // names its task on its source only. The trash and the completed list take no task.
        function test_taskDropHidesTheCard_data() {
            var payload = { "quillcrest/aiitems_id": "T7", "quillcrest/drag/source/aiprojects_uid": "P1" }
            return [
                { tag: "card with its payload", target: "P2", mimeData: payload, calls: [["T7", "P2", "P1"]] },
                { tag: "uid on the source only", target: "P2", calls: [["T7", "P2", "P1"]] },
                { tag: "onto its own project", target: "P1", mimeData: payload, calls: [["T7", "P1", "P1"]], stays: true },
                { tag: "onto the trash", target: "GLOBAL DELETED", mimeData: payload, calls: [], stays: true },
                { tag: "onto the completed list", target: "GLOBAL COMPLETED", mimeData: payload, calls: [], stays: true }
            ]
        }

        function test_taskDropHidesTheCard(data) {
            makeDeck()
            deck.changeTabBarSelection("PROJECT")
            var card = dragOver({ keys: ["quillcrest/aiitems_id"], myUID: "T7", myProjectUID: "P1",
                                  mimeData: data.mimeData }, rowOf(data.target), 40, 10)
            compare(rowOf(data.target).cell.showDragOverMarker, data.calls.length > 0)
            card.Drag.drop()
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), data.calls)
            compare(card.visible, !!data.stays)
        }

        function test_libraryModelCallsExist() {
            var real = Harness.createDouble("ProjectListModel")
            for (var name of ["reloadProjects", "rewriteProjectSortOrder", "rewriteContextSortOrder",
                              "moveAIProjectUIDToAIProjectUID", "moveAIContextUIDToAIContextUID",
                              "transferAIProjectSuperUID", "transferAIContextSuperUID"])
                verify(typeof real[name] === "function", name)
        }

        // ---- the list area below the rows

        function test_dropBelowTheRows_data() {
            return [ { tag: "project row: top level", tab: "PROJECT", uid: "P1a", keys: ["aiprojects_uid", "name"],
                       calls: [["moveAIProjectUIDToAIProjectUID", ["", "P1a"]]], accepted: true },
                     { tag: "context row: top level", tab: "CONTEXT", uid: "C2", keys: ["aicontexts_uid", "name"],
                       calls: [["moveAIContextUIDToAIContextUID", ["", "C2"]]], accepted: true },
                     { tag: "task: refused", tab: "PROJECT", task: true, keys: ["quillcrest/aiitems_id"], calls: [], accepted: false } ]
        }

        function test_dropBelowTheRows(data) {
            makeDeck()
            deck.changeTabBarSelection(data.tab)
            var model = data.tab === "PROJECT" ? projectsModel : contextsModel
            var view = list()
            var properties = data.task ? { keys: data.keys, myUID: "T1" } : deckRow(data.uid, data.keys)
            var dragged = dragOver(properties, view, 40, view.height - 10)
            if (!data.task)
                compare(dragged.cell.showDropAsTopleveltaskIndicator, true)
            var action = dragged.Drag.drop()
            compare(model.calls.map(function(call) { return [call.method, call.args] }), data.calls)
            compare(action !== Qt.IgnoreAction, data.accepted)
            compare(dragged.cell.showDropAsTopleveltaskIndicator, false)
        }

        function test_clickBelowTheRowsOnWindowsChangesNothing() {
            makeDeck()
            var view = list()
            mouseClick(view, 40, view.height - 10)
            compare(Harness.calls("QtHandler.setProjectDockVisible").length, 0)
        }

        // ---- fixed focus entries

        function focusEntry(uid) {
            return findChild(deck, "focusEntry_" + uid)
        }

        // The entries' column places them on the next frame.
        function makeFocusDeck(properties) {
            makeDeck(properties)
            waitForThePlaces()
        }

        function waitForThePlaces() {
            tryVerify(function() { return Harness.settled(focusEntry("INTERNAL REVIEW NEXT STEPS")) })
        }

        // The visible entries and the header, top to bottom, by their labels.
        function focusBlockLabels() {
            var column = findChild(deck, "menu_subheader_focus_")
            var shown = []
            for (var i = 0; i < column.children.length; ++i) {
                var child = column.children[i]
                if (child.visible && child.itemLabel !== undefined)
                    shown.push({ y: child.y, label: child.itemLabel })
            }
            shown.sort(function(a, b) { return a.y - b.y })
            return shown.map(function(entry) { return entry.label })
        }

        function test_focusBlockFoldsTheReviews() {
            makeFocusDeck()
            var frame = findChild(deck, "menu_subheader_frame_")
            var header = findChild(deck, "reviewHeader")
            var list = findChild(deck, "rootScrollViewBackground")
            compare(focusBlockLabels(), ["Inbox", "REVIEW", "Next Actions", "Project Dashboard", "Review by Duration"])
            compare(header.actionLabel, "More")
            compare(frame.height, 4 * deck.itemHeight + deck.sectionHeaderHeight)
            compare(list.y, frame.height)
            // A click anywhere on the header, not only on its action text.
            mouseClick(header, 10, header.height / 2)
            waitForThePlaces()
            compare(focusBlockLabels(), ["Inbox", "REVIEW", "Next Actions", "Project Dashboard", "Review by Duration",
                                         "Review Flagged", "Review Everything", "Review by Priority", "Review Repeating"])
            compare(header.actionLabel, "Less")
            compare(frame.height, 8 * deck.itemHeight + deck.sectionHeaderHeight)
            compare(list.y, frame.height)
            // Another tab hides the block; coming back shows it as it was.
            deck.changeTabBarSelection("PROJECT")
            compare(frame.visible, false)
            deck.changeTabBarSelection("FOCUS")
            waitForThePlaces()
            compare(focusBlockLabels().length, 9)
            mouseClick(header, header.width - 10, header.height / 2)
            waitForThePlaces()
            compare(focusBlockLabels().length, 5)
            compare(Harness.calls("QtHandler.projectSelectionChanged").length, 0)
        }

        function test_focusMarksFollowTheSelection_data() {
            return [ { tag: "inbox", uid: "GLOBAL INBOX", expand: false, marked: ["GLOBAL INBOX"] },
                     { tag: "flagged, folded", uid: "INTERNAL REVIEW FLAGGED", expand: false, marked: [] },
                     { tag: "flagged, expanded", uid: "INTERNAL REVIEW FLAGGED", expand: true, marked: ["INTERNAL REVIEW FLAGGED"] },
                     { tag: "a project", uid: "P2", expand: true, marked: [] } ]
        }

        function test_focusMarksFollowTheSelection(data) {
            makeFocusDeck({ uiStyle: 0, selectedUID: data.uid, reviewSectionExpanded: data.expand })
            var uids = ["GLOBAL INBOX", "INTERNAL REVIEW NEXT STEPS", "INTERNAL PROJECT DASHBOARD", "INTERNAL REVIEW DURATION",
                        "INTERNAL REVIEW FLAGGED", "INTERNAL REVIEW EVERYTHING", "INTERNAL REVIEW PRIORITY", "INTERNAL REVIEW REPEATING"]
            var marked = []
            for (var uid of uids) {
                var entry = focusEntry(uid)
                var icon = findChild(entry, "icon")
                var selected = Qt.colorEqual(entry.color, deck.selectionBackgroundColor)
                if (entry.visible && selected)
                    marked.push(uid)
                // The marked entry shows its white icon, also in the light style.
                compare(String(icon.source).indexOf("Icon Set White/") >= 0, selected, uid)
                compare(icon.status, Image.Ready)
            }
            compare(marked, data.marked)
        }

        function test_inboxBadge_data() {
            return [ { tag: "none", count: 0, shown: false }, { tag: "twelve", count: 12, shown: true } ]
        }

        function test_inboxBadge(data) {
            makeFocusDeck({ itemInboxCount: data.count })
            var badge = findChild(focusEntry("GLOBAL INBOX"), "counterFrame")
            compare(badge.visible, data.shown)
            if (data.shown)
                compare(findChild(badge, "counterLabel").text, String(data.count))
            compare(findChild(focusEntry("INTERNAL REVIEW NEXT STEPS"), "counterFrame").visible, false)
        }

        function test_focusEntryClickShowsItsList() {
            makeFocusDeck()
            var entry = focusEntry("INTERNAL PROJECT DASHBOARD")
            mouseClick(entry, entry.width / 2, entry.height / 2)
            compare(Harness.calls("QtHandler.projectSelectionChanged"), [["INTERNAL PROJECT DASHBOARD"]])
        }

        function test_taskDropOnAFocusEntry_data() {
            return [ { tag: "inbox", uid: "GLOBAL INBOX", calls: [["T7", "GLOBAL INBOX", "P1"]], marker: true },
                     { tag: "next actions", uid: "INTERNAL REVIEW NEXT STEPS", calls: [], marker: false } ]
        }

        function test_taskDropOnAFocusEntry(data) {
            makeFocusDeck()
            var entry = focusEntry(data.uid)
            var card = dragOver({ keys: ["quillcrest/aiitems_id"], myUID: "T7", myProjectUID: "P1",
                                  mimeData: { "quillcrest/aiitems_id": "T7", "quillcrest/drag/source/aiprojects_uid": "P1" } },
                                entry, 40, 10)
            compare(entry.showDragOverMarker, data.marker)
            card.Drag.drop()
            compare(entry.showDragOverMarker, false)
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), data.calls)
            compare(card.visible, data.calls.length === 0)
        }

        // ---- bottom bar

        function test_sortLabel_data() {
            return [ { tag: "focus", tab: "FOCUS", project: 1, context: 6, text: "" },
                     { tag: "projects unset", tab: "PROJECT", project: -1, context: 6, text: "" },
                     { tag: "projects manual", tab: "PROJECT", project: 0, context: 6, text: "Manual" },
                     { tag: "projects by status", tab: "PROJECT", project: 2, context: 6, text: "Status" },
                     { tag: "projects by priority", tab: "PROJECT", project: 5, context: 0, text: "Priority" },
                     { tag: "projects, unknown order", tab: "PROJECT", project: 6, context: 6, text: "" },
                     { tag: "contexts by name", tab: "CONTEXT", project: 1, context: 6, text: "Name" },
                     { tag: "contexts by location", tab: "CONTEXT", project: 1, context: 8, text: "Location" },
                     { tag: "contexts, project order", tab: "CONTEXT", project: 1, context: 1, text: "" } ]
        }

        function test_sortLabel(data) {
            makeDeck({ projectSortOrder: data.project, contextSortOrder: data.context })
            deck.changeTabBarSelection(data.tab)
            var label = findChild(deck, "sort_botton_label_")
            compare(label.text, data.text)
            var onFocus = data.tab === "FOCUS"
            compare(findChild(deck, "add_button_").visible, !onFocus)
            compare(findChild(deck, "sort_button_").visible, !onFocus)
            compare(findChild(deck, "wheel_button_").visible, true)
            // Without a text the content is just the icon.
            if (data.text === "")
                compare(findChild(deck, "sortContent").width, 16)
        }

        // Each button ends a title edit in the deck before it acts.
        function test_bottomBarButtonsEndTheEditFirst_data() {
            return [ { tag: "add project", tab: "PROJECT", uid: "P2", button: "add_button_", slot: "updateProjectTitle", action: "QtHandler.addProject" },
                     { tag: "add context", tab: "CONTEXT", uid: "C2", button: "add_button_", slot: "updateContextTitle", action: "QtHandler.addContext" },
                     { tag: "sort projects", tab: "PROJECT", uid: "P2", button: "sort_button_", slot: "updateProjectTitle", action: "showSortProjectsPicker" },
                     { tag: "sort contexts", tab: "CONTEXT", uid: "C2", button: "sort_button_", slot: "updateContextTitle", action: "showSortContextsPicker" },
                     { tag: "wheel on projects", tab: "PROJECT", uid: "P2", button: "wheel_button_", slot: "endEdit", action: "showProjectsActionPicker" },
                     { tag: "wheel on contexts", tab: "CONTEXT", uid: "C2", button: "wheel_button_", slot: "endEdit", action: "showContextsActionPicker" } ]
        }

        function test_bottomBarButtonsEndTheEditFirst(data) {
            makeDeck({ projectSortOrder: 0, contextSortOrder: 6 })
            deck.changeTabBarSelection(data.tab)
            deck.selectedUID = data.uid
            deck.startEdit()
            keyClick(Qt.Key_A)
            var endedBefore = -1
            var signals = []
            for (var name of ["showSortProjectsPicker", "showSortContextsPicker", "showFocusActionPicker",
                              "showProjectsActionPicker", "showContextsActionPicker"]) {
                (function(signalName) {
                    deck[signalName].connect(function() {
                        signals.push(signalName)
                        endedBefore = Harness.calls("QtHandler." + data.slot).length
                    })
                })(name)
            }
            var button = findChild(deck, data.button)
            mouseClick(button, button.width / 2, button.height / 2)
            if (data.action.indexOf("QtHandler.") === 0) {
                compare(Harness.calls(data.action), [[]])
                var methods = Harness.calls("QtHandler").map(function(call) { return call.method })
                verify(methods.indexOf(data.slot) >= 0 && methods.indexOf(data.slot) < methods.indexOf(data.action.substring(10)),
                       methods.join(","))
            } else {
                compare(signals, [data.action])
                compare(endedBefore, 1)
            }
            if (data.slot === "endEdit")
                compare(Harness.calls("QtHandler.endEdit"), [[true]])
        }

        function test_wheelOnFocusAsksForTheFocusActions() {
            makeDeck()
            var asked = 0
            deck.showFocusActionPicker.connect(function() { ++asked })
            var wheel = findChild(deck, "wheel_button_")
            mousePress(wheel, wheel.width / 2, wheel.height / 2)
            compare(wheel.scale, 1.2)
            mouseRelease(wheel, wheel.width / 2, wheel.height / 2)
            compare(wheel.scale, 1.0)
            compare(asked, 1)
            compare(Harness.calls("QtHandler.endEdit"), [[true]])
        }

        function test_bottomBarGeometryIsPublished_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_bottomBarGeometryIsPublished(data) {
            makeDeck({ pixelScaleFactor: data.scale, width: 300 * data.scale, height: 520 * data.scale })
            var bar = findChild(deck, "menuDeckBottomBar")
            var wheel = findChild(deck, "wheel_button_")
            compare(bar.height, 36 * data.scale - 1)
            compare(deck.footerInset, bar.x)
            compare(deck.footerInset, deck.tabButtonWidth)
            compare(deck.footerWidth, bar.width)
            compare(deck.footerHeight, bar.height)
            compare(deck.wheelButtonInset, wheel.x)
            compare(deck.wheelButtonWidth, (18 + 19 - 4) * data.scale)
            compare(wheel.x + wheel.width, bar.width - 8 * data.scale)
            compare(wheel.height, 28 * data.scale)
            for (var name of ["dropMenuActionIcon", "dropMenuIcon"])
                compare(findChild(deck, name).status, Image.Ready, name)
        }

        // ---- rating panel

        function test_ratingPanelOnTheFocusTabOnly() {
            Harness.setReturn("QtHandler.featureCheckForRateMe", true)
            Harness.setReturn("QtHandler.getShortVersionString", "Plumdeck 4.3")
            makeDeck()
            var panel = findChild(deck, "rateMePanel_")
            var list = findChild(deck, "rootScrollViewBackground")
            var bar = findChild(deck, "menuDeckBottomBar")
            verify(panel.visible)
            compare(panel.height, 72)
            compare(panel.y + panel.height, bar.y)
            compare(list.y + list.height, panel.y)
            compare(findChild(panel, "rateMeCaption").text, "Rate Plumdeck 4.3")
            compare(findChild(panel, "closeX").width, 11)
            compare(findChild(panel, "star").width, 18)
            compare(findChild(panel, "starCell0").width, 36)
            deck.changeTabBarSelection("CONTEXT")
            compare(panel.visible, false)
            compare(list.y + list.height, bar.y)
        }

        // The caption reads whole in every language, beside the close button, at the deck's width
        // in the main window.
        function test_ratingCaptionFits_data() {
            var rows = []
            for (var lang of ["en", "de", "fr"])
                for (var scale of [1, 1.5])
                    rows.push({ tag: lang + " s" + scale, lang: lang, scale: scale })
            return rows
        }

        function test_ratingCaptionFits(data) {
            Harness.setLanguage(data.lang)
            Harness.setReturn("QtHandler.featureCheckForRateMe", true)
            Harness.setReturn("QtHandler.getShortVersionString", "Plumdeck 4.3")
            makeDeck({ pixelScaleFactor: data.scale, width: 280 * data.scale })
            var caption = findChild(deck, "rateMeCaption")
            var hide = findChild(deck, "rateMePanelHide_")
            verify(caption.text.indexOf("Plumdeck 4.3") >= 0)
            verify(!caption.truncated, caption.text + " is cut")
            verify(caption.x >= 0)
            verify(caption.x + caption.width <= hide.x, "caption runs under the close button")
            Harness.setLanguage("")
        }

        function test_ratingStars() {
            Harness.setReturn("QtHandler.featureCheckForRateMe", true)
            makeDeck()
            var panel = findChild(deck, "rateMePanel_")
            var third = findChild(panel, "starCell2")
            mouseMove(panel, 4, 4)
            mouseMove(third, third.width / 2, third.height / 2)
            compare(panel.hoverRating, 3)
            var lit = []
            for (var i = 0; i < 5; ++i)
                lit.push(Qt.colorEqual(findChild(findChild(panel, "starCell" + i), "star").color, deck.starActiveColor))
            compare(lit, [true, true, true, false, false])
            // Up onto the caption line the stars go out again.
            mouseMove(panel, 20, 6)
            compare(panel.hoverRating, 0)
            var fourth = findChild(panel, "starCell3")
            mouseClick(fourth, fourth.width / 2, fourth.height / 2)
            compare(Harness.calls("QtHandler.rateCurrentVersion"), [[4]])
        }

        function test_ratingPanelCloses() {
            Harness.setReturn("QtHandler.featureCheckForRateMe", true)
            makeDeck()
            var hide = findChild(deck, "rateMePanelHide_")
            mouseMove(hide, hide.width / 2, hide.height / 2)
            verify(Qt.colorEqual(hide.color, "#20000000"))
            mouseClick(hide, hide.width / 2, hide.height / 2)
            compare(Harness.calls("QtHandler.disableRateMeForCurrentVersion"), [[]])
            compare(Harness.calls("QtHandler.rateCurrentVersion").length, 0)
            mouseMove(deck, 10, 10)
            verify(Qt.colorEqual(hide.color, "transparent"))
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            for (var style of [0, 1, 3]) {
                var shown = deckComponent.createObject(scene, { uiStyle: style, pixelScaleFactor: data.scale, width: 300 * data.scale,
                                                                height: 260 * data.scale, selectedUID: "P2" })
                deck = shown
                deck.changeTabBarSelection("PROJECT")
                tryVerify(function() { return Harness.settled(shown) })
                Harness.grab(shown, "MenuGridView-style" + style + "-s" + data.scale)
                shown.destroy()
                wait(0)
            }
            // The Focus tab with its fixed entries, the Inbox count and the rating request.
            Harness.setReturn("QtHandler.featureCheckForRateMe", true)
            Harness.setReturn("QtHandler.getShortVersionString", "Plumdeck 4.3")
            for (var focusStyle of [0, 1]) {
                var focus = deckComponent.createObject(scene, { uiStyle: focusStyle, pixelScaleFactor: data.scale, width: 300 * data.scale,
                                                                height: 540 * data.scale, selectedUID: "GLOBAL INBOX",
                                                                itemInboxCount: 12, reviewSectionExpanded: true })
                deck = focus
                waitForThePlaces()
                tryVerify(function() { return Harness.settled(focus) })
                Harness.grab(focus, "MenuGridView-focus-style" + focusStyle + "-s" + data.scale)
                focus.destroy()
                wait(0)
            }
        }
    }
}
