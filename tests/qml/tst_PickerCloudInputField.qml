import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map/Widgets"

// The cloud entry field: the placeholder through focus and typing, masked passwords, and the keys it
// hands to its host instead of acting on them.
Item {
    id: scene
    width: 600
    height: 300

    Component {
        id: fieldComponent
        PickerCloudInputField { x: 20; y: 20; width: 300; height: 32; placeholder: "E-Mail"; objectName: "emailField" }
    }
    TextInput { id: elsewhere; x: 20; y: 150; width: 100; height: 20 }

    SignalSpy { id: tabs; signalName: "tabPressed" }
    SignalSpy { id: backtabs; signalName: "backtabPressed" }
    SignalSpy { id: returns; signalName: "returnPressed" }

    TestCase {
        name: "PickerCloudInputField"
        when: windowShown

        function init() {
            Harness.reset()
            tabs.clear()
            backtabs.clear()
            returns.clear()
        }

        function make(properties) {
            var field = createTemporaryObject(fieldComponent, scene, properties || {})
            tabs.target = field
            backtabs.target = field
            returns.target = field
            return field
        }

        function test_freshField_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_freshField(data) {
            var field = make({ pixelScaleFactor: data.scale })
            var placeholder = findChild(field, "inputPlaceholder")
            var input = findChild(field, "inputField")
            verify(placeholder.visible)
            compare(placeholder.text, "E-Mail")
            verify(Qt.colorEqual(placeholder.color, "#d4d4d4"))
            verify(Qt.colorEqual(field.color, "#f8f8f8"))
            verify(Qt.colorEqual(field.border.color, "#d4d4d4"))
            compare(field.border.width, 1)
            compare(input.mapToItem(field, 0, 0).x, 8 * data.scale)
            compare(input.width, 300 - 16 * data.scale)
            compare(placeholder.x, 8 * data.scale)
            verify(!input.activeFocus)
        }

        function test_placeholderFollowsFocusAndText() {
            var field = make()
            var placeholder = findChild(field, "inputPlaceholder")
            mouseClick(field)
            verify(findChild(field, "inputField").activeFocus)
            verify(!placeholder.visible)
            elsewhere.forceActiveFocus()
            verify(placeholder.visible)

            // Typing and deleting without leaving brings it back while the cursor is still there.
            field.setFocus()
            verify(!placeholder.visible)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            verify(placeholder.visible)
            verify(Harness.messages().some(function(line) {
                return line.indexOf("QML::PickerCloudInputField onActiveFocusChanged: true for: emailField") >= 0 }))

            // A host's text hides it without focus.
            elsewhere.forceActiveFocus()
            field.text = "ann@example.org"
            verify(!placeholder.visible)
        }

        function test_password() {
            var field = make({ passwordInput: true })
            field.setFocus()
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_3)
            compare(field.text, "s3")
            compare(findChild(field, "inputField").displayText, "**")
            field.selectAll()
            compare(findChild(field, "inputField").selectedText, "s3")
        }

        function test_keysGoToTheHost_data() {
            return [
                { tag: "Tab", key: Qt.Key_Tab, modifiers: Qt.NoModifier, counts: [1, 0, 0] },
                { tag: "Shift+Tab", key: Qt.Key_Backtab, modifiers: Qt.ShiftModifier, counts: [0, 1, 0] },
                { tag: "Return", key: Qt.Key_Return, modifiers: Qt.NoModifier, counts: [0, 0, 1] },
                { tag: "keypad Enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, counts: [0, 0, 1] }
            ]
        }

        function test_keysGoToTheHost(data) {
            var field = make()
            field.setFocus()
            keyClick("x")
            keyClick(data.key, data.modifiers)
            compare([tabs.count, backtabs.count, returns.count], data.counts)
            // Consumed: the focus stays and the text is unchanged.
            verify(findChild(field, "inputField").activeFocus)
            compare(field.text, "x")
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "PickerCloudInputField-s" + data.scale)
        }
    }

    // Empty with its hint, filled, and a password.
    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            PickerCloudInputField {
                pixelScaleFactor: sheet.s; width: 260 * sheet.s; height: 32 * sheet.s; placeholder: "E-Mail"
                font.pixelSize: 14 * sheet.s
            }
            PickerCloudInputField {
                pixelScaleFactor: sheet.s; width: 260 * sheet.s; height: 32 * sheet.s; placeholder: "E-Mail"
                font.pixelSize: 14 * sheet.s; text: "ann@example.org"
            }
            PickerCloudInputField {
                pixelScaleFactor: sheet.s; width: 260 * sheet.s; height: 32 * sheet.s; placeholder: "Password"
                font.pixelSize: 14 * sheet.s; text: "secret"; passwordInput: true
            }
        }
    }
}
