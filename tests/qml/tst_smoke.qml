import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// Every QML file of the program loads and builds under the program's context properties (recording
// doubles for the native objects) without a single warning.
Item {
    id: host
    width: 800
    height: 600

    // Names some controls take from the file that places them.
    property real pixelScaleFactor: 1.0
    // The map container's text render type and drop mode, which the library deck reads.
    property int fontRenderType: 0
    property bool acceptDrop: true
    property color dateSelectorTextColor: "white"
    property color textColor: "white"
    property int buttonRadius: 0
    function doOp(opcode, operation) {}
    property font labelFont: Qt.font({ pixelSize: 12 })
    property color markerActiveColor: "#4d9ade"
    property color activatedTextColor: "black"
    Text { id: footerLabel }
    Item {
        id: mapLayoutItem
        property real pixelScaleFactor: 1.0
        // What the scene's panels made on first use take from it.
        property int fontRenderType: 0
        property bool inspectorDarkUIStyle: false
        property int layoutFontBaseSize: 13
        property bool desktopStyle: true
        property bool filterBarDarkUIStyle: false
    }
    property string platformOS_: "windows"
    property bool mobileOS_: false
    Item { id: menu_content_; property int uiStyle: 0; property real slideInAdjustX: 0 }
    Item { id: mapExtActionBar; property real uiStyleButtonInset: 0; property real uiStyleButtonWidth: 0 }
    Item { id: helpOverlayLoader_; property string helpText: "" }
    // What the calendar deck and the side bar's filter bar take from the container.
    property bool desktopOS_: true
    property real deckHeaderHeight_: 0
    property color filterBarExpandedBackgroundColor: "white"
    Item {
        id: mapExtTopBar
        property bool showCompact: false
        property color backgroundColor: "white"
        property color labelColor: "black"
        property bool darkColorMode: false
    }
    Item { id: calendar_content_; property bool globalEventStoreEnabled: false; property int uiStyle: 0; property int uiSize: 0 }
    Item { id: mapSideBarLeft; property bool isExpandable: true; property int sideBarButtonType: 0 }
    property real taskDetailsPickerX: 0
    function getTopForReview() { return 0 }
    function getTopForTimeline() { return 0 }
    function getTopForContext(contextType) { return 0 }
    function getTopForSecurity() { return 0 }
    function getTopForProject() { return 0 }
    function getInspectorLabelLineHeight() { return 0 }
    // The delegate context of an attachment list.
    property int index: 0
    property var modelData: ({ uid: "A1", url: "https://example.org/a", name: "Web Link" })
    Item { id: attachmentGrid; property int currentIndex: 0 }
    // The delegate context of a filter bar bucket, and the container's drop mode.
    property string title: "Today"
    property string action: "DAY"
    property bool smallDisplaySize: false
    property int number: 3
    property var start: new Date()
    property var end: new Date()
    property int duration: -1
    property int durationEnd: -1
    property bool marker: false
    Item { id: filterBarListView; property int currentIndex: 0 }
    // The delegate of the inspector's progress history, and the inspector's look.
    property string stepDTS: "05/03/2030 09:00"
    property string stepProgressPercent: "40"
    property string stepProcessedBy: "ann@example.org"
    property string stepResults: "Boiler checked"
    property font labelDetailsFont: Qt.font({ pixelSize: 12 })
    property font labelInfoFont: Qt.font({ pixelSize: 10 })
    property color deactivatedTextColor: "#9a9a9a"
    property color deactivatedTextSubtitleColor: "#444444"
    property color divisionLineColor: "#c8c7cc"
    property int _globalFontRenderType: Text.QtRendering

    // Files whose view is not the main window's: the scene that publishes their context.
    readonly property var scenes: ({
        "QMLUI/AIQuickAddInspector.qml": "quickAdd",
        "QMLUI/AICollectionDetailsInspector.qml": "collectionDetails",
        "QMLUI/AlertViewer.qml": "alert",
        "QMLUI/AICalendarPicker.qml": "calendarPicker",
        "QMLUI/AICloudActivity.qml": "cloudActivity",
        "QMLUI/AICloudActivityMemberBrowserDelegate.qml": "cloudActivity",
        "QMLUI/AIScopePicker.qml": "scopePicker",
        "QMLUI/AIProgressPicker.qml": "progressPicker",
        "QMLUI/AIGoogleImport.qml": "googleImport",
        "QMLUI/AIAttachmentsPreview.qml": "attachmentsPreview",
        "QMLUI/Map/ItemViewBasic.qml": "mapNode",
        "QMLUI/Map/ItemViewTree.qml": "mapNode"
    })

    // Row views of the library deck read what the deck's row Loader declares.
    readonly property var hosts: ({
        "QMLUI/Map/DeckViews/MenuGridItemView.qml": true,
        "QMLUI/Map/DeckViews/MenuGridFocusItemView.qml": true,
        "QMLUI/Map/DeckViews/MenuGridSectionHeaderView.qml": true,
        "QMLUI/Map/DeckViews/CalendarGridItemView.qml": true
    })
    Component { id: deckRowHost; DeckRowHost {} }
    // The calendar deck's rows, each in the host that places it.
    readonly property var calendarHosts: ({
        "QMLUI/Map/DeckViews/CalendarGridItemView.qml": "deck",
        "QMLUI/Map/DeckViews/CalendarGridSectionHeaderView.qml": "calendar"
    })
    Component { id: calendarRowHost; CalendarRowHost {} }

    TestCase {
        name: "Smoke"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function test_load_data() {
            return Harness.qmlFiles().map(function(url) { return { tag: url.replace("qrc:/", ""), url: url } })
        }

        function test_load(data) {
            Harness.useScene(scenes[data.tag] || "main")
            if (hosts[data.tag] || calendarHosts[data.tag]) {
                var row = (calendarHosts[data.tag] === "calendar" ? calendarRowHost : deckRowHost).createObject(host, { source: data.url })
                compare(row.status, Loader.Ready, data.url)
                wait(0)
                row.destroy()
                return
            }
            var component = Qt.createComponent(data.url)
            compare(component.status, Component.Ready, component.errorString())
            var object = component.createObject(host)
            verify(object !== null, data.url)
            // Pop-overs the scene makes after start are made here as well, so their bindings load too.
            if (typeof object.latePickerLoaders_ === "function") {
                object.latePickerLoaders_().forEach(function(loader) {
                    object.makeLatePicker_(loader)
                    compare(loader.status, Loader.Ready, loader.objectName)
                })
            }
            wait(0)
            object.destroy()
        }
    }
}
