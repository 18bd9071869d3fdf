import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Item {
    id: button

    property real pixelScaleFactor: 1.0
    property string label: ""
    property string iconSource: ""
    property bool selected: false
    property bool enabled: true
    property bool showDropMenuButton: false
    property bool showIconOnly: false
    readonly property int _iconSize: iconSource === "" ? 0
                                   : (iconSource.indexOf("20px") > 0 ? 20 : iconSource.indexOf("24px") > 0 ? 24
                                   : iconSource.indexOf("18px") > 0 ? 18 : iconSource.indexOf("32px") > 0 ? 16 : 22) * pixelScaleFactor
    property int iconOnlyWidth: (iconSource !== "" ? _iconSize : 0) + (showDropMenuButton ? 19 * pixelScaleFactor : 0) + 16 * pixelScaleFactor
    property int fullWidth: iconOnlyWidth + (label.length > 0 ? buttonLabel.implicitWidth + 16 * pixelScaleFactor : 0)

    signal clicked()

    height: 48 * pixelScaleFactor
    implicitWidth: showIconOnly && iconSource !== "" ? iconOnlyWidth : fullWidth
    opacity: enabled ? 1.0 : 0.42

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 2 * button.pixelScaleFactor
        anchors.topMargin: 2 * button.pixelScaleFactor
        anchors.rightMargin: 2 * button.pixelScaleFactor
        anchors.bottomMargin: 3 * button.pixelScaleFactor
        color: button.selected ? "#4d9adf" : "transparent"
    }
    Rectangle {
        id: hover
        anchors.fill: parent
        anchors.leftMargin: 1 * button.pixelScaleFactor
        anchors.topMargin: 1 * button.pixelScaleFactor
        anchors.rightMargin: 1 * button.pixelScaleFactor
        anchors.bottomMargin: 2 * button.pixelScaleFactor
        color: "transparent"
    }
    Image {
        id: buttonIcon
        x: 8 * button.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: button._iconSize
        height: button._iconSize
        source: button.iconSource
        visible: button.iconSource !== ""
    }
    Text {
        id: buttonLabel
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: buttonIcon.visible ? buttonIcon.width + 16 * button.pixelScaleFactor : 8 * button.pixelScaleFactor
        verticalAlignment: Text.AlignVCenter
        text: button.label
        textFormat: Text.PlainText
        color: "black"
        font: XATheme.lightFont(12 * button.pixelScaleFactor)
        renderType: XATheme.uiFeatureRenderStyle
        visible: !(button.showIconOnly && button.iconSource !== "")
    }
    Image {
        anchors.right: parent.right
        anchors.rightMargin: 8 * button.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 19 * button.pixelScaleFactor
        height: 19 * button.pixelScaleFactor
        source: "qrc:/IC2/icons2/scopeBarExpandList" + (button.pixelScaleFactor < 2 ? "" : "@2x") + ".png"
        visible: button.showDropMenuButton
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: hover.color = "#dddddddd"
        onExited: hover.color = "transparent"
        onPressed: hover.color = "#0068d8"
        onReleased: hover.color = "transparent"
        onClicked: {
            if (button.enabled)
                button.clicked()
        }
    }
}
