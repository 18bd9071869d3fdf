import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../Map"

// A row of 2 equal segments, one shown as chosen; a click reports the segment's index and the
// host assigns segmentSelected. Tool tips are the host's: the picker only reports the pointer.
// The rows of more segments are this one with a larger tabCount and a title and tool tip each.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int segmentSelected: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property int tabCount: 2
    property int tabWidths: width / tabCount - 2
    property int tabInsetLR: (width - (tabWidths + 2 * pixelScaleFactor) * tabCount) / 2

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    property color tabPanelMarkerColor: "#639fff"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }
    property bool runsOnDesktop: true
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonSize: runsOnDesktop ? 20 * pixelScaleFactor : 24 * pixelScaleFactor
    property int pickerButtonRadius: QtHandler.pickerButtonRadius()
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)

    Repeater {
        model: maincomponent.tabCount

        // A segment's mouse area covers the picker's whole height; the pointer is reported in the
        // coordinates of the picker's parent for x, of the picker for y.
        MapExtInspectorSegmentButton {
            id: segment
            x: maincomponent.tabInsetLR + 1 + index * (maincomponent.tabWidths + 2 * maincomponent.pixelScaleFactor)
            width: maincomponent.tabWidths
            height: maincomponent.height
            faceTop: (maincomponent.height - maincomponent.pickerButtonSize) / 2
            faceHeight: maincomponent.pickerButtonSize
            index: model.index
            title: maincomponent["segment" + index + "Title"]
            toolTip: maincomponent["segment" + index + "ToolTip"]
            selected: maincomponent.segmentSelected === index
            radius: maincomponent.pickerButtonRadius
            font: maincomponent.pickerButtonFont
            onClicked: maincomponent.triggered(index)
            onHovered: maincomponent.tooltipTextChanged(toolTip)
            onMoved: maincomponent.tooltipMousePositionChanged(x + maincomponent.x + segment.x, y + segment.faceTop)
            onExited: maincomponent.tooltipMouseExited()
        }
    }
}
