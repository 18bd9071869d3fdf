import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "ShownTextJS.js" as ShownText

// The command bar over the map: a tab row and, below it, the panel of the selected tab. Buttons
// call the map controller or emit a signal the map container answers with a pop-over; the
// controller finds the ribbon and some of its buttons by object name and writes their state.
Item {
    id: ribbonLayoutItem
    objectName: "ribbonLayoutItem"

    LoggingCategory {
        id: lcRibbon
        name: "plumdeck.qml.ribbon"
        defaultLogLevel: LoggingCategory.Warning
    }
    // The category is usable only once the ribbon is complete; earlier lines are dropped.
    property bool traceReady_: false
    function trace_(line) {
        if (traceReady_)
            console.debug(lcRibbon, line)
    }
    Component.onCompleted: {
        debugMode = QtHandler.featureCheckDebugMode()
        enableFeaturePerspectives = QtHandler.featureCheckForPerspectives()
        enableFeatureCalendarPreview = QtHandler.featureCheckForCalendarPreview()
        traceReady_ = true
    }

    readonly property string onlineTemplatesURL: "https://www.brindlewax.com/templates.php"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int uiStyle: 0
    property bool optimizeForTouch: true
    property bool buildForAppStore: false
    // Whether an update server answers Check for Updates; the controller says.
    property bool updateCheckAvailable: true
    property string projectTitle: ""
    property bool enableSearchButton: false
    property bool showRibbonExpanded: true
    property alias selectedTab: ribbonButtonBar.selectedButton
    property int currentMapStyle: 0
    property int currentPerspective: 0
    property bool calendarSidebarVisible: false
    property bool markerIsWhite: uiStyle === 1
    property color ribbonBackgroundColor: darkBackgroundMode ? "#252525" : "white"

    property int globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int _statusBarTopInset: 0
    readonly property bool darkBackgroundMode: uiStyle === 1
    property string iconColorTag: markerIsWhite ? "White" : "Black"
    property color ribbonLabelColor: markerIsWhite ? "white" : "black"
    property color projectLabelColor: markerIsWhite ? "white" : "black"
    property color ribbonHoverOverlayColor: markerIsWhite ? "#dd222222" : "#dddddddd"
    property color ribbonActionBackgroundColor: darkBackgroundMode ? "#393a39" : "#fefeff"
    property color borderColor: markerIsWhite ? "#252525" : "#50909090"
    property color divisionLineColor: markerIsWhite ? "#20ffffff" : "#32909090"
    // The bottom line follows the library deck's style, where there is a deck.
    readonly property int _deckUIStyle: typeof menu_content_ !== "undefined" && menu_content_ ? menu_content_.uiStyle : uiStyle
    property color outerDivisionLineColor: _deckUIStyle === 1 ? "#252525" : _deckUIStyle === 0 ? "#7f7f7f" : "#909090"
    property bool _strokeButtonBorderOnSelect: true
    // Asked once: features the controller answers as absent stay hidden.
    property bool debugMode: false
    property bool enableFeaturePerspectives: false
    property bool enableFeatureCalendarPreview: false
    property bool enableBackstageButton: false
    property bool displayBackstageAsFileButton: true
    property bool enableShowLibraryButton: false
    property bool enableSettingsButton: false
    property bool enableCollapseRibbonButton: false
    // Written by the map controller: off where the list has no report. Kept here, as the Share
    // panel may not be made yet.
    property bool reportEnabled: true
    property int compactTitleFontSize: Math.round(16 * pixelScaleFactor)
    property font compactTitleFont: XATheme.lightFont(compactTitleFontSize)
    property int implicitHeightTabBar: Math.round((optimizeForTouch ? 42 : 22) * pixelScaleFactor)
    property int implicitHeightActionBar: Math.round(32 * pixelScaleFactor)

    // Where the buttons with pop-overs sit, in the coordinates of their rows.
    property int ribbonTaskStyleInset: ribbonButtonTaskStyle.x
    property int ribbonTaskStyleWidth: ribbonButtonTaskStyle.width
    property int ribbonSortInset: ribbonButtonSortTasks.x
    property int ribbonSortWidth: ribbonButtonSortTasks.width
    property int ribbonTaskFilterInset: ribbonButtonAIDFilter.x
    property int ribbonTaskFilterWidth: ribbonButtonAIDFilter.width
    property int ribbonAutomateInset: ribbonButtonAutomate.x
    property int ribbonAutomateWidth: ribbonButtonAutomate.width
    // A panel is made when its tab is first shown; until then its buttons have no place (0).
    property int ribbonImportInset: ribbonPanelShareLoader.item ? ribbonPanelShareLoader.item.importButton.x : 0
    property int ribbonImportWidth: ribbonPanelShareLoader.item ? ribbonPanelShareLoader.item.importButton.width : 0
    property int ribbonAuthorizeInset: ribbonPanelViewLoader.item ? ribbonPanelViewLoader.item.authorizeButton.x : 0
    property int ribbonAuthorizeWidth: ribbonPanelViewLoader.item ? ribbonPanelViewLoader.item.authorizeButton.width : 0
    property int ribbonManageCloudInset: ribbonPanelHelpLoader.item ? ribbonPanelHelpLoader.item.manageCloudButton.x : 0
    property int ribbonManageCloudWidth: ribbonPanelHelpLoader.item ? ribbonPanelHelpLoader.item.manageCloudButton.width : 0
    property int ribbonFullMenuInset: ribbonButtonRibbonMenuTab.x
    property int ribbonFullMenuWidth: ribbonButtonRibbonMenuTab.width

    signal toggleSearch()
    signal toggleInspector()
    signal showBackstage()
    signal showLibrary()
    signal showFullMenuPicker()
    signal showTaskStylePicker()
    signal showSortPicker()
    signal showTaskFilterPicker()
    signal showAutomatePicker()
    signal showImportPicker()
    signal showAuthorizePicker()
    signal showHelp()
    signal showManageCloudPicker()

    implicitHeight: _statusBarTopInset + implicitHeightTabBar + (showRibbonExpanded ? implicitHeightActionBar : 0)

    // ---- building blocks of the tab row and the panels ----

    component TabRowButton: RibbonBarTabButton {
        height: ribbonButtonRow.height
        pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
        uiStyle: ribbonLayoutItem.uiStyle
        darkColorMode: !ribbonLayoutItem.darkBackgroundMode
        borderColor: ribbonLayoutItem.borderColor
    }

    // A tab that can overflow: shown only while its right edge stays left of the row's limit. A
    // hidden tab keeps the place it last had, and its test uses that place.
    component OverflowTab: TabRowButton {
        property int effectiveRight: x + width
        readonly property bool fits: effectiveRight < ribbonButtonRow.ribbonEffectiveRight
    }

    component SectionTab: OverflowTab {
        property int tabNumber: 0
        property string trace: ""
        isSelected: ribbonButtonBar.selectedButton === tabNumber
        strokeButton: isSelected && ribbonLayoutItem._strokeButtonBorderOnSelect
        selectionBackgroundOverrideColor: ribbonLayoutItem.ribbonActionBackgroundColor
        visible: ribbonLayoutItem.showRibbonExpanded && fits
        onTriggered: {
            ribbonLayoutItem.trace_("RIBBON BUTTON for " + trace + " TRIGGERED")
            ribbonButtonBar.selectedButton = tabNumber
        }
    }

    component PanelButton: RibbonBarSmallButton {
        // Image name: prefix + colour tag + size tag + hidpi; no prefix, no image.
        property string iconPrefix: ""
        property string iconSizeTag: "20px"
        height: parent ? parent.height : 0
        pixelScaleFactor: ribbonLayoutItem.pixelScaleFactor
        labelColor: ribbonLayoutItem.ribbonLabelColor
        overBackColor: ribbonLayoutItem.ribbonHoverOverlayColor
        iconSource: iconPrefix === "" ? "" : iconPrefix + ribbonLayoutItem.iconColorTag + iconSizeTag + ribbonLayoutItem.hidpi + ".png"
    }

    component DropPanelButton: PanelButton {
        showDropMenuButton: true
        dropMarkerIsWhite: ribbonLayoutItem.markerIsWhite
    }

    // Counts as a child of width 1 in the width adaptation; its flag changes nothing.
    component PanelSeparator: Rectangle {
        property bool showIconOnly: false
        property int fullWidth: 1
        width: 1
        height: parent ? parent.height - 8 * ribbonLayoutItem.pixelScaleFactor : 0
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        color: ribbonLayoutItem.divisionLineColor
    }

    // A panel's buttons and separators in one row. When the labels do not fit, buttons turn
    // icon-only from the right end until the row fits. Hidden children take no room in the row,
    // so they count for nothing: a longer translation of a hidden button's label must not cost a
    // shown button its label.
    component PanelRow: Row {
        anchors.fill: parent

        // The width a child has while flagged icon-only.
        function flaggedWidth(child) {
            return child.iconOnlyWidth !== undefined && child.iconSource !== "" ? child.iconOnlyWidth : child.fullWidth
        }

        function barWidth() {
            var sum = 0
            for (var i = 0; i < children.length; ++i)
                if (children[i].visible)
                    sum += children[i].width
            return sum
        }

        function fullbarWidth() {
            var sum = 0
            for (var i = 0; i < children.length; ++i)
                if (children[i].visible)
                    sum += children[i].fullWidth
            return sum
        }

        function resetAdjustedRibbon() {
            for (var i = 0; i < children.length; ++i)
                children[i].showIconOnly = false
        }

        // Only the shown panel adapts (again when it is shown). The flagged tail is worked out
        // first and only flags that change are written, so a width step costs no relayout of
        // buttons that stay as they are.
        function adjustRibbonSize() {
            if (!visible)
                return
            var available = width
            var kids = children
            var firstFlagged = kids.length
            var sum = fullbarWidth()
            if (available !== 0 && sum >= available) {
                while (sum > available && firstFlagged > 0) {
                    --firstFlagged
                    if (kids[firstFlagged].visible)
                        sum -= kids[firstFlagged].fullWidth - flaggedWidth(kids[firstFlagged])
                }
            }
            for (var i = 0; i < kids.length; ++i) {
                var flag = i >= firstFlagged
                if (kids[i].showIconOnly !== flag)
                    kids[i].showIconOnly = flag
            }
        }

        onWidthChanged: adjustRibbonSize()
        onVisibleChanged: adjustRibbonSize()
    }

    // The panel of a tab other than the first is made when the tab is first selected, then kept:
    // the start does not pay for panels nobody opened.
    component PanelLoader: Loader {
        property int tabNumber: 0
        readonly property bool shown: ribbonButtonBar.selectedButton === tabNumber
        property bool made_: false
        anchors.fill: parent
        visible: shown
        active: made_ || shown
        // Kept from a change of what is shown, not from the load: that runs inside this binding.
        onShownChanged: if (shown) made_ = true
        Component.onCompleted: made_ = shown
    }

    // ---- frame ----

    Rectangle {
        id: ribbonBackground
        objectName: "ribbonBackground"
        anchors.fill: parent
        color: ribbonLayoutItem.ribbonBackgroundColor
    }

    Item {
        id: ribbonBarFrame_
        objectName: "ribbonBarFrame"
        anchors.fill: parent
        anchors.topMargin: ribbonLayoutItem._statusBarTopInset

        // Clicks on ribbon space without a button close the map's pop-overs.
        MouseArea {
            id: ribbonBackgroundMouseArea
            objectName: "ribbonBackgroundMouseArea"
            anchors.fill: parent
            onPressed: ribbonLayoutItem.trace_("ribbonBackgroundMouseArea onPressed")
            onClicked: QtHandler.closeAllPickers()
        }

        Rectangle {
            id: ribbonButtonBar
            objectName: "ribbonButtonBar"
            // 1 TASKS, 2 LIBRARY, 3 SHARE, 4 VIEW, 5 HELP, 6 DEBUG.
            property int selectedButton: 1
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 1 * ribbonLayoutItem.pixelScaleFactor
            height: ribbonLayoutItem.implicitHeightTabBar
            color: "transparent"

            onSelectedButtonChanged: QtHandler.closeAllPickers()

            Row {
                id: ribbonButtonRow
                objectName: "ribbonButtonRow"
                // Section tabs stay left of this, leaving room for the menu button and a reserve.
                property int ribbonEffectiveRight: ribbonLayoutItem.width - Math.round(96 * ribbonLayoutItem.pixelScaleFactor)
                                                   - ribbonButtonRibbonMenuTab.width
                property bool needsRibbonMenu: !(ribbonLayoutItem.showRibbonExpanded && ribbonButtonHelpTab.fits)
                anchors.fill: parent

                TabRowButton {
                    id: ribbonButtonShowLibraryTab
                    objectName: "ribbonButtonShowLibraryTab"
                    showLibraryButton: true
                    visible: ribbonLayoutItem.enableShowLibraryButton
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.showLibrary()
                    }
                }
                TabRowButton {
                    id: ribbonButtonToggleRibbonTab
                    objectName: "ribbonButtonToggleRibbonTab"
                    toggleRibbonButton: true
                    toggleRibbonDirectionDown: !ribbonLayoutItem.showRibbonExpanded
                    visible: ribbonLayoutItem.enableCollapseRibbonButton
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        QtHandler.setQMLRibbonUIShowExpanded(!ribbonLayoutItem.showRibbonExpanded)
                    }
                }
                OverflowTab {
                    id: ribbonButtonFileTab
                    objectName: "ribbonButtonFileTab"
                    text: qsTr("FILE")
                    fileButton: true
                    visible: ribbonLayoutItem.enableBackstageButton && ribbonLayoutItem.displayBackstageAsFileButton
                             && ribbonLayoutItem.showRibbonExpanded && fits
                    onTriggered: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.showBackstage()
                    }
                }
                SectionTab {
                    id: ribbonButtonStartTab
                    objectName: "ribbonButtonStartTab"
                    text: qsTr("TASKS")
                    tabNumber: 1
                    trace: "START"
                }
                SectionTab {
                    id: ribbonButtonPlumdeckTab
                    objectName: "ribbonButtonPlumdeckTab"
                    text: qsTr("LIBRARY")
                    tabNumber: 2
                    trace: "PLUMDECK"
                }
                SectionTab {
                    id: ribbonButtonShareTab
                    objectName: "ribbonButtonShareTab"
                    text: qsTr("SHARE")
                    tabNumber: 3
                    trace: "SHARE"
                }
                SectionTab {
                    id: ribbonButtonViewTab
                    objectName: "ribbonButtonViewTab"
                    text: qsTr("VIEW")
                    tabNumber: 4
                    trace: "VIEW"
                }
                SectionTab {
                    id: ribbonButtonHelpTab
                    objectName: "ribbonButtonHelpTab"
                    text: qsTr("HELP")
                    tabNumber: 5
                    trace: "HELP"
                }
                SectionTab {
                    id: ribbonButtonDebugTab
                    objectName: "ribbonButtonDebugTab"
                    text: qsTr("DEBUG")
                    tabNumber: 6
                    trace: "DEBUG"
                    visible: ribbonLayoutItem.debugMode && ribbonLayoutItem.showRibbonExpanded && fits
                }
                TabRowButton {
                    id: ribbonButtonRibbonMenuTab
                    objectName: "ribbonButtonRibbonMenuTab"
                    showMenuButton: true
                    visible: ribbonLayoutItem.showRibbonExpanded && ribbonButtonRow.needsRibbonMenu
                    onTriggered: ribbonLayoutItem.showFullMenuPicker()
                }
            }

            // The collapsed ribbon names the current list; a click opens its settings.
            Text {
                id: ribbonCompactTitle
                objectName: "ribbonCompactTitle"
                anchors.fill: parent
                anchors.leftMargin: 96 * ribbonLayoutItem.pixelScaleFactor
                anchors.rightMargin: 96 * ribbonLayoutItem.pixelScaleFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: ShownText.shown(ribbonLayoutItem.projectTitle)
                textFormat: Text.PlainText
                font: ribbonLayoutItem.compactTitleFont
                color: ribbonLayoutItem.projectLabelColor
                renderType: ribbonLayoutItem.globalFontRenderType
                visible: !ribbonLayoutItem.showRibbonExpanded

                MouseArea {
                    objectName: "ribbonCompactTitleMouseArea"
                    anchors.fill: parent
                    onClicked: {
                        QtHandler.closeAllPickers()
                        ribbonLayoutItem.toggleInspector()
                    }
                }
            }

            TabRowButton {
                id: ribbonButtonSearchTab
                objectName: "ribbonButtonSearchTab"
                text: qsTr("Search")
                searchButton: true
                anchors.top: parent.top
                anchors.right: ribbonButtonSettingsTab.visible ? ribbonButtonSettingsTab.left : parent.right
                darkColorMode: !ribbonLayoutItem.markerIsWhite
                visible: ribbonLayoutItem.enableSearchButton
                onTriggered: {
                    QtHandler.closeAllPickers()
                    ribbonLayoutItem.toggleSearch()
                }
            }
            TabRowButton {
                id: ribbonButtonSettingsTab
                objectName: "ribbonButtonSettingsTab"
                text: qsTr("Settings")
                settingsButton: true
                anchors.top: parent.top
                anchors.right: parent.right
                darkColorMode: !ribbonLayoutItem.markerIsWhite
                visible: ribbonLayoutItem.enableSettingsButton
                onTriggered: {
                    QtHandler.closeAllPickers()
                    ribbonLayoutItem.showBackstage()
                }
            }

            // The line under the free part of the tab bar; the tabs draw their own.
            Rectangle {
                id: ribbonButtonBarBottomBorder
                objectName: "ribbonButtonBarBottomBorder"
                // The right end of the shown tabs (a Row keeps its last size when none is shown).
                x: {
                    var right = 0
                    for (var i = 0; i < ribbonButtonRow.children.length; ++i) {
                        var tab = ribbonButtonRow.children[i]
                        if (tab.visible)
                            right = Math.max(right, tab.x + tab.width)
                    }
                    return right
                }
                anchors.bottom: parent.bottom
                width: Math.max(0, parent.width - x)
                height: 1
                color: ribbonLayoutItem.borderColor
            }
        }

        Rectangle {
            id: ribbonActionBar
            objectName: "ribbonActionBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: ribbonButtonBar.bottom
            anchors.bottom: parent.bottom
            color: ribbonLayoutItem.ribbonActionBackgroundColor
            visible: ribbonLayoutItem.showRibbonExpanded

            // ---- Tasks ----
            // Selected at start, so made with the ribbon; the controller writes to its buttons.
            Item {
                id: ribbonPanelTasks
                objectName: "ribbonPanelTasks"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 1

                PanelRow {
                    objectName: "ribbonPanelTasksRow"
                    PanelButton {
                        objectName: "ribbonButtonPerspective"
                        label: ""
                        labelColor: "black"
                        iconPrefix: ribbonLayoutItem.currentPerspective == 0 ? "qrc:/AX/ToolbarPerspectiveFocusButton"
                                                                             : "qrc:/AX/ToolbarPerspectiveHelicopterButton"
                        visible: ribbonLayoutItem.enableFeaturePerspectives
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlPerspectiveButtonPressed(ribbonLayoutItem.currentPerspective == 0 ? 1 : 0)
                        }
                    }
                    PanelSeparator { visible: ribbonLayoutItem.enableFeaturePerspectives }
                    PanelButton {
                        label: qsTr("Add Subtask")
                        iconPrefix: "qrc:/AX/ToolbarAdd2Button"
                        onClicked: QtHandler.qmlAddButtonPressed()
                    }
                    PanelButton {
                        label: qsTr("Quick Add")
                        iconPrefix: "qrc:/AX/ToolbarShowQuickAddButton"
                        onClicked: QtHandler.qmlQuickAddButtonPressed()
                    }
                    PanelSeparator {}
                    PanelButton {
                        label: qsTr("Duplicate")
                        iconPrefix: "qrc:/AX/ToolbarDuplicateButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.duplicateCurrentItem()
                        }
                    }
                    PanelButton {
                        label: qsTr("Deselect")
                        iconPrefix: "qrc:/AX/ToolbarDeselectButton"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.deselectAll()
                        }
                    }
                    PanelButton {
                        label: qsTr("Add Attachment")
                        iconPrefix: "qrc:/AX/ToolbarAddAttachmentButton"
                        onClicked: QtHandler.addAttachmentToCurrentItem()
                    }
                    PanelSeparator {}
                    PanelButton {
                        label: qsTr("Delete")
                        iconPrefix: "qrc:/AX/ToolbarDelete2Button"
                        onClicked: {
                            QtHandler.closeAllPickers()
                            QtHandler.qmlDeleteButtonPressed()
                        }
                    }
                    PanelSeparator {}
                    DropPanelButton {
                        id: ribbonButtonTaskStyle
                        objectName: "ribbonButtonTaskStyle"
                        // Written by the map controller: 1 while notes preview, else 0.
                        property int currentSelectionIconId: 0
                        label: qsTr("Task Style")
                        iconPrefix: currentSelectionIconId === 0 ? "qrc:/AX/ToolbarListModeButton"
                                  : currentSelectionIconId === 1 ? "qrc:/AX/ToolbarPreviewModeButton" : ""
                        onClicked: ribbonLayoutItem.showTaskStylePicker()
                    }
                    PanelSeparator {}
                    DropPanelButton {
                        id: ribbonButtonSortTasks
                        objectName: "ribbonButtonSortTasks"
                        label: qsTr("Auto Sort")
                        iconPrefix: "qrc:/AX/ToolbarArrangeButton"
                        onClicked: ribbonLayoutItem.showSortPicker()
                    }
                    DropPanelButton {
                        id: ribbonButtonAIDFilter
                        objectName: "ribbonButtonAIDFilter"
                        // Written by the map controller from the task-type filter.
                        property int currentSelectionIconId: 0
                        label: qsTr("Filter")
                        iconPrefix: ["qrc:/AXAID/ToolbarAIDFilterOff", "qrc:/AXAID/ToolbarAIDFilterAI", "qrc:/AXAID/ToolbarAIDFilterA",
                                     "qrc:/AXAID/ToolbarAIDFilterI", "qrc:/AXAID/ToolbarAIDFilterD"][currentSelectionIconId] || ""
                        onClicked: ribbonLayoutItem.showTaskFilterPicker()
                    }
                    PanelSeparator {}
                    DropPanelButton {
                        id: ribbonButtonAutomate
                        objectName: "ribbonButtonAutomate"
                        label: qsTr("Automate")
                        iconPrefix: "qrc:/AX/ToolbarAutomate"
                        onClicked: ribbonLayoutItem.showAutomatePicker()
                    }
                    PanelSeparator {}
                }
            }

            // ---- Library ----
            PanelLoader {
                id: ribbonPanelLibraryLoader
                objectName: "ribbonPanelLibraryLoader"
                tabNumber: 2
                sourceComponent: Item {
                    objectName: "ribbonPanelLibrary"

                    PanelRow {
                        objectName: "ribbonPanelLibraryRow"
                        PanelButton {
                            label: qsTr("Add Project")
                            iconPrefix: "qrc:/AX/ToolbarAddProjectButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.setProjectDockVisible(true)
                                QtHandler.selectLibraryTab(1)
                                QtHandler.addProject()
                            }
                        }
                        PanelButton {
                            label: qsTr("Add Folder")
                            iconPrefix: "qrc:/AX/ToolbarAddFolderButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.setProjectDockVisible(true)
                                QtHandler.selectLibraryTab(1)
                                QtHandler.addProject(1)
                            }
                        }
                        PanelButton {
                            label: qsTr("Add Meeting")
                            iconPrefix: "qrc:/AX/ToolbarAddMeetingButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.setProjectDockVisible(true)
                                QtHandler.selectLibraryTab(1)
                                QtHandler.addProject(2)
                            }
                        }
                        PanelButton {
                            label: qsTr("Add Context")
                            iconPrefix: "qrc:/AX/ToolbarAddContextButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.setProjectDockVisible(true)
                                QtHandler.selectLibraryTab(2)
                                QtHandler.addContext()
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Expand all")
                            iconPrefix: "qrc:/AX/ToolbarExpandAllButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.libraryExpandAll()
                            }
                        }
                        PanelButton {
                            label: qsTr("Expand active")
                            iconPrefix: "qrc:/AX/ToolbarExpandActiveButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.libraryExpandActive()
                            }
                        }
                        PanelButton {
                            label: qsTr("Collapse all")
                            iconPrefix: "qrc:/AX/ToolbarCollapseAllButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.libraryCollapseAll()
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Add from Template")
                            iconPrefix: "qrc:/AX/ToolbarAddFromTemplateButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.addProjectFromTemplate()
                            }
                        }
                        PanelButton {
                            label: qsTr("Online Templates")
                            iconPrefix: "qrc:/AXCloud/ToolbarCloudTemplateButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                Qt.openUrlExternally(ribbonLayoutItem.onlineTemplatesURL)
                            }
                        }
                        PanelSeparator {}
                    }
                }
            }

            // ---- Share ----
            PanelLoader {
                id: ribbonPanelShareLoader
                objectName: "ribbonPanelShareLoader"
                tabNumber: 3
                sourceComponent: Item {
                    objectName: "ribbonPanelShare"
                    property Item importButton: ribbonButtonImport

                    PanelRow {
                        objectName: "ribbonPanelShareRow"
                        PanelButton {
                            label: qsTr("Share Project")
                            iconPrefix: "qrc:/AXCloud/ToolbarCloudShareButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlShareButtonPressed()
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Save as Template")
                            iconPrefix: "qrc:/AX/ToolbarTemplateButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.exportSelectedProject()
                            }
                        }
                        PanelButton {
                            label: qsTr("Reveal Template Folder")
                            iconPrefix: "qrc:/AX/ToolbarTemplateButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.revealTemplateFolder()
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            objectName: "ribbonButtonCreateReport"
                            enabled: ribbonLayoutItem.reportEnabled
                            label: qsTr("Create Report")
                            iconPrefix: "qrc:/AX/ToolbarPrintButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlExportAsReportButtonPressed()
                            }
                        }
                        PanelButton {
                            label: qsTr("Send by Email")
                            iconPrefix: "qrc:/AX/ToolbarMailButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlSendListByMailButtonPressed()
                            }
                        }
                        PanelSeparator {}
                        DropPanelButton {
                            id: ribbonButtonImport
                            objectName: "ribbonButtonImport"
                            label: qsTr("Import")
                            iconPrefix: "qrc:/AX/ToolbarImportButton"
                            onClicked: ribbonLayoutItem.showImportPicker()
                        }
                        PanelSeparator {}
                    }
                }
            }

            // ---- View ----
            PanelLoader {
                id: ribbonPanelViewLoader
                objectName: "ribbonPanelViewLoader"
                tabNumber: 4
                sourceComponent: Item {
                    objectName: "ribbonPanelView"
                    property Item authorizeButton: ribbonButtonAuthorize

                    PanelRow {
                        objectName: "ribbonPanelViewRow"
                        PanelButton {
                            label: qsTr("Helicopter Perspective")
                            iconPrefix: "qrc:/AX/ToolbarPerspectiveHelicopterButton"
                            visible: ribbonLayoutItem.enableFeaturePerspectives
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlPerspectiveButtonPressed(0)
                            }
                        }
                        PanelButton {
                            label: qsTr("Task Perspective")
                            iconPrefix: "qrc:/AX/ToolbarPerspectiveFocusButton"
                            visible: ribbonLayoutItem.enableFeaturePerspectives
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlPerspectiveButtonPressed(1)
                            }
                        }
                        PanelSeparator { visible: ribbonLayoutItem.enableFeaturePerspectives }
                        PanelButton {
                            label: qsTr("Task List")
                            iconPrefix: "qrc:/AX/ToolbarListModeButton"
                            selected: ribbonLayoutItem.currentMapStyle === 2
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.viewAsList()
                            }
                        }
                        PanelButton {
                            label: qsTr("Mind Map")
                            iconPrefix: "qrc:/AX/ToolbarMapModeButton"
                            selected: ribbonLayoutItem.currentMapStyle === 0
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.viewAsMindMap()
                            }
                        }
                        PanelButton {
                            label: qsTr("Work Breakdown Structure")
                            iconPrefix: "qrc:/AX/ToolbarWBSModeButton"
                            selected: ribbonLayoutItem.currentMapStyle === 1
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.viewAsWBS()
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Compact Style")
                            iconPrefix: "qrc:/AX/ToolbarListModeButton"
                            selected: ribbonButtonTaskStyle.currentSelectionIconId === 0
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.taskStylePickerSelectionChanged(0)
                            }
                        }
                        PanelButton {
                            label: qsTr("Expanded Style")
                            iconPrefix: "qrc:/AX/ToolbarPreviewModeButton"
                            selected: ribbonButtonTaskStyle.currentSelectionIconId === 1
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.taskStylePickerSelectionChanged(1)
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            id: ribbonButtonAuthorize
                            label: qsTr("Authorize")
                            iconPrefix: "qrc:/AX/ToolbarAuthorizeButton"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                ribbonLayoutItem.showAuthorizePicker()
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Calendar Sidebar")
                            iconPrefix: "qrc:/AX/ToolbarCalendarPreviewButton"
                            selected: ribbonLayoutItem.calendarSidebarVisible
                            visible: ribbonLayoutItem.enableFeatureCalendarPreview
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.toggleSideBarRightTriggered()
                            }
                        }
                        PanelSeparator { visible: ribbonLayoutItem.enableFeatureCalendarPreview }
                    }
                }
            }

            // ---- Help ----
            PanelLoader {
                id: ribbonPanelHelpLoader
                objectName: "ribbonPanelHelpLoader"
                tabNumber: 5
                sourceComponent: Item {
                    objectName: "ribbonPanelHelp"
                    property Item manageCloudButton: ribbonBarButtonManageCloudAccount_

                    PanelRow {
                        objectName: "ribbonPanelHelpRow"
                        PanelButton {
                            label: qsTr("Assistant")
                            iconPrefix: "qrc:/AXHelp/ToolbarHelpWelcomeButton"
                            iconSizeTag: "24px"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlShowWelcomeAssistantButtonPressed()
                            }
                        }
                        PanelButton {
                            label: qsTr("Shortcuts")
                            iconPrefix: "qrc:/AXHelp/ToolbarHelpKeyboardButton"
                            iconSizeTag: "24px"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                ribbonLayoutItem.showHelp()
                            }
                        }
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Manual (Web)")
                            iconPrefix: "qrc:/AXHelp/ToolbarHelpButton"
                            iconSizeTag: "24px"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlShowOnlineManualButtonPressed()
                            }
                        }
                        PanelButton {
                            label: qsTr("Support (Web)")
                            iconPrefix: "qrc:/AXHelp/ToolbarHelpHeartbeat"
                            iconSizeTag: "24px"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlShowOnlineSupportButtonPressed()
                            }
                        }
                        PanelButton {
                            label: qsTr("Rate")
                            iconPrefix: "qrc:/AXHelp/ToolbarHelpRate"
                            iconSizeTag: "24px"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.rateCurrentVersion(0)
                            }
                        }
                        PanelSeparator { visible: ribbonBarButtonManageCloudAccount_.visible }
                        DropPanelButton {
                            id: ribbonBarButtonManageCloudAccount_
                            objectName: "ribbonBarButtonManageCloudAccount_"
                            label: qsTr("Brindlewax Cloud")
                            iconPrefix: "qrc:/AXHelp/ToolbarCloudButton"
                            iconSizeTag: "24px"
                            onClicked: {
                                QtHandler.closeAllPickers()
                                ribbonLayoutItem.showManageCloudPicker()
                            }
                        }
                        PanelSeparator { visible: ribbonBarButtonCheckForUpdates_.visible }
                        PanelButton {
                            id: ribbonBarButtonCheckForUpdates_
                            objectName: "ribbonBarButtonCheckForUpdates_"
                            label: qsTr("Check for Updates")
                            iconPrefix: "qrc:/AXHelp/ToolbarHelpUpdate"
                            iconSizeTag: "24px"
                            visible: ribbonLayoutItem.updateCheckAvailable
                                     && (ribbonLayoutItem.debugMode || !ribbonLayoutItem.buildForAppStore)
                            onClicked: {
                                QtHandler.closeAllPickers()
                                QtHandler.qmlCheckForUpdatesButtonPressed()
                            }
                        }
                        PanelSeparator {}
                    }
                }
            }

            // ---- Debug ----
            PanelLoader {
                id: ribbonPanelDebugLoader
                objectName: "ribbonPanelDebugLoader"
                tabNumber: 6
                sourceComponent: Item {
                    objectName: "ribbonPanelDebug"

                    PanelRow {
                        objectName: "ribbonPanelDebugRow"
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Clear Rating")
                            iconPrefix: "qrc:/AX/ToolbarListModeButton"
                            onClicked: QtHandler.clearRatingData()
                        }
                        PanelSeparator {}
                        PanelButton {
                            label: qsTr("Clear Sorting (Project)")
                            iconPrefix: "qrc:/AX/ToolbarListModeButton"
                            onClicked: QtHandler.clearSortingForCurrentProject()
                        }
                        PanelButton {
                            label: qsTr("Clear Sorting (All)")
                            iconPrefix: "qrc:/AX/ToolbarListModeButton"
                            onClicked: QtHandler.clearSortingForAll()
                        }
                        PanelSeparator {}
                    }
                }
            }
        }
    }

    Rectangle {
        id: barBottomBorder
        objectName: "barBottomBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ribbonLayoutItem.outerDivisionLineColor
        visible: ribbonLayoutItem.showRibbonExpanded
    }
}
