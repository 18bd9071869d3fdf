import QtQuick 2.8
import ".."

// Whether the proxy set up by hand takes the user name and password below.
SettingsOptionChoice {
    id: settingsMenuOption

    property int currentProxySelection: proxyTypeSelector.segmentSelected

    label: qsTr("Requires Login")
    settingsKey: "networkManualProxyConnectionNeedsAuthentication"
    notification: "defaultNetworkSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        id: proxyTypeSelector
        anchors.fill: parent
        segment0Title: qsTr("No Login")
        segment1Title: qsTr("Login")
    }
}
