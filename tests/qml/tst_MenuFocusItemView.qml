import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.XATheme 1.0
import "qrc:/QMLUI/Map/DeckViews"
import "."

// A fixed entry of the deck's Focus tab: its look, its click and swipe, and what its drop area
// hands the map controller.
Item {
    id: scene
    width: 400
    height: 300

    // What the deck and the map container give the entries by name.
    property string hidpi: ""
    property bool acceptDrop: true

    Component {
        id: entryComponent
        MenuFocusItemView {
            width: 260
            height: 38
            itemLabel: "Inbox"
            itemIconPath: "qrc:/ISB/icons/Icon Set Black/isbInbox.png"
            itemIconPathSelected: "qrc:/ISB/icons/Icon Set White/isbInboxWhite.png"
            itemFont: XATheme.lightFont(14)
            itemCounterFont: XATheme.lightFont(9)
            fontColor: "#424242"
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
        id: linkDrag
        Item {
            width: 10; height: 10
            Drag.keys: ["text/uri-list"]
            Drag.dragType: Drag.Internal
        }
    }

    TestCase {
        name: "MenuFocusItemView"
        when: windowShown

        function init() {
            Harness.reset()
            scene.acceptDrop = true
            scene.hidpi = ""
        }

        function make(properties) {
            var entry = createTemporaryObject(entryComponent, scene, properties || {})
            tryVerify(function() { return Harness.exposed(entry) })
            return entry
        }

        function methods() {
            return Harness.calls("QtHandler").map(function(c) { return c.method })
                .filter(function(m) { return m !== "featureCheckDebugMode" && m !== "uiFeatureMobileDrag" })
        }

        function test_look_data() {
            return [
                { tag: "plain", uid: "GLOBAL INBOX", selected: "X", count: 0, style: -1, counter: false },
                { tag: "selected", uid: "GLOBAL INBOX", selected: "GLOBAL INBOX", count: 0, style: -1, counter: false },
                { tag: "count style 0", uid: "GLOBAL INBOX", selected: "X", count: 1, style: 0, counter: true,
                  counterColor: "#434343" },
                { tag: "count style 1", uid: "GLOBAL INBOX", selected: "X", count: 12, style: 1, counter: true,
                  counterColor: "#181818" },
                { tag: "count style 2", uid: "GLOBAL INBOX", selected: "X", count: 3, style: 2, counter: true,
                  counterColor: "#9ba8c8" },
                { tag: "count default style", uid: "GLOBAL INBOX", selected: "X", count: 3, style: -1, counter: true,
                  counterColor: "#9ba8c8" },
                { tag: "s2", uid: "GLOBAL INBOX", selected: "X", count: 3, style: -1, counter: true,
                  counterColor: "#9ba8c8", scale: 2 },
            ]
        }

        function test_look(data) {
            var s = data.scale || 1
            var entry = make({ itemUID: data.uid, currentSelectionUID: data.selected, itemCount: data.count,
                               uiStyle: data.style, pixelScaleFactor: s, height: 38 * s,
                               selectionBackgroundColor: "#0068d8", fontStyle: Text.Raised })
            var selected = data.uid === data.selected
            var label = findChild(entry, "label")
            var counter = findChild(entry, "counterFrame")
            verify(Qt.colorEqual(entry.color, selected ? "#0068d8" : "transparent"))
            verify(Qt.colorEqual(label.color, selected ? "white" : "#424242"))
            compare(label.style, selected ? Text.Normal : Text.Raised)
            compare(findChild(entry, "icon").source, selected ? entry.itemIconPathSelected : entry.itemIconPath)
            compare(findChild(entry, "icon").x, 12 * s)
            compare(counter.visible, data.counter)
            compare(label.x + label.width, entry.width - (data.counter ? 32 * s : 8 * s))
            if (data.counter) {
                verify(Qt.colorEqual(counter.color, data.counterColor))
                compare(counter.width, 32 * s)
                compare(counter.x + counter.width, entry.width - 4 * s)
                compare(findChild(entry, "counterLabel").text, "" + data.count)
            }
            verify(!findChild(entry, "sharedBadge").visible)
        }

        function test_sharedBadge() {
            scene.hidpi = "@2x"
            var entry = make({ sharedProjectPublishedByMe: "1" })
            var badge = findChild(entry, "sharedBadge")
            verify(badge.visible)
            compare(badge.source, "qrc:/IC2/icons2/RunStatusSharedGrey10px@2x.png")
        }

        function test_clickSelectsAndSwipeHidesTheDeck() {
            var entry = make({ itemUID: "INTERNAL REVIEW FLAGGED" })
            mouseClick(entry, 100, 19)
            compare(Harness.calls("QtHandler.projectSelectionChanged"), [["INTERNAL REVIEW FLAGGED"]])
            mouseWheel(entry, 100, 19, -16, 0)
            compare(Harness.calls("QtHandler.setProjectDockVisible"), [[false]])
        }

        function test_deckCallsOnTheRowDoNothing() {
            var entry = make()
            entry.verifyAccessoryButtonsAfterSwipe()
            entry.hideAccessoryButtons()
            entry.showRightAccessoryButton()
            compare(methods(), [])
        }

        function fakeDrop(formats, values, keys, source, accepted) {
            return {
                x: 20.4, y: 7.6, formats: formats, keys: keys || formats, source: source || null, accepted: !!accepted,
                getDataAsString: function(f) { return values && values[f] !== undefined ? values[f] : "" },
                accept: function() { this.accepted = true }
            }
        }

        function test_dropDispatch_data() {
            var outlook = ["RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
                           "FileGroupDescriptorW", "FileContents", "Object Descriptor"].map(function(f) {
                               return "application/x-qt-windows-mime;value=\"" + f + "\"" })
            var inbox = "GLOBAL INBOX"
            return [
                { tag: "task format without its key", formats: ["quillcrest/aiitems_id"], keys: ["text/plain"],
                  values: { "quillcrest/aiitems_id": "T1" },
                  call: "dropItemOnMap", args: [-1, -1, null, "T1", inbox, 0], accepted: true },
                { tag: "calendar entry before links",
                  formats: ["text/uri-list", "application/x-brindlewax-url-name-list", "quillcrest/aicalendar_entry_notes"],
                  values: { "quillcrest/aicalendar_entry_notes": "E1", "application/x-brindlewax-url-name-list": "Call" },
                  call: "dropXACALOnMap", args: [20, 8, "E1", "Call", inbox, 0], accepted: true },
                { tag: "mail", formats: outlook, call: "dropOutlookMailOnMap", args: [20, 8, inbox, 0], accepted: true },
                { tag: "mail lacking a format", formats: outlook.slice(0, 6), call: "", accepted: false },
                { tag: "several tasks, one missing", formats: ["xa-uidcount", "xa-uid-0", "xa-uid-2", "xa-action"],
                  values: { "xa-uidcount": "3", "xa-uid-0": "A", "xa-uid-2": "C", "xa-action": "MOVE TASKS" },
                  call: "dropMultiSelectionUIDsOnMap", args: [20, 8, "3", ["A", "C"], inbox, 0], accepted: true },
                { tag: "count not a number", formats: ["xa-uidcount", "xa-uid-0"], values: { "xa-uidcount": "x" },
                  call: "dropMultiSelectionUIDsOnMap", args: [20, 8, "x", [], inbox, 0], accepted: true },
                // Another program's count, read as far as the drop holds formats, in the order of the count.
                { tag: "count of billions", formats: ["xa-uid-10", "xa-uidcount", "xa-uid-01", "xa-uid-1", "xa-uid-0"],
                  values: { "xa-uidcount": "2000000000", "xa-uid-0": "A", "xa-uid-1": "B", "xa-uid-01": "X", "xa-uid-10": "J" },
                  call: "dropMultiSelectionUIDsOnMap", args: [20, 8, "2000000000", ["A", "B", "J"], inbox, 0],
                  accepted: true },
                { tag: "named links", formats: ["text/uri-list", "application/x-brindlewax-url-name-list", "text/plain"],
                  values: { "text/uri-list": "https://a.example/", "application/x-brindlewax-url-name-list": "A",
                            "text/plain": "t" },
                  call: "dropURLOnMap", args: [20, 8, "https://a.example/", "A", inbox, 0, "t"], accepted: true },
                { tag: "links", formats: ["text/uri-list", "application/x-brindlewax-public-url-name"],
                  values: { "text/uri-list": "https://a.example/", "application/x-brindlewax-public-url-name": "pub" },
                  call: "dropURLOnMap", args: [20, 8, "https://a.example/", "", inbox, 0, "pub"], accepted: true },
                { tag: "promised files", formats: ["application/x-brindlewax-promised-file-urls"],
                  values: { "application/x-brindlewax-promised-file-url-count": "2",
                            "application/x-brindlewax-promised-file-content-type": "mail",
                            "application/x-brindlewax-promised-file-urls": "x" },
                  call: "dropPromisedFileOnMap", args: [20, 8, "2", "mail", "x", inbox, 0], accepted: true },
                { tag: "promised file list only", formats: ["application/x-brindlewax-promised-file-url-list"],
                  call: "", accepted: false },
                { tag: "link on a review entry", uid: "INTERNAL REVIEW NEXT STEPS", formats: ["text/uri-list"],
                  values: { "text/uri-list": "https://a.example/" }, call: "", accepted: false },
                { tag: "tasks on a review entry", uid: "INTERNAL REVIEW NEXT STEPS", formats: ["xa-uidcount", "xa-uid-0"],
                  values: { "xa-uidcount": "1", "xa-uid-0": "A" }, call: "", accepted: false },
                { tag: "task key without a drag source", formats: ["quillcrest/aiitems_id"],
                  values: { "quillcrest/aiitems_id": "T1" }, call: "", accepted: false },
                { tag: "plain text", formats: ["text/plain"], values: { "text/plain": "Buy stamps" },
                  call: "dropURLOnMap", args: [20, 8, "", "", inbox, 0, "Buy stamps"], accepted: true },
                { tag: "plain text on a review entry", uid: "INTERNAL REVIEW FLAGGED", formats: ["text/plain"],
                  values: { "text/plain": "Buy stamps" }, call: "", accepted: false },
            ]
        }

        function test_dropDispatch(data) {
            var entry = make({ itemUID: data.uid || "GLOBAL INBOX" })
            Harness.reset()
            // A drop event starts accepted: a refusal must say so.
            var drop = fakeDrop(data.formats, data.values, data.keys, null, true)
            compare(entry.dispatchDrop(drop), data.accepted)
            compare(drop.accepted, data.accepted)
            if (data.call === "") {
                compare(methods(), [])
                return
            }
            compare(methods(), [data.call])
            compare(Harness.calls("QtHandler." + data.call)[0], data.args)
        }

        // Task rows dragged from the map: the uid comes from the payload, else from the drag source.
        function test_taskDrop_data() {
            return [
                { tag: "from a project onto the Inbox", uid: "GLOBAL INBOX", formats: ["quillcrest/aiitems_id"],
                  values: { "quillcrest/aiitems_id": "T1", "quillcrest/drag/source/aiprojects_uid": "P1" },
                  move: [["T1", "GLOBAL INBOX", "P1"]], hidden: true, accepted: true },
                { tag: "from the Inbox onto the Inbox", uid: "GLOBAL INBOX", formats: ["quillcrest/aiitems_id"],
                  values: { "quillcrest/aiitems_id": "T1", "quillcrest/drag/source/aiprojects_uid": "GLOBAL INBOX" },
                  move: [["T1", "GLOBAL INBOX", "GLOBAL INBOX"]], hidden: false, accepted: true },
                { tag: "scene drag onto the Inbox", uid: "GLOBAL INBOX", formats: [],
                  move: [["T9", "GLOBAL INBOX", "P9"]], hidden: true, accepted: true },
                { tag: "onto a review entry", uid: "INTERNAL REVIEW NEXT STEPS", formats: ["quillcrest/aiitems_id"],
                  values: { "quillcrest/aiitems_id": "T1", "quillcrest/drag/source/aiprojects_uid": "P1" },
                  move: [], hidden: false, accepted: false },
                { tag: "mobile drag mode", uid: "GLOBAL INBOX", formats: ["quillcrest/aiitems_id"], mobile: true,
                  values: { "quillcrest/aiitems_id": "T1", "quillcrest/drag/source/aiprojects_uid": "P1" },
                  move: [["T9", "GLOBAL INBOX", "P9"]], hidden: true, accepted: false },
            ]
        }

        function test_taskDrop(data) {
            var entry = make({ itemUID: data.uid })
            var row = createTemporaryObject(taskRow, scene)
            Harness.reset()
            if (data.mobile)
                Harness.setReturn("QtHandler.uiFeatureMobileDrag", true)
            var drop = fakeDrop(data.formats, data.values, ["quillcrest/aiitems_id"], row)
            entry.dispatchDrop(drop)
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), data.move)
            compare(row.visible, !data.hidden)
            compare(drop.accepted, data.accepted)
        }

        // Drags of other programs: what the entry answers while one is over it (the action the other
        // program takes) and at the drop. Refused ones answer no action either time.
        function test_outsideDrags_data() {
            var inbox = "GLOBAL INBOX"
            return [
                { tag: "text on the Inbox", uid: inbox, formats: { "text/plain": "Buy stamps" },
                  calls: [[-1, -1, "", "", inbox, 0, "Buy stamps"]], taken: true },
                { tag: "task of another program on the Inbox", uid: inbox,
                  formats: { "quillcrest/aiitems_id": "T1", "quillcrest/drag/source/aiprojects_uid": "P1" },
                  calls: [], taken: false },
                { tag: "link on a review entry", uid: "INTERNAL REVIEW NEXT STEPS",
                  formats: { "text/uri-list": "https://a.example/" }, calls: [], taken: false },
            ]
        }

        function test_outsideDrags(data) {
            var entry = make({ itemUID: data.uid })
            Harness.reset()
            compare(Harness.dragOver(entry, 20, 8, data.formats) !== 0, data.taken)
            compare(Harness.drop(entry, 20, 8, data.formats) !== 0, data.taken)
            var calls = Harness.calls("QtHandler.dropURLOnMap").map(function(args) {
                return [-1, -1].concat(args.slice(2)) })
            compare(calls, data.calls)
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), [])
        }

        // Real drags through the drop area: the marker shows on the Inbox only, and a drop clears it.
        function test_dragOverTheEntry_data() {
            return [
                { tag: "Inbox", uid: "GLOBAL INBOX", marker: true, moves: 1 },
                { tag: "review entry", uid: "INTERNAL REVIEW FLAGGED", marker: false, moves: 0 },
            ]
        }

        function test_dragOverTheEntry(data) {
            var entry = make({ itemUID: data.uid })
            var p = entry.mapToItem(scene, 100, 19)
            var row = createTemporaryObject(taskRow, scene, { x: p.x, y: p.y })
            Harness.reset()
            row.Drag.active = true
            compare(entry.showDragOverMarker, data.marker)
            verify(Qt.colorEqual(findChild(entry, "dragOverMarkerFrame").color,
                                 data.marker ? "#400354bd" : "transparent"))
            row.Drag.drop()
            verify(!entry.showDragOverMarker)
            compare(Harness.calls("QtHandler.moveAIItemToAIProject").length, data.moves)
            compare(row.visible, data.moves === 0)
        }

        function test_dropModeOffTakesNoDrags() {
            var entry = make({ itemUID: "GLOBAL INBOX" })
            scene.acceptDrop = false
            verify(!findChild(entry, "mapDropArea").visible)
            var p = entry.mapToItem(scene, 100, 19)
            var row = createTemporaryObject(taskRow, scene, { x: p.x, y: p.y })
            row.Drag.active = true
            verify(!entry.showDragOverMarker)
            row.Drag.drop()
            compare(Harness.calls("QtHandler.moveAIItemToAIProject"), [])
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.exposed(sheet) })
            Harness.grab(sheet, "MenuFocusItemView")
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            columns: 1
            Repeater {
                model: [
                    { uid: "GLOBAL INBOX", label: "Inbox", icon: "Inbox", count: 7, marker: false },
                    { uid: "INTERNAL REVIEW NEXT STEPS", label: "Next Actions", icon: "ReviewNextSteps", count: 0 },
                    { uid: "INTERNAL REVIEW FLAGGED", label: "Review Flagged", icon: "ReviewFlagged", count: 2,
                      marker: true },
                ]
                MenuFocusItemView {
                    width: 240; height: 38
                    itemUID: modelData.uid
                    itemLabel: modelData.label
                    itemCount: modelData.count
                    currentSelectionUID: "INTERNAL REVIEW NEXT STEPS"
                    selectionBackgroundColor: "#0068d8"
                    fontColor: "#424242"
                    uiStyle: 0
                    showDragOverMarker: !!modelData.marker
                    itemFont: XATheme.lightFont(14)
                    itemCounterFont: XATheme.lightFont(9)
                    itemIconPath: "qrc:/ISB/icons/Icon Set Black/isb" + modelData.icon + ".png"
                    itemIconPathSelected: "qrc:/ISB/icons/Icon Set White/isb" + modelData.icon + "White.png"
                }
            }
        }
    }
}
