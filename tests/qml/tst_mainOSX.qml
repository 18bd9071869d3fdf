import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The macOS root: its background follows the display theme, the browsers take their loaders'
// size, and hiding the keyboard on iOS ends the edit.
Item {
    id: scene
    width: 400
    height: 300

    TestCase {
        name: "mainOSX"
        when: windowShown

        property var rootComponent: Qt.createComponent("qrc:/QMLUI/mainOSX.qml")

        function init() {
            Harness.reset()
            Harness.setPlatformName("osx")
        }

        function createRoot(properties) {
            compare(rootComponent.status, Component.Ready, rootComponent.errorString())
            var root = createTemporaryObject(rootComponent, scene, properties || {})
            verify(root)
            return root
        }

        function loadContainer(root) {
            root.loadMapExtContainer()
            tryCompare(findChild(root.contentItem, "applicationWindowLoader_"), "status", Loader.Ready, 30000)
        }

        function test_backgroundFollowsTheTheme_data() {
            return [
                { tag: "light", style: 0, vibrancy: false, loaded: "#f8f7f3f2", color: "#f8f7f3f2" },
                { tag: "dark", style: 1, vibrancy: false, loaded: "#f8f7f3f2", color: "#f84b4442" },
                { tag: "classic", style: 2, vibrancy: false, loaded: "#f8f7f3f2", color: "#ffffff" },
                { tag: "modern", style: 3, vibrancy: false, loaded: "#f8f7f3f2", color: "#ffffff" },
                { tag: "vibrancy over dark", style: 1, vibrancy: true, loaded: "#00000000", color: "#00000000" }
            ]
        }

        function test_backgroundFollowsTheTheme(data) {
            var root = createRoot({ _q_mac_wantsVibrancy: data.vibrancy })
            compare(String(root.color), "#ffffff")
            root.applicationHandler = QtMainWindowHandler
            loadContainer(root)
            compare(Harness.calls("QtMainWindowHandler.finalizeStartup").length, 1)
            compare(String(root.color), data.loaded)
            // The controller sets the theme in its deferred start-up and on every change.
            root.uiStyle = data.style
            compare(String(root.color), data.color)
        }

        function test_themeChangeAfterLoad() {
            var root = createRoot()
            loadContainer(root)
            // Without the controller the load neither reports nor paints.
            compare(String(root.color), "#ffffff")
            root.uiStyle = 1
            compare(String(root.color), "#f84b4442")
            verify(Harness.messages().some(function(line) { return line.indexOf("MAIN.QML uiStyle CHANGED") >= 0 }))
        }

        function test_browserGeometry_data() {
            return [
                { tag: "400x600", width: 400, height: 600, scale: 1, file: [320, 568], template: [400, 568] },
                { tag: "1000x700", width: 1000, height: 700, scale: 1, file: [320, 640], template: [460, 640] },
                { tag: "1000x640", width: 1000, height: 640, scale: 1, file: [320, 640], template: [460, 640] },
                { tag: "2400x1400 s2", width: 2400, height: 1400, scale: 2, file: [640, 1280], template: [920, 1280] }
            ]
        }

        function test_browserGeometry(data) {
            var root = createRoot({ pixelScaleFactor: data.scale, width: data.width, height: data.height })
            root.visible = true
            tryVerify(function() {
                return Harness.exposed(root.contentItem) && root.contentItem.width === root.width
                        && root.contentItem.height === root.height
            })
            root.loadFilePicker()
            root.loadTemplatePicker()
            var file = findChild(root.contentItem, "applicationFilePicker_")
            var template = findChild(root.contentItem, "applicationTemplatePicker_")
            compare([file.width, file.height], data.file)
            compare([template.width, template.height], data.template)
            var topLeft = template.mapToItem(root.contentItem, 0, 0)
            compare(topLeft.x, (data.width - data.template[0]) / 2)
            compare(topLeft.y, (data.height - data.template[1]) / 2)
            compare(template._globalFontRenderType, root.fontRenderType)
        }

        function test_hiddenKeyboardEndsTheEdit_data() {
            return [
                { tag: "ios", platform: "ios", endEdits: 1 },
                { tag: "osx", platform: "osx", endEdits: 0 }
            ]
        }

        function test_hiddenKeyboardEndsTheEdit(data) {
            Harness.setPlatformName(data.platform)
            var root = createRoot()
            root.applicationHandler = QtMainWindowHandler
            root.inputMethodVisible = true
            root.inputMethodVisible = false
            compare(Harness.calls("QtMainWindowHandler.endEdit"), data.endEdits ? [[true]] : [])
        }
    }
}
