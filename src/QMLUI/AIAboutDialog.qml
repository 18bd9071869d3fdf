import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "Map/Information"

// The about window's page: the backstage's about panel, without the backstage button.
Rectangle {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideLayoutMode: true
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: XATheme.platformOS === "osx" ? "white" : "#4394fd"

    color: "#ECECEC"

    InfoPanelAbout {
        id: infoPanelAbout_
        objectName: "infoPanelAbout_"
        anchors.fill: parent
        pixelScaleFactor: maincomponent.pixelScaleFactor
        backButtonBackgroundColor: maincomponent.backButtonBackgroundColor
        backButtonDarkTheme: maincomponent.backButtonForOptionsDarkTheme
        backButtonLabel: qsTr("About this App")
        showBackstageButton: false
        wideLayoutMode: maincomponent.wideLayoutMode
        // The about window has no backstage to leave; its frame closes it.
        onHideBackstage: console.debug("HIDE BACKSTAGE")
    }
}
