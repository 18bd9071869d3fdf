import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// One flat row of a string list: its background and text follow the selected, pressed and hover
// states. A click marks the row selected and reports it.
Rectangle {
    id: mapExtScopeBarButton

    property real pixelScaleFactor: 1.0
    property int uiStyle: 0
    property bool selected: false
    property bool pressed: false
    property bool showMouseOverIndicator: false
    property bool mouseOver: false
    property bool adjustCentered: false
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property bool blueSelectorStyle: true

    property color selectedBackgroundColor: blueSelectorStyle ? "#0064dc" : (uiStyle === 1 ? "#545454" : "#838283")
    property color activatedBackgroundColor: blueSelectorStyle ? "#1f83fb" : (uiStyle === 1 ? "#707070" : "#e5e5e5")
    property color mouseOverBackgroundColor: blueSelectorStyle ? "#3fa3ff" : "#f0f0f0"
    readonly property bool _hovered: mouseOver && showMouseOverIndicator
    property color backgroundColor: pressed ? activatedBackgroundColor
                                  : selected ? selectedBackgroundColor
                                  : _hovered ? mouseOverBackgroundColor : "transparent"
    property color activatedTextColor: selected || pressed || _hovered || uiStyle === 1 ? "white" : "#404040"

    readonly property string _os: XATheme.platformOS
    readonly property bool _touchOS: _os === "android" || _os === "ios"
    property int titleFontSize: (_os === "osx" || _os === "windows" ? 13 : _os === "winrt" ? 15 : 17) * pixelScaleFactor
    property font titleFont: {
        console.debug("PickerForStringListButton titleFont")
        return XATheme.lightFont(titleFontSize)
    }
    property alias text: buttonLabelText.text

    signal clicked()

    width: buttonLabelText.implicitWidth + 16 * pixelScaleFactor
    radius: _os === "windows" || _os === "winrt" || _os === "android" ? 0 : 3 * pixelScaleFactor
    color: backgroundColor

    Text {
        id: buttonLabelText
        objectName: "buttonLabelText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 8 * mapExtScopeBarButton.pixelScaleFactor
        anchors.rightMargin: 8 * mapExtScopeBarButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: mapExtScopeBarButton.adjustCentered ? Text.AlignHCenter : Text.AlignLeft
        textFormat: Text.PlainText
        font: mapExtScopeBarButton.titleFont
        color: mapExtScopeBarButton.activatedTextColor
        renderType: mapExtScopeBarButton.fontRenderType
        text: ""
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: mapExtScopeBarButton.showMouseOverIndicator
        onPressed: mapExtScopeBarButton.pressed = true
        onReleased: mapExtScopeBarButton.pressed = false
        onEntered: {
            if (!mapExtScopeBarButton._touchOS)
                mapExtScopeBarButton.mouseOver = true
        }
        onExited: {
            mapExtScopeBarButton.pressed = false
            if (!mapExtScopeBarButton._touchOS)
                mapExtScopeBarButton.mouseOver = false
        }
        onClicked: {
            console.debug("MapExtScopeBarButton onClicked for " + mapExtScopeBarButton.text)
            mapExtScopeBarButton.selected = true
            mapExtScopeBarButton.clicked()
        }
    }
}
