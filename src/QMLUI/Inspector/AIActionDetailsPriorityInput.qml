import QtQuick 2.8
import "../imports/XAComponents.2"

// Four priority segments, 0 to 3. A click reports its segment; the marked one changes only when
// the host sets itemPriority.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int itemPriority: 0
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property bool darkBackgroundStyle: false
    property int tabCount: 4
    property int tabWidths: (parent ? parent.width : 0) / tabCount
    property color tabPanelMarkerColor: "#639fff"
    property Gradient tabPanelBackgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 0.5; color: "#dddddd" }
        GradientStop { position: 1.0; color: "white" }
    }

    signal triggered(int newPriority)

    Repeater {
        model: 4
        Item {
            objectName: "segment" + index
            x: index * tabWidths
            y: 0
            width: tabWidths
            height: maincomponent.height
            XAPriorityButton {
                objectName: "priorityButton" + index
                anchors.centerIn: parent
                width: 24 * pixelScaleFactor
                height: 24 * pixelScaleFactor
                priority: index
                selected: itemPriority === index
                pixelScaleFactor: maincomponent.pixelScaleFactor
                darkBackgroundStyle: maincomponent.darkBackgroundStyle
                onClicked: if (isEditable) maincomponent.triggered(index)
            }
        }
    }
}
