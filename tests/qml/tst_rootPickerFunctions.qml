import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The picker functions every root offers native code: the file and template pickers load on
// demand, follow the window's size and scale while loaded, and load afresh after an unload.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        name: "RootPickerFunctions"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function createRoot(file, platform) {
            Harness.setPlatformName(platform)
            var component = Qt.createComponent("qrc:/QMLUI/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var root = createTemporaryObject(component, scene, { width: 800, height: 700 })
            verify(root)
            root.visible = true
            tryVerify(function() {
                return Harness.exposed(root.contentItem) && root.contentItem.width === root.width
                        && root.contentItem.height === root.height
            })
            return root
        }

        function picker(root, name) {
            return findChild(root.contentItem, name)
        }

        function test_pickersFollowTheWindowAndLoadAgain_data() {
            return [
                { tag: "mainWindows", file: "mainWindows", platform: "windows" },
                { tag: "mainOSX", file: "mainOSX", platform: "osx" },
                { tag: "mainWindowsRT", file: "mainWindowsRT", platform: "winrt" },
                { tag: "main", file: "main", platform: "android" }
            ]
        }

        function test_pickersFollowTheWindowAndLoadAgain(data) {
            var root = createRoot(data.file, data.platform)
            var overlay = findChild(root.contentItem, "inactiveUIOverlay_")
            root.loadFilePicker()
            root.loadTemplatePicker()
            var file = picker(root, "applicationFilePicker_")
            var template = picker(root, "applicationTemplatePicker_")
            verify(file && template)
            compare(file.height, 640)

            // Every root gives both browsers the window's height less a margin once it is under 640.
            root.height = 500
            tryCompare(root.contentItem, "height", 500)
            compare(file.height, 468)
            compare(template.height, 468)
            root.pixelScaleFactor = 2
            compare(file.pixelScaleFactor, 2)
            compare(template.pixelScaleFactor, 2)
            // The template browser's tabs take the window's text rendering.
            root.fontRenderType = Text.QtRendering
            root.fontRenderType = Text.NativeRendering
            compare(findChild(template, "templateTypeSelectionBar").tabRenderType, Text.NativeRendering)

            root.unloadFilePicker()
            root.unloadTemplatePicker()
            compare(picker(root, "applicationFilePicker_"), null)
            compare(picker(root, "applicationTemplatePicker_"), null)

            root.pixelScaleFactor = 1
            root.loadFilePicker()
            root.loadTemplatePicker()
            file = picker(root, "applicationFilePicker_")
            template = picker(root, "applicationTemplatePicker_")
            verify(file && template)
            compare(file.pixelScaleFactor, 1)
            compare(file.height, 468)
            // The reloaded pickers still drive the root's overlay.
            file.show()
            tryVerify(function() { return file.visible && overlay.visible })
            var cancel = findChild(file, "cancelButton")
            tryVerify(function() { return cancel.visible && Harness.settled(cancel) })
            mouseClick(cancel)
            verify(!overlay.visible)
            template.show()
            verify(overlay.visible)
            template.cancel()
            verify(!overlay.visible)
        }
    }
}
