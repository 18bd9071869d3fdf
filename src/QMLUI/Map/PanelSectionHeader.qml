import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A section heading of an information panel: a transparent row of fixed height that swallows
// mouse and wheel input (except on macOS, where input passes through to what lies beneath).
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
    property bool propagateMouseEvents: XATheme.platformOS === "osx"
    // The information row indents and wraps its text (PanelSectionInfo).
    property int _labelIndent: 0
    property int _labelWrapMode: Text.NoWrap
    // A row of several lines is that many lines high and shows no more.
    property int _labelLines: 0
    // A notice (SettingsOptionSectionLabel): at least _labelLines high, and higher where its text
    // wraps to more lines, so the whole text shows.
    property bool _labelGrows: false
    readonly property alias _labelItem: settingsLabelTitle

    color: "transparent"
    width: parent ? parent.width : 0
    height: _labelGrows ? Math.max(compactLineHeight * Math.max(1, _labelLines),
                                   Math.ceil(settingsLabelTitle.implicitHeight) + 12 * pixelScaleFactor)
                        : compactLineHeight * Math.max(1, _labelLines)

    MouseArea {
        anchors.fill: parent
        visible: !settingsMenuOption.propagateMouseEvents
        hoverEnabled: true
        propagateComposedEvents: false
        preventStealing: false
        onWheel: wheel.accepted = true
        onPressed: mouse.accepted = true
        onReleased: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Rectangle {
        id: settingsLabel
        objectName: "settingsLabel"
        anchors.left: parent.left
        anchors.leftMargin: settingsMenuOption.leftSpacing
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.rightMargin: settingsMenuOption.rightSpacing
        height: parent.height
        color: "transparent"

        Text {
            id: settingsLabelTitle
            objectName: "settingsLabelTitle"
            anchors.fill: parent
            anchors.leftMargin: settingsMenuOption._labelIndent
            text: settingsMenuOption.label
            textFormat: Text.PlainText
            font: settingsMenuOption.labelFont
            wrapMode: settingsMenuOption._labelWrapMode
            maximumLineCount: settingsMenuOption._labelLines > 0 && !settingsMenuOption._labelGrows
                              ? settingsMenuOption._labelLines : 2147483647
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
        }
    }
}
