import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "Map/Settings"

// The preferences window: the page of the section the native window selects, without back bar,
// margins of its own or slides. It has no navigation: sections are chosen from native code.
Rectangle {
    id: ribbonBackstageSettingsMenuItem

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int selectedButton: 0
    property bool autoLayoutEnabled: false
    property bool wideLayoutMode: true
    property color backButtonBackgroundColor: basicBackgroundColor
    property bool backButtonForOptionsDarkTheme: false
    property color basicBackgroundColor: XATheme.platformOS === "osx" ? "white" : "#4394fd"
    property alias pages: settingsPages_

    color: "#ECECEC"

    function preselectSection(section) {
        console.debug("preselectSection " + section)
        selectedButton = settingsPages_.sectionNumber(section)
    }
    function reloadSettingsForCalendar() {
        settingsPages_.reloadSettingsForCalendar()
    }

    Item {
        id: contentArea_
        objectName: "contentArea_"
        anchors.fill: parent
        anchors.margins: 12 * ribbonBackstageSettingsMenuItem.pixelScaleFactor

        SettingsPages {
            id: settingsPages_
            objectName: "settingsPages"
            anchors.fill: parent
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            backButtonBackgroundColor: ribbonBackstageSettingsMenuItem.backButtonBackgroundColor
            backButtonDarkTheme: ribbonBackstageSettingsMenuItem.backButtonForOptionsDarkTheme
            displayBackButton: false
            autoLayoutEnabled: ribbonBackstageSettingsMenuItem.autoLayoutEnabled
            wideLayoutMode: ribbonBackstageSettingsMenuItem.wideLayoutMode
            selectedButton: ribbonBackstageSettingsMenuItem.selectedButton
            onPageClosed: ribbonBackstageSettingsMenuItem.selectedButton = 0
        }
    }
}
