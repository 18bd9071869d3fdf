import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// What the calendar deck's row Loader hands the rows it loads, with the names of the deck's root
// that the rows read past it. A test sets the values it needs, then the source.
Loader {
    width: 300
    height: 38 * pixelScaleFactor

    property string uid: "E1"
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool desktopStyle: true
    property int uiStyle: 0
    property bool multiLine: true
    property string name: "Dentist"
    property string subtitle: "09:00 - 10:00"
    property int level: 0
    property string itemDay: "14"
    property string itemMonth: "DECEMBER"
    property string itemWeekday: "MONDAY"
    property string realColorMarker: "#4d9adf"
    property bool itemIsEditable: true
    property bool itemIsSelected: false
    property color selectionBackgroundColor: "#0068d8"
    property color backgroundColor: "#f6f6fa"
    property color fontColor: "#202020"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property color selectionFontColor: "white"
    property int fontPixelSize: 14 * pixelScaleFactor
    property int subtitleFontPixelSize: 10 * pixelScaleFactor
    property int sectionHeaderFontRenderType: XATheme.uiFeatureRenderStyle
    property string sectionHeaderFontSize: String(11 * pixelScaleFactor)
    property string sectionHeaderTagFontSize: String(22 * pixelScaleFactor)
    property string divisionLineColor: "#50909090"
    property bool showHeaderTopDivisionLine: false
    property bool showHeaderBottomDivisionLine: false
    property int sectionHeaderLeftInset: 4 * pixelScaleFactor
}
