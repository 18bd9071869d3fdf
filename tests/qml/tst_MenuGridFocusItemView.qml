import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.XATheme 1.0
import "."

// The flat focus row of a deck list, in a row Loader that hands it its values by name.
Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: hostComponent
        Loader {
            width: 260
            height: 38 * pixelScaleFactor
            property string itemUID: "INTERNAL REVIEW FLAGGED"
            property string itemLabel: "Review Flagged"
            property int itemCount: 0
            property string itemIconPath: "qrc:/ISB/icons/Icon Set Black/isbReviewFlagged.png"
            property string itemIconPathSelected: "qrc:/ISB/icons/Icon Set White/isbReviewFlaggedWhite.png"
            property int colorMarker: 0
            property string currentSelectionUID: ""
            property color selectionBackgroundColor: "#0068d8"
            property color fontColor: "#424242"
            property color selectionFontColor: "white"
            property int fontRenderType: XATheme.uiFeatureRenderStyle
            property font itemFont: XATheme.lightFont(14 * pixelScaleFactor)
            property font itemCounterFont: XATheme.lightFont(9 * pixelScaleFactor)
            property real pixelScaleFactor: 1.0
            source: "qrc:/QMLUI/Map/DeckViews/MenuGridFocusItemView.qml"
        }
    }

    TestCase {
        name: "MenuGridFocusItemView"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var host = createTemporaryObject(hostComponent, scene, properties || {})
            tryCompare(host, "status", Loader.Ready)
            tryVerify(function() { return Harness.exposed(host.item) })
            return host
        }

        function test_markerColours_data() {
            return [
                { tag: "none", index: 0, visible: false },
                { tag: "1", index: 1, visible: true, colour: "#ffff9c" },
                { tag: "2", index: 2, visible: true, colour: "#ff2b36" },
                { tag: "5", index: 5, visible: true, colour: "#56b1ff" },
                { tag: "7", index: 7, visible: true, colour: "#d37fff" },
                { tag: "8 is transparent", index: 8, visible: true, colour: "transparent" },
            ]
        }

        function test_markerColours(data) {
            var host = make({ colorMarker: data.index })
            var marker = findChild(host.item, "colorMarker")
            compare(marker.visible, data.visible)
            if (data.visible)
                verify(Qt.colorEqual(marker.color, data.colour), "" + marker.color)
        }

        function test_layout_data() {
            return [
                { tag: "s1 no count", scale: 1, count: 0, pill: false },
                { tag: "s1 negative count", scale: 1, count: -1, pill: false },
                { tag: "s1 big count", scale: 1, count: 1234, pill: true },
                { tag: "s2", scale: 2, count: 3, pill: true, marker: 2 },
            ]
        }

        function test_layout(data) {
            var s = data.scale
            var host = make({ pixelScaleFactor: s, itemCount: data.count, colorMarker: data.marker || 0 })
            var row = host.item
            var icon = findChild(row, "icon")
            var label = findChild(row, "label")
            var pill = findChild(row, "counterFrame")
            compare(icon.width, 24 * s)
            compare(label.x, 28 * s)
            compare(label.x + label.width, row.width - 12 * s)
            verify(label.clip)
            compare(pill.visible, data.pill)
            if (data.pill) {
                compare(pill.width, 32 * s)
                compare(pill.radius, 3 * s)
                compare(pill.x + pill.width, label.width)
                compare(findChild(row, "counterLabel").text, "" + data.count)
            }
            if (data.marker) {
                var marker = findChild(row, "colorMarker")
                compare(marker.width, 3 * s)
                compare(marker.y, 4 * s)
            }
        }

        function test_selectionFollowsTheDeck() {
            var host = make({ itemCount: 2 })
            var row = host.item
            var label = findChild(row, "label")
            verify(Qt.colorEqual(row.color, "transparent"))
            host.currentSelectionUID = "INTERNAL REVIEW FLAGGED"
            verify(Qt.colorEqual(row.color, "#0068d8"))
            verify(Qt.colorEqual(label.color, "white"))
            verify(Qt.colorEqual(findChild(row, "counterLabel").color, "white"))
            compare(findChild(row, "icon").source, host.itemIconPathSelected)
            host.currentSelectionUID = "GLOBAL INBOX"
            verify(Qt.colorEqual(row.color, "transparent"))
            verify(Qt.colorEqual(label.color, "#424242"))
            compare(findChild(row, "icon").source, host.itemIconPath)
        }

        // Only a left click on the label area selects; the icon and the right margin are outside.
        function test_clickArea_data() {
            return [
                { tag: "label", x: 100, button: Qt.LeftButton, calls: [["INTERNAL REVIEW FLAGGED"]] },
                { tag: "icon", x: 10, button: Qt.LeftButton, calls: [] },
                { tag: "right margin", x: 254, button: Qt.LeftButton, calls: [] },
                { tag: "right button", x: 100, button: Qt.RightButton, calls: [] },
            ]
        }

        function test_clickArea(data) {
            var host = make()
            mouseClick(host.item, data.x, 19, data.button)
            compare(Harness.calls("QtHandler.projectSelectionChanged"), data.calls)
        }

        function test_deckCallsDoNothing() {
            var host = make()
            host.item.verifyAccessoryButtonsAfterSwipe()
            host.item.hideAccessoryButtons()
            host.item.showRightAccessoryButton()
            compare(Harness.calls("QtHandler"), [])
        }
    }
}
