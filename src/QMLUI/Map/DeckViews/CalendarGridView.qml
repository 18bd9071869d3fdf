import QtQuick 2.15

Item {
    id: menu_frame_

    property real pixelScaleFactor: 1.0
    property bool desktopStyle: false
    property string operationMode: ""
    property int uiStyle: 0
    property int uiSize: 0
    property bool showTopBar: false
    property bool showCompact: false
    property int topBarHeight: 0
    property color topBarBackgroundColor: "transparent"
    property color topBarLabelColor: "black"
    property bool markerIsWhite: false
    property color outerTopDivisionLineColor: "transparent"
    property color backgroundColor: "white"
    property int headerAdjustedHeightBy: 0
    property color headerBackgroundColor: "transparent"
    property bool headerShowBottomDivider: false
    property int headerTextTopMargin: 0
    property color footerBackgroundColor: "transparent"
    property int footerAdjustHeightBy: 0
    property bool globalEventStoreEnabled: false
    property int selectedTab: operationMode === "BRINDLE" ? 1 : -1

    property color tabButtonBarSelectedBackgroundColor: uiStyle === 0 ? "#fefeff" : uiStyle === 1 ? "#252525" : "transparent"
    property color tabButtonBarBackgroundColor: uiStyle === 0 ? "#f6f6fa" : uiStyle === 1 ? "#393a39" : uiStyle === 3 ? "white" : "#f6f6fa"

    signal showBackstage()

    Rectangle {
        anchors.fill: parent
        color: menu_frame_.backgroundColor
    }
}
