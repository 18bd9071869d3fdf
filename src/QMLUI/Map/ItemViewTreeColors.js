.pragma library

// The colour markers 1 to 7 of a tree-list row: a bar beside the row, or a tint of the whole row.
// Kept here, not as properties of each row: rows come by the thousand and never change them.
var bar = ["#ffff9c", "#ff2b36", "#ce9048", "#b2ff33", "#56b1ff", "#ffa2f8", "#d37fff"]
var tint = ["#f9f9de", "#f4bbbc", "#dccbb8", "#e0f6bd", "#c3dcf3", "#f4d9f2", "#e9d3f6"]
