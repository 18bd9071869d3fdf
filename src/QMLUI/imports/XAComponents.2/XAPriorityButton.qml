import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A task's priority as a three-cell level meter filled from the bottom: 1 green, 2 orange, 3 red.
// The host owns priority and selected and answers clicked().
Item {
    id: container

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int priority: 0
    property bool selected: true
    property bool tinyControl: width < 16 * pixelScaleFactor
    property bool darkBackgroundStyle: false
    property int cellSeparatorHeight: Math.floor(pixelScaleFactor)
    property int cellHeight: Math.floor((height - 2 * cellSeparatorHeight) / 3)
    property int cellBorderWidth: 1
    property color emptyCellBorder: cellBorderNormal
    property color cellBorderNormal: darkBackgroundStyle ? "#a2ffffff" : "#c0c0c0"
    property color cellBorderHover: "#4d9adf"
    property color fillCellDeselected: XATheme.addAlphaToColor(cellBorderNormal, 60)
    property color fillCellRed: selected ? "#CB1C25" : fillCellDeselected
    property color fillCellOrange: selected ? "#F88021" : fillCellDeselected
    property color fillCellGreen: selected ? "#3EAA09" : fillCellDeselected
    property int borderRadius: XATheme.platformOS === "ios" || XATheme.platformOS === "osx" ? pixelScaleFactor : 0

    signal clicked()

    width: 21 * pixelScaleFactor
    height: 24 * pixelScaleFactor

    // A binding, not a copy: the normal colour itself follows the style and may not be updated yet.
    onDarkBackgroundStyleChanged: emptyCellBorder = Qt.binding(function() { return cellBorderNormal })
    onSelectedChanged: {
        console.debug("onSelectedChanged " + selected + " for priority " + priority)
        emptyCellBorder = cellBorderNormal
    }

    Rectangle {
        id: cellTop
        objectName: "cellTop"
        anchors.top: parent.top
        width: container.width
        height: container.cellHeight
        radius: container.borderRadius
        color: container.priority === 3 ? container.fillCellRed : "transparent"
        border.color: container.emptyCellBorder
        border.width: !container.tinyControl || container.priority < 3 ? container.cellBorderWidth : 0
    }

    Rectangle {
        id: cellMiddle
        objectName: "cellMiddle"
        anchors.top: cellTop.bottom
        anchors.topMargin: container.cellSeparatorHeight
        width: container.width
        height: container.cellHeight
        radius: container.borderRadius
        color: container.priority === 3 ? container.fillCellRed
             : container.priority === 2 ? container.fillCellOrange : "transparent"
        border.color: container.emptyCellBorder
        border.width: !container.tinyControl || container.priority < 2 ? container.cellBorderWidth : 0
    }

    Rectangle {
        id: cellBottom
        objectName: "cellBottom"
        anchors.top: cellMiddle.bottom
        anchors.topMargin: container.cellSeparatorHeight
        width: container.width
        height: container.cellHeight
        radius: container.borderRadius
        color: container.priority === 3 ? container.fillCellRed
             : container.priority === 2 ? container.fillCellOrange
             : container.priority === 1 ? container.fillCellGreen : "transparent"
        border.color: container.emptyCellBorder
        border.width: !container.tinyControl || container.priority === 0 ? container.cellBorderWidth : 0
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: container.emptyCellBorder = container.cellBorderHover
        onExited: container.emptyCellBorder = container.cellBorderNormal
        onClicked: {
            container.emptyCellBorder = container.cellBorderNormal
            container.clicked()
        }
    }
}
