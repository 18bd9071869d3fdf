import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.0
import com.brindlewax.XATheme 1.0
import "DeckViews"
import "../"
import "DropListJS.js" as DropList

// The scene that fills the main window: the scrolling map with its keys, drops and mouse areas,
// the filter-bar side bar and the bars and docks around it. Native code finds the items by
// object name and calls their functions by name, so names and parameter counts are fixed.
Item {
    id: mapLayoutItem
    objectName: "mapLayoutItem"

    LoggingCategory {
        id: lcMapContainer
        name: "plumdeck.qml.mapcontainer"
        defaultLogLevel: LoggingCategory.Warning
    }
    // The category is usable only once the scene is complete; earlier lines are dropped.
    property bool traceReady_: false
    function trace_() {
        if (traceReady_)
            console.debug(lcMapContainer, Array.prototype.slice.call(arguments).join(" "))
    }

    readonly property string platformOS_: XATheme.platformOS
    readonly property bool mobileOS_: platformOS_ === "android" || platformOS_ === "ios"

    // Scale, fonts and environment
    property real pixelScaleFactor: typeof qtPixelScaleFactor !== "undefined" ? qtPixelScaleFactor : 1
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int infoLabelFontBaseSize: 24 * pixelScaleFactor
    property int frameLabelFontSize: platformOS_ === "ios" ? layoutFontBaseSize + 3 * pixelScaleFactor
                                   : platformOS_ === "android" ? layoutFontBaseSize + 1 * pixelScaleFactor
                                   : layoutFontBaseSize
    property font frameLabelFont: XATheme.lightFont(frameLabelFontSize)
    property font infoLabelFont: XATheme.thinFont(infoLabelFontBaseSize)
    property int leftNavOverlayHeaderFontSize: 15 * pixelScaleFactor
    property font leftNavOverlayHeaderFont: XATheme.lightFont(leftNavOverlayHeaderFontSize)
    property int statusBarTopInset: platformOS_ === "ios" ? Screen.height - Screen.desktopAvailableHeight : 0
    property bool showOverlayOnStartup: typeof qtShowOverlayOnStartup !== "undefined" ? qtShowOverlayOnStartup : false

    // Layout thresholds and modes
    property int wideLayoutThreshold: 460 * pixelScaleFactor
    property bool runsOnTinyScreen: (platformOS_ === "windows" || platformOS_ === "osx") ? false
                                    : (width <= wideLayoutThreshold || height <= wideLayoutThreshold)
    property bool showNavigationBarForInspectors: runsOnTinyScreen || mobileOS_
    property bool leftNavIsOverlay: (platformOS_ === "osx" || platformOS_ === "windows" || platformOS_ === "winrt") ? false
                                    : platformOS_ !== "ios"
    property bool leftNavIsSlideIn: platformOS_ === "ios"
    property int rightNavIsStaticThreshold: 700 * pixelScaleFactor
    property bool rightNavIsStatic: platformOS_ === "ios" ? width > rightNavIsStaticThreshold : true
    property bool desktopStyle: (platformOS_ === "osx" || platformOS_ === "windows" || platformOS_ === "winrt") ? true
                                : platformOS_ !== "android" && platformOS_ !== "ios"
    property bool optimizeForTouch: mobileOS_
    property int compactStyleThreshold: 600 * pixelScaleFactor

    // Sizes
    property int ribbonBarHeight: mapExtRibbonBar.implicitHeight
    property int actionBarHeight: (platformOS_ === "osx" || platformOS_ === "windows" || platformOS_ === "winrt") ? 36 * pixelScaleFactor
                                  : platformOS_ === "ios" ? 44 * pixelScaleFactor : 48 * pixelScaleFactor
    property int inspectorWidth: width > 412 * pixelScaleFactor ? 380 * pixelScaleFactor : width - 12 * pixelScaleFactor
    property int detailsInspectorWidth: {
        if (platformOS_ === "windows" || platformOS_ === "osx")
            return 300 * pixelScaleFactor
        var w = 400 * pixelScaleFactor
        if (rightNavIsStatic)
            return width - w < width / 2 ? 320 * pixelScaleFactor : w
        return w > width - 20 * pixelScaleFactor ? width - 20 * pixelScaleFactor : w
    }
    property int taskDetailsPickerX: mapSideBarRight.x + 6 * pixelScaleFactor
    readonly property bool desktopOS_: platformOS_ === "osx" || platformOS_ === "windows" || platformOS_ === "winrt"
    property int deckHeaderHeight_: (desktopOS_ ? 36 : platformOS_ === "android" ? 48 : platformOS_ === "ios" ? 44 : 24)
                                    * pixelScaleFactor
    // The settings overlays start below the bars, or under the status bar where they carry a navigation bar.
    property int settingsOverlayTop_: showNavigationBarForInspectors ? statusBarTopInset
                                      : (ribbonBarVisible ? mapExtRibbonBar.height : 0)
                                        + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                                        + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
    property int floatingButtonMiniSize: 40 * pixelScaleFactor
    property int floatingButtonDefaultSize: 56 * pixelScaleFactor

    // Dock and ribbon switches, written by the map controller
    property bool ribbonBarVisible: true
    property bool projectDockVisible: typeof qtEnableInlineSidebars !== "undefined" && qtEnableInlineSidebars
                                      && typeof qtProjectDockVisible !== "undefined" ? qtProjectDockVisible : false
    property bool calendarDockVisible: typeof qtEnableInlineSidebars !== "undefined" && qtEnableInlineSidebars
                                       && typeof qtCalendarDockVisible !== "undefined" ? qtCalendarDockVisible : false

    // Style inputs, written by the map controller
    property bool inspectorDarkUIStyle: false
    property bool filterBarDarkUIStyle: false
    property bool topBarDarkUIStyle: false
    property bool actionBarDarkUIStyle: false
    property int inspectorSolidBackgroundColor_: 0
    property int filterBarSolidBackgroundColor_: 0
    property int topBarSolidBackgroundColor_: 0
    property int actionBarSolidBackgroundColor_: 0
    property int ribbonBarSolidBackgroundColor_: 0
    property int inspectorBackgroundSemiTransparentAlpha_: 192
    property int filterBarBackgroundSemiTransparentAlpha_: 192
    property int ribbonBarBackgroundSemiTransparentAlpha_: 192
    property int topBarBackgroundSemiTransparentAlpha_: 192
    property int actionBarBackgroundSemiTransparentAlpha_: 192

    // Colours
    property color lightBackgroundColor: "#f6f6fa"
    property color darkBackgroundColor: "#252525"
    property color windowTitleBarColor: mobileOS_ ? "#252525" : (menu_content_.uiStyle === 1 ? "#252525" : "#d2cfd2")
    property color tinyScreenNavBarColor: lightBackgroundColor
    property color navBarColor: barBackgroundColor(inspectorSolidBackgroundColor_, inspectorDarkUIStyle,
                                                   inspectorBackgroundSemiTransparentAlpha_, true, "#eaffffff")
    property color navBarLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color navBarLabelInvertedColor: inspectorDarkUIStyle ? "black" : "white"
    property color filterBarExpandedBackgroundColor: barBackgroundColor(filterBarSolidBackgroundColor_, filterBarDarkUIStyle,
                                                                        filterBarBackgroundSemiTransparentAlpha_, false)
    property color topBarExpandedBackgroundColor: barBackgroundColor(topBarSolidBackgroundColor_, topBarDarkUIStyle,
                                                                     topBarBackgroundSemiTransparentAlpha_, false)
    property color actionBarExpandedBackgroundColor: barBackgroundColor(actionBarSolidBackgroundColor_, actionBarDarkUIStyle,
                                                                        actionBarBackgroundSemiTransparentAlpha_, false)
    property color inspectorExpandedBackgroundColor: barBackgroundColor(inspectorSolidBackgroundColor_, inspectorDarkUIStyle,
                                                                        inspectorBackgroundSemiTransparentAlpha_, true)
    property color inspectorCollapsedBackgroundColor: inspectorExpandedBackgroundColor
    property color divisionLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color frameLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color outerDivisionLineColor: menu_content_.uiStyle === 0 ? "#7f7f7f" : menu_content_.uiStyle === 1 ? "#252525" : "#909090"
    property color assistantShadeOverlayColor: mobileOS_ ? "#c2000000" : "#a2000000"
    property color contentShadeOverlayColor: mobileOS_ ? "#78000000" : "#a0000000"
    property color popoverShadeOverlayColor: mobileOS_ ? "#78000000" : platformOS_ === "winrt" ? "transparent" : "#10000000"
    property color floatingActionButtonColor: "#4167c7"
    property color floatingActionButtonPressedColor: "#2147a7"
    property color floatingActionButtonLightColor: "#6086e6"

    // Frozen glass
    property bool leftSideBarFrozenGlasEffectEnabled: filterBarSolidBackgroundColor_ !== 1 && filterBarSolidBackgroundColor_ !== 2
    property bool topSideBarFrozenGlasEffectEnabled: topBarSolidBackgroundColor_ !== 1 && topBarSolidBackgroundColor_ !== 2
    property bool bottomSideBarFrozenGlasEffectEnabled: actionBarSolidBackgroundColor_ !== 1 && actionBarSolidBackgroundColor_ !== 2
    property bool rightSideBarFrozenGlasEffectEnabled: inspectorSolidBackgroundColor_ !== 1 && inspectorSolidBackgroundColor_ !== 2
    property bool ribbonBarFrozenGlasEffectEnabled: mobileOS_ ? true
                                                    : ribbonBarSolidBackgroundColor_ !== 1 && ribbonBarSolidBackgroundColor_ !== 2
    property bool calendarSideBarFrozenGlasEffectEnabled: mobileOS_
    property int frozenGlassEffectRadius_: 32 * pixelScaleFactor
    property real frozenGlassEffectTaskOpacity_: mobileOS_ ? 0.42 : 0.52
    // The blur hides detail, so the captures may be smaller than the bars they lie under, and the
    // blur is worked out at their size. The wallpaper is soft already and keeps nothing a quarter
    // size loses once blurred; the tasks' sharp edges need the half.
    property real frozenGlassTextureScale_: 0.5
    property real frozenGlassWallpaperScale_: 0.25
    function glassTextureSize_(w, h, scale) {
        if (scale === undefined)
            scale = frozenGlassTextureScale_
        return Qt.size(Math.max(1, Math.ceil(w * scale)), Math.max(1, Math.ceil(h * scale)))
    }
    // Tasks pass under the bars only with glass on both the top and the bottom bars; otherwise the
    // map clips and the task layers are off.
    readonly property bool tasksReachUnderBars_: topSideBarFrozenGlasEffectEnabled && bottomSideBarFrozenGlasEffectEnabled
    // While the map scrolls the task captures hold still, each of them would draw the whole map
    // again every frame; they catch up once it has settled. Meanwhile the map clips too: over a
    // wallpaper the opaque glass hides whatever it draws under the bars.
    property bool mapScrolling_: false
    Timer {
        id: mapScrollSettle_
        interval: 120
        onTriggered: mapScrolling_ = false
    }
    function mapScrolled_() {
        mapScrolling_ = true
        mapScrollSettle_.restart()
    }
    // Each task capture draws with a renderer of its own, told of every node of the rows made and
    // let go under the map; with OpenGL it frees the records of those let go only when it draws,
    // and their pages from the end only. Over a long scroll they would pile up (some 4 KB a row),
    // so the captures catch up now and then while the map scrolls; a capture whose glass is off is
    // not made at all.
    Timer {
        id: mapScrollCatchUp_
        interval: 1000
        repeat: true
        running: mapScrolling_
        onTriggered: {
            var captures = [mapExtRibbonBarTasksCapture_, actionBarTasksCapture_, mapSideBarRightTasksCapture_]
            for (var i = 0; i < captures.length; ++i) {
                if (captures[i].item)
                    captures[i].item.scheduleUpdate()
            }
        }
    }
    property int visibleBarsHeight_: (ribbonBarVisible ? mapExtRibbonBar.height : 0)
                                     + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                                     + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
    // Background captures are not live: they are taken again when the wallpaper changes.
    function refreshGlassBackgrounds_() {
        var sources = [mapSideBarLeftEffectSource_, mapExtRibbonBarBackgroundEffectSource_, actionBarBackgroundEffectSource_,
                       mapSideBarRightBackgroundEffectSource_, calendarDockEffectSource_]
        for (var i = 0; i < sources.length; ++i)
            sources[i].scheduleUpdate()
    }

    // Drops and counters
    property bool acceptDrop: true
    property bool isValidDropTarget: true
    property int itemInboxCount: 0

    property alias uiStylePicker: uiStylePickerLoader_.item
    // The task inspector's pop-overs, null until made.
    readonly property Item taskReviewPicker: taskReviewPickerLoader_.item
    readonly property Item taskRepeatPicker: taskRepeatPickerLoader_.item
    readonly property Item taskContextPicker: taskContextPickerLoader_.item
    readonly property Item taskDurationPicker: taskDurationPickerLoader_.item
    readonly property Item taskProtectionPicker: taskProtectionPickerLoader_.item
    readonly property Item taskProjectPicker: taskProjectPickerLoader_.item
    // The sharing pop-over, null until made.
    readonly property Item cloudSharePicker: cloudSharePickerLoader_.item
    // The sharing page the controller chose before that pop-over was made: it opens on it.
    property string pendingCloudSharePage: ""
    property alias uiStyle: menu_content_.uiStyle
    property alias ribbonBarShowExpanded: mapExtRibbonBar.showRibbonExpanded

    signal updateWindowTitleBarRequested()

    // One colour rule for every bar: 2 transparent, 1 solid, otherwise the semi-transparent form.
    function barBackgroundColor(index, dark, alpha, solidOnTinyScreen, lightSemiTransparent) {
        if (index === 2)
            return "transparent"
        var solid = index === 1 || (solidOnTinyScreen && runsOnTinyScreen)
        if (dark)
            return solid ? darkBackgroundColor : XATheme.addAlphaToColor(darkBackgroundColor, alpha)
        if (solid)
            return lightBackgroundColor
        return lightSemiTransparent !== undefined ? lightSemiTransparent : XATheme.addAlphaToColor(lightBackgroundColor, alpha)
    }

    onHeightChanged: autoHideRibbonUI()
    onWidthChanged: fitDocks_(calendarDock_)
    onProjectDockVisibleChanged: {
        trace_("onProjectDockVisibleChanged to " + projectDockVisible)
        fitDocks_(projectDock_)
    }
    onCalendarDockVisibleChanged: fitDocks_(calendarDock_)
    onWindowTitleBarColorChanged: {
        trace_("MapExtContainer windowTitleBarColor " + windowTitleBarColor + " style " + uiStyle)
        updateWindowTitleBarRequested()
    }
    Component.onCompleted: {
        traceReady_ = true
        trace_("MapExtContainer onCompleted")
        adjustMapWidth()
        // The keys act from the start, before any click: the task list holds the focus.
        mapContainer.forceActiveFocus()
    }

    function adjustMapWidth() {
        trace_("MapExtContainer adjustMapWidth " + width)
        if (typeof QtHandler !== "undefined" && QtHandler)
            QtHandler.mapSizeChanged()
    }
    function adjustMapHeight() {
        trace_("MapExtContainer adjustMapHeight " + height)
    }

    // A press on empty map space: close pickers, clear the selection, open the menu on a right
    // press at (x, y) in map container coordinates, and give the keyboard back to the map.
    function handleMapPress(button, x, y) {
        QtHandler.closeAllPickers(0, true)
        QtHandler.deselectAll()
        if (button === Qt.RightButton)
            QtHandler.showContextMenu(x, y, 0, 0)
        QtHandler.setFocus()
    }

    // Scrolls the map while a drag moves within 20 px (scaled) of the visible part's top or
    // bottom edge, by the pointer's depth inside that band; never past the content's end.
    function dragAutoScroll(dragY) {
        var margin = 20 * pixelScaleFactor
        var scrollTop = flickableItem.contentY
        var scrollHeight = mapScrollView.height
        if (dragY < scrollTop + margin) {
            var depth = Math.max(0, dragY - scrollTop)
            flickableItem.contentY = Math.max(0, flickableItem.contentY - (margin - depth))
        }
        if (dragY > scrollTop + scrollHeight - margin) {
            var step = dragY - (scrollTop + scrollHeight - margin)
            var bottom = Math.max(0, flickableItem.contentHeight - flickableItem.height)
            flickableItem.contentY = Math.min(bottom, Math.max(flickableItem.contentY, flickableItem.contentY + step))
        }
    }

    readonly property var outlookMailFormats_: ["RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem",
        "FileGroupDescriptor", "FileGroupDescriptorW", "FileContents", "Object Descriptor"]

    // Hands a drop to the first matching drop slot of the controller; true when one took it.
    function dispatchDrop(drop) {
        var x = drop.x
        var y = drop.y
        var has = function(format) { return drop.formats.indexOf(format) >= 0 }
        var data = function(format) { return drop.getDataAsString(format) }
        if (has("quillcrest/aiitems_id")) {
            QtHandler.dropItemOnMap(x, y, drop.source, data("quillcrest/aiitems_id"),
                                    data("quillcrest/drag/source/aiprojects_uid"))
        } else if (has("quillcrest/aicontexts_uid")) {
            QtHandler.dropContextOnMap(x, y, data("quillcrest/aicontexts_uid"))
        } else if (has("quillcrest/aiprojects_uid")) {
            QtHandler.dropProjectOnMap(x, y, data("quillcrest/aiprojects_uid"))
        } else if (has("quillcrest/aicalendar_entry_notes")) {
            QtHandler.dropXACALOnMap(x, y, data("quillcrest/aicalendar_entry_notes"),
                                     data("application/x-brindlewax-url-name-list"))
        } else if (outlookMailFormats_.every(function(f) {
                       return has("application/x-qt-windows-mime;value=\"" + f + "\"") })) {
            trace_("OUTLOOK MAIL DROP")
            QtHandler.dropOutlookMailOnMap(x, y)
        } else if (has("xa-uidcount")) {
            var count = data("xa-uidcount")
            var uidcount = parseInt(count)
            var uids = DropList.listedTaskUIDs(drop, uidcount)
            QtHandler.dropMultiSelectionUIDsOnMap(x, y, count, uids)
        } else if (has("application/x-brindlewax-url-name-list")) {
            QtHandler.dropURLOnMap(x, y, data("text/uri-list"), data("application/x-brindlewax-url-name-list"),
                                   "", "", data("text/plain"))
        } else if (has("text/uri-list")) {
            QtHandler.dropURLOnMap(x, y, data("text/uri-list"), data("application/x-brindlewax-url-name-list"),
                                   "", "", data("application/x-brindlewax-public-url-name"))
        } else if (has("application/x-brindlewax-promised-file-urls")) {
            QtHandler.dropPromisedFileOnMap(x, y, data("application/x-brindlewax-promised-file-url-count"),
                                            data("application/x-brindlewax-promised-file-content-type"),
                                            data("application/x-brindlewax-promised-file-urls"))
        } else if (drop.keys.indexOf("quillcrest/aiitems_id") > -1) {
            // A dragged tree-list row: it carries its task on itself, not as data.
            QtHandler.dropItemOnMap(x, y, drop.source, drop.source.myUID, drop.source.myProjectUID)
            drop.source.visible = false
            return false
        } else {
            trace_("DROP IS NOT RECOGNIZED")
            return false
        }
        drop.accept()
        return true
    }

    // The program's key combinations (those the shortcut page and the commands name). The task list
    // runs them first; from any other panel they arrive here unless a text field used the key.
    // True for a combination of Ctrl or Alt (with Shift: every one is taken).
    function commandKey_(event) {
        var mods = event.modifiers
        if (mods === Qt.NoModifier || !((mods & Qt.ControlModifier) || (mods & Qt.AltModifier)))
            return false
        var k = event.key
        if (mods & Qt.ShiftModifier) {
            if (k === Qt.Key_C) QtApplicationHandler.viewToggleCompletedButtonTriggered()
            if (k === Qt.Key_J) QtHandler.addContext()
            if (k === Qt.Key_M) QtHandler.addProject()
            if (k === Qt.Key_N) QtApplicationHandler.duplicate()
            if (k === Qt.Key_T) QtApplicationHandler.viewToggleTaskStructureButtonTriggered()
            if (k === Qt.Key_Z) QtApplicationHandler.redo()
            return true
        }
        var commands = {}
        commands[Qt.Key_1] = function() { QtApplicationHandler.goToInbox() }
        commands[Qt.Key_2] = function() { QtApplicationHandler.goToReviewNextSteps() }
        commands[Qt.Key_3] = function() { QtApplicationHandler.goToProjectDashboard() }
        commands[Qt.Key_4] = function() { QtApplicationHandler.goToReviewDuration() }
        commands[Qt.Key_5] = function() { QtApplicationHandler.goToProjects() }
        commands[Qt.Key_6] = function() { QtApplicationHandler.goToContexts() }
        commands[Qt.Key_7] = function() { QtApplicationHandler.goToCompleted() }
        commands[Qt.Key_8] = function() { QtApplicationHandler.goToTrash() }
        commands[Qt.Key_A] = function() { QtHandler.keysSelectAll() }
        commands[Qt.Key_C] = function() { QtApplicationHandler.copy() }
        commands[Qt.Key_D] = function() { QtApplicationHandler.deselectItem() }
        commands[Qt.Key_F] = function() {
            // The search field lies in the scope bar, which a low window shows only on demand.
            if (!mapExtScopeBarFrame_.showPermanently)
                mapExtScopeBarFrame_.showTemporary = true
            QtApplicationHandler.findItem()
        }
        commands[Qt.Key_N] = function() { QtApplicationHandler.addNewItemAsDefault() }
        commands[Qt.Key_P] = function() { QtApplicationHandler.print() }
        commands[Qt.Key_Q] = function() { QtApplicationHandler.quit() }
        commands[Qt.Key_R] = function() { QtApplicationHandler.viewShowRefreshAllTriggered() }
        commands[Qt.Key_T] = function() { QtApplicationHandler.goToReviewNextStepsToday() }
        commands[Qt.Key_V] = function() { QtApplicationHandler.paste() }
        commands[Qt.Key_X] = function() { QtApplicationHandler.cut() }
        commands[Qt.Key_Y] = function() { QtApplicationHandler.redo() }
        commands[Qt.Key_Z] = function() { QtApplicationHandler.undo() }
        commands[Qt.Key_Comma] = function() { QtHandler.showPreferences("") }
        if (!commands[k])
            return false
        commands[k]()
        return true
    }
    // Escape closes the shortcut page, then the backstage; true when it closed one.
    function closeTopPage_() {
        if (helpOverlayLoader_.item) {
            unloadHelpOverlay()
            return true
        }
        if (isRibbonBackstageVisible()) {
            hideRibbonBackstage()
            return true
        }
        return false
    }
    Keys.onPressed: {
        if (event.key === Qt.Key_Escape) {
            event.accepted = closeTopPage_()
            return
        }
        // A text field's own editing keys reach it even where it leaves them unused.
        var focus = Window.activeFocusItem
        var editing = [Qt.Key_A, Qt.Key_C, Qt.Key_V, Qt.Key_X, Qt.Key_Y, Qt.Key_Z]
        if (focus && focus.cursorPosition !== undefined && editing.indexOf(event.key) >= 0)
            return
        if (commandKey_(event))
            event.accepted = true
    }

    // Keys whose holder went away (a pop-over or page closed, a field disabled) go back to the
    // task list, unless something still lies over it. Not while another window has the keys: the
    // field that had them gets them back with the window.
    function giveKeysBackToList_() {
        if (!Window.active)
            return
        // A scope (a loader) that holds the keys itself kept them only because its field went.
        var focus = Window.activeFocusItem
        if (focus && focus !== focusScope_ && focus !== mapLayoutItem && focus !== Window.contentItem
                && !("sourceComponent" in focus) && focus.visible && focus.enabled)
            return
        if (pickerBackgroundOverlay.visible || helpOverlayLoader_.item || isRibbonBackstageVisible()
                || isProjectInspectorVisible() || isContextInspectorVisible() || isDashboardInspectorVisible())
            return
        mapContainer.setFocus()
    }
    // A hidden item keeps the keys it holds: its hiding hands them on too.
    property Item keyHolder_: null
    Connections {
        target: mapLayoutItem.Window.window
        function onActiveFocusItemChanged() {
            keyHolder_ = mapLayoutItem.Window.activeFocusItem
            Qt.callLater(giveKeysBackToList_)
        }
        // Keys that went away while a dialog window had them come back when the window does.
        function onActiveChanged() { Qt.callLater(giveKeysBackToList_) }
    }
    Connections {
        target: keyHolder_
        function onVisibleChanged() { Qt.callLater(giveKeysBackToList_) }
    }

    // Closes the first open one of the backstage, the expanded right side bar and the settings
    // overlays; true when it closed something. Pop-overs are left to the shade.
    function handleBackButtonPressed() {
        trace_("QML MapExtContainer handleBackButtonPressed")
        if (isRibbonBackstageVisible()) {
            trace_("FOUND ribbonBackstage > HIDE")
            hideRibbonBackstage()
            return true
        }
        if (isSideBarRightVisible()) {
            trace_("FOUND sideBarRight > HIDE")
            hideSideBarRight()
            return true
        }
        if (isDashboardInspectorVisible()) {
            trace_("FOUND dashboardInspector > HIDE")
            mapExtDashboardInspector.visible = false
            return true
        }
        if (isContextInspectorVisible()) {
            trace_("FOUND contextInspector > HIDE")
            mapExtCSInspector.visible = false
            return true
        }
        if (isProjectInspectorVisible()) {
            trace_("FOUND projectInspector > HIDE")
            mapExtPSInspector.visible = false
            return true
        }
        return false
    }

    // The fold setting is read once and again when the display settings change, not per resize.
    property bool ribbonHideSettingRead_: false
    property int ribbonHideOnSmallScreen_: 1
    function readRibbonHideSetting_() {
        var fallback = (platformOS_ === "windows" || platformOS_ === "osx") ? 1 : 0
        ribbonHideOnSmallScreen_ = typeof QtPreferencesHandler !== "undefined" && QtPreferencesHandler
                ? QtPreferencesHandler.getIntFromSettings("displayRibbonUIHideOnSmallScreen", fallback) : fallback
        ribbonHideSettingRead_ = true
    }
    function autoHideRibbonUI() {
        if (!ribbonHideSettingRead_)
            readRibbonHideSetting_()
        if (ribbonHideOnSmallScreen_ === 0 && height < 600 * pixelScaleFactor)
            mapExtRibbonBar.showRibbonExpanded = false
    }
    Connections {
        target: typeof QtPreferencesHandler !== "undefined" ? QtPreferencesHandler : null
        function onDisplaySettingsChanged() { readRibbonHideSetting_() }
    }

    // Every pop-over of the scene, the inspector's own pickers and the backstage.
    function hideAllPicker() {
        trace_("MapExtContainer hideAllPicker()")
        hidePopovers_()
        hideRibbonBackstage()
    }
    function hidePopovers_() {
        if (uiStylePickerLoader_.status === Loader.Ready)
            uiStylePicker.visible = false
        if (sbrInspectorLoader_.item)
            sbrInspectorLoader_.item.hideAllPicker()
        latePickerLoaders_().forEach(function(loader) {
            if (loader.item)
                loader.item.visible = false
        })
    }

    // A list picker's choice: closed before the controller acts, so a dialog it opens finds it gone.
    function listPickerChosen_(picker, report) {
        picker.visible = false
        report()
        picker.resetSelection()
    }
    // A fresh highlight: a picker closed without a choice keeps its old one otherwise.
    function openListPicker_(loader, model, selection) {
        var picker = makeLatePicker_(loader)
        if (model !== undefined)
            picker.model = model
        picker.resetSelection()
        if (selection !== undefined)
            picker.setSelectedForIndex(selection)
        picker.visible = true
    }
    // Deck geometry the library deck may not publish yet counts as 0.
    function deckValue_(name) {
        var value = menu_content_[name]
        return typeof value === "number" && !isNaN(value) ? value : 0
    }
    function ribbonPointX_(inset, width) {
        return menu_content_.slideInAdjustX + inset + width / 2
    }

    property string supportPageUrl_: "https://www.brindlewax.com/support.php"
    function openSupportPage_() {
        Qt.openUrlExternally(supportPageUrl_)
    }
    // The authorisation pop-over above the action bar's button (made first, its height places it).
    function showAuthorizePickerAt_(pointX, barY) {
        var picker = makeLatePicker_(authorizePickerLoader_)
        showAuthorizePicker_(pointX, barY - picker.height, 1, barY - picker.height)
    }
    function showAuthorizePicker_(pointX, pointY, direction, y) {
        var picker = makeLatePicker_(authorizePickerLoader_)
        picker.pointToX = pointX
        picker.pointToY = pointY
        picker.direction = direction
        picker.y = y
        picker.message = ""
        picker.authenticationLevel = QtHandler.libraryAuthenticationLevel()
        picker.visible = true
        // The password goes into its field, never to the tasks beneath.
        picker.activateFocus()
    }
    // The page the controller chooses for the sharing pop-over. One not made yet would show its
    // first page when made: the page waits for it.
    function showCloudSharePage(page) {
        if (cloudSharePicker)
            cloudSharePicker.showPage(page)
        else
            pendingCloudSharePage = page
    }
    function showShareOnCloudPicker() {
        var picker = makeLatePicker_(cloudSharePickerLoader_)
        picker.baseEmail = Qt.binding(function() { return QtCloudLoginHandler.baseEmail })
        picker.baseToken = Qt.binding(function() { return QtCloudLoginHandler.baseToken })
        picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
        picker.memberModel = Qt.binding(function() { return QtCloudLoginHandler.memberModel })
        picker.visible = true
    }
    function showCloudLoginPicker_() {
        var picker = makeLatePicker_(cloudLoginPickerLoader_)
        picker.baseEmail = Qt.binding(function() { return QtCloudLoginHandler.baseEmail })
        picker.baseToken = Qt.binding(function() { return QtCloudLoginHandler.baseToken })
        picker.baseLoginMessage = Qt.binding(function() { return QtCloudLoginHandler.baseLoginMessage })
        picker.taskByMailAddress = Qt.binding(function() { return QtCloudLoginHandler.taskByMailAddress })
        picker.invitationModel = Qt.binding(function() { return QtCloudLoginHandler.invitationModel })
        picker.activityModel = Qt.binding(function() { return QtCloudLoginHandler.activityModel })
        picker.syncStatusText = Qt.binding(function() { return mapExtActionBar.cloudSyncProblem })
        picker.showPage("DEFAULT")
        picker.visible = true
        // Signed out, the address is typed into its field, not to the tasks beneath.
        if (!picker.loggedIn)
            picker.initFocus()
        QtCloudLoginHandler.setInvitationModelNeedsRefresh()
        QtCloudLoginHandler.setActivityModelNeedsRefresh()
    }

    // UI style picker: made on first use and kept.
    function loadUIStylePicker() {
        trace_("MapExtContainer loadUIStylePicker()")
        uiStylePickerLoader_.source = "MapExtUIStylePicker.qml"
        uiStylePickerLoader_.visible = true
    }

    // Backstage: built once in the background, then only shown and hidden.
    property string pendingBackstageSettingsSection_: ""
    function preloadRibbonBackstage() {
        trace_("MapExtContainer preloadRibbonBackstage()")
        // Only an empty loader: a backstage opened while it loads stays open.
        if (mapExtRibbonBackstageLoader_.status !== Loader.Null)
            return
        mapExtRibbonBackstageLoader_.visibleOnLoaded = false
        mapExtRibbonBackstageLoader_.source = "RibbonBackstage.qml"
    }
    function loadRibbonBackstage() {
        trace_("MapExtContainer loadRibbonBackstage()")
        mapExtRibbonBackstageLoader_.visibleOnLoaded = true
        mapExtRibbonBackstageLoader_.source = "RibbonBackstage.qml"
    }
    function isRibbonBackstageVisible() {
        return mapExtRibbonBackstageLoader_.visible
    }
    function showRibbonBackstage() {
        if (mapExtRibbonBackstageLoader_.status !== Loader.Ready)
            loadRibbonBackstage()
        mapExtRibbonBackstageLoader_.visible = true
    }
    // A section asked for while the backstage still loads is applied once it is there.
    function showRibbonBackstageSettings(settingsSection) {
        showRibbonBackstage()
        var backstage = mapExtRibbonBackstageLoader_.item
        if (mapExtRibbonBackstageLoader_.status === Loader.Ready && backstage) {
            backstage.preselectSection("SETTINGS")
            backstage.preselectSettingsSection(settingsSection)
        } else {
            pendingBackstageSettingsSection_ = settingsSection
        }
    }
    // Also one still loading: closed now, it must not show itself once it is ready.
    function hideRibbonBackstage() {
        mapExtRibbonBackstageLoader_.visibleOnLoaded = false
        mapExtRibbonBackstageLoader_.visible = false
    }

    // Pop-over anchoring: rows of the task inspector in root coordinates, 0 while none is loaded.
    function inspectorRowTop_(property) {
        var inspector = sbrInspectorLoader_.item
        if (!inspector)
            return 0
        return mapFromItem(inspector, 0, inspector[property]).y
    }
    function getXForInspector() { return mapFromItem(sbrInspectorLoader_, 0, 0).x }
    function getTopForReview() { return inspectorRowTop_("reviewLineY") }
    function getTopForAttachments() { return inspectorRowTop_("attachmentLineY") }
    function getTopForTimeline() { return inspectorRowTop_("timelineLineY") }
    function getTopForSecurity() { return inspectorRowTop_("securityLineY") }
    function getTopForProject() { return inspectorRowTop_("projectLineY") }
    function getTopForContext(contextType) {
        return inspectorRowTop_(contextType !== "" ? "raciLineY" : "contextLineY")
    }
    function getInspectorLabelLineHeight() {
        var inspector = sbrInspectorLoader_.item
        return inspector ? inspector.labelLineHeight : 0
    }

    // Pop-overs not on screen at start are made when first opened: one takes a few milliseconds,
    // all of them together a good part of the start's work, and most are never opened in a
    // session. The task pop-overs come from their own files, the others from components here.
    function latePickerLoaders_() {
        return [ribbonFullMenuPickerLoader_, ribbonTaskStylePickerLoader_, ribbonSortPickerLoader_,
                ribbonTaskFilterPickerLoader_, ribbonAutomatePickerLoader_, ribbonImportPickerLoader_,
                scopeBarPickerLoader_, detailsTaskAutomatePickerLoader_, manageCloudPickerLoader_,
                sortProjectsPickerLoader_, sortContextsPickerLoader_, focusActionPickerLoader_,
                projectsActionPickerLoader_, contextsActionPickerLoader_,
                taskReviewPickerLoader_, taskRepeatPickerLoader_, taskContextPickerLoader_, taskDurationPickerLoader_,
                taskProtectionPickerLoader_, taskProjectPickerLoader_, authorizePickerLoader_, cloudLoginPickerLoader_,
                cloudSharePickerLoader_]
    }
    function startLatePicker_(loader) {
        if (loader.file) {
            loader.source = ""
            loader.source = loader.file
        } else {
            loader.active = false
            loader.active = true
        }
    }
    function makeLatePicker_(loader) {
        if (loader.status !== Loader.Ready)
            startLatePicker_(loader)
        return loader.item
    }
    function pickerShown_(picker) {
        return !!picker && picker.visible
    }

    // The review pop-over serves the review, start and due dates; each refresh is for its own type.
    function showTaskDatePicker_(type, dts) {
        trace_("MapExtContainer show date picker", type)
        var picker = makeLatePicker_(taskReviewPickerLoader_)
        picker.pickerType_ = type
        picker.sqlDTS = dts
        picker.initFromSQLDTS()
        picker.visible = true
    }
    function updateTaskDatePicker_(type, dts) {
        trace_("MapExtContainer update date picker", type, "using", dts)
        if (!pickerShown_(taskReviewPicker) || taskReviewPicker.pickerType_ !== type)
            return
        taskReviewPicker.sqlDTS = dts
        taskReviewPicker.initFromSQLDTS()
    }

    // Right side bar: the controller calls these by name.
    function isSideBarRightVisible() {
        trace_("MapExtContainer isSideBarRightVisible")
        return mapSideBarRight.state === "expanded"
    }
    function showSideBarRight() {
        trace_("MapExtContainer showSideBarRight")
        mapSideBarRight.state = "expanded"
        QtHandler.endEdit(true)
        QtHandler.inspectorStatusChanged(true)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }
    function hideSideBarRight() {
        mapSideBarRight.state = "collapsed"
        QtHandler.endEdit(true)
        QtHandler.inspectorStatusChanged(false)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }
    // A toggle leaves the saved visibility as it was.
    function toggleSideBarRight() {
        mapSideBarRight.state = mapSideBarRight.state === "expanded" ? "collapsed" : "expanded"
        QtHandler.endEdit(true)
        sbrCollapsedFrameHoverMarker.state = "normal"
    }
    function initSideBarRight(visible) {
        trace_("MapExtContainer initSideBarRight", visible)
        trace_("MapExtContainer initSideBarRight inspectorExpandedBackgroundColor", inspectorExpandedBackgroundColor)
        trace_("MapExtContainer initSideBarRight inspectorDarkUIStyle", inspectorDarkUIStyle)
        trace_("MapExtContainer initSideBarRight inspectorSolidBackgroundColor_", inspectorSolidBackgroundColor_)
        mapSideBarRightExpandTransition.enabled = false
        mapSideBarRight.state = visible ? "expanded" : "collapsed"
        mapSideBarRightExpandTransition.enabled = true
        if (visible)
            mapSideBarRight.fillStaleInspector_()
    }
    // The preload builds the inspector in the background; a load finishes it at once.
    function preloadInspector() {
        trace_("MapExtContainer preloadInspector()")
        if (sbrInspectorLoader_.status !== Loader.Ready) {
            trace_("MapExtContainer preloadInspector() sbrInspectorLoader_ start loading")
            sbrInspectorLoader_.asynchronous = true
            sbrInspectorLoader_.source = "MapExtSideBarInspector.qml"
        }
    }
    function loadInspector() {
        trace_("MapExtContainer loadInspector()")
        sbrInspectorLoader_.asynchronous = false
        if (sbrInspectorLoader_.status !== Loader.Ready)
            sbrInspectorLoader_.source = "MapExtSideBarInspector.qml"
        sbrInspectorLoader_.visible = true
    }
    function unloadInspector() {
        sbrInspectorLoader_.visible = false
        sbrInspectorLoader_.source = ""
    }
    // Docks. Side by side they leave the map at least 56: each keeps the width it was given (saved,
    // restored or dragged) as wantedWidth and shows what the window allows of it, so a narrower
    // window narrows them for a while and a wider one gives it back.
    property bool fittingDocks_: false
    function dockTakesRoom_(dock) {
        if (dock === projectDock_)
            return projectDockVisible && !leftNavIsOverlay
        return calendarDockVisible && !(leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic)
    }
    // The room is taken from the first dock, then the other, each down to 200 before below it.
    function fitDocks_(first) {
        if (mapLayoutItem.width <= 0 || fittingDocks_)
            return
        var docks = first === calendarDock_ ? [calendarDock_, projectDock_] : [projectDock_, calendarDock_]
        var shown = docks.map(function(dock) { return dockTakesRoom_(dock) ? dock.wantedWidth : 0 })
        var excess = shown[0] + shown[1] - (mapLayoutItem.width - 56 * pixelScaleFactor)
        for (var pass = 0; pass < 2; ++pass) {
            for (var i = 0; i < 2 && excess > 0; ++i) {
                var cut = Math.min(excess, shown[i] - (pass === 0 ? 200 * pixelScaleFactor : 0))
                if (cut > 0) {
                    shown[i] -= cut
                    excess -= cut
                }
            }
        }
        fittingDocks_ = true
        for (var j = 0; j < 2; ++j)
            docks[j].width = dockTakesRoom_(docks[j]) ? shown[j] : docks[j].wantedWidth
        fittingDocks_ = false
    }
    function dockWidthChanged_(dock) {
        if (fittingDocks_)
            return
        dock.wantedWidth = dock.width
        fitDocks_(dock)
    }
    // Dock backgrounds by library style 0 to 3; an unset or unknown style is a light shade.
    function dockStyleColor_(style, c0, c1, c2, c3) {
        return style === 0 ? c0 : style === 1 ? c1 : style === 2 ? c2 : style === 3 ? c3 : "#30000000"
    }
    function showActionPicker_(loader, list) {
        var picker = makeLatePicker_(loader)
        picker.model = list
        picker.lineCount = picker.model.length
        picker.visible = true
    }
    function endMenuGridEdit(success) {
        trace_("MapExtContainer endMenuGridEdit", success)
        if (success)
            menu_content_.endEdit()
    }

    // A settings overlay opens right of the library dock; where the room there is narrower than the
    // panel it moves over the dock so that none of it lies past the window's right edge.
    function settingsOverlayLeft_(room) {
        return projectDockVisible ? Math.max(0, Math.min(projectDock_.width, room - inspectorWidth)) : 0
    }
    // Over the dock it lies above it; a library that slides in over the content stays on top.
    function settingsOverlayZ_(x) {
        return projectDockVisible && !leftNavIsOverlay && x < projectDock_.width ? projectDock_.z + 1 : 0
    }
    // Settings overlays: at most one shows; native code asks which by its code 1 to 3.
    function isSettingsOverlayVisible() {
        return mapExtPSInspector.visible || mapExtCSInspector.visible || !!mapExtDashboardInspector.visible
    }
    function currentSettingsOverlay() {
        return mapExtPSInspector.visible ? 1 : mapExtCSInspector.visible ? 2 : mapExtDashboardInspector.visible ? 3 : 0
    }
    function hideSettingsOverlays() {
        trace_("QML++ hideSettingsOverlays")
        mapExtPSInspector.visible = false
        mapExtCSInspector.visible = false
        mapExtDashboardInspector.visible = false
    }
    function settingsOverlayVisibilityChanged_(key, visible) {
        trace_("MapExtContainer settings overlay", key, visible)
        if (key === "Project")
            visible ? QtHandler.reloadValuesForProjectSettingsInspector() : QtHandler.projectSettingsInpectorDidHide()
        else if (key === "Context")
            visible ? QtHandler.reloadValuesForContextSettingsInspector() : QtHandler.contextSettingsInpectorDidHide()
        else
            visible ? QtHandler.loadProjectDashboardMenuFromSettings() : QtHandler.dashboardSettingsInpectorDidHide()
    }
    // The overlay that is shown alone hides the other two first, so their hide step runs before its reload.
    function showSettingsOverlay_(overlay) {
        var all = [mapExtPSInspector, mapExtCSInspector, mapExtDashboardInspector]
        for (var i = 0; i < all.length; ++i) {
            if (all[i] !== overlay && all[i].visible)
                all[i].visible = false
        }
        overlay.visible = true
    }
    // A panel is made synchronously on demand: preloads are only ahead of need. Each comes from its
    // own file, so its types are loaded only then and not with the scene.
    function loadSettingsPanel_(loader, file) {
        if (loader.status !== Loader.Ready) {
            loader.asynchronous = false
            loader.source = file
            loader.visible = true
        }
    }
    function preloadSettingsPanel_(loader, file) {
        if (loader.status === Loader.Null) {
            loader.asynchronous = true
            loader.source = file
        }
    }
    function unloadSettingsPanel_(loader) {
        loader.visible = false
        loader.source = ""
    }

    function setProjectSettingsOverlayEnabled(enabled) {
        trace_("QML++ setProjectSettingsOverlayEnabled " + enabled)
        mapExtTopBar.projectActionEnabled = enabled
        if (enabled === false)
            mapExtPSInspector.visible = false
    }
    function setContextSettingsOverlayEnabled(enabled) {
        trace_("QML++ setContextSettingsOverlayEnabled " + enabled)
        mapExtTopBar.contextActionEnabled = enabled
        if (enabled === false)
            mapExtCSInspector.visible = false
    }
    function setDashboardSettingsOverlayEnabled(enabled) {
        trace_("QML++ setDashboardSettingsOverlayEnabled " + enabled)
        mapExtTopBar.dashboardActionEnabled = enabled
        if (enabled === false)
            mapExtDashboardInspector.visible = false
    }
    function toggleProjectSettingsOverlay() {
        trace_("QML++ toggleProjectSettingsOverlay")
        loadProjectInspector()
        mapExtPSInspector.visible = !mapExtPSInspector.visible
    }
    function toggleContextSettingsOverlay() {
        trace_("QML++ toggleContextSettingsOverlay")
        loadContextInspector()
        mapExtCSInspector.visible = !mapExtCSInspector.visible
    }
    function toggleDashboardSettingsOverlay() {
        trace_("QML++ toggleDashboardSettingsOverlay")
        loadDashboardInspector()
        mapExtDashboardInspector.visible = !mapExtDashboardInspector.visible
    }
    // Shown before the preload or after an unload, the overlay still holds its panel.
    function showProjectSettingsOverlay() {
        trace_("QML++ showProjectSettingsOverlay")
        loadProjectInspector()
        showSettingsOverlay_(mapExtPSInspector)
    }
    function showContextSettingsOverlay() {
        trace_("QML++ showContextSettingsOverlay")
        loadContextInspector()
        showSettingsOverlay_(mapExtCSInspector)
    }
    function showDashboardSettingsOverlay() {
        trace_("QML++ showDashboardSettingsOverlay")
        loadDashboardInspector()
        showSettingsOverlay_(mapExtDashboardInspector)
    }
    function isProjectInspectorVisible() { return mapExtPSInspectorLoader_.visible }
    function isContextInspectorVisible() { return mapExtCSInspectorLoader_.visible }
    function isDashboardInspectorVisible() { return mapExtDashboardInspectorLoader_.visible }
    function preloadProjectInspector() { preloadSettingsPanel_(mapExtPSInspectorLoader_, "MapExtProjectSettingsPanel.qml") }
    function preloadContextInspector() { preloadSettingsPanel_(mapExtCSInspectorLoader_, "MapExtContextSettingsPanel.qml") }
    function preloadDashboardInspector() { preloadSettingsPanel_(mapExtDashboardInspectorLoader_, "MapExtDashboardSettingsPanel.qml") }
    function loadProjectInspector() { loadSettingsPanel_(mapExtPSInspectorLoader_, "MapExtProjectSettingsPanel.qml") }
    function loadContextInspector() { loadSettingsPanel_(mapExtCSInspectorLoader_, "MapExtContextSettingsPanel.qml") }
    function loadDashboardInspector() { loadSettingsPanel_(mapExtDashboardInspectorLoader_, "MapExtDashboardSettingsPanel.qml") }
    function unloadProjectInspector() { unloadSettingsPanel_(mapExtPSInspectorLoader_) }
    function unloadContextInspector() { unloadSettingsPanel_(mapExtCSInspectorLoader_) }
    function unloadDashboardInspector() { unloadSettingsPanel_(mapExtDashboardInspectorLoader_) }
    function showFirstRunOverlay() {
        trace_("MapExtContainer showFirstRunOverlay()")
        firstRunOverlayLoader_.source = "MapExtFirstRunOverlay.qml"
        if (firstRunOverlayLoader_.item)
            firstRunOverlayLoader_.item.wideLayoutMode = mapLayoutItem.width > mapLayoutItem.wideLayoutThreshold
                    && mapLayoutItem.height > mapLayoutItem.wideLayoutThreshold
        firstRunOverlayLoader_.visible = true
    }
    function hideFirstRunOverlay() {
        trace_("MapExtContainer hideFirstRunOverlay()")
        firstRunOverlayLoader_.visible = false
        firstRunOverlayLoader_.source = ""
    }
    function loadHelpOverlay() {
        trace_("MapExtContainer loadHelpOverlay()")
        helpOverlayLoader_.helpText = QtHandler.shortCutHelpText()
        helpOverlayLoader_.source = "MapExtHelpOverlay.qml"
        helpOverlayLoader_.visible = true
    }
    function unloadHelpOverlay() {
        trace_("MapExtContainer unloadHelpOverlay()")
        helpOverlayLoader_.visible = false
        helpOverlayLoader_.source = ""
        Qt.callLater(giveKeysBackToList_)
    }

    FocusScope {
        id: focusScope_
        anchors.fill: parent

        Item {
            id: contentArea_
            anchors.fill: parent
            layer.enabled: firstRunOverlayLoader_.visible
            layer.effect: FastBlur { radius: 28 }

            Image {
                id: contentAreaBackgroundImage
                objectName: "contentAreaBackgroundImage"
                // A wallpaper photo takes a good part of the start to decode: the window shows first.
                asynchronous: true
                source: mapBackground.backgroundImage
                fillMode: mapBackground.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
                // A cropped picture never shows more than a screen of it: decoded at that size, a large
                // photo holds a fraction of the memory, in the image and in its texture. Tiles keep
                // their own size. The size is given in the picture's points: an "@2x" file is decoded
                // at twice it.
                readonly property int filePixelRatio_: {
                    var match = /@([1-9])x\.[^\/]*$/.exec(String(source))
                    return match ? Number(match[1]) : 1
                }
                sourceSize: !mapBackground.backgroundRepeat && Screen.width > 0 && Screen.height > 0
                            ? Qt.size(Math.ceil(Screen.width * Screen.devicePixelRatio / filePixelRatio_),
                                      Math.ceil(Screen.height * Screen.devicePixelRatio / filePixelRatio_))
                            : undefined
                visible: mapBackground.backgroundStyle == 2
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: leftNavIsOverlay ? parent.left : (projectDock_.visible ? projectDock_.right : parent.left)
                anchors.right: mobileOS_ ? parent.right : (calendarDock_.visible ? calendarDock_.left : parent.right)
                onStatusChanged: refreshGlassBackgrounds_()
                onPaintedWidthChanged: refreshGlassBackgrounds_()
                onPaintedHeightChanged: refreshGlassBackgrounds_()
                onVisibleChanged: refreshGlassBackgrounds_()
                onFillModeChanged: refreshGlassBackgrounds_()
            }
            Rectangle {
                id: contentAreaBackgroundColor
                objectName: "contentAreaBackgroundColor"
                anchors.fill: contentAreaBackgroundImage
                visible: !contentAreaBackgroundImage.visible
                color: lightBackgroundColor
            }

            Item {
                id: mapBackground
                objectName: "mapBackground"

                property int backgroundStyle: 0
                property string backgroundImage: ""
                property bool backgroundRepeat: true

                anchors.fill: parent
                anchors.topMargin: ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.leftMargin: leftNavIsOverlay ? 0 : (projectDockVisible ? projectDock_.width : 0)
                anchors.rightMargin: (leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic) ? -projectDock_.width
                                     : (calendarDockVisible ? calendarDock_.width : 0)
                anchors.bottomMargin: actionBarHeight

                MouseArea {
                    id: mapBackgroundMouseArea
                    objectName: "mapBackgroundMouseArea"
                    anchors.fill: parent
                    enabled: true
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    onPressed: {
                        trace_("MapExtContainer mapBackgroundMouseArea onPressed")
                        var p = mapContainer.mapFromItem(mapBackgroundMouseArea, mouse.x, mouse.y)
                        handleMapPress(mouse.button, p.x, p.y)
                        mouse.accepted = true
                    }
                }

                Item {
                    id: mapScrollView
                    objectName: "mapScrollView"
                    focus: true

                    property int topInset: y + mapBackground.y
                    property int viewportWidth: width
                    property int viewportHeight: height
                    property int __currentFlickableType: 0
                    property bool __readjustingSize: false

                    signal scrollViewMoved()

                    anchors.top: parent.top
                    anchors.topMargin: (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                                       + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                    anchors.bottom: parent.bottom
                    anchors.left: mapSideBarLeft.visible ? mapSideBarLeft.right : parent.left
                    anchors.right: parent.right
                    // A static side bar takes its width from the list instead of lying over the rows,
                    // as long as the rows keep room for their titles; otherwise it lies over them.
                    anchors.rightMargin: runsOnTinyScreen ? 0
                                         : ((rightNavIsStatic || parent.width > 640 * pixelScaleFactor)
                                            && parent.width - x - mapSideBarRight.width >= 200 * pixelScaleFactor
                                            ? mapSideBarRight.width : 32 * pixelScaleFactor)
                    Keys.enabled: true
                    Keys.forwardTo: [mapDocument]

                    onWidthChanged: {
                        trace_("MapExtContainer onViewportWidthChanged " + width)
                        if (!__readjustingSize)
                            mapLayoutItem.adjustMapWidth()
                    }
                    onHeightChanged: {
                        trace_("MapExtContainer onViewportHeightChanged " + height)
                        if (!__readjustingSize)
                            mapLayoutItem.adjustMapHeight()
                    }

                    function mapX() { trace_("mapX"); return flickableItem.contentX }
                    function mapY() { trace_("mapY"); return flickableItem.contentY }
                    function mapWidth() { trace_("mapWidth"); return flickableItem.contentWidth }
                    function mapHeight() { trace_("mapHeight"); return flickableItem.contentHeight }
                    function mapSetX(offsetX) { trace_("mapSetX"); flickableItem.contentX = offsetX }
                    function mapSetY(offsetY) { trace_("mapSetY"); flickableItem.contentY = offsetY }
                    function mapItemX(itemx) {
                        trace_("mapItemX")
                        return mapFromItem(mapContainer, x, y).x
                    }
                    function mapItemY(itemx) {
                        trace_("mapItemY")
                        return mapFromItem(mapContainer, x, y).y
                    }
                    function setupFlickableForList() {
                        trace_("setupFlickableForList")
                        if (platformOS_ === "osx" || platformOS_ === "windows" || platformOS_ === "winrt")
                            flickableItem.boundsBehavior = Flickable.StopAtBounds
                        else if (mobileOS_)
                            flickableItem.boundsBehavior = Flickable.DragAndOvershootBounds
                        flickableItem.flickableDirection = Flickable.VerticalFlick
                        flickableItem.contentX = 0
                        __currentFlickableType = 0
                    }
                    function setupFlickableForMap() {
                        trace_("setupFlickableForMap")
                        flickableItem.flickableDirection = Flickable.AutoFlickDirection
                        __currentFlickableType = 1
                    }
                    function setupFlickableForDashboard() {
                        trace_("setupFlickableForDashboard")
                        flickableItem.flickableDirection = Flickable.VerticalFlick
                        flickableItem.contentX = 0
                        // Opened, not reloaded: the dashboard starts at its top, not where the list was.
                        if (__currentFlickableType !== 2)
                            flickableItem.contentY = 0
                        __currentFlickableType = 2
                    }
                    function lockFlickable() {
                        trace_("lockFlickable")
                        flickableItem.interactive = false
                    }
                    function unlockFlickable() {
                        trace_("unlockFlickable")
                        flickableItem.interactive = true
                    }

                    Flickable {
                        id: flickableItem
                        objectName: "flickableItem"
                        anchors.fill: parent
                        contentWidth: mapDocument.width
                        contentHeight: mapDocument.height
                        pixelAligned: true
                        clip: !tasksReachUnderBars_ || (mapScrolling_ && contentAreaBackgroundImage.visible)

                        ScrollBar.vertical: XAScrollBar {
                            id: flickableItemVerticalScrollbar_
                            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        }
                        ScrollBar.horizontal: XAScrollBar {
                            id: flickableItemHorzontalScrollbar_
                            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        }

                        rebound: Transition {
                            NumberAnimation { properties: "x,y"; duration: 1000; easing.type: Easing.OutBounce }
                        }

                        onContentXChanged: {
                            trace_("contentX " + contentX)
                            mapScrolled_()
                            if (mapScrollView.__currentFlickableType === 2)
                                contentX = 0
                            if (contentX === 0)
                                trace_(">>>>>>>>>>>>>>>>  GOT ZERO")
                            mapScrollView.scrollViewMoved()
                        }
                        onContentYChanged: {
                            trace_("contentY " + contentY)
                            mapScrolled_()
                            mapScrollView.scrollViewMoved()
                        }
                        onWidthChanged: trace_("flickable width " + width)
                        onHeightChanged: trace_("flickable height " + height)

                        Rectangle {
                            id: mapDocument
                            objectName: "mapDocument"
                            x: 0
                            y: 0
                            width: mapContainer.width + 22 * pixelScaleFactor
                            height: mapContainer.height + 22 * pixelScaleFactor
                            color: "transparent"
                            focus: true

                            onWidthChanged: trace_("mapDocument width " + width)
                            onHeightChanged: trace_("mapDocument height " + height)

                            Keys.enabled: true
                            Keys.onUpPressed: {
                                QtHandler.keysUpPressed(event.modifiers & Qt.ShiftModifier, event.modifiers & Qt.AltModifier)
                                event.accepted = true
                            }
                            Keys.onLeftPressed: {
                                QtHandler.keysUpPressed(event.modifiers & Qt.ShiftModifier, event.modifiers & Qt.AltModifier)
                                event.accepted = true
                            }
                            Keys.onDownPressed: {
                                QtHandler.keysDownPressed(event.modifiers & Qt.ShiftModifier, event.modifiers & Qt.AltModifier)
                                event.accepted = true
                            }
                            Keys.onRightPressed: {
                                QtHandler.keysDownPressed(event.modifiers & Qt.ShiftModifier, event.modifiers & Qt.AltModifier)
                                event.accepted = true
                            }
                            Keys.onEnterPressed: {
                                trace_("QML::Keys -> ENTER")
                                QtHandler.keysEditPressed()
                                event.accepted = true
                            }
                            Keys.onReturnPressed: {
                                trace_("QML::Keys -> RETURN")
                                QtHandler.keysEditPressed()
                                event.accepted = true
                            }
                            Keys.onDeletePressed: {
                                QtHandler.keysDeletePressed()
                                event.accepted = true
                            }
                            Keys.onEscapePressed: {
                                if (!closeTopPage_())
                                    QtHandler.keysEscapePressed()
                                event.accepted = true
                            }
                            Keys.onPressed: {
                                trace_("QML::Keys -> PRESSED " + event.modifiers + " " + event.key)
                                if (event.key === Qt.Key_Back) {
                                    event.accepted = handleBackButtonPressed() ? true : false
                                    return
                                }
                                if (mapWheelScroller_.handleKey(event)) {
                                    event.accepted = true
                                    return
                                }
                                if (commandKey_(event) && (event.modifiers & Qt.ShiftModifier)) {
                                    event.accepted = true
                                    return
                                }
                                if (!event.accepted) {
                                    QtHandler.regularKeyPressed(event.text)
                                    event.accepted = true
                                }
                            }

                            Item {
                                id: mapContainer
                                objectName: "mapContainer"
                                width: 800
                                height: 800
                                focus: true
                                antialiasing: false
                                smooth: false

                                property bool swipeActionOngoing_: false

                                onWidthChanged: trace_("MapContainer NEW WIDTH " + width)
                                onHeightChanged: trace_("MapContainer NEW HEIGHT " + height)

                                function setFocus() {
                                    mapContainer.forceActiveFocus()
                                }
                                function disableDropMode() {
                                    trace_("QML::MapExtContainer::disableDropMode")
                                    acceptDrop = false
                                }
                                function enableDropMode() {
                                    trace_("QML::MapExtContainer::enableDropMode")
                                    acceptDrop = true
                                }

                                DropArea {
                                    id: mapDropArea
                                    objectName: "mapDropArea"
                                    anchors.fill: parent
                                    visible: mapLayoutItem.isValidDropTarget && acceptDrop

                                    onEntered: {
                                        trace_("mapDropArea onEntered " + drag.x + " " + drag.y + " " + drag.formats)
                                        if (!acceptDrop)
                                            return
                                        drag.accept(Qt.MoveAction)
                                        QtHandler.removeDropTargetMarker()
                                        QtHandler.initDropTargetMarker(drag.x, drag.y, drag.source)
                                    }
                                    onPositionChanged: {
                                        if (!acceptDrop)
                                            return
                                        drag.accept(Qt.MoveAction)
                                        // The marker takes the same map coordinate as entering and dropping.
                                        QtHandler.updateDropTargetMarker(drag.x, drag.y, drag.source)
                                        dragAutoScroll(drag.y)
                                    }
                                    onExited: QtHandler.removeDropTargetMarker()
                                    onDropped: {
                                        trace_("QML::MapExtContainer::mapDropArea V4 onDropped " + drop.formats)
                                        QtHandler.removeDropTargetMarker()
                                        if (!acceptDrop)
                                            return
                                        if (dispatchDrop(drop))
                                            trace_("QML::MapExtContainer::mapDropArea V4 onDropped processed.")
                                    }

                                    Rectangle {
                                        anchors.fill: parent
                                        color: "#4000ffff"
                                        visible: QtHandler.featureCheckDebugMode()
                                    }
                                }

                                MouseArea {
                                    id: mapMouseArea
                                    objectName: "mapMouseArea"
                                    anchors.fill: parent
                                    enabled: true
                                    hoverEnabled: true
                                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                                    Keys.enabled: true
                                    Keys.onReturnPressed: trace_("QML::Keys -> KEY PRESS mapMouseArea")
                                    onPressed: {
                                        trace_("QML::MapExtContainer::mapMouseArea onPressed")
                                        handleMapPress(mouse.button, mouse.x, mouse.y)
                                        mouse.accepted = true
                                    }
                                    onClicked: mouse.accepted = true
                                }
                            }
                        }
                    }

                    XAWheelScroller {
                        id: mapWheelScroller_
                        anchors.fill: flickableItem
                        flickable: flickableItem
                        stepSize: 40 * mapLayoutItem.pixelScaleFactor
                    }
                }

                ShaderEffectSource {
                    id: mapSideBarLeftEffectSource_
                    objectName: "mapSideBarLeftEffectSource_"
                    property int topInset: mapSideBarLeft.anchors.topMargin + mapBackground.anchors.topMargin
                    visible: false
                    live: false
                    sourceItem: contentAreaBackgroundImage
                    anchors.top: parent.top
                    anchors.topMargin: mapSideBarLeft.anchors.topMargin
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    width: mapSideBarLeft.width
                    sourceRect: Qt.rect(0, topInset, width, height)
                    textureSize: glassTextureSize_(width, height, frozenGlassWallpaperScale_)
                    onSourceRectChanged: scheduleUpdate()
                }
                FrozenGlassBlur {
                    id: mapSideBarLeftEffect_
                    showsCaptureWithoutBlur: true
                    objectName: "mapSideBarLeftEffect_"
                    source: mapSideBarLeftEffectSource_
                    radius: frozenGlassEffectRadius_
                    workScale: frozenGlassWallpaperScale_
                    anchors.fill: mapSideBarLeftEffectSource_
                    visible: mapSideBarLeft.visible && leftSideBarFrozenGlasEffectEnabled
                }

                Item {
                    id: mapSideBarLeft
                    objectName: "mapSideBarLeft"

                    property int sideBarButtonType: 0
                    property bool isExpandable: true
                    property bool isExpanded: false
                    // The bucket chosen while the bar is not made yet; it opens on it.
                    property int pickerSelection_: -1
                    // The day the list keeps after the bar collapsed on it with no bucket marking it.
                    property string keptDay_: ""

                    visible: false
                    width: (isExpanded ? 224 : 82) * pixelScaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                                       + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left

                    // Few lists show the bar: it is made when first shown.
                    function filterBar_() {
                        filterBarLoader_.active = true
                        return filterBarLoader_.item
                    }
                    function setSideBarPickerSelection(selection) {
                        if (selection >= 0)
                            keptDay_ = ""
                        if (filterBarLoader_.item)
                            filterBarLoader_.item.menuListView.currentIndex = selection
                        else
                            pickerSelection_ = selection
                    }
                    function sideBarPickerSelection() {
                        // None chosen before the bar was made: the controller keeps its own.
                        if (filterBarLoader_.item)
                            return filterBarLoader_.item.menuListView.currentIndex
                        return pickerSelection_ >= 0 ? pickerSelection_ : undefined
                    }
                    function showSideBarLeft(preselection, expandable) {
                        trace_("MapExtContainer showSideBarLeft")
                        var bar = filterBar_()
                        isExpandable = expandable
                        if (!expandable && isExpanded)
                            collapseSideBarLeft()
                        else if (isExpanded && bar.dayPicked && preselection >= 0 && !bucketIsDay_(bar, preselection))
                            // The list shows a bucket other than the day the open calendar holds.
                            bar.calendarPicker.loadNow()
                        visible = true
                        setSideBarPickerSelection(preselection)
                    }
                    // Whether date bucket `index` is the day the calendar holds.
                    function bucketIsDay_(bar, index) {
                        var buckets = bar.bucketModel_()
                        var bucket = index < buckets.length ? buckets[index] : null
                        var day = bar.calendarPicker.selectedDayText()
                        return !!bucket && bucket.action === "DAY" && day !== ""
                               && Qt.formatDate(bucket.start, "yyyy-MM-dd") === day
                    }
                    function hideSideBarLeft() {
                        visible = false
                    }
                    function expandSideBarLeft(animate, dts) {
                        trace_("MapExtContainer expandSideBarLeft")
                        var bar = filterBar_()
                        visible = true
                        isExpanded = true
                        if (animate === false) {
                            bar.initFilterBar(true, dts)
                        } else {
                            bar.expandDTS = dts === undefined ? "" : dts
                            bar.state = "expanded"
                        }
                    }
                    function collapseSideBarLeft() {
                        var bar = filterBar_()
                        visible = true
                        isExpanded = false
                        bar.state = "collapsed"
                    }
                    function toggleSideBarLeftExpandedState() {
                        var bar = filterBar_()
                        visible = true
                        if (isExpanded) {
                            // Collapsed, the bar shows buckets: the list leaves a picked day for
                            // the bucket it marks, and the calendar opens on no day again.
                            var dayPicked = bar.dayPicked
                            var selection = sideBarPickerSelection()
                            collapseSideBarLeft()
                            if (dayPicked && selection >= 0)
                                QtHandler.pickerbarSelectionChanged("", selection)
                            // No bucket marks the day: the list keeps it, and so does the calendar.
                            keptDay_ = dayPicked && selection < 0 ? bar.calendarPicker.selectedDayText() : ""
                        } else {
                            expandSideBarLeft(true, keptDay_)
                        }
                    }

                    Item {
                        id: sblFilterBarFrame
                        visible: true
                        anchors.fill: parent

                        Loader {
                            id: filterBarLoader_
                            objectName: "filterBarLoader_"
                            anchors.fill: parent
                            active: false
                            source: "MapExtSideBarFilterBar.qml"
                            onLoaded: {
                                if (mapSideBarLeft.pickerSelection_ >= 0)
                                    item.menuListView.currentIndex = mapSideBarLeft.pickerSelection_
                                // The controller wrote the bar's style where it found no bar.
                                if (typeof QtHandler !== "undefined" && QtHandler)
                                    QtHandler.loadFilterBarUIStyle()
                            }
                        }
                        Rectangle {
                            width: 1
                            color: mapLayoutItem.divisionLineColor
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                        }
                    }
                }
            }

            // Frozen glass behind the ribbon, scope bar and top bar: the wallpaper, then the map's
            // tasks reaching under the bars, faded.
            ShaderEffectSource {
                id: mapExtRibbonBarBackgroundEffectSource_
                objectName: "mapExtRibbonBarBackgroundEffectSource_"
                property int topInset: 0
                visible: false
                live: false
                sourceItem: contentAreaBackgroundImage
                anchors.top: contentAreaBackgroundImage.top
                anchors.left: contentAreaBackgroundImage.left
                anchors.right: contentAreaBackgroundImage.right
                height: visibleBarsHeight_
                sourceRect: Qt.rect(0, topInset, width, height)
                textureSize: glassTextureSize_(width, height, frozenGlassWallpaperScale_)
                onSourceRectChanged: scheduleUpdate()
            }
            FrozenGlassBlur {
                id: mapExtRibbonBarBackgroundEffect_
                showsCaptureWithoutBlur: true
                objectName: "mapExtRibbonBarBackgroundEffect_"
                source: mapExtRibbonBarBackgroundEffectSource_
                radius: frozenGlassEffectRadius_
                workScale: frozenGlassWallpaperScale_
                anchors.fill: mapExtRibbonBarBackgroundEffectSource_
                visible: ribbonBarFrozenGlasEffectEnabled
            }
            // What a task glass blurs while its capture is not made: it shows nothing then.
            ShaderEffectSource {
                id: glassWithoutCapture_
                visible: false
                width: 1
                height: 1
            }
            // Made only while its glass shows: a capture draws with a renderer of its own that hears
            // of every row made and let go under the map, and lets go of that only when it draws or goes.
            Loader {
                id: mapExtRibbonBarTasksCapture_
                active: ribbonBarFrozenGlasEffectEnabled && tasksReachUnderBars_
                anchors.top: parent.top
                anchors.left: mapExtScopeBarFrame_.left
                anchors.leftMargin: mapSideBarLeft.visible ? mapSideBarLeft.width : 0
                anchors.right: mapExtScopeBarFrame_.right
                height: visibleBarsHeight_
                sourceComponent: ShaderEffectSource {
                    objectName: "mapExtRibbonBarTasksEffectSource_"
                    property int topInset: -height
                    visible: false
                    live: !mapScrolling_
                    sourceItem: mapScrollView
                    sourceRect: Qt.rect(0, topInset, width, height)
                    textureSize: glassTextureSize_(width, height)
                }
            }
            FrozenGlassBlur {
                id: mapExtRibbonBarTasksEffect_
                objectName: "mapExtRibbonBarTasksEffect_"
                source: mapExtRibbonBarTasksCapture_.item ? mapExtRibbonBarTasksCapture_.item : glassWithoutCapture_
                radius: frozenGlassEffectRadius_
                workScale: frozenGlassTextureScale_
                opacity: frozenGlassEffectTaskOpacity_
                anchors.fill: mapExtRibbonBarTasksCapture_
                visible: mapExtRibbonBarTasksCapture_.active
            }

            RibbonBar {
                id: mapExtRibbonBar
                objectName: "mapExtRibbonBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.leftMargin: leftNavIsSlideIn && projectDockVisible ? projectDock_.width : 0
                anchors.right: parent.right
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -projectDock_.width : 0
                height: implicitHeight
                visible: mapLayoutItem.ribbonBarVisible
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                uiStyle: menu_content_.uiStyle
                optimizeForTouch: mapLayoutItem.optimizeForTouch
                ribbonBackgroundColor: mobileOS_ ? topBarExpandedBackgroundColor
                                       : uiStyle === 1 ? "#252525" : platformOS_ === "windows" ? "white" : "#d2cfd2"
                markerIsWhite: mobileOS_ ? !mapExtTopBar.darkColorMode : uiStyle === 1
                projectTitle: mapExtTopBar.projectTitle
                enableSearchButton: mapExtScopeBarFrame_.showPermanently ? mapExtScopeBarFrame_.showTemporary : true

                onToggleSearch: {
                    trace_("MapExtContainer mapExtRibbonBar onToggleSearch")
                    mapExtScopeBar.clearSearch()
                    mapExtScopeBarFrame_.showTemporary = !mapExtScopeBarFrame_.showTemporary
                }
                onToggleInspector: {
                    if (mapExtTopBar.projectActionEnabled)
                        toggleProjectSettingsOverlay()
                    if (mapExtTopBar.contextActionEnabled)
                        toggleContextSettingsOverlay()
                    if (mapExtTopBar.dashboardActionEnabled)
                        toggleDashboardSettingsOverlay()
                }
                onShowBackstage: {
                    trace_("MapExtContainer mapExtRibbonBar onShowBackstage")
                    showRibbonBackstage()
                }
                onShowLibrary: QtHandler.toggleProjectDockVisible()
                onShowFullMenuPicker: openListPicker_(ribbonFullMenuPickerLoader_, QtHandler.tabBarMenuPickerList(),
                                                      selectedTab - 1)
                onShowTaskStylePicker: openListPicker_(ribbonTaskStylePickerLoader_, QtHandler.taskStylePickerList(),
                                                       QtHandler.taskStylePickerSelection())
                onShowSortPicker: openListPicker_(ribbonSortPickerLoader_, undefined, QtHandler.sortTasksPickerSelection())
                onShowTaskFilterPicker: openListPicker_(ribbonTaskFilterPickerLoader_, undefined,
                                                        QtHandler.taskFilterPickerSelection())
                onShowAutomatePicker: makeLatePicker_(ribbonAutomatePickerLoader_).visible = true
                onShowImportPicker: makeLatePicker_(ribbonImportPickerLoader_).visible = true
                onShowAuthorizePicker: showAuthorizePicker_(ribbonPointX_(ribbonAuthorizeInset, ribbonAuthorizeWidth),
                                                            y + height, 0, y + height)
                onShowHelp: mapLayoutItem.loadHelpOverlay()
                onShowManageCloudPicker: {
                    var picker = makeLatePicker_(manageCloudPickerLoader_)
                    picker.pointToX = ribbonPointX_(ribbonManageCloudInset, ribbonManageCloudWidth)
                    picker.pointToY = y + height
                    picker.direction = 0
                    picker.y = y + height
                    picker.visible = true
                }
            }
            Item {
                id: mapExtScopeBarFrame_
                objectName: "mapExtScopeBarFrame_"
                property bool showPermanently: mobileOS_ ? false : mapLayoutItem.height > compactStyleThreshold
                property bool showTemporary: false
                anchors.top: parent.top
                anchors.topMargin: ribbonBarVisible ? mapExtRibbonBar.height : 0
                anchors.left: parent.left
                anchors.leftMargin: leftNavIsSlideIn && projectDockVisible ? projectDock_.width
                                    : leftNavIsOverlay ? 0 : projectDockVisible ? projectDock_.width : 0
                anchors.right: parent.right
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -projectDock_.width
                                     : mobileOS_ ? 0 : calendarDockVisible ? calendarDock_.width : 0
                height: (optimizeForTouch ? 38 : desktopStyle ? 24 : 34) * pixelScaleFactor
                visible: showPermanently || showTemporary

                MapExtScopeBar {
                    id: mapExtScopeBar
                    objectName: "mapExtScopeBar"
                    anchors.fill: parent
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    desktopStyle: mapLayoutItem.desktopStyle
                    optimizeForTouch: mapLayoutItem.optimizeForTouch
                    uiStyle: menu_content_.uiStyle
                    backgroundColor: mobileOS_ ? "transparent"
                                     : uiStyle === 0 ? lightBackgroundColor : uiStyle === 1 ? darkBackgroundColor
                                     : platformOS_ === "osx" ? "#d2cfd2" : "#ededed"
                    onShowScopePicker: openListPicker_(scopeBarPickerLoader_, QtHandler.scopePickerList())
                }
            }
            Item {
                id: mapSideBarTop
                objectName: "mapSideBarTop"
                anchors.top: mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.bottom
                             : mapExtRibbonBar.visible ? mapExtRibbonBar.bottom : parent.top
                anchors.left: mapExtScopeBarFrame_.left
                anchors.right: mapExtScopeBarFrame_.right
                height: mapExtTopBar.implicitHeight

                MapExtTopBar {
                    id: mapExtTopBar
                    objectName: "mapExtTopBar"
                    anchors.fill: parent
                    showCompact: !mapExtRibbonBar.showRibbonExpanded
                    uiStyle: menu_content_.uiStyle
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    optimizeForTouch: mapLayoutItem.optimizeForTouch
                    backgroundColor: topBarExpandedBackgroundColor
                    darkColorMode: !topBarDarkUIStyle
                    projectActionDisplayed: mapExtPSInspector.visible
                    contextActionDisplayed: mapExtCSInspector.visible
                    dashboardActionDisplayed: mapExtDashboardInspector.visible
                    onProjectSettingsClicked: toggleProjectSettingsOverlay()
                    onContextSettingsClicked: toggleContextSettingsOverlay()
                    onDashboardSettingsClicked: toggleDashboardSettingsOverlay()
                }
                Rectangle {
                    height: 1
                    color: mapLayoutItem.divisionLineColor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                }
            }

            ShaderEffectSource {
                id: actionBarBackgroundEffectSource_
                objectName: "actionBarBackgroundEffectSource_"
                property int topInset: mapExtActionBar.y
                visible: false
                live: false
                sourceItem: contentAreaBackgroundImage
                anchors.left: parent.left
                anchors.leftMargin: mapExtActionBar.anchors.leftMargin
                anchors.bottom: parent.bottom
                width: mapExtActionBar.width
                height: mapExtActionBar.height
                sourceRect: Qt.rect(0, topInset, mapExtActionBar.width, mapExtActionBar.height)
                textureSize: glassTextureSize_(width, height, frozenGlassWallpaperScale_)
                onSourceRectChanged: scheduleUpdate()
            }
            FrozenGlassBlur {
                id: actionBarBackgroundEffect_
                showsCaptureWithoutBlur: true
                objectName: "actionBarBackgroundEffect_"
                source: actionBarBackgroundEffectSource_
                radius: frozenGlassEffectRadius_
                workScale: frozenGlassWallpaperScale_
                anchors.fill: actionBarBackgroundEffectSource_
                visible: bottomSideBarFrozenGlasEffectEnabled
            }
            // Made only while its glass shows: a capture draws with a renderer of its own that hears
            // of every row made and let go under the map, and lets go of that only when it draws or goes.
            Loader {
                id: actionBarTasksCapture_
                active: bottomSideBarFrozenGlasEffectEnabled && tasksReachUnderBars_
                anchors.left: parent.left
                anchors.leftMargin: mapExtActionBar.anchors.leftMargin + (mapSideBarLeft.visible ? mapSideBarLeft.width : 0)
                anchors.bottom: parent.bottom
                width: mapExtActionBar.width
                height: mapExtActionBar.height
                sourceComponent: ShaderEffectSource {
                    objectName: "actionBarTasksEffectSource_"
                    property int topInset: mapExtActionBar.y - visibleBarsHeight_
                    visible: false
                    live: !mapScrolling_
                    sourceItem: mapScrollView
                    sourceRect: Qt.rect(0, topInset, mapExtActionBar.width, mapExtActionBar.height)
                    textureSize: glassTextureSize_(width, height)
                }
            }
            FrozenGlassBlur {
                id: actionBarTasksEffect_
                objectName: "actionBarTasksEffect_"
                source: actionBarTasksCapture_.item ? actionBarTasksCapture_.item : glassWithoutCapture_
                radius: frozenGlassEffectRadius_
                workScale: frozenGlassTextureScale_
                opacity: frozenGlassEffectTaskOpacity_
                anchors.fill: actionBarTasksCapture_
                visible: actionBarTasksCapture_.active
            }

            ActionBar {
                id: mapExtActionBar
                objectName: "mapExtActionBar"
                anchors.left: parent.left
                anchors.leftMargin: leftNavIsSlideIn && projectDockVisible ? projectDock_.width
                                    : leftNavIsOverlay ? 0 : projectDockVisible ? projectDock_.width : 0
                anchors.right: parent.right
                anchors.rightMargin: leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic ? -projectDock_.width
                                     : calendarDockVisible ? calendarDock_.width : 0
                anchors.bottom: parent.bottom
                height: actionBarHeight
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                _globalFontRenderType: mapLayoutItem.fontRenderType
                backgroundColor: actionBarExpandedBackgroundColor
                darkColorMode: !actionBarDarkUIStyle
                showFloatingButtonAdditions: floatingActionButton.visible && width > wideLayoutThreshold
                floatingButtonLeftInset: floatingActionButton.anchors.leftMargin
                floatingButtonRightInset: floatingActionButton.anchors.leftMargin + floatingActionButton.width
                cloudSyncPullBacklog: 0
                cloudSyncPushBacklog: 0
                clip: true
                uiStyle: menu_content_.uiStyle
                divisionLineColor: mapLayoutItem.divisionLineColor

                onShowUIStylePicker: {
                    trace_("MapExtContainer onShowUIStylePicker")
                    loadUIStylePicker()
                    uiStylePicker.dtsUIStyle = QtHandler.uiStyle()
                    uiStylePicker.visible = true
                }
                onShowCloudLoginPicker: {
                    trace_("MapExtContainer onShowCloudLoginPicker")
                    showCloudLoginPicker_()
                }
                onShowCloudSharePicker: showShareOnCloudPicker()
                onShowAuthorizePicker: showAuthorizePickerAt_(
                                           menu_content_.slideInAdjustX + x + authorizeButtonInset + authorizeButtonWidth / 2, y)
            }
            Rectangle {
                id: floatingActionButton
                objectName: "floatingActionButton"
                property int baseSize: (platformOS_ === "osx" || platformOS_ === "windows" || platformOS_ === "winrt")
                                       ? floatingButtonMiniSize
                                       : mobileOS_ ? floatingButtonDefaultSize
                                       : runsOnTinyScreen ? floatingButtonMiniSize : floatingButtonDefaultSize
                anchors.left: mapExtActionBar.left
                anchors.leftMargin: Math.floor((mapExtActionBar.width - baseSize) / 2)
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * pixelScaleFactor
                width: baseSize
                height: baseSize
                radius: baseSize
                z: runsOnTinyScreen ? 0 : 1000
                // A settings panel reaches down over the bar: the button would lie on its controls.
                visible: !mapExtPSInspector.visible && !mapExtCSInspector.visible && !mapExtDashboardInspector.visible
                color: floatingActionButtonColor
                border.width: 1
                border.color: mapExtActionBar.borderLineColor

                Rectangle {
                    color: "white"
                    height: 2 * pixelScaleFactor
                    width: Math.floor(parent.width * 0.64)
                    anchors.centerIn: parent
                }
                Rectangle {
                    color: "white"
                    width: 2 * pixelScaleFactor
                    height: Math.floor(parent.width * 0.64)
                    anchors.centerIn: parent
                }
                MouseArea {
                    objectName: "floatingActionButtonArea"
                    anchors.fill: parent
                    onPressed: floatingActionButton.color = floatingActionButtonPressedColor
                    onReleased: floatingActionButton.color = floatingActionButtonColor
                    onClicked: QtHandler.qmlAddTopLevelButtonPressed()
                }
            }

            ShaderEffectSource {
                id: mapSideBarRightBackgroundEffectSource_
                objectName: "mapSideBarRightBackgroundEffectSource_"
                visible: false
                live: false
                enabled: rightSideBarFrozenGlasEffectEnabled
                sourceItem: contentAreaBackgroundImage
                anchors.top: parent.top
                anchors.topMargin: mapSideBarRight.anchors.topMargin
                anchors.right: parent.right
                anchors.rightMargin: mapSideBarRight.anchors.rightMargin
                width: mapSideBarRight.width
                height: mapSideBarRight.height
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - mapSideBarRight.width, mapSideBarRight.anchors.topMargin,
                                    mapSideBarRight.width, mapSideBarRight.height)
                textureSize: glassTextureSize_(width, height, frozenGlassWallpaperScale_)
                onSourceRectChanged: scheduleUpdate()
            }
            FrozenGlassBlur {
                id: mapSideBarRightBackgroundEffect_
                showsCaptureWithoutBlur: true
                objectName: "mapSideBarRightBackgroundEffect_"
                source: mapSideBarRightBackgroundEffectSource_
                radius: frozenGlassEffectRadius_
                workScale: frozenGlassWallpaperScale_
                anchors.fill: mapSideBarRightBackgroundEffectSource_
                visible: rightSideBarFrozenGlasEffectEnabled
            }
            // Made only while its glass shows: a capture draws with a renderer of its own that hears
            // of every row made and let go under the map, and lets go of that only when it draws or goes.
            Loader {
                id: mapSideBarRightTasksCapture_
                active: rightSideBarFrozenGlasEffectEnabled && tasksReachUnderBars_
                anchors.top: parent.top
                anchors.topMargin: mapSideBarRight.anchors.topMargin
                anchors.right: parent.right
                anchors.rightMargin: mapSideBarRight.anchors.rightMargin
                width: mapSideBarRight.width
                height: mapSideBarRight.height
                sourceComponent: ShaderEffectSource {
                    objectName: "mapSideBarRightTasksEffectSource_"
                    property int topInset: 0
                    visible: false
                    live: !mapScrolling_
                    sourceItem: mapScrollView
                    sourceRect: Qt.rect(contentAreaBackgroundImage.width - mapSideBarRight.width, topInset,
                                        mapSideBarRight.width, mapSideBarRight.height)
                    textureSize: glassTextureSize_(width, height)
                }
            }
            FrozenGlassBlur {
                id: mapSideBarRightTasksEffect_
                objectName: "mapSideBarRightTasksEffect_"
                source: mapSideBarRightTasksCapture_.item ? mapSideBarRightTasksCapture_.item : glassWithoutCapture_
                radius: frozenGlassEffectRadius_
                workScale: frozenGlassTextureScale_
                opacity: frozenGlassEffectTaskOpacity_
                anchors.fill: mapSideBarRightTasksCapture_
                visible: mapSideBarRightTasksCapture_.active
            }
            Item {
                id: mapSideBarRight
                objectName: "mapSideBarRight"
                state: "collapsed"
                width: 32 * pixelScaleFactor
                visible: (platformOS_ === "osx" || platformOS_ === "windows" || platformOS_ === "winrt") ? true
                         : (runsOnTinyScreen ? state == "expanded" : true)
                anchors.top: parent.top
                anchors.topMargin: runsOnTinyScreen ? (platformOS_ === "ios" ? statusBarTopInset : 0)
                                   : (mapExtRibbonBar.visible ? mapExtRibbonBar.height : 0)
                                     + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                                     + (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                anchors.bottom: runsOnTinyScreen ? parent.bottom : mapExtActionBar.top
                anchors.right: parent.right
                anchors.rightMargin: (leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic) ? -projectDock_.width
                                     : (calendarDockVisible ? calendarDock_.width : 0)
                // Between the library and the calendar of a small window there is less room than it
                // takes: it lies over the library then, not half beneath it.
                z: settingsOverlayZ_(x)

                // The frozen glass stays beneath the library: there the library's rows would show
                // through the bar.
                Rectangle {
                    objectName: "sbrBackdropOverDock_"
                    anchors.fill: parent
                    visible: mapSideBarRight.z > 0
                    color: Qt.rgba(inspectorExpandedBackgroundColor.r, inspectorExpandedBackgroundColor.g,
                                   inspectorExpandedBackgroundColor.b, 1)
                }

                // A selection that arrives while the bar is collapsed is filled in when it is shown:
                // arrow steps through a long list then cost no inspector fill each.
                property bool inspectorStale_: false
                // Set while a fill runs, so the inspector's own refresh on showing does not repeat it.
                property bool inspectorFilling_: false

                function fillInspector_() {
                    inspectorStale_ = false
                    inspectorFilling_ = true
                    QtHandler.loadInspectorValues()
                    sbrInspectorLoader_.visible = true
                    inspectorFilling_ = false
                }
                function fillStaleInspector_() {
                    if (inspectorStale_ && !noSelectionLabel.visible)
                        fillInspector_()
                }

                function setSelectionCount(count, readonly) {
                    trace_("MapExtContainer setSelectionCount: " + count)
                    if (readonly === true) {
                        inspectorStale_ = false
                        noSelectionLabel.visible = true
                        noSelectionLabel.text = qsTr("Project is read-only.")
                        navBarShareButton.visible = true
                        navBarAutomateButton.visible = true
                        sbrInspectorLoader_.visible = false
                    } else if (count === 0) {
                        inspectorStale_ = false
                        noSelectionLabel.visible = true
                        navBarShareButton.visible = false
                        navBarAutomateButton.visible = false
                        noSelectionLabel.text = qsTr("No item selected.") + "<br>"
                                + (mobileOS_ ? qsTr("Tap to hide.") : qsTr("Click to hide."))
                        sbrInspectorLoader_.visible = false
                    } else if (count === 1) {
                        noSelectionLabel.visible = false
                        navBarShareButton.visible = true
                        navBarAutomateButton.visible = true
                        if (state === "expanded") {
                            fillInspector_()
                        } else {
                            // Shown only once filled, so expanding does not first show the old task.
                            inspectorStale_ = true
                            sbrInspectorLoader_.visible = false
                        }
                    } else if (count > 1) {
                        inspectorStale_ = false
                        noSelectionLabel.visible = true
                        noSelectionLabel.text = qsTr("Multiple items selected.")
                        navBarShareButton.visible = false
                        navBarAutomateButton.visible = false
                        sbrInspectorLoader_.visible = false
                    }
                }
                function finishAnimation() {
                    sbrLabel.visible = true
                    sbrNavigationBarLabel.visible = true
                    if (inspectorStale_ && !noSelectionLabel.visible)
                        fillInspector_()
                    else
                        sbrInspectorLoader_.visible = !noSelectionLabel.visible
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    preventStealing: true
                    propagateComposedEvents: false
                    onPressed: trace_("QML::MapExtContainer::mapSideBarRight onPressed")
                    onWheel: wheel.accepted = true
                }

                Rectangle {
                    id: sbrCollapsedFrame
                    objectName: "sbrCollapsedFrame"
                    anchors.fill: parent
                    visible: true
                    color: inspectorCollapsedBackgroundColor

                    Rectangle {
                        id: sbrCollapsedFrameHoverMarker
                        objectName: "sbrCollapsedFrameHoverMarker"
                        state: "normal"
                        color: state === "highlighted" ? (inspectorDarkUIStyle ? "#33ffffff" : "#14000000") : "transparent"
                        radius: 2
                        width: sbrCollapsedFrameLabel.height
                        height: sbrCollapsedFrameLabel.width + 16 * pixelScaleFactor
                        anchors.centerIn: parent
                    }
                    Text {
                        id: sbrCollapsedFrameLabel
                        objectName: "sbrCollapsedFrameLabel"
                        text: qsTr("Task Details Inspector")
                        textFormat: Text.PlainText
                        rotation: -90
                        smooth: false
                        font: frameLabelFont
                        color: navBarLabelColor
                        renderType: fontRenderType
                        anchors.centerIn: parent
                    }
                    Rectangle {
                        width: 1
                        color: divisionLineColor
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                    }
                    MouseArea {
                        id: sbrCollapsedMouseArea
                        objectName: "sbrCollapsedMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: sbrCollapsedFrameHoverMarker.state = "highlighted"
                        onExited: sbrCollapsedFrameHoverMarker.state = "normal"
                        onPressed: trace_("QML::MapExtContainer::sbrCollapsedFrame onPressed")
                        onClicked: {
                            trace_("QML::MapExtContainer::sbrCollapsedFrame onClicked")
                            showSideBarRight()
                        }
                    }
                }

                Item {
                    id: sbrExpandedFrame
                    objectName: "sbrExpandedFrame"
                    anchors.fill: parent
                    visible: false

                    MapExtContainerOverlayBackground {
                        id: sbrExpandedNavigationBar
                        objectName: "sbrExpandedNavigationBar"
                        property bool displayedAsOverlay: runsOnTinyScreen
                        property int barButtonInset: (mobileOS_ || platformOS_ === "winrt") ? 4 * mapLayoutItem.pixelScaleFactor
                                                                                              : 2 * mapLayoutItem.pixelScaleFactor
                        property int barButtonWidth: (mobileOS_ || platformOS_ === "winrt") ? 42 * mapLayoutItem.pixelScaleFactor
                                                                                             : 28 * mapLayoutItem.pixelScaleFactor
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.right: parent.right
                        height: (mobileOS_ ? 38 : 32) * mapLayoutItem.pixelScaleFactor
                        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                        color: inspectorExpandedBackgroundColor
                        borderColor: runsOnTinyScreen ? divisionLineColor : "transparent"
                        borderWidth: 1
                        _topLeftRadius: displayedAsOverlay ? (platformOS_ === "osx" ? 3 : platformOS_ === "ios" ? 9 : 0)
                                                             * mapLayoutItem.pixelScaleFactor : 0

                        MouseArea {
                            anchors.fill: parent
                            onPressed: trace_("QML::MapExtContainer::sbrExpandedNavigationBar onPressed")
                            onClicked: hideSideBarRight()
                        }
                        Item {
                            id: navBarShareButton_
                            objectName: "navBarShareButton_"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: sbrExpandedNavigationBar.barButtonWidth
                            visible: sbrExpandedNavigationBar.width > 96 * mapLayoutItem.pixelScaleFactor
                            Image {
                                id: navBarShareButton
                                objectName: "navBarShareButton"
                                width: 20 * pixelScaleFactor
                                height: 20 * pixelScaleFactor
                                anchors.left: parent.left
                                anchors.leftMargin: 12 * pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                source: inspectorDarkUIStyle ? "qrc:/IC2/icons2/ToolbarShareButtonWhite20px" + hidpi + ".png"
                                                             : "qrc:/IC2/icons2/ToolbarShareButton20px" + hidpi + ".png"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: QtHandler.qmlShareCurrentTaskButtonPressed()
                            }
                        }
                        Item {
                            id: navBarAutomateButton_
                            objectName: "navBarAutomateButton_"
                            anchors.left: navBarShareButton_.right
                            anchors.leftMargin: sbrExpandedNavigationBar.barButtonInset
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            width: sbrExpandedNavigationBar.barButtonWidth
                            visible: sbrExpandedNavigationBar.width > 96 * mapLayoutItem.pixelScaleFactor
                            Image {
                                id: navBarAutomateButton
                                objectName: "navBarAutomateButton"
                                width: 20 * pixelScaleFactor
                                height: 20 * pixelScaleFactor
                                anchors.left: parent.left
                                anchors.leftMargin: 12 * pixelScaleFactor
                                anchors.verticalCenter: parent.verticalCenter
                                source: inspectorDarkUIStyle ? "qrc:/AX/ToolbarAutomateWhite20px" + hidpi + ".png"
                                                             : "qrc:/AX/ToolbarAutomateBlack20px" + hidpi + ".png"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: {
                                    QtHandler.endEdit(true)
                                    makeLatePicker_(detailsTaskAutomatePickerLoader_).visible = true
                                }
                            }
                        }
                        Text {
                            id: sbrNavigationBarLabel
                            objectName: "sbrNavigationBarLabel"
                            text: qsTr("Task Details")
                            textFormat: Text.PlainText
                            smooth: false
                            color: sbrCollapsedFrameLabel.color
                            font: frameLabelFont
                            renderType: Text.NativeRendering
                            anchors.centerIn: parent
                        }
                        Image {
                            id: navigationBarRightButton
                            objectName: "navigationBarRightButton"
                            width: 32 * pixelScaleFactor
                            height: 22 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            source: inspectorDarkUIStyle ? "pics/RightArrowWhite" + hidpi + ".png"
                                                         : "pics/RightArrowGray" + hidpi + ".png"
                        }
                        Rectangle {
                            height: 1
                            color: frameLineColor
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                        }
                    }

                    Rectangle {
                        id: sbrContentFrame
                        objectName: "sbrContentFrame"
                        anchors.fill: parent
                        anchors.topMargin: sbrExpandedNavigationBar.height
                        color: sbrExpandedNavigationBar.color

                        Item {
                            id: sbrLabel
                            objectName: "sbrLabel"
                            anchors.fill: parent
                            Text {
                                id: noSelectionLabel
                                objectName: "noSelectionLabel"
                                text: ""
                                textFormat: Text.StyledText
                                maximumLineCount: 4
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                color: inspectorDarkUIStyle ? "white" : "black"
                                font: infoLabelFont
                                renderType: fontRenderType
                                smooth: true
                                anchors.fill: parent
                                anchors.margins: 12 * pixelScaleFactor
                            }
                            MapExtInspectorInlineMouseArea {
                                anchors.fill: parent
                                onSwipedRight: {
                                    if (mobileOS_)
                                        hideSideBarRight()
                                }
                                onClicked: hideSideBarRight()
                            }
                        }
                        Loader {
                            id: sbrInspectorLoader_
                            objectName: "sbrInspectorLoader_"
                            anchors.fill: parent
                            asynchronous: false
                            onStatusChanged: {
                                if (status === Loader.Null)
                                    trace_("MapExtContainer sbrInspectorLoader_ status Null")
                                else if (status === Loader.Ready)
                                    trace_("MapExtContainer sbrInspectorLoader_ status Ready")
                                else if (status === Loader.Loading)
                                    trace_("MapExtContainer sbrInspectorLoader_ status Loading")
                                else if (status === Loader.Error)
                                    trace_("MapExtContainer sbrInspectorLoader_ status Error")
                            }
                            onLoaded: {
                                trace_("MapExtContainer sbrInspector Loaded.")
                                QtHandler.loadInspectorUIStyle()
                            }
                        }
                    }
                    Rectangle {
                        width: 1
                        color: divisionLineColor
                        anchors.left: parent.left
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.topMargin: sbrExpandedNavigationBar.displayedAsOverlay ? sbrExpandedNavigationBar.height : 0
                    }
                }

                states: [
                    State {
                        name: "collapsed"
                        PropertyChanges { target: sbrCollapsedFrame; visible: true }
                        PropertyChanges { target: sbrExpandedFrame; visible: false }
                        PropertyChanges { target: mapSideBarRight; width: 32 * pixelScaleFactor }
                    },
                    State {
                        name: "expanded"
                        PropertyChanges { target: sbrCollapsedFrame; visible: false }
                        PropertyChanges { target: sbrExpandedFrame; visible: true }
                        PropertyChanges { target: mapSideBarRight; width: detailsInspectorWidth }
                    }
                ]
                // The controller skips the width steps of a transition and measures once at its end.
                transitions: [
                    Transition {
                        id: mapSideBarRightExpandTransition
                        from: "collapsed"
                        to: "expanded"
                        SequentialAnimation {
                            ScriptAction { script: QtHandler.setSideBarTransitionRunning(true) }
                            PropertyAction { target: sbrInspectorLoader_; property: "visible"; value: false }
                            PropertyAction { target: sbrLabel; property: "visible"; value: false }
                            PropertyAction { target: sbrNavigationBarLabel; property: "visible"; value: false }
                            NumberAnimation { target: mapSideBarRight; property: "width"; duration: 120; easing.type: Easing.InQuad }
                            ScriptAction {
                                script: {
                                    QtHandler.setSideBarTransitionRunning(false)
                                    mapLayoutItem.adjustMapWidth()
                                    mapSideBarRight.finishAnimation()
                                }
                            }
                        }
                    },
                    Transition {
                        from: "expanded"
                        to: "collapsed"
                        SequentialAnimation {
                            ScriptAction { script: QtHandler.setSideBarTransitionRunning(true) }
                            PropertyAction { target: sbrCollapsedMouseArea; property: "enabled"; value: false }
                            NumberAnimation { target: mapSideBarRight; property: "width"; duration: 120; easing.type: Easing.OutQuad }
                            ScriptAction {
                                script: {
                                    QtHandler.setSideBarTransitionRunning(false)
                                    mapLayoutItem.adjustMapWidth()
                                    sbrCollapsedMouseArea.enabled = true
                                }
                            }
                        }
                    }
                ]
            }
            ShaderEffectSource {
                id: calendarDockEffectSource_
                objectName: "calendarDockEffectSource_"
                property int topInset: calendarDock_.anchors.topMargin + mapSideBarTop.height
                visible: false
                live: false
                sourceItem: contentAreaBackgroundImage
                anchors.top: parent.top
                anchors.topMargin: calendarDock_.anchors.topMargin + mapSideBarTop.height
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: calendarDock_.width
                sourceRect: Qt.rect(contentAreaBackgroundImage.width - width, topInset, width, height)
                textureSize: glassTextureSize_(width, height, frozenGlassWallpaperScale_)
                onSourceRectChanged: scheduleUpdate()
            }
            FrozenGlassBlur {
                id: calendarDockEffect_
                showsCaptureWithoutBlur: true
                objectName: "calendarDockEffect_"
                source: calendarDockEffectSource_
                radius: frozenGlassEffectRadius_
                workScale: frozenGlassWallpaperScale_
                anchors.fill: calendarDockEffectSource_
                visible: calendarDockVisible && calendarSideBarFrozenGlasEffectEnabled
            }
            Item {
                id: calendarDock_
                objectName: "calendarDock_"
                anchors.top: parent.top
                anchors.topMargin: (ribbonBarVisible ? mapExtRibbonBar.height : 0)
                                   + (mapExtScopeBarFrame_.visible && mobileOS_ ? mapExtScopeBarFrame_.height : 0)
                anchors.right: parent.right
                anchors.rightMargin: (leftNavIsSlideIn && projectDockVisible && !rightNavIsStatic) ? -projectDock_.width : 0
                anchors.bottom: parent.bottom
                property real wantedWidth: 240 * pixelScaleFactor
                width: 240 * pixelScaleFactor
                visible: calendarDockVisible
                opacity: calendarDockVisible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                onWidthChanged: dockWidthChanged_(calendarDock_)

                // The deck is made when the dock first shows, then kept: the dock starts hidden where no
                // calendar is reached. The controller writes its values here (as "calendar_content_")
                // whether or not the deck is made yet; the deck takes them when it is.
                Loader {
                    id: calendar_content_
                    objectName: "calendar_content_"
                    property bool globalEventStoreEnabled: false
                    property int uiStyle: mobileOS_ ? 1 : menu_content_.uiStyle
                    property int uiSize: 0
                    readonly property bool shown_: calendarDockVisible
                    property bool made_: false
                    anchors.fill: parent
                    active: made_ || shown_
                    onShown_Changed: if (shown_) made_ = true
                    Component.onCompleted: made_ = shown_
                    source: "MapExtCalendarDeck.qml"
                }
                Rectangle {
                    id: calendarDock_Resizer_
                    objectName: "calendarDock_Resizer_"
                    property bool inResize: false
                    width: 1 * pixelScaleFactor
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.topMargin: desktopOS_ ? 0 : mapExtTopBar.height
                    anchors.bottom: parent.bottom
                    color: mobileOS_ ? mapLayoutItem.divisionLineColor : mapLayoutItem.outerDivisionLineColor
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: desktopOS_
                        onEntered: cursorShape = Qt.SizeHorCursor
                        onExited: {
                            if (!calendarDock_Resizer_.inResize)
                                cursorShape = Qt.ArrowCursor
                        }
                        onPressed: {
                            trace_("QML::MapExtContainer::calendarDock_Resizer_ onPressed")
                            calendarDock_Resizer_.inResize = true
                        }
                        // The grip is the dock's left edge: moving left widens the dock.
                        onPositionChanged: {
                            var w = calendarDock_.width
                            if (calendarDock_Resizer_.inResize && mouse.x !== 0)
                                w = calendarDock_.width - mouse.x
                            if (w > 200 * pixelScaleFactor) {
                                calendarDock_.width = w
                                calendarDock_.wantedWidth = calendarDock_.width
                            }
                        }
                        onReleased: {
                            cursorShape = Qt.ArrowCursor
                            calendarDock_Resizer_.inResize = false
                            QtHandler.saveCalendarDockWidth(Math.round(calendarDock_.width / pixelScaleFactor))
                        }
                    }
                }
            }
            Rectangle {
                id: inspectorBackgroundOverlay
                objectName: "inspectorBackgroundOverlay"
                color: popoverShadeOverlayColor
                visible: mapExtPSInspector.visible || mapExtCSInspector.visible || mapExtDashboardInspector.visible
                anchors.fill: platformOS_ === "ios" ? parent : mapBackground
                anchors.bottomMargin: -actionBarHeight
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    propagateComposedEvents: false
                    enabled: parent.visible
                    preventStealing: visible
                    onWheel: wheel.accepted = true
                    onPressed: {
                        trace_("QML::MapExtContainer::inspectorBackgroundOverlay onPressed")
                        mapExtPSInspector.visible = false
                        mapExtCSInspector.visible = false
                        mapExtDashboardInspector.visible = false
                    }
                }
            }
            Item {
                id: mapExtPSInspector
                objectName: "mapExtPSInspector"
                visible: false
                width: inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: settingsOverlayLeft_(parent.width)
                z: settingsOverlayZ_(x)
                anchors.top: parent.top
                anchors.topMargin: settingsOverlayTop_
                anchors.bottom: parent.bottom
                onVisibleChanged: settingsOverlayVisibilityChanged_("Project", visible)

                // Made when the overlay first shows on a small screen, then kept.
                Loader {
                    id: mapExtPSInspectorNavigationBar
                    objectName: "mapExtPSInspectorNavigationBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: showNavigationBarForInspectors
                    height: (mobileOS_ ? 42 : 32) * pixelScaleFactor
                    active: visible
                    onLoaded: active = true
                    sourceComponent: Rectangle {
                        color: mobileOS_ ? lightBackgroundColor : "#f4f2f2f2"
                        Text {
                            id: mapExtPSInspectorNavigationBarLabel
                            objectName: "mapExtPSInspectorNavigationBarLabel"
                            anchors.centerIn: parent
                            text: qsTr("Project Settings")
                            textFormat: Text.PlainText
                            font: mapLayoutItem.frameLabelFont
                            color: sbrCollapsedFrameLabel.color
                            renderType: fontRenderType
                            smooth: false
                        }
                        Image {
                            id: mapExtPSInspectorNavigationBarLeftButton
                            source: "pics/LeftArrowGray" + hidpi + ".png"
                            width: 32 * pixelScaleFactor
                            height: 22 * pixelScaleFactor
                            opacity: 0.4
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Rectangle {
                            color: "#c8c7cc"
                            height: 1
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                        }
                        MouseArea {
                            anchors.fill: parent
                            onPressed: trace_("QML::MapExtContainer::mapExtPSInspectorNavigationBar onPressed")
                            onClicked: {
                                mapExtPSInspector.visible = false
                                unloadProjectInspector()
                            }
                        }
                    }
                }
                Loader {
                    id: mapExtPSInspectorLoader_
                    objectName: "mapExtPSInspectorLoader_"
                    anchors.fill: parent
                    anchors.topMargin: mapExtPSInspectorNavigationBar.visible ? mapExtPSInspectorNavigationBar.height : 0
                    asynchronous: false
                }
                Rectangle {
                    width: 1
                    color: mapLayoutItem.divisionLineColor
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                }
            }
            Item {
                id: mapExtCSInspector
                objectName: "mapExtCSInspector"
                visible: false
                width: inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: settingsOverlayLeft_(parent.width)
                z: settingsOverlayZ_(x)
                anchors.top: parent.top
                anchors.topMargin: settingsOverlayTop_
                anchors.bottom: parent.bottom
                onVisibleChanged: settingsOverlayVisibilityChanged_("Context", visible)

                // Made when the overlay first shows on a small screen, then kept.
                Loader {
                    id: mapExtCSInspectorNavigationBar
                    objectName: "mapExtCSInspectorNavigationBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: showNavigationBarForInspectors
                    height: (mobileOS_ ? 42 : 32) * pixelScaleFactor
                    active: visible
                    onLoaded: active = true
                    sourceComponent: Rectangle {
                        color: mobileOS_ ? lightBackgroundColor : "#f4f2f2f2"
                        Text {
                            id: mapExtCSInspectorNavigationBarLabel
                            objectName: "mapExtCSInspectorNavigationBarLabel"
                            anchors.centerIn: parent
                            text: qsTr("Context Settings")
                            textFormat: Text.PlainText
                            font: mapLayoutItem.frameLabelFont
                            color: sbrCollapsedFrameLabel.color
                            renderType: fontRenderType
                            smooth: false
                        }
                        Image {
                            id: mapExtCSInspectorNavigationBarLeftButton
                            source: "pics/LeftArrowGray" + hidpi + ".png"
                            width: 32 * pixelScaleFactor
                            height: 22 * pixelScaleFactor
                            opacity: 0.4
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Rectangle {
                            color: "#c8c7cc"
                            height: 1
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                        }
                        MouseArea {
                            anchors.fill: parent
                            onPressed: trace_("QML::MapExtContainer::mapExtCSInspectorNavigationBar onPressed")
                            onClicked: {
                                mapExtCSInspector.visible = false
                                unloadContextInspector()
                            }
                        }
                    }
                }
                Loader {
                    id: mapExtCSInspectorLoader_
                    objectName: "mapExtCSInspectorLoader_"
                    anchors.fill: parent
                    anchors.topMargin: mapExtCSInspectorNavigationBar.visible ? mapExtCSInspectorNavigationBar.height : 0
                    asynchronous: false
                }
                Rectangle {
                    width: 1
                    color: mapLayoutItem.divisionLineColor
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                }
            }
            Item {
                id: mapExtDashboardInspector
                objectName: "mapExtDashboardInspector"
                visible: false
                width: inspectorWidth
                anchors.left: parent.left
                anchors.leftMargin: settingsOverlayLeft_(parent.width)
                z: settingsOverlayZ_(x)
                anchors.top: parent.top
                anchors.topMargin: settingsOverlayTop_
                anchors.bottom: parent.bottom
                onVisibleChanged: settingsOverlayVisibilityChanged_("Dashboard", visible)

                // Made when the overlay first shows on a small screen, then kept.
                Loader {
                    id: mapExtDashboardInspectorNavigationBar
                    objectName: "mapExtDashboardInspectorNavigationBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    visible: showNavigationBarForInspectors
                    height: (mobileOS_ ? 42 : 32) * pixelScaleFactor
                    active: visible
                    onLoaded: active = true
                    sourceComponent: Rectangle {
                        color: mobileOS_ ? lightBackgroundColor : "#f4f2f2f2"
                        Text {
                            id: mapExtDashboardInspectorNavigationBarLabel
                            objectName: "mapExtDashboardInspectorNavigationBarLabel"
                            anchors.centerIn: parent
                            text: qsTr("Dashboard Settings")
                            textFormat: Text.PlainText
                            font: mapLayoutItem.frameLabelFont
                            color: sbrCollapsedFrameLabel.color
                            renderType: fontRenderType
                            smooth: false
                        }
                        Image {
                            id: mapExtDashboardInspectorNavigationBarLeftButton
                            source: "pics/LeftArrowGray" + hidpi + ".png"
                            width: 32 * pixelScaleFactor
                            height: 22 * pixelScaleFactor
                            opacity: 0.4
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Rectangle {
                            color: "#c8c7cc"
                            height: 1
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                        }
                        MouseArea {
                            anchors.fill: parent
                            onPressed: trace_("QML::MapExtContainer::mapExtDashboardInspectorNavigationBar onPressed")
                            onClicked: {
                                mapExtDashboardInspector.visible = false
                                unloadDashboardInspector()
                            }
                        }
                    }
                }
                Loader {
                    id: mapExtDashboardInspectorLoader_
                    objectName: "mapExtDashboardInspectorLoader_"
                    anchors.fill: parent
                    anchors.topMargin: mapExtDashboardInspectorNavigationBar.visible ? mapExtDashboardInspectorNavigationBar.height : 0
                    asynchronous: false
                }
                Rectangle {
                    width: 1
                    color: mapLayoutItem.divisionLineColor
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                }
            }
            Rectangle {
                id: projectDockOverlayShade_
                objectName: "projectDockOverlayShade_"
                anchors.fill: parent
                color: contentShadeOverlayColor
                visible: leftNavIsOverlay && projectDock_.visible
                MouseArea {
                    anchors.fill: parent
                    onPressed: trace_("QML::MapExtContainer::projectDockOverlayShade_ onPressed")
                    onClicked: {
                        trace_("QML::MapExtContainer::projectDockOverlayShade_ onClicked")
                        QtHandler.setProjectDockVisible(false)
                    }
                }
            }
            // Made when the overlay library first shows, then kept.
            Loader {
                width: 16 * pixelScaleFactor
                anchors.left: projectDock_.right
                anchors.top: projectDock_.top
                anchors.bottom: projectDock_.bottom
                active: leftNavIsOverlay && projectDock_.visible
                onLoaded: active = true
                sourceComponent: LinearGradient {
                    id: projectDockOverlayShadow_
                    objectName: "projectDockOverlayShadow_"
                    start: Qt.point(0, 0)
                    end: Qt.point(width, 0)
                    visible: leftNavIsOverlay && projectDock_.visible
                    gradient: Gradient {
                        GradientStop { position: 0.0; color: "#48000000" }
                        GradientStop { position: 1.0; color: "#00000000" }
                    }
                }
            }
            Rectangle {
                id: projectDock_
                objectName: "projectDock_"
                property color textInNavBarColor: "white"
                property bool whiteIconColorInNavBar: leftNavIsOverlay || leftNavIsSlideIn

                anchors.top: parent.top
                anchors.topMargin: (leftNavIsOverlay || leftNavIsSlideIn) ? 0 : (ribbonBarVisible ? mapExtRibbonBar.height : 0)
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                property real wantedWidth: 240 * pixelScaleFactor
                width: 240 * pixelScaleFactor
                visible: projectDockVisible
                opacity: projectDockVisible ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                color: {
                    var style = menu_content_.uiStyle
                    if ((leftNavIsOverlay || leftNavIsSlideIn) && style >= 0 && style <= 3)
                        return ["#f0f0f0", "#161616", "#e6e8f2", lightBackgroundColor][style]
                    if (platformOS_ === "osx" && (style === 0 || style === 1))
                        return "transparent"
                    return dockStyleColor_(style, "#30ffffff", "#303d4b", "#e6e8f2", lightBackgroundColor)
                }
                onWidthChanged: {
                    trace_("projectDock_ width changed to " + width)
                    dockWidthChanged_(projectDock_)
                }

                Rectangle {
                    id: menu_content_overlay_header_
                    objectName: "menu_content_overlay_header_"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    height: mapExtRibbonBar.implicitHeightTabBar + statusBarTopInset
                    visible: leftNavIsOverlay || leftNavIsSlideIn
                    color: mobileOS_ ? floatingActionButtonPressedColor : floatingActionButtonColor

                    // Its stripes, title and buttons are made when the header first shows (the
                    // overlay and slide-in layouts), then kept.
                    Loader {
                        anchors.fill: parent
                        active: leftNavIsOverlay || leftNavIsSlideIn
                        onLoaded: active = true
                        sourceComponent: Item {
                            Component.onCompleted: pinstripeCanvas.requestPaint()

                            Canvas {
                                id: pinstripeCanvas
                                property color stripeColor: mobileOS_ ? projectDock_.textInNavBarColor : floatingActionButtonLightColor
                                property int stripeWidth: 1
                                property int stripeSpacing: 8 * pixelScaleFactor
                                anchors.fill: parent
                                opacity: 0.18
                                visible: !((leftNavIsOverlay || leftNavIsSlideIn)
                                           && (menu_content_.uiStyle === 2 || menu_content_.uiStyle === 3))
                                onVisibleChanged: {
                                    if (visible)
                                        requestPaint()
                                }
                                onPaint: {
                                    var n = (width + height) / stripeSpacing + 12
                                    var ctx = getContext("2d")
                                    ctx.lineWidth = stripeWidth
                                    ctx.strokeStyle = stripeColor
                                    ctx.clearRect(0, 0, width, height)
                                    var x = 0
                                    var y = 0
                                    for (var i = 0; i < n; ++i) {
                                        ctx.moveTo(0, y)
                                        ctx.lineTo(x, 0)
                                        ctx.stroke()
                                        x += stripeSpacing
                                        y += stripeSpacing
                                    }
                                }
                            }
                            MenuInlineMouseArea {
                                anchors.fill: parent
                                onClicked: QtHandler.setProjectDockVisible(false)
                                onSwipedLeft: QtHandler.setProjectDockVisible(false)
                            }
                            Item {
                                id: menu_content_overlay_header_title_frame_
                                anchors.fill: parent
                                anchors.topMargin: statusBarTopInset
                                Image {
                                    width: 32 * pixelScaleFactor
                                    height: 22 * pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.leftMargin: 12 * pixelScaleFactor
                                    anchors.verticalCenter: parent.verticalCenter
                                    source: projectDock_.whiteIconColorInNavBar ? "pics/LeftArrowWhite" + hidpi + ".png"
                                                                                : "pics/LeftArrowGray" + hidpi + ".png"
                                }
                                Text {
                                    anchors.fill: parent
                                    text: "PLUMDECK"
                                    textFormat: Text.PlainText
                                    color: projectDock_.textInNavBarColor
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font: mapLayoutItem.leftNavOverlayHeaderFont
                                    renderType: fontRenderType
                                }
                                Rectangle {
                                    id: edit_button_
                                    objectName: "edit_button_"
                                    width: 64 * pixelScaleFactor
                                    height: 32 * pixelScaleFactor
                                    anchors.right: parent.right
                                    anchors.rightMargin: 8 * pixelScaleFactor
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: "transparent"
                                    radius: 3
                                    smooth: false
                                    border.width: 1
                                    border.color: projectDock_.textInNavBarColor
                                    scale: edit_button_ma_.pressed ? 1.2 : 1.0
                                    visible: !menu_content_.inImplicitEditMode && menu_content_.selectedTab !== 0
                                    Text {
                                        anchors.fill: parent
                                        text: menu_content_.inReorderMode ? qsTr("Done") : qsTr("Edit")
                                        textFormat: Text.PlainText
                                        color: projectDock_.textInNavBarColor
                                        font: menu_content_.footerFont
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        renderType: fontRenderType
                                    }
                                    MouseArea {
                                        id: edit_button_ma_
                                        objectName: "edit_button_ma_"
                                        anchors.fill: parent
                                        onClicked: menu_content_.toggleEditMode()
                                    }
                                }
                                Rectangle {
                                    height: 1 * pixelScaleFactor
                                    anchors.left: parent.left
                                    anchors.right: parent.right
                                    anchors.bottom: parent.bottom
                                    color: menu_content_.divisionLineColor
                                    visible: leftNavIsOverlay
                                }
                            }
                        }
                    }
                }

                MenuGridView {
                    id: menu_content_
                    objectName: "menu_content_"
                    property int slideInAdjustX: visible && leftNavIsSlideIn ? width : 0
                    anchors.fill: parent
                    anchors.topMargin: (leftNavIsOverlay || leftNavIsSlideIn) ? menu_content_overlay_header_.height : 0
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    desktopStyle: mapLayoutItem.desktopStyle
                    itemInboxCount: mapLayoutItem.itemInboxCount
                    uiStyle: -1
                    uiSize: 0
                    headerAdjustedHeightBy: deckHeaderHeight_
                    headerBackgroundColor: platformOS_ === "osx" || platformOS_ === "windows" ? "orange" : "transparent"
                    headerShowBottomDivider: !desktopOS_
                    headerTextTopMargin: 0
                    footerAdjustHeightBy: 0

                    onShowSortProjectsPicker: openListPicker_(sortProjectsPickerLoader_, undefined,
                                                              QtHandler.sortProjectsPickerSelection())
                    onShowSortContextsPicker: openListPicker_(sortContextsPickerLoader_, undefined,
                                                              QtHandler.sortContextsPickerSelection())
                    onShowSortFocusPicker: {
                    }
                    onShowFocusActionPicker: showActionPicker_(focusActionPickerLoader_, QtHandler.focusActionPickerList())
                    onShowProjectsActionPicker: showActionPicker_(projectsActionPickerLoader_,
                                                                  QtHandler.projectsActionPickerList())
                    onShowContextsActionPicker: showActionPicker_(contextsActionPickerLoader_,
                                                                  QtHandler.contextsActionPickerList())
                    onShowBackstage: {
                        if (platformOS_ === "osx")
                            QtHandler.showPreferences("LIBRARY")
                        else
                            showRibbonBackstage()
                    }
                }

                Rectangle {
                    id: projectDock_Resizer_
                    objectName: "projectDock_Resizer_"
                    property bool inResize: false
                    width: 1 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    color: mapLayoutItem.outerDivisionLineColor
                    visible: !leftNavIsOverlay
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: cursorShape = Qt.SizeHorCursor
                        onExited: {
                            if (!projectDock_Resizer_.inResize)
                                cursorShape = Qt.ArrowCursor
                        }
                        onPressed: {
                            trace_("QML::MapExtContainer::projectDock_Resizer_ onPressed")
                            projectDock_Resizer_.inResize = true
                        }
                        onPositionChanged: {
                            var w = projectDock_.width
                            if (projectDock_Resizer_.inResize && mouse.x !== 0)
                                w = projectDock_Resizer_.x + mouse.x
                            if (w > 200 * pixelScaleFactor && w !== projectDock_.width) {
                                projectDock_.width = w
                                projectDock_.wantedWidth = projectDock_.width
                                QtHandler.updateLayoutForProjectDockWidth(w)
                            }
                        }
                        // Saved unscaled, as the controller scales it back on the next start.
                        onReleased: {
                            cursorShape = Qt.ArrowCursor
                            projectDock_Resizer_.inResize = false
                            QtHandler.saveProjectDockWidth(Math.round(projectDock_.width / pixelScaleFactor))
                        }
                    }
                }
            }
        }

        Loader {
            id: firstRunOverlayLoader_
            objectName: "firstRunOverlayLoader_"
            anchors.fill: parent
            visible: false
            onLoaded: {
                item.pixelScaleFactor = mapLayoutItem.pixelScaleFactor
                item._globalFontRenderType = mapLayoutItem.fontRenderType
            }
        }
        Loader {
            id: helpOverlayLoader_
            objectName: "helpOverlayLoader_"
            property string helpText: ""
            anchors.fill: parent
            asynchronous: false
        }
        Loader {
            id: mapExtRibbonBackstageLoader_
            objectName: "mapExtRibbonBackstageLoader_"
            property bool visibleOnLoaded: false
            anchors.fill: parent
            asynchronous: true
            visible: false
            onVisibleChanged: Qt.callLater(giveKeysBackToList_)
            onLoaded: {
                trace_("MapExtContainer mapExtRibbonBackstageLoader_ onLoaded")
                item.objectName = "mapExtRibbonBackstage"
                item.pixelScaleFactor = mapLayoutItem.pixelScaleFactor
                visible = visibleOnLoaded
                if (pendingBackstageSettingsSection_ !== "") {
                    item.preselectSection("SETTINGS")
                    item.preselectSettingsSection(pendingBackstageSettingsSection_)
                    pendingBackstageSettingsSection_ = ""
                }
            }
            Connections {
                target: mapExtRibbonBackstageLoader_.item
                function onHideBackstage() {
                    trace_("MapExtContainer mapExtRibbonBackstageLoader_ onHideBackstage")
                    mapExtRibbonBackstageLoader_.visible = false
                }
            }
        }

        // Escape closes the open pop-overs, also from a pop-over's own search field, and leaves
        // the selection as it is.
        Shortcut {
            sequence: "Escape"
            context: Qt.WindowShortcut
            enabled: pickerBackgroundOverlay.visible
            onActivated: hidePopovers_()
        }

        // The shade under every pop-over: a press closes them all, a wheel turn goes nowhere.
        Rectangle {
            id: pickerBackgroundOverlay
            objectName: "pickerBackgroundOverlay"
            anchors.fill: parent
            anchors.leftMargin: -3
            anchors.rightMargin: -3
            color: popoverShadeOverlayColor
            visible: (uiStylePickerLoader_.status === Loader.Ready && uiStylePicker.visible)
                     || latePickerLoaders_().some(function(loader) { return pickerShown_(loader.item) })

            onVisibleChanged: Qt.callLater(giveKeysBackToList_)

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                propagateComposedEvents: false
                preventStealing: true
                onWheel: wheel.accepted = true
                onPressed: {
                    trace_("MapExtContainer pickerBackgroundOverlay")
                    hideAllPicker()
                }
            }
        }

        // The list pickers of the ribbon, scope bar, right side bar and library deck, made when first
        // opened like the other pop-overs of latePickerLoaders_().
        Loader {
            id: ribbonFullMenuPickerLoader_
            objectName: "ribbonFullMenuPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: ribbonFullMenuPicker
                    objectName: "ribbonFullMenuPicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Menu")
                    lineCount: model === undefined ? 0 : model.length
                    y: mapExtRibbonBar.y + mapExtRibbonBar.height
                    pointToY: y
                    pointToX: ribbonPointX_(mapExtRibbonBar.ribbonFullMenuInset, mapExtRibbonBar.ribbonFullMenuWidth)
                    onListSelectionChanged: listPickerChosen_(ribbonFullMenuPicker,
                                                              function() { mapExtRibbonBar.selectedTab = index + 1 })
                }
            }
        }
        Loader {
            id: ribbonTaskStylePickerLoader_
            objectName: "ribbonTaskStylePickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: ribbonTaskStylePicker
                    objectName: "ribbonTaskStylePicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Task Style")
                    lineCount: 2
                    y: mapExtRibbonBar.y + mapExtRibbonBar.height
                    pointToY: y
                    pointToX: ribbonPointX_(mapExtRibbonBar.ribbonTaskStyleInset, mapExtRibbonBar.ribbonTaskStyleWidth)
                    onListSelectionChanged: listPickerChosen_(ribbonTaskStylePicker,
                                                              function() { QtHandler.taskStylePickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: ribbonSortPickerLoader_
            objectName: "ribbonSortPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: ribbonSortPicker
                    objectName: "ribbonSortPicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Auto Sort")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.sortTasksPickerList() : 0
                    lineCount: 6
                    y: mapExtRibbonBar.y + mapExtRibbonBar.height
                    pointToY: y
                    pointToX: ribbonPointX_(mapExtRibbonBar.ribbonSortInset, mapExtRibbonBar.ribbonSortWidth)
                    onListSelectionChanged: listPickerChosen_(ribbonSortPicker,
                                                              function() { QtHandler.sortTasksPickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: ribbonTaskFilterPickerLoader_
            objectName: "ribbonTaskFilterPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: ribbonTaskFilterPicker
                    objectName: "ribbonTaskFilterPicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Filter")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.taskFilterPickerList() : 0
                    lineCount: 5
                    y: mapExtRibbonBar.y + mapExtRibbonBar.height
                    pointToY: y
                    pointToX: ribbonPointX_(mapExtRibbonBar.ribbonTaskFilterInset, mapExtRibbonBar.ribbonTaskFilterWidth)
                    onListSelectionChanged: listPickerChosen_(ribbonTaskFilterPicker,
                                                              function() { QtHandler.taskFilterPickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: ribbonAutomatePickerLoader_
            objectName: "ribbonAutomatePickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: ribbonAutomatePicker
                    objectName: "ribbonAutomatePicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Automate")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.automatePickerList() : 0
                    lineCount: model.length
                    y: mapExtRibbonBar.y + mapExtRibbonBar.height
                    pointToY: y
                    pointToX: ribbonPointX_(mapExtRibbonBar.ribbonAutomateInset, mapExtRibbonBar.ribbonAutomateWidth)
                    onListSelectionChanged: listPickerChosen_(ribbonAutomatePicker,
                                                              function() { QtHandler.automatePickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: ribbonImportPickerLoader_
            objectName: "ribbonImportPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: ribbonImportPicker
                    objectName: "ribbonImportPicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Import")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.importPickerList() : 0
                    lineCount: model.length
                    y: mapExtRibbonBar.y + mapExtRibbonBar.height
                    pointToY: y
                    pointToX: ribbonPointX_(mapExtRibbonBar.ribbonImportInset, mapExtRibbonBar.ribbonImportWidth)
                    onListSelectionChanged: listPickerChosen_(ribbonImportPicker,
                                                              function() { QtHandler.importPickerSelectionChanged(index, label) })
                }
            }
        }
        Loader {
            id: scopeBarPickerLoader_
            objectName: "scopeBarPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: scopeBarPicker
                    objectName: "scopeBarPicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    height: 186 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    y: mapBackground.y + mapExtScopeBar.height
                    pointToY: y
                    pointToX: mapBackground.x + mapExtScopeBar.scopeButtonInset + mapExtScopeBar.scopeButtonWidth / 2
                    onListSelectionChanged: listPickerChosen_(scopeBarPicker,
                                                              function() { QtHandler.scopePickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: detailsTaskAutomatePickerLoader_
            objectName: "detailsTaskAutomatePickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: detailsTaskAutomatePicker
                    objectName: "detailsTaskAutomatePicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Automate")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.taskAutomatePickerList() : 0
                    lineCount: model.length
                    y: mapSideBarRight.y + navBarAutomateButton_.height
                    pointToY: y
                    pointToX: mapSideBarRight.x + navBarAutomateButton_.x + Math.floor(navBarAutomateButton_.width / 2)
                    onListSelectionChanged: listPickerChosen_(detailsTaskAutomatePicker,
                                                              function() { QtHandler.taskAutomatePickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: manageCloudPickerLoader_
            objectName: "manageCloudPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: manageCloudPicker
                    objectName: "manageCloudPicker"
                    visible: false
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Manage Cloud")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.manageCloudPickerList() : 0
                    lineCount: model.length
                    y: mapExtActionBar.y - height
                    pointToY: mapSideBarRight.y + navBarAutomateButton_.height
                    pointToX: mapSideBarRight.x + navBarAutomateButton_.x + Math.floor(navBarAutomateButton_.width / 2)
                    onListSelectionChanged: listPickerChosen_(manageCloudPicker,
                                                              function() { QtHandler.manageCloudPickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: sortProjectsPickerLoader_
            objectName: "sortProjectsPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: sortProjectsPicker
                    objectName: "sortProjectsPicker"
                    visible: false
                    direction: 1
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Sort Projects")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.sortProjectsPickerList() : 0
                    lineCount: model.length
                    y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
                    pointToY: y
                    pointToX: deckValue_("footerInset") + deckValue_("footerWidth") / 2
                    onListSelectionChanged: listPickerChosen_(sortProjectsPicker,
                                                              function() { QtHandler.sortProjectsPickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: sortContextsPickerLoader_
            objectName: "sortContextsPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: sortContextsPicker
                    objectName: "sortContextsPicker"
                    visible: false
                    direction: 1
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Sort Contexts")
                    model: (typeof QtHandler !== "undefined") ? QtHandler.sortContextsPickerList() : 0
                    lineCount: model.length
                    y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
                    pointToY: y
                    pointToX: deckValue_("footerInset") + deckValue_("footerWidth") / 2
                    onListSelectionChanged: listPickerChosen_(sortContextsPicker,
                                                              function() { QtHandler.sortContextsPickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: focusActionPickerLoader_
            objectName: "focusActionPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: focusActionPicker
                    objectName: "focusActionPicker"
                    visible: false
                    direction: 1
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Focus Actions")
                    lineCount: model !== undefined ? model.length : 0
                    y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
                    pointToY: y
                    pointToX: deckValue_("footerInset") + deckValue_("wheelButtonInset") + deckValue_("wheelButtonWidth") / 2
                    onListSelectionChanged: listPickerChosen_(focusActionPicker,
                                                              function() { QtHandler.focusActionPickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: projectsActionPickerLoader_
            objectName: "projectsActionPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: projectsActionPicker
                    objectName: "projectsActionPicker"
                    visible: false
                    direction: 1
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Project Actions")
                    lineCount: model !== undefined ? model.length : 0
                    y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
                    pointToY: y
                    pointToX: deckValue_("footerInset") + deckValue_("wheelButtonInset") + deckValue_("wheelButtonWidth") / 2
                    onListSelectionChanged: listPickerChosen_(projectsActionPicker,
                                                              function() { QtHandler.projectsActionPickerSelectionChanged(index) })
                }
            }
        }
        Loader {
            id: contextsActionPickerLoader_
            objectName: "contextsActionPickerLoader_"
            active: false
            sourceComponent: Component {
                PickerForStringList {
                    id: contextsActionPicker
                    objectName: "contextsActionPicker"
                    visible: false
                    direction: 1
                    width: 280 * mapLayoutItem.pixelScaleFactor
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    fontRenderType: mapLayoutItem.fontRenderType
                    positioningTarget: mapLayoutItem
                    title: qsTr("Context Actions")
                    lineCount: model !== undefined ? model.length : 0
                    y: projectDock_.y + projectDock_.height - menu_content_.footerHeight - height
                    pointToY: y
                    pointToX: deckValue_("footerInset") + deckValue_("wheelButtonInset") + deckValue_("wheelButtonWidth") / 2
                    onListSelectionChanged: listPickerChosen_(contextsActionPicker,
                                                              function() { QtHandler.contextsActionPickerSelectionChanged(index) })
                }
            }
        }

        // The task property pop-overs: left of the right side bar, each pointing at the middle of
        // the first label line of the inspector row it edits. Choices go from the pop-over itself
        // to the controller; the inspector's update signals refresh an open one.
        Loader {
            id: taskReviewPickerLoader_
            objectName: "taskReviewPickerLoader_"
            property string file: "MapExtTaskReviewPicker.qml"
        }
        Loader {
            id: taskRepeatPickerLoader_
            objectName: "taskRepeatPickerLoader_"
            property string file: "MapExtTaskRepeatPicker.qml"
        }
        Loader {
            id: taskContextPickerLoader_
            objectName: "taskContextPickerLoader_"
            property string file: "MapExtTaskContextPicker.qml"
        }
        Loader {
            id: taskDurationPickerLoader_
            objectName: "taskDurationPickerLoader_"
            property string file: "MapExtTaskDurationPicker.qml"
        }
        Loader {
            id: taskProtectionPickerLoader_
            objectName: "taskProtectionPickerLoader_"
            property string file: "MapExtTaskProtectionPicker.qml"
        }
        Loader {
            id: taskProjectPickerLoader_
            objectName: "taskProjectPickerLoader_"
            property string file: "MapExtTaskProjectPicker.qml"
        }

        Loader {
            id: uiStylePickerLoader_
            objectName: "uiStylePickerLoader_"
            asynchronous: false
            y: platformOS_ === "android" ? 0 : mapExtActionBar.y - height
            width: (platformOS_ === "windows" ? 330 : platformOS_ === "winrt" ? 340 : 320) * pixelScaleFactor
            height: 464 * pixelScaleFactor
            onStatusChanged: {
                if (status === Loader.Loading)
                    trace_("MapExtContainer uiStylePickerLoader_ LOADING.")
                else if (status === Loader.Ready)
                    trace_("MapExtContainer uiStylePickerLoader_ CREATED.")
            }
            onLoaded: trace_("MapExtContainer uiStylePickerLoader_ onLoaded")
        }

        // Sign-in, sharing and authorisation: centred in the scene on the desktop, with a pointer on macOS.
        Loader {
            id: authorizePickerLoader_
            objectName: "authorizePickerLoader_"
            property string file: "MapExtAuthorizePicker.qml"
        }
        Loader {
            id: cloudLoginPickerLoader_
            objectName: "cloudLoginPickerLoader_"
            property string file: "MapExtCloudLoginPicker.qml"
        }
        Loader {
            id: cloudSharePickerLoader_
            objectName: "cloudSharePickerLoader_"
            onLoaded: {
                if (pendingCloudSharePage !== "") {
                    item.showPage(pendingCloudSharePage)
                    pendingCloudSharePage = ""
                }
            }
            property string file: "MapExtCloudSharePicker.qml"
        }

        Rectangle {
            id: statusBarTopInsetOverlay_
            objectName: "statusBarTopInsetOverlay_"
            property bool darkColorMode: mapExtTopBar.darkColorMode
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: statusBarTopInset
            color: "transparent"
        }
    }
}
