import QtQuick 2.15

// The preferences window: a section list on the left and the page of the selected section.
// QtHandler is the map view controller, QtPreferencesHandler the settings object.
Rectangle {
    id: settings

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    // The key of the page shown; empty when no page is selected.
    property string currentSection: ""
    readonly property var sectionKeys: ["GENERAL", "TASKLIST", "LIBRARY", "REVIEW", "STORAGE", "NETWORK",
                                        "SECURITY", "INTEGRATION"]
    readonly property var sectionTitles: [qsTr("General"), qsTr("Task List"), qsTr("Library"), qsTr("Review"),
                                          qsTr("Storage"), qsTr("Network"), qsTr("Security"), qsTr("Integration")]

    color: "#f4f5f7"

    function preselectSection(section) {
        console.debug("AIModernSettingsDialog.qml preselectSection", section)
        currentSection = sectionKeys.indexOf(section) >= 0 ? section : ""
    }

    Column {
        id: sections_
        objectName: "settingsSections_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12 * settings.pixelScaleFactor
        width: 150 * settings.pixelScaleFactor
        spacing: 6 * settings.pixelScaleFactor
        Repeater {
            model: settings.sectionKeys.length
            Text {
                text: settings.sectionTitles[index]
                font.pixelSize: 13 * settings.pixelScaleFactor
                font.bold: settings.currentSection === settings.sectionKeys[index]
                MouseArea {
                    anchors.fill: parent
                    onClicked: settings.preselectSection(settings.sectionKeys[index])
                }
            }
        }
    }

    Item {
        id: page_
        objectName: "settingsPage_"
        anchors.top: parent.top
        anchors.left: sections_.right
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12 * settings.pixelScaleFactor
        Text {
            visible: settings.currentSection.length > 0
            text: settings.sectionTitles[settings.sectionKeys.indexOf(settings.currentSection)] || ""
            font.pixelSize: 18 * settings.pixelScaleFactor
        }
    }
}
