import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The about window's page: the about panel outside the backstage, sized by the window's factor.
Item {
    id: scene
    width: 1000
    height: 570

    TestCase {
        name: "AIAboutDialog"
        when: windowShown

        property var pageComponent: Qt.createComponent("qrc:/QMLUI/AIAboutDialog.qml")

        function init() {
            Harness.reset()
        }

        function test_page_data() {
            return [
                { tag: "windows s1", platform: "windows", scale: 1, hidpi: "", back: "#4394fd" },
                { tag: "windows s1.5", platform: "windows", scale: 1.5, hidpi: "", back: "#4394fd" },
                { tag: "windows s2", platform: "windows", scale: 2, hidpi: "@2x", back: "#4394fd" },
                { tag: "osx s1", platform: "osx", scale: 1, hidpi: "", back: "#ffffff" }
            ]
        }

        function test_page(data) {
            Harness.setPlatformName(data.platform)
            Harness.setContextProperty("qtPixelScaleFactor", data.scale)
            var page = createTemporaryObject(pageComponent, scene, { width: 500 * data.scale, height: 285 * data.scale })
            verify(page)
            compare(page.hidpi, data.hidpi)
            compare(String(page.color), "#ececec")
            var panel = findChild(page, "infoPanelAbout_")
            compare(panel.width, page.width)
            compare(panel.pixelScaleFactor, data.scale)
            compare(String(panel.backButtonBackgroundColor), data.back)
            compare(panel.backButtonLabel, "About this App")
            verify(!panel.backButtonDarkTheme)
            verify(!panel.showBackstageButton)
            verify(panel.wideLayoutMode)
            panel.hideBackstage()
            verify(Harness.messages().some(function(line) { return line.indexOf("HIDE BACKSTAGE") >= 0 }))
            Harness.grab(page, "AIAboutDialog-" + data.platform + "-s" + data.scale)
        }
    }
}
