.pragma library

// Bar and pie charts drawn on a 2D canvas context. Bar data: { labels, datasets: [{ data,
// fillColor, strokeColor }] }; pie data: [{ value, color }]. Colours may carry an alpha byte
// in front ("#c05ac153").

var ChartType = { BAR: 1, PIE: 2 }

var barDefaults = {
    scaleOverride: false,
    scaleSteps: 10,
    scaleStepWidth: 1,
    scaleStartValue: 0,
    scaleFontFamily: "'Arial'",
    scaleFontSize: 10,
    scaleFontColor: "#666666",
    scaleLineColor: "#1a000000",
    barValueSpacing: 5,
    barDatasetSpacing: 1,
    barStrokeWidth: 1
}

function cssColor(color) {
    var c = String(color)
    if (c.length === 9 && c.charAt(0) === "#") {
        var a = parseInt(c.substr(1, 2), 16) / 255
        return "rgba(" + parseInt(c.substr(3, 2), 16) + "," + parseInt(c.substr(5, 2), 16) + ","
                + parseInt(c.substr(7, 2), 16) + "," + a.toFixed(3) + ")"
    }
    return c
}

function merged(options, defaults) {
    var result = {}
    for (var key in defaults)
        result[key] = defaults[key]
    for (key in options || {})
        result[key] = options[key]
    return result
}

// Axis from the data when the options do not fix it: steps of a round width from 0.
function scaleOf(data, options) {
    if (options.scaleOverride && options.scaleSteps > 0 && options.scaleStepWidth > 0)
        return { start: options.scaleStartValue, steps: options.scaleSteps, width: options.scaleStepWidth }
    var max = 0
    var sets = data.datasets || []
    for (var i = 0; i < sets.length; ++i)
        for (var j = 0; j < sets[i].data.length; ++j)
            max = Math.max(max, Number(sets[i].data[j]) || 0)
    var steps = options.scaleSteps > 0 ? options.scaleSteps : 10
    var width = Math.max(1, Math.ceil(max / steps))
    return { start: 0, steps: steps, width: width }
}

// A label wider than its slot breaks after its dash (a range of two dates) or at its last space,
// as a longer translation needs: side by side the labels would run into each other.
function labelLines(ctx, label, room) {
    if (ctx.measureText(label).width <= room)
        return [label]
    var dash = label.indexOf("-")
    var at = dash > 0 ? dash + 1 : label.lastIndexOf(" ")
    if (at <= 0 || at >= label.length)
        return [label]
    return [label.substring(0, at).trim(), label.substring(at).trim()]
}

// Where a bar chart's parts go: measured from its labels, so it holds for a size, data and options.
function barLayout(ctx, width, height, data, options) {
    options = merged(options, barDefaults)
    var labels = data && data.labels ? data.labels : []
    var sets = data && data.datasets ? data.datasets : []
    var scale = scaleOf(data || {}, options)
    var fontSize = options.scaleFontSize
    // The generic family stands in where the named one is not installed.
    ctx.font = fontSize + "px " + options.scaleFontFamily + ", sans-serif"

    var labelWidth = 0
    for (var s = 0; s <= scale.steps; ++s)
        labelWidth = Math.max(labelWidth, ctx.measureText(String(scale.start + s * scale.width)).width)
    var left = labelWidth + fontSize
    var top = fontSize
    var right = width - fontSize
    var groups = Math.max(labels.length, 1)
    var groupWidth = (right - left) / groups
    var room = groupWidth - fontSize / 2
    var lines = []
    var lineCount = 1
    var widest = 0
    for (var l = 0; l < labels.length; ++l) {
        lines.push(labelLines(ctx, String(labels[l]), room))
        lineCount = Math.max(lineCount, lines[l].length)
        for (var k = 0; k < lines[l].length; ++k)
            widest = Math.max(widest, ctx.measureText(lines[l][k]).width)
    }
    // Lines still wider than their slot take a smaller whole size, down to six tenths.
    var labelFontSize = widest > room ? Math.max(Math.floor(0.6 * fontSize), Math.floor(room / widest * fontSize))
                                      : fontSize
    var lineStep = 1.2 * labelFontSize
    var bottom = height - 1.5 * fontSize - labelFontSize - (lineCount - 1) * lineStep
    if (right <= left || bottom <= top)
        return null
    return {
        options: options, labels: labels, sets: sets, scale: scale, lines: lines, groups: groups,
        left: left, top: top, right: right, bottom: bottom, width: width, groupWidth: groupWidth,
        fontSize: fontSize, labelFontSize: labelFontSize, lineStep: lineStep,
        stepHeight: (bottom - top) / scale.steps,
        barWidth: Math.max(1, (groupWidth - 2 * options.barValueSpacing
                               - (sets.length - 1) * options.barDatasetSpacing) / Math.max(sets.length, 1))
    }
}

