import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../Map"

// Chooses a context's type: four square segments sized from the parent's width; a click takes
// the keyboard focus from any editor, then reports the type.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int segmentSelected: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"
    property string segment2ToolTip: "2"
    property string segment3ToolTip: "3"
    property int tabCount: 4
    property int tabWidths: (parent ? parent.width : 0) / tabCount - 2 * pixelScaleFactor
    property int tabInsetLR: ((parent ? parent.width : 0) - (tabWidths + 2 * pixelScaleFactor) * tabCount) / 2

    signal triggered(int newStatus)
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
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)

    Repeater {
        model: 4

        // The mouse area covers the segment only; a press gives no feedback.
        MapExtInspectorSegmentButton {
            id: segment
            x: maincomponent.tabInsetLR + 1 + index * (maincomponent.tabWidths + 2 * maincomponent.pixelScaleFactor)
            y: (maincomponent.height - maincomponent.pickerButtonSize) / 2
            width: maincomponent.tabWidths
            height: maincomponent.pickerButtonSize
            index: model.index
            title: maincomponent["segment" + index + "Title"]
            toolTip: maincomponent["segment" + index + "ToolTip"]
            selected: maincomponent.segmentSelected === index
            pressFeedback: false
            clipLabel: false
            takesFocusOnClick: true
            faceFocus: index === 0
            font: maincomponent.pickerButtonFont
            onClicked: maincomponent.triggered(index)
            onHovered: maincomponent.tooltipTextChanged(toolTip)
            // In the control's own coordinates.
            onMoved: maincomponent.tooltipMousePositionChanged(x + segment.x, y + segment.y)
            onExited: maincomponent.tooltipMouseExited()
        }
    }
}
