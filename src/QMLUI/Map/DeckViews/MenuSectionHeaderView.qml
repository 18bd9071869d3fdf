import QtQuick 2.8
import QtQml 2.12
import com.brindlewax.XATheme 1.0

// A section header of the deck's Focus column: a title, and an action label (the "REVIEW" header's
// More/Less) shown on hover on the desktop. A click emits actionTriggered; a sideways swipe hides
// the library deck.
Rectangle {
    id: sectionHeader

    property real pixelScaleFactor: 1.0
    property string itemLabel
    property string actionLabel
    property color fontColor: "white"
    property color actionFontColor: "white"
    property int fontStyle: Text.Normal
    property color fontStyleColor: "transparent"
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property font sectionHeaderFont
    property font sectionHeaderActionFont
    property int activeHeaderHeight
    property int sectionHeaderLeftInset: 8 * pixelScaleFactor
    property int sectionHeaderRightInset: 8 * pixelScaleFactor
    property int sectionHeaderBottomInset: 2 * pixelScaleFactor
    property bool __dynamicShowActionLabel: false
    property color backgroundColor: typeof level !== "undefined" && level === -2 ? "#33ffffff" : "transparent"

    readonly property bool touchPlatform_: XATheme.platformOS === "android" || XATheme.platformOS === "ios"

    signal actionTriggered()

    color: backgroundColor

    LoggingCategory {
        id: lcDeckHeader
        name: "plumdeck.qml.deck"
        defaultLogLevel: LoggingCategory.Warning
    }

    function verifyAccessoryButtonsAfterSwipe() {
    }

    Text {
        objectName: "title"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: sectionHeader.sectionHeaderLeftInset
        anchors.bottomMargin: sectionHeader.sectionHeaderBottomInset
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2 * sectionHeader.pixelScaleFactor
        height: implicitHeight
        horizontalAlignment: Text.AlignLeft
        text: sectionHeader.itemLabel
        textFormat: Text.PlainText
        clip: true
        wrapMode: Text.NoWrap
        color: sectionHeader.fontColor
        font: sectionHeader.sectionHeaderFont
        style: sectionHeader.fontStyle
        styleColor: sectionHeader.fontStyleColor
        renderType: sectionHeader.fontRenderType
    }

    Text {
        objectName: "actionLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: sectionHeader.sectionHeaderRightInset
        anchors.bottomMargin: sectionHeader.sectionHeaderBottomInset
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 2 * sectionHeader.pixelScaleFactor
        height: implicitHeight
        horizontalAlignment: Text.AlignRight
        text: sectionHeader.actionLabel
        textFormat: Text.PlainText
        clip: true
        wrapMode: Text.NoWrap
        visible: sectionHeader.touchPlatform_
                 || (sectionHeader.actionLabel !== "" && sectionHeader.__dynamicShowActionLabel)
        color: sectionHeader.actionFontColor
        font: sectionHeader.sectionHeaderActionFont
        style: sectionHeader.fontStyle
        styleColor: sectionHeader.fontStyleColor
        renderType: sectionHeader.fontRenderType
    }

    MenuInlineMouseArea {
        objectName: "mouseArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onEntered: sectionHeader.__dynamicShowActionLabel = true
        onExited: sectionHeader.__dynamicShowActionLabel = false
        onClicked: {
            console.debug(lcDeckHeader, "MenuSectionHeaderView MenuInlineMouseArea onClicked")
            mouse.accepted = true
            sectionHeader.actionTriggered()
        }
        onSwipedLeft: {
            console.debug(lcDeckHeader, "MenuSectionHeaderView MenuInlineMouseArea onSwipedLeft")
            QtHandler.setProjectDockVisible(false)
        }
    }
}
