import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// A ribbon panel button: icon, one-line label and an optional drop-menu marker. It only reports
// clicks; the host acts. Its two widths let a crowded panel shrink it to the icon.
Item {
    id: ribbonSmallButtonItem

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property string iconSource: ""
    // Shadows the item's own flag so the mouse area keeps showing hover and press while disabled.
    property bool enabled: true
    property bool selected: false
    property bool showIconOnly: false
    property bool showDropMenuButton: false
    property bool dropMarkerIsWhite: false
    property string dropMarkerColorTag: dropMarkerIsWhite ? "White" : ""
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property int labelFontSize: Math.round(12 * pixelScaleFactor)
    property font labelFont: XATheme.lightFont(labelFontSize)
    property color labelColor: "black"
    property color overBackColor: "#dddddddd"
    property color clickedBackColor: "#0068d8"
    property color deselectedBackColor: "transparent"
    property color selectedBackColor: "#4d9adf"
    property color activeBackColor: selected ? selectedBackColor : deselectedBackColor
    // From the flags, not the items' visibility, so a button in a hidden panel measures the same.
    property int iconOnlyWidth: Math.round((iconSource !== "" ? buttonIcon.width : 0)
                                           + (showDropMenuButton ? 35 * pixelScaleFactor : 16 * pixelScaleFactor))
    property int fullWidth: iconOnlyWidth + (label.length > 0 ? Math.ceil(buttonLabel.implicitWidth) + Math.round(16 * pixelScaleFactor) : 0)

    signal clicked()

    height: 48 * pixelScaleFactor
    implicitWidth: showIconOnly && iconSource !== "" ? iconOnlyWidth : fullWidth
    opacity: enabled ? 1.0 : 0.42

    Rectangle {
        id: backgroundOverlay_
        objectName: "backgroundOverlay"
        anchors.fill: parent
        anchors.leftMargin: 2 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.topMargin: 2 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.rightMargin: 2 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.bottomMargin: 3 * ribbonSmallButtonItem.pixelScaleFactor
        color: ribbonSmallButtonItem.activeBackColor
    }
    Rectangle {
        id: hoverOverlay_
        objectName: "hoverOverlay"
        anchors.fill: parent
        anchors.leftMargin: 1 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.topMargin: 1 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.rightMargin: 1 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.bottomMargin: 2 * ribbonSmallButtonItem.pixelScaleFactor
        color: "transparent"
    }
    Image {
        id: buttonIcon
        objectName: "buttonIcon"
        // Size tags in the name pick the drawn size; a tag at the very start does not count.
        property int iconSize: {
            var source = ribbonSmallButtonItem.iconSource
            var scale = ribbonSmallButtonItem.pixelScaleFactor
            if (source === "")
                return 0
            if (source.indexOf("20px") > 0)
                return Math.round(20 * scale)
            if (source.indexOf("24px") > 0)
                return Math.round(24 * scale)
            if (source.indexOf("18px") > 0)
                return Math.round(18 * scale)
            if (source.indexOf("32px") > 0)
                return Math.round(16 * scale)
            return Math.round(22 * scale)
        }
        anchors.left: parent.left
        anchors.leftMargin: 8 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: iconSize
        height: iconSize
        source: ribbonSmallButtonItem.iconSource
        visible: ribbonSmallButtonItem.iconSource !== ""
    }
    Text {
        id: buttonLabel
        objectName: "buttonLabel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.leftMargin: ribbonSmallButtonItem.iconSource !== "" ? buttonIcon.width + 16 * ribbonSmallButtonItem.pixelScaleFactor
                                               : 8 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.right: ribbonSmallButtonItem.showDropMenuButton ? dropMenuIcon.left : parent.right
        anchors.rightMargin: 8 * ribbonSmallButtonItem.pixelScaleFactor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: ribbonSmallButtonItem.label
        textFormat: Text.PlainText
        color: ribbonSmallButtonItem.labelColor
        font: ribbonSmallButtonItem.labelFont
        renderType: ribbonSmallButtonItem.fontRenderType
        visible: !(ribbonSmallButtonItem.showIconOnly && ribbonSmallButtonItem.iconSource !== "")
    }
    Image {
        id: dropMenuIcon
        objectName: "dropMenuIcon"
        anchors.right: parent.right
        anchors.rightMargin: 8 * ribbonSmallButtonItem.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 19 * ribbonSmallButtonItem.pixelScaleFactor
        height: 19 * ribbonSmallButtonItem.pixelScaleFactor
        source: ribbonSmallButtonItem.showDropMenuButton ? "qrc:/IC2/icons2/scopeBarExpandList" + ribbonSmallButtonItem.dropMarkerColorTag
                          + ribbonSmallButtonItem.hidpi + ".png" : ""
        visible: ribbonSmallButtonItem.showDropMenuButton
    }
    MouseArea {
        id: buttonMouse
        objectName: "buttonMouse"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: hoverOverlay_.color = ribbonSmallButtonItem.overBackColor
        onExited: hoverOverlay_.color = "transparent"
        onPressed: hoverOverlay_.color = ribbonSmallButtonItem.clickedBackColor
        // The hover colour comes back only after the pointer has left and entered again.
        onReleased: hoverOverlay_.color = "transparent"
        onClicked: {
            mouse.accepted = true
            if (ribbonSmallButtonItem.enabled)
                ribbonSmallButtonItem.clicked()
        }
    }
}
