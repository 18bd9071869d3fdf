import QtQuick 2.8

// The host name or address of the proxy set up by hand, stored as typed.
SettingsOptionTextInput {
    label: qsTr("Proxy Address")
    settingsKey: "networkManualProxyConnectionAddress"
}
