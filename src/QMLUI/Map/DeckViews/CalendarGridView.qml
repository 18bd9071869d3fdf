import QtQml 2.15
import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0
import ".." as Map

// The calendar deck: the coming days of the platform calendar, a day header per day and a row per
// entry, or a notice leading to the integration settings while the integration is off. The map view
// controller writes globalEventStoreEnabled, uiStyle and uiSize to its host ("calendar_content_"),
// which hands them on.
Item {
    id: menu_frame_

    LoggingCategory {
        id: lcCalendarDeck
        name: "plumdeck.qml.deck"
        defaultLogLevel: LoggingCategory.Warning
    }
    property bool traceReady_: false
    Component.onCompleted: traceReady_ = true
    function trace_(text) {
        if (traceReady_)
            console.debug(lcCalendarDeck, text)
    }

    readonly property string platformOS_: XATheme.platformOS
    readonly property bool touchOS_: platformOS_ === "android" || platformOS_ === "ios"
    readonly property bool windowsOS_: platformOS_ === "windows" || platformOS_ === "winrt"

    // ---- inputs
    property real pixelScaleFactor: 1.0
    property bool globalEventStoreEnabled: false
    property bool desktopStyle: false
    property int uiStyle: 0
    property int uiSize: 0
    property int tabStyle: 1
    property color backgroundColor: "white"
    property color footerBackgroundColor: {
        if (windowsOS_)
            return byStyle_("white", "#202020", "#ececec", "#ececec", "transparent")
        if (platformOS_ === "osx")
            return tabButtonBarSelectedBackgroundColor
        return "transparent"
    }
    property bool markerIsWhite: touchOS_ ? true : uiStyle === 1
    property bool showTopBar: false
    property bool showCompact: true
    property int topBarHeight: 120
    property color topBarBackgroundColor: tabStyle === 0 ? "transparent" : "white"
    property color topBarLabelColor: fontColor
    property color outerTopDivisionLineColor: {
        if (touchOS_ && uiStyle === 0)
            return "#f6f6fa"
        if (touchOS_ && uiStyle === 1)
            return "#252525"
        return uiStyle === 0 || uiStyle === 1 ? tabButtonBarBackgroundColor : "#909090"
    }
    property string selectedUID: "GLOBAL INBOX"
    // Set by the host for its bindings; the deck draws nothing with them.
    property string operationMode: ""
    property int headerAdjustedHeightBy: 48
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property int footerAdjustHeightBy: 300

    signal showBackstage()

    // ---- derived values
    function byStyle_(light, dark, classic, modern, other) {
        switch (uiStyle) {
        case 0: return light
        case 1: return dark
        case 2: return classic
        case 3: return modern
        default: return other
        }
    }
    function bySize_(small, medium, large, other) {
        switch (uiSize) {
        case 0: return small
        case 1: return medium
        case 2: return large
        default: return other
        }
    }
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color fontColor: markerIsWhite ? "white" : "#202020"
    property int fontStyle: Text.Normal
    property color fontStyleColor: markerIsWhite ? "white" : "transparent"
    property color selectionBackgroundColor: desktopStyle ? "#0068d8" : "transparent"
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int sectionHeaderFontRenderType: globalFontRenderType

    property int itemHeight: (desktopStyle ? bySize_(28, 38, 44, 38) : bySize_(38, 48, 58, 48)) * pixelScaleFactor
    property int itemFontSize: (desktopStyle ? bySize_(12, 14, 17, 15) : bySize_(14, 16, 19, 17)) * pixelScaleFactor
    property int labelFontSize: (desktopStyle ? bySize_(12, 14, 17, 15) : bySize_(15, 17, 19, 17)) * pixelScaleFactor
    property int sectionHeaderFontSize: ((desktopStyle ? 11 : 14) + bySize_(-1, 0, 1, 0)) * pixelScaleFactor
    property int itemSubtitleFontSize: itemFontSize - 4 * pixelScaleFactor
    property int sectionHeaderTagFontSize: 2 * sectionHeaderFontSize
    property int sectionHeaderLeftInset: 4 * pixelScaleFactor
    property int titleFontSize: (windowsOS_ ? 18 : platformOS_ === "osx" ? 24 : touchOS_ ? 28 : 0) * pixelScaleFactor
    property int compactTitleFontSize: (windowsOS_ ? 16 : platformOS_ === "osx" ? 15 : touchOS_ ? 17 : 0) * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property font titleFont: XATheme.lightFont(titleFontSize)
    property font compactTitleFont: XATheme.lightFont(compactTitleFontSize)
    property string imageSizeTag: touchOS_ ? "28px" : "18px"
    property int imageSizeForButton: (touchOS_ ? 28 : 18) * pixelScaleFactor

    property color tabButtonBarBackgroundColor: byStyle_("#f6f6fa", "#393a39", "#f6f6fa", "white", "#f6f6fa")
    property color tabButtonBarSelectedBackgroundColor: byStyle_("#fefeff", "#252525", "transparent", "transparent", "transparent")
    property color sectionHeaderBackgroundColor: {
        if (touchOS_)
            return markerIsWhite ? "#82000000" : "#62ffffff"
        if (tabStyle === 0)
            return "black"
        if (platformOS_ === "osx")
            return tabButtonBarBackgroundColor
        return byStyle_("#f6f6fa", "#161616", "#f6f6fa", "white", "#f6f6fa")
    }
    property color headerDivisionLineColor: "#50909090"
    property bool showHeaderTopDivisionLine: false
    property bool showHeaderBottomDivisionLine: false
    property color outerBottomDivisionLineColor: outerTopDivisionLineColor

    // Any object is a model: one published before its first fill shows its rows once they come.
    function listModel_(model) {
        return model !== null && model !== undefined && typeof model === "object" ? model : undefined
    }

    function isViewKey_(uid) {
        return uid.substring(0, 6) === "GLOBAL" || uid.substring(0, 8) === "INTERNAL"
    }

    // ---- children, back to front

    Rectangle {
        id: menu_header_tabBar_background_
        objectName: "menu_header_tabBar_background_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: topBarHeight
        color: topBarBackgroundColor
        visible: showTopBar
    }

    Item {
        id: menu_header_tabBar_
        objectName: "menu_header_tabBar_"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: topBarHeight
        visible: showTopBar

        Text {
            objectName: "title"
            anchors.fill: parent
            anchors.leftMargin: 18 * pixelScaleFactor
            anchors.topMargin: (platformOS_ === "android" ? (showCompact ? -1 : 4) : (showCompact ? 0 : 6)) * pixelScaleFactor
            verticalAlignment: showCompact ? Text.AlignVCenter : Text.AlignTop
            text: qsTr("Calendar")
            font: showCompact ? compactTitleFont : titleFont
            color: topBarLabelColor
            renderType: Text.NativeRendering
        }
        Image {
            id: navigationBarRightButton
            objectName: "navigationBarRightButton"
            anchors.right: parent.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * pixelScaleFactor
            width: 32 * pixelScaleFactor
            height: 22 * pixelScaleFactor
            fillMode: Image.PreserveAspectFit
            source: (markerIsWhite ? "qrc:/QMLUI/Map/pics/RightArrowWhite" : "qrc:/QMLUI/Map/pics/RightArrow") + hidpi + ".png"
        }
        MouseArea {
            objectName: "topBarArea"
            anchors.fill: parent
            onClicked: QtHandler.toggleSideBarRightTriggered()
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: outerTopDivisionLineColor
        }
    }

    Rectangle {
        id: integration_disabled_frame_
        objectName: "integration_disabled_frame_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: menu_header_tabBar_.visible ? menu_header_tabBar_.bottom : parent.top
        anchors.bottom: menuDeckBottomBar.top
        color: backgroundColor
        visible: !globalEventStoreEnabled

        MouseArea {
            objectName: "noticeHoverArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: integration_disbabled_hover_marker_.color = "#10000000"
            onExited: integration_disbabled_hover_marker_.color = "transparent"
        }
        Rectangle {
            id: integration_disbabled_hover_marker_
            objectName: "integration_disbabled_hover_marker_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: integration_disabled_label_.implicitHeight + 16 * pixelScaleFactor
            radius: 1
            color: "transparent"

            Text {
                id: integration_disabled_label_
                objectName: "integration_disabled_label_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font: labelFont
                color: fontColor
                style: fontStyle
                styleColor: fontStyleColor
                renderType: globalFontRenderType
                text: touchOS_ ? qsTr("Calendar integration disabled. Tap to change settings.")
                               : qsTr("Calendar integration disabled. Click to change settings.")
            }
            MouseArea {
                objectName: "noticeArea"
                anchors.fill: parent
                onClicked: {
                    integration_disbabled_hover_marker_.color = "transparent"
                    showBackstage()
                }
            }
        }
    }

    Rectangle {
        id: rootScrollViewBackground
        objectName: "rootScrollViewBackground"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: menu_header_tabBar_.visible ? menu_header_tabBar_.bottom : parent.top
        anchors.bottom: menuDeckBottomBar.top
        color: backgroundColor
        visible: globalEventStoreEnabled

        ListView {
            id: root
            objectName: "root"
            anchors.fill: parent
            clip: true
            focus: true
            pixelAligned: true
            property int cellWidth: menu_frame_.width
            property int cellHeight: itemHeight
            model: listModel_(calendarSelectionModel)
            ScrollBar.vertical: Map.XAScrollBar { objectName: "listScrollBar"; pixelScaleFactor: menu_frame_.pixelScaleFactor }
            delegate: Item {
                id: delegateRoot
                objectName: "delegateRoot"
                width: root.cellWidth
                height: root.cellHeight
                property string myUID: model.uid === undefined || model.uid === null ? "" : String(model.uid)

                Item {
                    id: icon
                    objectName: "icon"
                    width: root.cellWidth
                    height: root.cellHeight

                    Loader {
                        id: actionCell
                        objectName: "actionCell"
                        width: root.cellWidth
                        height: root.cellHeight
                        source: {
                            trace_("QML CALENDAR GRID ITEM FOR " + model.name)
                            trace_("LEVEL " + model.level)
                            return model.level === -2 ? "CalendarGridSectionHeaderView.qml" : "CalendarGridItemView.qml"
                        }

                        property real pixelScaleFactor: menu_frame_.pixelScaleFactor
                        property bool desktopStyle: menu_frame_.desktopStyle
                        property int uiStyle: menu_frame_.uiStyle
                        property bool multiLine: true
                        property string name: model.name === undefined || model.name === null ? "" : model.name
                        property string subtitle: model.subtitle === undefined || model.subtitle === null ? "" : model.subtitle
                        property int level: model.level === undefined || model.level === null ? 0 : model.level
                        property string itemDay: model.day === undefined || model.day === null ? "" : String(model.day)
                        property string itemMonth: model.month === undefined || model.month === null ? "" : model.month
                        property string itemWeekday: model.weekday === undefined || model.weekday === null ? "" : model.weekday
                        property string realColorMarker: model.realColorMarker === undefined || model.realColorMarker === null
                                                         ? "" : model.realColorMarker
                        property bool itemIsEditable: !isViewKey_(delegateRoot.myUID)
                        property bool itemIsSelected: delegateRoot.myUID === selectedUID
                        property color selectionBackgroundColor: menu_frame_.selectionBackgroundColor
                        property color backgroundColor: sectionHeaderBackgroundColor
                        property color fontColor: menu_frame_.fontColor
                        property int fontStyle: menu_frame_.fontStyle
                        property color fontStyleColor: menu_frame_.fontStyleColor
                        property color selectionFontColor: "white"
                        property int fontPixelSize: itemFontSize
                        property int subtitleFontPixelSize: itemSubtitleFontSize
                        property int sectionHeaderFontRenderType: menu_frame_.sectionHeaderFontRenderType
                        property string sectionHeaderFontSize: String(menu_frame_.sectionHeaderFontSize)
                        property string sectionHeaderTagFontSize: String(menu_frame_.sectionHeaderTagFontSize)
                        property string divisionLineColor: headerDivisionLineColor
                        property bool showHeaderTopDivisionLine: index === 0 ? false : menu_frame_.showHeaderTopDivisionLine
                        property bool showHeaderBottomDivisionLine: menu_frame_.showHeaderBottomDivisionLine
                    }
                }
            }
        }
        Map.XAWheelScroller {
            anchors.fill: root
            flickable: root
        }
    }

    Rectangle {
        objectName: "bottomBarDivision"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: menuDeckBottomBar.top
        height: 1
        color: outerBottomDivisionLineColor
    }

    Item {
        id: menuDeckBottomBar
        objectName: "menuDeckBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: (platformOS_ === "ios" ? 44 : windowsOS_ || platformOS_ === "osx" ? 36 : 48) * pixelScaleFactor - 1

        Rectangle {
            id: menuDeckBottomBackground
            objectName: "menuDeckBottomBackground"
            anchors.fill: parent
            color: footerBackgroundColor
        }

        Rectangle {
            id: info_button_
            objectName: "info_button_"
            anchors.left: parent.left
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: 32 * pixelScaleFactor
            color: "transparent"
            smooth: false
            scale: info_ma_.pressed ? 1.2 : 1.0
            Image {
                objectName: "image"
                anchors.centerIn: parent
                width: imageSizeForButton
                height: width
                source: (markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbCalWhite" : "qrc:/ISB/icons/Icon Set Black/isbCal")
                        + imageSizeTag + hidpi + ".png"
            }
            MouseArea {
                id: info_ma_
                objectName: "info_ma_"
                anchors.fill: parent
                onClicked: QtHandler.showEventInCalendar()
            }
        }

        Rectangle {
            id: reload_button_
            objectName: "reload_button_"
            anchors.right: parent.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 32 * pixelScaleFactor
            height: 32 * pixelScaleFactor
            color: "transparent"
            smooth: false
            scale: reload_ma_.pressed ? 1.2 : 1.0
            Image {
                objectName: "image"
                anchors.centerIn: parent
                width: imageSizeForButton
                height: width
                source: (markerIsWhite ? "qrc:/ISB/icons/Icon Set White/isbReloadWhite" : "qrc:/ISB/icons/Icon Set Black/isbReload")
                        + imageSizeTag + hidpi + ".png"
            }
            MouseArea {
                id: reload_ma_
                objectName: "reload_ma_"
                anchors.fill: parent
                onClicked: QtHandler.reloadCalendar()
            }
        }
    }
}
