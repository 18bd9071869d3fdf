import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// A titled group of choices for the dark side panels: each option is { label, value } and may
// carry a colour dot. The option whose value equals value (as text) is marked; when none does,
// the one at fallbackIndex is (-1: none). A click reports the option's value; the owner sets value.
Item {
    id: group

    property string title: ""
    property var options: []
    property string value: ""
    property int fallbackIndex: 0
    property int columns: 1
    property real rowHeight: 22
    readonly property int markedIndex: {
        for (var i = 0; i < options.length; ++i) {
            if (String(options[i].value) === value)
                return i
        }
        return fallbackIndex
    }

    signal chosen(string value)

    height: titleLabel.height + 4 + grid.height

    Text {
        id: titleLabel
        objectName: "title"
        anchors.left: parent.left
        anchors.right: parent.right
        height: title === "" ? 0 : 18
        visible: title !== ""
        text: group.title
        textFormat: Text.PlainText
        color: "#a8adb5"
        font: XATheme.regularFont(11)
        renderType: XATheme.uiFeatureRenderStyle
        verticalAlignment: Text.AlignVCenter
    }

    Grid {
        id: grid
        anchors.top: titleLabel.bottom
        anchors.topMargin: 4
        anchors.left: parent.left
        anchors.right: parent.right
        columns: group.columns
        spacing: 2

        Repeater {
            model: group.options
            Rectangle {
                objectName: "option" + index
                readonly property bool marked: index === group.markedIndex
                width: (grid.width - grid.spacing * (group.columns - 1)) / group.columns
                height: group.rowHeight
                radius: 3
                color: marked ? "#4d9adf" : (optionArea.pressed ? "#3c4046" : "#2a2d31")

                Rectangle {
                    id: dot
                    anchors.left: parent.left
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: modelData.color ? 10 : 0
                    height: 10
                    radius: 5
                    visible: !!modelData.color
                    color: modelData.color || "transparent"
                    border.color: "#80ffffff"
                    border.width: 1
                }

                Text {
                    anchors.left: dot.right
                    anchors.leftMargin: modelData.color ? 6 : 0
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: modelData.color || group.columns > 1 ? Text.AlignHCenter : Text.AlignLeft
                    leftPadding: group.columns > 1 || modelData.color ? 0 : 8
                    text: modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "white"
                    font: XATheme.lightFont(12)
                    renderType: XATheme.uiFeatureRenderStyle
                }

                MouseArea {
                    id: optionArea
                    anchors.fill: parent
                    onClicked: group.chosen(String(modelData.value))
                }
            }
        }
    }
}
