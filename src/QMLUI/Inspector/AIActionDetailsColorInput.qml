import QtQuick 2.8
import "."

// Eight colour-marker swatches. The input keeps its own value: a press sets itemColor, and every
// change of it, from a press or from the host, marks the swatch and is reported.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int itemColor: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color tabPanelMarkerColor: "#639fff"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }

    signal triggered(int newColor)

    onItemColorChanged: {
        detailsPanel.selectTab(itemColor)
        triggered(itemColor)
    }

    Rectangle {
        id: detailsPanel
        anchors.fill: parent
        color: "transparent"

        property int tabWidths: 21 * pixelScaleFactor
        property int tabHeights: 21 * pixelScaleFactor
        property int tabCount: 8
        property int tabSpacer: 2 * pixelScaleFactor
        property int tabStartPos: width / 2 - tabCount * tabWidths / 2

        function selectTab(tab) {
            for (var k = 0; k < swatches.count; ++k)
                swatches.itemAt(k).isSelected = false
            for (k = 0; k < swatches.count; ++k) {
                if (tab === k)
                    swatches.itemAt(k).isSelected = true
            }
        }

        Repeater {
            id: swatches
            model: ["white", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]
            AIInspectorTabPanelTab {
                objectName: "tab" + index
                width: detailsPanel.tabWidths
                height: detailsPanel.tabHeights
                y: 0
                x: detailsPanel.tabStartPos + index * (detailsPanel.tabWidths + detailsPanel.tabSpacer)
                displayAsColorBlock: true
                colorBlockBorder: "transparent"
                colorBlockSelectedBorder: tabPanelMarkerColor
                colorBlockColor: modelData
                isSelected: index === 0
                onTriggered: if (isEditable) itemColor = index
            }
        }
    }
}