// layer: "scale" draws the grid and the labels, "bars" the bars, anything else both. A layout
// from barLayout for the same chart saves measuring the labels again; the one used is returned.
function drawBar(ctx, width, height, data, options, progress, layer, layout) {
    var at = layout || barLayout(ctx, width, height, data, options)
    if (!at)
        return null
    if (layer !== "bars")
        drawBarScale(ctx, at)
    if (layer === "scale")
        return at

    var range = at.scale.steps * at.scale.width
    for (var d = 0; d < at.sets.length; ++d) {
        ctx.fillStyle = cssColor(at.sets[d].fillColor)
        ctx.strokeStyle = cssColor(at.sets[d].strokeColor)
        ctx.lineWidth = at.options.barStrokeWidth
        for (var g = 0; g < at.sets[d].data.length && g < at.groups; ++g) {
            var value = Math.min(Math.max((Number(at.sets[d].data[g]) || 0) - at.scale.start, 0), range)
            var h = value / range * (at.bottom - at.top) * progress
            if (h <= 0)
                continue
            var x = at.left + g * at.groupWidth + at.options.barValueSpacing
                    + d * (at.barWidth + at.options.barDatasetSpacing)
            ctx.fillRect(x, at.bottom - h, at.barWidth, h)
            ctx.strokeRect(x + 0.5, at.bottom - h + 0.5, at.barWidth - 1, h - 1)
        }
    }
    return at
}

function drawBarScale(ctx, at) {
    var options = at.options
    ctx.font = at.fontSize + "px " + options.scaleFontFamily + ", sans-serif"
    ctx.textBaseline = "middle"
    ctx.lineWidth = 1
    ctx.strokeStyle = cssColor(options.scaleLineColor)
    ctx.fillStyle = cssColor(options.scaleFontColor)
    ctx.textAlign = "right"
    for (var s = 0; s <= at.scale.steps; ++s) {
        var y = Math.round(at.bottom - s * at.stepHeight) + 0.5
        ctx.beginPath()
        ctx.moveTo(at.left - 3, y)
        ctx.lineTo(at.right, y)
        ctx.stroke()
        ctx.fillText(String(at.scale.start + s * at.scale.width), at.left - 5, y)
    }
    ctx.beginPath()
    ctx.moveTo(Math.round(at.left) + 0.5, at.top)
    ctx.lineTo(Math.round(at.left) + 0.5, at.bottom)
    ctx.stroke()

    ctx.textAlign = "center"
    ctx.textBaseline = "top"
    ctx.font = at.labelFontSize + "px " + options.scaleFontFamily + ", sans-serif"
    for (var g = 0; g < at.labels.length; ++g) {
        for (var k = 0; k < at.lines[g].length; ++k) {
            // Centred under its bars, but never across the canvas's edge, where it would be cut.
            var half = ctx.measureText(at.lines[g][k]).width / 2
            var x = Math.min(Math.max(at.left + (g + 0.5) * at.groupWidth, half), at.width - half)
            ctx.fillText(at.lines[g][k], x, at.bottom + at.fontSize / 2 + k * at.lineStep)
        }
    }
}

function drawPie(ctx, width, height, data, options, progress) {
    var slices = data || []
    var radius = Math.min(width, height) / 2 - 1
    if (radius <= 0)
        return
    var cx = width / 2
    var cy = height / 2
    var total = 0
    for (var i = 0; i < slices.length; ++i)
        total += Math.max(Number(slices[i].value) || 0, 0)
    if (total <= 0) {
        // Nothing to share out: an empty ring keeps the chart's place.
        ctx.strokeStyle = "rgba(255,255,255,0.5)"
        ctx.lineWidth = 1
        ctx.beginPath()
        ctx.arc(cx, cy, radius - 0.5, 0, 2 * Math.PI, false)
        ctx.stroke()
        return
    }
    var angle = -Math.PI / 2
    for (i = 0; i < slices.length; ++i) {
        var sweep = Math.max(Number(slices[i].value) || 0, 0) / total * 2 * Math.PI * progress
        if (sweep <= 0)
            continue
        ctx.fillStyle = cssColor(slices[i].color)
        ctx.beginPath()
        ctx.moveTo(cx, cy)
        ctx.arc(cx, cy, radius, angle, angle + sweep, false)
        ctx.closePath()
        ctx.fill()
        angle += sweep
    }
}

// layer and layout as for drawBar, whose layout is returned; a pie has no scale and no layout.
function draw(ctx, type, width, height, data, options, progress, layer, layout) {
    ctx.reset()
    ctx.clearRect(0, 0, width, height)
    if (type === ChartType.BAR)
        return drawBar(ctx, width, height, data, options, progress, layer, layout)
    if (type === ChartType.PIE && layer !== "scale")
        drawPie(ctx, width, height, data, options, progress)
    return null
}
