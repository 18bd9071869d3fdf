import QtQuick 2.8
import QtQuick.Controls 2.1
import "Information"

// The information section of the backstage: the about panel, the rating and the maker's pages.
RibbonBackstageMenuPage {
    id: ribbonBackstageInfoMenuItem
    objectName: "ribbonBackstageInfoMenuItem"

    // A translation may name its own site; the pages stay on https.
    readonly property string makerSiteBase: {
        var base = qsTr("https://www.brindlewax.com")
        return base.indexOf("https://") === 0 ? base : "https://www.brindlewax.com"
    }

    function openMakerPage(path) {
        hideBackstage()
        Qt.openUrlExternally(makerSiteBase + path)
    }

    RibbonBarBackstageButton {
        objectName: "infoMenuAboutCaption"
        width: parent.width
        titleButton: true
        text: qsTr("About")
        basicBlueColor: ribbonBackstageInfoMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        onTriggered: console.debug("RibbonBackstageInfoMenu About")
    }
    RibbonBarBackstageButton {
        objectName: "infoMenuAboutApp"
        width: parent.width
        text: qsTr("About this App")
        isSelected: ribbonBackstageInfoMenuItem.selectedButton === 1
        basicBlueColor: ribbonBackstageInfoMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        onTriggered: ribbonBackstageInfoMenuItem.selectedButton = 1
    }
    RibbonBarBackstageButton {
        objectName: "infoMenuRate"
        width: parent.width
        text: qsTr("Rate this App")
        basicBlueColor: ribbonBackstageInfoMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        onTriggered: {
            QtHandler.rateCurrentVersion(4)
            ribbonBackstageInfoMenuItem.hideBackstage()
        }
    }
    Item {
        width: parent.width
        height: 32 * ribbonBackstageInfoMenuItem.pixelScaleFactor
    }
    RibbonBarBackstageButton {
        objectName: "infoMenuLinksCaption"
        width: parent.width
        titleButton: true
        text: qsTr("External Links")
        basicBlueColor: ribbonBackstageInfoMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        onTriggered: console.debug("RibbonBackstageInfoMenu External Links")
    }
    RibbonBarBackstageButton {
        objectName: "infoMenuDocumentation"
        width: parent.width
        text: qsTr("Documentation")
        basicBlueColor: ribbonBackstageInfoMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        onTriggered: ribbonBackstageInfoMenuItem.openMakerPage("/")
    }
    RibbonBarBackstageButton {
        objectName: "infoMenuSupport"
        width: parent.width
        text: qsTr("Support")
        basicBlueColor: ribbonBackstageInfoMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        onTriggered: ribbonBackstageInfoMenuItem.openMakerPage("/support.php")
    }
    RibbonBarBackstageButton {
        objectName: "infoMenuPrivacy"
        width: parent.width
        text: qsTr("Privacy")
        basicBlueColor: ribbonBackstageInfoMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        onTriggered: ribbonBackstageInfoMenuItem.openMakerPage("/privacy.php")
    }

    detailArea: InfoPanelAbout {
        id: infoPanelAbout
        objectName: "infoPanelAbout"
        anchors.fill: parent
        pixelScaleFactor: ribbonBackstageInfoMenuItem.pixelScaleFactor
        wideLayoutMode: ribbonBackstageInfoMenuItem.wideLayoutMode
        backButtonLabel: qsTr("About this App")
        backButtonBackgroundColor: ribbonBackstageInfoMenuItem.backButtonBackgroundColor
        backButtonDarkTheme: ribbonBackstageInfoMenuItem.backButtonForOptionsDarkTheme
        visible: ribbonBackstageInfoMenuItem.selectedButton === 1
        onHideBackstage: ribbonBackstageInfoMenuItem.selectedButton = 0
    }
}
