import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The start page: a picture of the program's window in a coloured frame, with the logo and the
// company in the top left corner, the product name in the middle and a status line at the bottom.
// The host sets the scale, the colour, the fonts and the texts; the page takes no input.
Rectangle {
    id: splashFrame

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string imagePath: ""
    property string displayMessage: qsTr("Loading Startup Files...")
    property color baseColor: "#ececf8"
    property string productLabel: "Plumdeck"
    property font productLabelFont
    property font startupCompanyFont
    property font startupInfoFont
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle

    // The picture at its own size inside a frame of 48 units.
    width: startupAppWindowImage.implicitWidth + 96 * pixelScaleFactor
    height: startupAppWindowImage.implicitHeight + 96 * pixelScaleFactor
    color: baseColor

    Item {
        id: introPage
        anchors.fill: parent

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
            verticalAlignment: Text.AlignVCenter
            text: "Brindlewax"
            color: "white"
            font: splashFrame.startupCompanyFont
            renderType: splashFrame.globalFontRenderType
        }

        Text {
            id: startupProductLabel
            objectName: "startupProductLabel"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: splashFrame.productLabel
            textFormat: Text.PlainText
            color: "white"
            font: splashFrame.productLabelFont
            renderType: splashFrame.globalFontRenderType
        }

        Image {
            id: startupAppWindowImage
            objectName: "startupAppWindowImage"
            anchors.fill: parent
            anchors.margins: 48 * splashFrame.pixelScaleFactor
            source: "qrc:/QMLUI/Intro/mac/images/screen.png"
        }

        Text {
            id: startupInfoLabel
            objectName: "startupInfoLabel"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            text: splashFrame.displayMessage
            textFormat: Text.PlainText
            color: "white"
            font: splashFrame.startupInfoFont
            renderType: splashFrame.globalFontRenderType
        }
    }
}
