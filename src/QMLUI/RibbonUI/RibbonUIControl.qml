import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// What the ribbon's buttons and sections share: scale, label and its font, icon and division bar.
// Sizes are multiples of pixelScaleFactor; a host composing icon names uses hidpi.
Rectangle {
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property string iconSource: ""
    property int labelFontSize: 12 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property color labelColor: "black"
    property bool showDivisionBar: false
    property color divisionBarColor: "#e6e6e6"

    signal clicked()

    color: "transparent"
}
