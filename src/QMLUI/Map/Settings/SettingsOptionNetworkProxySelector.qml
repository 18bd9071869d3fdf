import QtQuick 2.8
import ".."

// No proxy, the system's proxy configuration, or a proxy set up by hand; applied to the next request.
SettingsOptionChoice {
    id: settingsMenuOption

    property int currentProxySelection: proxyTypeSelector.segmentSelected

    label: qsTr("Proxy Server")
    settingsKey: "networkUseSystemProxy"
    notification: "defaultNetworkSettingsChanged"

    MapExtInspectorInlinePicker3Elements {
        id: proxyTypeSelector
        anchors.fill: parent
        segment0Title: qsTr("Disabled")
        segment1Title: qsTr("System")
        segment2Title: qsTr("Manual")
    }
}
