import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// One tab of an inspector's tab row: an icon and a title with a bar while selected, or, in block
// mode, a colour swatch whose border shows the selection. It only reports presses; the host
// decides which tab is selected.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool isSelected: false
    property bool displayAsColorBlock: false
    property color colorBlockBorder: "transparent"
    property color colorBlockSelectedBorder: "transparent"
    property int titleFontSize: 13 * pixelScaleFactor
    property font titleFont: XATheme.lightFont(titleFontSize)
    property int pickerButtonRadius: QtHandler.pickerButtonRadius()

    property alias icon: selectionPanelIcon.source
    property alias iconVisible: selectionPanelIcon.visible
    property alias text: selectionPanelTitle.text
    property alias textVisible: selectionPanelTitle.visible
    property alias textColor: selectionPanelTitle.color
    property alias backgroundColor: selectionPanelTab.color
    property alias selectionColor: selectionPanelBottomLine.color
    property alias colorBlockColor: selectionPanelColorBlock.color

    // A selection frame close to the swatch's own colour (the blue marker on the blue swatch) gets a
    // thin ring between them, black on light swatches and white on dark ones.
    readonly property bool colorBlockNeedsRing: displayAsColorBlock && isSelected && colorBlockSelectedBorder.a > 0
        && Math.sqrt(Math.pow(colorBlockColor.r - colorBlockSelectedBorder.r, 2)
                     + Math.pow(colorBlockColor.g - colorBlockSelectedBorder.g, 2)
                     + Math.pow(colorBlockColor.b - colorBlockSelectedBorder.b, 2)) < 0.25

    signal triggered()

    width: 80 * pixelScaleFactor
    height: 21 * pixelScaleFactor

    // Sets the visibilities once, at the switch: in block mode they stay put whatever the
    // selection, icon or title do later.
    function _applyMode() {
        if (displayAsColorBlock) {
            selectionPanelIcon.visible = false
            selectionPanelTitle.visible = false
            selectionPanelColorBlock.visible = true
            selectionPanelBottomLine.visible = false
        } else {
            selectionPanelIcon.visible = selectionPanelIcon.sourceSize.width > 0
            selectionPanelTitle.visible = true
            selectionPanelColorBlock.visible = false
            selectionPanelBottomLine.visible = isSelected
        }
    }

    onDisplayAsColorBlockChanged: _applyMode()
    // A tab created in block mode starts in it: no change handler runs for initial values.
    Component.onCompleted: if (displayAsColorBlock) _applyMode()

    Rectangle {
        id: selectionPanelTab
        objectName: "selectionPanelTab"
        anchors.fill: parent
        color: "transparent"

        Item {
            id: selectionPanelContent
            objectName: "selectionPanelContent"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.leftMargin: (parent.width - width) / 2
            width: displayAsColorBlock ? maincomponent.height
                 : (selectionPanelIcon.visible ? selectionPanelIcon.width : 0)
                   + (selectionPanelTitle.visible ? selectionPanelTitle.width : 0)
                   + (selectionPanelIcon.visible && selectionPanelTitle.visible ? 10 * pixelScaleFactor : 0)

            Image {
                id: selectionPanelIcon
                objectName: "selectionPanelIcon"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -2 * pixelScaleFactor
                fillMode: Image.PreserveAspectFit
                smooth: true
                visible: sourceSize.width > 0
            }

            Text {
                id: selectionPanelTitle
                objectName: "selectionPanelTitle"
                anchors.left: parent.left
                anchors.leftMargin: selectionPanelIcon.visible ? selectionPanelIcon.width + 10 * pixelScaleFactor : 0
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -1 * pixelScaleFactor
                font: titleFont
                textFormat: Text.PlainText
                renderType: XATheme.uiFeatureRenderStyle
                color: "black"
                smooth: true
            }

            Rectangle {
                id: selectionPanelColorBlock
                objectName: "selectionPanelColorBlock"
                anchors.fill: parent
                radius: pickerButtonRadius
                visible: false
                color: "white"
                border.width: 2 * pixelScaleFactor
                border.color: isSelected ? colorBlockSelectedBorder : colorBlockBorder

                Rectangle {
                    objectName: "selectionPanelColorBlockRing"
                    anchors.fill: parent
                    anchors.margins: parent.border.width
                    radius: Math.max(0, parent.radius - parent.border.width)
                    color: "transparent"
                    border.width: 1 * pixelScaleFactor
                    border.color: 0.2126 * colorBlockColor.r + 0.7152 * colorBlockColor.g + 0.0722 * colorBlockColor.b > 0.6
                                  ? "#1f1f1f" : "white"
                    visible: colorBlockNeedsRing
                }
            }
        }

        Rectangle {
            id: selectionPanelBottomLine
            objectName: "selectionPanelBottomLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3 * pixelScaleFactor
            radius: pickerButtonRadius
            color: "white"
            visible: isSelected
        }
    }

    MouseArea {
        objectName: "tabMouseArea"
        anchors.fill: parent
        onPressed: maincomponent.triggered()
    }
}
