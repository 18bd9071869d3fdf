import QtQuick 2.8

// The Network page: no proxy, the system's, or one set up by hand with its type, address, port and
// login. The manual rows show only while "Manual" is chosen, user and password only with a login.
SettingsPanelFrame {
    id: settingsMenuGeneral

    readonly property bool _manual: settingsProxyTypeSelector.currentProxySelection === 2
    readonly property bool _login: _manual && settingsProxyConfigLoginSelector.currentProxySelection === 1
    // Asked when the login rows show: the answer may change while the program runs.
    property bool secretServiceAvailable: true

    on_LoginChanged: if (_login) secretServiceAvailable = QtPreferencesHandler.secretServiceAvailable()

    SettingsOptionSectionHeader {
        label: qsTr("Proxy Settings")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionNetworkProxySelector {
        id: settingsProxyTypeSelector
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    SettingsOptionSectionSpacer {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._manual
    }
    SettingsOptionSectionHeader {
        label: qsTr("Manual Proxy Configuration")
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._manual
    }
    SettingsOptionNetworkProxyConfigType {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._manual
    }
    SettingsOptionNetworkProxyConfigIPAddress {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._manual
    }
    SettingsOptionNetworkProxyConfigIPPort {
        id: settingsProxyPort
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._manual
    }
    SettingsOptionInfoText {
        objectName: "proxyPortRefusal"
        lines: 2
        revealWhenSaid: true
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        text: settingsProxyPort.refusal
        textColor: "#c0392b"
        visible: settingsMenuGeneral._manual && text !== ""
    }
    SettingsOptionNetworkProxyConfigLoginSelector {
        id: settingsProxyConfigLoginSelector
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._manual
    }
    SettingsOptionNetworkProxyConfigLoginUser {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._login
    }
    SettingsOptionNetworkProxyConfigLoginPassword {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._login
    }
    SettingsOptionSectionLabel {
        objectName: "passwordStorageNotice"
        label: qsTr("No secret service is running: the proxy password is kept in the settings file, which only you can read.")
        numberOfLines: 2
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: settingsMenuGeneral._login && !settingsMenuGeneral.secretServiceAvailable
    }
}
