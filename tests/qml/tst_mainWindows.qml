import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The desktop main window: the start-up hand-shake, the hosts native code fills, the dimming
// overlay, the tiny-screen rule and the picker geometry.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        id: testCase
        name: "mainWindows"
        when: windowShown

        property var rootComponent: Qt.createComponent("qrc:/QMLUI/mainWindows.qml")

        function init() {
            Harness.reset()
        }

        function createRoot(properties) {
            compare(rootComponent.status, Component.Ready, rootComponent.errorString())
            var root = createTemporaryObject(rootComponent, scene, properties || {})
            verify(root)
            return root
        }

        function child(root, name) {
            var found = findChild(root.contentItem, name)
            verify(found, name)
            return found
        }

        // Clicks land where the item shows once its window is exposed and its layout placed.
        function clickOn(item) {
            tryVerify(function() { return item.visible && Harness.settled(item) })
            mouseClick(item)
        }

        function showRoot(root) {
            root.visible = true
            tryVerify(function() {
                return Harness.exposed(root.contentItem) && root.contentItem.width === root.width
                        && root.contentItem.height === root.height
            })
        }

        function test_handshake_data() {
            return [
                { tag: "windows", platform: "windows", handler: true, finalized: 1, color: "#252525" },
                { tag: "osx", platform: "osx", handler: true, finalized: 1, color: "#ffffff" },
                { tag: "no controller", platform: "windows", handler: false, finalized: 0, color: "#252525" }
            ]
        }

        function test_handshake(data) {
            Harness.setPlatformName(data.platform)
            Harness.setReturn("QtMainWindowHandler.windowTitle", "Plumdeck:Pro 4")
            var root = createRoot()
            verify(!root.visible)
            compare(root.title, "Loading...")
            if (data.handler)
                root.applicationHandler = QtMainWindowHandler
            compare(root.title, data.handler ? "Plumdeck:Pro 4" : "Loading...")

            root.loadMapExtContainer()
            var loader = child(root, "applicationWindowLoader_")
            tryCompare(loader, "status", Loader.Ready, 30000)
            compare(loader.item.objectName, "mapLayoutItem")
            compare(loader.item.parent, loader)
            compare(Harness.calls("QtMainWindowHandler.finalizeStartup").length, data.finalized)
            compare(String(root.color), data.color)
            // Showing the window is the controller's deferred step, not the root's.
            verify(!root.visible)
            verify(!loader.visible)
            // The error panel's texts wait for an error.
            compare(findChild(root.contentItem, "startupErrorHeading"), null)
        }

        function test_brokenMapContainerShowsTheWindow() {
            var root = createRoot()
            root.applicationHandler = QtMainWindowHandler
            var loader = child(root, "applicationWindowLoader_")
            ignoreWarning(/NoSuchContainer\.qml.*No such file/)
            ignoreWarning(/the map container could not be loaded: qrc:\/QMLUI\/Map\/NoSuchContainer\.qml/)
            loader.source = "qrc:/QMLUI/Map/NoSuchContainer.qml"
            tryCompare(loader, "status", Loader.Error, 30000)

            verify(root.visible)
            var panel = child(root, "startupErrorPanel_")
            verify(panel.visible)
            verify(panel.detail.indexOf("NoSuchContainer.qml") >= 0, panel.detail)
            compare(Harness.calls("QtMainWindowHandler.finalizeStartup").length, 0)
            Harness.grab(root.contentItem, "mainWindows-startupError")

            // Closing the window runs the program's closing steps, so the process ends.
            clickOn(child(root, "startupErrorClose"))
            compare(Harness.calls("QtHandler.closingWindow").length, 1)
        }

        function test_tinyScreen_data() {
            return [
                { tag: "windows small", platform: "windows", width: 300, height: 300, scale: 1, tiny: false },
                { tag: "osx small", platform: "osx", width: 300, height: 300, scale: 1, tiny: false },
                { tag: "android 460 wide", platform: "android", width: 460, height: 900, scale: 1, tiny: true },
                { tag: "android 461 square", platform: "android", width: 461, height: 461, scale: 1, tiny: false },
                { tag: "ios 920 high at 2", platform: "ios", width: 1200, height: 920, scale: 2, tiny: true },
                { tag: "winrt 921 square at 2", platform: "winrt", width: 921, height: 921, scale: 2, tiny: false }
            ]
        }

        function test_tinyScreen(data) {
            Harness.setPlatformName(data.platform)
            var root = createRoot({ pixelScaleFactor: data.scale, width: data.width, height: data.height })
            compare(root.runsOnTinyScreen, data.tiny)
            showRoot(root)

            // The template picker is the one place that follows it: along the bottom edge, full width.
            root.loadTemplatePicker()
            var loader = child(root, "applicationTemplatePicker_").parent.parent
            if (data.tiny) {
                compare(loader.width, data.width)
                compare(loader.y + loader.height, data.height)
            } else {
                compare(loader.y, (data.height - loader.height) / 2)
            }
        }

        function test_hostGeometry_data() {
            return [
                { tag: "1000x800 s1", width: 1000, height: 800, scale: 1, templateWidth: 460, templateHeight: 576,
                  browserHeight: 640, noteTop: 32, noteWidth: 900, noteHeight: 736 },
                { tag: "400x639 s1", width: 400, height: 639, scale: 1, templateWidth: 400, templateHeight: 607,
                  browserHeight: 607, noteTop: 32, noteWidth: 360, noteHeight: 575 },
                { tag: "exactly 640 high", width: 460, height: 640, scale: 1, templateWidth: 460, templateHeight: 576,
                  browserHeight: 640, noteTop: 32, noteWidth: 414, noteHeight: 576 },
                { tag: "2000x1280 s2", width: 2000, height: 1280, scale: 2, templateWidth: 920, templateHeight: 1152,
                  browserHeight: 1280, noteTop: 64, noteWidth: 1800, noteHeight: 1152 },
                { tag: "1000x1279 s2", width: 1000, height: 1279, scale: 2, templateWidth: 920, templateHeight: 1215,
                  browserHeight: 1215, noteTop: 64, noteWidth: 900, noteHeight: 1151 }
            ]
        }

        function test_hostGeometry(data) {
            var root = createRoot({ pixelScaleFactor: data.scale, width: data.width, height: data.height })
            showRoot(root)
            root.loadTemplatePicker()
            root.loadFilePicker()
            root.loadCommentInspector()

            var template = child(root, "applicationTemplatePicker_")
            var templateLoader = template.parent.parent
            compare(templateLoader.width, data.templateWidth)
            compare(templateLoader.height, data.templateHeight)
            compare(templateLoader.x, (data.width - data.templateWidth) / 2)
            compare(templateLoader.y, (data.height - data.templateHeight) / 2)
            // The browser keeps its own size, centred on its loader.
            compare(template.width, 320 * data.scale)
            compare(template.height, data.browserHeight)
            compare(template.mapToItem(root.contentItem, 0, 0).y, (data.height - data.browserHeight) / 2)

            var file = child(root, "applicationFilePicker_")
            compare(file.width, 320 * data.scale)
            compare(file.height, data.browserHeight)
            var fileTopLeft = file.mapToItem(root.contentItem, 0, 0)
            compare(fileTopLeft.x, (data.width - 320 * data.scale) / 2)
            compare(fileTopLeft.y, (data.height - data.browserHeight) / 2)

            var note = child(root, "applicationCommentInspector_")
            compare(note.y, data.noteTop)
            compare(note.width, data.noteWidth)
            compare(note.height, data.noteHeight)
            compare(note.x, (data.width - data.noteWidth) / 2)
        }

        function test_noteEditorHost() {
            var root = createRoot({ pixelScaleFactor: 1.5 })
            var overlay = child(root, "inactiveUIOverlay_")
            var loader = child(root, "applicationCommentInspector_")

            // Native code uses the editor as soon as the call returns.
            root.loadCommentInspector()
            verify(loader.item)
            verify(loader.visible)
            verify(overlay.visible)
            compare(loader.item.pixelScaleFactor, 1.5)
            verify(loader.item.displayInplace)
            compare(loader.item.windowTitle, "Notes")

            root.unloadCommentInspector()
            compare(loader.item, null)
            verify(!loader.visible)
            verify(!overlay.visible)
            // Again, with nothing loaded: the overlay is off and the loader stays empty.
            root.unloadCommentInspector()
            compare(loader.status, Loader.Null)
            verify(!overlay.visible)
        }

        function test_overlayBlocksInput() {
            var root = createRoot({ width: 800, height: 600 })
            showRoot(root)
            var below = Qt.createQmlObject("import QtQuick 2.15; MouseArea { anchors.fill: parent; z: -1; "
                                           + "property int presses: 0; property int wheels: 0; "
                                           + "onPressed: presses++; onWheel: wheels++ }", root.contentItem)
            mouseClick(root.contentItem, 20, 20)
            compare(below.presses, 1)

            root.loadCommentInspector()
            Harness.grab(root.contentItem, "mainWindows-noteEditorOverlay")
            mouseClick(root.contentItem, 20, 20)
            mouseWheel(root.contentItem, 20, 20, 0, -120)
            compare(below.presses, 1)
            compare(below.wheels, 0)
            // The editor above the overlay still takes input.
            clickOn(child(root, "titlebarCloseImageMouseArea"))
            compare(Harness.calls("QtWindowHandler.hideCommentInspector").length, 1)

            root.unloadCommentInspector()
            mouseWheel(root.contentItem, 20, 20, 0, -120)
            compare(below.wheels, 1)
            below.destroy()
        }

        function test_pickersDriveTheOverlay() {
            var root = createRoot()
            showRoot(root)
            var overlay = child(root, "inactiveUIOverlay_")

            root.loadFilePicker()
            var file = child(root, "applicationFilePicker_")
            file.show()
            verify(overlay.visible)
            clickOn(child(root, "cancelButton"))
            verify(!overlay.visible)
            // A second load keeps the picker that is there.
            root.loadFilePicker()
            compare(child(root, "applicationFilePicker_"), file)

            root.loadTemplatePicker()
            var template = child(root, "applicationTemplatePicker_")
            template.show()
            verify(overlay.visible)
            template.cancel()
            verify(!template.visible)
            verify(!overlay.visible)
            compare(Harness.calls("QtHandler.importProjectFromTemplateFileRequested").length, 0)
            compare(Harness.calls("QtHandler.importProjectFromIncludedTemplateRequested").length, 0)

            root.unloadFilePicker()
            root.unloadTemplatePicker()
            compare(findChild(root.contentItem, "applicationFilePicker_"), null)
            compare(findChild(root.contentItem, "applicationTemplatePicker_"), null)
        }

        function test_filePickerAnswers_data() {
            return [
                { tag: "file to add", mode: "ADDFILEPICKER", signal: "fileSelected", call: "_addAttachmentWithPathToItem",
                  args: ["file:///tmp/plan.pdf", "T1"] },
                { tag: "folder to save to", mode: "SAVETOFOLDERPICKER", signal: "saveToFolderSelected",
                  call: "_saveAttachmentsForSelectionWithPath", args: ["file:///tmp/out"] },
                { tag: "folder while adding", mode: "ADDFILEPICKER", signal: "saveToFolderSelected", call: "", args: [] },
                { tag: "file while saving", mode: "SAVETOFOLDERPICKER", signal: "fileSelected", call: "", args: [] },
                { tag: "unknown mode", mode: "UNKNOWN", signal: "fileSelected", call: "", args: [] }
            ]
        }

        function test_filePickerAnswers(data) {
            var root = createRoot()
            root.loadFilePicker()
            var picker = child(root, "applicationFilePicker_")
            picker.operationMode = data.mode
            picker.itemUID = "T1"
            picker[data.signal](data.signal === "fileSelected" ? "file:///tmp/plan.pdf" : "file:///tmp/out")
            var calls = Harness.calls("QtMainWindowHandler")
            compare(calls.length, data.call ? 1 : 0)
            if (data.call) {
                compare(calls[0].method, data.call)
                compare(calls[0].args, data.args)
            }
        }

        function test_templatePickerAnswers_data() {
            return [
                { tag: "own template file", signal: "createFromUDFTemplate", value: "/home/me/Templates/Move.pldb",
                  call: "importProjectFromTemplateFileRequested" },
                { tag: "included template", signal: "createFromIncludedTemplate", value: "Event Planning",
                  call: "importProjectFromIncludedTemplateRequested" }
            ]
        }

        function test_templatePickerAnswers(data) {
            var root = createRoot()
            root.loadTemplatePicker()
            var picker = child(root, "applicationTemplatePicker_")
            picker.show()
            var visibleAtImport = null
            Harness.setReturn("QtHandler." + data.call, function() { visibleAtImport = picker.visible })
            picker[data.signal](data.value)
            compare(Harness.calls("QtHandler." + data.call), [[data.value]])
            // The picker is put away before the import runs.
            compare(visibleAtImport, false)
            verify(!child(root, "inactiveUIOverlay_").visible)
        }

        function test_movesResizesAndClosing() {
            var root = createRoot({ x: 100, y: 100, width: 800, height: 600 })
            var before = Harness.calls("QtHandler.closeAllPickers").length
            root.x = 101
            compare(Harness.calls("QtHandler.closeAllPickers").length, before + 1)
            root.width = 801
            root.height = 601
            compare(Harness.calls("QtHandler.closeAllPickers").length, before + 3)

            showRoot(root)
            root.close()
            compare(Harness.calls("QtHandler.closingWindow").length, 1)
        }
    }
}
