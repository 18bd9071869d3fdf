import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/DeckViews"

// The calendar deck: the notice while the integration is off, the list of days and entries, the
// rows by level, the model as the map view controller publishes it and the bottom bar.
Item {
    id: scene
    width: 560
    height: 680

    // The placeholder the map view controller publishes before the scene is set up.
    property var calendarSelectionModel: 0

    ListModel {
        id: days
        ListElement { uid: "INTERNAL REVIEW TODAY"; name: "14 TODAY"; subtitle: ""; level: -2; day: 14; month: "DECEMBER"; weekday: "MONDAY"; realColorMarker: "" }
        ListElement { uid: "AAMkADAwATM0MDAAMS1"; name: "Dentist"; subtitle: "09:00 - 10:00"; level: 0; day: 14; month: "DECEMBER"; weekday: "MONDAY"; realColorMarker: "#4d9adf" }
        ListElement { uid: "INTERNAL REVIEW TOMORROW"; name: "15 TOMORROW"; subtitle: ""; level: -2; day: 15; month: "DECEMBER"; weekday: "TUESDAY"; realColorMarker: "" }
        ListElement { uid: "GLOBAL-looking entry"; name: "Review"; subtitle: "All Day"; level: 0; day: 15; month: "DECEMBER"; weekday: "TUESDAY"; realColorMarker: "" }
        ListElement { uid: "internal lower case"; name: "Call"; subtitle: "14:00"; level: 0; day: 15; month: "DECEMBER"; weekday: "TUESDAY"; realColorMarker: "" }
        ListElement { uid: "INTERNAL REVIEW FAILURE"; name: "Calendar disabled."; subtitle: ""; level: -3; day: 0; month: ""; weekday: ""; realColorMarker: "" }
    }
    ListModel { id: later }

    Component {
        id: deckComponent
        CalendarGridView {
            width: 300
            height: 520
            desktopStyle: true
            uiStyle: 0
            uiSize: 1
        }
    }

    TestCase {
        name: "CalendarGridView"
        when: windowShown

        property var deck: null

        function init() {
            Harness.reset()
            later.clear()
            scene.calendarSelectionModel = 0
        }

        function cleanup() {
            deck = null
        }

        function makeDeck(properties) {
            deck = createTemporaryObject(deckComponent, scene, properties || {})
            tryVerify(function() { return Harness.settled(deck) })
            return deck
        }

        function list() {
            return findChild(deck, "root")
        }

        function rowAt(index) {
            var view = list()
            view.forceLayout()
            view.positionViewAtIndex(index, ListView.Contain)
            return view.itemAtIndex(index)
        }

        function test_noticeOrList() {
            scene.calendarSelectionModel = days
            makeDeck()
            var notice = findChild(deck, "integration_disabled_frame_")
            var area = findChild(deck, "rootScrollViewBackground")
            var bar = findChild(deck, "menuDeckBottomBar")
            verify(notice.visible)
            compare(area.visible, false)
            compare(notice.y, 0)
            compare(notice.y + notice.height, bar.y)
            compare(findChild(deck, "integration_disabled_label_").text,
                    "Calendar integration disabled. Click to change settings.")
            deck.globalEventStoreEnabled = true
            compare(notice.visible, false)
            verify(area.visible)
            compare(list().count, days.count)
            // The switch shows the list as it is: no rebuild of the model.
            compare(Harness.calls("QtHandler.reloadCalendar").length, 0)
            // The bottom bar stays in both states.
            verify(bar.visible)
        }

        function test_noticeLeadsToTheSettings() {
            makeDeck()
            var asked = 0
            deck.showBackstage.connect(function() { ++asked })
            var frame = findChild(deck, "integration_disabled_frame_")
            var marker = findChild(deck, "integration_disbabled_hover_marker_")
            mouseMove(frame, 4, 4)
            verify(Qt.colorEqual(marker.color, "#10000000"))
            // Inside the frame but outside the marker nothing happens.
            mouseClick(frame, frame.width / 2, 4)
            compare(asked, 0)
            mouseClick(marker, marker.width / 2, marker.height / 2)
            compare(asked, 1)
            verify(Qt.colorEqual(marker.color, "transparent"))
            compare(Harness.calls("QtHandler").length, 0)
        }

        function test_touchNotice() {
            Harness.setPlatformName("ios")
            makeDeck()
            compare(findChild(deck, "integration_disabled_label_").text,
                    "Calendar integration disabled. Tap to change settings.")
            compare(findChild(deck, "menuDeckBottomBar").height, 43)
        }

        function test_rowsByLevel_data() {
            return [ { tag: "day", index: 0, file: "CalendarGridSectionHeaderView.qml", editable: false },
                     { tag: "entry", index: 1, file: "CalendarGridItemView.qml", editable: true },
                     { tag: "entry whose uid starts like a view key", index: 3, file: "CalendarGridItemView.qml", editable: true },
                     { tag: "lower case view word", index: 4, file: "CalendarGridItemView.qml", editable: true },
                     { tag: "failure row", index: 5, file: "CalendarGridItemView.qml", editable: false } ]
        }

        function test_rowsByLevel(data) {
            scene.calendarSelectionModel = days
            makeDeck({ globalEventStoreEnabled: true })
            var row = rowAt(data.index)
            var cell = findChild(row, "actionCell")
            verify(String(cell.source).endsWith("/DeckViews/" + data.file), String(cell.source))
            compare(cell.status, Loader.Ready)
            compare(row.height, 38)
            compare(cell.item.height, 38)
            // Only uids that begin with the exact words GLOBAL or INTERNAL are view keys.
            var uid = days.get(data.index).uid
            compare(cell.itemIsEditable, uid.indexOf("GLOBAL") !== 0 && uid.indexOf("INTERNAL") !== 0)
            compare(cell.itemIsSelected, false)
            compare(cell.showHeaderTopDivisionLine, false)
            compare(cell.showHeaderBottomDivisionLine, false)
        }

        function test_firstRowNeverDrawsATopLine() {
            scene.calendarSelectionModel = days
            makeDeck({ globalEventStoreEnabled: true, showHeaderTopDivisionLine: true })
            compare(findChild(rowAt(0), "actionCell").showHeaderTopDivisionLine, false)
            compare(findChild(rowAt(2), "actionCell").showHeaderTopDivisionLine, true)
        }

        // A model published before its first fill shows its rows once they come.
        function test_modelPublishedEmptyThenFilled() {
            makeDeck({ globalEventStoreEnabled: true })
            compare(list().model, undefined)
            scene.calendarSelectionModel = later
            compare(list().count, 0)
            later.append({ uid: "INTERNAL REVIEW TODAY", name: "14 TODAY", subtitle: "", level: -2, day: 14,
                           month: "DECEMBER", weekday: "MONDAY", realColorMarker: "" })
            later.append({ uid: "E1", name: "Dentist", subtitle: "09:00 - 10:00", level: 0, day: 14,
                           month: "DECEMBER", weekday: "MONDAY", realColorMarker: "" })
            compare(list().count, 2)
            verify(String(findChild(rowAt(1), "actionCell").source).endsWith("CalendarGridItemView.qml"))
        }

        function test_bottomBar_data() {
            return [ { tag: "calendar program", button: "info_button_", area: "info_ma_", call: "QtHandler.showEventInCalendar" },
                     { tag: "reload", button: "reload_button_", area: "reload_ma_", call: "QtHandler.reloadCalendar" } ]
        }

        function test_bottomBar(data) {
            makeDeck()
            var button = findChild(deck, data.button)
            var bar = findChild(deck, "menuDeckBottomBar")
            compare(bar.height, 35)
            compare(button.width, 32)
            mousePress(button, 16, 16)
            compare(button.scale, 1.2)
            mouseRelease(button, 16, 16)
            compare(button.scale, 1.0)
            compare(Harness.calls(data.call), [[]])
            compare(Harness.calls("QtHandler").length, 1)
        }

        function test_sizesAndImages_data() {
            return [ { tag: "small s1", size: 0, desktop: true, scale: 1, itemHeight: 28, itemFont: 12, header: 10, hidpi: "" },
                     { tag: "medium s1.5", size: 1, desktop: true, scale: 1.5, itemHeight: 57, itemFont: 21, header: 16, hidpi: "" },
                     { tag: "large s2", size: 2, desktop: true, scale: 2, itemHeight: 88, itemFont: 34, header: 24, hidpi: "@2x" },
                     { tag: "other size, not desktop", size: 7, desktop: false, scale: 1, itemHeight: 48, itemFont: 17, header: 14, hidpi: "" } ]
        }

        function test_sizesAndImages(data) {
            makeDeck({ uiSize: data.size, desktopStyle: data.desktop, pixelScaleFactor: data.scale })
            compare(deck.itemHeight, data.itemHeight)
            compare(deck.itemFontSize, data.itemFont)
            compare(deck.sectionHeaderFontSize, data.header)
            compare(deck.sectionHeaderTagFontSize, 2 * data.header)
            compare(deck.hidpi, data.hidpi)
            var info = findChild(findChild(deck, "info_button_"), "image")
            compare(String(info.source), "qrc:/ISB/icons/Icon Set Black/isbCal18px" + data.hidpi + ".png")
            compare(info.status, Image.Ready)
            compare(info.width, 18 * data.scale)
            compare(findChild(findChild(deck, "reload_button_"), "image").status, Image.Ready)
        }

        function test_styles_data() {
            return [ { tag: "light", style: 0, white: false, footer: "white", font: "#202020" },
                     { tag: "dark", style: 1, white: true, footer: "#202020", font: "white" },
                     { tag: "modern", style: 3, white: false, footer: "#ececec", font: "#202020" },
                     { tag: "before the settings apply", style: -1, white: false, footer: "transparent", font: "#202020" } ]
        }

        function test_styles(data) {
            makeDeck({ uiStyle: data.style })
            compare(deck.markerIsWhite, data.white)
            verify(Qt.colorEqual(deck.footerBackgroundColor, data.footer), String(deck.footerBackgroundColor))
            verify(Qt.colorEqual(deck.fontColor, data.font))
            compare(findChild(findChild(deck, "reload_button_"), "image").status, Image.Ready)
        }

        // On the touch platforms a top bar names the deck and closes it.
        function test_touchTopBar() {
            Harness.setPlatformName("android")
            makeDeck({ showTopBar: true, topBarHeight: 56 })
            var bar = findChild(deck, "menu_header_tabBar_")
            verify(bar.visible)
            compare(findChild(deck, "integration_disabled_frame_").y, 56)
            var arrow = findChild(deck, "navigationBarRightButton")
            compare(String(arrow.source), "qrc:/QMLUI/Map/pics/RightArrowWhite.png")
            compare(arrow.status, Image.Ready)
            mouseClick(bar, 20, 20)
            compare(Harness.calls("QtHandler.toggleSideBarRightTriggered"), [[]])
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            scene.calendarSelectionModel = days
            for (var style of [0, 1]) {
                for (var on of [true, false]) {
                    var shown = deckComponent.createObject(scene, { uiStyle: style, pixelScaleFactor: data.scale,
                                                                    width: 260 * data.scale, height: 320 * data.scale,
                                                                    globalEventStoreEnabled: on,
                                                                    backgroundColor: style === 1 ? "#252525" : "white" })
                    deck = shown
                    tryVerify(function() { return Harness.settled(shown) })
                    Harness.grab(shown, "CalendarGridView-style" + style + (on ? "-list" : "-notice") + "-s" + data.scale)
                    shown.destroy()
                    wait(0)
                }
            }
        }
    }
}
