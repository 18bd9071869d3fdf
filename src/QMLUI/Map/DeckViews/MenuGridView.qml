import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Item {
    id: menu_frame_

    property real pixelScaleFactor: 1.0
    property bool desktopStyle: false
    property int itemInboxCount: 0
    property int uiStyle: -1
    property int uiSize: 0
    property int headerAdjustedHeightBy: 0
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property int footerAdjustHeightBy: 0

    readonly property bool inImplicitEditMode: XATheme.platformOS !== "android" && XATheme.platformOS !== "ios"
    property int selectedTab: 1
    property bool inReorderMode: false
    property font footerFont: XATheme.lightFont(13 * pixelScaleFactor)
    property color divisionLineColor: uiStyle === 1 ? "black" : "#c8c7cc"
    property int footerHeight: 36 * pixelScaleFactor

    signal showSortFocusPicker()
    signal showSortProjectsPicker()
    signal showSortContextsPicker()
    signal showFocusActionPicker()
    signal showProjectsActionPicker()
    signal showContextsActionPicker()
    signal showBackstage()

    function toggleEditMode() {
        inReorderMode = !inReorderMode
    }
    function endEdit() {
    }
}
