import QtQuick 2.8

// The Security page: sets or changes the universal password (protection level 99). The button opens
// the fields; saving asks for the current password whenever one is stored at that moment, checks the
// confirmation and the length, and says on the status line how it went.
SettingsPanelFrame {
    id: settingsMenuGeneral

    readonly property int minimumPasswordLength: 8
    readonly property alias enableOldPasswordInput: settingsOptionsState.enableOldPasswordInput
    readonly property alias enableNewPasswordInput: settingsOptionsState.enableNewPasswordInput

    function passwordStored() {
        return QtPreferencesHandler.getStringFromSettings("PWLevel99", "") !== ""
    }

    function openInputs() {
        settingsOptionsState.enableOldPasswordInput = passwordStored()
        settingsOptionsState.enableNewPasswordInput = true
        settingsOptionSetOrChange.segment1Enabled = false
        settingsOptionSetOrChange.segment1Selected = false
        settingsOptionOldPassword.text = ""
        settingsOptionNewPassword1.text = ""
        settingsOptionNewPassword2.text = ""
        settingsOptionStatus.label = ""
    }

    function save() {
        // Emptied first: the same answer again is shown again.
        settingsOptionStatus.label = ""
        // Decided now: another window may have set or removed the password since the fields opened.
        if (passwordStored()) {
            if (!settingsOptionsState.enableOldPasswordInput) {
                settingsOptionsState.enableOldPasswordInput = true
                settingsOptionStatus.label = qsTr("A password is set. Please enter the current password.")
                return
            }
            if (!QtPreferencesHandler.authenticatePasswordForLevel(settingsOptionOldPassword.text, 99)) {
                settingsOptionStatus.label = qsTr("Current password does not match.")
                return
            }
        }
        var password = settingsOptionNewPassword1.text
        if (password !== settingsOptionNewPassword2.text) {
            settingsOptionStatus.label = qsTr("Password confirmation does not match.")
            return
        }
        // An empty password removes the password; any other has a length to keep.
        if (password !== "" && password.length < minimumPasswordLength) {
            settingsOptionStatus.label = qsTr("The new password needs at least %1 characters.").arg(minimumPasswordLength)
            return
        }
        if (!QtPreferencesHandler.setPasswordForLevel(password, 99)) {
            settingsOptionStatus.label = qsTr("The password could not be saved: the settings cannot be written.")
            return
        }
        settingsOptionsState.enableOldPasswordInput = false
        settingsOptionsState.enableNewPasswordInput = false
        settingsOptionSetOrChange.segment1Enabled = true
        settingsOptionSetOrChange.segment1Selected = true
        settingsOptionSetOrChange.reload()
        settingsOptionOldPassword.text = ""
        settingsOptionNewPassword1.text = ""
        settingsOptionNewPassword2.text = ""
        settingsOptionStatus.label = qsTr("Password updated.")
    }

    QtObject {
        id: settingsOptionsState
        property bool enableOldPasswordInput: false
        property bool enableNewPasswordInput: false
    }

    SettingsOptionSectionHeader {
        label: qsTr("Password")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSecuritySetOrChangePassword {
        id: settingsOptionSetOrChange
        objectName: "settingsOptionSetOrChange"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onActionFinished: settingsMenuGeneral.openInputs()
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionOldPassword
        objectName: "settingsOptionOldPassword"
        label: qsTr("Current Password")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsOptionsState.enableOldPasswordInput
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionNewPassword1
        objectName: "settingsOptionNewPassword1"
        label: qsTr("New Password")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsOptionsState.enableNewPasswordInput
    }
    SettingsOptionSecurityEnterPassword {
        id: settingsOptionNewPassword2
        objectName: "settingsOptionNewPassword2"
        label: qsTr("Confirm Password")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsOptionsState.enableNewPasswordInput
    }
    SettingsOptionSecuritySavePassword {
        objectName: "settingsOptionSave"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsOptionsState.enableNewPasswordInput
        onActionFinished: settingsMenuGeneral.save()
    }
    SettingsOptionSecurityStatus {
        id: settingsOptionStatus
        objectName: "settingsOptionStatus"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
}
