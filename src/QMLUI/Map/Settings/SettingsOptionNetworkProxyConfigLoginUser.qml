import QtQuick 2.8

// The user name for the proxy set up by hand.
SettingsOptionTextInput {
    label: qsTr("Proxy User")
    settingsKey: "networkManualProxyConnectionUser"
}
