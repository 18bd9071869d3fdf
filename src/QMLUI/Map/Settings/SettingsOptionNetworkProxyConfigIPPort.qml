import QtQuick 2.8

// The port of the proxy set up by hand: a number from 1 to 65535; anything else is not stored and
// the page says why.
SettingsOptionTextInput {
    label: qsTr("Proxy Port")
    settingsKey: "networkManualProxyConnectionPort"
    check: function(typed) {
        var text = typed.trim()
        if (/^[0-9]{1,5}$/.test(text) && Number(text) >= 1 && Number(text) <= 65535)
            return ""
        return qsTr("The proxy port must be a number from 1 to 65535.")
    }
}
