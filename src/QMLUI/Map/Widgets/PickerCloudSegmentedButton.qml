import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// Two-segment tab button of the cloud pop-overs. A click reports the segment; the host writes the
// choice back into segmentSelected. Unframed it is a tab strip with a marker under the chosen
// segment, framed a bordered box whose chosen segment is filled.
Item {
    id: maincomponent

    property real pixelScaleFactor: typeof qtPixelScaleFactor !== "undefined" ? qtPixelScaleFactor : 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"

    property int segmentSelected: 0
    property bool layoutStyleFramed: false
    property string segment0Title: "0"
    property string segment1Title: "1"
    property string segment0ToolTip: "0"
    property string segment1ToolTip: "1"

    property int tabCount: 2
    property int tabWidths: width / tabCount - 2

    property color pickerButtonColor: "white"
    property int pickerButtonDeselectedAlpha_: 180
    property color pickerButtonDeselectedColor_: XATheme.addAlphaToColor(tabPanelMarkerColor, pickerButtonDeselectedAlpha_)
    property color tabPanelMarkerColor: "transparent"
    property int tabPanelDeselectedAlpha_: 80
    property color tabPanelMarkerDeselectedColor_: XATheme.addAlphaToColor(tabPanelMarkerColor, tabPanelDeselectedAlpha_)
    property int tabPanelLineHeight: 1 * pixelScaleFactor
    property int tabPanelMarkerHeight: 3 * pixelScaleFactor

    property int frameBorderWidth: 1
    property color frameBorderColor: "black"
    property color frameBackgroundColor: "transparent"
    property color selectedSegmentColor: "#4d9adf"
    property color deselectedSegmentColor: "#9dc3ed"

    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)
    // The controller's radius, asked once unless the host sets one (-1 until then).
    property int pickerButtonRadius: -1

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    Component.onCompleted: {
        if (pickerButtonRadius === -1)
            pickerButtonRadius = typeof QtHandler !== "undefined" && QtHandler ? QtHandler.pickerButtonRadius() : 0
    }

    Rectangle {
        id: fullLine_
        objectName: "fullLine_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: maincomponent.tabPanelLineHeight
        color: maincomponent.tabPanelMarkerDeselectedColor_
        visible: !maincomponent.layoutStyleFramed
    }

    Rectangle {
        id: fullFrame_
        objectName: "fullFrame_"
        anchors.fill: parent
        color: maincomponent.frameBackgroundColor
        border.width: maincomponent.frameBorderWidth
        border.color: maincomponent.frameBorderColor
        visible: maincomponent.layoutStyleFramed
    }

    Repeater {
        model: 2

        Item {
            id: segmentHolder

            readonly property bool chosen: maincomponent.segmentSelected === index
            readonly property Item segment: segmentRect

            anchors.fill: parent

            Rectangle {
                id: segmentRect
                objectName: "segment" + index
                x: index === 0 ? maincomponent.frameBorderWidth
                               : maincomponent.width - maincomponent.frameBorderWidth - width
                y: maincomponent.frameBorderWidth
                width: maincomponent.tabWidths
                height: maincomponent.height - 2 * maincomponent.frameBorderWidth
                color: segmentHolder.chosen ? maincomponent.selectedSegmentColor : maincomponent.deselectedSegmentColor
                radius: Math.max(0, maincomponent.pickerButtonRadius)
                clip: true

                Text {
                    objectName: "segmentLabel" + index
                    anchors.fill: parent
                    text: index === 0 ? maincomponent.segment0Title : maincomponent.segment1Title
                    textFormat: Text.PlainText
                    font: maincomponent.pickerButtonFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: segmentHolder.chosen ? maincomponent.pickerButtonColor : maincomponent.pickerButtonDeselectedColor_
                }
            }

            Rectangle {
                objectName: "fullLineSelected" + index + "_"
                anchors.bottom: parent.bottom
                x: index === 0 ? 0 : segmentRect.x
                width: index === 0 ? segmentRect.x + segmentRect.width : maincomponent.width - segmentRect.x
                height: maincomponent.tabPanelMarkerHeight
                color: maincomponent.tabPanelMarkerColor
                visible: !maincomponent.layoutStyleFramed && segmentHolder.chosen
            }

            MouseArea {
                objectName: "segmentMouseArea" + index
                x: segmentRect.x
                width: segmentRect.width
                height: maincomponent.height
                hoverEnabled: true
                onPressed: segmentRect.opacity = 0.8
                onReleased: segmentRect.opacity = 1
                onCanceled: segmentRect.opacity = 1
                onClicked: maincomponent.triggered(index)
                onEntered: maincomponent.tooltipTextChanged(index === 0 ? maincomponent.segment0ToolTip
                                                                        : maincomponent.segment1ToolTip)
                onPositionChanged: maincomponent.tooltipMousePositionChanged(mouse.x + maincomponent.x + segmentRect.x,
                                                                            mouse.y + segmentRect.y)
                onExited: maincomponent.tooltipMouseExited()
            }
        }
    }
}
