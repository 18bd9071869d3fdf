import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The first-run overlay: the tile row, its centring and arrows, the shade that swallows input, and
// Close ending the first-run mode. Also the feature tile on its own.
Item {
    id: scene
    width: 1400
    height: 800

    // Names the overlay takes from the map container.
    property color floatingActionButtonColor: "#4167c7"
    property color floatingActionButtonLightColor: "#6086e6"
    Item { id: mapLayoutItem; height: 700 }

    property int pressesBelow: 0
    property int wheelsBelow: 0
    MouseArea {
        anchors.fill: parent
        onPressed: scene.pressesBelow++
        onWheel: scene.wheelsBelow++
    }

    Component {
        id: hostComponent
        Item {
            property alias overlay: overlay
            MapExtFirstRunOverlay { id: overlay }
        }
    }
    Component {
        id: tileComponent
        MapExtIntroTagFrame {}
    }

    TestCase {
        name: "MapExtFirstRunOverlay"
        when: windowShown

        function init() {
            Harness.reset()
            scene.pressesBelow = 0
            scene.wheelsBelow = 0
        }

        // As the container does: loaded, then scale, then the layout mode. The row is laid out at
        // the next polish; tiles counts the tiles the platform shows.
        function make(scale, wide, width, tiles) {
            // Tall enough for the row at this scale: a shorter map draws it smaller.
            var host = createTemporaryObject(hostComponent, scene, { width: width, height: Math.max(760, 520 * scale) })
            host.overlay.pixelScaleFactor = scale
            host.overlay.wideLayoutMode = wide
            var n = tiles || 7
            tryCompare(view(host), "contentWidth", (2 * (wide ? 48 : 12) + n * 268 + (n + 1) * 12) * scale)
            tryVerify(function() { return Harness.settled(host.overlay) })
            return host
        }

        function view(host) { return findChild(host.overlay, "firstRunScrollView") }
        function maxX(v) { return v.contentWidth - v.width }
        // Where a resize puts the row; the overlay itself starts at the row's first tile.
        function centred(host) {
            var v = view(host)
            v.contentX = maxX(v) / 2
            return v
        }

        function test_rowWidthAndCentring_data() {
            return [
                { tag: "wide s1", scale: 1, wide: true, row: 2068 },
                { tag: "narrow s1", scale: 1, wide: false, row: 1996 },
                { tag: "wide s1.5", scale: 1.5, wide: true, row: 2068 },
                { tag: "wide s2", scale: 2, wide: true, row: 2068 },
                { tag: "narrow s2", scale: 2, wide: false, row: 1996 }
            ]
        }

        function test_rowWidthAndCentring(data) {
            var s = data.scale
            var host = make(s, data.wide, 1200)
            var v = view(host)
            compare(v.contentWidth, data.row * s)
            // The host sets the scale after loading: the row, wider than the view, starts at its first
            // tile, whole and clear of the left arrow's strip (which is hidden there anyway).
            compare(v.contentX, 0)
            var first = findChild(host.overlay, "introTag1")
            verify(first.mapToItem(v, 0, 0).x >= 0)
            verify(!findChild(host.overlay, "scrollArrowLeft").visible)

            v.contentX = 0
            host.width = 1000 * s
            if (data.wide)
                compare(v.contentX, 534 * s)
            else
                compare(v.contentX, (1996 - 1000) / 2 * s)
            verify(findChild(host.overlay, "scrollArrowLeft").visible)
            verify(findChild(host.overlay, "scrollArrowRight").visible)
        }

        // A map shorter than the row needs at the program's scale (1366 x 768 at Qt's scale 1.5 on
        // top of the program's 1.5): the overlay is drawn smaller, so the Close button stays below
        // the tiles, the titles read whole and the descriptions end inside the row.
        function test_fitsAShortMap_data() {
            return [
                { tag: "s1.5 in 430", scale: 1.5, height: 430 },
                { tag: "s2 in 600", scale: 2, height: 600 },
                { tag: "s1 in 760", scale: 1, height: 760 }
            ]
        }

        function test_fitsAShortMap(data) {
            var oldHeight = mapLayoutItem.height
            mapLayoutItem.height = data.height
            var host = createTemporaryObject(hostComponent, scene, { width: 911, height: data.height })
            host.overlay.pixelScaleFactor = data.scale
            tryVerify(function() { return Harness.settled(host.overlay) })
            var area = findChild(host.overlay, "firstRunScrollArea")
            var close = findChild(host.overlay, "firstRunOverlayCloseButton_")
            var hint = findChild(host.overlay, "firstRunHintText")
            var areaBottom = area.mapToItem(host, 0, area.height).y
            verify(areaBottom <= close.mapToItem(host, 0, 0).y, "the Close button stands over the tiles")
            verify(areaBottom <= hint.mapToItem(host, 0, 0).y, "the hint stands over the tiles")
            verify(close.mapToItem(host, 0, close.height).y <= host.height)
            for (var i = 1; i <= 7; ++i) {
                var tile = findChild(host.overlay, "introTag" + i)
                var title = findChild(tile, "tagFrameTitle_")
                verify(!title.truncated, title.text + " is cut")
                var description = findChild(tile, "tagFrameDescription")
                verify(description.lineCount > 0, description.text + " is not shown")
                for (var text of [title, description])
                    verify(text.mapToItem(host, 0, text.height).y <= areaBottom + 1, text.text + " runs below the row")
            }
            mapLayoutItem.height = oldHeight
        }

        function test_arrows_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_arrows(data) {
            var s = data.scale
            var host = make(s, true, 1000 * s)
            var v = centred(host)
            var left = findChild(host.overlay, "scrollArrowLeft")
            var right = findChild(host.overlay, "scrollArrowRight")

            mouseClick(left)
            compare(v.contentX, (534 - 120) * s)
            mouseClick(right)
            compare(v.contentX, (534 - 120 + 282) * s)

            v.contentX = 100 * s
            mouseClick(left)
            compare(v.contentX, 0)
            verify(!left.visible)
            verify(right.visible)

            v.contentX = maxX(v) - 100 * s
            mouseClick(right)
            compare(v.contentX, maxX(v))
            verify(!right.visible)
            verify(left.visible)
            compare(scene.pressesBelow, 0)
        }

        function test_arrowFeedback() {
            var host = make(1, true, 1000)
            centred(host)
            var left = findChild(host.overlay, "scrollArrowLeft")
            verify(Qt.colorEqual(left.color, "#20000000"))
            mouseMove(left, 10, 10)
            mouseMove(left, 12, 12)
            tryVerify(function() { return Qt.colorEqual(left.color, "#30000000") })
            mousePress(left, 12, 12)
            verify(Qt.colorEqual(left.color, "#60000000"))
            mouseRelease(left, 12, 12)
            verify(Qt.colorEqual(left.color, "#30000000"))
            mouseMove(host.overlay, 500, 700)
            tryVerify(function() { return Qt.colorEqual(left.color, "#20000000") })
        }

        function test_noArrowsWhenTheRowFits() {
            var host = make(1, false, 2200)
            var v = view(host)
            verify(!findChild(host.overlay, "scrollArrowLeft").visible)
            verify(!findChild(host.overlay, "scrollArrowRight").visible)
        }

        function test_closeEndsTheFirstRun() {
            var host = make(1, true, 1200)
            mouseClick(findChild(host.overlay, "firstRunOverlayCloseButton_"))
            var calls = Harness.calls("QtHandler").map(function(call) { return call.method })
            compare(calls, ["hideStartHerePicker", "disableFirstRun"])
            compare(Harness.calls("QtHandler.hideStartHerePicker"), [[]])
            compare(Harness.calls("QtHandler.disableFirstRun"), [[]])
        }

        function test_shadeSwallowsInput() {
            var host = make(1, true, 1200)
            mouseClick(host.overlay, 30, 740)
            mouseWheel(host.overlay, 30, 740, 0, 120)
            mouseWheel(host.overlay, 600, 10, 0, -120)
            compare(scene.pressesBelow, 0)
            compare(scene.wheelsBelow, 0)
            compare(Harness.calls("QtHandler").length, 0)
        }

        function test_desktopShowsSevenTilesWithItsWording_data() {
            return [
                { tag: "windows", os: "windows", tiles: 7, tile1: "Double Click to edit", tile5: "Right-Click for Context Menu" },
                { tag: "osx", os: "osx", tiles: 7, tile1: "Double Click to edit", tile5: "CTRL-Click for Context Menu" },
                { tag: "ios", os: "ios", tiles: 5, tile1: "Double Tap to edit", tile5: "" }
            ]
        }

        function test_desktopShowsSevenTilesWithItsWording(data) {
            Harness.setPlatformName(data.os)
            var host = make(1, true, 1200, data.tiles)
            var shown = 0
            for (var i = 1; i <= 7; ++i) {
                var tile = findChild(host.overlay, "introTag" + i)
                if (tile.visible) {
                    ++shown
                    compare(findChild(tile, "tagImage_").status, Image.Ready)
                }
            }
            compare(shown, data.tiles)
            compare(findChild(host.overlay, "introTag1").tagTitle, data.tile1)
            if (data.tile5 !== "")
                compare(findChild(host.overlay, "introTag5").tagTitle, data.tile5)
            if (data.os === "ios")
                compare(view(host).contentX, 0)
        }

        function test_tileSizes_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_tileSizes(data) {
            var s = data.scale
            var tile = createTemporaryObject(tileComponent, scene, { pixelScaleFactor: s })
            compare([tile.width, tile.height], [268 * s, 340 * s])
            var frame = findChild(tile, "tagFrame_")
            compare([frame.width, frame.height, frame.border.width], [268 * s, 268 * s, 1 * s])
            var image = findChild(tile, "tagImage_")
            compare([image.width, image.height], [256 * s, 256 * s])
            compare(image.status, Image.Ready)
            compare(tile.tagTitle, "CTRL-Click for Context Menu")
            compare(tile.tagImagePath, "qrc:/QMLUI/Intro/mac/images/features/contextmenu.png")
        }

        // The program's own tile texts read whole in each language, in the room the overlay gives
        // them on a 1366 x 768 screen.
        function test_programTextsReadWhole_data() {
            var rows = []
            for (var lang of ["en", "de", "fr"])
                for (var scale of [1, 1.5])
                    rows.push({ tag: lang + " s" + scale, lang: lang, scale: scale })
            return rows
        }

        function test_programTextsReadWhole(data) {
            Harness.setLanguage(data.lang)
            var host = make(data.scale, false, 1366)
            for (var i = 1; i <= 7; ++i) {
                var tile = findChild(host.overlay, "introTag" + i)
                for (var name of ["tagFrameTitle_", "tagFrameDescription"]) {
                    var text = findChild(tile, name)
                    verify(!text.truncated, text.text + " is cut")
                }
            }
            Harness.setLanguage("")
        }

        function test_longTextsAreCut() {
            var text = "Lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor incididunt ut labore et dolore magna aliqua"
            // Room for more than four lines below a two-line title.
            var tile = createTemporaryObject(tileComponent, scene, { tagTitle: text, tagDescription: text + " " + text + " " + text,
                                                                     height: 480 })
            var title = findChild(tile, "tagFrameTitle_")
            var description = findChild(tile, "tagFrameDescription")
            tryCompare(title, "lineCount", 2)
            verify(title.truncated)
            tryCompare(description, "lineCount", 4)
            verify(description.truncated)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var host = make(data.scale, true, 1100 * data.scale)
            host.height = 560 * data.scale
            Harness.grab(host, "MapExtFirstRunOverlay-s" + data.scale)
        }
    }
}
