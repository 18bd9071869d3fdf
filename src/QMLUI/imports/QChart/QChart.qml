import QtQuick 2.15
import "QChart.js" as Charts

// A bar or pie chart. repaint() draws the current data again, growing it in over the animation
// settings when animated; a new size or new data redraws at once.
Canvas {
    id: chart

    property int chartType: 0
    property var chartData
    property var chartOptions
    property bool chartAnimated: true
    property int chartAnimationDuration: 500
    property int chartAnimationEasing: Easing.InOutQuad
    property real _progress: 1

    function repaint() {
        growIn.stop()
        if (chartAnimated && chartAnimationDuration > 0) {
            _progress = 0
            growIn.start()
        } else {
            _progress = 1
        }
        requestPaint()
    }

    on_ProgressChanged: requestPaint()
    onChartDataChanged: requestPaint()
    onChartOptionsChanged: requestPaint()
    onChartTypeChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        if (!ctx)
            return
        Charts.draw(ctx, chartType, width, height, chartData, chartOptions, _progress)
    }

    NumberAnimation {
        id: growIn
        target: chart
        property: "_progress"
        from: 0
        to: 1
        duration: chart.chartAnimationDuration
        easing.type: chart.chartAnimationEasing
    }
}
