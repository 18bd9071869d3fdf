import QtQuick 2.8

// The Security page's line of messages.
SettingsOptionInfoText {
    property string label: ""

    text: label
    lines: 2
    revealWhenSaid: true
}
