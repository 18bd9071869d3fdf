import QtQuick 2.8
import ".."

// The kind of proxy set up by hand.
SettingsOptionChoice {
    id: settingsMenuOption

    label: qsTr("Proxy Type")
    settingsKey: "networkManualProxyConnectionType"
    notification: "defaultNetworkSettingsChanged"

    MapExtInspectorInlinePicker2Elements {
        anchors.fill: parent
        segment0Title: qsTr("HTTP/HTTPS")
        segment1Title: qsTr("SOCKS5")
    }
}
