import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// One tab of a ribbon's tab row: a text tab, the filled file tab, the "Done" link or one of the glyph
// buttons (search, collapse, overflow menu, settings, library). The host acts on `triggered`.
Item {
    id: ribbonTabButtonLayoutItem
    objectName: "ribbonTabButtonLayoutItem"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string text: ""
    property bool fileButton: false
    property bool doneButton: false
    property bool searchButton: false
    property bool toggleRibbonButton: false
    property bool showMenuButton: false
    property bool settingsButton: false
    property bool showLibraryButton: false
    property bool toggleRibbonDirectionDown: false
    property bool strokeButton: false
    property bool isSelected: false
    property int uiStyle: 0
    property bool darkColorMode: true
    property bool darkColorDeselectedMode: darkColorMode
    property color basicBlueColor: "#0068d8"
    property color basicBlackColor: "#222222"
    property color basicWhiteColor: "white"
    property color borderColor: "#919191"
    property color selectionBackgroundOverrideColor: "transparent"
    property color selectionBackgroundColor: {
        if (fileButton)
            return basicBlueColor
        if (!isSelected)
            return "transparent"
        if (!Qt.colorEqual(selectionBackgroundOverrideColor, "transparent"))
            return selectionBackgroundOverrideColor
        return uiStyle === 1 ? "#a3a3a3" : "white"
    }
    property color indicatorColor: darkColorMode ? "black" : "white"
    property color __regularTextColor: {
        if (fileButton)
            return "white"
        if (doneButton)
            return basicBlueColor
        if (__inMouseHover)
            return basicBlueColor
        if (isSelected)
            return darkColorMode ? basicBlackColor : basicWhiteColor
        return uiStyle === 1 ? "white" : basicBlackColor
    }
    property bool __inMouseHover: false
    property int labelFontSize: Math.round(13 * pixelScaleFactor)
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int implicitLRTextButtonMargin: Math.round(24 * pixelScaleFactor)
    property int implicitLRIconButtonMargin: Math.round(24 * pixelScaleFactor)

    readonly property bool _glyphOnly: searchButton || toggleRibbonButton || settingsButton || showLibraryButton
    readonly property bool _textTab: !(fileButton || doneButton || searchButton || toggleRibbonButton || showMenuButton
                                       || settingsButton || showLibraryButton)

    signal triggered()

    height: 32 * pixelScaleFactor
    implicitWidth: _glyphOnly ? 2 * implicitLRIconButtonMargin
                 : doneButton ? Math.ceil(ribbonTabText.implicitWidth) + Math.round(32 * pixelScaleFactor)
                 : Math.ceil(ribbonTabText.implicitWidth) + 2 * implicitLRTextButtonMargin

    Rectangle {
        id: buttonContentArea_
        objectName: "buttonContentArea"
        anchors.fill: parent
        color: ribbonTabButtonLayoutItem.fileButton ? ribbonTabButtonLayoutItem.selectionBackgroundColor : "transparent"

        // A plain fill: painted on a canvas, each of the ribbon's tabs cost the start a canvas and
        // a paint of its own.
        Rectangle {
            id: buttonFillBackground
            objectName: "buttonFillBackground"
            anchors.fill: parent
            anchors.leftMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            anchors.rightMargin: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor
            color: ribbonTabButtonLayoutItem.selectionBackgroundColor
            visible: ribbonTabButtonLayoutItem._textTab || ribbonTabButtonLayoutItem.showLibraryButton
        }

        // The outline of a selected tab: an arch whose feet reach the neighbours' bottom borders.
        // Made only while it shows: most tabs never have one, and the ribbon makes many tabs.
        Loader {
            anchors.fill: parent
            active: ribbonTabButtonLayoutItem.strokeButton
            sourceComponent: Item {
                id: outline_
                objectName: "tabOutline"
                readonly property real inset: 2 * ribbonTabButtonLayoutItem.pixelScaleFactor

                Rectangle {
                    objectName: "tabOutlineLeftFoot"
                    x: 0
                    y: parent.height - 1
                    width: outline_.inset + 1
                    height: 1
                    color: ribbonTabButtonLayoutItem.borderColor
                }
                Rectangle {
                    objectName: "tabOutlineRightFoot"
                    x: parent.width - width
                    y: parent.height - 1
                    width: outline_.inset + 1
                    height: 1
                    color: ribbonTabButtonLayoutItem.borderColor
                }
                Rectangle {
                    objectName: "tabOutlineLeft"
                    x: outline_.inset
                    width: 1
                    height: parent.height
                    color: ribbonTabButtonLayoutItem.borderColor
                }
                Rectangle {
                    objectName: "tabOutlineRight"
                    x: parent.width - outline_.inset - 1
                    width: 1
                    height: parent.height
                    color: ribbonTabButtonLayoutItem.borderColor
                }
                Rectangle {
                    objectName: "tabOutlineTop"
                    x: outline_.inset
                    width: parent.width - 2 * outline_.inset
                    height: 1
                    color: ribbonTabButtonLayoutItem.borderColor
                }
            }
        }

        Text {
            id: ribbonTabText
            objectName: "ribbonTabText"
            anchors.centerIn: parent
            clip: true
            text: ribbonTabButtonLayoutItem.text
            textFormat: Text.PlainText
            font: ribbonTabButtonLayoutItem.labelFont
            color: ribbonTabButtonLayoutItem.__regularTextColor
            renderType: ribbonTabButtonLayoutItem.globalFontRenderType
            visible: !(ribbonTabButtonLayoutItem._glyphOnly || ribbonTabButtonLayoutItem.showMenuButton)
        }

        // A glyph button's glyph; text tabs have none.
        Loader {
            anchors.centerIn: parent
            active: ribbonTabButtonLayoutItem.searchButton || ribbonTabButtonLayoutItem.toggleRibbonButton
                    || ribbonTabButtonLayoutItem.showMenuButton
            sourceComponent: Image {
                id: ribbonTabImage
                objectName: "ribbonTabImage"
                width: 18 * ribbonTabButtonLayoutItem.pixelScaleFactor
                height: 18 * ribbonTabButtonLayoutItem.pixelScaleFactor
                clip: true
                fillMode: Image.PreserveAspectFit
                source: {
                    var b = ribbonTabButtonLayoutItem
                    var prefix = ""
                    if (b.searchButton)
                        prefix = b.darkColorMode ? "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind"
                                                 : "qrc:/ISB/icons/Icon Set White Small/isbFindWhite"
                    else if (b.toggleRibbonButton)
                        prefix = "qrc:/icons3/UI2/" + (b.toggleRibbonDirectionDown ? "carretDown" : "carretUp")
                                 + (b.darkColorMode ? "" : "White")
                    else if (b.showMenuButton)
                        prefix = "qrc:/icons3/UI2/carretRight" + (b.darkColorMode ? "" : "White")
                    return prefix === "" ? "" : prefix + b.hidpi + ".png"
                }
            }
        }

        // Three dots in a column (settings) or three bars (library).
        Loader {
            anchors.fill: parent
            active: ribbonTabButtonLayoutItem.settingsButton || ribbonTabButtonLayoutItem.showLibraryButton
            sourceComponent: Item {
                id: indicatorDotsAndLines
                objectName: "indicatorDotsAndLines"
                property int indicatorSpacing: Math.round((ribbonTabButtonLayoutItem.showLibraryButton ? 3 : 4)
                                                          * ribbonTabButtonLayoutItem.pixelScaleFactor)
                property int indicatorHeight: Math.round((ribbonTabButtonLayoutItem.showLibraryButton ? 2 : 4)
                                                         * ribbonTabButtonLayoutItem.pixelScaleFactor)
                property int indicatorWidth: Math.round((ribbonTabButtonLayoutItem.showLibraryButton ? 18 : 4)
                                                        * ribbonTabButtonLayoutItem.pixelScaleFactor)

                Repeater {
                    model: [2, 0, -2]
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: modelData * indicatorDotsAndLines.indicatorSpacing
                        width: indicatorDotsAndLines.indicatorWidth
                        height: indicatorDotsAndLines.indicatorHeight
                        color: ribbonTabButtonLayoutItem.indicatorColor
                    }
                }
            }
        }
    }

    Rectangle {
        id: barBottomBorder
        objectName: "barBottomBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: ribbonTabButtonLayoutItem.borderColor
        visible: !ribbonTabButtonLayoutItem.isSelected
    }

    MouseArea {
        objectName: "tabMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: {
            ribbonTabButtonLayoutItem.__inMouseHover = true
            if (ribbonTabButtonLayoutItem.fileButton)
                buttonContentArea_.opacity = 0.8
        }
        onExited: {
            ribbonTabButtonLayoutItem.__inMouseHover = false
            if (ribbonTabButtonLayoutItem.fileButton)
                buttonContentArea_.opacity = 1
        }
        onClicked: {
            ribbonTabButtonLayoutItem.__inMouseHover = false
            ribbonTabButtonLayoutItem.triggered()
        }
    }
}
