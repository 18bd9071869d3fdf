import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Item {
    id: tab

    property real pixelScaleFactor: 1.0
    property int uiStyle: 0
    property string text: ""
    property bool isSelected: false
    property bool strokeButton: false
    property color selectionBackgroundOverrideColor: "transparent"
    property bool doneButton: false

    signal triggered()

    implicitWidth: tabLabel.implicitWidth + 24 * pixelScaleFactor
    width: implicitWidth

    Rectangle {
        anchors.fill: parent
        color: tab.isSelected && !tab.doneButton ? tab.selectionBackgroundOverrideColor : "transparent"
        border.width: tab.strokeButton && !tab.doneButton ? 1 : 0
        border.color: "#919191"
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: tab.isSelected && tab.strokeButton ? 1 : 0
        anchors.rightMargin: tab.isSelected && tab.strokeButton ? 1 : 0
        height: 1
        color: tab.isSelected ? tab.selectionBackgroundOverrideColor : "#919191"
        visible: !tab.doneButton
    }
    Text {
        id: tabLabel
        anchors.centerIn: parent
        text: tab.text
        color: tab.doneButton ? "#0068d8" : (tab.uiStyle === 1 ? "white" : "black")
        font: XATheme.lightFont(13 * tab.pixelScaleFactor)
        renderType: XATheme.uiFeatureRenderStyle
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tab.triggered()
    }
}
