import QtQuick 2.8

// Green, yellow or red for a project or context: three flat text buttons in one row; the chosen
// one is told by its background, and a click only reports the button's index.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int itemTrafficLight: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property color selectedColor: "#c7c7cc"
    property color deselectedColor: "#ebebeb"
    property font buttonFont

    signal triggered(int newStatus)

    Rectangle {
        id: detailsPanel
        objectName: "detailsPanel"

        property int tabCount: 3
        property int tabWidths: parent.width / tabCount

        anchors.fill: parent
        color: "transparent"

        Repeater {
            model: [qsTr("Green"), qsTr("Yellow"), qsTr("Red")]

            Rectangle {
                objectName: "segment" + index
                x: index * detailsPanel.tabWidths
                // The last button takes what the integer division left over.
                width: index < 2 ? detailsPanel.tabWidths : detailsPanel.width - 2 * detailsPanel.tabWidths
                height: detailsPanel.height
                color: maincomponent.itemTrafficLight === index ? maincomponent.selectedColor
                                                                : maincomponent.deselectedColor

                Text {
                    anchors.fill: parent
                    text: modelData
                    textFormat: Text.PlainText
                    font: maincomponent.buttonFont
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: maincomponent.triggered(index)
                }
            }
        }
    }
}
