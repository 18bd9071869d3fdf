.pragma library

// What a person cannot reach in a window: every visible text, image, field and mouse area that
// lies outside the window or outside a clipping parent, except where a Flickable above it can
// scroll it into view, and every text that runs out of its own box uncut, to the side or below.
// Returns one line per such item.

function kindOf(item) {
    var name = String(item)
    var kinds = ["QQuickMouseArea", "QQuickTextInput", "QQuickTextEdit", "QQuickText", "QQuickImage"]
    for (var i = 0; i < kinds.length; ++i) {
        if (name.indexOf(kinds[i] + "(") === 0 || name.indexOf(kinds[i] + "_QML") === 0)
            return kinds[i]
    }
    return ""
}

function isFlickable(item) {
    return item.contentItem !== undefined && item.contentY !== undefined && item.contentHeight !== undefined
}

function shows(item) {
    if (!item.visible || item.opacity <= 0 || item.width <= 0 || item.height <= 0)
        return false
    var kind = kindOf(item)
    if (kind === "")
        return false
    if (kind === "QQuickMouseArea")
        return item.enabled
    if (kind === "QQuickText")
        return item.text !== ""
    if (kind === "QQuickImage")
        return String(item.source) !== ""
    return true
}

function label(item) {
    var name = item.objectName !== "" ? item.objectName : String(item)
    if (item.text !== undefined && typeof item.text === "string" && item.text !== "")
        name += " '" + item.text.substring(0, 30) + "'"
    return name
}

// The part of item (x, y, w, h in root coordinates) that stands out of the box, or "". A mouse
// area needs only a part of itself inside: 8 units each way, or all of a smaller one.
function outside(r, box, tolerance, partly) {
    if (partly) {
        var kept = intersect(r, box)
        if (kept.width >= Math.min(r.width, 8) - tolerance && kept.height >= Math.min(r.height, 8) - tolerance)
            return ""
    }
    var t = tolerance
    var parts = []
    if (r.x < box.x - t) parts.push("left by " + Math.round(box.x - r.x))
    if (r.y < box.y - t) parts.push("top by " + Math.round(box.y - r.y))
    if (r.x + r.width > box.x + box.width + t) parts.push("right by " + Math.round(r.x + r.width - box.x - box.width))
    if (r.y + r.height > box.y + box.height + t) parts.push("bottom by " + Math.round(r.y + r.height - box.y - box.height))
    return parts.join(", ")
}

// What of an item shows: a text's lines where its alignment puts them, a mouse area's first
// 8 units each way (a person needs only part of it), anything else whole.
function shownRect(item) {
    var kind = kindOf(item)
    var r = { x: 0, y: 0, width: item.width, height: item.height }
    if (kind === "QQuickText" || kind === "QQuickTextInput" || kind === "QQuickTextEdit") {
        var w = Math.min(item.width, item.contentWidth), h = Math.min(item.height, item.contentHeight)
        var ha = item.effectiveHorizontalAlignment !== undefined ? item.effectiveHorizontalAlignment : item.horizontalAlignment
        if (ha === 2 /* AlignRight */) r.x = item.width - w
        else if (ha === 4 /* AlignHCenter */) r.x = (item.width - w) / 2
        if (item.verticalAlignment === 64 /* AlignBottom */) r.y = item.height - h
        else if (item.verticalAlignment === 128 /* AlignVCenter */) r.y = (item.height - h) / 2
        r.width = w
        r.height = h
    }
    return r
}

// A line longer than its own box that neither wraps, elides nor clips runs over what stands
// beside it: a translation longer than the English does that first. A turned text is laid out
// across a box of its own making; it is left out.
// Wrapped lines are laid out downward whatever the box's height: a text of several lines taller
// than its box runs over the row below it, as a longer translation's extra line does.
function spills(item, t) {
    if (kindOf(item) !== "QQuickText" || item.clip || item.elide !== 3 /* ElideNone */ || item.rotation % 360 !== 0)
        return ""
    if (item.contentWidth > item.width + t)
        return "runs out of its box uncut (wider by " + Math.round(item.contentWidth - item.width) + ")"
    if (item.lineCount > 1 && item.contentHeight > item.height + t)
        return "runs past the bottom of its box (" + item.lineCount + " lines, taller by "
                + Math.round(item.contentHeight - item.height) + ")"
    return ""
}

