import QtQuick 2.8

// A note between the options of a page, of numberOfLines lines that wrap at words.
SettingsOptionSectionHeader {
    property int numberOfLines: 1

    _labelWrapMode: Text.WordWrap
    _labelLines: numberOfLines
}
