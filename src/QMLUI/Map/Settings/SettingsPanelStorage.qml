import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The Storage page: the database (a local file to create, show or open, or a PostgreSQL server to
// connect to), and its backups: back up now, their folder, the automatic backup and the last one.
SettingsPanelFrame {
    id: settingsMenuGeneral

    readonly property bool _desktop: XATheme.platformOS === "osx" || XATheme.platformOS === "windows"
    readonly property bool _server: settingsDatabaseType.currentSelection === 1
    // Asked when the server rows show: the answer may change while the program runs.
    property bool secretServiceAvailable: true

    // The server's stored values, when the server is in use; the password is never shown.
    function fillServerFields() {
        var inUse = QtPreferencesHandler.getIntFromSettings("prefDBDatabaseSelection", 0) === 1
        serverAddress.text = inUse ? QtPreferencesHandler.getStringFromSettings("prefDBServerAddress", "") : ""
        serverDatabase.text = inUse ? QtPreferencesHandler.getStringFromSettings("prefDBDatabaseName", "") : ""
        serverUser.text = inUse ? QtPreferencesHandler.getStringFromSettings("prefDBLoginUser", "") : ""
        serverPassword.text = ""
    }

    function connectServer() {
        var error = QtPreferencesHandler.connectDatabaseServer(serverAddress.text, serverDatabase.text,
                                                               serverUser.text, serverPassword.text)
        serverPassword.text = ""
        // Emptied first: the same answer again is shown again.
        serverStatus.text = ""
        serverStatus.text = error !== "" ? error
            : qsTr("Connected to %1 on %2.").arg(serverDatabase.text).arg(serverAddress.text)
        serverStatus.failed = error !== ""
        // A failed try keeps the fields open with its reason.
        if (error === "")
            settingsDatabaseType.reload()
    }

    on_ServerChanged: {
        if (!_server)
            return
        secretServiceAvailable = QtPreferencesHandler.secretServiceAvailable()
        fillServerFields()
    }

    SettingsOptionSectionHeader {
        label: qsTr("Database")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionStorageDatabaseType {
        id: settingsDatabaseType
        objectName: "settingsDatabaseType"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onActionFinished: currentDatabaseLocation.reload()
    }
    SettingsOptionStorageDatabase {
        id: settingsDatabaseFile
        objectName: "settingsDatabaseFile"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._desktop && !settingsMenuGeneral._server
        onActionFinished: currentDatabaseLocation.reload()
    }
    SettingsOptionInfoText {
        objectName: "databaseFailure"
        lines: 2
        revealWhenSaid: true
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        text: settingsDatabaseFile.failure
        textColor: "#c0392b"
        visible: settingsDatabaseFile.visible && text !== ""
    }
    SettingsOptionStorageDatabaseLocation {
        id: currentDatabaseLocation
        objectName: "currentDatabaseLocation"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: !settingsMenuGeneral._server
    }
    SettingsOptionTextInput {
        id: serverAddress
        objectName: "serverAddress"
        label: qsTr("Server")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._server
    }
    SettingsOptionTextInput {
        id: serverDatabase
        objectName: "serverDatabase"
        label: qsTr("Database Name")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._server
    }
    SettingsOptionTextInput {
        id: serverUser
        objectName: "serverUser"
        label: qsTr("User")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._server
    }
    SettingsOptionTextInput {
        id: serverPassword
        objectName: "serverPassword"
        label: qsTr("Password")
        secret: true
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._server
    }
    SettingsOptionSectionLabel {
        objectName: "serverPasswordStorageNotice"
        label: qsTr("No secret service is running: the server password is kept in the settings file, which only you can read.")
        numberOfLines: 2
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._server && !settingsMenuGeneral.secretServiceAvailable
    }
    SettingsOptionStorageServerConnect {
        objectName: "serverConnect"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._server
        onActionFinished: settingsMenuGeneral.connectServer()
    }
    SettingsOptionInfoText {
        id: serverStatus
        objectName: "serverStatus"
        property bool failed: false
        lines: 2
        revealWhenSaid: true
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        textColor: failed ? "#c0392b" : "black"
        visible: settingsMenuGeneral._server && text !== ""
    }
    SettingsOptionSectionHeader {
        label: qsTr("Backup Database")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionStorageBackup {
        id: settingsBackup
        objectName: "settingsBackup"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onActionFinished: {
            lastBackupInfo.reload()
            backupFolderLocation.reload()
        }
    }
    SettingsOptionStorageLastBackup {
        id: lastBackupInfo
        objectName: "lastBackupInfo"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionInfoText {
        objectName: "backupFailure"
        lines: 2
        revealWhenSaid: true
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        text: settingsBackup.failure
        textColor: "#c0392b"
        visible: text !== ""
    }
    SettingsOptionStorageBackupFrequency {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionStorageBackupFolder {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onActionFinished: backupFolderLocation.reload()
    }
    SettingsOptionStorageBackupFolderLocation {
        id: backupFolderLocation
        objectName: "backupFolderLocation"
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionInfoText {
        objectName: "backupFolderMissing"
        lines: 2
        revealWhenSaid: true
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        text: qsTr("The backup folder chosen before no longer exists: backups go to the folder above.")
        textColor: "#c0392b"
        visible: backupFolderLocation.chosenMissing
    }
}
