import QtQuick 2.8
import "../Map"

// One line of information in a panel: a smaller font, indented once more than the headings. A
// long text (a translation, a long path) wraps and the row grows by each further line, keeping a
// one-line row's margins: an overflowing line would be drawn over the next row.
PanelSectionHeader {
    labelFontSize: 15 * pixelScaleFactor
    _labelIndent: leftSpacing
    _labelWrapMode: Text.WordWrap
    height: _labelItem.lineCount > 1
            ? compactLineHeight + Math.ceil(_labelItem.contentHeight * (_labelItem.lineCount - 1) / _labelItem.lineCount)
            : compactLineHeight
}
