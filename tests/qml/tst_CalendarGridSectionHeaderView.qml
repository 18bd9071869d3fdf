import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/DeckViews"

// The day header as the calendar deck loads it: texts, fonts and lines from the deck's values;
// a click on it does nothing.
Item {
    id: scene
    width: 400
    height: 300

    property var calendarSelectionModel: days

    ListModel {
        id: days
        ListElement { uid: "INTERNAL REVIEW TODAY"; name: "7 TODAY"; subtitle: ""; level: -2; day: 7; month: "SEPTEMBER"; weekday: "WEDNESDAY"; realColorMarker: "" }
        ListElement { uid: "INTERNAL REVIEW TOMORROW"; name: "8 TOMORROW"; subtitle: ""; level: -2; day: 8; month: "SEPTEMBER"; weekday: "THURSDAY"; realColorMarker: "" }
    }

    Component {
        id: deckComponent
        CalendarGridView {
            width: 160
            height: 260
            desktopStyle: true
            globalEventStoreEnabled: true
            uiStyle: 0
            uiSize: 1
        }
    }

    TestCase {
        name: "CalendarGridSectionHeaderView"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function header(deck, index) {
            var view = findChild(deck, "root")
            view.forceLayout()
            return findChild(view.itemAtIndex(index), "actionCell").item
        }

        function test_textsAndSizes_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_textsAndSizes(data) {
            var deck = createTemporaryObject(deckComponent, scene, { pixelScaleFactor: data.scale, width: 160 * data.scale })
            tryVerify(function() { return Harness.settled(deck) })
            var row = header(deck, 0)
            var day = findChild(row, "header_day_")
            var month = findChild(row, "month")
            var weekday = findChild(row, "weekday")
            compare(row.height, 38 * data.scale)
            compare(day.text, "7")
            compare(month.text, "SEPTEMBER")
            compare(weekday.text, "WEDNESDAY")
            compare(day.font.pixelSize, 22 * data.scale)
            compare(month.font.pixelSize, 11 * data.scale)
            compare(weekday.font.pixelSize, 11 * data.scale)
            compare(day.x, 4 * data.scale)
            compare(day.width, 32 * data.scale)
            compare(month.x, day.x + day.width + 4 * data.scale)
            // Two half-high lines that overlap in the middle.
            compare(month.height, row.height / 2)
            compare(month.y + month.height - weekday.y, 4 * data.scale)
            verify(Qt.colorEqual(row.color, deck.sectionHeaderBackgroundColor))
            // Long names are cut at the edge, never wrapped.
            for (var text of [day, month, weekday]) {
                verify(text.clip)
                compare(text.wrapMode, Text.NoWrap)
                compare(text.textFormat, Text.PlainText)
            }
        }

        function test_linesFollowTheDeck() {
            var deck = createTemporaryObject(deckComponent, scene)
            tryVerify(function() { return Harness.settled(deck) })
            compare(findChild(header(deck, 0), "topLine").visible, false)
            compare(findChild(header(deck, 1), "topLine").visible, false)
            compare(findChild(header(deck, 1), "bottomLine").visible, false)
            deck.showHeaderTopDivisionLine = true
            deck.showHeaderBottomDivisionLine = true
            // The first row keeps its top line hidden.
            compare(findChild(header(deck, 0), "topLine").visible, false)
            compare(findChild(header(deck, 1), "topLine").visible, true)
            compare(findChild(header(deck, 0), "bottomLine").visible, true)
        }

        function test_clicksDoNothing() {
            var deck = createTemporaryObject(deckComponent, scene)
            tryVerify(function() { return Harness.settled(deck) })
            var row = header(deck, 1)
            mouseClick(row, row.width / 2, row.height / 2)
            mouseDoubleClickSequence(row, row.width / 2, row.height / 2)
            compare(Harness.calls("QtHandler").length, 0)
            compare(findChild(deck, "root").currentIndex, 0)
        }
    }
}
