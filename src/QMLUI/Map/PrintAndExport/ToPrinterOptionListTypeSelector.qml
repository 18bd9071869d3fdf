import QtQuick 2.8
import "../Settings"
import ".."

// How the list prints: as a checklist or as a task sheet. The choice stays in the row.
SettingsOptionFrame {
    id: settingsMenuOption

    property int currentSegmentSelection: listTypeSelector.segmentSelected

    label: qsTr("List Type")

    MapExtInspectorInlinePicker2Elements {
        id: listTypeSelector
        objectName: "listTypeSelector"
        anchors.fill: parent
        segment0Title: qsTr("Checklist")
        segment1Title: qsTr("Tasklist")
        onTriggered: segmentSelected = newSegment
    }
}
