import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../Map"

// A one-segment picker, used as an on/off toggle: the segment shows the host's bool and a click
// reports 0; the host flips its setting and assigns segmentSelected.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property bool segmentSelected: false
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property string segmentTitle: "0"
    property string segmentToolTip: "0"
    property int tabCount: 1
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
        model: 1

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
            title: maincomponent.segmentTitle
            toolTip: maincomponent.segmentToolTip
            selected: maincomponent.segmentSelected === true
            labelRenderType: maincomponent._globalFontRenderType
            radius: maincomponent.pickerButtonRadius
            font: maincomponent.pickerButtonFont
            onClicked: maincomponent.triggered(index)
            onHovered: maincomponent.tooltipTextChanged(toolTip)
            onMoved: maincomponent.tooltipMousePositionChanged(x + maincomponent.x + segment.x, y + segment.faceTop)
            onExited: maincomponent.tooltipMouseExited()
        }
    }
}
