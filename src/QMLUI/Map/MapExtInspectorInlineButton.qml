import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A one-segment push button of the inspector and settings rows: a blue bar with a white title.
// Hover reports go out through the tooltip signals, as with the segmented selectors.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool segmentSelected: false
    property string segmentTitle: "0"
    property string segmentToolTip: "0"
    property int tabCount: 1
    property int tabWidths: width / tabCount - 2
    property int tabInsetLR: (width - (tabWidths + 2 * pixelScaleFactor) * tabCount) / 2
    property bool runsOnDesktop: true
    property int layoutFontBaseSize: 9 * pixelScaleFactor
    property int pickerButtonSize: (runsOnDesktop ? 20 : 24) * pixelScaleFactor
    property int pickerButtonFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)

    signal triggered(int newSegment)
    signal tooltipTextChanged(string tooltip)
    signal tooltipMousePositionChanged(int x, int y)
    signal tooltipMouseExited()

    Rectangle {
        id: segment0
        objectName: "segment0"
        clip: true
        anchors.top: parent.top
        anchors.topMargin: (maincomponent.height - maincomponent.pickerButtonSize) / 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: maincomponent.tabInsetLR + 1
        anchors.rightMargin: maincomponent.tabInsetLR + 1
        height: maincomponent.pickerButtonSize
        color: maincomponent.segmentSelected ? "#4d9adf" : "#9dc3ed"

        Text {
            objectName: "segmentTitleText"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: maincomponent.segmentTitle
            color: "white"
            font: maincomponent.pickerButtonFont
            renderType: XATheme.uiFeatureRenderStyle
        }
    }

    MouseArea {
        objectName: "segmentMouseArea"
        property var target: segment0
        anchors.left: target.left
        anchors.right: target.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        hoverEnabled: true
        onPressed: target.opacity = 0.8
        onReleased: target.opacity = 1
        onClicked: maincomponent.triggered(0)
        onEntered: maincomponent.tooltipTextChanged(maincomponent.segmentToolTip)
        onPositionChanged: maincomponent.tooltipMousePositionChanged(mouse.x + maincomponent.x + target.x,
                                                                     mouse.y + target.y)
        onExited: maincomponent.tooltipMouseExited()
    }
}
