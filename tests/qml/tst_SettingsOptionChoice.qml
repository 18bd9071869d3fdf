import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"

// The option rows of the settings pages: what each shows with nothing and with a value stored, what
// a pick stores and announces, their two layouts, and when they read.
Item {
    id: scene
    width: 1100
    height: 800

    // The rows read when they are shown: they are made hidden, as on a page not selected yet.
    Column {
        id: host
        width: 600
        visible: false
    }

    Component { id: valueSelection; SettingsOptionTasklistValueSelectionUIStyle {} }
    Component { id: notePreview; SettingsOptionTasklistNotePreviewLines {} }
    Component { id: dateTimeSelector; SettingsOptionTasklistDateTimeSelectorUIStyle {} }
    Component { id: topBar; SettingsOptionTasklistTopBarUIStyle {} }
    Component { id: actionBar; SettingsOptionTasklistActionBarUIStyle {} }
    Component { id: libraryOnStartup; SettingsOptionLibrarySidebarShowOnStartup {} }
    Component { id: libraryAutohide; SettingsOptionLibrarySidebarAutohide {} }
    Component { id: ribbonOnStartup; SettingsOptionUIRibbonShowOnStartup {} }
    Component { id: scaling; SettingsOptionUIScalingSelection {} }
    Component { id: language; SettingsOptionLanguageSelectionEnabled {} }
    Component { id: noteOnLoad; SettingsOptionTasklistNoteShowOnLoad {} }
    Component { id: defaultEditor; SettingsOptionTasklistDefaultEditor {} }
    Component { id: inspectorStyle; SettingsOptionTasklistInspectorUIStyle {} }
    Component { id: inspectorOnStartup; SettingsOptionTasklistInspectorShowOnStartup {} }
    Component { id: inspectorAutoshow; SettingsOptionTasklistInspectorAutoshow {} }
    Component { id: inspectorAutohide; SettingsOptionTasklistInspectorAutohide {} }
    Component { id: libraryFontSize; SettingsOptionLibraryUIFontSize {} }
    Component { id: uiStyle; SettingsOptionUIStyle {} }
    Component { id: ribbonAutoHide; SettingsOptionUIRibbonAutoHideOnSmallScreen {} }
    Component { id: iconBadge; SettingsOptionAppIconBadge {} }
    Component { id: scalingSource; SettingsOptionUIScalingEnabled {} }
    Component { id: uiLanguage; SettingsOptionLanguageSelection {} }
    Component { id: wifiServer; SettingsOptionWiFiServer {} }
    Component { id: calendarPreview; SettingsOptionIntegratonCalPreviewEnabled {} }
    Component { id: calendarPeriod; SettingsOptionIntegratonCalPreviewPeriode {} }
    Component { id: calendarOnStartup; SettingsOptionIntegrationCalSidebarShowOnStartup {} }
    Component { id: nextActions; SettingsOptionNextActionsPreselection {} }
    Component { id: byDuration; SettingsOptionNextByDurationPreselection {} }
    Component { id: proxyServer; SettingsOptionNetworkProxySelector {} }
    Component { id: proxyType; SettingsOptionNetworkProxyConfigType {} }
    Component { id: proxyLogin; SettingsOptionNetworkProxyConfigLoginSelector {} }
    Component { id: backupFrequency; SettingsOptionStorageBackupFrequency {} }

    TestCase {
        name: "SettingsOptionChoice"
        when: windowShown

        // The settings store the double stands for.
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
            host.visible = false
            host.width = 600
        }

        function show(component, properties) {
            var row = createTemporaryObject(component, host, properties || {})
            verify(row, "row")
            host.visible = true
            tryVerify(function() { return Harness.settled(row.picker) })
            return row
        }

        function clickSegment(row, index) {
            var segment = findChild(row.picker, "segment" + index)
            verify(segment, "segment " + index)
            mouseClick(segment, segment.width / 2, segment.height / 2)
        }

        // Every row: what it shows with nothing stored on Windows and with a value stored, and that a
        // pick stores its key once and announces it through the row's notification.
        function test_readAndStore_data() {
            return [
                { tag: "Value Selection", row: valueSelection, key: "itemValueSelectionUIStyle", shown: 0, stored: 2, pick: 1, value: 1, notify: "defaultDisplaySettingsChanged" },
                { tag: "Note Preview", row: notePreview, key: "displayTaskNumberOfPreviewLinesSelection", shown: 0, stored: 4, pick: 2, value: 3, notify: "defaultDisplaySettingsChanged" },
                { tag: "Date / Time Selector", row: dateTimeSelector, key: "dateTimeSelectorUIStyle", shown: 0, stored: 4, pick: 5, value: 5, notify: "defaultDisplaySettingsChanged" },
                { tag: "Top Bar", row: topBar, key: "topBarUIStyle", shown: 0, stored: 3, pick: 1, value: 1, notify: "defaultDisplaySettingsChanged" },
                { tag: "Action Bar", row: actionBar, key: "actionBarUIStyle", shown: 0, stored: 2, pick: 4, value: 4, notify: "defaultDisplaySettingsChanged" },
                { tag: "Library Show on Startup", row: libraryOnStartup, key: "displayLibraryUIShowOnStartup", shown: 1, stored: 2, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "Hide on Select", row: libraryAutohide, key: "displayLibraryUIAutohideSelection", shown: 0, stored: 1, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "Ribbon Show on Startup", row: ribbonOnStartup, key: "displayRibbonUIShowOnStartup", shown: 1, stored: 2, pick: 0, value: 0, notify: "" },
                { tag: "UI Scale Factor", row: scaling, key: "appUIScaleFactor", shown: 0, stored: 4, pick: 2, value: 2, notify: "defaultIconSettingsChanged" },
                { tag: "Language Selection", row: language, key: "appLanguage", shown: 0, stored: 1, pick: 0, value: 0, notify: "updateAppLanguageSelection" },
                { tag: "Task Style on Load", row: noteOnLoad, key: "displayTaskShowPreviewOnLoad", shown: 1, stored: 2, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "Default Editor", row: defaultEditor, key: "itemDefaultEditor", shown: 1, stored: 0, pick: 1, value: 1, notify: "defaultDisplaySettingsChanged" },
                { tag: "Task Inspector UI Style", row: inspectorStyle, key: "itemInspectorUIStyle", shown: 0, stored: 5, pick: 3, value: 3, notify: "defaultDisplaySettingsChanged" },
                { tag: "Inspector Show on Startup", row: inspectorOnStartup, key: "itemUIShowInspectorOnStartup", shown: 1, stored: 2, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "Show on Task select", row: inspectorAutoshow, key: "itemUIAutoshowInspector", shown: 0, stored: 1, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "Hide on Task deselect", row: inspectorAutohide, key: "itemUIAutohideInspector", shown: 0, stored: 1, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "Library Font Size", row: libraryFontSize, key: "displayLibraryUISize2Selection", shown: 1, stored: 2, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "UI Style", row: uiStyle, key: "displayLibraryUIStyle4Selection", shown: 0, stored: 2, pick: 3, value: 3, notify: "defaultDisplaySettingsChanged" },
                { tag: "Hide on small screen", row: ribbonAutoHide, key: "displayRibbonUIHideOnSmallScreen", shown: 1, stored: 1, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "App Icon Badge", row: iconBadge, key: "appIconBadge", shown: 1, stored: 3, pick: 0, value: 0, notify: "defaultIconSettingsChanged" },
                { tag: "UI Scaling", row: scalingSource, key: "appUIScaleFactorSource", shown: 0, stored: 1, pick: 0, value: 0, notify: "" },
                { tag: "UI Language", row: uiLanguage, key: "appLanguage", shown: -1, stored: 3, pick: 1, value: 2, notify: "updateAppLanguageSelection" },
                { tag: "Sync Server", row: wifiServer, key: "enableWiFiServer", shown: 0, stored: 1, pick: 0, value: 0, notify: "defaultWiFiSettingsChanged" },
                { tag: "Outlook Calendar", row: calendarPreview, key: "calsidebarScopeSelection", shown: 1, stored: 0, pick: 1, value: 1, notify: "defaultCalSidebarSettingsChanged" },
                { tag: "Preview Period", row: calendarPeriod, key: "calsidebarPeriodeSelection", shown: 0, stored: 3, pick: 2, value: 2, notify: "defaultCalSidebarSettingsChanged" },
                { tag: "Calendar Show on Startup", row: calendarOnStartup, key: "displayCalSidebarUIShowOnStartup", shown: 0, stored: 2, pick: 0, value: 0, notify: "defaultDisplaySettingsChanged" },
                { tag: "Next Actions", row: nextActions, key: "reviewPreSelection", shown: 6, stored: 7, pick: 0, value: 0, notify: "defaultReviewSettingsChanged" },
                { tag: "By Duration", row: byDuration, key: "reviewByDurationPreSelection", shown: 2, stored: 0, pick: 7, value: 7, notify: "defaultReviewSettingsChanged" },
                { tag: "Proxy Server", row: proxyServer, key: "networkUseSystemProxy", shown: 1, stored: 2, pick: 0, value: 0, notify: "defaultNetworkSettingsChanged" },
                { tag: "Proxy Type", row: proxyType, key: "networkManualProxyConnectionType", shown: 0, stored: 1, pick: 0, value: 0, notify: "defaultNetworkSettingsChanged" },
                { tag: "Requires Login", row: proxyLogin, key: "networkManualProxyConnectionNeedsAuthentication", shown: 0, stored: 1, pick: 0, value: 0, notify: "defaultNetworkSettingsChanged" },
                { tag: "Automatic Backup", row: backupFrequency, key: "prefBackupFrequencySelection", shown: 0, stored: 3, pick: 1, value: 1, notify: "" },
            ]
        }

        function test_readAndStore(data) {
            var empty = show(data.row)
            compare(empty.picker.segmentSelected, data.shown, "nothing stored")
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0, "reading writes nothing")

            host.visible = false
            store[data.key] = data.stored
            var row = show(data.row)
            compare(row.picker.segmentSelected, data.stored - row.valueOffset, "value stored")
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0, "reading writes nothing")

            clickSegment(row, data.pick)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings"), [[data.key, data.value]])
            // What the WiFi row reads for its partner list is no notification either.
            var notifications = Harness.calls("QtPreferencesHandler").filter(function(call) {
                return call.method !== "getIntFromSettings" && call.method !== "setIntForSettings"
                    && call.method !== "wifiSyncPartners"
            })
            compare(notifications.map(function(call) { return call.method }), data.notify === "" ? [] : [data.notify])
            compare(row.picker.segmentSelected, data.pick, "the highlight follows the store")
        }

        // A pick the settings file does not take is not announced, promises no restart, and the
        // highlight stays on what is stored.
        function test_pickNotSaved_data() {
            return [
                { tag: "Library Font Size", row: libraryFontSize, key: "displayLibraryUISize2Selection", stored: 1, pick: 2 },
                { tag: "UI Language", row: uiLanguage, key: "appLanguage", stored: 2, pick: 2 },
                { tag: "UI Scaling", row: scalingSource, key: "appUIScaleFactorSource", stored: 0, pick: 1 },
            ]
        }

        function test_pickNotSaved(data) {
            store[data.key] = data.stored
            var row = show(data.row)
            Harness.setReturn("QtPreferencesHandler.setIntForSettings", function(key, value) {
                Harness.setReturn("QtPreferencesHandler.settingsWriteFailure", "The setting could not be saved.")
            })
            clickSegment(row, data.pick)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 1)
            var others = Harness.calls("QtPreferencesHandler").filter(function(call) {
                return call.method !== "getIntFromSettings" && call.method !== "setIntForSettings"
            })
            compare(others, [])
            compare(row.picker.segmentSelected, data.stored - row.valueOffset)
            if (row.changed !== undefined)
                verify(!row.changed)
        }

        // A pick of the segment shown stores and announces again; a value no segment stands for
        // highlights none and is left as it is until a pick.
        function test_samePickAndForeignValue() {
            store["itemValueSelectionUIStyle"] = 7
            var row = show(valueSelection)
            compare(row.picker.segmentSelected, 7)
            clickSegment(row, 1)
            clickSegment(row, 1)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings"),
                    [["itemValueSelectionUIStyle", 1], ["itemValueSelectionUIStyle", 1]])
            compare(Harness.calls("QtPreferencesHandler.defaultDisplaySettingsChanged").length, 2)
        }

        // "Note Preview" stores the number of lines less one: a stored 0 stands for no segment.
        function test_notePreviewZero() {
            store["displayTaskNumberOfPreviewLinesSelection"] = 0
            compare(show(notePreview).picker.segmentSelected, -1)
        }

        // "Manual" stands for every chosen language: picking it again keeps German or French.
        function test_languageManualKeepsTheLanguage_data() {
            return [
                { tag: "German", stored: 2, pick: 1, value: 2 },
                { tag: "French", stored: 3, pick: 1, value: 3 },
                { tag: "English", stored: 1, pick: 1, value: 1 },
                { tag: "system to manual", stored: 0, pick: 1, value: 1 },
                { tag: "French to system", stored: 3, pick: 0, value: 0 },
            ]
        }

        function test_languageManualKeepsTheLanguage(data) {
            store["appLanguage"] = data.stored
            var row = show(language)
            compare(row.currentSelection, data.stored > 0 ? 1 : 0)
            verify(!row.changed)
            clickSegment(row, data.pick)
            compare(store["appLanguage"], data.value)
            compare(Harness.calls("QtPreferencesHandler.updateAppLanguageSelection"), [[data.value]])
            compare(row.currentSelection, data.pick)
            verify(row.changed)
        }

        // A scaling source above "Manual" shows as "Manual"; a pick stores the segment.
        function test_scalingSourceAboveManual() {
            store["appUIScaleFactorSource"] = 2
            var row = show(scalingSource)
            compare(row.currentSelection, 1)
            clickSegment(row, 1)
            compare(store["appUIScaleFactorSource"], 1)
            verify(row.changed)
        }

        // A language no segment stands for highlights none.
        function test_languageOutOfRange() {
            store["appLanguage"] = 7
            compare(show(uiLanguage).currentSelection, 6)
        }

        // The calendar preview row's caption names the platform's calendar.
        function test_calendarCaption_data() {
            return [
                { tag: "windows", platform: "windows", label: "Outlook Calendar" },
                { tag: "osx", platform: "osx", label: "OSX Calendar" },
                { tag: "ios", platform: "ios", label: "iOS Calendar" },
                { tag: "android", platform: "android", label: "Android Calendar" },
                { tag: "linux", platform: "linux", label: "Calendar Preview" },
            ]
        }

        function test_calendarCaption(data) {
            Harness.setPlatformName(data.platform)
            compare(show(calendarPreview).label, data.label)
        }

        function test_scaleMarksTheChange() {
            var row = show(scaling)
            verify(!row.changed)
            clickSegment(row, 2)
            compare(store["appUIScaleFactor"], 2)
            compare(row.currentSelection, 2)
            verify(row.changed)
        }

        // Defaults by platform, with nothing stored.
        function test_platformDefaults_data() {
            return [
                { tag: "inspector on startup, osx", platform: "osx", row: inspectorOnStartup, shown: 1 },
                { tag: "inspector on startup, ios", platform: "ios", row: inspectorOnStartup, shown: 0 },
                { tag: "autoshow, winrt", platform: "winrt", row: inspectorAutoshow, shown: 1 },
                { tag: "autoshow, android", platform: "android", row: inspectorAutoshow, shown: 1 },
                { tag: "autohide, winrt", platform: "winrt", row: inspectorAutohide, shown: 0 },
                { tag: "autohide, ios", platform: "ios", row: inspectorAutohide, shown: 1 },
                { tag: "inspector style, android", platform: "android", row: inspectorStyle, shown: 1 },
                { tag: "library on startup, osx", platform: "osx", row: libraryOnStartup, shown: 1 },
                { tag: "library on startup, winrt", platform: "winrt", row: libraryOnStartup, shown: 0 },
                { tag: "ribbon on startup, android", platform: "android", row: ribbonOnStartup, shown: 0 },
                { tag: "UI style, osx", platform: "osx", row: uiStyle, shown: 1 },
                { tag: "UI style, winrt", platform: "winrt", row: uiStyle, shown: 1 },
                { tag: "UI style, linux", platform: "linux", row: uiStyle, shown: 0 },
                { tag: "ribbon autohide, osx", platform: "osx", row: ribbonAutoHide, shown: 1 },
                { tag: "ribbon autohide, winrt", platform: "winrt", row: ribbonAutoHide, shown: 0 },
                { tag: "ribbon autohide, ios", platform: "ios", row: ribbonAutoHide, shown: 0 },
                // This build reaches no calendar, so the dock that could only say so starts hidden.
                { tag: "calendar on startup, osx, no calendar", platform: "osx", row: calendarOnStartup, shown: 0 },
                { tag: "calendar on startup, windows, no calendar", platform: "windows", row: calendarOnStartup, shown: 0 },
                { tag: "calendar on startup, android", platform: "android", row: calendarOnStartup, shown: 0 },
                { tag: "library autohide, narrow tablet", platform: "ios", row: libraryAutohide, shown: 1, wide: false },
                { tag: "library autohide, wide tablet", platform: "android", row: libraryAutohide, shown: 0, wide: true },
            ]
        }

        function test_platformDefaults(data) {
            Harness.setPlatformName(data.platform)
            Harness.setReturn("QtHandler.isWideDevice", data.wide === true)
            compare(show(data.row).picker.segmentSelected, data.shown)
            compare(Harness.calls("QtHandler.isWideDevice").length, data.wide === undefined ? 0 : 1)
        }

        // A hidden row reads again when it is shown: a value changed meanwhile shows.
        function test_readsWhenShownAgain() {
            var row = show(topBar)
            compare(row.picker.segmentSelected, 0)
            host.visible = false
            store["topBarUIStyle"] = 5
            compare(row.picker.segmentSelected, 0, "a hidden row does not read")
            host.visible = true
            compare(row.picker.segmentSelected, 5)
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings").length, 0)
        }

        function test_layout_data() {
            return [
                { tag: "compact 400", scale: 1, width: 400, row: defaultEditor, height: 80, label: [12, 0, 376, 32], picker: [12, 32, 376, 48], align: Text.AlignBottom },
                { tag: "compact 496", scale: 1, width: 496, row: defaultEditor, height: 80, label: [12, 0, 472, 32], picker: [12, 32, 472, 48], align: Text.AlignBottom },
                { tag: "wide 497", scale: 1, width: 497, row: defaultEditor, height: 48, label: [12, 0, 166, 48], picker: [190, 0, 295, 48], align: Text.AlignVCenter },
                { tag: "wide 500", scale: 1, width: 500, row: defaultEditor, height: 48, label: [12, 0, 167, 48], picker: [191, 0, 297, 48], align: Text.AlignVCenter },
                { tag: "wide 503", scale: 1, width: 503, row: defaultEditor, height: 48, label: [12, 0, 168, 48], picker: [192, 0, 299, 48], align: Text.AlignVCenter },
                { tag: "wide 600", scale: 1, width: 600, row: defaultEditor, height: 48, label: [12, 0, 200, 48], picker: [224, 0, 364, 48], align: Text.AlignVCenter },
                { tag: "six segments wide", scale: 1, width: 600, row: inspectorStyle, height: 96, label: [12, 0, 200, 48], picker: [224, 0, 364, 96], align: Text.AlignVCenter },
                { tag: "six segments compact", scale: 1, width: 496, row: inspectorStyle, height: 128, label: [12, 0, 472, 32], picker: [12, 32, 472, 96], align: Text.AlignBottom },
                { tag: "eight segments wide", scale: 1, width: 600, row: nextActions, height: 96, label: [12, 0, 200, 48], picker: [224, 0, 364, 96], align: Text.AlignVCenter },
                { tag: "eight segments compact", scale: 1, width: 496, row: byDuration, height: 128, label: [12, 0, 472, 32], picker: [12, 32, 472, 96], align: Text.AlignBottom },
                { tag: "s1.5 wide", scale: 1.5, width: 900, row: defaultEditor, height: 72, label: [18, 0, 300, 72], picker: [336, 0, 546, 72], align: Text.AlignVCenter },
                { tag: "s2 compact 992", scale: 2, width: 992, row: defaultEditor, height: 160, label: [24, 0, 944, 64], picker: [24, 64, 944, 96], align: Text.AlignBottom },
                { tag: "s2 wide 993", scale: 2, width: 993, row: inspectorStyle, height: 192, label: [24, 0, 331, 96], picker: [379, 0, 590, 192], align: Text.AlignVCenter },
            ]
        }

        function test_layout(data) {
            host.width = data.width
            var row = show(data.row, { pixelScaleFactor: data.scale })
            compare(row.height, data.height)
            compare(row.labelFontSize, Math.floor(17 * data.scale))
            compare(row.hidpi, data.scale < 2 ? "" : "@2x")
            var label = findChild(row, "settingsLabel")
            compare([label.x, label.y, label.width, label.height], data.label)
            compare(findChild(row, "settingsLabelTitle").verticalAlignment, data.align)
            var area = row.controlArea
            compare([area.x, area.y, area.width, area.height], data.picker)
            compare([row.picker.width, row.picker.height], [area.width, area.height])
        }

        // Pointer input on the row outside the picker stops at the row, except on macOS.
        function test_pointerOnTheRow_data() {
            return [ { tag: "windows", platform: "windows", shield: true }, { tag: "osx", platform: "osx", shield: false } ]
        }

        function test_pointerOnTheRow(data) {
            Harness.setPlatformName(data.platform)
            var row = show(defaultEditor)
            compare(row.propagateMouseEvents, !data.shield)
            compare(row.children[0].visible, data.shield)
        }
    }
}
