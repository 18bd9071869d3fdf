import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// One line of a settings or print page: a caption, and the row's control beside it where the row
// is wide enough and below it where it is not. Clicks that land on the row outside its control
// go no further (on macOS they pass through); a wheel turn the row does not use scrolls the page.
// The control goes into the row as its child.
Rectangle {
    id: settingsMenuOption
    objectName: "settingsMenuOption"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int labelFontSize: 17 * pixelScaleFactor
    property int lineHeight: 48 * pixelScaleFactor
    property int compactLineHeight: 32 * pixelScaleFactor
    property int leftSpacing: 12 * pixelScaleFactor
    property int centerSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor
    property bool wideLayout: width > 140 * pixelScaleFactor + leftSpacing + centerSpacing + rightSpacing
                                      + 320 * pixelScaleFactor
    property int labelColumnWidth: {
        if (!wideLayout)
            return width - leftSpacing - rightSpacing
        var third = Math.floor(width / 3 + 0.5)
        return third + leftSpacing < 140 * pixelScaleFactor ? 140 * pixelScaleFactor - leftSpacing : third
    }
    property bool propagateMouseEvents: XATheme.platformOS === "osx"
    // Bands of the control: six-segment pickers take two.
    property int controlLines: 1
    default property alias control: settingsPicker.data
    readonly property Item controlArea: settingsPicker
    // A row without a caption has no caption line in either layout.
    readonly property bool _labelLine: label !== "" && !wideLayout

    color: "white"
    // A row whose feature cannot act here is disabled; the page says why.
    opacity: enabled ? 1 : 0.45
    width: parent ? parent.width : 0
    height: controlLines * lineHeight + (_labelLine ? compactLineHeight : 0)

    MouseArea {
        anchors.fill: parent
        visible: !settingsMenuOption.propagateMouseEvents
        hoverEnabled: true
        preventStealing: false
        propagateComposedEvents: true
        onWheel: wheel.accepted = false
        // The page's keys scroll from here.
        onPressed: {
            settingsMenuOption.forceActiveFocus()
            mouse.accepted = true
        }
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: settingsLabel
        objectName: "settingsLabel"
        anchors.left: parent.left
        anchors.leftMargin: settingsMenuOption.leftSpacing
        anchors.top: parent.top
        width: settingsMenuOption.labelColumnWidth
        height: settingsMenuOption.wideLayout ? settingsMenuOption.lineHeight : settingsMenuOption.compactLineHeight
        color: "transparent"
        visible: settingsMenuOption.label !== ""

        Text {
            id: settingsLabelTitle
            objectName: "settingsLabelTitle"
            anchors.fill: parent
            text: settingsMenuOption.label
            textFormat: Text.PlainText
            font: settingsMenuOption.labelFont
            // A caption longer than its column (German and French ones are) would run under the
            // control: it breaks into a second line where the row is wide, then ends in "...".
            wrapMode: Text.WordWrap
            maximumLineCount: settingsMenuOption.wideLayout ? 2 : 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: settingsMenuOption.wideLayout ? Text.AlignVCenter : Text.AlignBottom
            renderType: XATheme.uiFeatureRenderStyle
        }
    }

    Rectangle {
        id: settingsPicker
        objectName: "settingsPicker"
        anchors.right: parent.right
        anchors.rightMargin: settingsMenuOption.rightSpacing
        anchors.left: settingsMenuOption.wideLayout ? settingsLabel.right : parent.left
        anchors.leftMargin: settingsMenuOption.wideLayout ? settingsMenuOption.centerSpacing
                                                          : settingsMenuOption.leftSpacing
        anchors.top: settingsMenuOption._labelLine ? settingsLabel.bottom : parent.top
        height: settingsMenuOption.controlLines * settingsMenuOption.lineHeight
        color: "transparent"
    }
}
