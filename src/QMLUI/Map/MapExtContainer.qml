import QtQuick 2.15

// The root of the map scene. The heavy panels are created ahead of their first use by the
// preload functions that the main window controller calls after the window is on screen.
Item {
    id: mapLayoutItem
    objectName: "mapLayoutItem"

    property real pixelScaleFactor: typeof qtPixelScaleFactor !== "undefined" ? qtPixelScaleFactor : 1
    property color windowTitleBarColor: "#f7f7f7"

    signal updateWindowTitleBarRequested()

    onWindowTitleBarColorChanged: {
        console.debug("MapExtContainer windowTitleBarColor " + windowTitleBarColor)
        updateWindowTitleBarRequested()
    }

    function handleBackButtonPressed() {
        return false
    }

    function hideAllPicker() {
        console.debug("MapExtContainer hideAllPicker")
    }
    function preloadInspector() { taskInspectorLoader_.active = true }
    function preloadProjectInspector() { projectInspectorLoader_.active = true }
    function preloadContextInspector() { contextInspectorLoader_.active = true }
    function preloadDashboardInspector() { dashboardInspectorLoader_.active = true }
    function preloadRibbonBackstage() { ribbonBackstageLoader_.active = true }
    function initSideBarRight(visible) {
        console.debug("MapExtContainer initSideBarRight", visible)
    }
    function loadHelpOverlay() {
        console.debug("MapExtContainer loadHelpOverlay")
    }

    Rectangle {
        anchors.fill: parent
        color: "#f7f7f7"
    }

    Component {
        id: panelPlaceholder_
        Item { visible: false }
    }
    Loader { id: taskInspectorLoader_; objectName: "taskInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
    Loader { id: projectInspectorLoader_; objectName: "projectInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
    Loader { id: contextInspectorLoader_; objectName: "contextInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
    Loader { id: dashboardInspectorLoader_; objectName: "dashboardInspectorLoader_"; active: false; sourceComponent: panelPlaceholder_ }
    Loader { id: ribbonBackstageLoader_; objectName: "ribbonBackstageLoader_"; active: false; sourceComponent: panelPlaceholder_ }
}
