import QtQuick 2.8
import "../Settings"
import ".."

// The row of the print action: a button in the right half of the control area.
SettingsOptionFrame {
    id: settingsMenuOption

    readonly property int buttonCount: 2
    readonly property int buttonSpacing: 12 * pixelScaleFactor
    readonly property int buttonWidth: Math.round((controlArea.width - (buttonCount - 1) * buttonSpacing) / 2)

    signal actionFinished()

    MapExtInspectorInlineButton {
        objectName: "printNowButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: settingsMenuOption.buttonWidth
        height: settingsMenuOption.lineHeight
        segmentTitle: qsTr("Print Now")
        segmentSelected: true
        onTriggered: settingsMenuOption.actionFinished()
    }
}
