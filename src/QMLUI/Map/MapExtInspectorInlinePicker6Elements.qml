import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../Map"

// 6 segments in two rows of 3, one shown as chosen; a click reports the segment's index and the
// host assigns segmentSelected. The picker is two line heights tall. The picker of two rows of 4
// is this one with tabCount 4 and the two more titles and tool tips.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int segmentSelected: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property int lineHeight: 48 * pixelScaleFactor
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment2Title: "2"
    property string segment3Title: "3"
    property string segment4Title: "4"
    property string segment5Title: "5"
    property string segment0ToolTip: ""
    property string segment1ToolTip: ""
    property string segment2ToolTip: ""
    property string segment3ToolTip: ""
    property string segment4ToolTip: ""
    property string segment5ToolTip: ""
    property int tabCount: 3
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
    property int pickerButtonSize: 20 * pixelScaleFactor
    property int pickerButtonRadius: QtHandler.pickerButtonRadius()
    property int pickerVerticalSpacing: Math.round((height - 2 * pickerButtonSize) / 3)
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)

    height: 2 * lineHeight

    // The top row at the picker's top, the bottom row at its bottom, each a line height tall.
    Repeater {
        model: 2

        Item {
            id: row
            readonly property int firstIndex: model.index * maincomponent.tabCount
            width: maincomponent.width
            height: maincomponent.lineHeight
            y: model.index === 0 ? 0 : maincomponent.height - maincomponent.lineHeight

            Repeater {
                model: maincomponent.tabCount

                MapExtInspectorSegmentButton {
                    id: segment
                    x: maincomponent.tabInsetLR + 1 + model.index * (maincomponent.tabWidths + 2 * maincomponent.pixelScaleFactor)
                    width: maincomponent.tabWidths
                    height: row.height
                    faceTop: (row.height - maincomponent.pickerButtonSize) / 2
                    faceHeight: maincomponent.pickerButtonSize
                    index: row.firstIndex + model.index
                    title: maincomponent["segment" + index + "Title"]
                    toolTip: maincomponent["segment" + index + "ToolTip"]
                    selected: maincomponent.segmentSelected === index
                    radius: maincomponent.pickerButtonRadius
                    font: maincomponent.pickerButtonFont
                    onClicked: maincomponent.triggered(index)
                    onHovered: maincomponent.tooltipTextChanged(toolTip)
                    // x in the picker's own coordinates; both rows report the same range of y.
                    onMoved: maincomponent.tooltipMousePositionChanged(x + row.x + segment.x, y + segment.faceTop)
                    onExited: maincomponent.tooltipMouseExited()
                }
            }
        }
    }
}
