import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 600
    height: 400

    Component {
        id: popOverComponent
        PickerReviewDate { x: 20; y: 20; width: 428; height: 272; visible: true }
    }

    TestCase {
        name: "PickerReviewDate"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function open(properties, text, type) {
            var popOver = createTemporaryObject(popOverComponent, scene, properties)
            popOver.pickerType_ = type
            popOver.sqlDTS = text
            popOver.initFromSQLDTS()
            // The calendar's grids place their cells when the window polishes.
            waitForRendering(popOver)
            return popOver
        }

        // Remove shows only for a set date; the footer line stops where it begins.
        function test_footer_data() {
            return [
                { tag: "no reminder", type: 0, text: "", footer: "No Reminder" },
                { tag: "no start", type: 1, text: "", footer: "Start Date not set" },
                { tag: "no due", type: 2, text: "", footer: "Due Date not set" },
                { tag: "reminder", type: 0, text: "2017-05-04 14:35:00", footer: "Reminder on 2017-05-04 14:35:00 +0000" },
                { tag: "start", type: 1, text: "2017-05-04 09:00:00", footer: "Start on 2017-05-04" }
            ]
        }

        function test_footer(data) {
            Harness.setTimeZone("UTC")
            var popOver = open({}, data.text, data.type)
            var footer = findChild(popOver, "footerLabel")
            var remove = findChild(popOver, "removeLabel")
            compare(footer.text, data.footer)
            compare(remove.visible, data.text !== "")
            var footerBar = findChild(popOver, "timePickerFooter")
            compare(footer.x + footer.width, data.text !== "" ? remove.x : footerBar.width)
            compare(remove.x + remove.width, footerBar.width)
        }

        function test_remove() {
            var popOver = open({}, "2017-05-04 09:00:00", 1)
            var remove = findChild(popOver, "removeLabel")
            mouseClick(remove)
            compare(Harness.calls("QtHandler.dateChanged"), [["start_dt", "", false]])
            compare(popOver.sqlDTS, "")
            verify(!remove.visible)
        }

        // A click in the calendar is reported at once and shows Remove.
        function test_choosingShowsRemove() {
            Harness.setTimeZone("Asia/Kolkata")
            var popOver = open({}, "", 0)
            var cell = findChild(popOver, "xld22")
            mouseClick(cell)
            var call = Harness.calls("QtHandler.dateChanged")[0]
            compare(call[0], "review_dt")
            compare(call[1].substring(19), " +0530")
            verify(findChild(popOver, "removeLabel").visible)
        }

        function test_aliases() {
            var popOver = open({}, "2017-05-04 14:35:00", 2)
            var calendar = findChild(popOver, "reviewDatePicker_")
            compare(calendar.pickerType_, 2)
            compare(popOver.currentMonth, "May")
            compare(popOver.currentYear, "2017")
            verify(popOver.enabled)
            popOver.targetType = 1
            compare(calendar.targetType, 1)
        }

        // Windows shows no title unless the host asks; the calendar sits 4 below the title's
        // divider or the frame's top, 1 in from the sides.
        function test_layout_data() {
            var rows = []
            ;[1, 1.5, 2].forEach(function(s) {
                rows.push({ tag: "titled s" + s, scale: s, props: { title: "Set Reminder", displayTitle: true }, titled: true })
                rows.push({ tag: "windows default s" + s, scale: s, props: { title: "Set Reminder" }, titled: false })
            })
            return rows
        }

        function test_layout(data) {
            var s = data.scale
            var props = data.props
            props.pixelScaleFactor = s
            props.width = 428 * s
            props.height = 272 * s
            var popOver = open(props, "", 0)
            var title = findChild(popOver, "popoverTitle_")
            var frame = findChild(popOver, "contentFrame_")
            var content = findChild(popOver, "contentRectangle")
            compare(title.visible, data.titled)
            compare(findChild(popOver, "popoverTitleText").text, "SET REMINDER")
            compare(content.y, (data.titled ? 28 * s : 0) + 4 * s)
            compare(content.x, 1 * s)
            compare(frame.width - content.x - content.width, 1 * s)
            var footer = findChild(popOver, "timePickerFooter")
            compare(footer.height, 24 * s)
            compare(footer.y + footer.height, frame.height)
            compare(content.y + content.height, footer.y - 4 * s)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var popOver = open({ title: "Set Reminder", displayTitle: true, width: 428, height: 300 },
                               "2017-05-04 14:35:00", 0)
            waitForRendering(popOver)
            Harness.grab(popOver, "PickerReviewDate-reminder")
            popOver.pickerType_ = 1
            popOver.title = "Set Start Date"
            popOver.width = 214
            popOver.initFromSQLDTS()
            waitForRendering(popOver)
            Harness.grab(popOver, "PickerReviewDate-start")
        }
    }
}
