import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The review date on day, hour and minute wheels: indexes out through the map controller, the
// dated day list read again on every opening.
Item {
    id: scene
    width: 700
    height: 400

    // What the task inspector provides.
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"

    Component {
        id: tumblerComponent
        PickerReviewDateTumbler { visible: true }
    }
    SignalSpy { id: modelChanges; signalName: "modelChanged" }

    TestCase {
        name: "PickerReviewDateTumbler"
        when: windowShown

        // The controller's list as of a day: 700 dates back, "Today", 699 ahead.
        function dayList(tag) {
            var list = []
            for (var i = 0; i < 1400; ++i)
                list.push(i === 700 ? "Today" : tag + (i - 700))
            return list
        }

        function init() {
            Harness.reset()
            modelChanges.clear()
            Harness.setReturn("QtHandler.dayPickerMaxDelta", 700)
            Harness.setReturn("QtHandler.dayPickerModel", dayList("d"))
        }

        function wheels(picker) {
            return [findChild(picker, "dateTumblerColumn").currentIndex, findChild(picker, "hourTumblerColumn").currentIndex,
                    findChild(picker, "minunteTumblerColumn").currentIndex]
        }

        function clickChild(item, name) {
            var child = findChild(item, name)
            mouseClick(child, child.width / 2, child.height / 2)
        }

        function test_openAndSet_data() {
            return [
                { tag: "no review date", go: "tomorrow", args: [9, 0], wheels: [701, 9, 0] },
                { tag: "today 14:30", go: "index", args: [700, 14, 30], wheels: [700, 14, 30] },
                { tag: "yesterday", go: "index", args: [699, 8, 5], wheels: [699, 8, 5] },
                { tag: "700 days back", go: "index", args: [0, 23, 59], wheels: [0, 23, 59] }
            ]
        }

        function test_openAndSet(data) {
            var picker = createTemporaryObject(tumblerComponent, scene)
            if (data.go === "tomorrow")
                picker.goToTomorrow(data.args[0], data.args[1])
            else
                picker.goToIndex(data.args[0], data.args[1], data.args[2])
            compare(wheels(picker), data.wheels)
            clickChild(picker, "setButton")
            compare(Harness.calls("QtHandler.reviewDatePickerTumblerSetDate"), [data.wheels])
            // Remove clears and leaves the wheels.
            clickChild(picker, "removeButton")
            compare(Harness.calls("QtHandler.reviewDatePickerClearDate").length, 1)
            compare(wheels(picker), data.wheels)
        }

        function test_now() {
            var picker = createTemporaryObject(tumblerComponent, scene)
            picker.goToIndex(3, 1, 1)
            var before = new Date()
            clickChild(picker, "nowMouseArea")
            var after = new Date()
            var w = wheels(picker)
            compare(w[0], 700)
            verify((w[1] === before.getHours() && w[2] === before.getMinutes())
                   || (w[1] === after.getHours() && w[2] === after.getMinutes()))
            compare(Harness.calls("QtHandler.reviewDatePickerTumblerSetDate").length, 0)
        }

        // After midnight the controller's list moves by a day: an opening shows the new one, and an
        // unchanged list is not handed to the wheel again.
        function test_dayListFollowsTheDate() {
            var picker = createTemporaryObject(tumblerComponent, scene)
            var days = findChild(picker, "dateTumblerColumn")
            modelChanges.target = days
            picker.goToTomorrow(9, 0)
            compare(modelChanges.count, 0)
            Harness.setReturn("QtHandler.dayPickerModel", dayList("e"))
            picker.goToToday(9, 0)
            compare(modelChanges.count, 1)
            compare(days.model[699], "e-1")
            compare(days.currentIndex, 700)
            picker.goToIndex(700, 9, 0)
            compare(modelChanges.count, 1)
            compare(Harness.calls("QtHandler.dayPickerModel").length, 4)
        }

        function test_entries() {
            var picker = createTemporaryObject(tumblerComponent, scene)
            picker.goToIndex(700, 5, 7)
            waitForRendering(picker)
            compare(findChild(findChild(picker, "hourTumblerColumn"), "tumblerRow5").text, "5")
            compare(findChild(findChild(picker, "minunteTumblerColumn"), "tumblerRow7").text, "7")
            var today = findChild(findChild(picker, "dateTumblerColumn"), "tumblerRow700")
            compare(today.text, "Today")
            tryVerify(function() { return Math.abs(today.opacity - 1) < 0.01 })
            var next = findChild(findChild(picker, "dateTumblerColumn"), "tumblerRow701")
            tryVerify(function() { return Math.abs(next.opacity - 0.36) < 0.01 })
        }

        function test_shownWhere_data() {
            return [ { tag: "windows", os: "windows", shown: false }, { tag: "winrt", os: "winrt", shown: false },
                     { tag: "ios", os: "ios", shown: true }, { tag: "osx", os: "osx", shown: true } ]
        }

        function test_shownWhere(data) {
            Harness.setPlatformName(data.os)
            var picker = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/Map/PickerReviewDateTumbler.qml"), scene)
            compare(picker.visible, data.shown)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setPlatformName("osx")
            var picker = createTemporaryObject(tumblerComponent, scene, { pixelScaleFactor: 1 })
            picker.goToIndex(700, 14, 30)
            waitForRendering(picker)
            wait(1000)
            Harness.grab(picker, "PickerReviewDateTumbler-s1")
        }
    }
}
