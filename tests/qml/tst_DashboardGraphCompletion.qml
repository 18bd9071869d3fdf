import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "qrc:/QMLUI/imports/QChart/QChart.js" as Charts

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

    // Measures as the chart's own canvas does, with the family the canvas finds for its font.
    Canvas { id: measuring; width: 1; height: 1 }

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

        // A 2D context that measures as the canvas does and keeps where each text went.
        function recorder() {
            var texts = []
            var ctx = { texts: texts, font: "", textAlign: "start", textBaseline: "alphabetic" }
            tryVerify(function() { return measuring.available })
            var real = measuring.getContext("2d")
            ctx.measureText = function(text) {
                real.font = ctx.font
                return { width: real.measureText(text).width }
            }
            ctx.fillText = function(text, x, y) {
                var w = ctx.measureText(text).width
                var from = ctx.textAlign === "center" ? x - w / 2 : ctx.textAlign === "right" ? x - w : x
                texts.push({ text: text, left: from, right: from + w, y: y, size: parseFloat(ctx.font),
                             align: ctx.textAlign })
            }
            for (var name of ["beginPath", "moveTo", "lineTo", "stroke", "fillRect", "strokeRect"])
                ctx[name] = function() {}
            return ctx
        }

        // The dates the controller writes under the bars, in each language: the week's range or
        // the day, on a panel as wide as the map gives it on a small screen and narrower. Each
        // label stays inside the canvas and clear of its neighbours.
        function test_axisLabelsFit_data() {
            var rows = []
            for (var locale of ["en_US", "de_DE", "fr_FR"]) {
                for (var s of [1, 1.5]) {
                    rows.push({ tag: "weekly " + locale + " s" + s, locale: locale, s: s, span: 7, w: 460 })
                    rows.push({ tag: "weekly narrow " + locale + " s" + s, locale: locale, s: s, span: 7, w: 360 })
                    rows.push({ tag: "daily narrow " + locale + " s" + s, locale: locale, s: s, span: 1, w: 360 })
                }
            }
            rows.push({ tag: "no dates yet narrow s1", s: 1, span: 0, w: 360 })
            return rows
        }

        function test_axisLabelsFit(data) {
            var panel = createTemporaryObject(panelComponent, scene, { pixelScaleFactor: data.s, width: data.w * data.s,
                                                                       height: 400 * data.s })
            var first = new Date(2026, 10, 1)
            for (var n = 0; data.span > 0 && n < 7; ++n) {
                var from = new Date(first.getFullYear(), first.getMonth(), first.getDate() + n * data.span)
                var to = new Date(from.getFullYear(), from.getMonth(), from.getDate() + data.span - 1)
                var day = function(date) { return date.toLocaleDateString(Qt.locale(data.locale), "dd MMM") }
                panel["wLabel" + n] = data.span === 7 ? day(from) + "-" + day(to) : day(from)
            }
            setCounts(panel, [1, 3, 8, 20, 14, 7, 2], [0, 1, 2, 5, 4, 2, 1])
            panel.setValueBounds()
            var chart = findChild(panel, "completionChartMonthBar_")
            var ctx = recorder()
            Charts.drawBar(ctx, chart.width, chart.height, chart.chartData, chart.chartOptions, 1)
            var below = ctx.texts.filter(function(t) { return t.align === "center" })
            // Every label whole, in order, on however many lines.
            compare(below.map(function(t) { return t.text }).join("").replace(/\s/g, ""),
                    chart.chartData.labels.join("").replace(/\s/g, ""))
            var lastLine = 0
            for (var t of below) {
                verify(t.left >= 0 && t.right <= chart.width, "'" + t.text + "' is cut by the canvas's edge")
                lastLine = Math.max(lastLine, t.y + t.size)
            }
            for (t of below) {
                for (var u of below) {
                    if (u !== t && u.y === t.y && u.left < t.right + 2 && t.left < u.right + 2)
                        fail("'" + t.text + "' runs into '" + u.text + "'")
                }
            }
            verify(lastLine <= chart.height, "the labels run below the canvas")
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
