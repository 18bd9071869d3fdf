import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"
import "qrc:/QMLUI/Map"

// The General page: which rows show on which platform and with which values stored, and the restart
// notices of the scaling and language sections.
Item {
    id: scene
    width: 900
    height: 1400

    property int navLayoutWidth: 300

    Item {
        id: host
        width: 600
        height: 1400
        visible: false
    }

    Component { id: general; SettingsPanelGeneral { anchors.fill: parent } }
    Component { id: containerComponent; MapExtContainer {} }

    TestCase {
        name: "SettingsPanelGeneral"
        when: windowShown

        property var store: ({})

        function init() {
            Harness.reset()
            store = {}
            var test = this
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", function(key, fallback) {
                return key in test.store ? test.store[key] : fallback
            })
            Harness.setReturn("QtPreferencesHandler.setIntForSettings", function(key, value) {
                test.store[key] = value
            })
            Harness.setReturn("QtPreferencesHandler.appIconBadgeAvailable", true)
            host.visible = false
            host.width = 600
        }

        function showPage(platform) {
            Harness.setPlatformName(platform || "windows")
            var page = createTemporaryObject(general, host, { wideLayoutMode: true, autoLayoutEnabled: false })
            verify(page)
            host.visible = true
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            return page
        }

        // What the column shows, from the top: captions, "" for a spacer.
        function shown(page) {
            var rows = []
            var children = page.optionsColumn.children
            for (var i = 0; i < children.length; ++i) {
                if (children[i].visible)
                    rows.push(children[i].label)
            }
            return rows
        }

        // The option row of that caption (a section header may carry the same).
        function row(page, label) {
            var children = page.optionsColumn.children
            for (var i = 0; i < children.length; ++i) {
                if (children[i].label === label && children[i].picker !== undefined)
                    return children[i]
            }
            fail("no row " + label)
        }

        function clickSegment(item, index) {
            var segment = findChild(item.picker, "segment" + index)
            tryVerify(function() { return Harness.settled(segment) })
            mouseClick(segment, segment.width / 2, segment.height / 2)
        }

        function test_rows_data() {
            var common = ["App Icon", "App Icon Badge", "", "WiFi Sync", "Sync Server", "", "UI Scaling", "UI Scaling"]
            return [
                { tag: "windows, nothing stored", platform: "windows", stored: {},
                  rows: ["Display Theme", "UI Style", ""].concat(common, ["", "Language", "Language Selection", ""]) },
                { tag: "winrt", platform: "winrt", stored: {},
                  rows: ["Display Theme", "UI Style", ""].concat(common, ["", "Language", "Language Selection", ""]) },
                { tag: "osx: the ribbon can hide", platform: "osx", stored: {},
                  rows: ["Display Theme", "UI Style", "", "Ribbon UI", "Show on Startup", "Hide on small screen", ""]
                        .concat(common, ["", "Language", "Language Selection", ""]) },
                { tag: "manual scaling and French", platform: "windows", stored: { appUIScaleFactorSource: 2, appLanguage: 3 },
                  rows: ["Display Theme", "UI Style", ""].concat(common, ["UI Scale Factor", "", "Language",
                                                                  "Language Selection", "UI Language", ""]) },
            ]
        }

        function test_rows(data) {
            store = data.stored
            var page = showPage(data.platform)
            compare(shown(page), data.rows)
            var total = 0
            var children = page.optionsColumn.children
            for (var i = 0; i < children.length; ++i)
                total += children[i].visible ? children[i].height : 0
            compare(page.optionsColumn.height, total)
            if (data.stored.appLanguage === 3)
                compare(row(page, "UI Language").picker.segmentSelected, 2)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0, "showing writes nothing")
        }

        // Where no launcher can show the badge, its row is disabled and the page says why.
        function test_badgeUnavailable() {
            Harness.setReturn("QtPreferencesHandler.appIconBadgeAvailable", false)
            var page = showPage()
            var badge = row(page, "App Icon Badge")
            verify(!badge.enabled)
            verify(findChild(page, "badgeUnavailableNotice").visible)
            clickSegment(badge, 0)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0)
        }

        // "Manual" shows the row below it with its value; any click in a scaling or language row
        // shows its restart notice for good, and other rows show none.
        function test_notices() {
            var page = showPage()
            var scalingNotice = findChild(page, "scalingRestartNotice")
            var languageNotice = findChild(page, "languageRestartNotice")
            clickSegment(row(page, "UI Style"), 3)
            clickSegment(row(page, "App Icon Badge"), 0)
            verify(!scalingNotice.visible && !languageNotice.visible)

            clickSegment(row(page, "UI Scaling"), 0)
            compare(store.appUIScaleFactorSource, 0)
            verify(scalingNotice.visible)
            verify(!row(page, "UI Scale Factor").visible)
            clickSegment(row(page, "UI Scaling"), 1)
            verify(row(page, "UI Scale Factor").visible)
            clickSegment(row(page, "UI Scaling"), 0)
            verify(scalingNotice.visible)
            verify(!languageNotice.visible)

            clickSegment(row(page, "Language Selection"), 1)
            compare(store.appLanguage, 1)
            var language = row(page, "UI Language")
            verify(language.visible)
            compare(language.picker.segmentSelected, 0)
            clickSegment(language, 1)
            compare(store.appLanguage, 2)
            compare(Harness.calls("QtPreferencesHandler.updateAppLanguageSelection"), [[1], [2]])
            verify(languageNotice.visible)
            clickSegment(row(page, "Language Selection"), 0)
            compare(store.appLanguage, 0)
            verify(!language.visible)

            // Hidden and shown again, the notices stay.
            host.visible = false
            host.visible = true
            verify(scalingNotice.visible && languageNotice.visible)
        }

        // The restart notices in English, German and French fit the column of a 1366 pixel wide
        // window whole.
        function test_noticesFit_data() {
            return [
                { tag: "scaling, English", notice: "scalingRestartNotice", text: "Restart for scaling changes to take effect." },
                { tag: "scaling, German", notice: "scalingRestartNotice", text: "Die neue Skalierung gilt nach einem Neustart." },
                { tag: "scaling, French", notice: "scalingRestartNotice", text: "Redémarrez pour appliquer la nouvelle mise à l'échelle." },
                { tag: "language, English", notice: "languageRestartNotice", text: "Restart for language changes to take effect." },
                { tag: "language, German", notice: "languageRestartNotice", text: "Die neue Sprache gilt nach einem Neustart." },
                { tag: "language, French", notice: "languageRestartNotice", text: "Redémarrez pour appliquer la nouvelle langue." }
            ]
        }

        function test_noticesFit(data) {
            host.width = 480
            var page = showPage()
            var notice = findChild(page, data.notice)
            notice.label = data.text
            notice.visible = true
            var title = findChild(notice, "settingsLabelTitle")
            tryVerify(function() { return title.lineCount > 0 })
            verify(!title.truncated, data.text)
            verify(title.lineCount * title.font.pixelSize <= notice.height, "the lines fit the row's height")
        }

        // The WiFi switch stores its key and tells the settings object, which starts or stops the server.
        function test_wifiSwitch() {
            var page = showPage()
            var wifi = row(page, "Sync Server")
            compare(wifi.picker.segmentSelected, 0)
            clickSegment(wifi, 1)
            compare(store.enableWiFiServer, 1)
            compare(Harness.calls("QtPreferencesHandler.defaultWiFiSettingsChanged").length, 1)
            compare(wifi.picker.segmentSelected, 1)
        }

        // "Hide on small screen" reaches the map container, which keeps the setting it read until
        // the display settings change: after a pick of "Auto-Hide" the next low height folds the
        // ribbon, and after "Keep" it stays as it is.
        function test_ribbonFoldReachesTheMap() {
            // What the settings object does with the call: it announces the display settings.
            Harness.setReturn("QtPreferencesHandler.defaultDisplaySettingsChanged", function() {
                QtPreferencesHandler.displaySettingsChanged()
            })
            var page = showPage("osx")
            // Under the page, which takes the clicks.
            var container = createTemporaryObject(containerComponent, scene, { z: -1, width: 1000, height: 900 })
            verify(container)
            var ribbon = findChild(container, "mapExtRibbonBar")
            var fold = row(page, "Hide on small screen")
            container.height = 500
            compare(ribbon.showRibbonExpanded, true, "\"Keep\" while nothing is stored on macOS")

            clickSegment(fold, 0)
            compare(store.displayRibbonUIHideOnSmallScreen, 0)
            compare(fold.picker.segmentSelected, 0)
            container.height = 499
            compare(ribbon.showRibbonExpanded, false)

            ribbon.showRibbonExpanded = true
            clickSegment(fold, 1)
            compare(store.displayRibbonUIHideOnSmallScreen, 1)
            container.height = 450
            compare(ribbon.showRibbonExpanded, true)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            store = { appUIScaleFactorSource: 1, appLanguage: 2 }
            var page = showPage("osx")
            page.pixelScaleFactor = data.scale
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            Harness.grab(page, "SettingsPanelGeneral-s" + data.scale)
        }
    }
}
