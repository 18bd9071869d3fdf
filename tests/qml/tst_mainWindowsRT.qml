import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The store build's root: shown from the start, its background is the title-bar colour it hands
// to the controller (My Day's while that is up, else the page's), and My Day lies above everything.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        name: "mainWindowsRT"
        when: windowShown

        property var rootComponent: Qt.createComponent("qrc:/QMLUI/mainWindowsRT.qml")

        function init() {
            Harness.reset()
            Harness.setPlatformName("winrt")
        }

        function createRoot(properties) {
            compare(rootComponent.status, Component.Ready, rootComponent.errorString())
            var root = createTemporaryObject(rootComponent, scene, properties || {})
            verify(root)
            return root
        }

        function test_titleBarColour() {
            var root = createRoot()
            verify(root.visible)
            compare(String(root.color), "#f2f2f2")
            // Nothing is handed on before the controller is attached, nor without a page.
            root.updateWindowTitleBar()
            compare(Harness.calls("QtMainWindowHandler.setWindowTitleBarColor").length, 0)
            root.applicationHandler = QtMainWindowHandler
            root.updateWindowTitleBar()
            compare(Harness.calls("QtMainWindowHandler.setWindowTitleBarColor").length, 0)
            // My Day gives its colour even before the page exists.
            var myDay = findChild(root.contentItem, "mydayOverlay_")
            myDay.visible = true
            compare(String(Harness.calls("QtMainWindowHandler.setWindowTitleBarColor")[0][0]), "#f2f2f2")
            myDay.visible = false

            root.loadMapExtContainer()
            var page = findChild(root.contentItem, "mapLayoutItem")
            verify(page)
            compare(Harness.calls("QtMainWindowHandler.finalizeStartup").length, 1)

            page.windowTitleBarColor = "#2146a7"
            compare(String(root.color), "#2146a7")
            var handed = Harness.calls("QtMainWindowHandler.setWindowTitleBarColor")
            compare(String(handed[handed.length - 1][0]), "#2146a7")

            myDay.visible = true
            compare(String(root.color), "#f2f2f2")
            myDay.visible = false
            compare(String(root.color), "#2146a7")
        }

        function test_myDayLiesAboveTheDialogs() {
            var root = createRoot({ startupPrepIsRunning: true })
            var layers = []
            for (var i = 0; i < root.contentItem.children.length; ++i)
                layers.push(root.contentItem.children[i].objectName)
            verify(layers.indexOf("mydayOverlay_") > layers.indexOf("ratingInputDialog_"))
            verify(layers.indexOf("ratingInputDialog_") > layers.indexOf("inactiveUIOverlay_"))
            var myDay = findChild(root.contentItem, "mydayOverlay_")
            // The start-up look: no hide control, the loading animation, the start-up colours.
            verify(!myDay.showHideButton)
            compare(String(root.floatingActionButtonColor), "#4167c7")
            root.startupPrepIsRunning = false
            verify(myDay.showHideButton)
            compare(String(root.floatingActionButtonPressedColor), "#252525")
        }

        function test_templatePicker_data() {
            return [
                { tag: "winrt wide", platform: "winrt", width: 1000, height: 700, width_: 460, height_: 576, bottom: false },
                { tag: "winrt tiny", platform: "winrt", width: 460, height: 700, width_: 460, height_: 576, bottom: true },
                { tag: "winrt low", platform: "winrt", width: 1000, height: 639, width_: 460, height_: 607, bottom: false },
                { tag: "ios tiny", platform: "ios", width: 400, height: 639, width_: 380, height_: 575, bottom: false }
            ]
        }

        function test_templatePicker(data) {
            Harness.setPlatformName(data.platform)
            var root = createRoot({ width: data.width, height: data.height })
            tryVerify(function() {
                return Harness.exposed(root.contentItem) && root.contentItem.width === root.width
                        && root.contentItem.height === root.height
            })
            root.loadTemplatePicker()
            var picker = findChild(root.contentItem, "applicationTemplatePicker_")
            var loader = picker.parent
            compare([loader.width, loader.height], [data.width_, data.height_])
            compare([picker.width, picker.height], [data.width_, data.height_])
            compare(loader.x, (data.width - data.width_) / 2)
            compare(loader.y, data.bottom ? data.height - data.height_ : (data.height - data.height_) / 2)
        }
    }
}
