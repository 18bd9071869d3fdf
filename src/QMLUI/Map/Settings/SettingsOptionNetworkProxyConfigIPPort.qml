import QtQuick 2.8

// The port of the proxy set up by hand, stored as typed (text that is no number is port 0).
SettingsOptionTextInput {
    label: qsTr("Proxy Port")
    settingsKey: "networkManualProxyConnectionPort"
}
