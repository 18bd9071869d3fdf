import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/imports/XAComponents.2"

// The rating star: a solid shape (the inner pentagon filled too), its default size per platform, the
// outline only when asked for, and recolouring.
Item {
    id: scene
    width: 340
    height: 120

    Component {
        id: starComponent
        XAStar { x: 20; y: 20 }
    }

    TestCase {
        name: "XAStar"
        when: windowShown

        function init() {
            Harness.reset()
        }

        // Nothing until the canvas can be read.
        function pixel(star, x, y) {
            if (!star.available)
                return [-1, -1, -1, -1]
            var data = star.getContext("2d").getImageData(x, y, 1, 1).data
            return [data[0], data[1], data[2], data[3]]
        }

        function test_defaultSize_data() {
            return [
                { tag: "windows s1", os: "windows", scale: 1, size: [14, 7] },
                { tag: "osx s2", os: "osx", scale: 2, size: [28, 14] },
                { tag: "ios s1", os: "ios", scale: 1, size: [20, 10] },
                { tag: "android s1.5", os: "android", scale: 1.5, size: [30, 15] }
            ]
        }

        function test_defaultSize(data) {
            Harness.setPlatformName(data.os)
            var star = createTemporaryObject(starComponent, scene, { pixelScaleFactor: data.scale })
            compare([star.width, star.height], data.size)
        }

        function test_solidStar_data() {
            return [ { tag: "20 x 20", size: 20 }, { tag: "40 x 40", size: 40 } ]
        }

        function test_solidStar(data) {
            var star = createTemporaryObject(starComponent, scene, { width: data.size, height: data.size, color: "#ff0000" })
            var k = data.size / 20
            // The centre lies in the pentagon where the path crosses itself.
            tryVerify(function() { return pixel(star, 10 * k, 11 * k)[3] === 255 }, 2000, "centre filled")
            compare(pixel(star, 10 * k, 11 * k).slice(0, 3), [255, 0, 0])
            verify(pixel(star, 10 * k, 2 * k)[3] > 0, "top point")
            verify(pixel(star, 2 * k, 8 * k)[3] > 0, "left point")
            compare(pixel(star, 2 * k, 2 * k)[3], 0, "outside")
            compare(pixel(star, 10 * k, 19 * k)[3], 0, "between the feet")
        }

        function test_outlineAndRecolour() {
            var star = createTemporaryObject(starComponent, scene, { width: 20, height: 20, color: "green" })
            star.fillColor_ = "transparent"
            // No outline by default: with a clear fill nothing is drawn.
            tryVerify(function() { return pixel(star, 10, 11)[3] === 0 })
            compare(pixel(star, 10, 1)[3], 0)
            star.strokeWidth_ = 1
            star.strokeColor_ = "#0000ff"
            tryVerify(function() { return pixel(star, 0, 7)[3] > 0 }, 2000, "outline drawn")
            compare(pixel(star, 10, 11)[3], 0)

            // Without own bindings, colour recolours fill and outline.
            var plain = createTemporaryObject(starComponent, scene, { width: 20, height: 20, x: 100 })
            plain.color = "#0000ff"
            verify(Qt.colorEqual(plain.fillColor_, "#0000ff"))
            verify(Qt.colorEqual(plain.strokeColor_, "#0000ff"))
            tryVerify(function() { return pixel(plain, 10, 11)[2] === 255 })
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "XAStar-s" + data.scale)
        }
    }

    // A rating of three as the rating dialogs draw it.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 5
            spacing: 6 * s
            Repeater {
                model: 5
                XAStar {
                    pixelScaleFactor: sheet.s; width: 24 * sheet.s; height: 24 * sheet.s
                    color: index < 3 ? "#f0a020" : "#c9ced6"
                }
            }
        }
    }
}
