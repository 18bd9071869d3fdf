import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import QChart 1.0
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/imports/QChart/QChart.js" as Charts

// The chart item read back from the screen: a bar chart and a pie draw on the clear canvas, and
// an animated chart grows in after repaint().
Item {
    id: scene
    width: 640
    height: 300

    Component {
        id: chartComponent
        QChart { width: 200; height: 150; chartAnimated: false }
    }
    Component {
        id: panelComponent
        DashboardGraphCompletion { width: 600; height: 260 }
    }
    SignalSpy { id: painted; signalName: "painted" }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "QChart"
        when: windowShown

        readonly property var barData: ({
            labels: ["a", "b", "c"],
            datasets: [
                { data: [1, 4, 2], fillColor: "#c0444444", strokeColor: "#444444" },
                { data: [3, 0, 5], fillColor: "#c05ac153", strokeColor: "#5ac153" }
            ]
        })
        readonly property var barOptions: ({ scaleOverride: true, scaleSteps: 10, scaleStepWidth: 1,
                                             scaleStartValue: 0, scaleFontFamily: "'Arial'" })

        function init() {
            Harness.reset()
            painted.clear()
        }

        // Pixels the chart drew, every other pixel of every other line.
        function drawnPixels(item) {
            var image = grabImage(item)
            var count = 0
            for (var y = 0; y < image.height; y += 2)
                for (var x = 0; x < image.width; x += 2)
                    if (image.pixel(x, y).a > 0)
                        ++count
            return count
        }

        function test_draws_data() {
            return [
                { tag: "bar", type: Charts.ChartType.BAR, data: barData, options: barOptions },
                { tag: "pie", type: Charts.ChartType.PIE,
                  data: [ { value: 3, color: "#c05ac153" }, { value: 5, color: "#c0ffffff" },
                          { value: 1, color: "#c0b42d30" } ] }
            ]
        }

        function test_draws(data) {
            var chart = createTemporaryObject(chartComponent, scene, { chartType: data.type })
            painted.target = chart
            tryVerify(function() { return Harness.exposed(chart) })
            chart.chartData = data.data
            chart.chartOptions = data.options
            chart.repaint()
            tryVerify(function() { return painted.count > 0 })
            tryVerify(function() { return drawnPixels(chart) > 500 }, 2000)
        }

        // The bars grow in frame by frame over the grid and labels, which are drawn once.
        function test_animatedBarsGrowIn() {
            var chart = createTemporaryObject(chartComponent, scene, {
                chartType: Charts.ChartType.BAR, chartAnimated: true, chartAnimationDuration: 300,
                chartAnimationEasing: Easing.OutBounce, chartData: barData, chartOptions: barOptions })
            painted.target = chart
            var scale = findChild(chart, "scaleLayer_")
            var scalePainted = createTemporaryObject(spyComponent, scene, { target: scale, signalName: "painted" })
            tryVerify(function() { return Harness.exposed(chart) })
            tryVerify(function() { return scalePainted.count > 0 && painted.count > 0 })
            scalePainted.clear()
            painted.clear()
            chart.repaint()
            compare(chart._progress, 0)
            tryCompare(chart, "_progress", 1, 2000)
            tryVerify(function() { return drawnPixels(chart) > 500 }, 2000)
            tryCompare(scalePainted, "count", 1)
            // A step of the growth draws the bars again, not the scale.
            var frames = painted.count
            chart._progress = 0.5
            tryVerify(function() { return painted.count > frames })
            compare(scalePainted.count, 1)
        }

        // The dashboard's weekly panel as the controller fills it.
        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var panel = createTemporaryObject(panelComponent, scene, { openTasks: 148, completedTasks: 392, deletedTasks: 27 })
            var labels = ["02 Nov-08 Nov", "09 Nov-15 Nov", "16 Nov-22 Nov", "23 Nov-29 Nov", "30 Nov-06 Dec",
                          "07 Dec-13 Dec", "14 Dec-20 Dec"]
            var due = [6, 9, 4, 12, 8, 11, 7]
            var done = [5, 7, 6, 10, 9, 8, 3]
            for (var i = 0; i < 7; ++i) {
                panel["wLabel" + i] = labels[i]
                panel["wDueTasks" + i] = due[i]
                panel["wCompletedTasks" + i] = done[i]
            }
            panel.reloadBarChart()
            tryCompare(findChild(panel, "completionChartMonthBar_"), "_progress", 1, 4000)
            Harness.grab(panel, "DashboardGraphCompletion-weekly")
        }
    }
}
