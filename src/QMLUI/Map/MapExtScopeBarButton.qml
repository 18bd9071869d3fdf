import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// A text toggle of the scope bar: a label on a rounded background whose colours follow the state
// (pressed, selected, hovered, plain) and the dark or light style. A click marks it selected as a
// plain value and reports it; clearing its siblings is the host's work.
Rectangle {
    id: mapExtScopeBarButton

    property real pixelScaleFactor: 1.0
    property bool desktopStyle: false
    property int uiStyle: 0
    property alias text: buttonLabelText.text
    property bool selected: false
    property bool pressed: false
    property bool showMouseOverIndicator: false
    property bool mouseOver: false
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property bool markerIsWhite: _touchOS ? true : uiStyle === 1
    property color selectedBackgroundColor: _touchOS ? (markerIsWhite ? "#20ffffff" : "#20000000")
                                                     : (uiStyle === 1 ? "#545454" : "#838283")
    property color activatedBackgroundColor: _touchOS ? (markerIsWhite ? "#12ffffff" : "#12000000")
                                                      : (uiStyle === 1 ? "#707070" : "#e5e5e5")
    property color mouseOverBackgroundColor: "#0064dc"
    property color backgroundColor: pressed ? activatedBackgroundColor
                                  : selected ? selectedBackgroundColor
                                  : mouseOver && showMouseOverIndicator ? mouseOverBackgroundColor : "transparent"
    property color activatedTextColor: _touchOS ? (markerIsWhite ? "white" : "black")
                                     : pressed || selected || (mouseOver && showMouseOverIndicator) || uiStyle === 1
                                       ? "white" : "#404040"
    property int runsOnPlatform: _os === "windows" ? 1 : _os === "android" ? 2 : _os === "ios" ? 3 : 0
    property font titleFont: XATheme.lightFont(titleFontSize)
    property int titleFontSize: (_os === "windows" ? (desktopStyle ? 9 : 10)
                                 : _os === "osx" ? (desktopStyle ? 11 : 13)
                                 : _os === "android" ? (desktopStyle ? 13 : 15) : 13) * pixelScaleFactor

    readonly property string _os: XATheme.platformOS
    readonly property bool _touchOS: _os === "android" || _os === "ios"

    signal clicked()

    color: backgroundColor
    radius: (_os === "ios" ? 6 : 3) * pixelScaleFactor
    width: buttonLabelText.implicitWidth + 16 * pixelScaleFactor
    anchors.topMargin: _os === "ios" ? 2 * pixelScaleFactor : 0
    anchors.bottomMargin: _os === "ios" ? 2 * pixelScaleFactor : 0

    Text {
        id: buttonLabelText
        objectName: "buttonLabelText"
        x: 8 * mapExtScopeBarButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        font: mapExtScopeBarButton.titleFont
        color: mapExtScopeBarButton.activatedTextColor
        renderType: mapExtScopeBarButton.fontRenderType
        text: ""
    }

    MouseArea {
        objectName: "buttonMouseArea"
        anchors.fill: parent
        hoverEnabled: mapExtScopeBarButton.showMouseOverIndicator
        onEntered: mapExtScopeBarButton.mouseOver = true
        onExited: mapExtScopeBarButton.mouseOver = false
        onPressed: mapExtScopeBarButton.pressed = true
        onReleased: mapExtScopeBarButton.pressed = false
        onCanceled: mapExtScopeBarButton.pressed = false
        onClicked: {
            console.debug("MapExtScopeBarButton onClicked for " + mapExtScopeBarButton.text)
            mapExtScopeBarButton.selected = true
            mapExtScopeBarButton.clicked()
        }
    }
}
