import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The splash page: logo and company label top left, the product label in the middle and the status
// line bottom left, at the sizes the start-up gives it.
Item {
    id: scene
    width: 1100
    height: 460

    TestCase {
        name: "Splash"
        when: windowShown

        property var pageComponent: Qt.createComponent("qrc:/welcome/QMLUI/Welcome/Splash.qml")

        function init() {
            Harness.reset()
        }

        function test_defaults() {
            var page = createTemporaryObject(pageComponent, scene, { width: 517, height: 210 })
            verify(page)
            compare(page.displayMessage, "Loading Startup Files...")
            compare(page.productLabel, "Plumdeck")
            compare(String(page.baseColor), "#ffa500")
            compare(page.hidpi, "")
        }

        function test_layout_data() {
            return [
                { tag: "s1", scale: 1, width: 517, height: 210, hidpi: "", logo: 22 },
                { tag: "s1.5", scale: 1.5, width: 775, height: 315, hidpi: "", logo: 33 },
                { tag: "s2", scale: 2, width: 1034, height: 420, hidpi: "@2x", logo: 44 }
            ]
        }

        function test_layout(data) {
            var s = data.scale
            var page = createTemporaryObject(pageComponent, scene, {
                width: data.width, height: data.height, pixelScaleFactor: s, baseColor: "#2146a7",
                productLabel: "Plumdeck:Pro 4",
                productLabelFont: Qt.font({ family: "Segoe UI", styleName: "Thin", pixelSize: Math.floor(48 * s) }),
                startupCompanyFont: Qt.font({ family: "Segoe UI", pixelSize: Math.floor(18 * s) }),
                startupInfoFont: Qt.font({ family: "Segoe UI", pixelSize: Math.floor(14 * s) })
            })
            verify(page)
            compare(page.hidpi, data.hidpi)

            var logo = findChild(page, "startupProductLogo")
            compare([logo.x, logo.y, logo.width, logo.height], [8 * s, 8 * s, data.logo, data.logo])
            verify(String(logo.source).endsWith("/Welcome/pics/XAStartupCheck22px" + data.hidpi + ".png"))
            tryCompare(logo, "status", Image.Ready)

            var company = findChild(page, "startupCompanyLabel")
            compare(company.x, logo.x + logo.width + 4 * s)
            compare([company.y, company.height], [logo.y, logo.height])

            var product = findChild(page, "startupProductLabel")
            compare(product.font.pixelSize, Math.floor(48 * s))
            compare([product.width, product.height], [data.width - 2, data.height - 2])

            // The status line keeps 12 plain pixels from the panel's edge at every scale.
            var info = findChild(page, "startupInfoLabel")
            compare(info.x, 12)
            compare(info.y + info.height, data.height - 2 - 12)
            page.displayMessage = "Setting up the main window..."
            Harness.grab(page, "Splash-s" + s)

            // A text longer than the window is cut off by its edge, neither wrapped nor elided.
            page.displayMessage = new Array(40).join("Establishing Database Connections ")
            compare(info.lineCount, 1)
            verify(info.width > data.width)
        }
    }
}
