.pragma library
// The start of a text that a view shows a line or a few of: a title or note from an import can be
// megabytes long, and a Text lays out all it holds, elided or not. A cut text ends on an ellipsis.

var shownChars = 2000

function shown(text, maxLines, maxChars) {
    var limit = Math.min(text.length, maxChars === undefined ? shownChars : Math.max(maxChars, 1))
    var lines = maxLines === undefined ? 1 : Math.max(maxLines, 1)
    var end = limit
    var from = 0
    for (var line = 1; ; ++line) {
        var brk = text.indexOf("\n", from)
        if (brk < 0 || brk >= limit)
            break
        if (line === lines) {
            end = brk
            break
        }
        from = brk + 1
    }
    if (end === text.length)
        return text
    var cut = text.substr(0, end)
    if (/[\uD800-\uDBFF]$/.test(cut))
        cut = cut.substr(0, cut.length - 1)
    return cut.replace(/\s+$/, "") + "\u2026"
}
