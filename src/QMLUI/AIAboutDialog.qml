import QtQuick 2.15

// The about window: product name, version and copyright.
Rectangle {
    id: about

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"

    color: "#ffffff"

    Column {
        objectName: "infoPanelAbout_"
        anchors.centerIn: parent
        spacing: 8 * about.pixelScaleFactor
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Plumdeck:Pro 4"
            font.pixelSize: 22 * about.pixelScaleFactor
        }
        Text {
            objectName: "aboutVersion_"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Version %1").arg(Qt.application.version)
            font.pixelSize: 13 * about.pixelScaleFactor
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("\u00a9 Brindlewax. All rights reserved.")
            color: "#6c7784"
            font.pixelSize: 11 * about.pixelScaleFactor
        }
    }
}
