import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// What the library deck's row Loader hands the row views it loads: the row's data, the deck's
// styling and the marker flags, by name. A test sets the values it needs, then the source.
Loader {
    id: host
    width: 300
    height: 38 * pixelScaleFactor

    property string uid: "P1"
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool desktopStyle: true
    property int uiStyle: 0
    property bool multiLine: false
    property bool itemIsEditable: true
    property string name: "Garden"
    property string subtitle: ""
    property string realColorMarker: ""
    property int level: 0
    property bool hasChildren: false
    property bool isOpened: true
    property int activeHeaderHeight: 26 * pixelScaleFactor
    property string itemUID: uid
    property string itemLabel: name
    property int itemCount: 0
    property string itemIconPath: "qrc:/ISB/icons/Icon Set Black/isbProject" + hidpi + ".png"
    property string itemIconPathSelected: "qrc:/ISB/icons/Icon Set White/isbProjectWhite" + hidpi + ".png"
    property string itemType: "P"
    property int colorMarker: 0
    property string trafficLight: ""
    property string activity: ""
    property string sharedProjectOwner: ""
    property string joinedProjectMemberType: ""
    property string sharedProjectPublishedByMe: ""
    property int modelType: 1
    property int index: 0
    property int currentIndex: 0
    property bool itemIsSelected: uid === currentSelectionUID
    property bool showDropAsSubtaskIndicator: false
    property bool showDropAsTopleveltaskIndicator: false
    property bool showDragOverMarker: false
    property bool showMoveIndicator: false
    property bool showEditIndicator: false
    property string currentSelectionUID: ""
    property color selectionBackgroundColor: "#f00068d8"
    property color backgroundColor: "transparent"
    property color fontColor: "#424242"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "#60dbdbdb"
    property color selectionFontColor: "white"
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property font itemFont: XATheme.lightFont(14 * pixelScaleFactor)
    property font itemSubtitleFont: XATheme.lightFont(14 * pixelScaleFactor)
    property font itemCounterFont: XATheme.lightFont(9 * pixelScaleFactor)
    property font itemBadgeFont: XATheme.regularFont(6 * pixelScaleFactor)
    property string fontFamily: "Lucida Grande"
    property int fontPixelSize: 14 * pixelScaleFactor
    property int subtitleFontPixelSize: 10 * pixelScaleFactor
    property int sectionHeaderFontRenderType: XATheme.uiFeatureRenderStyle
    property font sectionHeaderFont: XATheme.lightFont(11 * pixelScaleFactor)
    property string sectionHeaderLeftInset: "12"
    property string sectionHeaderBottomInset: "2"
}
