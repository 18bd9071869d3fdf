import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The first-run, help and backstage overlays of the map scene: what their root functions load,
// keep and destroy, the backstage's background loading and the help sheet at every scale.
Item {
    id: scene
    width: 1000
    height: 700

    Component {
        id: containerComponent
        MapExtContainer { anchors.fill: parent }
    }

    TestCase {
        name: "MapExtContainerOverlays"
        when: windowShown

        property var container: null

        function init() {
            Harness.reset()
        }

        function make(scale) {
            if (scale)
                Harness.setContextProperty("qtPixelScaleFactor", scale)
            container = createTemporaryObject(containerComponent, scene)
            verify(container)
            return container
        }

        function item(name) {
            return findChild(container, name)
        }

        function backstageLoader() {
            return item("mapExtRibbonBackstageLoader_")
        }

        function test_backstageStates() {
            make()
            var loader = backstageLoader()
            compare(loader.status, Loader.Null)
            compare(container.isRibbonBackstageVisible(), false)
            container.preloadRibbonBackstage()
            compare(loader.visible, false)
            tryCompare(loader, "status", Loader.Ready)
            compare(loader.visible, false)
            var backstage = item("mapExtRibbonBackstage")
            verify(backstage)
            compare(loader.item.objectName, "mapExtRibbonBackstage")
            container.showRibbonBackstage()
            compare(container.isRibbonBackstageVisible(), true)
            container.hideRibbonBackstage()
            compare(container.isRibbonBackstageVisible(), false)
            container.showRibbonBackstage()
            compare(loader.item, backstage)
            // The backstage's own close request hides it like the root function.
            backstage.hideBackstage()
            compare(container.isRibbonBackstageVisible(), false)
            container.preloadRibbonBackstage()
            compare(loader.item, backstage)
            compare(container.isRibbonBackstageVisible(), false)
        }

        function test_backstageShownBeforePreload() {
            make(2)
            var loader = backstageLoader()
            container.showRibbonBackstage()
            compare(container.isRibbonBackstageVisible(), true)
            // The start-up preload arriving meanwhile leaves the opened backstage open.
            container.preloadRibbonBackstage()
            tryCompare(loader, "status", Loader.Ready)
            compare(container.isRibbonBackstageVisible(), true)
            compare(loader.item.pixelScaleFactor, 2)
        }

        function test_backstagePreloadedThenShownWhileLoading() {
            make()
            var loader = backstageLoader()
            container.preloadRibbonBackstage()
            container.showRibbonBackstage()
            tryCompare(loader, "status", Loader.Ready)
            compare(container.isRibbonBackstageVisible(), true)
        }

        function test_backstageSettingsSection_data() {
            return [
                { tag: "loaded", preload: true, section: "NETWORK" },
                { tag: "still loading", preload: false, section: "INTEGRATION" },
            ]
        }

        // A section asked for before the backstage exists is applied when it does.
        function test_backstageSettingsSection(data) {
            make()
            var loader = backstageLoader()
            if (data.preload) {
                container.preloadRibbonBackstage()
                tryCompare(loader, "status", Loader.Ready)
            }
            container.showRibbonBackstageSettings(data.section)
            tryCompare(loader, "status", Loader.Ready)
            compare(container.isRibbonBackstageVisible(), true)
            compare(loader.item.selectedButton, 3)
            compare(loader.item.sectionSettings.selectedButton, loader.item.sectionSettings.pages.sectionNumber(data.section))
        }

        function test_firstRunWideLayout_data() {
            return [
                { tag: "wider, as high", extraW: 1, extraH: 0, wide: false },
                { tag: "higher, as wide", extraW: 0, extraH: 1, wide: false },
                { tag: "wider and higher", extraW: 1, extraH: 1, wide: true },
            ]
        }

        function test_firstRunWideLayout(data) {
            make()
            var threshold = container.wideLayoutThreshold
            container.anchors.fill = undefined
            container.width = threshold + data.extraW
            container.height = threshold + data.extraH
            container.showFirstRunOverlay()
            var overlay = item("firstRunOverlay_")
            verify(overlay)
            compare(overlay.wideLayoutMode, data.wide)
            compare(item("firstRunOverlayLoader_").visible, true)
            // Shown again: the same overlay, its layout taken from the size now.
            container.width = threshold + 1
            container.height = threshold + 1
            container.showFirstRunOverlay()
            compare(item("firstRunOverlay_"), overlay)
            compare(overlay.wideLayoutMode, true)
        }

        function test_firstRunHide() {
            make(1.5)
            container.hideFirstRunOverlay()
            compare(item("firstRunOverlayLoader_").visible, false)
            container.showFirstRunOverlay()
            compare(item("firstRunOverlay_").pixelScaleFactor, 1.5)
            container.hideFirstRunOverlay()
            compare(item("firstRunOverlayLoader_").visible, false)
            compare(item("firstRunOverlayLoader_").item, null)
        }

        function test_helpSheet_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        // The text spans the sheet's text area, at every scale.
        function test_helpSheet(data) {
            make(data.scale)
            container.anchors.fill = undefined
            container.width = 1400 * data.scale
            container.height = 800 * data.scale
            Harness.setReturn("QtHandler.shortCutHelpText", "<h3>Keys</h3><p>Ctrl+N adds a task.</p>")
            container.loadHelpOverlay()
            var sheet = item("helpOverlayContentFrame_")
            var text = item("helpOverlayText_")
            verify(sheet)
            compare(sheet.width, 640 * data.scale)
            compare(sheet.height, container.height - 192 * data.scale)
            compare(text.width, sheet.width - 16 * data.scale)
            compare(text.text.indexOf("Ctrl+N") >= 0, true)
        }

        function test_helpReloadsItsText() {
            make()
            Harness.setReturn("QtHandler.shortCutHelpText", "<p>first</p>")
            container.loadHelpOverlay()
            var overlay = item("helpOverlay_")
            Harness.setReturn("QtHandler.shortCutHelpText", "<p>second</p>")
            container.loadHelpOverlay()
            compare(item("helpOverlay_"), overlay)
            compare(Harness.calls("QtHandler.shortCutHelpText").length, 2)
            verify(item("helpOverlayText_").text.indexOf("second") >= 0)
        }

        // A click on the shade closes the overlay; a wheel there does nothing.
        function test_helpShade() {
            make()
            container.loadHelpOverlay()
            var overlay = item("helpOverlay_")
            mouseWheel(overlay, 20, 20, 0, -120)
            verify(item("helpOverlay_"))
            mouseClick(overlay, 20, 20)
            compare(item("helpOverlayLoader_").item, null)
            compare(item("helpOverlayLoader_").visible, false)
        }
    }
}
