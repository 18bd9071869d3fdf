import QtQuick 2.15
import QtQuick.Window 2.2
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Information"

// The about panel and its product band: the device facts, the band's texts and sizes, and the
// slide of the narrow layout.
Item {
    id: scene
    width: 1200
    height: 800

    // The slide distance the panel takes from the page that places it.
    property int navLayoutWidth: 500
    property int eventsBehind: 0

    MouseArea {
        anchors.fill: parent
        onClicked: ++scene.eventsBehind
        onWheel: ++scene.eventsBehind
    }

    Component {
        id: panelComponent
        Item {
            property alias panel: aboutPanel
            width: 500
            height: 700
            InfoPanelAbout {
                id: aboutPanel
                anchors.fill: parent
            }
        }
    }
    Component {
        id: headerComponent
        InfoOptionAboutApp {}
    }
    SignalSpy { id: hideSpy; signalName: "hideBackstage" }

    TestCase {
        name: "InfoPanelAbout"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.setReturn("QtHandler.getAppSignatureColorCode", "#2146a7")
            Harness.setReturn("QtHandler.getFullAppName", "Plumdeck 4")
            Harness.setReturn("QtHandler.getFullVersionString", "Plumdeck 4.3.0.0")
            Harness.setReturn("xaGlobalsHandler.activeLanguage", "")
            Harness.setReturn("xaGlobalsHandler.systemLanguageString", "German")
            hideSpy.clear()
            scene.eventsBehind = 0
        }

        function makePanel(properties) {
            var host = createTemporaryObject(panelComponent, scene)
            var panel = host.panel
            for (var key in (properties || {}))
                panel[key] = properties[key]
            hideSpy.target = panel
            tryVerify(function() { return Harness.settled(panel) })
            return panel
        }

        function item(root, name) {
            var found = findChild(root, name)
            verify(found !== null, name)
            return found
        }

        function test_deviceRows_data() {
            return [
                { tag: "s1", scale: 1, density: "Density @1x for scale factor 1" },
                { tag: "s1.5", scale: 1.5, density: "Density @1x for scale factor 1.5" },
                { tag: "s2", scale: 2, density: "Density @2x for scale factor 2" },
            ]
        }

        function test_deviceRows(data) {
            var panel = makePanel({ pixelScaleFactor: data.scale })
            compare(item(panel, "aboutDensityRow").label, data.density)
            compare(item(panel, "aboutDimensionsRow").label,
                    "Dimensions " + screenProbe.Screen.height + " (" + screenProbe.Screen.desktopAvailableHeight
                    + ") x  " + screenProbe.Screen.width + " (" + screenProbe.Screen.desktopAvailableWidth + ")")
            compare(item(panel, "aboutOrientationRow").label, "Orientation " + screenProbe.Screen.orientation)
            var column = item(panel, "settingsOptionsColumn")
            compare(column.children.length, 11)
            compare(column.children[0].height, 160 * data.scale)
            compare(column.children[2].label, "About this Device")
            compare(column.children[7].label, "Device Properties")
            compare(column.children[3].leftSpacing, 32 * data.scale)
        }

        // In German and French the factor reads as the language writes numbers, in one translated text.
        function test_densityInTheLanguage_data() {
            return [
                { tag: "German", lang: "de", density: "Dichte @1x für Skalierungsfaktor 1,5" },
                { tag: "French", lang: "fr", density: "Densité @1x pour le facteur d'échelle 1,5" }
            ]
        }

        function test_densityInTheLanguage(data) {
            Harness.setLanguage(data.lang)
            var panel = makePanel({ pixelScaleFactor: 1.5 })
            compare(item(panel, "aboutDensityRow").label, data.density)
        }

        function test_languageRow_data() {
            return [
                { tag: "no translation active", globals: true, active: "", text: "Language  German" },
                { tag: "German active", globals: true, active: "de", text: "Language de German" },
                { tag: "no globals object", globals: false, active: "", text: "" },
            ]
        }

        function test_languageRow(data) {
            Harness.setReturn("xaGlobalsHandler.activeLanguage", data.active)
            if (!data.globals)
                Harness.setContextProperty("xaGlobalsHandler", null)
            var panel = makePanel()
            compare(item(panel, "aboutLanguageRow").label, data.text)
        }

        function test_band_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_band(data) {
            var s = data.scale
            var header = createTemporaryObject(headerComponent, scene, { width: 600 * s, pixelScaleFactor: s })
            compare(header.height, 160 * s)
            verify(Qt.colorEqual(item(header, "infoAboutBand").color, "#2146a7"))
            compare(item(header, "infoAboutAppName").text, "Plumdeck 4")
            var version = item(header, "infoAboutAppVersion")
            compare(version.text, "Plumdeck 4.3.0.0")
            compare(version.x, 12)
            compare(version.y + version.height, header.height - 12)
            var logo = item(header, "startupProductLogo")
            compare(String(logo.source), "qrc:/welcome/QMLUI/Welcome/pics/XAStartupCheck22px"
                                         + (s < 2 ? "" : "@2x") + ".png")
            compare(logo.status, Image.Ready)
            compare(logo.x, 8 * s)
            compare(logo.width, 22 * s)
            var company = item(header, "startupCompanyLabel")
            compare(company.text, "Brindlewax")
            compare(company.x, 34 * s)
        }

        function test_nameSize_data() {
            var rows = []
            for (var scale of [1, 2]) {
                rows.push({ tag: "541 s" + scale, scale: scale, width: 541, size: 64 })
                rows.push({ tag: "540 s" + scale, scale: scale, width: 540, size: 48 })
                rows.push({ tag: "321 s" + scale, scale: scale, width: 321, size: 48 })
                rows.push({ tag: "320 s" + scale, scale: scale, width: 320, size: 38 })
            }
            return rows
        }

        function test_nameSize(data) {
            var s = data.scale
            var header = createTemporaryObject(headerComponent, scene, { width: data.width * s, pixelScaleFactor: s })
            var name = item(header, "infoAboutAppName")
            compare(name.pixelSize, data.size * s)
            compare(name.font.pixelSize, data.size * s)
        }

        // Without a controller the band stays white and empty.
        function test_noController() {
            Harness.setContextProperty("QtHandler", 0)
            var header = createTemporaryObject(headerComponent, scene, { width: 500 })
            verify(Qt.colorEqual(item(header, "infoAboutBand").color, "white"))
            compare(item(header, "infoAboutAppName").text, "")
            compare(item(header, "infoAboutAppVersion").text, "")
            // Published later, the controller fills the band.
            Harness.useScene("main")
            verify(Qt.colorEqual(item(header, "infoAboutBand").color, "#2146a7"))
            compare(item(header, "infoAboutAppName").text, "Plumdeck 4")
            compare(item(header, "infoAboutAppVersion").text, "Plumdeck 4.3.0.0")
        }

        function test_aboutWindowStartsWithTheBand() {
            var panel = makePanel({ showBackstageButton: false })
            verify(!item(panel, "ribbonBackstageBackButton").visible)
            compare(item(panel, "settingsMenuScrollview").y, 0)
            verify(Qt.colorEqual(item(panel, "settingsMenuGeneralActionArea").color, "transparent"))
        }

        function test_narrowBackBarSlidesOut() {
            var panel = makePanel({ wideLayoutMode: false, backButtonBackgroundColor: "#888888",
                                    backButtonLabel: "About this App" })
            var back = item(panel, "ribbonBackstageBackButton")
            verify(back.darkTheme)
            compare(item(back, "ribbonTabText").text, "About this App")
            mouseClick(back, 50, 20)
            compare(hideSpy.count, 0)
            tryCompare(hideSpy, "count", 1, 2000)
            compare(panel.anchors.leftMargin, scene.navLayoutWidth)
        }

        // Hidden while it stands expanded, it slides out and reports it as well.
        function test_narrowHiddenSlidesOut() {
            var panel = makePanel({ wideLayoutMode: false })
            panel.parent.visible = false
            panel.parent.visible = true
            tryCompare(panel.anchors, "leftMargin", 0)
            panel.parent.visible = false
            tryCompare(hideSpy, "count", 1, 2000)
        }

        function test_wideBackBarReportsNothing() {
            var panel = makePanel()
            mouseClick(item(panel, "ribbonBackstageBackButton"), 50, 20)
            compare(hideSpy.count, 0)
        }

        function test_pointerStaysOnThePanel() {
            var panel = makePanel()
            var scroll = item(panel, "settingsMenuScrollview")
            panel.parent.height = 300
            tryVerify(function() { return Harness.settled(item(panel, "aboutLanguageRow")) })
            mouseWheel(panel, 100, 100, 0, -120)
            mouseClick(panel, 100, 100)
            mouseClick(panel, 100, 280)
            compare(scene.eventsBehind, 0)
            // A wheel over the band goes nowhere; a drag that starts on it scrolls the panel.
            compare(scroll.contentY, 0)
            tryVerify(function() { return scroll.interactive })
            mouseDrag(item(panel, "infoOptionAboutApp"), 200, 120, 0, -100)
            verify(scroll.contentY > 0)
        }
    }

    Item { id: screenProbe }
}
