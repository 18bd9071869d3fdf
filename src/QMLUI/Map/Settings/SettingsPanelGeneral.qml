import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The General page: display theme, the ribbon (where it can be hidden), the icon badge (disabled,
// with the reason, where no launcher can show it), WiFi sync, UI scaling and language. Scaling and
// language apply at the next start, which the page says once one of their rows was used.
SettingsPanelFrame {
    id: settingsMenuGeneral

    property bool canHideRibbonUI: XATheme.platformOS !== "windows" && XATheme.platformOS !== "winrt"
    readonly property bool _badgeAvailable: QtPreferencesHandler.appIconBadgeAvailable()

    SettingsOptionSectionHeader {
        label: qsTr("Display Theme")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionUIStyle {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("Ribbon UI")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral.canHideRibbonUI
    }
    SettingsOptionUIRibbonShowOnStartup {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral.canHideRibbonUI
    }
    SettingsOptionUIRibbonAutoHideOnSmallScreen {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral.canHideRibbonUI
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral.canHideRibbonUI
    }
    SettingsOptionSectionHeader {
        label: qsTr("App Icon")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionAppIconBadge {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        enabled: settingsMenuGeneral._badgeAvailable
    }
    SettingsOptionSectionLabel {
        objectName: "badgeUnavailableNotice"
        label: qsTr("No desktop launcher can be reached here, so no badge can be shown.")
        numberOfLines: 2
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: !settingsMenuGeneral._badgeAvailable
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("WiFi Sync")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionWiFiServer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("UI Scaling")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionUIScalingEnabled {
        id: settingsUIScalingEnabled
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionUIScalingSelection {
        id: settingsUIScalingSelection
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsUIScalingEnabled.currentSelection === 1
    }
    SettingsOptionSectionLabel {
        objectName: "scalingRestartNotice"
        // Two lines: the German and French notices do not fit one line of the narrow column.
        numberOfLines: 2
        label: qsTr("Restart for scaling changes to take effect.")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsUIScalingEnabled.changed || settingsUIScalingSelection.changed
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("Language")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionLanguageSelectionEnabled {
        id: settingsLanguageSelectionEnabled
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionLanguageSelection {
        id: settingsLanguageSelection
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsLanguageSelectionEnabled.currentSelection === 1
    }
    SettingsOptionSectionLabel {
        objectName: "languageRestartNotice"
        numberOfLines: 2
        label: qsTr("Restart for language changes to take effect.")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsLanguageSelectionEnabled.changed || settingsLanguageSelection.changed
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
}
