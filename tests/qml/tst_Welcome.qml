import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The welcome page at the sizes and in the colour and fonts a host gives it: the window picture
// sets the page's size, the logo and the status line sit in its frame.
Item {
    id: scene
    width: 1600
    height: 1000

    TestCase {
        name: "Welcome"
        when: windowShown

        property var pageComponent: Qt.createComponent("qrc:/welcome/QMLUI/Welcome/Welcome.qml")

        function init() {
            Harness.reset()
        }

        function make(scale) {
            var page = createTemporaryObject(pageComponent, scene, {
                pixelScaleFactor: scale, baseColor: "#1370d9",
                productLabelFont: Qt.font({ family: "Segoe UI Light", pixelSize: Math.floor(48 * scale) }),
                startupCompanyFont: Qt.font({ family: "Segoe UI", pixelSize: Math.floor(14 * scale) }),
                startupInfoFont: Qt.font({ family: "Segoe UI", pixelSize: Math.floor(12 * scale) })
            })
            verify(page, pageComponent.errorString())
            return page
        }

        function test_layout_data() {
            return [ { tag: "s1", scale: 1, logo: 22, hidpi: "" }, { tag: "s1.5", scale: 1.5, logo: 33, hidpi: "" },
                     { tag: "s2", scale: 2, logo: 44, hidpi: "@2x" } ]
        }

        function test_layout(data) {
            var s = data.scale
            var page = make(s)
            var picture = findChild(page, "startupAppWindowImage")
            tryCompare(picture, "status", Image.Ready)
            compare([page.width, page.height], [picture.implicitWidth + 96 * s, picture.implicitHeight + 96 * s])
            compare([picture.x, picture.y, picture.width, picture.height],
                    [48 * s, 48 * s, picture.implicitWidth, picture.implicitHeight])
            verify(picture.implicitWidth > 0)

            var logo = findChild(page, "startupProductLogo")
            compare([logo.x, logo.y, logo.width, logo.height], [8 * s, 8 * s, data.logo, data.logo])
            verify(String(logo.source).endsWith("/Welcome/pics/XAStartupCheck22px" + data.hidpi + ".png"))
            tryCompare(logo, "status", Image.Ready)

            var info = findChild(page, "startupInfoLabel")
            compare(info.x, 12)
            compare(info.y + info.height, page.height - 12)
            compare(info.text, "Loading Startup Files...")
            page.displayMessage = "Opening the database..."
            compare(info.text, "Opening the database...")

            // The product name lies under the picture.
            var product = findChild(page, "startupProductLabel")
            var order = []
            for (var i = 0; i < product.parent.children.length; ++i)
                order.push(product.parent.children[i].objectName)
            verify(order.indexOf("startupProductLabel") < order.indexOf("startupAppWindowImage"))
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var page = make(1)
            tryVerify(function() { return Harness.settled(page) })
            Harness.grab(page, "Welcome")
        }
    }
}
