import QtQuick 2.8

// The task's type as three segments: Action, Information, Decision. A click reports its value;
// the marked segment changes only when the host sets itemAIDType.
Item {
    id: maincomponent

    property int itemAIDType: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color selectedColor: "#c7c7cc"
    property color deselectedColor: "#ebebeb"
    property color labelColor: "black"
    property font buttonFont
    property int _globalFontRenderType: Text.NativeRendering

    signal triggered(int newAIDType)

    Rectangle {
        id: detailsPanel
        anchors.fill: parent
        color: "transparent"

        property int tabCount: 3
        property int tabWidths: parent.width / tabCount

        Repeater {
            id: segments
            model: [qsTr("Action"), qsTr("Information"), qsTr("Decision")]
            Rectangle {
                objectName: "segment" + index
                x: index * detailsPanel.tabWidths
                y: 0
                // The last segment takes what remains up to the right edge.
                width: index === 2 ? detailsPanel.width - x : detailsPanel.tabWidths
                height: detailsPanel.height
                color: itemAIDType === index ? selectedColor : deselectedColor
                Text {
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    color: labelColor
                    font: buttonFont
                    renderType: _globalFontRenderType
                    elide: Text.ElideRight
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: maincomponent.triggered(index)
                }
            }
        }
    }
}
