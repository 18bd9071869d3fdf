import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import QtGraphicalEffects 1.0
import com.brindlewax.XATheme 1.0
import "DeckViews"
import "../"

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

    // Drops and counters
    property bool acceptDrop: true
    property bool isValidDropTarget: true
    property int itemInboxCount: 0

    property alias uiStylePicker: uiStylePickerLoader_.item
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
    onProjectDockVisibleChanged: trace_("onProjectDockVisibleChanged to " + projectDockVisible)
    onWindowTitleBarColorChanged: {
        trace_("MapExtContainer windowTitleBarColor " + windowTitleBarColor + " style " + uiStyle)
        updateWindowTitleBarRequested()
    }
    Component.onCompleted: {
        traceReady_ = true
        trace_("MapExtContainer onCompleted")
        adjustMapWidth()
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
            var uids = []
            for (var i = 0; i < uidcount; ++i) {
                var key = "xa-uid-" + i
                if (has(key))
                    uids.push(data(key))
            }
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

    function handleBackButtonPressed() {
        return false
    }
    function autoHideRibbonUI() {
    }
    function hideAllPicker() {
        trace_("MapExtContainer hideAllPicker")
    }
    function preloadInspector() { taskInspectorLoader_.active = true }
    function preloadProjectInspector() { projectInspectorLoader_.active = true }
    function preloadContextInspector() { contextInspectorLoader_.active = true }
    function preloadDashboardInspector() { dashboardInspectorLoader_.active = true }
    function preloadRibbonBackstage() { ribbonBackstageLoader_.active = true }
    function loadInspector() {
    }
    function initSideBarRight(visible) {
        trace_("MapExtContainer initSideBarRight", visible)
    }
    function showSideBarRight() {
    }
    function hideSideBarRight() {
    }
    function toggleSideBarRight() {
    }
    function isSideBarRightVisible() {
        return false
    }
    function setProjectSettingsOverlayEnabled(enabled) {
    }
    function setContextSettingsOverlayEnabled(enabled) {
    }
    function setDashboardSettingsOverlayEnabled(enabled) {
    }
    function showFirstRunOverlay() {
    }
    function hideFirstRunOverlay() {
    }
    function loadHelpOverlay() {
        trace_("MapExtContainer loadHelpOverlay")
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
                source: mapBackground.backgroundImage
                fillMode: mapBackground.backgroundRepeat ? Image.Tile : Image.PreserveAspectCrop
                visible: mapBackground.backgroundStyle == 2
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: leftNavIsOverlay ? parent.left : (projectDock_.visible ? projectDock_.right : parent.left)
                anchors.right: mobileOS_ ? parent.right : (calendarDock_.visible ? calendarDock_.left : parent.right)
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
                    anchors.rightMargin: runsOnTinyScreen ? 0
                                         : (parent.width > 640 * pixelScaleFactor ? mapSideBarRight.width : 32 * pixelScaleFactor)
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
                        clip: !(topSideBarFrozenGlasEffectEnabled && bottomSideBarFrozenGlasEffectEnabled)

                        ScrollBar.vertical: ScrollBar { id: flickableItemVerticalScrollbar_ }
                        ScrollBar.horizontal: ScrollBar { id: flickableItemHorzontalScrollbar_ }

                        rebound: Transition {
                            NumberAnimation { properties: "x,y"; duration: 1000; easing.type: Easing.OutBounce }
                        }

                        onContentXChanged: {
                            trace_("contentX " + contentX)
                            if (mapScrollView.__currentFlickableType === 2)
                                contentX = 0
                            if (contentX === 0)
                                trace_(">>>>>>>>>>>>>>>>  GOT ZERO")
                            mapScrollView.scrollViewMoved()
                        }
                        onContentYChanged: {
                            trace_("contentY " + contentY)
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
                                QtHandler.keysEscapePressed()
                                event.accepted = true
                            }
                            Keys.onPressed: {
                                trace_("QML::Keys -> PRESSED " + event.modifiers + " " + event.key)
                                if (event.key === Qt.Key_Back) {
                                    event.accepted = handleBackButtonPressed() ? true : false
                                    return
                                }
                                var mods = event.modifiers
                                if (mods !== Qt.NoModifier && ((mods & Qt.ControlModifier) || (mods & Qt.AltModifier))) {
                                    var k = event.key
                                    if (mods & Qt.ShiftModifier) {
                                        if (k === 67) QtApplicationHandler.viewToggleCompletedButtonTriggered()
                                        if (k === 74) QtHandler.addContext()
                                        if (k === 77) QtHandler.addProject()
                                        if (k === 78) QtApplicationHandler.duplicate()
                                        if (k === 84) QtApplicationHandler.viewToggleTaskStructureButtonTriggered()
                                        if (k === 90) QtApplicationHandler.redo()
                                        event.accepted = true
                                        return
                                    }
                                    if (k === 49) QtApplicationHandler.goToInbox()
                                    if (k === 50) QtApplicationHandler.goToReviewNextSteps()
                                    if (k === 51) QtApplicationHandler.goToProjectDashboard()
                                    if (k === 52) QtApplicationHandler.goToReviewDuration()
                                    if (k === 53) QtApplicationHandler.goToProjects()
                                    if (k === 54) QtApplicationHandler.goToContexts()
                                    if (k === 55) QtApplicationHandler.goToCompleted()
                                    if (k === 56) QtApplicationHandler.goToTrash()
                                    if (k === 65) QtHandler.keysSelectAll()
                                    if (k === 68) QtApplicationHandler.deselectItem()
                                    if (k === 70) QtApplicationHandler.findItem()
                                    if (k === 78) QtApplicationHandler.addNewItemAsDefault()
                                    if (k === 80) QtApplicationHandler.print()
                                    if (k === 82) QtApplicationHandler.viewShowRefreshAllTriggered()
                                    if (k === 84) QtApplicationHandler.goToReviewNextStepsToday()
                                    if (k === 90) QtApplicationHandler.undo()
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
                }

                Item {
                    id: mapSideBarLeft
                    objectName: "mapSideBarLeft"

                    property alias sideBarButtonType: mapExtButtonFilterBar.sideBarButtonType
                    property bool isExpandable: true
                    property bool isExpanded: false

                    visible: false
                    width: (isExpanded ? 224 : 82) * pixelScaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: (mapSideBarTop.visible ? mapSideBarTop.height : 0)
                                       + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left

                    function setSideBarPickerSelection(selection) {
                        mapExtButtonFilterBar.menuListView.currentIndex = selection
                    }
                    function sideBarPickerSelection() {
                        return mapExtButtonFilterBar.menuListView.currentIndex
                    }
                    function showSideBarLeft(preselection, expandable) {
                        trace_("MapExtContainer showSideBarLeft")
                        isExpandable = expandable
                        if (!expandable && isExpanded)
                            collapseSideBarLeft()
                        visible = true
                        setSideBarPickerSelection(preselection)
                    }
                    function hideSideBarLeft() {
                        visible = false
                    }
                    function expandSideBarLeft(animate, dts) {
                        trace_("MapExtContainer expandSideBarLeft")
                        visible = true
                        isExpanded = true
                        if (animate === false)
                            mapExtButtonFilterBar.initFilterBar(true, dts)
                        else
                            mapExtButtonFilterBar.state = "expanded"
                    }
                    function collapseSideBarLeft() {
                        visible = true
                        isExpanded = false
                        mapExtButtonFilterBar.state = "collapsed"
                    }
                    function toggleSideBarLeftExpandedState() {
                        visible = true
                        if (isExpanded)
                            collapseSideBarLeft()
                        else
                            expandSideBarLeft(true, "")
                    }

                    Item {
                        id: sblFilterBarFrame
                        visible: true
                        anchors.fill: parent

                        MapExtButtonFilterBar {
                            id: mapExtButtonFilterBar
                            objectName: "mapExtButtonFilterBar"
                            anchors.fill: parent
                            isExpandable: mapSideBarLeft.isExpandable
                            pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                            color: filterBarExpandedBackgroundColor
                            navigationOverlayColor: "transparent"
                            _globalFontRenderType: mapLayoutItem.fontRenderType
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

            // The bars and docks below keep their names and the values other code reads until
            // their own components take these places.
            Item {
                id: mapExtRibbonBar
                objectName: "mapExtRibbonBar"
                property bool showRibbonExpanded: false
                property int currentPerspective: 0
                property int currentMapStyle: 0
                implicitHeight: 0
                height: 0
                anchors.left: parent.left
                anchors.right: parent.right
                visible: ribbonBarVisible
            }
            Item {
                id: mapExtScopeBarFrame_
                objectName: "mapExtScopeBarFrame_"
                x: mapBackground.x
                y: mapBackground.y
                width: mapBackground.width
                height: 36 * pixelScaleFactor
                MapExtScopeBar {
                    id: mapExtScopeBar
                    objectName: "mapExtScopeBar"
                    anchors.fill: parent
                    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                    desktopStyle: mapLayoutItem.desktopStyle
                    optimizeForTouch: mapLayoutItem.optimizeForTouch
                    uiStyle: mapLayoutItem.uiStyle
                    backgroundColor: topBarExpandedBackgroundColor
                }
            }
            Item {
                id: mapSideBarTop
                objectName: "mapSideBarTop"
                x: mapBackground.x
                y: mapExtScopeBarFrame_.y + (mapExtScopeBarFrame_.visible ? mapExtScopeBarFrame_.height : 0)
                width: mapBackground.width
                height: 0
                Item {
                    id: mapExtTopBar
                    objectName: "mapExtTopBar"
                    anchors.fill: parent
                    property string projectTitle: ""
                    property bool projectIsReadOnly: false
                    property int currentMapStyle: 0
                    property bool darkColorMode: topBarDarkUIStyle
                }
            }
            ActionBar {
                id: mapExtActionBar
                objectName: "mapExtActionBar"
                anchors.left: mapBackground.left
                anchors.right: mapBackground.right
                anchors.bottom: parent.bottom
                height: actionBarHeight
                pixelScaleFactor: mapLayoutItem.pixelScaleFactor
                _globalFontRenderType: mapLayoutItem.fontRenderType
                backgroundColor: actionBarExpandedBackgroundColor
                uiStyle: mapLayoutItem.uiStyle
            }
            Item {
                id: mapSideBarRight
                objectName: "mapSideBarRight"
                anchors.top: mapBackground.top
                anchors.bottom: mapBackground.bottom
                anchors.right: mapBackground.right
                width: 0
                function setSelectionCount(count, readonly) {
                }
                Item {
                    id: mapExtInspector
                    objectName: "mapExtInspector"
                    anchors.fill: parent
                }
            }
            Item {
                id: calendarDock_
                objectName: "calendarDock_"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: 0
                visible: calendarDockVisible
                Item { id: calendar_content_; objectName: "calendar_content_"; anchors.fill: parent }
            }
            Item {
                id: inspectorBackgroundOverlay
                objectName: "inspectorBackgroundOverlay"
                anchors.fill: parent
                visible: false
            }
            Item {
                id: projectDock_
                objectName: "projectDock_"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                width: 0
                visible: projectDockVisible
                Item {
                    id: menu_content_
                    objectName: "menu_content_"
                    anchors.fill: parent
                    property int uiStyle: 0
                    property int itemInboxCount: mapLayoutItem.itemInboxCount
                }
            }
        }

        Loader { id: firstRunOverlayLoader_; objectName: "firstRunOverlayLoader_"; anchors.fill: parent; visible: false; active: false }

        Item {
            id: pickerBackgroundOverlay
            objectName: "pickerBackgroundOverlay"
            anchors.fill: parent
            visible: false
        }

        Component {
            id: panelPlaceholder_
            Item { visible: false }
        }
        Loader { id: taskInspectorLoader_; objectName: "taskInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
        Loader { id: projectInspectorLoader_; objectName: "projectInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
        Loader { id: contextInspectorLoader_; objectName: "contextInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
        Loader { id: dashboardInspectorLoader_; objectName: "dashboardInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
        Loader { id: ribbonBackstageLoader_; objectName: "ribbonBackstageLoader_"; active: false; sourceComponent: panelPlaceholder_ }
        Loader { id: uiStylePickerLoader_; objectName: "uiStylePickerLoader_"; active: false }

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
