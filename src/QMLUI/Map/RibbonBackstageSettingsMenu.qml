import QtQuick 2.8
import QtQuick.Controls 2.1

// The settings section of the backstage: one entry per settings page.
RibbonBackstageMenuPage {
    id: ribbonBackstageSettingsMenuItem
    objectName: "ribbonBackstageSettingsMenuItem"

    readonly property var sectionKeys: ["GENERAL", "TASKLIST", "LIBRARY", "REVIEW", "STORAGE", "NETWORK",
                                        "SECURITY", "INTEGRATION"]
    readonly property var sectionTitles: [qsTr("General"), qsTr("Task List"), qsTr("Library"), qsTr("Review"),
                                          qsTr("Storage"), qsTr("Network"), qsTr("Security"), qsTr("Integration")]
    // The key of the chosen page; empty while the column shows.
    property string selectedSection: ""

    function preselectSection(section) {
        console.debug("RibbonBackstageSettingsMenu preselectSection", section)
        selectedSection = sectionKeys.indexOf(section) >= 0 ? section : ""
    }
    function reloadSettingsForCalendar() {
        console.debug("RibbonBackstageSettingsMenu reloadSettingsForCalendar")
    }

    RibbonBarBackstageButton {
        width: parent.width
        titleButton: true
        text: qsTr("Settings")
        basicBlueColor: ribbonBackstageSettingsMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
    }
    Repeater {
        model: ribbonBackstageSettingsMenuItem.sectionKeys
        RibbonBarBackstageButton {
            width: parent.width
            text: ribbonBackstageSettingsMenuItem.sectionTitles[index]
            isSelected: ribbonBackstageSettingsMenuItem.selectedSection === modelData
            basicBlueColor: ribbonBackstageSettingsMenuItem.basicBackgroundColor
            pixelScaleFactor: ribbonBackstageSettingsMenuItem.pixelScaleFactor
            onTriggered: ribbonBackstageSettingsMenuItem.preselectSection(modelData)
        }
    }
}
