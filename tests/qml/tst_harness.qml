import QtQuick 2.15
import QtTest 1.15
import QtWinExtras 1.0 as Win
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0

// The QML tests run headless in their own temp HOME, against recording doubles built from the
// real native classes, with the Windows font names mapped to installed fonts.
Item {
    id: scene
    width: 200
    height: 100

    Connections {
        id: reloads
        // Assigned once (initTestCase): the scene test below publishes another QtHandler.
        target: null
        property var uids: []
        function onItemNeedsReload(uid) { uids.push(uid) }
    }

    Win.DwmFeatures {
        id: dwm
        topGlassMargin: -1
    }

    Rectangle {
        id: swatch
        x: 10; y: 10; width: 40; height: 20
        color: "#1370d9"
    }

    Text { id: segoeText; text: "Aa"; font.family: "Segoe UI" }
    Text { id: segoeLightText; text: "Aa"; font.family: "Segoe UI Light" }
    Text { id: lucidaText; text: "Aa"; font.family: "Lucida Console" }

    TestCase {
        name: "Harness"
        when: windowShown

        function initTestCase() {
            reloads.target = QtHandler
        }

        function init() {
            Harness.reset()
            reloads.uids = []
        }

        function test_headless() {
            compare(Qt.platform.pluginName, "offscreen")
            verify(testHome.length > 0)
            compare(Qt.application.organization, "brindlewax")
            compare(Qt.application.name, "Plumdeck")
        }

        function test_callsAreRecordedWithTheirArguments() {
            QtPreferencesHandler.setIntForSettings("displayA", 3)
            QtPreferencesHandler.setStringForSettings("displayB", "x")
            QtPreferencesHandler.setIntForSettings("displayC", 4)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings"), [["displayA", 3], ["displayC", 4]])
            var all = Harness.calls("QtPreferencesHandler")
            compare(all.length, 3)
            compare(all[1].method, "setStringForSettings")
            compare(all[1].args, ["displayB", "x"])
        }

        function test_answers_data() {
            return [
                { tag: "default of the return type", answer: undefined, expected: 0 },
                { tag: "a value", answer: 7, expected: 7 },
                { tag: "a function of the arguments", answer: function(key, fallback) { return fallback * 2 }, expected: 10 }
            ]
        }

        function test_answers(data) {
            if (data.answer !== undefined)
                Harness.setReturn("QtPreferencesHandler.getIntFromSettings", data.answer)
            compare(QtPreferencesHandler.getIntFromSettings("displayA", 5), data.expected)
        }

        function test_namesOfOneObjectShareOneDouble() {
            verify(QtMainWindowHandler === QtApplicationHandler)
            QtWindowHandler.hideCommentInspector()
            compare(Harness.calls("QtMainWindowHandler.hideCommentInspector").length, 1)
        }

        function test_callingASignalEmitsIt() {
            QtHandler.itemNeedsReload("uid-1")
            compare(reloads.uids, ["uid-1"])
        }

        function test_aMemberTheRealClassLacksIsMissing() {
            var failed = false
            try {
                QtHandler.noSuchSlotAnywhere()
            } catch (e) {
                failed = e instanceof TypeError
            }
            verify(failed)
        }

        function test_propertiesHoldWhatWasSet() {
            compare(xaGlobalsHandler.platformOS, "")
            Harness.setReturn("xaGlobalsHandler.platformOS", "osx")
            compare(xaGlobalsHandler.platformOS, "osx")
            Harness.reset()
            compare(xaGlobalsHandler.platformOS, "")
        }

        function test_scenesPublishTheirOwnObjects() {
            Harness.useScene("quickAdd")
            verify(QtHandler === QtWindowHandler)
            compare(qtInputTitle, "Quick Add Window")
            QtHandler.reviewDataChanged()
            compare(Harness.calls("QtWindowHandler.reviewDataChanged").length, 1)
            Harness.reset()
            verify(QtWindowHandler === QtMainWindowHandler)
            QtHandler.closingWindow()
            compare(Harness.calls("QtHandler").length, 1)
        }

        function test_doublesOfOtherClasses() {
            var dock = Harness.createDouble("AIActionDockWidget")
            Harness.setContextProperty("QtDockHandler", dock)
            compare(Harness.calls("QtDockHandler").length, 0)
        }

        function test_platformName() {
            compare(XATheme.platformOS, "windows")
            Harness.setPlatformName("ios")
            compare(XATheme.platformOS, "ios")
            Harness.reset()
            compare(XATheme.platformOS, "windows")
        }

        function test_contextValues() {
            compare(qtPixelScaleFactor, 1)
            compare(qtPlatformID, "WIN")
            Harness.setContextProperty("qtPixelScaleFactor", 2)
            compare(qtPixelScaleFactor, 2)
        }

        function test_windowsFontsMapToInstalledFaces_data() {
            return [
                { tag: "Segoe UI", item: segoeText, family: "Open Sans" },
                { tag: "Segoe UI Light", item: segoeLightText, family: "Open Sans Light" },
                { tag: "Lucida Console", item: lucidaText, family: "DejaVu Sans Mono" }
            ]
        }

        function test_windowsFontsMapToInstalledFaces(data) {
            compare(data.item.fontInfo.family, data.family)
        }

        function test_themeLightFontIsLight() {
            var font = XATheme.lightFont(13)
            compare(font.family, "Open Sans")
            compare(font.pixelSize, 13)
            verify(font.weight < Font.Normal)
        }

        function test_ignoredWarningsPass() {
            ignoreWarning("an expected warning")
            console.warn("an expected warning")
        }

        function test_windowsExtrasLoadWithCompositionOff() {
            verify(!dwm.compositionEnabled)
            compare(dwm.topGlassMargin, -1)
        }

        // Only with PLUMDECK_QML_GRABS set (its own CTest entry) is anything written.
        function test_grabsGoToTheGrabFolder() {
            var saved = Harness.grab(swatch, "harness-swatch")
            compare(saved, Harness.grabFolder !== "")
            if (saved)
                verify(Harness.resourceExists(Harness.grabFolder + "/harness-swatch.png"))
        }

        function test_messagesAreCaptured() {
            console.debug("one line")
            verify(Harness.messages().some(function(line) { return line.indexOf("one line") >= 0 }))
        }
    }
}
