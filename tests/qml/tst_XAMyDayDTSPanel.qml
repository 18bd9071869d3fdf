import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The My Day clock: its text, its fonts and a timer that runs only while it is on screen.
Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: panelComponent
        XAMyDayDTSPanel { width: 300; height: 64 }
    }
    Component {
        id: windowComponent
        Window {
            property alias panel: windowPanel
            width: 300; height: 80
            XAMyDayDTSPanel { id: windowPanel; width: 300; height: 64 }
        }
    }

    TestCase {
        name: "XAMyDayDTSPanel"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function test_zeroPad_data() {
            return [
                { tag: "7", num: 7, count: 2, text: "07" }, { tag: "0", num: 0, count: 2, text: "00" },
                { tag: "12", num: 12, count: 2, text: "12" }, { tag: "123", num: 123, count: 2, text: "123" },
                { tag: "5 of 3", num: 5, count: 3, text: "005" }
            ]
        }

        function test_zeroPad(data) {
            var panel = createTemporaryObject(panelComponent, scene)
            compare(panel.zeroPad(data.num, data.count), data.text)
        }

        function test_timeText_data() {
            return [
                { tag: "09:05", hours: 9, minutes: 5, text: "09:05" }, { tag: "midnight", hours: 0, minutes: 0, text: "00:00" },
                { tag: "23:59", hours: 23, minutes: 59, text: "23:59" }
            ]
        }

        function test_timeText(data) {
            var panel = createTemporaryObject(panelComponent, scene)
            panel.hours = data.hours
            panel.minutes = data.minutes
            compare(findChild(panel, "timeLabel_").text, data.text)
        }

        // In the program's language, in capitals; Sunday is day 7 of the panel and day 0 of the locale.
        function test_weekdayInCapitals_data() {
            return [
                { tag: "monday", day: 1, names: { en: "MONDAY", de: "MONTAG", fr: "LUNDI" } },
                { tag: "sunday", day: 7, names: { en: "SUNDAY", de: "SONNTAG", fr: "DIMANCHE" } }
            ]
        }

        function test_weekdayInCapitals(data) {
            var panel = createTemporaryObject(panelComponent, scene)
            var language = XATheme.activeLanguage() || "en"
            verify(data.names[language] !== undefined, "language " + language)
            compare(panel.weekdayLabel(data.day), data.names[language])
            panel.timeChanged()
            var today = new Date().getDay()
            compare(findChild(panel, "dayOfWeekLabel").text, panel.weekdayLabel(today === 0 ? 7 : today))
        }

        function test_fonts_data() {
            return [
                { tag: "windows s1", platform: "windows", s: 1, time: 63, day: 9, margin: 19 },
                { tag: "windows s2", platform: "windows", s: 2, time: 126, day: 18, margin: 38 },
                { tag: "osx s1.5", platform: "osx", s: 1.5, time: 96, day: 15, margin: 27 }
            ]
        }

        function test_fonts(data) {
            Harness.setPlatformName(data.platform)
            var panel = createTemporaryObject(panelComponent, scene, { pixelScaleFactor: data.s })
            compare(panel.timeFont.pixelSize, data.time)
            compare(panel.dayOfWeekFont.pixelSize, data.day)
            compare(findChild(panel, "dayOfWeekLabel").anchors.leftMargin, data.margin)
        }

        // Hidden by its item or by its window, the clock stops; shown again it is current at once.
        function test_timerOnlyWhileShown() {
            var window = createTemporaryObject(windowComponent, scene)
            var panel = window.panel
            var timer = findChild(panel, "clockTimer")
            verify(!timer.running)
            window.show()
            tryVerify(function() { return panel.shown })
            verify(timer.running)
            panel.hours = 99
            panel.visible = false
            verify(!timer.running)
            panel.hours = 99
            panel.visible = true
            compare(panel.hours, new Date().getHours())
            verify(timer.running)
            panel.hours = 99
            window.hide()
            verify(!timer.running)
            compare(panel.hours, new Date().getHours())
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            sheet.panel.timeChanged()
            Harness.grab(sheet, "XAMyDayDTSPanel")
        }
    }

    Component {
        id: sheetComponent
        Rectangle {
            property alias panel: sheetPanel
            width: 260; height: 88; color: "#1d1d1f"
            XAMyDayDTSPanel { id: sheetPanel; x: 12; y: 12; width: 236; height: 64 }
        }
    }
}
