import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The splash window's page while the program starts: the start-up sets every property before it
// shows the window and rewrites the status line from step to step.
Rectangle {
    id: splashFrame

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor: "orange"
    property string productLabel: "Plumdeck"
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle

    color: "white"
    border.width: 1
    border.color: "white"
    focus: true

    Rectangle {
        id: basePanel
        anchors.fill: parent
        anchors.margins: 1
        color: splashFrame.baseColor

        Image {
            id: startupProductLogo
            objectName: "startupProductLogo"
            width: 22 * splashFrame.pixelScaleFactor
            height: 22 * splashFrame.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 8 * splashFrame.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 8 * splashFrame.pixelScaleFactor
            source: "pics/XAStartupCheck22px" + splashFrame.hidpi + ".png"
        }

        Text {
            id: startupCompanyLabel
            objectName: "startupCompanyLabel"
            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * splashFrame.pixelScaleFactor
            anchors.top: startupProductLogo.top
            anchors.bottom: startupProductLogo.bottom
            text: "Brindlewax"
            color: "white"
            font: splashFrame.startupCompanyFont
            verticalAlignment: Text.AlignVCenter
            renderType: splashFrame.globalFontRenderType
        }

        Text {
            id: startupProductLabel
            objectName: "startupProductLabel"
            anchors.fill: parent
            text: splashFrame.productLabel
            color: "white"
            font: splashFrame.productLabelFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: splashFrame.globalFontRenderType
        }

        Text {
            id: startupInfoLabel
            objectName: "startupInfoLabel"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            text: splashFrame.displayMessage
            color: "white"
            font: splashFrame.startupInfoFont
            renderType: splashFrame.globalFontRenderType
        }
    }
}
