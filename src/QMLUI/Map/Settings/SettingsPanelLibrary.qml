import QtQuick 2.8

// The Library page: the library deck's font size, and when the library side bar shows at the
// start and hides after a choice.
SettingsPanelFrame {
    id: settingsMenuGeneral

    SettingsOptionSectionHeader {
        label: qsTr("Display Theme Options")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionLibraryUIFontSize {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("Library Sidebar Behaviour")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionLibrarySidebarShowOnStartup {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionLibrarySidebarAutohide {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
}
