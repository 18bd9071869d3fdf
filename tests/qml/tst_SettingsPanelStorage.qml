import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Settings"

// The Storage page: its rows by platform, the database buttons, the background backup with its
// message, the backup folder, and switching to a PostgreSQL server and back.
Item {
    id: scene
    width: 900
    height: 1100

    property int navLayoutWidth: 300

    Item {
        id: host
        width: 654
        height: 1100
        visible: false
    }

    Component { id: storage; SettingsPanelStorage { anchors.fill: parent } }

    TestCase {
        name: "SettingsPanelStorage"
        when: windowShown

        property var store: ({})

        function init() {
            Harness.reset()
            store = {}
            var test = this
            var read = function(key, fallback) { return key in test.store ? test.store[key] : fallback }
            Harness.setReturn("QtPreferencesHandler.getIntFromSettings", read)
            Harness.setReturn("QtPreferencesHandler.getStringFromSettings", read)
            Harness.setReturn("QtPreferencesHandler.setIntForSettings", function(key, value) { test.store[key] = value })
            Harness.setReturn("QtPreferencesHandler.pathForActiveDatabaseFile", "/home/u/Documents/Plumdeck/plumdeck.pldb")
            Harness.setReturn("QtPreferencesHandler.activeBackupPath", "/home/u/Documents/Plumdeck/Backup")
            host.visible = false
            host.width = 654
            host.height = 1100
        }

        function showPage(platform, scale) {
            Harness.setPlatformName(platform || "windows")
            var page = createTemporaryObject(storage, host, { wideLayoutMode: true, autoLayoutEnabled: false,
                                                              pixelScaleFactor: scale || 1 })
            host.visible = true
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            return page
        }

        function part(parentItem, name) {
            var item = findChild(parentItem, name)
            verify(item, name)
            return item
        }

        function press(item) {
            tryVerify(function() { return Harness.settled(item) })
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function shown(page) {
            var rows = []
            var children = page.optionsColumn.children
            for (var i = 0; i < children.length; ++i) {
                if (children[i].visible)
                    rows.push(children[i].objectName !== "settingsMenuOption" && children[i].objectName !== ""
                              ? children[i].objectName : children[i].label)
            }
            return rows
        }

        function calls(method) {
            return Harness.calls("QtPreferencesHandler." + method).length
        }

        function test_rows_data() {
            return [
                { tag: "windows", platform: "windows", rows: ["Database", "settingsDatabaseType", "settingsDatabaseFile",
                  "currentDatabaseLocation", "Backup Database", "settingsBackup", "lastBackupInfo", "Automatic Backup",
                  "Backup Folder", "backupFolderLocation"], reveal: true },
                { tag: "linux", platform: "linux", rows: ["Database", "settingsDatabaseType", "currentDatabaseLocation",
                  "Backup Database", "settingsBackup", "lastBackupInfo", "Automatic Backup", "Backup Folder",
                  "backupFolderLocation"], reveal: false },
            ]
        }

        function test_rows(data) {
            var page = showPage(data.platform)
            compare(shown(page), data.rows)
            compare(part(page, "currentDatabaseLocation").text, "/home/u/Documents/Plumdeck/plumdeck.pldb")
            compare(part(page, "currentDatabaseLocation").elide, Text.ElideLeft)
            compare(part(page, "lastBackupInfo").text, "Last Backup: Never")
            compare(part(page, "backupFolderLocation").text, "/home/u/Documents/Plumdeck/Backup")
            compare(part(page, "revealBackupButton").visible, data.reveal)
            compare(part(page, "backupNowButton").segmentTitle, "Backup Now")
        }

        // A control area 400 wide: three buttons of 125, two of 194.
        function test_buttonWidths() {
            var page = showPage()
            compare(part(page, "settingsDatabaseFile").controlArea.width, 400)
            compare(part(page, "createButton").width, 125)
            compare(part(page, "selectButton").x + part(page, "selectButton").width, 400)
            compare(part(page, "backupNowButton").width, 194)
            compare(part(page, "revealBackupButton").x, 0)
        }

        // Create and Select show the path anew; Reveal only reveals.
        function test_databaseButtons() {
            var page = showPage()
            var before = calls("pathForActiveDatabaseFile")
            Harness.setReturn("QtPreferencesHandler.pathForActiveDatabaseFile", "/data/new.pldb")
            press(part(page, "revealButton"))
            compare(calls("revealDatabaseFile"), 1)
            compare(calls("pathForActiveDatabaseFile"), before)
            press(part(page, "createButton"))
            compare(calls("createDatabaseFile"), 1)
            compare(part(page, "currentDatabaseLocation").text, "/data/new.pldb")
            press(part(page, "selectButton"))
            compare(calls("selectDatabaseFile"), 1)
            compare(calls("pathForActiveDatabaseFile"), before + 2)
        }

        // The backup runs in the background: the button waits, and the end shows the time or the reason.
        function test_backup_data() {
            return [
                { tag: "success", success: true, message: "", lastBackup: "Mon Dec 14 23:55:01 2026", failure: "" },
                { tag: "unwritable folder", success: false, message: "The backup folder /b cannot be written.",
                  failure: "The backup folder /b cannot be written." },
                { tag: "no reason given", success: false, message: "", failure: "The backup failed." },
            ]
        }

        function test_backup(data) {
            var page = showPage()
            var button = part(page, "backupNowButton")
            press(button)
            compare(calls("backupDatabase"), 1)
            Harness.setReturn("QtPreferencesHandler.backupRunning", true)
            compare(button.segmentTitle, "Working...")
            verify(!button.enabled)
            press(button)
            compare(calls("backupDatabase"), 1)

            if (data.success)
                store["lastBackup"] = data.lastBackup
            Harness.setReturn("QtPreferencesHandler.backupRunning", false)
            QtPreferencesHandler.backupFinished(data.success, data.message)
            compare(button.segmentTitle, "Backup Now")
            verify(button.enabled && button.segmentSelected)
            compare(part(page, "lastBackupInfo").text, "Last Backup: " + (data.success ? data.lastBackup : "Never"))
            var failure = part(page, "backupFailure")
            compare(failure.visible, !data.success)
            compare(failure.text, data.failure)
        }

        // Whether the whole of an item shows in the page's scrolling rows.
        function inSight(page, item) {
            var view = part(page, "settingsMenuScrollview")
            var at = item.mapToItem(view, 0, 0)
            return item.visible && at.y >= 0 && at.y + item.height <= view.height + 0.5
        }

        // On a page as high and as narrow as on a 1366 x 768 screen, a backup that fails says why where the user looks:
        // the reason lay below the last rows in sight. A second failure for the same reason, after the
        // user scrolled away, is brought into sight again.
        function test_backupFailureInSight_data() {
            return [ { tag: "scale 1.5", scale: 1.5 }, { tag: "scale 2", scale: 2 } ]
        }

        function test_backupFailureInSight(data) {
            // The backstage's page beside the settings menu: its rows take the compact layout.
            host.width = 480
            host.height = 768
            var page = showPage("windows", data.scale)
            var view = part(page, "settingsMenuScrollview")
            var button = part(page, "backupNowButton")
            var failure = part(page, "backupFailure")
            // The user scrolls until the button shows at the bottom of the rows in sight.
            var scrollToButton = function() {
                page.scrollTo(button.mapToItem(page.optionsColumn, 0, 0).y + button.height - view.height)
                tryVerify(function() { return Harness.settled(failure) })
                verify(inSight(page, button))
            }
            scrollToButton()
            press(button)
            QtPreferencesHandler.backupFinished(false, "The backup folder /b cannot be written.")
            tryVerify(function() { return Harness.settled(failure) && inSight(page, failure) }, 1000, "the reason is in sight")
            scrollToButton()
            verify(!inSight(page, failure))
            press(button)
            QtPreferencesHandler.backupFinished(false, "The backup folder /b cannot be written.")
            tryVerify(function() { return Harness.settled(failure) && inSight(page, failure) }, 1000,
                      "the reason is in sight again")
            compare(failure.text, "The backup folder /b cannot be written.")
        }

        // The stored time names day and month in the system's language (here English); the row
        // names them in the program's, in its order, and leaves "Never" and an unreadable text as
        // they are.
        function test_lastBackupInTheProgramsLanguage_data() {
            return [
                { tag: "German", lang: "de", stored: "Mon Dec 14 23:55:01 2026",
                  shown: "Letzte Sicherung: Mo. 14. Dez. 2026 23:55:01" },
                { tag: "French", lang: "fr", stored: "Mon Dec 14 23:55:01 2026",
                  shown: "Dernière sauvegarde\u00a0: lun. 14 déc. 2026 23:55:01" },
                { tag: "English", lang: "", stored: "Mon Dec 14 23:55:01 2026",
                  shown: "Last Backup: Mon Dec 14 23:55:01 2026" },
                { tag: "never, German", lang: "de", stored: undefined, shown: "Letzte Sicherung: Nie" },
                { tag: "unreadable", lang: "fr", stored: "yesterday", shown: "Dernière sauvegarde\u00a0: yesterday" },
            ]
        }

        function test_lastBackupInTheProgramsLanguage(data) {
            Harness.setLanguage(data.lang)
            if (data.stored !== undefined)
                store["lastBackup"] = data.stored
            var page = showPage()
            compare(part(page, "lastBackupInfo").text, data.shown)
        }

        function test_backupFolder() {
            var page = showPage()
            Harness.setReturn("QtPreferencesHandler.activeBackupPath", "/mnt/backups")
            press(part(page, "chooseFolderButton"))
            compare(calls("chooseBackupFolder"), 1)
            compare(part(page, "backupFolderLocation").text, "/mnt/backups")
        }

        // The server's fields show for PostgreSQL; only a connection that worked switches to it.
        function test_server_data() {
            return [
                { tag: "connected", answer: "", status: "Connected to tasks on db.lan:5433." },
                { tag: "refused", answer: "The server could not be reached or refused the login: no",
                  status: "The server could not be reached or refused the login: no" },
            ]
        }

        function test_server(data) {
            var page = showPage()
            var type = part(page, "settingsDatabaseType")
            press(part(type, "segment1"))
            compare(Harness.calls("QtPreferencesHandler.setIntForSettings"), [])
            compare(calls("connectDatabaseServer"), 0)
            verify(part(page, "serverAddress").visible)
            verify(!part(page, "currentDatabaseLocation").visible)
            verify(!part(page, "settingsDatabaseFile").visible)

            part(page, "serverAddress").text = "db.lan:5433"
            part(page, "serverDatabase").text = "tasks"
            part(page, "serverUser").text = "alice"
            part(page, "serverPassword").text = "pg-secret"
            compare(part(page, "serverPassword").field.echoMode, TextInput.Password)
            var test = this
            Harness.setReturn("QtPreferencesHandler.connectDatabaseServer", function(server, database, user, password) {
                if (data.answer === "")
                    test.store["prefDBDatabaseSelection"] = 1
                return data.answer
            })
            press(part(part(page, "serverConnect"), "connectButton"))
            compare(Harness.calls("QtPreferencesHandler.connectDatabaseServer"), [["db.lan:5433", "tasks", "alice", "pg-secret"]])
            compare(part(page, "serverStatus").text, data.status)
            compare(part(page, "serverStatus").failed, data.answer !== "")
            compare(part(page, "serverPassword").text, "")
            compare(type.currentSelection, 1)
        }

        // Where no secret service runs, the server rows say that the password stays in the file.
        function test_serverPasswordNotice_data() {
            return [ { tag: "secret service", service: true }, { tag: "none", service: false } ]
        }

        function test_serverPasswordNotice(data) {
            Harness.setReturn("QtPreferencesHandler.secretServiceAvailable", data.service)
            var page = showPage()
            var notice = part(page, "serverPasswordStorageNotice")
            verify(!notice.visible)
            press(part(part(page, "settingsDatabaseType"), "segment1"))
            compare(notice.visible, !data.service)
        }

        // "Create..." that made no file shows why; a file made afterwards takes the reason away.
        function test_createFailureShown() {
            var page = showPage()
            var failure = part(page, "databaseFailure")
            verify(!failure.visible)
            Harness.setReturn("QtPreferencesHandler.createDatabaseFile", "The folder /gone does not exist. The database was not created.")
            press(part(page, "createButton"))
            verify(failure.visible)
            compare(failure.text, "The folder /gone does not exist. The database was not created.")
            Harness.setReturn("QtPreferencesHandler.createDatabaseFile", "")
            press(part(page, "createButton"))
            verify(!failure.visible)
        }

        // A chosen backup folder that is gone: the page shows where the backups go and says why.
        function test_backupFolderMissing_data() {
            return [
                { tag: "chosen and there", chosen: "/home/u/Documents/Plumdeck/Backup", missing: false },
                { tag: "none chosen", chosen: undefined, missing: false },
                { tag: "chosen and gone", chosen: "/mnt/gone", missing: true },
            ]
        }

        function test_backupFolderMissing(data) {
            if (data.chosen !== undefined)
                store = { prefBackupPath: data.chosen }
            var page = showPage()
            compare(part(page, "backupFolderLocation").text, "/home/u/Documents/Plumdeck/Backup")
            compare(part(page, "backupFolderMissing").visible, data.missing)
        }

        // With the server in use its values show (not its password); "Local File" goes back to the file.
        function test_serverInUse() {
            store = { prefDBDatabaseSelection: 1, prefDBServerAddress: "db.lan", prefDBDatabaseName: "tasks",
                      prefDBLoginUser: "alice", prefDBLoginPassword: "pg-secret" }
            var page = showPage()
            compare(part(page, "settingsDatabaseType").currentSelection, 1)
            compare([part(page, "serverAddress").text, part(page, "serverDatabase").text, part(page, "serverUser").text,
                     part(page, "serverPassword").text], ["db.lan", "tasks", "alice", ""])
            var test = this
            Harness.setReturn("QtPreferencesHandler.useLocalDatabase", function() { test.store["prefDBDatabaseSelection"] = 0 })
            press(part(part(page, "settingsDatabaseType"), "segment0"))
            compare(calls("useLocalDatabase"), 1)
            compare(part(page, "settingsDatabaseType").currentSelection, 0)
            verify(part(page, "currentDatabaseLocation").visible)
        }

        function test_grab_data() {
            return [ { tag: "file", server: false }, { tag: "server", server: true } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("no grab folder")
            store = { lastBackup: "Mon Dec 14 23:55:01 2026", prefBackupFrequencySelection: 2 }
            var page = showPage()
            if (data.server)
                press(part(part(page, "settingsDatabaseType"), "segment1"))
            else
                QtPreferencesHandler.backupFinished(false, "A backup was made in this second already. Please try again in a moment.")
            tryVerify(function() { return Harness.settled(page.optionsColumn) })
            Harness.grab(page, "SettingsPanelStorage-" + data.tag)
        }
    }
}
