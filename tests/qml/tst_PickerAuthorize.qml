import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The authorisation pop-over: its two states by level, what it reports, and that a typed password
// never outlives a showing nor reaches the log.
Item {
    id: scene
    width: 500
    height: 400

    Component {
        id: pickerComponent
        PickerAuthorize { width: 330 * pixelScaleFactor; height: 264 * pixelScaleFactor; visible: true }
    }

    SignalSpy { id: authorizeSpy; signalName: "authorizeButtonPressed" }
    SignalSpy { id: deauthorizeSpy; signalName: "deauthorizeButtonPressed" }
    SignalSpy { id: supportSpy; signalName: "supportButtonPressed" }

    TestCase {
        name: "PickerAuthorize"
        when: windowShown

        function init() {
            Harness.reset()
            authorizeSpy.clear()
            deauthorizeSpy.clear()
            supportSpy.clear()
        }

        function make(properties) {
            var picker = createTemporaryObject(pickerComponent, scene, properties || {})
            authorizeSpy.target = picker
            deauthorizeSpy.target = picker
            supportSpy.target = picker
            tryVerify(function() { return Harness.settled(picker) })
            return picker
        }

        function typePassword(picker, text) {
            var field = findChild(picker, "inputPasswordTextField")
            mouseClick(field)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            compare(field.text, text)
        }

        function test_levels_data() {
            return [
                { tag: "0", level: 0, header: "SECURITY", name: "", button: "AUTHORIZE" },
                { tag: "3", level: 3, header: "AUTHORIZED", name: "L3: Confidential", button: "DE-AUTHORIZE" },
                { tag: "5", level: 5, header: "AUTHORIZED", name: "L5: Top Secret", button: "DE-AUTHORIZE" },
                { tag: "99", level: 99, header: "AUTHORIZED", name: "L99: Universal", button: "DE-AUTHORIZE" },
                { tag: "7 unknown", level: 7, header: "AUTHORIZED", name: "L0: Unclassified", button: "DE-AUTHORIZE" }
            ]
        }

        function test_levels(data) {
            var picker = make({ authenticationLevel: data.level })
            compare(findChild(picker, "pageHeaderText").text, data.header)
            var field = findChild(picker, "inputPasswordTextField")
            var name = findChild(picker, "levelNameText")
            compare(field.visible, data.level === 0)
            compare(name.visible, data.level !== 0)
            if (data.level !== 0)
                compare(name.text, data.name)
            else
                compare(findChild(field, "inputPlaceholder").text, "password")
            compare(findChild(picker, "signupButton").text, data.button)
            verify(!findChild(picker, "inputAlertRect").visible)

            mouseClick(findChild(picker, "signupButton"))
            compare(authorizeSpy.count, data.level === 0 ? 1 : 0)
            compare(deauthorizeSpy.count, data.level === 0 ? 0 : 1)
        }

        function test_layoutAtScale_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        // From the top of the pop-over: field 77-119, alert 130-178, button 186-228, link 230-244.
        function test_layoutAtScale(data) {
            var s = data.scale
            var picker = make({ pixelScaleFactor: s, message: "x" })
            function top(name) { var item = findChild(picker, name); return item.mapToItem(picker, 0, 0).y }
            fuzzyCompare(top("inputPasswordTextField"), 77 * s, 1)
            fuzzyCompare(top("inputAlertRect"), 130 * s, 1)
            fuzzyCompare(top("signupButton"), 186 * s, 1)
            fuzzyCompare(top("signupInfoButtonRect"), 230 * s, 1)
            compare(findChild(picker, "inputAlertRect").height, 48 * s)
        }

        function test_returnAndEnterEmitTheTypedText_data() {
            return [ { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier },
                     { tag: "Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier } ]
        }

        function test_returnAndEnterEmitTheTypedText(data) {
            var picker = make()
            typePassword(picker, "s3cr")
            keyClick(data.key, data.modifiers)
            compare(authorizeSpy.count, 1)
            compare(authorizeSpy.signalArguments[0][0], "s3cr")
            compare(findChild(findChild(picker, "inputPasswordTextField"), "inputField").displayText, "****")
            // No line in the log carries what was typed.
            verify(!Harness.messages().some(function(line) { return line.indexOf("s3cr") >= 0 || line.indexOf("\"s\"") >= 0 }))
        }

        function test_emptyPasswordIsSent() {
            var picker = make()
            picker.authorizePressed()
            compare(authorizeSpy.signalArguments[0][0], "")
        }

        function test_messageShowsAndWraps() {
            var picker = make()
            var alert = findChild(picker, "inputAlertRect")
            picker.message = "Password does not match any Authentication Level. Please verify."
            verify(alert.visible)
            compare(findChild(picker, "inputAlertRectText").text, picker.message)
            verify(findChild(picker, "inputAlertRectText").lineCount > 1)
            compare(alert.height, 48)
            picker.message = ""
            verify(!alert.visible)
        }

        function test_fieldIsEmptyAfterEveryCloseAndOpen() {
            var picker = make()
            var field = findChild(picker, "inputPasswordTextField")
            typePassword(picker, "abc")
            picker.visible = false
            compare(field.text, "")
            picker.visible = true
            compare(field.text, "")
            typePassword(picker, "de")
            picker.resetInput()
            compare(field.text, "")
        }

        function test_supportLinkEmitsOnlyOnClick() {
            var picker = make()
            var link = findChild(picker, "supportLink")
            compare(link.text, "Problem authenticating?")
            mousePress(link)
            verify(Qt.colorEqual(link.color, "#0354bd"))
            compare(supportSpy.count, 0)
            // Dragged off and released outside: no click.
            mouseMove(link, -30, -30)
            mouseRelease(link, -30, -30)
            verify(Qt.colorEqual(link.color, "#5291d2"))
            compare(supportSpy.count, 0)
            mouseClick(link)
            compare(supportSpy.count, 1)
            compare(authorizeSpy.count + deauthorizeSpy.count, 0)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "PickerAuthorize-s" + data.scale)
        }
    }

    // Signed out with an alert, and signed in.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 2
            Item {
                width: 330 * sheet.s; height: 264 * sheet.s
                PickerAuthorize { pixelScaleFactor: sheet.s; width: parent.width; height: parent.height; visible: true
                                  message: "Password does not match any Authentication Level. Please verify." }
            }
            Item {
                width: 330 * sheet.s; height: 264 * sheet.s
                PickerAuthorize { pixelScaleFactor: sheet.s; width: parent.width; height: parent.height; visible: true
                                  authenticationLevel: 3 }
            }
        }
    }
}
