import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.CalendarBarList 1.0
import "qrc:/QMLUI/Map"

// The map scene: bar colours, sizes, the map's scroll functions, keys, presses, drops and the
// filter-bar side bar, each read back from the item tree or from the controllers' recorded calls.
Item {
    id: scene
    width: 1000
    height: 700

    property int propagatedKey: 0
    Keys.onPressed: propagatedKey = event.key

    CalendarBarList { id: dateBuckets }

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "MapExtContainer"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(props) {
            var c = createTemporaryObject(containerComponent, scene, props || {})
            verify(c)
            return c
        }

        function methods(object) {
            // The debug-indicator query, the fit on a size change and the list pickers' rows (read again
            // when the harness publishes the controller anew) and the top bar's list icon are not what these
            // tests look at.
            return Harness.calls(object).map(function(call) { return call.method })
                .filter(function(m) {
                    return m !== "featureCheckDebugMode" && m !== "mapSizeChanged" && m !== "projectIconPath"
                           && !/PickerList$/.test(m)
                })
        }

        function test_barColours_data() {
            return [
                { tag: "semi-light", index: 0, dark: false, bar: "#c0f6f6fa", nav: "#eaffffff", glass: true },
                { tag: "semi-dark", index: 0, dark: true, bar: "#c0252525", nav: "#c0252525", glass: true },
                { tag: "solid-light", index: 1, dark: false, bar: "#f6f6fa", nav: "#f6f6fa", glass: false },
                { tag: "solid-dark", index: 1, dark: true, bar: "#252525", nav: "#252525", glass: false },
                { tag: "clear-light", index: 2, dark: false, bar: "transparent", nav: "transparent", glass: false },
                { tag: "clear-dark", index: 2, dark: true, bar: "transparent", nav: "transparent", glass: false },
            ]
        }

        function test_barColours(data) {
            var c = make()
            c.filterBarSolidBackgroundColor_ = data.index
            c.filterBarDarkUIStyle = data.dark
            c.inspectorSolidBackgroundColor_ = data.index
            c.inspectorDarkUIStyle = data.dark
            verify(Qt.colorEqual(c.filterBarExpandedBackgroundColor, data.bar), String(c.filterBarExpandedBackgroundColor))
            verify(Qt.colorEqual(c.inspectorExpandedBackgroundColor, data.bar))
            verify(Qt.colorEqual(c.navBarColor, data.nav), String(c.navBarColor))
            compare(c.leftSideBarFrozenGlasEffectEnabled, data.glass)
            compare(c.rightSideBarFrozenGlasEffectEnabled, data.glass)
            compare(c.ribbonBarFrozenGlasEffectEnabled, true)
            compare(c.runsOnTinyScreen, false)
        }

        function test_sizesByScale_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_sizesByScale(data) {
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            var holder = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml"), scene,
                                               { width: 412 * data.scale, height: 600 })
            compare(holder.inspectorWidth, Math.floor(400 * data.scale))
            holder.width = 412 * data.scale + 1
            compare(holder.inspectorWidth, Math.floor(380 * data.scale))
            compare(holder.detailsInspectorWidth, Math.floor(300 * data.scale))
            compare(holder.actionBarHeight, Math.floor(36 * data.scale))
            compare(holder.hidpi, data.scale < 2 ? "" : "@2x")
            var doc = findChild(holder, "mapDocument")
            var container = findChild(holder, "mapContainer")
            container.width = 0
            container.height = 0
            compare(doc.width, 22 * data.scale)
            compare(doc.height, 22 * data.scale)
        }

        function test_flickableSetups() {
            var c = make()
            var view = findChild(c, "mapScrollView")
            var flick = findChild(c, "flickableItem")
            var container = findChild(c, "mapContainer")
            container.width = 3000
            container.height = 3000
            compare(flick.boundsBehavior, Flickable.DragAndOvershootBounds)

            view.mapSetX(120)
            view.setupFlickableForList()
            compare(flick.boundsBehavior, Flickable.StopAtBounds)
            compare(flick.flickableDirection, Flickable.VerticalFlick)
            compare(flick.contentX, 0)
            compare(view.__currentFlickableType, 0)

            view.mapSetX(120)
            view.setupFlickableForMap()
            compare(flick.boundsBehavior, Flickable.StopAtBounds)
            compare(flick.flickableDirection, Flickable.AutoFlickDirection)
            compare(view.mapX(), 120)
            compare(view.__currentFlickableType, 1)

            // A dashboard opened from a scrolled list starts at its top; a reload keeps its place.
            view.mapSetY(900)
            view.setupFlickableForDashboard()
            compare(flick.contentX, 0)
            compare(flick.contentY, 0)
            compare(view.__currentFlickableType, 2)
            view.mapSetX(200)
            compare(view.mapX(), 0)
            view.mapSetY(700)
            view.setupFlickableForDashboard()
            compare(flick.contentY, 700)

            view.mapSetY(-50)
            compare(view.mapY(), -50)
            view.mapSetY(400)
            compare(view.mapY(), 400)
            compare(view.mapHeight(), 3000 + 22)
            compare(view.mapItemX(123), view.mapItemX(0))
            compare(view.mapItemY(0), view.y - 400)

            view.lockFlickable()
            compare(flick.interactive, false)
            view.unlockFlickable()
            compare(flick.interactive, true)
        }

        function test_widthChangeAsksForALayout() {
            var c = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/Map/MapExtContainer.qml"), scene,
                                          { width: 1000, height: 600 })
            var view = findChild(c, "mapScrollView")
            Harness.reset()
            c.width = 900
            compare(Harness.calls("QtHandler.mapSizeChanged").length, 1)
            view.__readjustingSize = true
            c.width = 800
            compare(Harness.calls("QtHandler.mapSizeChanged").length, 1)
        }

        function test_keys_data() {
            var s = Qt.ShiftModifier, a = Qt.AltModifier, k = Qt.ControlModifier
            return [
                { tag: "up", key: Qt.Key_Up, mods: 0, call: "QtHandler.keysUpPressed", args: [false, false] },
                { tag: "left", key: Qt.Key_Left, mods: s, call: "QtHandler.keysUpPressed", args: [true, false] },
                { tag: "alt-down", key: Qt.Key_Down, mods: a, call: "QtHandler.keysDownPressed", args: [false, true] },
                { tag: "shift-alt-right", key: Qt.Key_Right, mods: s | a, call: "QtHandler.keysDownPressed", args: [true, true] },
                { tag: "return", key: Qt.Key_Return, mods: 0, call: "QtHandler.keysEditPressed", args: [] },
                { tag: "enter", key: Qt.Key_Enter, mods: 0, call: "QtHandler.keysEditPressed", args: [] },
                { tag: "delete", key: Qt.Key_Delete, mods: 0, call: "QtHandler.keysDeletePressed", args: [] },
                { tag: "escape", key: Qt.Key_Escape, mods: 0, call: "QtHandler.keysEscapePressed", args: [] },
                { tag: "ctrl-n", key: Qt.Key_N, mods: k, call: "QtApplicationHandler.addNewItemAsDefault", args: [], regular: true },
                { tag: "alt-n", key: Qt.Key_N, mods: a, call: "QtApplicationHandler.addNewItemAsDefault", args: [], regular: true },
                { tag: "ctrl-shift-n", key: Qt.Key_N, mods: k | s, call: "QtApplicationHandler.duplicate", args: [] },
                { tag: "ctrl-z", key: Qt.Key_Z, mods: k, call: "QtApplicationHandler.undo", args: [], regular: true },
                { tag: "ctrl-shift-z", key: Qt.Key_Z, mods: k | s, call: "QtApplicationHandler.redo", args: [] },
                { tag: "ctrl-t", key: Qt.Key_T, mods: k, call: "QtApplicationHandler.goToReviewNextStepsToday", args: [], regular: true },
                { tag: "ctrl-shift-t", key: Qt.Key_T, mods: k | s, call: "QtApplicationHandler.viewToggleTaskStructureButtonTriggered", args: [] },
                { tag: "ctrl-shift-c", key: Qt.Key_C, mods: k | s, call: "QtApplicationHandler.viewToggleCompletedButtonTriggered", args: [] },
                { tag: "ctrl-shift-j", key: Qt.Key_J, mods: k | s, call: "QtHandler.addContext", args: [] },
                { tag: "ctrl-shift-m", key: Qt.Key_M, mods: k | s, call: "QtHandler.addProject", args: [] },
                { tag: "ctrl-1", key: Qt.Key_1, mods: k, call: "QtApplicationHandler.goToInbox", args: [], regular: true },
                { tag: "ctrl-8", key: Qt.Key_8, mods: k, call: "QtApplicationHandler.goToTrash", args: [], regular: true },
                { tag: "ctrl-a", key: Qt.Key_A, mods: k, call: "QtHandler.keysSelectAll", args: [], regular: true },
                { tag: "ctrl-d", key: Qt.Key_D, mods: k, call: "QtApplicationHandler.deselectItem", args: [], regular: true },
                { tag: "ctrl-f", key: Qt.Key_F, mods: k, call: "QtApplicationHandler.findItem", args: [], regular: true },
                { tag: "ctrl-p", key: Qt.Key_P, mods: k, call: "QtApplicationHandler.print", args: [], regular: true },
                { tag: "ctrl-r", key: Qt.Key_R, mods: k, call: "QtApplicationHandler.viewShowRefreshAllTriggered", args: [], regular: true },
                { tag: "ctrl-y", key: Qt.Key_Y, mods: k, call: "QtApplicationHandler.redo", args: [], regular: true },
                { tag: "ctrl-q", key: Qt.Key_Q, mods: k, call: "QtApplicationHandler.quit", args: [], regular: true },
                { tag: "ctrl-comma", key: Qt.Key_Comma, mods: k, call: "QtHandler.showPreferences", args: [""], regular: true },
                { tag: "ctrl-c", key: Qt.Key_C, mods: k, call: "QtApplicationHandler.copy", args: [], regular: true },
                { tag: "ctrl-x", key: Qt.Key_X, mods: k, call: "QtApplicationHandler.cut", args: [], regular: true },
                { tag: "ctrl-v", key: Qt.Key_V, mods: k, call: "QtApplicationHandler.paste", args: [], regular: true },
                { tag: "ctrl-9", key: Qt.Key_9, mods: k, call: "", args: [], regular: true },
                { tag: "ctrl-shift-b", key: Qt.Key_B, mods: k | s, call: "", args: [] },
                { tag: "x", key: Qt.Key_X, mods: 0, call: "", args: [], regular: true, text: "x" },
                { tag: "shift-x", key: Qt.Key_X, mods: s, call: "", args: [], regular: true },
                { tag: "plus", key: Qt.Key_Plus, mods: 0, call: "", args: [], regular: true, text: "+" },
                { tag: "space", key: Qt.Key_Space, mods: 0, call: "", args: [], regular: true, text: " " },
                { tag: "tab", key: Qt.Key_Tab, mods: 0, call: "", args: [], regular: true },
            ]
        }

        function test_keys(data) {
            var c = make()
            findChild(c, "mapContainer").setFocus()
            Harness.reset()
            keyClick(data.key, data.mods)
            var calls = methods("QtHandler").concat(methods("QtApplicationHandler"))
                .filter(function(m) { return m !== "regularKeyPressed" && m !== "mapSizeChanged" })
            if (data.call === "") {
                compare(calls, [])
            } else {
                var parts = data.call.split(".")
                compare(calls, [parts[1]])
                compare(Harness.calls(data.call)[0], data.args)
            }
            // The modifier keys arrive first, each consumed with an empty text.
            var regular = Harness.calls("QtHandler.regularKeyPressed")
                .filter(function(args) { return args[0] !== "" })
            compare(regular.length, data.regular ? 1 : 0)
            if (data.text !== undefined)
                compare(regular[0][0], data.text)
        }

        // The combinations act from a panel outside the task list too; a text field keeps its own
        // editing keys, and the others still act from it.
        function test_keysFromOtherPanels_data() {
            var k = Qt.ControlModifier
            return [
                { tag: "ctrl-1 from a button", field: false, key: Qt.Key_1, call: "QtApplicationHandler.goToInbox" },
                { tag: "ctrl-y from a button", field: false, key: Qt.Key_Y, call: "QtApplicationHandler.redo" },
                { tag: "ctrl-q from a text field", field: true, key: Qt.Key_Q, call: "QtApplicationHandler.quit" },
                { tag: "ctrl-p from a text field", field: true, key: Qt.Key_P, call: "QtApplicationHandler.print" },
                { tag: "ctrl-z in a text field", field: true, key: Qt.Key_Z, call: "" },
                { tag: "ctrl-y in a text field", field: true, key: Qt.Key_Y, call: "" },
                { tag: "ctrl-a in a text field", field: true, key: Qt.Key_A, call: "" },
            ]
        }

        function test_keysFromOtherPanels(data) {
            var c = make()
            var other = createTemporaryQmlObject(data.field
                ? "import QtQuick 2.15; TextInput { width: 100; height: 20; text: 'abc' }"
                : "import QtQuick 2.15; Item { width: 100; height: 20 }", c)
            other.forceActiveFocus()
            verify(other.activeFocus)
            Harness.reset()
            keyClick(data.key, Qt.ControlModifier)
            compare(methods("QtHandler").concat(methods("QtApplicationHandler"))
                        .filter(function(m) { return m !== "regularKeyPressed" }),
                    data.call === "" ? [] : [data.call.split(".")[1]])
        }

        // Escape closes the shortcut page first, then the backstage, then reaches the task list.
        function test_escapeClosesPagesInTurn() {
            var c = make()
            findChild(c, "mapContainer").setFocus()
            c.loadHelpOverlay()
            var help = findChild(c, "helpOverlayLoader_")
            var backstage = findChild(c, "mapExtRibbonBackstageLoader_")
            backstage.visible = true
            verify(help.item)
            Harness.reset()
            keyClick(Qt.Key_Escape)
            verify(!help.item)
            verify(backstage.visible)
            keyClick(Qt.Key_Escape)
            verify(!backstage.visible)
            compare(Harness.calls("QtHandler.keysEscapePressed").length, 0)
            keyClick(Qt.Key_Escape)
            compare(Harness.calls("QtHandler.keysEscapePressed").length, 1)
        }

        // Escape with a pop-over open closes it and nothing else: the selection stays, and the next
        // Escape reaches the task list again.
        function test_escapeClosesAPopoverOnly() {
            var c = make()
            findChild(c, "mapContainer").setFocus()
            var picker = c.makeLatePicker_(findChild(c, "ribbonSortPickerLoader_"))
            picker.visible = true
            verify(findChild(c, "pickerBackgroundOverlay").visible)
            Harness.reset()
            keyClick(Qt.Key_Escape)
            compare(picker.visible, false)
            compare(methods("QtHandler").concat(methods("QtApplicationHandler")), [])
            keyClick(Qt.Key_Escape)
            compare(Harness.calls("QtHandler.keysEscapePressed").length, 1)
        }

        // A field that goes away behind the backstage leaves the keys off the hidden task list (a
        // Delete there would delete unseen); they come back to the list when the backstage closes.
        function test_keysStayOffTheListBehindAPage() {
            var c = make()
            var backstage = findChild(c, "mapExtRibbonBackstageLoader_")
            var field = createTemporaryQmlObject("import QtQuick 2.15; TextInput { width: 100; height: 20 }", backstage)
            field.forceActiveFocus()
            backstage.visible = true
            field.enabled = false
            wait(0)
            Harness.reset()
            keyClick(Qt.Key_Delete)
            compare(Harness.calls("QtHandler.keysDeletePressed").length, 0)
            backstage.visible = false
            wait(0)
            keyClick(Qt.Key_Delete)
            compare(Harness.calls("QtHandler.keysDeletePressed").length, 1)
        }

        // Ctrl+F opens the search field where it can be seen and typed into (a low window shows
        // its scope bar only on demand); once the search runs or is dropped, the keys act on the
        // task list again.
        function test_findShowsTheSearchField_data() {
            return [
                { tag: "low window, escape", height: 500, temporary: true, close: Qt.Key_Escape, search: 0 },
                { tag: "tall window, return", height: 700, temporary: false, close: Qt.Key_Return, search: 1 },
            ]
        }

        function test_findShowsTheSearchField(data) {
            var c = make()
            c.anchors.fill = undefined
            c.height = data.height
            var frame = findChild(c, "mapExtScopeBarFrame_")
            var field = findChild(c, "searchFieldInput")
            compare(frame.visible, !data.temporary)
            var bar = findChild(c, "mapExtScopeBar")
            Harness.setReturn("QtApplicationHandler.findItem", function() { bar.activateSearch() })
            findChild(c, "mapContainer").setFocus()
            keyClick(Qt.Key_F, Qt.ControlModifier)
            compare(frame.visible, true)
            compare(frame.showTemporary, data.temporary)
            verify(field.activeFocus)
            keyClick(Qt.Key_X)
            compare(field.text, "x")
            compare(Harness.calls("QtHandler.regularKeyPressed").filter(function(a) { return a[0] === "x" }), [])
            keyClick(data.close)
            compare(field.enabled, false)
            compare(Harness.calls("QtHandler.startSearch").length, data.search)
            compare(Harness.calls("QtHandler.keysEditPressed").length, 0)
            compare(Harness.calls("QtHandler.keysEscapePressed").length, 0)
            keyClick(Qt.Key_Down)
            compare(Harness.calls("QtHandler.keysDownPressed").length, 1)
        }

        // The task list scrolls three rows of 40 px a notch however quickly the notches come, and
        // the page and end keys move it from the list's focus.
        function test_wheelAndPageKeysScrollTheList_data() {
            return [ { tag: "scale 1", scale: 1 }, { tag: "scale 1.5", scale: 1.5 } ]
        }

        function test_wheelAndPageKeysScrollTheList(data) {
            var c = make({ pixelScaleFactor: data.scale })
            var container = findChild(c, "mapContainer")
            var flick = findChild(c, "flickableItem")
            container.height = 20000
            tryVerify(function() { return flick.contentHeight > 20000 })
            flick.contentY = 0
            for (var notch = 1; notch <= 60; ++notch)
                mouseWheel(flick, 100, 100, 0, -120)
            compare(flick.contentY, 60 * 3 * 40 * data.scale)
            container.setFocus()
            keyClick(Qt.Key_End)
            compare(flick.contentY, flick.contentHeight - flick.height)
            keyClick(Qt.Key_PageUp)
            compare(flick.contentY, flick.contentHeight - flick.height - (flick.height - 40 * data.scale))
            keyClick(Qt.Key_Home)
            compare(flick.contentY, 0)
        }

        // Back with nothing open leaves the key to the window; a key the map swallows stays.
        function test_backKeyPropagates() {
            var c = make()
            findChild(c, "mapContainer").setFocus()
            scene.propagatedKey = 0
            keyClick(Qt.Key_Back)
            compare(scene.propagatedKey, Qt.Key_Back)
            scene.propagatedKey = 0
            keyClick(Qt.Key_Tab)
            compare(scene.propagatedKey, 0)
            compare(Harness.calls("QtHandler.regularKeyPressed").length, 1)
        }

        function test_pressOrder_data() {
            return [
                { tag: "left", button: Qt.LeftButton, menu: false },
                { tag: "right", button: Qt.RightButton, menu: true },
            ]
        }

        function test_pressOrder(data) {
            var c = make()
            var container = findChild(c, "mapContainer")
            tryVerify(function() { return Harness.settled(container) })
            var view = findChild(c, "mapScrollView")
            view.mapSetY(0)
            Harness.reset()
            mousePress(container, 150, 120, data.button)
            mouseRelease(container, 150, 120, data.button)
            var expected = ["closeAllPickers", "deselectAll"]
            if (data.menu)
                expected.push("showContextMenu")
            expected.push("setFocus")
            compare(methods("QtHandler").filter(function(m) { return m !== "mapSizeChanged" }), expected)
            compare(Harness.calls("QtHandler.closeAllPickers")[0], [0, true])
            if (data.menu)
                compare(Harness.calls("QtHandler.showContextMenu")[0].slice(0, 4), [150, 120, 0, 0])
        }

        // A right press on the background beside the map opens the menu at the press point,
        // in the map's own coordinates like every other position handed to the controller.
        function test_backgroundRightPressMapsIntoTheMap() {
            var c = make()
            var background = findChild(c, "mapBackground")
            var container = findChild(c, "mapContainer")
            container.width = 400
            container.height = 300
            tryVerify(function() { return Harness.settled(background) })
            Harness.reset()
            var bx = background.width - 20, by = background.height - 20
            mousePress(background, bx, by, Qt.RightButton)
            mouseRelease(background, bx, by, Qt.RightButton)
            var expected = container.mapFromItem(background, bx, by)
            var args = Harness.calls("QtHandler.showContextMenu")[0]
            compare(args[0], Math.round(expected.x))
            compare(args[1], Math.round(expected.y))
        }

        function fakeDrop(formats, values, keys, source) {
            return {
                x: 40, y: 70, formats: formats, keys: keys || [], source: source || null, accepted: false,
                getDataAsString: function(f) { return values && values[f] !== undefined ? values[f] : "" },
                accept: function() { this.accepted = true }
            }
        }

        function test_dropDispatch_data() {
            var outlook = ["RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
                           "FileGroupDescriptorW", "FileContents", "Object Descriptor"].map(function(f) {
                               return "application/x-qt-windows-mime;value=\"" + f + "\"" })
            return [
                { tag: "task-before-link", formats: ["text/uri-list", "quillcrest/aiitems_id"],
                  values: { "quillcrest/aiitems_id": "T1", "quillcrest/drag/source/aiprojects_uid": "P1" },
                  call: "dropItemOnMap", args: [40, 70, null, "T1", "P1"], accepted: true },
                { tag: "context", formats: ["quillcrest/aicontexts_uid"], values: { "quillcrest/aicontexts_uid": "C1" },
                  call: "dropContextOnMap", args: [40, 70, "C1"], accepted: true },
                { tag: "project", formats: ["quillcrest/aiprojects_uid"], values: { "quillcrest/aiprojects_uid": "P2" },
                  call: "dropProjectOnMap", args: [40, 70, "P2"], accepted: true },
                { tag: "calendar", formats: ["quillcrest/aicalendar_entry_notes", "application/x-brindlewax-url-name-list"],
                  values: { "quillcrest/aicalendar_entry_notes": "E", "application/x-brindlewax-url-name-list": "N" },
                  call: "dropXACALOnMap", args: [40, 70, "E", "N"], accepted: true },
                { tag: "outlook", formats: outlook, call: "dropOutlookMailOnMap", args: [40, 70], accepted: true },
                { tag: "outlook-incomplete-link", formats: outlook.slice(1).concat(["text/uri-list"]),
                  values: { "text/uri-list": "https://a.example/" },
                  call: "dropURLOnMap", args: [40, 70, "https://a.example/", "", "", 0, ""], accepted: true },
                { tag: "outlook-incomplete", formats: outlook.slice(0, 6), call: "", accepted: false },
                { tag: "multi", formats: ["xa-uidcount", "xa-uid-0", "xa-uid-2"],
                  values: { "xa-uidcount": "3", "xa-uid-0": "A", "xa-uid-2": "C" },
                  call: "dropMultiSelectionUIDsOnMap", args: [40, 70, "3", ["A", "C"]], accepted: true },
                { tag: "multi-bad-count", formats: ["xa-uidcount", "xa-uid-0"], values: { "xa-uidcount": "many" },
                  call: "dropMultiSelectionUIDsOnMap", args: [40, 70, "many", []], accepted: true },
                // Another program's count, read as far as the drop holds formats, in the order of the count.
                { tag: "multi-huge-count", formats: ["xa-uid-10", "xa-uidcount", "xa-uid-01", "xa-uid-1", "xa-uid-0"],
                  values: { "xa-uidcount": "2000000000", "xa-uid-0": "A", "xa-uid-1": "B", "xa-uid-01": "X", "xa-uid-10": "J" },
                  call: "dropMultiSelectionUIDsOnMap", args: [40, 70, "2000000000", ["A", "B", "J"]], accepted: true },
                { tag: "named-link", formats: ["text/uri-list", "application/x-brindlewax-url-name-list", "text/plain"],
                  values: { "text/uri-list": "u", "application/x-brindlewax-url-name-list": "n", "text/plain": "t" },
                  call: "dropURLOnMap", args: [40, 70, "u", "n", "", 0, "t"], accepted: true },
                { tag: "link", formats: ["text/uri-list", "application/x-brindlewax-public-url-name"],
                  values: { "text/uri-list": "u", "application/x-brindlewax-public-url-name": "pub" },
                  call: "dropURLOnMap", args: [40, 70, "u", "", "", 0, "pub"], accepted: true },
                { tag: "promised", formats: ["application/x-brindlewax-promised-file-urls"],
                  values: { "application/x-brindlewax-promised-file-url-count": "2",
                            "application/x-brindlewax-promised-file-content-type": "mail",
                            "application/x-brindlewax-promised-file-urls": "x" },
                  call: "dropPromisedFileOnMap", args: [40, 70, "2", "mail", "x"], accepted: true },
                { tag: "plain-text", formats: ["text/plain"], call: "", accepted: false },
            ]
        }

        function test_dropDispatch(data) {
            var c = make()
            Harness.reset()
            var drop = fakeDrop(data.formats, data.values)
            c.dispatchDrop(drop)
            compare(drop.accepted, data.accepted)
            var calls = methods("QtHandler")
            if (data.call === "") {
                compare(calls, [])
                return
            }
            compare(calls, [data.call])
            var args = Harness.calls("QtHandler." + data.call)[0]
            compare(args.slice(0, data.args.length), data.args)
        }

        function test_droppedListRowIsHiddenAndNotAccepted() {
            var c = make()
            var row = Qt.createQmlObject('import QtQuick 2.15; Item { property string myName: "n";'
                                         + ' property string myUID: "T9"; property string myProjectUID: "P9" }', scene)
            Harness.reset()
            var drop = fakeDrop([], {}, ["quillcrest/aiitems_id"], row)
            verify(!c.dispatchDrop(drop))
            compare(drop.accepted, false)
            compare(row.visible, false)
            var args = Harness.calls("QtHandler.dropItemOnMap")[0]
            compare(args[3], "T9")
            compare(args[4], "P9")
            row.destroy()
        }

        function test_dropModeHidesTheDropArea() {
            var c = make()
            var container = findChild(c, "mapContainer")
            var area = findChild(c, "mapDropArea")
            verify(area.visible)
            container.disableDropMode()
            verify(!area.visible)
            container.enableDropMode()
            verify(area.visible)
            c.isValidDropTarget = false
            verify(!area.visible)
        }

        function test_autoScroll_data() {
            return [
                { tag: "up", scale: 2, top: 500, dragY: 510, expected: 470 },
                { tag: "up-clamped", scale: 2, top: 20, dragY: 30, expected: 0 },
                { tag: "down", scale: 1, top: 500, dragY: 1090, expected: 510 },
                { tag: "still", scale: 1, top: 500, dragY: 1080, expected: 500 },
                { tag: "down-at-end", scale: 1, top: 2400, dragY: 3040, expected: -1 },
            ]
        }

        function test_autoScroll(data) {
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            var c = make()
            var view = findChild(c, "mapScrollView")
            var flick = findChild(c, "flickableItem")
            var container = findChild(c, "mapContainer")
            view.__readjustingSize = true
            view.anchors.bottom = undefined
            view.height = 600
            container.width = 400
            container.height = 3000
            flick.contentY = data.top
            c.dragAutoScroll(data.dragY)
            var end = Math.max(0, flick.contentHeight - flick.height)
            compare(flick.contentY, data.expected < 0 ? end : data.expected)
            verify(flick.contentY <= end)
        }

        function test_sideBarStates_data() {
            return [
                { tag: "show-collapses-fixed", start: "expanded", call: "show", args: [2, false],
                  visible: true, expanded: false, state: "collapsed", expandable: false, row: 2 },
                { tag: "show-keeps-expanded", start: "expanded-hidden", call: "show", args: [0, true],
                  visible: true, expanded: true, state: "expanded", expandable: true, row: 0 },
                { tag: "show-collapsed", start: "hidden", call: "show", args: [3, true],
                  visible: true, expanded: false, state: "collapsed", expandable: true, row: 3 },
                { tag: "hide-keeps-state", start: "expanded", call: "hide", args: [],
                  visible: false, expanded: true, state: "expanded", expandable: true },
                { tag: "expand-hidden", start: "hidden", call: "expand", args: [undefined, ""],
                  visible: true, expanded: true, state: "expanded", expandable: true },
                { tag: "expand-without-transition", start: "collapsed", call: "expand", args: [false, "2026-12-13"],
                  visible: true, expanded: true, state: "expanded", expandable: true },
                { tag: "collapse-hidden", start: "expanded-hidden", call: "collapse", args: [],
                  visible: true, expanded: false, state: "collapsed", expandable: true },
                { tag: "toggle-hidden", start: "hidden", call: "toggle", args: [],
                  visible: true, expanded: true, state: "expanded", expandable: true },
                { tag: "toggle-expanded", start: "expanded", call: "toggle", args: [],
                  visible: true, expanded: false, state: "collapsed", expandable: true },
            ]
        }

        function test_sideBarStates(data) {
            var c = make()
            var bar = findChild(c, "mapSideBarLeft")
            var view = findChild(c, "mapScrollView")
            // Few lists show the bar: it is made when first shown.
            verify(!findChild(c, "mapExtButtonFilterBar"))
            if (data.start.indexOf("expanded") === 0)
                bar.expandSideBarLeft(true, "")
            else if (data.start === "collapsed")
                bar.collapseSideBarLeft()
            if (data.start.indexOf("hidden") >= 0)
                bar.hideSideBarLeft()
            var fns = { show: bar.showSideBarLeft, hide: bar.hideSideBarLeft, expand: bar.expandSideBarLeft,
                        collapse: bar.collapseSideBarLeft, toggle: bar.toggleSideBarLeftExpandedState }
            fns[data.call].apply(bar, data.args)
            var filter = findChild(c, "mapExtButtonFilterBar")
            compare(bar.visible, data.visible)
            compare(bar.isExpanded, data.expanded)
            compare(filter.state, data.state)
            compare(bar.isExpandable, data.expandable)
            compare(filter.isExpandable, data.expandable)
            compare(bar.width, (data.expanded ? 224 : 82) * c.pixelScaleFactor)
            compare(filter.width, bar.width)
            compare(view.x, data.visible ? bar.width : 0)
            if (data.row !== undefined)
                compare(bar.sideBarPickerSelection(), data.row)
            bar.sideBarButtonType = 1
            compare(filter.sideBarButtonType, 1)
        }

        // Few lists show the filter bar, so it is made when first shown: with the bucket and the
        // kind chosen before, the container's style, and the controller asked once to write the
        // style it could not write to a bar that was not there.
        function test_filterBarMadeWhenFirstShown() {
            var c = make()
            var bar = findChild(c, "mapSideBarLeft")
            compare(bar.sideBarPickerSelection(), undefined)
            bar.setSideBarPickerSelection(2)
            bar.sideBarButtonType = 1
            c.filterBarDarkUIStyle = true
            compare(bar.sideBarPickerSelection(), 2)
            verify(!findChild(c, "mapExtButtonFilterBar"))
            compare(Harness.calls("QtHandler.loadFilterBarUIStyle").length, 0)
            bar.expandSideBarLeft(false, "")
            var filter = findChild(c, "mapExtButtonFilterBar")
            verify(filter)
            compare(filter.menuListView.currentIndex, 2)
            compare(filter.sideBarButtonType, 1)
            compare(filter.filterBarDarkUIStyle, true)
            compare(Harness.calls("QtHandler.loadFilterBarUIStyle").length, 1)
            bar.hideSideBarLeft()
            bar.showSideBarLeft(0, true)
            compare(findChild(c, "mapExtButtonFilterBar"), filter)
            compare(Harness.calls("QtHandler.loadFilterBarUIStyle").length, 1)
        }

        // The open inspector takes its width from the task list instead of lying over the rows, at
        // any width and scale of the desktop window where the rows keep room for their titles; where
        // they would not, it lies over them and the rows keep their width.
        function test_inspectorTakesWidthFromTheList_data() {
            return [ { tag: "wide at 1", width: 1000, scale: 1 },
                     { tag: "narrow at 1", width: 620, scale: 1, overlays: true },
                     { tag: "narrow at 1.5", width: 900, scale: 1.5, overlays: true } ]
        }

        function test_inspectorTakesWidthFromTheList(data) {
            var c = make({ pixelScaleFactor: data.scale })
            c.anchors.fill = undefined
            c.width = data.width
            c.height = 700
            c.initSideBarRight(true)
            var bar = findChild(c, "mapSideBarRight")
            var view = findChild(c, "mapScrollView")
            tryVerify(function() { return bar.width > 100 * data.scale })
            var barLeft = bar.mapToItem(c, 0, 0).x
            var viewRight = view.mapToItem(c, view.width, 0).x
            if (data.overlays)
                verify(viewRight >= barLeft + 200 * data.scale, viewRight + " < " + barLeft + " + " + 200 * data.scale)
            else
                verify(viewRight <= barLeft + 1, viewRight + " > " + barLeft)
        }

        // After the animation the calendar shows the day the list is filtered by.
        function test_animatedExpandShowsTheGivenDay() {
            var c = make()
            var bar = findChild(c, "mapSideBarLeft")
            bar.expandSideBarLeft(true, "2017-08-09 10:00:00 +0200")
            var picker = findChild(c, "filterBarCalendarPicker")
            tryVerify(function() { return findChild(c, "filterBarExpandedFrame").visible })
            verify(picker.enabled)
            compare([picker.theYear, picker.theMonth, picker.theDay], [2017, 8, 9])
        }

        // The user collapses the bar: a list filtered by a day (picked in the calendar, or the one
        // the bar was opened on) goes back to the bucket the collapsed bar marks, so that bar, list
        // and the calendar opened again (on no day) agree. Without a day nothing is reloaded.
        function test_collapseLeavesThePickedDay_data() {
            return [
                { tag: "day picked", open: "", pick: true, told: [["", 3]] },
                { tag: "opened on a day", open: "2017-08-09 10:00:00 +0200", pick: false, told: [["", 3]] },
                { tag: "no day", open: "", pick: false, told: [] },
                // No bucket to go back to: the list and the calendar opened again keep the day.
                { tag: "day no bucket marks", open: "2017-08-09 10:00:00 +0200", pick: false, bucket: -1, told: [],
                  reopened: "2017-08-09" }
            ]
        }

        function test_collapseLeavesThePickedDay(data) {
            var c = make()
            var bar = findChild(c, "mapSideBarLeft")
            var bucket = data.bucket !== undefined ? data.bucket : 3
            bar.showSideBarLeft(bucket, true)
            var picker = findChild(c, "filterBarCalendarPicker")
            var expanded = findChild(c, "filterBarExpandedFrame")
            var navigation = findChild(c, "navigationBarMouseArea")
            if (data.open !== "") {
                bar.expandSideBarLeft(false, data.open)
            } else {
                mouseClick(navigation)
                tryVerify(function() { return expanded.visible })
            }
            if (data.pick) {
                var day = findChild(picker, "xld21")
                tryVerify(function() { return Harness.settled(day) })
                mouseClick(day)
                compare(Harness.calls("QtHandler.pickerbarCalendarSelectionChanged").length, 1)
            }
            compare(picker.enabled, data.pick || data.open !== "")
            mouseClick(navigation)
            compare(bar.isExpanded, false)
            compare(bar.sideBarPickerSelection(), bucket)
            compare(Harness.calls("QtHandler.pickerbarSelectionChanged"), data.told)
            mouseClick(navigation)
            tryVerify(function() { return expanded.visible })
            compare(picker.selectedDayText(), data.reopened || "")
        }

        // The bar left open on a day while the list is loaded again: a new list on another bucket (the
        // review entry clicked again) leaves the calendar on no day instead of one the list no longer
        // shows; a reload of the day itself (no bucket marks it, or the day's own bucket) keeps it. The
        // controller chose the list, so nothing is reported back.
        function test_reloadKeepsTheOpenCalendarsDayOnlyWhileTheListShowsIt_data() {
            var today = Qt.formatDate(new Date(), "yyyy-MM-dd")
            return [
                { tag: "another bucket, opened on a day", open: "2017-08-09 10:00:00 +0200", bucket: 3, kept: "" },
                { tag: "another bucket, day picked", open: "", bucket: 3, kept: "" },
                { tag: "no bucket marks the day", open: "2017-08-09 10:00:00 +0200", bucket: -1, kept: "2017-08-09" },
                { tag: "the day's own bucket", open: today + " 10:00:00 +0000", bucket: 6, kept: today }
            ]
        }

        function test_reloadKeepsTheOpenCalendarsDayOnlyWhileTheListShowsIt(data) {
            Harness.setContextProperty("sideBarFilterCalendarButtonModel", dateBuckets)
            var c = make()
            var bar = findChild(c, "mapSideBarLeft")
            bar.showSideBarLeft(3, true)
            var picker = findChild(c, "filterBarCalendarPicker")
            var expanded = findChild(c, "filterBarExpandedFrame")
            if (data.open !== "") {
                bar.expandSideBarLeft(false, data.open)
            } else {
                mouseClick(findChild(c, "navigationBarMouseArea"))
                tryVerify(function() { return expanded.visible })
                var day = findChild(picker, "xld21")
                tryVerify(function() { return Harness.settled(day) })
                mouseClick(day)
            }
            verify(picker.enabled)
            var reported = Harness.calls("QtHandler.pickerbarCalendarSelectionChanged").length
            bar.showSideBarLeft(data.bucket, true)
            compare(bar.isExpanded, true)
            verify(expanded.visible)
            compare(picker.selectedDayText(), data.kept)
            var now = new Date()
            if (data.kept === "") {
                compare([picker.displayYear, picker.displayMonth], [now.getFullYear(), now.getMonth() + 1])
                for (var i = 0; i < 42; ++i) {
                    var cell = findChild(picker, "xld" + Math.floor(i / 7) + (i % 7 + 1))
                    verify(!cell.selected, cell.objectName)
                }
            }
            compare(bar.sideBarPickerSelection(), data.bucket)
            compare(Harness.calls("QtHandler.pickerbarCalendarSelectionChanged").length, reported)
            compare(Harness.calls("QtHandler.pickerbarSelectionChanged"), [])
        }
    }
}
