.pragma library
// The uids a drop of several tasks lists as "xa-uid-0", "xa-uid-1" and on, in that order. Its
// "xa-uidcount" is the dropping program's word and may say billions: only the formats the drop
// holds are read.
function listedTaskUIDs(drop, count) {
    var indices = []
    drop.formats.forEach(function(format) {
        var listed = /^xa-uid-(0|[1-9][0-9]*)$/.exec(format)
        if (listed && Number(listed[1]) < count)
            indices.push(Number(listed[1]))
    })
    indices.sort(function(a, b) { return a - b })
    return indices.map(function(i) { return drop.getDataAsString("xa-uid-" + i) })
}
