import QtQuick 2.8

// The gap between two groups of options: a title row without a title.
SettingsOptionSectionHeader {
}
