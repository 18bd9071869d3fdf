import QtQuick 2.8

// A note between the options of a page, at least numberOfLines lines high; its text wraps at words
// and the note grows until all of it shows.
SettingsOptionSectionHeader {
    property int numberOfLines: 1

    _labelWrapMode: Text.WordWrap
    _labelLines: numberOfLines
    _labelGrows: true
}
