import QtQuick 2.15
import QtTest 1.15
import com.brindlewax.XATheme 1.0
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

Item {
    id: scene
    width: 900
    height: 700

    // The inspector column that holds the title band.
    Item {
        id: column
        x: 30
        y: 40
        width: 320
        height: 600
    }

    // A host's tool tip: a text and two functions.
    QtObject {
        id: tip
        property string text: ""
        property var moves: []
        property int exits: 0
        function mouseMovedXY(x, y) { moves.push([x, y]) }
        function mouseExited() { exits++ }
    }

    Component {
        id: titleComponent
        MapExtInspectorProjectTitleInput {
            isEditable: true
            font: XATheme.lightFont(18)
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    TestCase {
        name: "MapExtInspectorProjectTitleInput"
        when: windowShown

        property var title
        property var updated
        property var flagged

        function init() {
            Harness.reset()
            tip.text = ""
            tip.moves = []
            tip.exits = 0
            title = createTemporaryObject(titleComponent, column)
            updated = createTemporaryObject(spyComponent, scene, { target: title, signalName: "titleUpdated" })
            flagged = createTemporaryObject(spyComponent, scene, { target: title, signalName: "setFlagged" })
        }

        // As the settings inspectors load a record.
        function load(name) {
            title.itemTitle = name
            title.defaultText = name
        }

        function part(name) {
            return findChild(title, name)
        }

        function typeAtTheEnd(text) {
            keyClick(Qt.Key_End)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_geometry_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_geometry(data) {
            title.pixelScaleFactor = data.scale
            load("Website relaunch")
            var editor = part("itemTitleInput")
            var flag = part("itemFlaggedImage")
            compare(title.width, column.width)
            compare(title.height, editor.effectiveHeight + 25 * data.scale)
            compare(editor.x, 8 * data.scale)
            compare(flag.width, 22 * data.scale)
            compare(flag.height, 32 * data.scale)
            compare(flag.y, -1 * data.scale)
            compare(flag.x + flag.width, title.width - 7 * data.scale)
            compare(editor.x + editor.width, flag.x - 8 * data.scale)
            verify(Qt.colorEqual(part("background").color, "#ebebeb"))
            // A title that wraps makes the band taller.
            var oneLine = title.height
            title.itemTitle = "A project title long enough to wrap over two or even three lines of the band"
            verify(title.height > oneLine)
            compare(title.height, findChild(title, "textField").height + 33 * data.scale)
        }

        function test_returnReportsTheNewTitleOnce() {
            load("Website")
            title.itemIsFlagged = true
            compare(updated.count + flagged.count, 0)
            compare(Harness.calls("QtHandler").length, 0)
            mouseClick(part("itemTitleInputActivationArea"), 20, 20)
            verify(title.isEditing && title.isSelected)
            typeAtTheEnd(" relaunch")
            keyClick(Qt.Key_Return)
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Website relaunch")
            compare(title.defaultText, "Website relaunch")
            verify(!title.isEditing && !title.isSelected)
            verify(!part("itemTitleInput").isActive)
            verify(Harness.messages().some(function(line) { return line.indexOf("NOT IN EDITING MODE") >= 0 }))
        }

        function test_focusLossCommitsLikeReturn() {
            load("Website")
            title.edit()
            typeAtTheEnd("!")
            column.forceActiveFocus()
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Website!")
            verify(!title.isEditing)
        }

        function test_escapeRestoresTheStoredTitle() {
            load("Website")
            title.startEdit()
            typeAtTheEnd(" draft")
            keyClick(Qt.Key_Escape)
            compare(title.itemTitle, "Website")
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Website")
            verify(!title.isEditing)
        }

        function test_loadedTitleIsReportedAtTheFirstReturn() {
            load("Website")
            title.startEdit()
            keyClick(Qt.Key_Return)
            compare(updated.count, 1)
            compare(updated.signalArguments[0][0], "Website")
        }

        function test_longTitle_data() {
            return [ { tag: "past the field's old limit", length: 40000, key: Qt.Key_Return },
                     { tag: "cancelled", length: 40000, key: Qt.Key_Escape },
                     { tag: "1.5 MB", length: 1500000, key: Qt.Key_Return },
                     { tag: "under the one-line length", length: 9000, key: Qt.Key_Return } ]
        }

        // A name from an import: the band shows its start, elided, no taller than the lines
        // shown; an edit works on all of it and reports all of it.
        function test_longTitle(data) {
            var piece = "Website relaunch of the shop "
            var name = new Array(Math.ceil(data.length / piece.length) + 1).join(piece).substr(0, data.length)
            load(name)
            var field = part("textField")
            var preview = part("textPreview")
            function showsTheStart(whole) {
                verify(field.text.length <= 2001, "shown " + field.text.length)
                compare(field.text[field.text.length - 1], "\u2026")
                verify(whole.indexOf(field.text.substr(0, field.text.length - 1)) === 0)
                compare(preview.text, field.text)
                compare(title.height, preview.height + 33)
            }
            showsTheStart(name)
            mouseClick(part("itemTitleInputActivationArea"), 20, 20)
            verify(field.text === name)
            compare(field.wrapMode, data.length > 10000 ? TextInput.NoWrap : TextInput.WordWrap)
            typeAtTheEnd("x")
            keyClick(data.key)
            var expected = data.key === Qt.Key_Return ? name + "x" : name
            verify(updated.signalArguments[updated.count - 1][0] === expected)
            verify(title.itemTitle === expected)
            showsTheStart(expected)
        }

        function test_readOnlyStillCountsAsEditing() {
            title.isEditable = false
            load("Website")
            title.startEdit()
            verify(title.isEditing)
            verify(!part("itemTitleInput").isActive)
            title.deactivateEdit()
            verify(!title.isEditing)
        }

        function test_endEditOutsideAnEditDoesNothing() {
            load("Website")
            title.endEdit(true)
            title.endEdit(false)
            compare(updated.count, 0)
            compare(title.itemTitle, "Website")
        }

        function test_flagToggles_data() {
            return [
                { tag: "s1", scale: 1, suffix: "" },
                { tag: "s2", scale: 2, suffix: "@2x" }
            ]
        }

        function test_flagToggles(data) {
            title.pixelScaleFactor = data.scale
            var flag = part("itemFlaggedImage")
            compare(String(flag.source), "qrc:/QMLUI/Map/pics/PreviewFlagNewOff32px" + data.suffix + ".png")
            mouseClick(flag)
            verify(title.itemIsFlagged)
            compare(String(flag.source), "qrc:/QMLUI/Map/pics/PreviewFlagNewOn32px" + data.suffix + ".png")
            compare(flag.status, Image.Ready)
            mouseClick(flag)
            compare(flagged.signalArguments.map(function(args) { return args[0] }), [true, false])
            compare(flag.status, Image.Ready)
        }

        function test_flagToolTip() {
            title.toolTip = tip
            var flag = part("itemFlaggedImage")
            mouseMove(flag, 5, 6)
            mouseMove(flag, 6, 7)
            compare(tip.text, "<b>Flag</b><br/>Mark this as important.")
            // In the coordinates of the band's parent.
            var last = tip.moves[tip.moves.length - 1]
            compare(last[0], 6 + flag.x + title.x)
            compare(last[1], 7 + flag.y + title.y)
            mouseMove(scene, 5, 690)
            compare(tip.exits, 1)
        }

        // The context settings pass no tool tip: hovering shows nothing and warns of nothing.
        function test_flagWithoutToolTip() {
            var flag = part("itemFlaggedImage")
            mouseMove(flag, 5, 6)
            mouseMove(scene, 5, 690)
            mouseClick(flag)
            compare(flagged.count, 1)
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            Harness.grab(sheet, "MapExtInspectorProjectTitleInput-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            columns: 1
            spacing: 8 * s
            Item {
                width: 320 * sheet.s
                height: first.height
                MapExtInspectorProjectTitleInput {
                    id: first
                    pixelScaleFactor: sheet.s
                    font: XATheme.lightFont(18 * sheet.s)
                    itemTitle: "Website relaunch"
                    itemIsFlagged: true
                }
            }
            Item {
                width: 320 * sheet.s
                height: second.height
                MapExtInspectorProjectTitleInput {
                    id: second
                    pixelScaleFactor: sheet.s
                    font: XATheme.lightFont(18 * sheet.s)
                    itemTitle: "Prepare the annual report for the board meeting in spring"
                }
            }
        }
    }
}
