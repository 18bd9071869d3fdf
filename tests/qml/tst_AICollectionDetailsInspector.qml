import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The collection details inspector in the window a host would load it into: the host's values as
// context properties, its handler as a recording double (the collection details scene). Each tab
// is filled from the host's values, and every choice reaches the host as one field and value.
Item {
    id: scene
    width: 600
    height: 480

    Component {
        id: inspectorComponent
        AICollectionDetailsInspector {}
    }
    SignalSpy { id: assignmentSpy; signalName: "contextAssignmentChanged" }

    TestCase {
        name: "AICollectionDetailsInspector"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("collectionDetails")
            assignmentSpy.clear()
        }

        // The host's values, then the inspector; it shows the tab the type asks for.
        function make(values) {
            for (var name in values)
                Harness.setContextProperty(name, values[name])
            var inspector = createTemporaryObject(inspectorComponent, scene)
            inspector.forceActiveFocus()
            tryVerify(function() { return Harness.settled(inspector) })
            return inspector
        }

        function child(inspector, name) {
            var item = findChild(inspector, name)
            verify(item, name)
            return item
        }

        function writes() {
            return Harness.calls("QtHandler.ReviewDataChangedForField")
        }

        // ---- frame, tabs and keys ------------------------------------------------------------

        function test_tabChoice_data() {
            return [
                { tag: "project", type: "P", shown: "tabProjectDetailsEditor" },
                { tag: "context", type: "C", shown: "tabContextDetailsEditor" },
                { tag: "shared project", type: "S", shown: "tabSharedProjectDetailsEditor" },
                { tag: "lower case p", type: "p", shown: "tabInternalDetailsEditor" },
                { tag: "empty", type: "", shown: "tabInternalDetailsEditor" },
                { tag: "task", type: "T", shown: "tabInternalDetailsEditor" }
            ]
        }

        function test_tabChoice(data) {
            var inspector = make({ qtItemType: data.type })
            var tabs = ["tabProjectDetailsEditor", "tabContextDetailsEditor", "tabSharedProjectDetailsEditor",
                        "tabInternalDetailsEditor"]
            for (var i = 0; i < tabs.length; ++i)
                compare(child(inspector, tabs[i]).visible, tabs[i] === data.shown, tabs[i])
            compare(child(inspector, "locationWebviewPlaceholder").visible, data.type === "C")

            // Another type shows only once the host asks for the tab again.
            Harness.setContextProperty("qtItemType", "C")
            compare(child(inspector, data.shown).visible, true)
            inspector.updatePanelSelection()
            compare(child(inspector, "tabContextDetailsEditor").visible, true)
        }

        function test_keys_data() {
            return [
                { tag: "escape", key: Qt.Key_Escape, closes: 1 },
                { tag: "keypad enter", key: Qt.Key_Enter, closes: 0 }, { tag: "return", key: Qt.Key_Return, closes: 0 }
            ]
        }

        function test_keys(data) {
            var inspector = make({ qtItemType: "C", qtInputContactName: "Ann" })
            keyClick(data.key)
            compare(Harness.calls("QtHandler.CloseButtonClicked").length, data.closes)
            // Also from inside a field, which takes no such key itself.
            child(inspector, "framedTextContextContactName").setFocus()
            keyClick(data.key)
            compare(Harness.calls("QtHandler.CloseButtonClicked").length, 2 * data.closes)
            compare(writes(), [])
        }

        function test_titleBar_data() {
            return [ { tag: "windows", platform: "WIN", border: true }, { tag: "other", platform: "OSX", border: false } ]
        }

        function test_titleBar(data) {
            var inspector = make({ qtPlatformID: data.platform, qtInputTitle: "<b>Garden</b>", qtWindowGotFocus: "1" })
            var bar = child(inspector, "xaWindowTitleBar")
            compare(bar.windowDrawBorder, data.border)
            compare(child(bar, "titleLabel").text, "<b>Garden</b>")
            compare(child(bar, "titleLabel").textFormat, Text.PlainText)
            mousePress(bar, 200, 8)
            mouseMove(bar, 230, 12, -1, Qt.LeftButton)
            mouseRelease(bar, 230, 12)
            // In the title strip's own coordinates, inside the border.
            var inset = data.border ? 1 : 0
            compare(Harness.calls("QtHandler.startMoveTrigger"), [[200 - inset, 8 - inset]])
            compare(Harness.calls("QtHandler.moveTrigger"), [[230 - inset, 12 - inset]])
            mouseClick(child(bar, "closeArea"))
            compare(Harness.calls("QtHandler.CloseButtonClicked").length, 1)
        }

        // The page opens on the press; the colours come back on the release, also off the button.
        function test_manageSharedProjects() {
            var inspector = make({ qtItemType: "S" })
            var button = child(inspector, "loadSharingInBrowserRect")
            mousePress(button)
            compare(Harness.calls("QtHandler.openUrl"), [["https://cloud.brindlewax.com/manage"]])
            verify(Qt.colorEqual(button.color, "white"))
            verify(Qt.colorEqual(button.textColor, "black"))
            mouseRelease(button, -20, -20)
            verify(Qt.colorEqual(button.color, "black"))
            verify(Qt.colorEqual(button.textColor, "white"))
            compare(Harness.calls("QtHandler.openUrl").length, 1)
        }

        // ---- project tab ---------------------------------------------------------------------

        function test_projectSummaries_data() {
            return [
                { tag: "empty", values: {}, folder: "Project (Green, Active)", defaults: "Low Priority Action L" },
                { tag: "flagged meeting", values: { qtInputFolderFlagged: "1", qtInputFolderType: "2", qtInputTrafficLight: "2",
                                                   qtInputDTSActivity: "3" },
                  folder: "Flagged Meeting (Red, Completed)", defaults: "Low Priority Action L" },
                { tag: "folder on hold", values: { qtInputFolderType: "1", qtInputTrafficLight: "1", qtInputDTSActivity: "1" },
                  folder: "Folder (Yellow, On Hold)", defaults: "Low Priority Action L" },
                { tag: "active is code 4", values: { qtInputFolderFlagged: "0", qtInputDTSActivity: "4", qtInputTrafficLight: "9" },
                  folder: "Project (Green, Active)", defaults: "Low Priority Action L" },
                { tag: "defaults", values: { qtInputDefaultItemPriority: "1", qtInputDefaultItemSecurity: "2" },
                  folder: "Project (Green, Active)", defaults: "Normal Priority Action L2" },
                { tag: "high decision", values: { qtInputDefaultItemPriority: "3", qtInputDefaultItemType: "2",
                                                  qtInputDefaultItemSecurity: "5" },
                  folder: "Project (Green, Active)", defaults: "High Priority Decision L5" },
                // Every word of a summary in the user's language, the default run status too.
                { tag: "German", lang: "de", values: {}, folder: "Projekt (Grün, Aktiv)",
                  defaults: "Niedrige Priorität Aktion L", red: "(Rot, " },
                { tag: "French folder", lang: "fr", values: { qtInputFolderType: "1" }, folder: "Dossier (Vert, Actif)",
                  defaults: "Basse priorité Action L", red: "(Rouge, " }
            ]
        }

        function test_projectSummaries(data) {
            Harness.setLanguage(data.lang || "")
            var values = { qtItemType: "P", qtInputDTSStart: "07.03.2016", qtInputDefaultContext: "Office",
                           qtInputRACIResponsible: "Ann", qtInputRACIInformed: "Ben" }
            for (var name in data.values)
                values[name] = data.values[name]
            var inspector = make(values)
            compare(child(inspector, "framedTextInputFolderType").text, data.folder)
            compare(child(inspector, "framedTextInputDefaultItemSettings").text, data.defaults)
            compare(child(inspector, "framedTextInputStartDate").text, "07.03.2016")
            compare(child(inspector, "framedTextInputDefaultContext").text, "Office")
            compare(child(inspector, "framedTextInputDefaultRACI_R").text, "Ann")
            compare(child(inspector, "framedTextInputDefaultRACI_I").text, "Ben")
            // A later value of the host rebuilds the summary; filling writes nothing.
            Harness.setContextProperty("qtInputTrafficLight", "2")
            verify(child(inspector, "framedTextInputFolderType").text.indexOf(data.red || "(Red, ") >= 0)
            compare(writes(), [])
        }

        // Which picker each input shows beside it.
        function test_activation_data() {
            return [
                { tag: "type and status", id: 0, picker: "xaqmlfoldertypepicker", active: "framedTextInputFolderType" },
                { tag: "start", id: 2, picker: "xaqmldatepicker", active: "framedTextInputStartDate" },
                { tag: "due", id: 3, picker: "xaqmldatepicker", active: "framedTextInputDueDate" },
                { tag: "defaults", id: 4, picker: "xaqmlfoldersettingspicker", active: "framedTextInputDefaultItemSettings" },
                { tag: "default context", id: 5, picker: "xaqmladdressbookpicker", active: "framedTextInputDefaultContext" },
                { tag: "informed", id: 9, picker: "xaqmladdressbookpicker", active: "framedTextInputDefaultRACI_I" }
            ]
        }

        function test_activation(data) {
            var inspector = make({ qtItemType: "P", qtInputDTSStartSQLDate: "2016-03-07 14:05:33" })
            inspector.setActiveInputFieldByID(data.id)
            compare(inspector.activeInputFieldID, data.id)
            var pickers = ["xaqmldatepicker", "xaqmlfoldertypepicker", "xaqmlfoldersettingspicker", "xaqmladdressbookpicker"]
            for (var i = 0; i < pickers.length; ++i)
                compare(child(inspector, pickers[i]).visible, pickers[i] === data.picker, pickers[i])
            compare(child(inspector, data.active).isActive, true)
            compare(writes(), [])

            // Id 1 names no input: nothing is active, the panel stays.
            inspector.setActiveInputFieldByID(1)
            compare(child(inspector, data.active).isActive, false)
            compare(child(inspector, data.picker).visible, true)
            inspector.activateExtensionPanel(2)
            compare(child(inspector, data.picker).visible, false)
        }

        // Focusing a role input makes it active, then has the host prepare its contacts.
        function test_roleInputsAskForTheirContacts_data() {
            return [
                { tag: "default context", input: "framedTextInputDefaultContext", id: 5, role: "" },
                { tag: "responsible", input: "framedTextInputDefaultRACI_R", id: 6, role: "R" },
                { tag: "consulted", input: "framedTextInputDefaultRACI_C", id: 8, role: "C" }
            ]
        }

        function test_roleInputsAskForTheirContacts(data) {
            var inspector = make({ qtItemType: "P" })
            mouseClick(child(inspector, data.input), 150, 10)
            compare(inspector.activeInputFieldID, data.id)
            compare(Harness.calls("QtHandler.setContextModelNeedsRefreshWithType"), [[data.role]])
            verify(child(inspector, "xaqmladdressbookpicker").visible)
        }

        // Each choice in a picker is one write of the picker's new code.
        function test_projectWrites_data() {
            return [
                { tag: "flag", id: 0, option: "flagToggle", field: "flagged", value: "1" },
                { tag: "folder", id: 0, option: "typeGroup/option1", field: "category", value: "1" },
                { tag: "red", id: 0, option: "trafficLightGroup/option2", field: "status", value: "2" },
                { tag: "completed", id: 0, option: "activityGroup/option3", field: "runstatus", value: "3" },
                { tag: "high priority", id: 4, option: "priorityGroup/option3", field: "task_priority", value: "3" },
                { tag: "decision", id: 4, option: "typeGroup/option2", field: "task_type", value: "2" },
                { tag: "level 4", id: 4, option: "securityGroup/option4", field: "protectionlevel", value: "4" }
            ]
        }

        function test_projectWrites(data) {
            var inspector = make({ qtItemType: "P", qtInputFolderFlagged: "0" })
            inspector.setActiveInputFieldByID(data.id)
            var picker = child(inspector, data.id === 0 ? "xaqmlfoldertypepicker" : "xaqmlfoldersettingspicker")
            var path = data.option.split("/")
            var option = child(path.length > 1 ? child(picker, path[0]) : picker, path[path.length - 1])
            tryVerify(function() { return Harness.settled(option) })
            mouseClick(option)
            compare(writes(), [[data.field, data.value]])
            // The inputs show what the host hands back, not the choice.
            compare(child(inspector, "framedTextInputFolderType").text, "Project (Green, Active)")
        }

        // Opening the type and status picker shows all four values of the record now shown.
        function test_typePickerShowsTheCurrentRecord() {
            var inspector = make({ qtItemType: "P", qtInputDTSActivity: "2", qtInputTrafficLight: "1", qtInputFolderType: "1" })
            inspector.setActiveInputFieldByID(0)
            Harness.setContextProperty("qtInputDTSActivity", "3")
            Harness.setContextProperty("qtInputTrafficLight", "2")
            inspector.setActiveInputFieldByID(4)
            // Another record: its values arrive while another input is active.
            Harness.setContextProperty("qtInputDTSActivity", "1")
            Harness.setContextProperty("qtInputTrafficLight", "0")
            inspector.setActiveInputFieldByID(0)
            var picker = child(inspector, "xaqmlfoldertypepicker")
            compare(picker.folderActivityString, "1")
            compare(picker.folderTrafficLightString, "0")
            compare(picker.folderTypeString, "1")
            compare(child(child(picker, "activityGroup"), "option1").marked, true)
        }

        // A date is read from the host's text and reported from the choice as
        // "YYYY-MM-DD HH:MM:00 +HHMM": the time as numbers in any locale, the zone of the chosen date.
        function test_dateComposition_data() {
            return [
                { tag: "en_US afternoon", locale: "en_US", zone: "Europe/Berlin", sql: "2016-03-07 14:05:33", day: 9,
                  shown: ["14", "05"], report: "2016-03-09 14:05:00 +0100" },
                { tag: "en_US before midnight", locale: "en_US", zone: "UTC", sql: "2016-03-07 23:45:00", day: 7,
                  shown: ["23", "45"], report: "2016-03-07 23:45:00 +0000" },
                { tag: "de_DE", locale: "de_DE", zone: "Asia/Kolkata", sql: "2016-03-07 14:05:00 +0530", day: 8,
                  shown: ["14", "05"], report: "2016-03-08 14:05:00 +0530" },
                { tag: "Sydney summer", locale: "en_AU", zone: "Australia/Sydney", sql: "2016-01-20 08:00:00", day: 21,
                  shown: ["08", "00"], report: "2016-01-21 08:00:00 +1100" },
                { tag: "Berlin winter", locale: "de_DE", zone: "Europe/Berlin", sql: "2016-01-15 09:30:00", day: 16,
                  shown: ["09", "30"], report: "2016-01-16 09:30:00 +0100" },
                { tag: "Berlin summer", locale: "de_DE", zone: "Europe/Berlin", sql: "2016-07-01 09:30:00", day: 2,
                  shown: ["09", "30"], report: "2016-07-02 09:30:00 +0200" },
                { tag: "into the Berlin gap", locale: "en_US", zone: "Europe/Berlin", sql: "2016-03-26 02:30:00", day: 27,
                  shown: ["02", "30"], report: "2016-03-27 03:30:00 +0200" },
                { tag: "year 999", locale: "en_US", zone: "UTC", sql: "0999-05-04 10:00:00", day: 5,
                  shown: ["10", "00"], report: "0999-05-05 10:00:00 +0000" }
            ]
        }

        function test_dateComposition(data) {
            Harness.setLocale(data.locale)
            Harness.setTimeZone(data.zone)
            var inspector = make({ qtItemType: "P", qtInputDTSStartSQLDate: data.sql, qtInputDTSDueSQLDate: data.sql })
            var picker = child(inspector, "xaqmldatepicker")
            inspector.setActiveInputFieldByID(2)
            compare(picker.enabled, true)
            compare([child(picker, "hourField").text, child(picker, "minuteField").text], data.shown)
            compare(writes(), [])
            mouseClick(dayCell(picker, data.day))
            compare(writes(), [["start_dt", data.report]])
            // The picker shows what it reported.
            compare(picker.theDay, Number(data.report.substring(8, 10)))

            // The due date reports its own field.
            inspector.setActiveInputFieldByID(3)
            mouseClick(dayCell(picker, data.day))
            compare(writes()[1], ["end_dt", data.report])
        }

        function dayCell(picker, day) {
            var days = child(picker, "days")
            for (var i = 0; i < 42; ++i) {
                var cell = findChild(days, "day" + i)
                if (cell.inMonth && cell.day === day) {
                    tryVerify(function() { return Harness.settled(cell) })
                    return cell
                }
            }
            fail("no cell for day " + day)
        }

        // A time typed or stepped is reported with the chosen day; seconds are always 00.
        function test_timeChoice_data() {
            return [
                { tag: "typed", hour: "7", minute: "5", report: "2016-03-07 07:05:00 +0100" },
                { tag: "hour up", button: "hourUp", report: "2016-03-07 15:05:00 +0100" },
                { tag: "minutes down", button: "minuteDown", report: "2016-03-07 14:00:00 +0100" },
                { tag: "minutes up", button: "minuteUp", report: "2016-03-07 14:10:00 +0100" }
            ]
        }

        function test_timeChoice(data) {
            Harness.setTimeZone("Europe/Berlin")
            var inspector = make({ qtItemType: "P", qtInputDTSStartSQLDate: "2016-03-07 14:05:59" })
            var picker = child(inspector, "xaqmldatepicker")
            inspector.setActiveInputFieldByID(2)
            // Another month on screen: the choice still belongs to the chosen day.
            mouseClick(child(picker, "nextMonth"))
            if (data.button) {
                mouseClick(child(picker, data.button))
            } else {
                var hour = child(picker, "hourField")
                hour.forceActiveFocus()
                hour.selectAll()
                keySequence(data.hour)
                var minute = child(picker, "minuteField")
                minute.forceActiveFocus()
                minute.selectAll()
                keySequence(data.minute)
                keyClick(Qt.Key_Return)
            }
            compare(writes(), [["start_dt", data.report]])
        }

        // No date yet, or a text that names none: the picker shows today without a selection, and
        // the first choice sets one.
        function test_firstDate_data() {
            return [ { tag: "empty", sql: "" }, { tag: "garbage", sql: "garbage" },
                     { tag: "no such day", sql: "2030-02-30 10:00:00" }, { tag: "no such hour", sql: "2030-02-03 25:00:00" } ]
        }

        function test_firstDate(data) {
            Harness.setTimeZone("UTC")
            var inspector = make({ qtItemType: "P", qtInputDTSStartSQLDate: data.sql })
            var picker = child(inspector, "xaqmldatepicker")
            inspector.setActiveInputFieldByID(2)
            compare(picker.enabled, false)
            var now = new Date()
            compare([picker.displayYear, picker.displayMonth], [now.getFullYear(), now.getMonth() + 1])
            compare(writes(), [])
            mouseClick(dayCell(picker, 1))
            compare(writes().length, 1)
            var report = writes()[0]
            compare(report[0], "start_dt")
            compare(report[1].substring(0, 10), now.getFullYear() + "-" + (now.getMonth() < 9 ? "0" : "")
                                                    + (now.getMonth() + 1) + "-01")
            compare(report[1].substring(19), " +0000")
            compare(picker.enabled, true)
        }

        // A picker row of the address book toggles the role in the database and tells the host.
        function test_addressBookAssigns() {
            verify(TestDatabase.openFresh().length > 0)
            verify(TestDatabase.run("delete from aicontexts"))
            verify(TestDatabase.run("insert into aiprojects (uid, name) values ('P1', 'Garden')"))
            verify(TestDatabase.run("insert into aicontexts (uid, subject, deleted_flag) values ('C1', 'Ann', 0)"))
            verify(TestDatabase.run("insert into aicontexts (uid, subject, deleted_flag) values ('C2', 'Ben', 0)"))
            Harness.setContextProperty("contextModel", TestDatabase.contextModel("P1", "R", true, ""))
            var inspector = make({ qtItemType: "P" })
            assignmentSpy.target = inspector
            inspector.setActiveInputFieldByID(6)
            var book = child(inspector, "xaqmladdressbookpicker")
            var row = child(book, "row1")
            tryVerify(function() { return Harness.settled(row) })
            mouseClick(row)
            compare(assignmentSpy.count, 1)
            compare(TestDatabase.count("aiprojectcontext", "projectuid='P1' and contextuid='C2' and type='R'"), 1)
            compare(writes(), [])
        }

        // ---- context tab ---------------------------------------------------------------------

        readonly property var contextRows: [
            ["framedTextContextContactName", "qtInputContactName", "adr_acronym"],
            ["framedTextContextContactEmail", "qtInputContactEmail", "adr_email"],
            ["framedTextContextContactPhone", "qtInputContactPhone", "adr_phone"],
            ["framedTextContextContactOrganization", "qtInputContactOrganization", "adr_company"],
            ["framedTextContextContactDivision", "qtInputContactDivision", "adr_division"],
            ["framedTextContextLocationName", "qtInputLocationName", "location_name"],
            ["framedTextContextLocationStreet", "qtInputLocationStreet", "location_street"],
            ["framedTextContextLocationCity", "qtInputLocationCity", "location_city"],
            ["framedTextContextLocationZIP", "qtInputLocationZIP", "location_zip"],
            ["framedTextContextLocationCountry", "qtInputLocationCountry", "location_country"]
        ]

        function test_contextFields_data() {
            return contextRows.map(function(row, id) { return { tag: row[2], input: row[0], property: row[1], field: row[2], id: id } })
        }

        // Filled from the host's value; each typed change is one write of the whole text; a new
        // value of the host is shown and not written back.
        function test_contextFields(data) {
            var values = { qtItemType: "C" }
            values[data.property] = "Ab"
            var inspector = make(values)
            var input = child(inspector, data.input)
            compare(input.text, "Ab")
            mouseClick(input, input.width - 20, input.height / 2)
            compare(inspector.activeInputFieldID, data.id)
            compare(input.isActive, true)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_C)
            compare(writes(), [[data.field, "Abc"]])
            Harness.setContextProperty(data.property, "<i>Xy</i>")
            compare(input.text, "<i>Xy</i>")
            compare(writes().length, 1)
        }

        function test_tabRing() {
            var inspector = make({ qtItemType: "C" })
            var name = child(inspector, "framedTextContextContactName")
            var country = child(inspector, "framedTextContextLocationCountry")
            var order = contextRows.map(function(row) { return child(inspector, row[0]) })
            name.setFocus()
            for (var i = 1; i <= 10; ++i) {
                keyClick(Qt.Key_Tab)
                verify(order[i % 10].activeFocus, "tab " + i)
                compare(inspector.activeInputFieldID, i % 10)
            }
            keyClick(Qt.Key_Backtab)
            verify(country.activeFocus)
            inspector.loadItemStarting()
            verify(!country.activeFocus)
            compare(writes(), [])
        }

        // Values from other devices are query data only; a typed street counts once the host has it.
        // (The captured address reads as the desktop gets it: blanks and letters decoded.)
        function test_openMap_data() {
            return [
                { tag: "plain", street: "Main Street 1", city: "Springfield", country: "USA",
                  url: "https://www.google.com/maps/?q=Main Street 1%2CSpringfield%2CUSA" },
                { tag: "empty", street: "", city: "", country: "", url: "https://www.google.com/maps/?q=%2C%2C" },
                { tag: "query characters", street: "A&q=x#y", city: "B+C", country: "D?e=f",
                  url: "https://www.google.com/maps/?q=A%26q%3Dx%23y%2CB%2BC%2CD%3Fe%3Df" },
                { tag: "letters", street: "Straße 5", city: "Köln", country: "DE",
                  url: "https://www.google.com/maps/?q=Straße 5%2CKöln%2CDE" }
            ]
        }

        function test_openMap(data) {
            var inspector = make({ qtItemType: "C", qtInputLocationName: "Home", qtInputLocationZIP: "12345",
                                   qtInputLocationStreet: data.street, qtInputLocationCity: data.city,
                                   qtInputLocationCountry: data.country })
            var street = child(inspector, "framedTextContextLocationStreet")
            mouseClick(street, street.width - 20, street.height / 2)
            keyClick(Qt.Key_X)
            var button = child(inspector, "loadInBrowserRect")
            mouseClick(button)
            compare(Harness.openedUrls(), [data.url])
            verify(Qt.colorEqual(button.color, "black"))

            // A press released off the button opens nothing.
            mousePress(button)
            verify(Qt.colorEqual(button.color, "white"))
            mouseMove(button, -30, 5, -1, Qt.LeftButton)
            mouseRelease(button, -30, 5)
            verify(Qt.colorEqual(button.color, "black"))
            compare(Harness.openedUrls().length, 1)
        }

        // ---- looks ---------------------------------------------------------------------------

        function test_grab_data() {
            return [
                { tag: "project", values: { qtItemType: "P", qtInputTitle: "Garden", qtInputFolderFlagged: "1",
                                            qtInputTrafficLight: "1", qtInputDTSStart: "07.03.2016 14:05",
                                            qtInputDTSStartSQLDate: "2016-03-07 14:05:00", qtInputDTSDue: "31.03.2016",
                                            qtInputDefaultItemPriority: "2", qtInputDefaultItemSecurity: "1",
                                            qtInputDefaultContext: "Office", qtInputRACIResponsible: "Ann Lee",
                                            qtInputRACIAccountible: "Ben Ode" }, id: 2 },
                { tag: "project-status", values: { qtItemType: "P", qtInputTitle: "Garden", qtInputFolderType: "2",
                                                   qtInputDTSActivity: "1" }, id: 0 },
                { tag: "project-defaults", values: { qtItemType: "P", qtInputTitle: "Garden", qtInputDefaultItemType: "1",
                                                     qtInputDefaultItemSecurity: "3" }, id: 4 },
                { tag: "project-roles", values: { qtItemType: "P", qtInputTitle: "Garden" }, id: 7 },
                { tag: "context", values: { qtItemType: "C", qtInputTitle: "Ann Lee", qtInputContactName: "Ann Lee",
                                            qtInputContactEmail: "ann@example.org", qtInputContactOrganization: "Acme",
                                            qtInputLocationStreet: "Main Street 1", qtInputLocationCity: "Springfield",
                                            qtInputLocationCountry: "USA" }, id: 6 },
                { tag: "shared", values: { qtItemType: "S", qtInputTitle: "Team Board", qtWindowGotFocus: "0" }, id: 0 },
                { tag: "internal", values: { qtItemType: "", qtInputTitle: "Inbox" }, id: 0 }
            ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setTimeZone("UTC")
            if (data.tag === "project-roles") {
                verify(TestDatabase.openFresh().length > 0)
                verify(TestDatabase.run("delete from aicontexts"))
                verify(TestDatabase.run("insert into aiprojects (uid, name) values ('P1', 'Garden')"))
                var names = ["Ann Lee", "Ben Ode", "Office", "Phone", "Workshop"]
                for (var i = 0; i < names.length; ++i)
                    verify(TestDatabase.run("insert into aicontexts (uid, subject, deleted_flag) values (?, ?, 0)", ["C" + i, names[i]]))
                verify(TestDatabase.run("insert into aiprojectcontext (uid, projectuid, contextuid, type) values ('A1', 'P1', 'C1', 'A')"))
                Harness.setContextProperty("contextModel", TestDatabase.contextModel("P1", "A", true, ""))
            }
            var inspector = make(data.values)
            inspector.setActiveInputFieldByID(data.id)
            tryVerify(function() { return Harness.settled(inspector) })
            Harness.grab(inspector, "AICollectionDetailsInspector-" + data.tag)
        }
    }
}
