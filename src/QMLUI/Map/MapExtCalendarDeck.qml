import QtQuick 2.15
import "DeckViews"

// The calendar deck beside the library; made when it is first shown.
CalendarGridView {
    objectName: "calendarDeck_"
    globalEventStoreEnabled: calendar_content_.globalEventStoreEnabled
    uiStyle: calendar_content_.uiStyle
    uiSize: calendar_content_.uiSize
    pixelScaleFactor: mapLayoutItem.pixelScaleFactor
    desktopStyle: mapLayoutItem.desktopStyle
    operationMode: "BRINDLEWAX"
    showTopBar: mobileOS_
    showCompact: mapExtTopBar.showCompact
    topBarHeight: mapExtTopBar.height
    topBarBackgroundColor: mapExtTopBar.backgroundColor
    topBarLabelColor: mapExtTopBar.labelColor
    markerIsWhite: mobileOS_ ? !mapExtTopBar.darkColorMode : uiStyle === 1
    outerTopDivisionLineColor: mobileOS_ ? mapLayoutItem.divisionLineColor : tabButtonBarBackgroundColor
    backgroundColor: {
        if (platformOS_ === "osx" || platformOS_ === "windows")
            return tabButtonBarSelectedBackgroundColor
        if (mobileOS_)
            return topBarBackgroundColor
        return dockStyleColor_(menu_content_.uiStyle, "#ffffff", "#303d4b", "#e6e8f2", "#f3f3f3")
    }
    headerAdjustedHeightBy: deckHeaderHeight_
    headerBackgroundColor: "transparent"
    headerShowBottomDivider: !desktopOS_
    headerTextTopMargin: 0
    footerBackgroundColor: mobileOS_ ? mapExtActionBar.backgroundColor : tabButtonBarSelectedBackgroundColor
    footerAdjustHeightBy: 0
    onShowBackstage: {
        trace_("QML::MapExtContainer::calendar_content_ onShowBackstage")
        if (platformOS_ === "osx")
            QtHandler.showCalendarPreferences()
        else
            showRibbonBackstageSettings("INTEGRATION")
    }
}
