import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import ".."

// The product band at the top of the about panel: logo and maker, the product's name and version.
Rectangle {
    id: infoAboutOption
    objectName: "infoAboutOption"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool propagateMouseEvents: false

    width: parent ? parent.width : 0
    height: 160 * pixelScaleFactor
    color: "transparent"

    // Takes wheel turns and clicks, but lets a drag move the panel's list.
    MouseArea {
        anchors.fill: parent
        visible: !infoAboutOption.propagateMouseEvents
        hoverEnabled: true
        preventStealing: false
        propagateComposedEvents: false
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: infoAboutBand
        objectName: "infoAboutBand"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: parent.height
        color: QtHandler !== 0 ? QtHandler.getAppSignatureColorCode() : "white"

        Image {
            id: startupProductLogo
            objectName: "startupProductLogo"
            x: 8 * infoAboutOption.pixelScaleFactor
            y: 8 * infoAboutOption.pixelScaleFactor
            width: 22 * infoAboutOption.pixelScaleFactor
            height: 22 * infoAboutOption.pixelScaleFactor
            source: "qrc:/welcome/QMLUI/Welcome/pics/XAStartupCheck22px" + infoAboutOption.hidpi + ".png"
        }

        Text {
            id: startupCompanyLabel
            objectName: "startupCompanyLabel"
            text: "Brindlewax"
            color: "white"
            font: XATheme.lightFont(16 * infoAboutOption.pixelScaleFactor)
            verticalAlignment: Text.AlignVCenter
            anchors.left: startupProductLogo.right
            anchors.leftMargin: 4 * infoAboutOption.pixelScaleFactor
            anchors.top: startupProductLogo.top
            anchors.bottom: startupProductLogo.bottom
            renderType: XATheme.uiFeatureRenderStyle
        }

        Text {
            id: infoAboutAppName
            objectName: "infoAboutAppName"
            property var pixelSize: infoAboutOption.width > 540 * infoAboutOption.pixelScaleFactor
                                    ? 64 * infoAboutOption.pixelScaleFactor
                                    : infoAboutOption.width > 320 * infoAboutOption.pixelScaleFactor
                                      ? 48 * infoAboutOption.pixelScaleFactor : 38 * infoAboutOption.pixelScaleFactor
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: XATheme.lightFont(pixelSize)
            text: QtHandler !== 0 ? QtHandler.getFullAppName() : ""
            textFormat: Text.PlainText
            renderType: XATheme.uiFeatureRenderStyle
        }

        Text {
            id: infoAboutAppVersion
            objectName: "infoAboutAppVersion"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 12
            anchors.bottomMargin: 12
            color: "white"
            font: XATheme.lightFont(16 * infoAboutOption.pixelScaleFactor)
            text: QtHandler !== 0 ? QtHandler.getFullVersionString() : ""
            textFormat: Text.PlainText
            renderType: XATheme.uiFeatureRenderStyle
        }
    }
}
