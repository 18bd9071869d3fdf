import QtQuick 2.8
import "imports/XAComponents.2" as XA

// Stands in for the map container when it cannot be loaded, so the user sees why the window is
// empty and can close it.
Rectangle {
    id: panel

    property real pixelScaleFactor: 1
    property string detail: ""

    signal closeRequested()

    color: "#252525"
    visible: false

    function reportFailedLoad(url) {
        var failed = Qt.createComponent(url)
        detail = failed.status === Component.Error ? failed.errorString().trim() : ""
        console.warn("the map container could not be loaded: " + url)
        visible = true
    }

    // Its texts and button are made only when it shows, which a sound installation never needs.
    Loader {
        anchors.fill: parent
        active: panel.visible
        sourceComponent: Item {
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48 * panel.pixelScaleFactor, 520 * panel.pixelScaleFactor)
                spacing: 12 * panel.pixelScaleFactor

                Text {
                    objectName: "startupErrorHeading"
                    width: parent.width
                    text: qsTr("Plumdeck could not open its main view.")
                    color: "white"
                    wrapMode: Text.Wrap
                    font.family: "Segoe UI Light"
                    font.pixelSize: 24 * panel.pixelScaleFactor
                }
                Text {
                    width: parent.width
                    text: qsTr("Some of the program's files are missing or damaged. Your data has not been touched. Install Plumdeck again, then start it.")
                    color: "#c9ced6"
                    wrapMode: Text.Wrap
                    font.family: "Segoe UI"
                    font.pixelSize: 14 * panel.pixelScaleFactor
                }
                Text {
                    objectName: "startupErrorDetail"
                    width: parent.width
                    visible: text.length > 0
                    text: panel.detail
                    textFormat: Text.PlainText
                    color: "#8a919c"
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                    elide: Text.ElideRight
                    font.family: "Lucida Console"
                    font.pixelSize: 11 * panel.pixelScaleFactor
                }
                Item {
                    width: 1
                    height: 8 * panel.pixelScaleFactor
                }
                XA.XADialogButton {
                    objectName: "startupErrorClose"
                    width: implicitWidth
                    text: qsTr("Close")
                    isDefault: true
                    pixelScaleFactor: panel.pixelScaleFactor
                    onClicked: panel.closeRequested()
                }
            }
        }
    }
}
