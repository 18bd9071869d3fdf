import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The push button of the backstage: a menu entry, a two-line caption or a page's back bar.
Item {
    id: ribbonBackstageButtonLayoutItem
    objectName: "ribbonBackstageButtonLayoutItem"

    property string text: ""
    property string subtitle: ""
    property bool backButton: false
    property bool showBackButtonIcon: backButton
    property bool titleButton: false
    property bool isSelected: false
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: false
    property bool darkTheme: false
    property color defaultColor: darkTheme ? "black" : "white"
    property color basicBlueColor: "#0068d8"
    property color selectedBlueColor: "#1f87f7"
    property color overBlueColor: "#0048b8"
    property color overWhiteColor: darkTheme ? "#444444" : "#dddddd"
    property font buttonFont: XATheme.lightFont(21 * pixelScaleFactor)
    property font titleButtonLabelFont: XATheme.lightFont(13 * pixelScaleFactor)
    property font titleButtonSublabelFont: XATheme.lightFont(11 * pixelScaleFactor)

    signal triggered()

    function setBaseColor() {
        if (backButton) {
            ribbonTabText.color = defaultColor
            buttonIcon.opacity = 1
            ribbonBackBackground.color = basicBlueColor
        } else {
            ribbonBackBackground.color = isSelected ? selectedBlueColor : basicBlueColor
        }
    }

    height: (backButton || titleButton ? 52 : 48) * pixelScaleFactor

    onIsSelectedChanged: setBaseColor()
    // A host may set its colours after the button was made.
    onBasicBlueColorChanged: if (!clickArea.containsMouse) setBaseColor()
    Component.onCompleted: setBaseColor()

    // The column this button scrolls with, when it is taller than its place.
    function scrollingColumn_() {
        for (var p = parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.contentHeight !== undefined && p.interactive !== undefined)
                return p.interactive && p.contentHeight > p.height ? p : null
        }
        return null
    }

    // Nothing passes through the button, whatever variant it is; a drag or the wheel over it
    // still scrolls a column too tall for its place.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        propagateComposedEvents: false
        onWheel: {
            wheel.accepted = true
            var column = ribbonBackstageButtonLayoutItem.scrollingColumn_()
            if (!column)
                return
            // A notch moves the column by one entry.
            var step = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y
                                                : wheel.angleDelta.y / 120 * ribbonBackstageButtonLayoutItem.height
            var top = column.originY
            var bottom = column.originY + column.contentHeight - column.height
            column.contentY = Math.max(top, Math.min(bottom, column.contentY - step))
        }
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: ribbonBackBackground
        objectName: "ribbonBackBackground"
        anchors.fill: parent

        Rectangle {
            id: ribbonBackIcon
            objectName: "ribbonBackIcon"
            color: "transparent"
            width: 32 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            height: width
            anchors.left: parent.left
            anchors.leftMargin: 12 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            visible: ribbonBackstageButtonLayoutItem.showBackButtonIcon && !ribbonBackstageButtonLayoutItem.wideLayoutMode

            Image {
                id: buttonIcon
                objectName: "buttonIcon"
                anchors.centerIn: parent
                width: 21 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
                height: 15 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
                source: "pics/RibbonBackstageBackArrow2" + (ribbonBackstageButtonLayoutItem.darkTheme ? "Dark" : "White")
                        + ribbonBackstageButtonLayoutItem.hidpi + ".png"
            }
        }

        Text {
            id: ribbonTabText
            objectName: "ribbonTabText"
            text: ribbonBackstageButtonLayoutItem.text
            textFormat: Text.PlainText
            font: ribbonBackstageButtonLayoutItem.buttonFont
            color: ribbonBackstageButtonLayoutItem.defaultColor
            clip: true
            // A long page name ("À propos de cette application") takes a smaller size to show whole.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(14 * ribbonBackstageButtonLayoutItem.pixelScaleFactor)
            elide: Text.ElideRight
            anchors.left: parent.left
            anchors.leftMargin: (ribbonBackstageButtonLayoutItem.showBackButtonIcon ? 42 : 28)
                                * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 14 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -2 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            visible: !ribbonBackstageButtonLayoutItem.titleButton && !ribbonBackstageButtonLayoutItem.wideLayoutMode
            renderType: XATheme.uiFeatureRenderStyle
        }

        MouseArea {
            id: clickArea
            objectName: "clickArea"
            anchors.fill: parent
            hoverEnabled: true
            visible: ribbonTabText.visible
            onEntered: {
                if (ribbonBackstageButtonLayoutItem.backButton) {
                    ribbonTabText.color = ribbonBackstageButtonLayoutItem.overWhiteColor
                    buttonIcon.opacity = 0.72
                } else {
                    ribbonBackBackground.color = ribbonBackstageButtonLayoutItem.overBlueColor
                }
            }
            onExited: ribbonBackstageButtonLayoutItem.setBaseColor()
            onClicked: ribbonBackstageButtonLayoutItem.triggered()
        }

        Text {
            id: ribbonTabLabel
            objectName: "ribbonTabLabel"
            visible: ribbonBackstageButtonLayoutItem.titleButton
            text: ribbonBackstageButtonLayoutItem.text
            textFormat: Text.PlainText
            font: ribbonBackstageButtonLayoutItem.titleButtonLabelFont
            color: ribbonBackstageButtonLayoutItem.overWhiteColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            clip: true
            height: parent.height / 2
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.topMargin: 6 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            anchors.leftMargin: 28 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            anchors.rightMargin: 28 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            renderType: XATheme.uiFeatureRenderStyle
        }

        Text {
            id: ribbonTabSublabel
            objectName: "ribbonTabSublabel"
            visible: ribbonBackstageButtonLayoutItem.titleButton
            text: ribbonBackstageButtonLayoutItem.subtitle
            textFormat: Text.PlainText
            font: ribbonBackstageButtonLayoutItem.titleButtonSublabelFont
            color: ribbonBackstageButtonLayoutItem.overWhiteColor
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            clip: true
            height: parent.height / 2
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottomMargin: 6 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            anchors.leftMargin: 28 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            anchors.rightMargin: 28 * ribbonBackstageButtonLayoutItem.pixelScaleFactor
            renderType: XATheme.uiFeatureRenderStyle
        }
    }
}
