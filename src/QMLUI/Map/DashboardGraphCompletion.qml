import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import QChart 1.0
import "../imports/QChart/QChart.js" as Charts

// A statistics panel of the project dashboard: tasks due and completed in seven buckets as bars,
// and the open, completed and deleted totals as text and pie. The controller writes the counts
// and labels, then calls reloadBarChart().
Rectangle {
    id: dashboardGraphCompletionFrame_
    objectName: "dashboardGraphCompletionFrame_"

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"

    property int openTasks: 0
    property int completedTasks: 0
    property int deletedTasks: 0

    property string wLabel0: ""
    property string wLabel1: ""
    property string wLabel2: ""
    property string wLabel3: ""
    property string wLabel4: ""
    property string wLabel5: qsTr("Last Week")
    property string wLabel6: qsTr("This Week")
    property int wDueTasks0: 0
    property int wDueTasks1: 0
    property int wDueTasks2: 0
    property int wDueTasks3: 0
    property int wDueTasks4: 0
    property int wDueTasks5: 0
    property int wDueTasks6: 0
    property int wCompletedTasks0: 0
    property int wCompletedTasks1: 0
    property int wCompletedTasks2: 0
    property int wCompletedTasks3: 0
    property int wCompletedTasks4: 0
    property int wCompletedTasks5: 0
    property int wCompletedTasks6: 0

    property int scaleMaxValue_: 0
    property int scaleMinValue_: 0
    property int scaleSteps_: 10
    property int scaleStepWidth_: 0
    property string scaleFontFamily_: XATheme.platformOS === "winrt" ? "'Segoe UI'" : "'Arial'"

    color: "#c0ffffff"

    function reanchor() {
        console.debug("DashboardGraphCompletion reanchor() with pixelScaleFactor " + pixelScaleFactor)
        anchors.fill = parent
    }

    function reloadBarChart() {
        console.debug("DashboardGraphCompletion reloadBarChart() with pixelScaleFactor " + pixelScaleFactor)
        setValueBounds()
        completionChartMonthBar_.repaint()
    }

    // The value axis: from the smallest bar value, ten steps of a width that covers the largest
    // (a multiple of ten above 100).
    function setValueBounds() {
        console.debug("DashboardGraphCompletion setValueBounds")
        var max = Number.MIN_VALUE
        var min = Number.MAX_VALUE
        var sets = completionChartMonthBar_.chartData.datasets
        for (var i = 0; i < sets.length; ++i) {
            for (var j = 0; j < sets[i].data.length; ++j) {
                var value = sets[i].data[j]
                if (value > max)
                    max = value
                if (value < min)
                    min = value
            }
        }
        scaleMaxValue_ = max
        scaleMinValue_ = min
        if (max > 100)
            scaleStepWidth_ = Math.ceil(max / scaleSteps_ / 10) * 10
        else
            scaleStepWidth_ = Math.ceil(max / scaleSteps_)
        if (scaleStepWidth_ < 1)
            scaleStepWidth_ = 1
        console.debug("scaleMinValue_ " + scaleMinValue_)
        console.debug("scaleMaxValue_ " + scaleMaxValue_)
        console.debug("scaleSteps_ " + scaleSteps_)
        console.debug("scaleStepWidth_ " + scaleStepWidth_)
    }

    QChart {
        id: completionChartMonthBar_
        objectName: "completionChartMonthBar_"
        anchors.fill: parent
        chartType: Charts.ChartType.BAR
        chartAnimated: XATheme.platformOS === "osx" || XATheme.platformOS === "windows" || XATheme.platformOS === "winrt"
        chartAnimationDuration: 2000
        chartAnimationEasing: Easing.OutBounce
        chartData: ({
            labels: [wLabel0, wLabel1, wLabel2, wLabel3, wLabel4, wLabel5, wLabel6],
            datasets: [
                {
                    data: [wDueTasks0, wDueTasks1, wDueTasks2, wDueTasks3, wDueTasks4, wDueTasks5, wDueTasks6],
                    fillColor: "#c0444444",
                    strokeColor: "#444444"
                },
                {
                    data: [wCompletedTasks0, wCompletedTasks1, wCompletedTasks2, wCompletedTasks3,
                           wCompletedTasks4, wCompletedTasks5, wCompletedTasks6],
                    fillColor: "#c05ac153",
                    strokeColor: "#5ac153"
                }
            ]
        })
        chartOptions: ({
            scaleOverride: true,
            scaleSteps: scaleSteps_,
            scaleStepWidth: scaleStepWidth_,
            scaleStartValue: scaleMinValue_,
            scaleFontFamily: scaleFontFamily_,
            scaleFontSize: 10 * pixelScaleFactor,
            scaleFontColor: "#000000",
            scaleLineColor: "#c0000000"
        })
    }

    Rectangle {
        id: comletionStatsPanel_
        objectName: "comletionStatsPanel_"
        // Anchored by id: the controller deletes the dashboard frames outright, and a binding on
        // parent would run once more with no parent left.
        anchors.right: dashboardGraphCompletionFrame_.right
        anchors.rightMargin: 8 * pixelScaleFactor
        anchors.top: dashboardGraphCompletionFrame_.top
        anchors.topMargin: 8 * pixelScaleFactor
        width: completionStats_.width + 16 * pixelScaleFactor + completionChartPie_.width + 8 * pixelScaleFactor
        height: completionStats_.height + 16 * pixelScaleFactor
        color: "#80000000"

        Item {
            id: completionStats_
            objectName: "completionStats_"
            anchors.right: comletionStatsPanel_.right
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.top: comletionStatsPanel_.top
            anchors.topMargin: 8 * pixelScaleFactor
            width: completionStatsLabel_.implicitWidth
            height: completionStatsLabel_.implicitHeight

            Text {
                id: completionStatsLabel_
                objectName: "completionStatsLabel_"
                anchors.fill: parent
                color: "white"
                font.pixelSize: 11 * pixelScaleFactor
                textFormat: Text.StyledText
                text: "" + qsTr("Open Tasks: ") + openTasks + "<br/>" + qsTr("Completed Tasks: ") + completedTasks
                      + "<br/>" + qsTr("Deleted Tasks: ") + deletedTasks
            }
        }

        QChart {
            id: completionChartPie_
            objectName: "completionChartPie_"
            anchors.right: completionStats_.left
            anchors.rightMargin: 12 * pixelScaleFactor
            anchors.top: completionStats_.top
            anchors.bottom: completionStats_.bottom
            width: height
            chartAnimated: false
            chartType: Charts.ChartType.PIE
            chartData: [
                { value: completedTasks, color: "#c05ac153" },
                { value: openTasks, color: "#c0ffffff" },
                { value: deletedTasks, color: "#c0b42d30" }
            ]
        }
    }
}
