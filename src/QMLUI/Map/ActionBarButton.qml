import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The square icon button of the action bar: an image, with style 0 followed by its title. Its own
// enabled replaces the item's, so native code that switches it by name fades it and takes its mouse
// area away instead of disabling the whole item.
Item {
    id: barButtonBackground
    objectName: "barButtonBackground"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int style: 1
    property bool enabled: true
    property bool checkable: false
    property bool checked: false
    property string image: ""
    property string title: ""
    property string imageChecked: ""
    property string titleChecked: ""

    signal buttonPressed()

    clip: true
    width: height

    Image {
        id: barButtonImage
        objectName: "barButtonImage"
        width: 20 * barButtonBackground.pixelScaleFactor
        height: width
        anchors.verticalCenter: parent.verticalCenter
        x: barButtonTitle.visible ? 0 : (barButtonBackground.width - width) / 2
        fillMode: Image.PreserveAspectCrop
        source: barButtonBackground.checked ? barButtonBackground.imageChecked : barButtonBackground.image
        opacity: barButtonBackground.enabled ? 1.0 : 0.5
    }

    Text {
        id: barButtonTitle
        objectName: "barButtonTitle"
        visible: barButtonBackground.style === 0
        x: barButtonImage.width + 4 * barButtonBackground.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        renderType: XATheme.uiFeatureRenderStyle
        text: barButtonBackground.checked ? barButtonBackground.titleChecked : barButtonBackground.title
        opacity: barButtonBackground.enabled ? 1.0 : 0.5
    }

    MouseArea {
        objectName: "barButtonMouseArea"
        anchors.fill: parent
        visible: barButtonBackground.enabled
        onClicked: barButtonBackground.buttonPressed()
    }
}
