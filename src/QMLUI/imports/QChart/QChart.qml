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
    // The bars' layout measured at the last full drawing: the animation's frames reuse it.
    property var layout_: null

    function repaint() {
        growIn.stop()
        if (chartAnimated && chartAnimationDuration > 0) {
            _progress = 0
            growIn.start()
        } else {
            _progress = 1
        }
        redrawAll_()
    }
    function redrawAll_() {
        layout_ = null
        scaleLayer_.requestPaint()
        requestPaint()
    }

    on_ProgressChanged: requestPaint()
    onChartDataChanged: redrawAll_()
    onChartOptionsChanged: redrawAll_()
    onChartTypeChanged: redrawAll_()
    onWidthChanged: redrawAll_()
    onHeightChanged: redrawAll_()

    onPaint: {
        var ctx = getContext("2d")
        if (!ctx)
            return
        layout_ = Charts.draw(ctx, chartType, width, height, chartData, chartOptions, _progress, "bars", layout_)
    }

    // The grid and the labels, which do not grow in, below the bars: drawn once per change, not in
    // every frame of the animation (a label is drawn as outlines, most of a frame's work).
    Canvas {
        id: scaleLayer_
        objectName: "scaleLayer_"
        anchors.fill: parent
        z: -1
        onPaint: {
            var ctx = getContext("2d")
            if (!ctx)
                return
            chart.layout_ = Charts.draw(ctx, chart.chartType, width, height, chart.chartData, chart.chartOptions, 1,
                                        "scale", chart.layout_)
        }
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
