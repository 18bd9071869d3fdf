import QtQuick 2.8

// The Integration page: the calendar preview of the calendar side bar, its period, and whether the
// side bar shows at the start. Where no calendar can be reached the preview rows are disabled and
// the page says why.
SettingsPanelFrame {
    id: settingsMenuGeneral

    // The calendar preview row reads its setting again, shown or not (the backstage calls this
    // after the calendar settings changed).
    readonly property bool _calendarAvailable: QtPreferencesHandler.calendarPreviewAvailable()

    function reloadSettings() {
        _settingsOptionIntegrationCalPreviewEnabled.reload()
    }

    SettingsOptionSectionHeader {
        label: qsTr("Calendar Preview Options")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionIntegratonCalPreviewEnabled {
        id: _settingsOptionIntegrationCalPreviewEnabled
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        enabled: settingsMenuGeneral._calendarAvailable
    }
    SettingsOptionIntegratonCalPreviewPeriode {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        enabled: settingsMenuGeneral._calendarAvailable
    }
    SettingsOptionSectionLabel {
        objectName: "calendarUnavailableNotice"
        label: qsTr("Outlook is not available on this system, so there is no calendar to preview.")
        numberOfLines: 2
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: !settingsMenuGeneral._calendarAvailable
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("Calendar Sidebar Behaviour")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionIntegrationCalSidebarShowOnStartup {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
}
