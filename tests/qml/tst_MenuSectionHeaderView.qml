import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.XATheme 1.0
import "qrc:/QMLUI/Map/DeckViews"
import "."

// The Focus column's section header: its hover label, its click and the swipe that hides the deck.
Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: headerComponent
        MenuSectionHeaderView {
            width: 260
            height: 30
            itemLabel: "REVIEW"
            fontColor: "#424242"
            sectionHeaderFont: XATheme.lightFont(11)
            sectionHeaderActionFont: XATheme.lightFont(11)
        }
    }
    SignalSpy { id: triggered; signalName: "actionTriggered" }

    // A deck list's title row in its row Loader, which hands it its values by name.
    Component {
        id: gridHeaderHost
        Loader {
            width: 260
            height: 26 * pixelScaleFactor
            property real pixelScaleFactor: 1.0
            property color backgroundColor: "#33ffffff"
            property string itemLabel: "TOMORROW"
            property color fontColor: "#424242"
            property font sectionHeaderFont: XATheme.lightFont(11 * pixelScaleFactor)
            property int sectionHeaderFontRenderType: XATheme.uiFeatureRenderStyle
            property string sectionHeaderLeftInset: "" + 12 * pixelScaleFactor
            property string sectionHeaderBottomInset: "" + 2 * pixelScaleFactor
            source: "qrc:/QMLUI/Map/DeckViews/MenuGridSectionHeaderView.qml"
        }
    }

    TestCase {
        name: "MenuSectionHeaderView"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
        }

        function make(properties) {
            var header = createTemporaryObject(headerComponent, scene, properties || {})
            triggered.target = header
            tryVerify(function() { return Harness.exposed(header) })
            return header
        }

        function test_actionLabelShowsOnHover_data() {
            return [
                { tag: "desktop", platform: "windows", label: "More", idle: false, hover: true },
                { tag: "desktop without a label", platform: "windows", label: "", idle: false, hover: false },
                { tag: "touch", platform: "ios", label: "More", idle: true, hover: true },
            ]
        }

        function test_actionLabelShowsOnHover(data) {
            Harness.setPlatformName(data.platform)
            var header = make({ actionLabel: data.label })
            var action = findChild(header, "actionLabel")
            mouseMove(scene, 390, 190)
            compare(action.visible, data.idle)
            mouseMove(header, 100, 15)
            mouseMove(header, 110, 15)
            compare(action.visible, data.hover)
            mouseMove(scene, 390, 190)
            compare(action.visible, data.idle)
        }

        // The deck's "REVIEW" header flips its section on every click, label or not.
        function test_clickTogglesTheReviewSection() {
            var header = make()
            var deck = Qt.createQmlObject("import QtQml 2.12; QtObject { property bool reviewSectionExpanded }", header)
            header.actionTriggered.connect(function() { deck.reviewSectionExpanded = !deck.reviewSectionExpanded })
            header.actionLabel = Qt.binding(function() { return deck.reviewSectionExpanded ? "Less" : "More" })
            mouseClick(header, 100, 15)
            compare(triggered.count, 1)
            compare(header.actionLabel, "Less")
            mouseClick(header, 240, 15)
            compare(header.actionLabel, "More")
            compare(Harness.calls("QtHandler"), [])
        }

        function test_horizontalWheelHidesTheDeck_data() {
            return [
                { tag: "-16", dx: -16, hides: true },
                { tag: "-15", dx: -15, hides: false },
                { tag: "+16", dx: 16, hides: false },
            ]
        }

        function test_horizontalWheelHidesTheDeck(data) {
            var header = make()
            mouseWheel(header, 100, 15, data.dx, 0)
            compare(Harness.calls("QtHandler.setProjectDockVisible"), data.hides ? [[false]] : [])
            compare(triggered.count, 0)
        }

        function test_dragAcross_data() {
            return [
                { tag: "desktop", platform: "windows", dx: 60, hides: false },
                { tag: "touch right", platform: "android", dx: 60, hides: true },
                { tag: "touch left", platform: "ios", dx: -60, hides: true },
                { tag: "touch short", platform: "ios", dx: 30, hides: false },
            ]
        }

        function test_dragAcross(data) {
            Harness.setPlatformName(data.platform)
            var header = make()
            mousePress(header, 120, 15)
            mouseMove(header, 120 + data.dx / 2, 15)
            mouseMove(header, 120 + data.dx, 15)
            mouseRelease(header, 120 + data.dx, 15)
            compare(Harness.calls("QtHandler.setProjectDockVisible").length, data.hides ? 1 : 0)
        }

        function test_layout_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_layout(data) {
            var s = data.scale
            var header = make({ pixelScaleFactor: s, width: 260 * s, height: 30 * s, actionLabel: "More" })
            var title = findChild(header, "title")
            compare(title.x, 8 * s)
            compare(title.y + title.height, header.height - 2 * s)
            var action = findChild(header, "actionLabel")
            compare(action.x + action.width, header.width - 8 * s)
            verify(Qt.colorEqual(header.color, "transparent"))
            header.verifyAccessoryButtonsAfterSwipe()
            compare(Harness.calls("QtHandler"), [])
        }

        function test_gridHeaderRow_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        // The row's own scale stays 1 (it hides the Loader's), so only the insets follow the deck.
        function test_gridHeaderRow(data) {
            var host = createTemporaryObject(gridHeaderHost, scene, { pixelScaleFactor: data.scale })
            tryCompare(host, "status", Loader.Ready)
            var row = host.item
            var title = findChild(row, "title")
            compare(row.pixelScaleFactor, 1)
            verify(Qt.colorEqual(row.color, "#33ffffff"))
            compare(title.text, "TOMORROW")
            compare(title.x, 12 * data.scale)
            compare(title.y + title.height, row.height - 2 * data.scale)
            compare(title.anchors.verticalCenterOffset, 2)
            row.verifyAccessoryButtonsAfterSwipe()
            mouseClick(row, 100, 10)
            compare(Harness.calls("QtHandler"), [])
        }
    }
}
