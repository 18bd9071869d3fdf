import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The dashboard's completion panel: the value axis from the counts, the totals and the pie's
// slices, the layout on its frame.
Item {
    id: scene
    width: 800
    height: 400

    Component {
        id: panelComponent
        DashboardGraphCompletion { width: 600; height: 260 }
    }

    Component {
        id: frameComponent
        Item {
            width: 500
            height: 240
            DashboardGraphCompletion { objectName: "graph" }
        }
    }

    TestCase {
        name: "DashboardGraphCompletion"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function setCounts(panel, due, completed) {
            for (var i = 0; i < 7; ++i) {
                panel["wDueTasks" + i] = due[i]
                panel["wCompletedTasks" + i] = completed[i]
            }
        }

        function test_valueBounds_data() {
            var zero = [0, 0, 0, 0, 0, 0, 0]
            return [
                { tag: "all 0", due: zero, completed: zero, start: 0, max: 0, step: 1 },
                { tag: "largest 7", due: [0, 7, 0, 0, 0, 0, 0], completed: zero, start: 0, max: 7, step: 1 },
                { tag: "largest 25", due: zero, completed: [1, 2, 25, 0, 0, 0, 0], start: 0, max: 25, step: 3 },
                { tag: "largest 100", due: [100, 0, 0, 0, 0, 0, 0], completed: zero, start: 0, max: 100, step: 10 },
                { tag: "largest 101", due: [101, 0, 0, 0, 0, 0, 0], completed: zero, start: 0, max: 101, step: 20 },
                { tag: "largest 250", due: zero, completed: [0, 0, 0, 0, 0, 0, 250], start: 0, max: 250, step: 30 },
                { tag: "all 5", due: [5, 5, 5, 5, 5, 5, 5], completed: [5, 5, 5, 5, 5, 5, 5], start: 5, max: 5, step: 1 }
            ]
        }

        function test_valueBounds(data) {
            var panel = createTemporaryObject(panelComponent, scene)
            setCounts(panel, data.due, data.completed)
            panel.reloadBarChart()
            compare(panel.scaleMinValue_, data.start)
            compare(panel.scaleMaxValue_, data.max)
            compare(panel.scaleStepWidth_, data.step)
            var options = findChild(panel, "completionChartMonthBar_").chartOptions
            compare(options.scaleStartValue, data.start)
            compare(options.scaleStepWidth, data.step)
            compare(options.scaleSteps, 10)
        }

        function test_totalsAndLabels() {
            var panel = createTemporaryObject(panelComponent, scene)
            compare(panel.wLabel5, "Last Week")
            compare(panel.wLabel6, "This Week")
            panel.openTasks = 12
            panel.completedTasks = 30
            panel.deletedTasks = 2
            var label = findChild(panel, "completionStatsLabel_")
            compare(label.text, "Open Tasks: 12<br/>Completed Tasks: 30<br/>Deleted Tasks: 2")
            var pie = findChild(panel, "completionChartPie_")
            compare(pie.chartData.map(function(slice) { return slice.value }), [30, 12, 2])
            compare(pie.height, label.implicitHeight)
            compare(pie.width, pie.height)
            var box = findChild(panel, "comletionStatsPanel_")
            compare(box.width, label.implicitWidth + 16 + pie.width + 8)
            compare(box.x + box.width, panel.width - 8)
        }

        function test_reanchorFillsTheParent() {
            var frame = createTemporaryObject(frameComponent, scene)
            var panel = findChild(frame, "graph")
            compare(panel.width, 0)
            panel.reanchor()
            compare(panel.width, frame.width)
            compare(panel.height, frame.height)
            frame.width = 420
            compare(panel.width, 420)
        }
    }
}
