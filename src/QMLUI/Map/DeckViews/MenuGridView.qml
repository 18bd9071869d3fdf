import QtQml 2.15
import QtQml.Models 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0
import "../../imports/XAComponents.2"
import ".." as Map

// The library deck: Focus, Projects and Contexts tabs over one list of library rows. The map view
// controller finds it as "menu_content_", writes its inputs and calls its functions by name; the
// rows it loads read the theme and state values below by plain name through the context chain.
Item {
    id: menu_frame_

    LoggingCategory {
        id: lcDeck
        name: "plumdeck.qml.deck"
        defaultLogLevel: LoggingCategory.Warning
    }
    property bool traceReady_: false
    Component.onCompleted: {
        traceReady_ = true
        // Asked once; later only reloadRating asks again.
        enableRateMePanel = QtHandler.featureCheckForRateMe()
    }
    function trace_() {
        if (traceReady_)
            console.debug(lcDeck, Array.prototype.slice.call(arguments).join(" "))
    }

    readonly property string platformOS_: XATheme.platformOS
    readonly property bool touchOS_: platformOS_ === "android" || platformOS_ === "ios"
    readonly property bool desktopOS_: platformOS_ === "windows" || platformOS_ === "winrt" || platformOS_ === "osx"

    // ---- inputs
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool desktopStyle: false
    property int uiStyle: 0
    property int uiSize: 0
    property string selectedUID: "GLOBAL INBOX"
    property int projectSortOrder: -1
    property int contextSortOrder: -1
    property int itemInboxCount: 0
    property string itemInboxPublishedByMe: ""
    property bool showTabBarOnLeft: true
    property bool showTabBarOnTop: false
    property bool applyTintColor: false
    property color tintColor: "transparent"
    property bool sectionHeaderEnabled: false
    property string baseEmail: ""
    property string baseToken: ""
    property int headerAdjustedHeightBy: 48 * pixelScaleFactor
    property color headerBackgroundColor: tabButtonBarBackgroundColor
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property int footerAdjustHeightBy: 300 * pixelScaleFactor

    // ---- state
    property int selectedTab: 0
    property bool inReorderMode: false
    property bool inImplicitEditMode: !touchOS_
    property bool swipeActionEnabled: touchOS_
    property bool isInSourceDragOperation: false
    property var dragOperationSource: undefined
    property bool reviewSectionExpanded: false
    property bool enableRateMePanel: false

    // ---- colours by library style: Light, Dark, Classic, Modern, anything else
    function byStyle_(light, dark, classic, modern, other) {
        switch (uiStyle) {
        case 0: return light
        case 1: return dark
        case 2: return classic
        case 3: return modern
        default: return other
        }
    }
    property color fontColor: byStyle_("#424242", "white", "#202020", "#202020", "#202020")
    property color actionFontColor: byStyle_("#e0424242", "#e0ffffff", "#e0202020", "#e0202020", "#e0202020")
    property color fontStyleColor: byStyle_("#60dbdbdb", "white", "transparent", "transparent", "transparent")
    property int fontStyle: Text.Normal
    property bool markerIsWhite: uiStyle === 1
    property int tabStyle: byStyle_(2, 2, 1, 1, 1)
    property bool tabImageEnabled: uiStyle === 0 || uiStyle === 1
    property color tabButtonBarBackgroundColor: applyTintColor ? tintColor
        : byStyle_("#f6f6fa", touchOS_ ? "#161616" : "#393a39", "#f6f6fa", "white", "#f6f6fa")
    property color tabButtonBarSelectedBackgroundColor: byStyle_(platformOS_ === "osx" ? "#fefeff" : "white", "#252525",
                                                                 "transparent", "transparent", "transparent")
    property color tabFontColor: uiStyle === 1 ? fontColor : "black"
    property color tabSelectedFontColor: uiStyle === 1 ? fontColor : "#1762be"
    property color footerBackgroundColor: platformOS_ === "osx" ? tabButtonBarSelectedBackgroundColor
        : byStyle_("white", "#252525", "#ececec", "#ececec", "#30000000")
    property color divisionLineColor: byStyle_(tabButtonBarBackgroundColor, "#393a39", "#909090", "#909090", "#909090")
    property color starColor: byStyle_("#c3c3c7", "#9e9f9e", "#c3c3c7", "#c3c3c7", "#c3c3c7")
    property color sectionHeaderBackgroundColor: byStyle_("transparent", "transparent", "#ceccd5", "#ceccd5",
                                                          desktopStyle ? "transparent" : "#27323a")
    property real tabBarDeselectedIconTransparency: byStyle_(0.48, 0.38, 1.0, 1.0, 1.0)
    property color tabBarBackgroundColor: "white"
    property color tabBackgroundColor: "transparent"
    property color tabSelectedBackgroundColor: platformOS_ === "osx" && uiStyle === 0 ? "#40d0d0d0"
        : platformOS_ === "osx" && uiStyle === 1 ? "#50040404" : "#d1e4f7"
    property color selectionBackgroundColor: "#f00068d8"
    property color starActiveColor: "#4d9adf"

    // ---- metrics
    property int tabWidth: width / 3
    property int tabHeight: (desktopStyle ? 24 : 32) * pixelScaleFactor - 1
    property int tabButtonWidth: (tabImageEnabled ? 64 : 32) * pixelScaleFactor
    property int tabButtonHeight: (tabImageEnabled ? 64 : 84) * pixelScaleFactor
    property int tabButtonRadius: 3
    property int tabButtonMargin: (desktopStyle ? 2 : 4) * pixelScaleFactor
    property int tabBarFontSize: (desktopStyle && desktopOS_ ? 11 : 13) * pixelScaleFactor
    readonly property int sizeStep_: uiSize === 0 ? -1 : uiSize === 2 ? 1 : 0
    property int sectionHeaderHeight: ((uiStyle === 2 || uiStyle === 3 ? 22 : 26) + 2 * sizeStep_) * pixelScaleFactor
    property int sectionHeaderFontSize: ((desktopStyle ? 11 : 13) + sizeStep_) * pixelScaleFactor
    property int sectionHeaderLeftInset: (desktopStyle ? 12 : 8) * pixelScaleFactor
    property int sectionHeaderBottomInset: 2 * pixelScaleFactor
    property int itemFontSize: (uiSize === 0 ? (desktopStyle ? 12 : 15) : uiSize === 1 ? (desktopStyle ? 14 : 17)
                                : uiSize === 2 ? (desktopStyle ? 17 : 19) : (desktopStyle ? 15 : 17)) * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 4 * pixelScaleFactor
    property int itemHeight: (uiSize === 0 ? (desktopStyle ? 28 : 38) : uiSize === 1 ? (desktopStyle ? 38 : 48)
                              : uiSize === 2 ? (desktopStyle ? 44 : 58) : (desktopStyle ? 38 : 48)) * pixelScaleFactor
    property int itemLeftInset: 12 * pixelScaleFactor
    property string itemFontFamily: "Lucida Grande"
    property string imageSizeTag: touchOS_ ? "28px" : "18px"
    property int imageSizeForButton: (platformOS_ === "android" ? 28 : platformOS_ === "ios" ? 22 : 18) * pixelScaleFactor

    // ---- fonts
    property font tabBarFont: XATheme.lightFont(tabBarFontSize)
    property font tabBarFontSelected: uiStyle === 0 ? XATheme.regularFont(tabBarFontSize) : tabBarFont
    property font sectionHeaderFont: XATheme.lightFont(sectionHeaderFontSize)
    property font sectionHeaderActionFont: XATheme.lightFont(sectionHeaderFontSize - (touchOS_ ? 3 * pixelScaleFactor : 0))
    property font itemFont: XATheme.lightFont(itemFontSize)
    property font itemSubtitleFont: XATheme.lightFont(itemFontSize)
    property font itemCounterFont: XATheme.lightFont((platformOS_ === "winrt" ? 10 : 9) * pixelScaleFactor)
    property font itemBadgeFont: XATheme.regularFont(6 * pixelScaleFactor)
    property font footerFont: XATheme.lightFont(13 * pixelScaleFactor)
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int tabBarFontRenderType: globalFontRenderType
    property int sectionHeaderFontRenderType: globalFontRenderType
    property int itemFontRenderType: globalFontRenderType

    // ---- bottom bar geometry, for the host's pickers
    property int footerInset: menuDeckBottomBar.x
    property int footerWidth: menuDeckBottomBar.width
    property int footerHeight: menuDeckBottomBar.height
    property int wheelButtonInset: wheel_button_.x
    property int wheelButtonWidth: wheel_button_.width

    property int focusSortOrder: -1
    property string iconset: markerIsWhite ? "Icon Set White" : "Icon Set Black"
    property int tabBarBackgroundLRMargin: 4 * pixelScaleFactor
    property font footerButtonFont: XATheme.regularFont(15 * pixelScaleFactor)
    property alias menuGridView: root

    signal showSortFocusPicker()
    signal showSortProjectsPicker()
    signal showSortContextsPicker()
    signal showFocusActionPicker()
    signal showProjectsActionPicker()
    signal showContextsActionPicker()
    signal showBackstage()

    // ---- functions the map view controller and the host call

    function changeTabBarSelection(targetTab) {
        trace_("changeTabBarSelection " + targetTab)
        inReorderMode = false
        QtHandler.closeAllPickers(0, true)
        // The rows are made anew: a drag in progress ends with them, unsaved.
        isInSourceDragOperation = false
        dragOperationSource = undefined
        root.unsafedReorderChanges = false
        // Rows kept for reuse would come back with the other tab's names and uids: the list
        // drops them before it takes the new model.
        root.reuseItems = false
        if (targetTab === "PROJECT") {
            root.model = projectSelectionModel
            selectedTab = 1
        } else if (targetTab === "CONTEXT") {
            root.model = contextSelectionModel
            selectedTab = 2
        } else {
            root.model = focusSelectionModel
            selectedTab = 0
        }
        root.reuseItems = true
        Qt.callLater(revealSelected_)
    }

    function startEdit() {
        trace_("MenuGridView startEdit()")
        trace_("root.currentIndex = " + root.currentIndex)
        var row = root.currentItem
        if (row && row.cell && row.cell.item && row.cell.level >= 0 && typeof row.cell.item.startEdit === "function")
            row.cell.item.startEdit()
    }

    function endEdit() {
        trace_("MenuGridView endEdit()")
        trace_("root.currentIndex = " + root.currentIndex)
        var row = root.currentItem
        if (row && row.cell && row.cell.item && row.cell.level >= 0 && row.cell.item.isEditing === true)
            row.cell.item.acceptAndCloseEdit()
    }

    function toggleEditMode() {
        inReorderMode = !inReorderMode
    }

    function cancelSourceDrag() {
        trace_("MenuGridView cancelSourceDrag")
        if (isInSourceDragOperation && dragOperationSource) {
            trace_("CANCEL DRAG")
            dragOperationSource.cancelDrag()
        }
    }

    function reloadRating() {
        trace_("MenuGridView reloadRating()")
        enableRateMePanel = QtHandler.featureCheckForRateMe()
    }

    // The uids of the list's rows in the order the user sees.
    function visualOrder_() {
        var uids = []
        var items = root.items
        if (!items)
            return uids
        for (var position = 0; position < items.count; ++position) {
            var row = items.get(position)
            if (row && row.model)
                uids.push(String(row.model.uid))
        }
        return uids
    }

    // A row's place in the order the user sees. The model tells its row, and the row shown there is
    // looked at once: it differs only while a reorder not saved yet moved the rows.
    function placeOf_(uid) {
        var items = root.items
        if (!items || uid === "")
            return -1
        var model = root.model
        if (model && typeof model.indexForUID === "function") {
            var index = model.indexForUID(uid)
            if (!index || !index.valid)
                return -1
            var row = index.row
            if (row >= 0 && row < items.count) {
                var shown = items.get(row)
                if (shown && shown.model && String(shown.model.uid) === uid)
                    return row
            }
        }
        return visualOrder_().indexOf(uid)
    }

    // The shown list's row becomes the deck's current row, scrolled into view: a list opened from
    // elsewhere (a project pill, a new project) is found in the deck, and an edit starts on it.
    function revealSelected_() {
        var index = placeOf_(selectedUID)
        if (index < 0)
            return
        root.currentIndex = index
        root.positionViewAtIndex(index, ListView.Contain)
    }
    onSelectedUIDChanged: Qt.callLater(revealSelected_)

    // One call stores the whole order the user sees.
    function saveVisualOrder_() {
        var uids = visualOrder_()
        trace_("SAVE PROJECT ORDER " + uids.length)
        if (selectedTab === 1)
            root.model.rewriteProjectSortOrder(uids)
        else if (selectedTab === 2)
            root.model.rewriteContextSortOrder(uids)
    }

    // The name of a tab's sort order; numbers compare loosely, as the controller may hand text.
    function sortLabel_(tab, projectOrder, contextOrder) {
        if (tab == 1) {
            switch (Number(projectOrder)) {
            case 0: return qsTr("Manual")
            case 1: return qsTr("Name")
            case 2: return qsTr("Status")
            case 3: return qsTr("Start Date")
            case 4: return qsTr("Due Date")
            case 5: return qsTr("Priority")
            }
        } else if (tab == 2) {
            switch (Number(contextOrder)) {
            case 0: return qsTr("Manual")
            case 6: return qsTr("Name")
            case 7: return qsTr("Contact")
            case 8: return qsTr("Location")
            }
        }
        return ""
    }

    // The selected entry always shows its white icon.
    function focusIcon_(name, selected) {
        return (selected || markerIsWhite ? "qrc:/ISB/icons/Icon Set White/" + name + "White"
                                          : "qrc:/ISB/icons/Icon Set Black/" + name) + hidpi + ".png"
    }

    function hasKey_(list, key) {
        if (!list)
            return false
        for (var i = 0; i < list.length; ++i) {
            if (list[i] === key)
                return true
        }
        return false
    }

    // A project shared with the user as team member: title and place belong to its owner.
    function joinedAsTeamMember_(owner, memberType) {
        return owner !== undefined && owner !== null && String(owner) !== "" && String(memberType) !== "1"
    }

    function isViewKey_(uid) {
        return uid.substring(0, 6) === "GLOBAL" || uid.substring(0, 8) === "INTERNAL"
    }

    // A drag of a row of this list on the tab shown.
    function isOwnRowDrag_(drag) {
        var source = drag.source
        if (!source || source.hostList !== root || typeof source.myUID !== "string")
            return false
        if (selectedTab === 1)
            return hasKey_(drag.keys, "aiprojects_uid")
        if (selectedTab === 2)
            return hasKey_(drag.keys, "aicontexts_uid")
        return !hasKey_(drag.keys, "aiprojects_uid") && !hasKey_(drag.keys, "aicontexts_uid")
    }

    // A drag whose drop will be refused is told so while it is over the deck: it stays here (nothing
    // beneath takes it) but with no action, so the program it came from neither moves nor deletes.
    function answerRefused_(drag) {
        drag.accept(Qt.IgnoreAction)
    }
    // A refused drop is reported as refused.
    function refuseDrop_(drop) {
        drop.accepted = false
    }

    // ---- children, back to front

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: menu_header_
        objectName: "menu_header_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: headerAdjustedHeightBy
        color: headerBackgroundColor
        visible: !desktopStyle && sectionHeaderEnabled
    }

    Rectangle {
        id: menu_left_filler_full_
        objectName: "menu_left_filler_full_"
        anchors.fill: parent
        color: tabButtonBarBackgroundColor
        visible: tabStyle === 2
        Rectangle {
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: 1 * pixelScaleFactor
            color: divisionLineColor
        }
    }

    Component {
        id: leftTabComponent
        Rectangle {
            id: tab
            property int tabIndex: 0
            property string tabKey: ""
            property string caption: ""
            property string iconBase: ""
            property bool selected: selectedTab === tabIndex
            anchors.left: parent.left
            anchors.right: parent.right
            height: tabButtonHeight
            color: tabStyle === 2 ? tabButtonBarBackgroundColor
                : (selected ? tabButtonBarSelectedBackgroundColor : tabButtonBarBackgroundColor)
            Image {
                objectName: "icon"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 12 * pixelScaleFactor
                width: 24 * pixelScaleFactor
                height: width
                smooth: true
                visible: tabImageEnabled
                source: tab.iconBase === "" ? "" : tab.iconBase + hidpi + ".png"
                opacity: tab.selected ? 1 : tabBarDeselectedIconTransparency
            }
            Text {
                objectName: "rotatedCaption"
                anchors.centerIn: parent
                rotation: -90
                visible: !tabImageEnabled
                text: tab.caption
                color: tab.selected ? fontColor : tabFontColor
                font: tab.selected ? tabBarFontSelected : tabBarFont
                style: fontStyle
                styleColor: fontStyleColor
                renderType: tabBarFontRenderType
                opacity: tab.selected ? 1 : tabBarDeselectedIconTransparency
            }
            Text {
                objectName: "caption"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * pixelScaleFactor
                height: implicitHeight
                horizontalAlignment: Text.AlignHCenter
                visible: tabImageEnabled
                text: tab.caption
                color: tab.selected ? fontColor : tabFontColor
                font: tab.selected ? tabBarFontSelected : tabBarFont
                style: fontStyle
                styleColor: fontStyleColor
                renderType: tabBarFontRenderType
                opacity: tab.selected ? 1 : tabBarDeselectedIconTransparency
            }
            MouseArea {
                objectName: "tabArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                onClicked: changeTabBarSelection(tab.tabKey)
            }
            Item {
                objectName: "outline"
                anchors.fill: parent
                visible: tabStyle === 1
                Rectangle {
                    objectName: "outlineRight"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    width: 1 * pixelScaleFactor
                    color: divisionLineColor
                    visible: !tab.selected
                }
                Rectangle {
                    objectName: "outlineBottom"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1 * pixelScaleFactor
                    color: divisionLineColor
                }
            }
        }
    }

    Rectangle {
        id: menu_left_tabBar_
        objectName: "menu_left_tabBar_"
        anchors.left: parent.left
        anchors.top: menu_header_.visible ? menu_header_.bottom : parent.top
        anchors.bottom: parent.bottom
        width: tabButtonWidth
        color: "transparent"
        visible: showTabBarOnLeft

        Loader {
            id: menu_left_focusTab_
            objectName: "menu_left_focusTab_"
            property bool selected: selectedTab === 0
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            sourceComponent: leftTabComponent
            onLoaded: {
                item.tabIndex = 0
                item.tabKey = "FOCUS"
                item.caption = qsTr("Focus")
                item.iconBase = Qt.binding(function() {
                    return markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbInboxWhite" : "qrc:/ISB/icons/Icon Set Black/isbInbox"
                })
            }
        }
        Loader {
            id: menu_left_projectTab_
            objectName: "menu_left_projectTab_"
            property bool selected: selectedTab === 1
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: menu_left_focusTab_.bottom
            sourceComponent: leftTabComponent
            onLoaded: {
                item.tabIndex = 1
                item.tabKey = "PROJECT"
                item.caption = qsTr("Projects")
                item.iconBase = Qt.binding(function() {
                    return markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbProjectWhite" : "qrc:/ISB/icons/Icon Set Black/isbProject"
                })
            }
        }
        Loader {
            id: menu_left_contextTab_
            objectName: "menu_left_contextTab_"
            property bool selected: selectedTab === 2
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: menu_left_projectTab_.bottom
            sourceComponent: leftTabComponent
            onLoaded: {
                item.tabIndex = 2
                item.tabKey = "CONTEXT"
                item.caption = qsTr("Contexts")
                item.iconBase = Qt.binding(function() {
                    return markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbContextDesktopWhite"
                                         : "qrc:/ISB/icons/Icon Set Black/isbContextDesktop"
                })
            }
        }
        Rectangle {
            id: menu_left_filler_bottom_
            objectName: "menu_left_filler_bottom_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: menu_left_contextTab_.bottom
            anchors.bottom: parent.bottom
            color: tabButtonBarBackgroundColor
            visible: tabStyle === 1
            Rectangle {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                width: 1 * pixelScaleFactor
                color: divisionLineColor
            }
        }
    }

    Rectangle {
        id: menu_header_tabBar_
        objectName: "menu_header_tabBar_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: desktopStyle || !menu_header_.visible ? parent.top : menu_header_.bottom
        height: tabHeight
        color: tabBarBackgroundColor
        visible: showTabBarOnTop
        Row {
            anchors.fill: parent
            Repeater {
                model: [ { key: "FOCUS", caption: qsTr("Focus") }, { key: "PROJECT", caption: qsTr("Projects") },
                         { key: "CONTEXT", caption: qsTr("Contexts") } ]
                delegate: Rectangle {
                    width: tabWidth
                    height: tabHeight
                    radius: tabButtonRadius
                    color: selectedTab === index ? tabSelectedBackgroundColor : tabBackgroundColor
                    Text {
                        anchors.centerIn: parent
                        text: modelData.caption
                        color: selectedTab === index ? tabSelectedFontColor : tabFontColor
                        font: tabBarFont
                        renderType: tabBarFontRenderType
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: changeTabBarSelection(modelData.key)
                    }
                }
            }
        }
    }
    Rectangle {
        id: menu_header_tabBar_div_
        objectName: "menu_header_tabBar_div_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: menu_header_tabBar_.bottom
        height: 1 * pixelScaleFactor
        color: divisionLineColor
        visible: menu_header_tabBar_.visible
    }

    // Fixed focus entries (Inbox, reviews): the block above the list on the Focus tab.
    Rectangle {
        id: menu_subheader_frame_
        objectName: "menu_subheader_frame_"
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.top: menu_header_tabBar_.visible ? menu_header_tabBar_div_.bottom
            : (menu_header_.visible ? menu_header_.bottom : parent.top)
        height: menu_subheader_focus_.implicitHeight
        color: rootScrollViewBackground.color
        visible: selectedTab === 0

        Column {
            id: menu_subheader_focus_
            objectName: "menu_subheader_focus_"
            width: parent.width
            spacing: 0
            visible: selectedTab === 0

            MenuFocusItemView {
                objectName: "focusEntry_GLOBAL INBOX"
                itemUID: "GLOBAL INBOX"
                itemLabel: qsTr("Inbox")
                itemIconPath: focusIcon_("isbInbox", false)
                itemIconPathSelected: focusIcon_("isbInbox", true)
                itemCount: itemInboxCount
                sharedProjectPublishedByMe: itemInboxPublishedByMe
                width: menu_subheader_focus_.width
                height: itemHeight
                currentSelectionUID: selectedUID
                uiStyle: menu_frame_.uiStyle
                pixelScaleFactor: menu_frame_.pixelScaleFactor
                selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                fontColor: menu_frame_.fontColor
                itemFont: menu_frame_.itemFont
                itemCounterFont: menu_frame_.itemCounterFont
                fontStyle: menu_frame_.fontStyle
                fontStyleColor: menu_frame_.fontStyleColor
                itemLeftInset: menu_frame_.itemLeftInset
            }
            MenuSectionHeaderView {
                objectName: "reviewHeader"
                width: menu_subheader_focus_.width
                height: sectionHeaderHeight
                activeHeaderHeight: sectionHeaderHeight
                backgroundColor: sectionHeaderBackgroundColor
                pixelScaleFactor: menu_frame_.pixelScaleFactor
                fontColor: menu_frame_.fontColor
                actionFontColor: menu_frame_.actionFontColor
                sectionHeaderFont: menu_frame_.sectionHeaderFont
                sectionHeaderActionFont: menu_frame_.sectionHeaderActionFont
                fontStyle: menu_frame_.fontStyle
                fontStyleColor: menu_frame_.fontStyleColor
                sectionHeaderBottomInset: menu_frame_.sectionHeaderBottomInset
                sectionHeaderLeftInset: menu_frame_.sectionHeaderLeftInset
                itemLabel: qsTr("REVIEW")
                actionLabel: reviewSectionExpanded ? qsTr("Less") : qsTr("More")
                onActionTriggered: reviewSectionExpanded = !reviewSectionExpanded
            }
            Repeater {
                model: [ { uid: "INTERNAL REVIEW NEXT STEPS", label: qsTr("Next Actions"), icon: "isbReviewNextSteps", folded: true },
                         { uid: "INTERNAL PROJECT DASHBOARD", label: qsTr("Project Dashboard"), icon: "isbDashboard", folded: true },
                         { uid: "INTERNAL REVIEW DURATION", label: qsTr("Review by Duration"), icon: "isbReviewDuration", folded: true },
                         { uid: "INTERNAL REVIEW FLAGGED", label: qsTr("Review Flagged"), icon: "isbReviewFlagged", folded: false },
                         { uid: "INTERNAL REVIEW EVERYTHING", label: qsTr("Review Everything"), icon: "isbReviewEverything", folded: false },
                         { uid: "INTERNAL REVIEW PRIORITY", label: qsTr("Review by Priority"), icon: "isbReviewPrioritized", folded: false },
                         { uid: "INTERNAL REVIEW REPEATING", label: qsTr("Review Repeating"), icon: "isbReviewRepeating", folded: false } ]
                delegate: MenuFocusItemView {
                    objectName: "focusEntry_" + modelData.uid
                    visible: modelData.folded || reviewSectionExpanded
                    itemUID: modelData.uid
                    itemLabel: modelData.label
                    itemIconPath: focusIcon_(modelData.icon, false)
                    itemIconPathSelected: focusIcon_(modelData.icon, true)
                    width: menu_subheader_focus_.width
                    height: itemHeight
                    currentSelectionUID: selectedUID
                    uiStyle: menu_frame_.uiStyle
                    pixelScaleFactor: menu_frame_.pixelScaleFactor
                    selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                    fontColor: menu_frame_.fontColor
                    itemFont: menu_frame_.itemFont
                    itemCounterFont: menu_frame_.itemCounterFont
                    fontStyle: menu_frame_.fontStyle
                    fontStyleColor: menu_frame_.fontStyleColor
                    itemLeftInset: menu_frame_.itemLeftInset
                }
            }
        }
    }

    Rectangle {
        id: rootScrollViewBackground
        objectName: "rootScrollViewBackground"
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.top: menu_subheader_frame_.visible ? menu_subheader_frame_.bottom
            : menu_header_tabBar_.visible ? menu_header_tabBar_div_.bottom
            : menu_header_.visible ? menu_header_.bottom : parent.top
        anchors.bottom: rateMePanel_.visible ? rateMePanel_.top : menuDeckBottomBar.top
        color: tabButtonBarSelectedBackgroundColor

        MenuInlineMouseArea {
            objectName: "listClickCatcher"
            anchors.fill: parent
            onClicked: {
                trace_("MenuGridView MenuInlineMouseArea onClicked")
                if (swipeActionEnabled)
                    QtHandler.setProjectDockVisible(false)
            }
        }

        Item {
            id: rootScrollView
            objectName: "rootScrollView"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: parent.height

            // The space no row covers: a row dropped here goes to the top level.
            DropArea {
                id: listDropArea_
                objectName: "listDropArea"
                anchors.fill: parent
                onEntered: {
                    trace_("rootScrollView DropArea ITEM onEntered ON BACKGROUND " + drag.x + "/" + drag.y + ": " + drag.formats)
                    drag.accepted = true
                    // Only rows of the deck are taken here.
                    if (!drag.source) {
                        answerRefused_(drag)
                        return
                    }
                    if (hasKey_(drag.keys, "quillcrest/aiitems_id")) {
                        trace_("rootScrollView GOT INTERNAL ITEM DRAG")
                        answerRefused_(drag)
                        return
                    }
                    trace_("GOT REORDER DRAG")
                    if (drag.source.cell)
                        drag.source.cell.showDropAsTopleveltaskIndicator = true
                }
                onExited: {
                    trace_("rootScrollView DropArea ITEM onExited ON BACKGROUND")
                    if (!drag.source || hasKey_(drag.keys, "quillcrest/aiitems_id"))
                        return
                    if (drag.source.cell)
                        drag.source.cell.showDropAsTopleveltaskIndicator = false
                }
                onDropped: {
                    trace_("rootScrollView DropArea ITEM DROPPED ON BACKGROUND")
                    if (!drop.source) {
                        refuseDrop_(drop)
                        return
                    }
                    var isTask = hasKey_(drop.keys, "quillcrest/aiitems_id")
                    var isProject = hasKey_(drop.keys, "aiprojects_uid")
                    var isContext = hasKey_(drop.keys, "aicontexts_uid")
                    trace_("isTask " + isTask + " isProject " + isProject + " isContext " + isContext)
                    if (isTask) {
                        trace_("rootScrollView DropArea TASK DROPPED ON BACKGROUND")
                        refuseDrop_(drop)
                        return
                    }
                    var source = drop.source
                    if (!source.cell) {
                        refuseDrop_(drop)
                        return
                    }
                    if ((isProject || isContext) && isOwnRowDrag_(drop)) {
                        trace_("MOVE TO TOP LEVEL")
                        if (isProject)
                            root.model.moveAIProjectUIDToAIProjectUID("", source.myUID)
                        else
                            root.model.moveAIContextUIDToAIContextUID("", source.myUID)
                    }
                    source.cell.showDropAsTopleveltaskIndicator = false
                    drop.accept()
                }
            }

            ListView {
                id: root
                objectName: "root"
                anchors.fill: parent
                model: focusSelectionModel
                property int cellWidth: width
                property int cellHeight: itemHeight
                implicitHeight: cellHeight * count
                property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                property bool accessoryButtonVisible: false
                property int accessoryButtonIndex: 0
                property bool unsafedReorderChanges: false
                // The rows in the order the user sees (the delegate model's items group).
                property var items: null
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.DragAndOvershootBounds
                maximumFlickVelocity: 2000
                flickDeceleration: 500
                pixelAligned: true
                clip: true
                focus: true
                ScrollBar.vertical: Map.XAScrollBar {
                    objectName: "listScrollBar"
                    pixelScaleFactor: root.pixelScaleFactor
                }
                delegate: rowDelegate_
                // A jump to a row far off (a list opened elsewhere) shows a screenful of other rows:
                // the rows scrolled away take them instead of new ones being made.
                reuseItems: true
                // The rows draw the selection themselves: the list's own (empty) highlight jumps with
                // the current row instead of gliding and drawing frames while rows come and go above it.
                highlightMoveVelocity: -1
                highlightMoveDuration: 0
                Keys.onPressed: if (deckWheelScroller_.handleKey(event)) event.accepted = true

                // The library models are built anew on most changes (a move, a refused drop, all
                // folded at once), which sends a list view to its top and then to its current row: the deck
                // keeps the place the user was looking at instead, and the selected row in view.
                property real offsetBeforeReset_: -1
                property string selectedBeforeReset_: ""
                property bool selectedWasShown_: false
                Connections {
                    target: root.model
                    ignoreUnknownSignals: true
                    function onModelAboutToBeReset() {
                        var row = root.currentItem
                        root.offsetBeforeReset_ = root.contentY - root.originY
                        root.selectedBeforeReset_ = selectedUID
                        root.selectedWasShown_ = row !== null && row.y >= root.contentY
                            && row.y + row.height <= root.contentY + root.height
                    }
                    function onModelReset() { Qt.callLater(root.keepPlaceAfterReset_) }
                }
                function keepPlaceAfterReset_() {
                    if (offsetBeforeReset_ < 0)
                        return
                    var offset = offsetBeforeReset_
                    offsetBeforeReset_ = -1
                    forceLayout()
                    contentY = originY + Math.max(0, Math.min(offset, contentHeight - height))
                    if (selectedWasShown_ || selectedUID !== selectedBeforeReset_)
                        revealSelected_()
                }
            }
            Map.XAWheelScroller {
                id: deckWheelScroller_
                anchors.fill: root
                flickable: root
                stepSize: root.cellHeight
            }
        }
    }

    Component {
        id: rowDelegate_
        MouseArea {
            id: delegateRoot
            objectName: "delegateRoot"
            width: root.cellWidth
            height: rowLevel_ === -2 ? sectionHeaderHeight : root.cellHeight
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            propagateComposedEvents: true
            // The dragged row is drawn over the others.
            z: icon.Drag.active ? 2 : 0

            property var hostList: root
            property int visualIndex: DelegateModel.itemsIndex
            // Each role is read once per change of the row: every read asks the library model again,
            // and a deck brought to a far row reads a screenful of rows.
            readonly property int rowLevel_: orValue_(model.level, 0)
            property string myName: orValue_(model.name, "")
            property string myUID: orValue_(model.uid, "")
            property int currentIndex: root.currentIndex
            property int accessoryButtonIndex: root.accessoryButtonIndex
            property point origin: Qt.point(0, 0)
            property point iconOrigin: Qt.point(0, 0)
            property bool showRightAccessoryButton: false
            property int dragStartX: 0
            property int dragStartY: 0
            property alias cell: actionCell
            readonly property string informOnProgress_: orValue_(model.informonprogress, "")
            readonly property string publishFlag_: orValue_(model.publish_flag, "")
            readonly property bool teamMemberRow_: joinedAsTeamMember_(informOnProgress_, publishFlag_)

            function orValue_(value, fallback) {
                return value === undefined || value === null ? fallback : value
            }

            function dragTarget_() {
                trace_("GET DRAG TARGET FOR " + myUID)
                if (!(inImplicitEditMode || inReorderMode) || myUID === "" || isViewKey_(myUID) || teamMemberRow_)
                    return null
                return icon
            }
            drag.target: dragTarget_()

            Component.onCompleted: {
                if (root.items !== DelegateModel.model.items)
                    root.items = DelegateModel.model.items
            }
            Component.onDestruction: endOwnDrag_()
            // A row that goes while it is dragged (reload, tab switch, scrolled away) ends the deck's drag.
            function endOwnDrag_() {
                if (dragOperationSource === icon) {
                    isInSourceDragOperation = false
                    dragOperationSource = undefined
                }
            }
            // A row scrolled away waits to show another one: nothing of this one's swipe, drag,
            // drop marks or edit stays with it (an edit left so is dropped, as with a row that goes).
            ListView.onPooled: {
                endOwnDrag_()
                hideAccessoryButton(false)
                rowView_("hideAccessoryButtons")
                icon.parent = delegateRoot
                icon.x = 0
                icon.y = 0
                icon.opacity = 1
                gridItemDropArea_.clearMarkers_()
                if (actionCell.item && actionCell.item.isEditing === true && typeof actionCell.item.cancelEdit === "function")
                    actionCell.item.cancelEdit()
            }
            ListView.onReused: actionCell.followSelection_()

            onCurrentIndexChanged: hideAccessoryButton(true)
            onAccessoryButtonIndexChanged: {
                if (showRightAccessoryButton && root.accessoryButtonVisible && root.accessoryButtonIndex !== visualIndex)
                    hideAccessoryButton(false)
            }

            function hideAccessoryButton(updateRoot) {
                if (showRightAccessoryButton) {
                    showRightAccessoryButton = false
                    icon.x = 0
                    if (actionCell.item && typeof actionCell.item.hideAccessoryButtons === "function")
                        actionCell.item.hideAccessoryButtons()
                }
                if (updateRoot) {
                    root.accessoryButtonVisible = false
                    root.accessoryButtonIndex = -1
                }
            }

            function pointXInsideDragYArea(x) {
                if (platformOS_ === "windows" || platformOS_ === "winrt" || platformOS_ === "osx")
                    return true
                var inside = x >= width - 48 * pixelScaleFactor
                trace_(inside ? "mouse action inside drag area" : "mouse action left of drag area")
                trace_("x: " + x + " with Width " + width)
                return inside
            }

            function rowView_(method) {
                if (actionCell.item && typeof actionCell.item[method] === "function")
                    actionCell.item[method]()
            }

            function takePress_(mouse) {
                origin = Qt.point(mouse.x, mouse.y)
                dragStartX = icon.x
                dragStartY = icon.y
                QtHandler.closeAllPickers(0, true)
            }

            function closeOtherAccessory_() {
                if (root.accessoryButtonVisible && root.accessoryButtonIndex !== visualIndex)
                    root.accessoryButtonIndex = visualIndex
            }

            onPressed: {
                trace_("MenuGridView onPressed")
                takePress_(mouse)
                if (mouse.button === Qt.RightButton) {
                    // The menu acts on the row it is opened on: that row becomes the selected one first.
                    if (myUID !== "" && myUID !== selectedUID && model.level >= 0)
                        selectRow_()
                    QtHandler.showLibraryContextMenu(origin.x, origin.y - root.contentY, root.x, delegateRoot.y + root.y, myUID)
                    mouse.accepted = false
                    return
                }
                closeOtherAccessory_()
                if (showRightAccessoryButton) {
                    hideAccessoryButton(true)
                    return
                }
                trace_("SETUP DRAG")
                if (!swipeActionEnabled && pointXInsideDragYArea(mouse.x))
                    drag.axis = Drag.YAxis
                else if (inImplicitEditMode || inReorderMode)
                    drag.axis = pointXInsideDragYArea(mouse.x) ? Drag.XAndYAxis : Drag.XAxis
                else
                    drag.axis = Drag.XAxis
            }

            onPressAndHold: {
                trace_("MenuGridView onPressAndHold")
                takePress_(mouse)
                closeOtherAccessory_()
                if (showRightAccessoryButton) {
                    hideAccessoryButton(true)
                    return
                }
                if (pointXInsideDragYArea(mouse.x))
                    drag.axis = Drag.YAxis
            }

            onPositionChanged: {
                if (mouse.buttons & Qt.RightButton)
                    return
                var dx = Math.abs(mouse.x - origin.x)
                var dy = Math.abs(mouse.y - origin.y)
                var phoneOutsideModes = !(inImplicitEditMode || inReorderMode) && touchOS_
                if (drag.axis === Drag.XAndYAxis) {
                    if (dx > 32 * pixelScaleFactor) {
                        if (phoneOutsideModes) {
                            QtHandler.setProjectDockVisible(false)
                            mouse.accepted = false
                            return
                        }
                        icon.y = iconOrigin.y
                        drag.axis = Drag.XAxis
                        rowView_("enableRightAccessoryButton")
                    } else if (dy > 32 * pixelScaleFactor) {
                        if (!pointXInsideDragYArea(mouse.x))
                            return
                        var mapped = delegateRoot.mapToItem(root, iconOrigin.x, iconOrigin.y)
                        icon.parent = root
                        icon.x = iconOrigin.x
                        icon.y = mapped.y
                        drag.axis = Drag.YAxis
                    }
                } else if (drag.axis === Drag.XAxis) {
                    if (dx > 100 * pixelScaleFactor) {
                        if (phoneOutsideModes) {
                            QtHandler.setProjectDockVisible(false)
                            mouse.accepted = false
                            return
                        }
                        rowView_("showRightAccessoryButton")
                    }
                }
            }

            onReleased: {
                trace_("MenuGridView onReleased")
                preventStealing = false
                if (mouse.button === Qt.RightButton)
                    return
                if (!(inImplicitEditMode || inReorderMode))
                    return
                rowView_("verifyAccessoryButtonsAfterSwipe")
                if (drag.axis === Drag.XAxis) {
                    if (mouse.x < origin.x - 100 * pixelScaleFactor) {
                        icon.x = -112 * pixelScaleFactor
                        showRightAccessoryButton = true
                        root.accessoryButtonVisible = true
                        root.accessoryButtonIndex = visualIndex
                    } else {
                        icon.x = 0
                        icon.y = iconOrigin.y
                        showRightAccessoryButton = false
                        root.accessoryButtonVisible = false
                        root.accessoryButtonIndex = -1
                    }
                } else if (drag.axis === Drag.YAxis) {
                    icon.Drag.drop()
                    icon.parent = delegateRoot
                    icon.x = dragStartX
                    icon.y = dragStartY
                }
            }

            function selectRow_() {
                root.currentIndex = index
                if (selectedTab === 0)
                    QtHandler.focusSelectionChanged(myUID)
                else if (selectedTab === 1)
                    QtHandler.projectSelectionChanged(myUID)
                else if (selectedTab === 2)
                    QtHandler.contextSelectionChanged(myUID)
            }

            onClicked: {
                trace_("MenuGridView onClicked")
                if (mouse.button === Qt.RightButton)
                    return
                selectRow_()
                if (inReorderMode)
                    inReorderMode = false
            }

            onDoubleClicked: {
                trace_("MenuGridView onDoubleClicked")
                if (mouse.button === Qt.RightButton)
                    return
                if (actionCell.itemIsEditable)
                    rowView_("startEdit")
            }

            Item {
                id: icon
                objectName: "icon"
                width: root.cellWidth
                height: delegateRoot.height
                property bool activeDrag: delegateRoot.drag.active

                Drag.active: activeDrag
                Drag.source: delegateRoot
                Drag.dragType: Drag.Internal
                Drag.hotSpot.x: 36
                Drag.hotSpot.y: root.cellHeight / 2
                Drag.keys: selectedTab === 1 ? ["aiprojects_uid", "name"] : selectedTab === 2 ? ["aicontexts_uid", "name"] : []
                Drag.mimeData: selectedTab === 1 ? { "aiprojects_uid": delegateRoot.myUID, "name": delegateRoot.myName }
                    : selectedTab === 2 ? { "aicontexts_uid": delegateRoot.myUID, "name": delegateRoot.myName } : {}

                // Only a real change of the drag opens or closes it: a row made while another row is
                // dragged must neither store an order nor end that drag.
                Drag.onActiveChanged: Drag.active ? startSwipeOrDragScript() : endSwipeOrDragScript()

                function startSwipeOrDragScript() {
                    trace_("MenuGridView startSwipeOrDragScript " + icon.x + "/" + icon.y)
                    delegateRoot.iconOrigin = Qt.point(icon.x, icon.y)
                    icon.opacity = 0.6
                    isInSourceDragOperation = true
                    dragOperationSource = icon
                }

                function endSwipeOrDragScript() {
                    trace_("MenuGridView endSwipeOrDragScript " + icon.x + "/" + icon.y)
                    icon.opacity = 1
                    if (delegateRoot.showRightAccessoryButton)
                        icon.x = -112 * pixelScaleFactor
                    if (dragOperationSource === icon) {
                        isInSourceDragOperation = false
                        dragOperationSource = undefined
                    }
                    // The reload builds the rows anew, this one included: nothing of the row is
                    // reached after it.
                    if (root.unsafedReorderChanges) {
                        saveVisualOrder_()
                        root.unsafedReorderChanges = false
                        root.model.reloadProjects()
                    }
                }

                function cancelDrag() {
                    trace_("icon cancelDrag()")
                    if (dragOperationSource === icon) {
                        isInSourceDragOperation = false
                        dragOperationSource = undefined
                    }
                    // The closing script stores a live reorder and reloads, which takes this row
                    // away; without one nothing changed.
                    icon.Drag.cancel()
                }

                Loader {
                    id: actionCell
                    objectName: "actionCell"
                    width: root.cellWidth
                    height: delegateRoot.rowLevel_ === -2 ? sectionHeaderHeight : icon.height
                    y: delegateRoot.rowLevel_ === -2 ? icon.height - sectionHeaderHeight : 0
                    source: delegateRoot.rowLevel_ === -2 ? "MenuGridSectionHeaderView.qml"
                        : delegateRoot.rowLevel_ === -1 ? "MenuGridFocusItemView.qml" : "MenuGridItemView.qml"

                    property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                    property string hidpi: menu_frame_.hidpi
                    property bool desktopStyle: menu_frame_.desktopStyle
                    property int uiStyle: menu_frame_.uiStyle
                    property bool multiLine: false
                    property bool itemIsEditable: delegateRoot.myUID !== "" && !isViewKey_(delegateRoot.myUID)
                                                  && !delegateRoot.teamMemberRow_
                    property string name: delegateRoot.myName
                    property string subtitle: delegateRoot.orValue_(model.subtitle, "")
                    property int level: delegateRoot.rowLevel_
                    property bool hasChildren: model.hasChildren === true
                    property bool isOpened: model.isOpened === true
                    property int activeHeaderHeight: sectionHeaderHeight
                    property string itemUID: delegateRoot.myUID
                    property string itemLabel: delegateRoot.myName
                    property int itemCount: Number(delegateRoot.orValue_(model.count, 0))
                    property string itemIconPath: delegateRoot.orValue_(model.iconpath, "")
                    property string itemIconPathSelected: delegateRoot.orValue_(model.iconpathSelected, "")
                    property string itemType: delegateRoot.orValue_(model.modeltype, "")
                    property int colorMarker: delegateRoot.orValue_(model.viewsettings, 0)
                    property string trafficLight: delegateRoot.orValue_(model.status, "")
                    property string activity: delegateRoot.orValue_(model.runstatus, "")
                    property string sharedProjectOwner: delegateRoot.informOnProgress_
                    property string joinedProjectMemberType: delegateRoot.publishFlag_
                    property string sharedProjectPublishedByMe: delegateRoot.orValue_(model.i_shared_it, "")
                    property int modelType: selectedTab
                    property int index: model.index
                    property int currentIndex: root.currentIndex
                    property bool itemIsSelected: delegateRoot.myUID === selectedUID
                    property bool showDropAsSubtaskIndicator: false
                    property bool showDropAsTopleveltaskIndicator: false
                    property bool showDragOverMarker: false
                    property bool showMoveIndicator: !inImplicitEditMode && inReorderMode && itemIsEditable
                    property bool showEditIndicator: desktopOS_ ? false
                        : inImplicitEditMode ? (itemIsSelected && itemIsEditable) : (itemIsSelected && !inReorderMode && itemIsEditable)
                    property string currentSelectionUID: selectedUID
                    property color selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                    property color backgroundColor: sectionHeaderBackgroundColor
                    property color fontColor: menu_frame_.fontColor
                    property int fontStyle: menu_frame_.fontStyle
                    property color fontStyleColor: menu_frame_.fontStyleColor
                    property color selectionFontColor: "white"
                    property int fontRenderType: itemFontRenderType
                    property font itemFont: menu_frame_.itemFont
                    property font itemSubtitleFont: menu_frame_.itemSubtitleFont
                    property font itemCounterFont: menu_frame_.itemCounterFont
                    property font itemBadgeFont: menu_frame_.itemBadgeFont
                    property string fontFamily: itemFontFamily
                    property int fontPixelSize: itemFontSize
                    property int subtitleFontPixelSize: itemSubtitleFontSize
                    property int sectionHeaderFontRenderType: menu_frame_.sectionHeaderFontRenderType
                    property font sectionHeaderFont: menu_frame_.sectionHeaderFont
                    property string sectionHeaderLeftInset: String(menu_frame_.sectionHeaderLeftInset)
                    property string sectionHeaderBottomInset: String(menu_frame_.sectionHeaderBottomInset)

                    // The list's current row follows the selection the deck shows.
                    onCurrentSelectionUIDChanged: {
                        if (itemIsSelected)
                            root.currentIndex = index
                    }
                    function followSelection_() {
                        if (itemIsSelected && root.currentIndex !== index)
                            root.currentIndex = index
                    }
                    Component.onCompleted: followSelection_()
                }
            }

            DropArea {
                id: gridItemDropArea_
                objectName: "gridItemDropArea_"
                anchors.fill: parent
                property alias currentGridItemCell_: actionCell

                function clearMarkers_() {
                    actionCell.showDropAsSubtaskIndicator = false
                    actionCell.showDropAsTopleveltaskIndicator = false
                    actionCell.showDragOverMarker = false
                }

                function inBottomBand_(y) {
                    return y > delegateRoot.height - 15 * pixelScaleFactor
                }

                function processDragActionAtPosition(drag) {
                    var rowUID = delegateRoot.myUID
                    var isTask = hasKey_(drag.keys, "quillcrest/aiitems_id")
                    var isLinks = hasKey_(drag.keys, "text/uri-list")
                    // What the drop refuses: anything of another program but links, and a task on a
                    // context row, the archives, the trash or the completed list.
                    if ((!drag.source && !(isLinks && !isTask))
                            || (isTask && (selectedTab === 2 || rowUID === "INTERNAL ARCHIVES"
                                           || rowUID === "GLOBAL DELETED" || rowUID === "GLOBAL COMPLETED"))) {
                        answerRefused_(drag)
                        return
                    }
                    if (rowUID === "INTERNAL ARCHIVES")
                        return
                    if (isTask || isLinks) {
                        actionCell.showDropAsSubtaskIndicator = false
                        actionCell.showDropAsTopleveltaskIndicator = false
                        actionCell.showDragOverMarker = true
                        drag.accepted = true
                        return
                    }
                    if (rowUID === "GLOBAL DELETED" || rowUID === "GLOBAL COMPLETED")
                        return
                    if (!(inImplicitEditMode || inReorderMode))
                        return
                    if (actionCell.level < 0)
                        return
                    if (inBottomBand_(drag.y)) {
                        if (drag.source && drag.source.myUID !== undefined && drag.source.myUID !== rowUID) {
                            actionCell.showDropAsSubtaskIndicator = true
                            actionCell.showDropAsTopleveltaskIndicator = false
                        } else {
                            actionCell.showDropAsSubtaskIndicator = false
                            actionCell.showDropAsTopleveltaskIndicator = true
                        }
                        drag.accepted = true
                        return
                    }
                    if ((selectedTab === 1 && projectSortOrder !== 0) || (selectedTab === 2 && contextSortOrder !== 0))
                        return
                    // Only a row of this list on this tab moves live; any other drag leaves the order.
                    if (!isOwnRowDrag_(drag) || !root.items)
                        return
                    actionCell.showDropAsSubtaskIndicator = false
                    var from = drag.source.visualIndex
                    if (from !== delegateRoot.visualIndex && from >= 0 && from < root.items.count) {
                        root.items.move(from, delegateRoot.visualIndex)
                        root.unsafedReorderChanges = true
                    }
                }

                onEntered: {
                    trace_("MenuGridView gridItemDropArea_ onEntered: " + delegateRoot.myName + " at " + actionCell.level)
                    processDragActionAtPosition(drag)
                }
                onPositionChanged: processDragActionAtPosition(drag)
                onExited: {
                    trace_("MenuGridView gridItemDropArea_ onExited: " + delegateRoot.myName + " at " + actionCell.level)
                    clearMarkers_()
                }
                onDropped: {
                    trace_("MenuGridView gridItemDropArea_ onDropped: " + delegateRoot.myName + " at " + actionCell.level)
                    clearMarkers_()
                    var rowUID = delegateRoot.myUID
                    var isTask = hasKey_(drop.keys, "quillcrest/aiitems_id")
                    var isProject = hasKey_(drop.keys, "aiprojects_uid")
                    var isContext = hasKey_(drop.keys, "aicontexts_uid")
                    if (!isTask && !isProject && !isContext) {
                        if (hasKey_(drop.formats, "text/uri-list")) {
                            QtHandler.dropURLOnMap(drop.x, drop.y, drop.getDataAsString("text/uri-list"),
                                                   drop.getDataAsString("application/x-brindlewax-url-name-list"),
                                                   actionCell.itemUID, actionCell.modelType,
                                                   drop.getDataAsString("application/x-brindlewax-public-url-name"))
                            drop.accept()
                        } else {
                            refuseDrop_(drop)
                        }
                        return
                    }
                    if (isTask) {
                        // Context rows, the archives, the trash and the completed list are no
                        // projects: the task stays where it is.
                        if (selectedTab === 2 || rowUID === "INTERNAL ARCHIVES" || rowUID === "GLOBAL DELETED"
                                || rowUID === "GLOBAL COMPLETED") {
                            refuseDrop_(drop)
                            return
                        }
                        // Task uids are text any program can write: only a drag of this process,
                        // which has its drag source here, moves a task.
                        var source = drop.source
                        if (!source) {
                            trace_("MenuGridView task drop without a drag source refused")
                            refuseDrop_(drop)
                            return
                        }
                        var sourceUID = drop.getDataAsString("quillcrest/aiitems_id")
                        var sourceProjectUID = drop.getDataAsString("quillcrest/drag/source/aiprojects_uid")
                        // A drag inside the scene names its task only on its source.
                        if (sourceUID === "" && typeof source.myUID === "string") {
                            sourceUID = source.myUID
                            sourceProjectUID = typeof source.myProjectUID === "string" ? source.myProjectUID : ""
                        }
                        if (sourceUID === "") {
                            refuseDrop_(drop)
                            return
                        }
                        QtHandler.moveAIItemToAIProject(sourceUID, rowUID, sourceProjectUID)
                        drop.accept()
                        if (sourceProjectUID !== rowUID)
                            source.visible = false
                        return
                    }
                    if (!isOwnRowDrag_(drop)) {
                        refuseDrop_(drop)
                        return
                    }
                    var manualSortOrder = (selectedTab === 1 && projectSortOrder === 0) || (selectedTab === 2 && contextSortOrder === 0)
                    var outsideScopeArea = rowUID === "INTERNAL ARCHIVES" || rowUID === "GLOBAL DELETED" || rowUID === "GLOBAL COMPLETED"
                    if (outsideScopeArea && manualSortOrder) {
                        refuseDrop_(drop)
                        return
                    }
                    var model = root.model
                    var sourceUIDOfRow = drop.source.myUID
                    if (manualSortOrder)
                        saveVisualOrder_()
                    root.unsafedReorderChanges = false
                    if (!manualSortOrder) {
                        var destuid = outsideScopeArea ? "" : rowUID
                        if (isProject)
                            model.moveAIProjectUIDToAIProjectUID(destuid, sourceUIDOfRow)
                        else
                            model.moveAIContextUIDToAIContextUID(destuid, sourceUIDOfRow)
                        drop.accept()
                        return
                    }
                    if (inBottomBand_(drop.y)) {
                        if (isProject)
                            model.moveAIProjectUIDToAIProjectUID(rowUID, sourceUIDOfRow)
                        else
                            model.moveAIContextUIDToAIContextUID(rowUID, sourceUIDOfRow)
                        drop.accept()
                        return
                    }
                    var below = drop.source.visualIndex + 1
                    if (below >= 0 && root.items && below < root.items.count) {
                        var belowitem = root.items.get(below)
                        if (isProject)
                            model.transferAIProjectSuperUID(sourceUIDOfRow, String(belowitem.model.uid))
                        else
                            model.transferAIContextSuperUID(sourceUIDOfRow, String(belowitem.model.uid))
                    }
                }
            }
        }
    }

    // Rating panel above the bottom bar on the Focus tab.
    Rectangle {
        id: rateMePanel_
        objectName: "rateMePanel_"
        property int lineHeight: (platformOS_ === "android" || platformOS_ === "winrt" ? 42 : 36) * pixelScaleFactor
        property int buttonWidth: lineHeight
        property int starSize: 18 * pixelScaleFactor
        property int hoverRating: 0
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: 2 * lineHeight
        color: tabButtonBarSelectedBackgroundColor
        visible: enableRateMePanel && menu_left_focusTab_.selected

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 1
            color: divisionLineColor
        }
        MouseArea {
            objectName: "rateMeHoverArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: rateMePanel_.hoverRating = 0
            onExited: rateMePanel_.hoverRating = 0
        }
        Item {
            id: rateMePanelLine1_
            objectName: "rateMePanelLine1_"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: rateMePanel_.lineHeight
            Text {
                objectName: "rateMeCaption"
                anchors.verticalCenter: parent.verticalCenter
                // Centred where it fits so, else moved left to clear the close button: a caption that
                // ends in its verb ("%1 bewerten") must not lose it for the room kept on the left.
                readonly property real _room: parent.width - rateMePanel_.buttonWidth - 4 * pixelScaleFactor
                x: Math.max(4 * pixelScaleFactor, Math.min((parent.width - width) / 2, _room + 4 * pixelScaleFactor - width))
                width: Math.min(implicitWidth, _room)
                elide: Text.ElideRight
                // Asked only while the panel shows.
                text: rateMePanel_.visible ? qsTr("Rate %1").arg(QtHandler.getShortVersionString()) : ""
                textFormat: Text.PlainText
                color: fontColor
                font: itemFont
                renderType: fontRenderType
            }
            Rectangle {
                id: rateMePanelHide_
                objectName: "rateMePanelHide_"
                property color backgroundColor: "transparent"
                property color hoverBackgroundColor: "#20000000"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: 1
                anchors.bottom: parent.bottom
                width: rateMePanel_.buttonWidth
                color: "transparent"
                MenuGridCloseX {
                    objectName: "closeX"
                    anchors.centerIn: parent
                    width: (platformOS_ === "android" || platformOS_ === "ios" || platformOS_ === "winrt" ? 13 : 11) * pixelScaleFactor
                    height: width
                    color: fontColor
                }
                MouseArea {
                    objectName: "rateMeHideArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: rateMePanelHide_.color = rateMePanelHide_.hoverBackgroundColor
                    onExited: rateMePanelHide_.color = rateMePanelHide_.backgroundColor
                    onClicked: QtHandler.disableRateMeForCurrentVersion()
                }
            }
        }
        Item {
            id: rateMePanelLine2_
            objectName: "rateMePanelLine2_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: rateMePanelLine1_.bottom
            anchors.topMargin: -8 * pixelScaleFactor
            height: rateMePanel_.lineHeight
            MouseArea {
                anchors.fill: rateMeStars_
                hoverEnabled: true
            }
            Row {
                id: rateMeStars_
                objectName: "rateMeStars_"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: 5 * rateMePanel_.lineHeight
                height: rateMePanel_.lineHeight
                spacing: 0
                Repeater {
                    model: 5
                    delegate: MouseArea {
                        objectName: "starCell" + index
                        width: rateMePanel_.lineHeight
                        height: rateMePanel_.lineHeight
                        hoverEnabled: true
                        onEntered: rateMePanel_.hoverRating = index + 1
                        onClicked: QtHandler.rateCurrentVersion(index + 1)
                        XAStar {
                            objectName: "star"
                            anchors.centerIn: parent
                            width: rateMePanel_.starSize
                            height: rateMePanel_.starSize
                            pixelScaleFactor: menu_frame_.pixelScaleFactor
                            color: rateMePanel_.hoverRating > index ? starActiveColor : starColor
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: settings_button_
        objectName: "settings_button_"
        anchors.left: parent.left
        anchors.leftMargin: 8 * pixelScaleFactor
        anchors.right: menuDeckBottomBar.left
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.bottom: parent.bottom
        height: (desktopStyle ? 36 : 48) * pixelScaleFactor - 1
        color: "transparent"
        visible: showTabBarOnLeft
        scale: settings_ma_.pressed ? 1.2 : 1.0
        Image {
            objectName: "gear"
            anchors.centerIn: parent
            width: imageSizeForButton
            height: width
            source: (markerIsWhite ? "qrc:/ISW/QMLUI/Map/IconSetWhite/740-gear" : "qrc:/ISD/QMLUI/Map/IconSetDark/740-gear")
                    + imageSizeTag + hidpi + ".png"
        }
        MouseArea {
            id: settings_ma_
            objectName: "settings_ma_"
            anchors.fill: parent
            onClicked: {
                endEdit()
                showBackstage()
            }
        }
    }

    Rectangle {
        objectName: "bottomBarDivision"
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: 1
        color: divisionLineColor
    }

    Rectangle {
        id: menuDeckBottomBar
        objectName: "menuDeckBottomBar"
        property int buttonHeight: (desktopOS_ ? 28 : platformOS_ === "ios" ? 22 : 32) * pixelScaleFactor
        anchors.left: showTabBarOnLeft ? menu_left_tabBar_.right : parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: (desktopOS_ ? 36 : platformOS_ === "ios" ? 44 : 48) * pixelScaleFactor - 1
        color: footerBackgroundColor
        opacity: 1

        Rectangle {
            id: add_button_
            objectName: "add_button_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: menuDeckBottomBar.buttonHeight
            width: height
            color: "transparent"
            smooth: false
            visible: selectedTab !== 0
            scale: add_ma_.pressed ? 1.2 : 1.0
            Image {
                objectName: "image"
                anchors.centerIn: parent
                width: imageSizeForButton
                height: width
                source: (markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbAddWhite" : "qrc:/ISB/icons/Icon Set Black/isbAdd")
                        + imageSizeTag + hidpi + ".png"
            }
            MouseArea {
                id: add_ma_
                objectName: "add_ma_"
                anchors.fill: parent
                onClicked: {
                    endEdit()
                    if (selectedTab === 1)
                        QtHandler.addProject()
                    else if (selectedTab === 2)
                        QtHandler.addContext()
                }
            }
        }

        Rectangle {
            id: sort_button_
            objectName: "sort_button_"
            anchors.left: add_button_.right
            anchors.leftMargin: 4 * pixelScaleFactor
            anchors.right: wheel_button_.left
            anchors.rightMargin: 4 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: menuDeckBottomBar.height
            color: "transparent"
            clip: true
            visible: selectedTab !== 0
            Item {
                objectName: "sortContent"
                anchors.centerIn: parent
                height: 32 * pixelScaleFactor
                width: sort_botton_label_.implicitWidth + 16 * pixelScaleFactor
                Image {
                    objectName: "image"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16 * pixelScaleFactor
                    height: width
                    source: (markerIsWhite ? "qrc:icons3/UI2/sortWhite" : "qrc:icons3/UI2/sort") + hidpi + ".png"
                }
                Text {
                    id: sort_botton_label_
                    objectName: "sort_botton_label_"
                    anchors.right: parent.right
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: sortLabel_(selectedTab, projectSortOrder, contextSortOrder)
                    color: fontColor
                    font: footerFont
                    renderType: fontRenderType
                }
            }
            MouseArea {
                objectName: "sort_ma_"
                anchors.fill: parent
                onClicked: {
                    endEdit()
                    if (selectedTab === 1)
                        showSortProjectsPicker()
                    else if (selectedTab === 2)
                        showSortContextsPicker()
                }
            }
        }

        Rectangle {
            id: wheel_button_
            objectName: "wheel_button_"
            anchors.right: parent.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: menuDeckBottomBar.buttonHeight
            width: imageSizeForButton + dropMenuIcon.width - 4 * pixelScaleFactor
            color: "transparent"
            smooth: false
            scale: wheel_ma_.pressed ? 1.2 : 1.0
            Image {
                id: dropMenuActionIcon
                objectName: "dropMenuActionIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: imageSizeForButton
                height: width
                source: (markerIsWhite ? "qrc:/ISW/QMLUI/Map/IconSetWhite/740-gear" : "qrc:/ISD/QMLUI/Map/IconSetDark/740-gear")
                        + imageSizeTag + hidpi + ".png"
            }
            Image {
                id: dropMenuIcon
                objectName: "dropMenuIcon"
                anchors.left: dropMenuActionIcon.right
                anchors.verticalCenter: parent.verticalCenter
                width: 19 * pixelScaleFactor
                height: width
                source: (markerIsWhite ? "qrc:/IC2/icons2/scopeBarExpandListWhite" : "qrc:/IC2/icons2/scopeBarExpandList")
                        + hidpi + ".png"
            }
            MouseArea {
                id: wheel_ma_
                objectName: "wheel_ma_"
                anchors.fill: parent
                onClicked: {
                    QtHandler.endEdit(true)
                    if (selectedTab === 0)
                        showFocusActionPicker()
                    else if (selectedTab === 1)
                        showProjectsActionPicker()
                    else if (selectedTab === 2)
                        showContextsActionPicker()
                }
            }
        }
    }
}
