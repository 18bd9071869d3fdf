import QtQuick 2.8
import ".."

// The size of the library deck's rows and texts.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Library Font Size")
    settingsKey: "displayLibraryUISize2Selection"

    MapExtInspectorInlinePicker3Elements {
        anchors.fill: parent
        segment0Title: qsTr("Small")
        segment1Title: qsTr("Medium")
        segment2Title: qsTr("Large")
    }
}
