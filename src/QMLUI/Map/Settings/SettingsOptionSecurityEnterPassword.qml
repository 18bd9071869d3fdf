import QtQuick 2.8

// A masked password field of the Security page; it stores nothing, the page reads text.
SettingsOptionTextInput {
    secret: true
}
