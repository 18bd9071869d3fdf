import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0

// The alert window's page: title and message from the window's context, a title bar that drags
// the window, Escape or (on macOS) the close image to hide it, and the answer buttons of a question.
Item {
    id: scene
    width: 300
    height: 140

    TestCase {
        name: "AlertViewer"
        when: windowShown

        property var pageComponent: Qt.createComponent("qrc:/QMLUI/AlertViewer.qml")

        function init() {
            Harness.reset()
            Harness.useScene("alert")
        }

        function createPage() {
            compare(pageComponent.status, Component.Ready, pageComponent.errorString())
            var page = createTemporaryObject(pageComponent, scene)
            verify(page)
            return page
        }

        function test_messageFollowsTheWindow() {
            var page = createPage()
            compare(page.alertTitle, "Alert")
            Harness.setContextProperty("qtAlertTitle", "New Sync Partner")
            Harness.setContextProperty("qtAlertMessage",
                                       "To authorize the new sync partner enter the confirmation code: 4711")
            compare(page.alertTitle, "New Sync Partner")
            var text = findChild(page, "alertText")
            // Wrapped at word boundaries inside the 280 x 110 text area.
            compare([text.x, text.y, text.width, text.height], [10, 20, 280, 110])
            verify(text.lineCount > 1)
            verify(text.contentWidth <= 280)
            Harness.grab(page, "AlertViewer-syncCode")
        }

        function test_questionButtons() {
            var page = createPage()
            var row = findChild(page, "answerRow")
            compare(row.visible, false)
            Harness.setContextProperty("qtAlertTitle", "New Sync Partner")
            Harness.setContextProperty("qtAlertMessage",
                                       "A new sync partner asks to synchronise with this computer: \"Anna's phone\". "
                                       + "Confirmation code: 0815")
            Harness.setContextProperty("qtAlertAllowText", "Allow")
            Harness.setContextProperty("qtAlertRefuseText", "Refuse")
            compare(row.visible, true)
            var text = findChild(page, "alertText")
            // The message keeps clear of the buttons below it.
            compare([text.y, text.height], [20, 80])
            verify(row.y >= text.y + text.height)
            compare(row.y + row.height, 132)
            var allow = findChild(page, "alertAllowButton")
            var refuse = findChild(page, "alertRefuseButton")
            // The row places its buttons when it is laid out: refusing first, allowing on the right.
            tryVerify(function() { return refuse.x + refuse.width < allow.x })
            Harness.grab(page, "AlertViewer-question")
            mouseClick(refuse)
            mouseClick(allow)
            compare(Harness.calls("QtHandler.answerQuestion"), [[false], [true]])
            compare(Harness.calls("QtHandler.startMoveTrigger").length, 0)
        }

        function test_titleBarDrags_data() {
            return [
                { tag: "vertical", from: [150, 9], to: [150, 30] },
                { tag: "at the close image's place", from: [12, 9], to: [40, 9] }
            ]
        }

        function test_titleBarDrags(data) {
            var page = createPage()
            mousePress(page, data.from[0], data.from[1])
            mouseMove(page, data.to[0], data.to[1])
            mouseRelease(page, data.to[0], data.to[1])
            compare(Harness.calls("QtHandler.startMoveTrigger"), [data.from])
            var moves = Harness.calls("QtHandler.moveTrigger")
            compare(moves[moves.length - 1], data.to)
            compare(Harness.calls("QtHandler.hide").length, 0)
        }

        function test_escapeHides() {
            var page = createPage()
            verify(page.activeFocus)
            keyClick(Qt.Key_Escape)
            compare(Harness.calls("QtHandler.hide").length, 1)
        }

        function test_closeImage_data() {
            return [
                { tag: "windows", platform: "windows", shown: false, titleIndent: 0 },
                { tag: "osx", platform: "osx", shown: true, titleIndent: 25 }
            ]
        }

        function test_closeImage(data) {
            Harness.setPlatformName(data.platform)
            var page = createPage()
            var image = findChild(page, "titlebarCloseImage")
            compare(image.visible, data.shown)
            compare(findChild(page, "labelWindowTitle").x, data.titleIndent)
            if (!data.shown)
                return
            tryCompare(image, "status", Image.Ready)
            mouseClick(findChild(page, "titlebarCloseImageMouseArea"))
            compare(Harness.calls("QtHandler.hide").length, 1)
            compare(Harness.calls("QtHandler.startMoveTrigger").length, 0)
        }
    }
}