function rectIn(item, root, local) {
    var l = local || { x: 0, y: 0, width: item.width, height: item.height }
    var p = item.mapToItem(root, l.x, l.y)
    return { x: p.x, y: p.y, width: l.width, height: l.height }
}

// The box an item must lie in: the window, narrowed by each clipping parent up to the nearest
// Flickable, whose content (not its viewport) bounds what scrolls.
function check(root, tolerance) {
    var t = tolerance === undefined ? 1 : tolerance
    var found = []
    function visit(item) {
        if (!item.visible || item.opacity <= 0)
            return
        if (shows(item)) {
            var why = reach(item, root, t)
            if (why === "")
                why = spills(item, t)
            if (why !== "")
                found.push(label(item) + ": " + why)
        }
        var children = item.children
        for (var i = 0; i < children.length; ++i)
            visit(children[i])
    }
    visit(root)
    return found
}

function intersect(a, b) {
    var x = Math.max(a.x, b.x), y = Math.max(a.y, b.y)
    var r = Math.min(a.x + a.width, b.x + b.width), bottom = Math.min(a.y + a.height, b.y + b.height)
    return { x: x, y: y, width: Math.max(0, r - x), height: Math.max(0, bottom - y) }
}

// Where an item's area shows in the window: cut by the window and each clipping parent.
function visibleBox(item, root) {
    var box = intersect(rectIn(item, root), { x: 0, y: 0, width: root.width, height: root.height })
    for (var p = item.parent; p && p !== root; p = p.parent) {
        if (p.clip || isFlickable(p))
            box = intersect(box, rectIn(p, root))
    }
    return box
}

// Whether a contentX/Y between 0 and the end brings [start, start + size) (content units) into
// [low, high) of the window, with the viewport's own start at origin.
function scrollsInto(start, size, origin, low, high, end, t) {
    var from = Math.max(0, origin + start + size - high - t)
    var to = Math.min(Math.max(0, end), origin + start - low + t)
    return from <= to
}

function reach(item, root, t) {
    var own = shows(item) ? shownRect(item) : null
    var partly = kindOf(item) === "QQuickMouseArea"
    var r = rectIn(item, root, own)
    for (var p = item.parent; p && p !== root; p = p.parent) {
        // A tumbler's wheel turns each row into its window.
        if (String(p).indexOf("QQuickPathView") === 0) {
            var shown = visibleBox(p, root)
            return shown.width >= 8 && shown.height >= 8 ? "" : "in " + label(p) + ", which does not show"
        }
        if (isFlickable(p)) {
            var c = rectIn(item, p.contentItem, own)
            var cw = Math.max(p.contentWidth, p.width), ch = Math.max(p.contentHeight, p.height)
            var inContent = outside(c, { x: 0, y: 0, width: cw, height: ch }, t, partly)
            if (inContent !== "")
                return "outside the scrolled content of " + label(p) + " (" + inContent + ")"
            var v = visibleBox(p, root)
            var at = rectIn(p, root)
            if (partly)
                return v.width >= 8 && v.height >= 8 ? "" : "in " + label(p) + ", which does not show"
            if (!scrollsInto(c.x, c.width, at.x, v.x, v.x + v.width, cw - p.width, t)
                    || !scrollsInto(c.y, c.height, at.y, v.y, v.y + v.height, ch - p.height, t))
                return "never scrolled into the shown part of " + label(p) + " (" + Math.round(v.x) + "," + Math.round(v.y)
                        + " " + Math.round(v.width) + "x" + Math.round(v.height) + ")"
            return ""
        }
        if (p.clip) {
            var cut = outside(r, rectIn(p, root), t, partly)
            if (cut !== "")
                return "cut by " + label(p) + " (" + cut + ")"
        }
    }
    var out = outside(r, { x: 0, y: 0, width: root.width, height: root.height }, t, partly)
    return out === "" ? "" : "outside the window (" + out + ")"
}
