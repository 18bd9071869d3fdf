import QtQuick 2.8
import ".."

// Where the tasks live: a local database file or a PostgreSQL server. Picking the server only opens
// its fields (the page switches once a connection worked); picking the file while the server is in
// use goes back to the file used before.
SettingsOptionFrame {
    id: settingsMenuOption

    property int currentSelection: _inlinePicker.segmentSelected

    signal actionFinished()

    function reload() {
        _inlinePicker.segmentSelected = QtPreferencesHandler.getIntFromSettings("prefDBDatabaseSelection", 0) === 1 ? 1 : 0
    }

    label: qsTr("Database Type")

    MapExtInspectorInlinePicker2Elements {
        id: _inlinePicker
        anchors.fill: parent
        segment0Title: qsTr("Local File")
        segment1Title: qsTr("PostgreSQL")

        onVisibleChanged: if (visible) settingsMenuOption.reload()
        onTriggered: {
            if (newSegment === 1) {
                segmentSelected = 1
                return
            }
            if (QtPreferencesHandler.getIntFromSettings("prefDBDatabaseSelection", 0) === 1)
                QtPreferencesHandler.useLocalDatabase()
            settingsMenuOption.actionFinished()
            settingsMenuOption.reload()
        }
    }
}
