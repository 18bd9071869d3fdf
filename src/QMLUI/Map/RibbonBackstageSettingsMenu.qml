import QtQuick 2.8
import QtQuick.Controls 2.1
import "Settings"

// The settings section of the backstage: one button per settings section; the chosen section's
// page stands beside the buttons in the wide layout and covers them in the narrow one. A section
// whose page is not part of the program yet has a disabled button.
RibbonBackstageMenuPage {
    id: ribbonBackstageSettingsMenuItem
    objectName: "ribbonBackstageSettingsMenuItem"

    property alias pages: settingsPages_

    function preselectSection(section) {
        selectedButton = settingsPages_.sectionNumber(section)
    }
    function reloadSettingsForCalendar() {
        settingsPages_.reloadSettingsForCalendar()
    }

    RibbonBarBackstageButton {
        objectName: "settingsMenuCaption"
        width: parent.width
        titleButton: true
        text: qsTr("Settings")
        basicBlueColor: ribbonBackstageSettingsMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
    }
    Repeater {
        model: settingsPages_.sections
        RibbonBarBackstageButton {
            objectName: "settingsMenuEntry" + modelData.key
            width: parent.width
            enabled: modelData.page !== ""
            opacity: enabled ? 1 : 0.45
            text: modelData.title
            isSelected: ribbonBackstageSettingsMenuItem.selectedButton === modelData.number
            basicBlueColor: ribbonBackstageSettingsMenuItem.basicBackgroundColor
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            onTriggered: ribbonBackstageSettingsMenuItem.selectedButton = modelData.number
        }
    }

    detailArea: SettingsPages {
        id: settingsPages_
        objectName: "settingsPages"
        anchors.fill: parent
        pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
        backButtonBackgroundColor: ribbonBackstageSettingsMenuItem.backButtonBackgroundColor
        backButtonDarkTheme: ribbonBackstageSettingsMenuItem.backButtonForOptionsDarkTheme
        wideLayoutMode: ribbonBackstageSettingsMenuItem.wideLayoutMode
        navLayoutWidth: ribbonBackstageSettingsMenuItem.navLayoutWidth
        selectedButton: ribbonBackstageSettingsMenuItem.selectedButton
        onPageClosed: ribbonBackstageSettingsMenuItem.selectedButton = 0
    }
}
