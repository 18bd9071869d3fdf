import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Inspector"

// One row of a task-details panel in a stand-in host that records what the row reports: the
// edited text of a text row, and the picker requests of the four picker rows.
Item {
    id: scene
    width: 780
    height: 560

    Component {
        id: rowComponent
        AIActionDetailsLineInput { width: 400; itemLabelText: "Location:" }
    }
    SignalSpy { id: textSpy; signalName: "textUpdated" }
    SignalSpy { id: clickSpy; signalName: "itemClicked" }
    SignalSpy { id: dateSpy; signalName: "displayDatePickerAt" }
    SignalSpy { id: contextSpy; signalName: "displayContextPickerAt" }
    SignalSpy { id: securitySpy; signalName: "displaySecurityLevelPickerAt" }
    SignalSpy { id: repeatSpy; signalName: "displayRepeatPickerAt" }

    TestCase {
        name: "AIActionDetailsLineInput"
        when: windowShown

        readonly property var spies: [dateSpy, contextSpy, securitySpy, repeatSpy]

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var row = createTemporaryObject(rowComponent, scene, properties)
            var all = spies.concat([textSpy, clickSpy])
            for (var i = 0; i < all.length; ++i) {
                all[i].clear()
                all[i].target = row
            }
            tryVerify(function() { return Harness.settled(row) })
            return row
        }

        function child(item, name) {
            var found = findChild(item, name)
            verify(found, name)
            return found
        }

        function texts() {
            var list = []
            for (var i = 0; i < textSpy.count; ++i)
                list.push(textSpy.signalArguments[i][0])
            return list
        }

        // The variant shown, and what a press in the frame asks of the host: the field and the
        // icon's corner in the frame.
        function test_pickerRows_data() {
            var rows = []
            var scales = [1, 2]
            for (var s = 0; s < scales.length; ++s) {
                var scale = scales[s]
                rows.push({ tag: "date s" + scale, type: 1, scale: scale, group: "itemDateInput", spy: 0,
                            args: ["review_dt", 16], icon: "qrc:/QMLUI/Map/pics/PickerTabClock14px" + (scale < 2 ? "" : "@2x") + ".png" })
                rows.push({ tag: "role s" + scale, type: 2, scale: scale, context: "R", group: "itemContextInput", spy: 1,
                            args: ["R", 0], icon: "qrc:/ICD/icons2/AIDelegate/PreviewIconRACI_R_12px" + (scale < 2 ? "" : "@2x") + ".png" })
                rows.push({ tag: "security s" + scale, type: 3, scale: scale, group: "itemSecurityLevelInput", spy: 2,
                            args: ["protectionlevel", 16], icon: "qrc:/QMLUI/Map/pics/PickerTabSecurity14px" + (scale < 2 ? "" : "@2x") + ".png" })
                rows.push({ tag: "repeat s" + scale, type: 4, scale: scale, group: "itemRepeatInput", spy: 3,
                            args: ["repeat", 14], icon: "qrc:/QMLUI/Map/pics/PickerTabRepeat14px" + (scale < 2 ? "" : "@2x") + ".png" })
            }
            rows.push({ tag: "plain context", type: 2, scale: 2, context: "r", group: "itemContextInput", spy: 1,
                        args: ["r", 0], icon: "qrc:/ICD/icons2/AIDelegate/PreviewIconContext12px.png" })
            rows.push({ tag: "no such variant", type: 5, scale: 1, group: "", spy: 3, args: ["repeat", 14] })
            return rows
        }

        function test_pickerRows(data) {
            var row = make({ lineInputType: data.type, pixelScaleFactor: data.scale, contextInputType: data.context || "",
                             itemText: "Tomorrow" })
            var groups = ["itemDateInput", "itemContextInput", "itemSecurityLevelInput", "itemRepeatInput"]
            for (var i = 0; i < groups.length; ++i)
                compare(child(row, groups[i]).visible, data.group === "" || groups[i] === data.group, groups[i])
            compare(child(row, "itemTextInput").visible, false)
            var frame = child(row, "inputRect")
            compare(frame.x, 144 * data.scale)
            mouseClick(frame, frame.width / 2, frame.height / 2)
            var spy = spies[data.spy]
            compare(spy.count, 1)
            var icon = child(row, groups[data.spy] + "PickerIcon")
            if (data.icon)
                compare(String(icon.source), data.icon)
            compare(icon.status, Image.Ready)
            // x from the frame's right edge (the context icon: its picture's width and 2 units),
            // y centred.
            var fromRight = data.args[1] ? data.args[1] * data.scale : icon.width + 2 * data.scale
            compare(spy.signalArguments[0][0], data.args[0])
            compare(spy.signalArguments[0][1], frame.width - fromRight)
            compare(spy.signalArguments[0][2], Math.round((frame.height - icon.height) / 2))
            for (var j = 0; j < spies.length; ++j)
                compare(spies[j].count, j === data.spy ? 1 : 0)
        }

        // A picker row shows the host's text, or its hint while the text is empty; the text
        // variant's hint shows in any variant.
        function test_pickerRowText() {
            var row = make({ lineInputType: 1, itemPlaceholder: "dd.mm.yyyy" })
            compare(child(row, "itemDateInputPlaceholder").visible, true)
            compare(child(row, "itemDateInputPlaceholder").text, "Click to select date")
            compare(child(row, "itemTextInputPlaceholder").visible, true)
            compare(child(row, "itemDateInputText").visible, false)
            row.itemText = "<b>Mon</b> 7 March"
            compare(child(row, "itemDateInputPlaceholder").visible, false)
            compare(child(row, "itemDateInputText").visible, true)
            compare(child(row, "itemDateInputText").textFormat, Text.PlainText)
            // The hidden input follows the host's text, as a text row does.
            compare(texts(), ["<b>Mon</b> 7 March"])
            compare(row.isModified, true)
        }

        // Typing reports each change; Return and leaving report an edit that differs from the
        // host's text; only Return ends an edit, not the keypad's Enter.
        function test_textEdit() {
            var row = make({ lineInputType: 0, itemText: "Oslo" })
            var input = child(row, "itemTextInput")
            compare(input.visible, true)
            mouseClick(input)
            compare(clickSpy.count, 1)
            verify(input.activeFocus)
            compare(input.selectedText, "Oslo")
            keyClick(Qt.Key_B)
            compare(texts(), ["b"])
            row.isEditing = true
            keyClick(Qt.Key_Enter)
            compare(row.isEditing, true)
            compare(texts(), ["b"])
            keyClick(Qt.Key_Return)
            compare(texts(), ["b", "b"])
            compare(row.isEditing, false)
            // Further presses go to the field itself.
            mouseClick(input)
            compare(clickSpy.count, 1)
            // Leaving the field ends the edit like Return.
            row.forceActiveFocus()
            compare(texts(), ["b", "b", "b"])

            // An edit that comes back to the host's text reports nothing more.
            input.forceActiveFocus()
            input.text = "Oslo"
            textSpy.clear()
            keyClick(Qt.Key_Return)
            compare(texts(), [])
        }

        // Escape restores the host's text and keeps following it: a newer value of the host shows,
        // and the next Return sends nothing stale back.
        function test_escapeKeepsFollowingTheHost() {
            var row = make({ lineInputType: 0, itemText: "Oslo" })
            var input = child(row, "itemTextInput")
            mouseClick(input)
            keyClick(Qt.Key_End)
            keyClick(Qt.Key_X)
            compare(input.text, "Oslox")
            textSpy.clear()
            keyClick(Qt.Key_Escape)
            compare(input.text, "Oslo")
            compare(texts(), ["Oslo"])
            row.itemText = "Bergen"
            compare(input.text, "Bergen")
            keyClick(Qt.Key_Return)
            compare(texts(), ["Oslo", "Bergen"])
            compare(row.isEditing, false)
            // Typing after Escape still edits, and the host's next value still replaces it.
            keyClick(Qt.Key_Z)
            row.itemText = "Trondheim"
            compare(input.text, "Trondheim")
        }

        function test_label_data() {
            return [ { tag: "label s1", show: true, scale: 1, frameX: 144 }, { tag: "label s1.5", show: true, scale: 1.5, frameX: 216 },
                     { tag: "no label", show: false, scale: 1, frameX: 12 } ]
        }

        function test_label(data) {
            var row = make({ lineInputType: 0, itemShowLabel: data.show, pixelScaleFactor: data.scale })
            compare(child(row, "itemLabel").visible, data.show)
            compare(child(row, "inputRect").x, data.frameX)
            compare(child(row, "inputRect").width, 400 - data.frameX - 12 * data.scale)
            compare(row.height, 49 * data.scale)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { scale_: data.scale })
            tryVerify(function() { return Harness.settled(sheet) })
            Harness.grab(sheet, "AIActionDetailsLineInput-s" + data.scale)
        }

        Component {
            id: sheetComponent
            GrabSheet {
                property real scale_: 1
                columns: 1
                spacing: 4
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 0; itemLabelText: "Location:"; itemText: "Main Street 1" }
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 0; itemLabelText: "Duration (h):"; itemPlaceholder: "Hours" }
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 1; itemLabelText: "Next Review:"; itemText: "Mon, 7 March 2016" }
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 1; itemLabelText: "End Date:" }
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 2; itemLabelText: "Context:"; itemText: "Office, Phone" }
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 2; contextInputType: "R"; itemLabelText: "Responsible:"; itemText: "Ann Lee" }
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 3; itemLabelText: "Security:"; itemText: "L2: Restricted" }
                AIActionDetailsLineInput { width: 360 * scale_; height: 28 * scale_; pixelScaleFactor: scale_; lineInputType: 4; itemLabelText: "Repeat:" }
            }
        }
    }
}
