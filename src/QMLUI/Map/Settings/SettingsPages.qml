import QtQuick 2.8

// The eight settings pages of both settings hosts, stacked on one area; the page of the selected
// section shows. A section whose page is not part of the program has an empty slot.
Item {
    id: settingsPages

    property real pixelScaleFactor: 1.0
    property color backButtonBackgroundColor: "transparent"
    property bool backButtonDarkTheme: true
    property bool displayBackButton: true
    property bool autoLayoutEnabled: true
    property bool wideLayoutMode: true
    // The width of the host's column: what a page slides by, read by the pages under this name.
    property int navLayoutWidth: 0
    property int selectedButton: 0

    // Key, number, title and page of each section, in the order of the backstage's buttons.
    readonly property var sections: [
        { key: "GENERAL", number: 1, title: qsTr("General"), page: "SettingsPanelGeneral.qml" },
        { key: "LIBRARY", number: 3, title: qsTr("Library"), page: "SettingsPanelLibrary.qml" },
        { key: "TASKLIST", number: 2, title: qsTr("Task List"), page: "SettingsPanelTasklist.qml" },
        { key: "INTEGRATION", number: 11, title: qsTr("Integration"), page: "SettingsPanelIntegration.qml" },
        { key: "REVIEW", number: 4, title: qsTr("Review"), page: "SettingsPanelReview.qml" },
        { key: "STORAGE", number: 5, title: qsTr("Storage"), page: "SettingsPanelStorage.qml" },
        { key: "NETWORK", number: 6, title: qsTr("Network"), page: "SettingsPanelNetwork.qml" },
        { key: "SECURITY", number: 9, title: qsTr("Security"), page: "SettingsPanelSecurity.qml" }
    ]

    // The page that selectedButton shows closed itself: the host deselects it.
    signal pageClosed()

    // 0 for a key that names no section; keys are compared exactly.
    function sectionNumber(key) {
        for (var i = 0; i < sections.length; ++i) {
            if (sections[i].key === key)
                return sections[i].number
        }
        return 0
    }
    function page(number) {
        for (var i = 0; i < slots_.count; ++i) {
            if (sections[i].number === number)
                return slots_.itemAt(i).item
        }
        return null
    }
    // The Integration page's calendar preview reads its setting again, shown or not.
    function reloadSettingsForCalendar() {
        var integration = page(11)
        if (integration && typeof integration.reloadSettings === "function")
            integration.reloadSettings()
    }

    Repeater {
        id: slots_
        model: settingsPages.sections

        Loader {
            id: slot
            objectName: "settingsPageSlot" + modelData.number
            anchors.fill: parent
            visible: settingsPages.selectedButton === modelData.number
            source: modelData.page
            onLoaded: item.anchors.fill = slot

            Binding { target: slot.item; property: "pixelScaleFactor"; value: settingsPages.pixelScaleFactor }
            Binding { target: slot.item; property: "backButtonBackgroundColor"; value: settingsPages.backButtonBackgroundColor }
            Binding { target: slot.item; property: "backButtonDarkTheme"; value: settingsPages.backButtonDarkTheme }
            Binding { target: slot.item; property: "displayBackButton"; value: settingsPages.displayBackButton }
            Binding { target: slot.item; property: "autoLayoutEnabled"; value: settingsPages.autoLayoutEnabled }
            Binding { target: slot.item; property: "wideLayoutMode"; value: settingsPages.wideLayoutMode }
            Binding { target: slot.item; property: "backButtonLabel"; value: modelData.title }
            Connections {
                target: slot.item
                function onHideBackstage() {
                    // A page that slid out because another section was chosen closes nothing.
                    if (settingsPages.selectedButton === modelData.number)
                        settingsPages.pageClosed()
                }
            }
        }
    }
}
