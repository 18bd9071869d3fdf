import QtQuick 2.15
import QtTest 1.15
import "../../src/QMLUI"

// The in-place dialog of the main window: hidden buttons, keys and the answer signals.
Item {
    id: scene
    width: 600
    height: 400

    XADialogOverlay {
        id: dialog
        kind: "input"
    }

    SignalSpy { id: accepted; target: dialog; signalName: "accepted" }
    SignalSpy { id: rejected; target: dialog; signalName: "rejected" }
    SignalSpy { id: helped; target: dialog; signalName: "help" }

    TestCase {
        name: "DialogOverlay"
        when: windowShown

        function button(name) {
            return findChild(dialog, name)
        }

        function init() {
            accepted.clear()
            rejected.clear()
            helped.clear()
        }

        function test_emptyLabelsHideTheirButtons() {
            dialog.infoButtonLabel = ""
            dialog.cancelButtonLabel = ""
            dialog.confirmButtonLabel = "Close"
            dialog.open()
            verify(!button("dialogInfoButton").visible)
            verify(!button("dialogCancelButton").visible)
            verify(button("dialogConfirmButton").visible)
            mouseClick(button("dialogConfirmButton"))
            compare(accepted.count, 1)
            verify(!dialog.visible)
        }

        function test_keysAnswer_data() {
            return [
                { tag: "Return confirms", key: Qt.Key_Return, accepted: 1, rejected: 0 },
                { tag: "Enter confirms", key: Qt.Key_Enter, accepted: 1, rejected: 0 },
                { tag: "Escape cancels", key: Qt.Key_Escape, accepted: 0, rejected: 1 }
            ]
        }

        function test_keysAnswer(data) {
            dialog.inputValue = "Start"
            dialog.cancelButtonLabel = "Cancel"
            dialog.confirmButtonLabel = "Save"
            dialog.open()
            keyClick("X")
            keyClick(data.key)
            compare(accepted.count, data.accepted)
            compare(rejected.count, data.rejected)
            compare(dialog.inputValue, "StartX")
            verify(!dialog.visible)
        }

        function test_infoButtonAsksForHelp() {
            dialog.infoButtonLabel = "Help"
            dialog.open()
            // Let the button row lay out the newly shown button.
            tryVerify(function() { return button("dialogInfoButton").x !== button("dialogConfirmButton").x })
            mouseClick(button("dialogInfoButton"))
            compare(helped.count, 1)
            compare(accepted.count + rejected.count, 0)
        }
    }
}
