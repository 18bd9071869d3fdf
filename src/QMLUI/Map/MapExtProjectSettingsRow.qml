import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// One row of the project settings panel: hover area for the row's tool tip (it also takes clicks
// beside the row's control, so they do nothing), an optional icon, the label and the separator.
// The row's control is the instance's own child and lies above the hover area.
Item {
    id: row

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int labelLineHeight: 32 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(13 * pixelScaleFactor)
    property color divisionLineColor: "#c8c7cc"
    property bool enableToolTips: false
    property string iconName: ""
    property string rowToolTip: ""
    property real separatorLeftMargin: 38 * pixelScaleFactor
    property var toolTip: null
    property var scrollView: null
    property alias label: rowLabel

    height: labelLineHeight

    MouseArea {
        objectName: row.objectName + "MouseArea"
        anchors.fill: parent
        hoverEnabled: row.enableToolTips
        onEntered: if (row.toolTip) row.toolTip.text = row.rowToolTip
        onPositionChanged: {
            if (!row.toolTip)
                return
            var y = mouse.y + row.y
            row.toolTip.mouseMovedXY(mouse.x + row.x, row.scrollView ? row.scrollView.mapY2Scroll(y) : y)
        }
        onExited: if (row.toolTip) row.toolTip.mouseExited()
    }

    Image {
        anchors.left: parent.left
        anchors.leftMargin: 8 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * row.pixelScaleFactor
        height: 24 * row.pixelScaleFactor
        visible: row.iconName !== ""
        source: row.iconName !== "" ? "pics/" + row.iconName + row.hidpi + ".png" : ""
    }

    Text {
        id: rowLabel
        objectName: row.objectName + "Label"
        anchors.left: parent.left
        anchors.leftMargin: 44 * row.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        font: row.labelFont
        renderType: row._globalFontRenderType
        textFormat: Text.PlainText
        elide: Text.ElideRight
    }

    Rectangle {
        anchors.left: parent.left
        anchors.leftMargin: row.separatorLeftMargin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * row.pixelScaleFactor
        color: row.divisionLineColor
    }
}
