import QtQuick 2.8
import ".."

// Whether the WiFi sync server listens and is announced on the local network for the mobile apps;
// it starts or stops at once.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Sync Server")
    settingsKey: "enableWiFiServer"
    notification: "defaultWiFiSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("Off")
        segment1Title: qsTr("On")
    }
}
