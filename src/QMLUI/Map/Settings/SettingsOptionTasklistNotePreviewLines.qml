import QtQuick 2.8
import ".."

// How many lines of a note an expanded task shows in the list.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Note Preview")
    settingsKey: "displayTaskNumberOfPreviewLinesSelection"
    valueOffset: 1

    MapExtInspectorInlinePicker4Elements {
        anchors.fill: parent
        pixelScaleFactor: settingsMenuOption.pixelScaleFactor
        segment0Title: qsTr("2 Lines")
        segment1Title: qsTr("3 Lines")
        segment2Title: qsTr("4 Lines")
        segment3Title: qsTr("5 Lines")
    }
}
