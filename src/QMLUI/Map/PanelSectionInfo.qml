import QtQuick 2.8
import "../Map"

// One line of information in a panel: a smaller font, indented once more than the headings; a
// long text wraps and overflows the row, centred on it.
PanelSectionHeader {
    labelFontSize: 15 * pixelScaleFactor
    _labelIndent: leftSpacing
    _labelWrapMode: Text.WordWrap
}
