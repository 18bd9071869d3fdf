import QtQuick 2.8

// The Review page: the bucket each review list selects when it opens; taken up at its next opening.
SettingsPanelFrame {
    id: settingsMenuGeneral

    SettingsOptionSectionHeader {
        label: qsTr("Next Actions")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionNextActionsPreselection {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("By Duration")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionNextByDurationPreselection {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
}
