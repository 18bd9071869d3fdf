import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Rectangle {
    id: ribbonBackstageLayoutItem
    objectName: "ribbonBackstageLayoutItem"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int selectedButton: 0
    property string selectedSettingsSection: ""
    property font menuFont: XATheme.lightFont(16 * pixelScaleFactor)
    property font pageFont: XATheme.lightFont(28 * pixelScaleFactor)

    signal hideBackstage()

    function preselectSection(section) {
        selectedButton = section === "INFO" ? 1 : section === "PRINT" ? 2 : section === "SETTINGS" ? 3 : 0
    }
    function preselectSettingsSection(section) {
        var known = ["GENERAL", "TASKLIST", "LIBRARY", "REVIEW", "STORAGE", "NETWORK", "SECURITY", "INTEGRATION"]
        selectedSettingsSection = known.indexOf(section) >= 0 ? section : ""
    }
    function reloadSettingsForCalendar() {
    }

    color: "white"

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: menu
        objectName: "backstageMenu"
        width: 220 * pixelScaleFactor
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        color: "#4167c7"

        Column {
            anchors.fill: parent
            anchors.topMargin: 12 * pixelScaleFactor
            Item {
                objectName: "backstageBackButton"
                width: parent.width
                height: 48 * pixelScaleFactor
                Image {
                    x: 18 * pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    width: 21 * pixelScaleFactor
                    height: 15 * pixelScaleFactor
                    source: "pics/RibbonBackstageBackArrow2White" + hidpi + ".png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: ribbonBackstageLayoutItem.hideBackstage()
                }
            }
            Repeater {
                model: [qsTr("Info"), qsTr("Print"), qsTr("Settings")]
                Rectangle {
                    width: menu.width
                    height: 44 * pixelScaleFactor
                    color: selectedButton === index + 1 ? "#2f52ab" : "transparent"
                    Text {
                        x: 24 * pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        textFormat: Text.PlainText
                        font: menuFont
                        color: "white"
                        renderType: XATheme.uiFeatureRenderStyle
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: selectedButton = index + 1
                    }
                }
            }
        }
    }
    Text {
        objectName: "backstagePageTitle"
        anchors.left: menu.right
        anchors.leftMargin: 40 * pixelScaleFactor
        y: 40 * pixelScaleFactor
        text: selectedButton === 1 ? qsTr("Info") : selectedButton === 2 ? qsTr("Print")
            : selectedButton === 3 ? qsTr("Settings") : ""
        textFormat: Text.PlainText
        font: pageFont
        color: "#202020"
        renderType: XATheme.uiFeatureRenderStyle
    }
}
