import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The painted tab background read back from the screen: a square or rounded fill and an outline
// open at the bottom.
Item {
    id: scene
    width: 200
    height: 100

    Component {
        id: backgroundComponent
        RibbonBarTabButtonBackground { width: 40; height: 20 }
    }

    TestCase {
        name: "RibbonBarTabButtonBackground"
        when: windowShown

        function init() {
            Harness.reset()
        }

        // Pixel probes on the window's white: x, y and the colour there ("bg": nothing painted;
        // the one-pixel outline is smoothed over two pixels, so it only has to tint them).
        function test_backgroundPixels_data() {
            return [
                { tag: "square fill", props: { color: "#ff0000", _stroke: false }, ready: [20, 10],
                  probes: [[0, 10, "#ff0000"], [39, 10, "#ff0000"], [0, 0, "#ff0000"], [20, 19, "#ff0000"]] },
                { tag: "rounded fill", props: { color: "#ff0000", _stroke: false, _topRadius: 6 }, ready: [20, 10],
                  probes: [[0, 10, "bg"], [39, 10, "bg"], [20, 10, "#ff0000"], [1, 0, "bg"], [1, 19, "#ff0000"]] },
                { tag: "outline only", props: { strokeColor: "#0000ff", _fill: false }, ready: [20, 1],
                  probes: [[20, 10, "bg"], [1, 10, "tint"], [38, 10, "tint"], [20, 1, "tint"], [20, 19, "bg"]] }
            ]
        }

        function matches(pixel, expected) {
            if (expected === "tint")
                return pixel.b - pixel.r > 0.2
            return Qt.colorEqual(Qt.rgba(pixel.r, pixel.g, pixel.b, 1), expected === "bg" ? "#ffffff" : expected)
        }

        function test_backgroundPixels(data) {
            var background = createTemporaryObject(backgroundComponent, scene, data.props)
            var image
            tryVerify(function() {
                image = grabImage(background)
                return image.width > 0 && !matches(image.pixel(data.ready[0], data.ready[1]), "bg")
            })
            for (var i = 0; i < data.probes.length; ++i) {
                var probe = data.probes[i]
                var pixel = image.pixel(probe[0], probe[1])
                verify(matches(pixel, probe[2]), probe[2] + " at " + probe[0] + "," + probe[1] + ": " + pixel)
            }
        }

        // Hidden, the canvas is cleared; shown again, it paints anew.
        function test_hiddenAndShownAgain() {
            var background = createTemporaryObject(backgroundComponent, scene, { color: "#00ff00", _stroke: false })
            tryVerify(function() { return matches(grabImage(background).pixel(20, 10), "#00ff00") })
            background.visible = false
            background.color = "#ff0000"
            background.visible = true
            tryVerify(function() {
                return matches(grabImage(background).pixel(20, 10), "#ff0000")
            })
        }
    }
}
