import QtQuick 2.8
import ".."

// The six looks a bar or the task inspector can take, in two bands of three.
MapExtInspectorInlinePicker6Elements {
    anchors.fill: parent
    segment0Title: qsTr("Automatic")
    segment1Title: qsTr("Light Glass")
    segment2Title: qsTr("Dark Glass")
    segment3Title: qsTr("Transparent")
    segment4Title: qsTr("Light")
    segment5Title: qsTr("Dark")
}
