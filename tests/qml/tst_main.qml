import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The phone and tablet root: the back key first closes the page's open panel, the status bar inset,
// the template picker on small screens and the modal overlay behind the message dialog.
Item {
    id: scene
    width: 400
    height: 300

    // A page with one open panel that the back key closes.
    Component {
        id: pageWithPanel
        Item {
            objectName: "mapLayoutItem"
            property bool panelOpen: true
            function handleBackButtonPressed() {
                if (!panelOpen)
                    return false
                panelOpen = false
                return true
            }
        }
    }

    TestCase {
        name: "main"
        when: windowShown

        property var rootComponent: Qt.createComponent("qrc:/QMLUI/main.qml")

        function init() {
            Harness.reset()
            Harness.setPlatformName("android")
        }

        function createRoot(properties) {
            compare(rootComponent.status, Component.Ready, rootComponent.errorString())
            var root = createTemporaryObject(rootComponent, scene, properties || {})
            verify(root)
            return root
        }

        function showRoot(root) {
            root.visible = true
            tryVerify(function() {
                return Harness.exposed(root.contentItem) && root.contentItem.width === root.width
                        && root.contentItem.height === root.height
            })
        }

        function test_backKeyClosesThePanelFirst() {
            var root = createRoot({ width: 400, height: 700 })
            showRoot(root)
            var loader = findChild(root.contentItem, "applicationWindowLoader_")
            loader.sourceComponent = pageWithPanel

            root.close()
            verify(root.visible)
            verify(!loader.item.panelOpen)
            compare(Harness.calls("QtHandler.closingWindow").length, 0)

            root.close()
            compare(Harness.calls("QtHandler.closingWindow").length, 1)
            verify(!root.visible)
        }

        function test_backKeyBeforeThePageCloses() {
            var root = createRoot({ width: 400, height: 700 })
            showRoot(root)
            root.close()
            compare(Harness.calls("QtHandler.closingWindow").length, 1)
        }

        function test_windowByPlatform_data() {
            return [
                { tag: "ios", platform: "ios", fullscreen: true, color: "#000000", inset: 40 },
                { tag: "android", platform: "android", fullscreen: true, color: "#000000", inset: 0 },
                { tag: "windows", platform: "windows", fullscreen: false, color: "#252525", inset: 0 }
            ]
        }

        function test_windowByPlatform(data) {
            Harness.setPlatformName(data.platform)
            Harness.setContextProperty("qtPixelScaleFactor", 2)
            var root = createRoot({ width: 800, height: 1400 })
            compare(root.pixelScaleFactor, 2)
            compare(root.hidpi, "@2x")
            compare((root.flags & Qt.MaximizeUsingFullscreenGeometryHint) !== 0, data.fullscreen)
            compare(String(root.color), data.color)
            compare(root.statusBarTopInset, data.inset)
            root.loadCommentInspector()
            var note = findChild(root.contentItem, "applicationCommentInspector_")
            compare(note.y, data.inset)
            compare(note.height, 1400)
            compare(note.width, 0.94 * 800)
        }

        function test_templatePicker_data() {
            return [
                { tag: "android 460 wide", platform: "android", width: 460, height: 800, box: [0, 224, 460, 576] },
                { tag: "ios tiny and low", platform: "ios", width: 400, height: 639, box: [10, 32, 380, 575] },
                { tag: "android tiny and low", platform: "android", width: 400, height: 639, box: [0, 32, 400, 607] },
                { tag: "android large", platform: "android", width: 1000, height: 800, box: [270, 112, 460, 576] }
            ]
        }

        function test_templatePicker(data) {
            var root = createRoot({ width: data.width, height: data.height })
            // Shown first: on iOS showing goes full screen.
            showRoot(root)
            Harness.setPlatformName(data.platform)
            root.loadTemplatePicker()
            var loader = findChild(root.contentItem, "applicationTemplatePicker_").parent
            compare([loader.x, loader.y, loader.width, loader.height], data.box)
        }

        function test_messageDialogDimsTheWindow() {
            var root = createRoot({ width: 400, height: 700 })
            var overlay = findChild(root.contentItem, "inactiveUIOverlay_")
            root.prepMessageDialog("Sync", "Sync now?", "", "")
            root.showMessageDialogWithButtons("", "Later", "Sync")
            verify(overlay.visible)
            findChild(root.contentItem, "messageDialog_").rejected()
            verify(!overlay.visible)

            // The text dialog leaves the overlay as it was.
            root.loadCommentInspector()
            root.prepInputDialog("Name", "Name", "", "", "")
            root.showInputDialogWithButtons("", "Cancel", "Save")
            findChild(root.contentItem, "textInputDialog_").rejected()
            verify(overlay.visible)
        }
    }
}
