import QtQuick 2.8

// The password for the proxy set up by hand, masked; the settings object keeps it in the desktop's
// secret service where one runs.
SettingsOptionTextInput {
    label: qsTr("Proxy Password")
    settingsKey: "networkManualProxyConnectionPassword"
    secret: true
}
