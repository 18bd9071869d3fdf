import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A row of one centred line of text and no control, as high as an option row; the text keeps to
// the row's top line. Input that lands on it goes no further (on macOS it passes through).
Rectangle {
    id: settingsMenuOption
    objectName: "settingsMenuOption"

    property real pixelScaleFactor: 1.0
    property string text: ""
    property int elide: Text.ElideNone
    // Lines the text wraps to (at words) at least; the row grows by a line for each beyond the
    // first, and further where a wrapping text needs more lines to show whole.
    property int lines: 1
    property color textColor: "black"
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int labelFontSize: 17 * pixelScaleFactor
    property int lineHeight: 48 * pixelScaleFactor
    property int compactLineHeight: 32 * pixelScaleFactor
    property int leftSpacing: 12 * pixelScaleFactor
    property int rightSpacing: 12 * pixelScaleFactor
    property bool wideLayout: width > 140 * pixelScaleFactor + leftSpacing + 12 * pixelScaleFactor + rightSpacing
                                      + 320 * pixelScaleFactor
    property bool propagateMouseEvents: XATheme.platformOS === "osx"
    // A message row: each text it is given is scrolled into sight, so that the answer to a button
    // does not lie below the rows the user sees.
    property bool revealWhenSaid: false

    function reveal_() {
        if (!revealWhenSaid || !visible || text === "")
            return
        for (var page = parent; page; page = page.parent) {
            if (typeof page.scrollIntoView === "function") {
                page.scrollIntoView(settingsMenuOption)
                return
            }
        }
    }
    onTextChanged: Qt.callLater(reveal_)
    onVisibleChanged: if (visible) Qt.callLater(reveal_)

    color: "transparent"
    width: parent ? parent.width : 0
    readonly property int _extraLines: lines > 1
        ? Math.max(0, Math.ceil(settingsLabelTitle.implicitHeight / compactLineHeight) - lines) : 0
    height: lineHeight + (lines + _extraLines - 1) * compactLineHeight + (wideLayout ? 0 : compactLineHeight)

    MouseArea {
        anchors.fill: parent
        visible: !settingsMenuOption.propagateMouseEvents
        onWheel: wheel.accepted = false
        onPressed: {
            settingsMenuOption.forceActiveFocus()
            mouse.accepted = true
        }
    }

    Item {
        id: settingsLabel
        objectName: "settingsLabel"
        anchors.left: parent.left
        anchors.leftMargin: settingsMenuOption.leftSpacing
        anchors.right: parent.right
        anchors.rightMargin: settingsMenuOption.rightSpacing
        anchors.top: parent.top
        height: settingsMenuOption.compactLineHeight * (settingsMenuOption.lines + settingsMenuOption._extraLines)

        Text {
            id: settingsLabelTitle
            objectName: "settingsLabelTitle"
            anchors.fill: parent
            text: settingsMenuOption.text
            textFormat: Text.PlainText
            font: settingsMenuOption.labelFont
            color: settingsMenuOption.textColor
            elide: settingsMenuOption.elide
            wrapMode: settingsMenuOption.lines > 1 ? Text.WordWrap : Text.NoWrap
            maximumLineCount: settingsMenuOption.lines > 1 ? 2147483647 : 1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: XATheme.uiFeatureRenderStyle
        }
    }
}
