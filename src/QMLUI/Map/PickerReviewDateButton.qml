import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// One field of a date, time or duration as a tile: the value large, an info text small below it.
// The text colour is the host's dateSelectorTextColor.
Rectangle {
    id: pickerReviewDateButton

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string mainLabel: ""
    property string infoLabel: ""
    property int labelFontSize: 24 * pixelScaleFactor
    property int infoFontSize: 11 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property font infoFont: XATheme.lightFont(infoFontSize)

    signal clicked()

    color: "orange"
    width: 72 * pixelScaleFactor
    height: 72 * pixelScaleFactor

    Text {
        id: dateSelectorDayLabel
        objectName: "dateSelectorDayLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4 * pickerReviewDateButton.pixelScaleFactor
        anchors.rightMargin: 4 * pickerReviewDateButton.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        textFormat: Text.PlainText
        text: pickerReviewDateButton.mainLabel
        font: pickerReviewDateButton.labelFont
        color: dateSelectorTextColor
        renderType: XATheme.uiFeatureRenderStyle
    }

    Text {
        id: dateSelectorDayInfoLabel
        objectName: "dateSelectorDayInfoLabel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4 * pickerReviewDateButton.pixelScaleFactor
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        textFormat: Text.PlainText
        text: pickerReviewDateButton.infoLabel
        font: pickerReviewDateButton.infoFont
        color: dateSelectorTextColor
        renderType: XATheme.uiFeatureRenderStyle
    }

    MouseArea {
        anchors.fill: parent
        onClicked: pickerReviewDateButton.clicked()
    }
}
