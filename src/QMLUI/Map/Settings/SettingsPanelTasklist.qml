import QtQuick 2.8

// The Task List page: how tasks look when a list loads, which editor opens a task, the looks of
// the inspector and the bars, when the inspector shows and hides, and how value pickers open.
SettingsPanelFrame {
    id: settingsMenuGeneral

    SettingsOptionSectionHeader {
        label: qsTr("Task Display Options")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistNoteShowOnLoad {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistNotePreviewLines {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("Task Edit Options")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistDefaultEditor {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("UI Style")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistInspectorUIStyle {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistDateTimeSelectorUIStyle {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistTopBarUIStyle {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistActionBarUIStyle {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("Task Inspector Behaviour")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistInspectorShowOnStartup {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistInspectorAutoshow {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistInspectorAutohide {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionHeader {
        label: qsTr("Value Selection UI Style")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionTasklistValueSelectionUIStyle {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
}
