import QtQuick 2.8
import "Map"

// A hint bubble that shows where to begin: add tasks to the selected project or the inbox. The
// host places the frame and may scale it; the hint itself is static.
PopOver4Picker {
    id: startHereRect

    property int headerFontSize: Math.round(23 * pixelScaleFactor)
    property bool headerFontBold: false
    property string headerFontFamily: "Open Sans"
    property int buttonFontSize: Math.round(22 * pixelScaleFactor)
    property bool buttonFontBold: true
    property string buttonFontFamily: "Open Sans"
    property int messageFontSize: Math.round(16 * pixelScaleFactor)
    property bool messageFontBold: false
    property string messageFontFamily: "Open Sans"

    function onPresetValuesCompleted() {
    }

    Item {
        anchors.fill: parent

        Item {
            id: selectionRect
            objectName: "selectionRect"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 230 * startHereRect.pixelScaleFactor
            height: 170 * startHereRect.pixelScaleFactor

            Rectangle {
                id: titleBarRect
                objectName: "titleBarRect"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 32 * startHereRect.pixelScaleFactor
                color: "transparent"

                Text {
                    anchors.fill: parent
                    text: qsTr("BRINDLEWAX")
                    color: "#dddddd"
                    opacity: 0.7
                    font.family: "Open Sans"
                    font.bold: true
                    font.pixelSize: 16 * startHereRect.pixelScaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item {
                id: pageRect
                objectName: "pageRect"
                anchors.fill: parent
                anchors.topMargin: 32 * startHereRect.pixelScaleFactor
                anchors.leftMargin: 12 * startHereRect.pixelScaleFactor
                anchors.rightMargin: 12 * startHereRect.pixelScaleFactor
                anchors.bottomMargin: 10 * startHereRect.pixelScaleFactor

                Text {
                    objectName: "heading"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 38
                    text: qsTr("Start here...")
                    color: "#427CC7"
                    font.pixelSize: startHereRect.headerFontSize
                    font.family: startHereRect.headerFontFamily
                    font.bold: startHereRect.headerFontBold
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                }

                Text {
                    objectName: "hint"
                    anchors.top: parent.top
                    anchors.topMargin: 42 * startHereRect.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 10 * startHereRect.pixelScaleFactor
                    text: qsTr("Add tasks to your currently selected project or the inbox.")
                    color: "#4d4d4d"
                    lineHeight: 1.5
                    wrapMode: Text.WordWrap
                    font.pixelSize: startHereRect.messageFontSize
                    font.family: startHereRect.messageFontFamily
                    font.bold: startHereRect.messageFontBold
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop
                }
            }
        }
    }
}
