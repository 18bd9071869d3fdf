import QtQuick 2.15

// The splash page shown while the database opens and the main window is built.
Rectangle {
    id: splash

    property string displayMessage: ""
    property color baseColor: "#2146a7"
    property string productLabel: ""
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property real pixelScaleFactor: 1

    color: baseColor

    Text {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 24 * splash.pixelScaleFactor
        anchors.topMargin: 16 * splash.pixelScaleFactor
        text: "brindlewax"
        color: "white"
        font: splash.startupCompanyFont
    }

    Text {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 24 * splash.pixelScaleFactor
        text: splash.productLabel
        color: "white"
        font: splash.productLabelFont
    }

    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 24 * splash.pixelScaleFactor
        anchors.bottomMargin: 16 * splash.pixelScaleFactor
        text: splash.displayMessage
        color: "white"
        font: splash.startupInfoFont
    }
}
