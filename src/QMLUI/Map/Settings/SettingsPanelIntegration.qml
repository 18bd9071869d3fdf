import QtQuick 2.8

// The Integration page: the calendar preview of the calendar side bar, its period, and whether the
// side bar shows at the start.
SettingsPanelFrame {
    id: settingsMenuGeneral

    // The calendar preview row reads its setting again, shown or not (the backstage calls this
    // after the calendar settings changed).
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
    }
    SettingsOptionIntegratonCalPreviewPeriode {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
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
