import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.XATheme 1.0
import "qrc:/QMLUI/Map"

// The context pill: its size from the subject's metrics, what a click does for each kind of pill,
// the hover swap of subject and action, and remove in a Row.
Item {
    id: scene
    width: 800
    height: 200

    Component {
        id: pillComponent
        ItemContextPill { x: 20; y: 20 }
    }
    Component {
        id: rowComponent
        Row {
            x: 20; y: 60
            spacing: 3
            property alias first: a
            property alias second: b
            ItemContextPill { id: a; pillSubject: "Phone" }
            ItemContextPill { id: b; pillSubject: "Office"; pillType: "R" }
        }
    }
    Component {
        id: metricsComponent
        FontMetrics {}
    }
    SignalSpy { id: triggered; signalName: "lockedPillTriggered" }

    TestCase {
        name: "ItemContextPill"
        when: windowShown

        function init() {
            Harness.reset()
            triggered.clear()
        }

        function test_sizeFromMetrics_data() {
            var rows = []
            var scales = [1, 1.5, 2]
            for (var i = 0; i < scales.length; ++i) {
                rows.push({ tag: "plain s" + scales[i], scale: scales[i], type: "", subject: "Phone calls", pad: 14, at: 6 })
                rows.push({ tag: "role s" + scales[i], scale: scales[i], type: "A", subject: "Anna Berg", pad: 21, at: 14 })
            }
            rows.push({ tag: "empty plain", scale: 1, type: "", subject: "", pad: 14, at: 6 })
            rows.push({ tag: "empty role", scale: 2, type: "C", subject: "", pad: 21, at: 14 })
            // Outside text shows as it stands.
            rows.push({ tag: "markup stays plain", scale: 1, type: "", subject: "<b>Home</b> &amp; co", pad: 14, at: 6 })
            return rows
        }

        function test_sizeFromMetrics(data) {
            var s = data.scale
            var pill = createTemporaryObject(pillComponent, scene, { pixelScaleFactor: s, pillType: data.type,
                                                                      pillSubject: data.subject })
            var metrics = createTemporaryObject(metricsComponent, scene, { font: XATheme.lightFont(Math.floor(9 * s)) })
            compare(pill.layoutFont.pixelSize, Math.floor(9 * s))
            compare(pill.height, 13 * s)
            fuzzyCompare(pill.width, metrics.advanceWidth(data.subject) + data.pad * s, 1)
            var subject = pill.part("pillText")
            compare([subject.x, subject.text, subject.visible], [data.at * s, data.subject, true])
            fuzzyCompare(subject.width, metrics.advanceWidth(data.subject), 1)
            var letter = pill.part("pillTypeText")
            compare([letter.x, letter.width, letter.text], [4 * s, 7 * s, data.type])
            verify(Qt.colorEqual(letter.color, "#6d95e2"))
            // On Windows the texts sit one unit above the centre.
            fuzzyCompare(subject.y + subject.height / 2, pill.height / 2 - 1 * s, 0.5)
            compare(pill.radius, 2)
            verify(pill.clip)
        }

        function test_click_data() {
            return [
                { tag: "locked", locked: true, edit: false, forItem: true, signal: 1, calls: [] },
                { tag: "locked, edit", locked: true, edit: true, forItem: true, signal: 1, calls: [] },
                { tag: "edit on a task", locked: false, edit: true, forItem: true, signal: 0,
                  calls: [{ method: "removeContextForTypeFromItem", args: ["ctx-1", "R", "task-1"] }] },
                { tag: "edit on a project", locked: false, edit: true, forItem: false, signal: 0,
                  calls: [{ method: "removeContextForTypeFromProject", args: ["ctx-1", "R", "task-1"] }] },
                { tag: "no edit", locked: false, edit: false, forItem: true, signal: 0,
                  calls: [{ method: "goToContext", args: ["ctx-1"] }] },
                { tag: "no edit on a project", locked: false, edit: false, forItem: false, signal: 0,
                  calls: [{ method: "goToContext", args: ["ctx-1"] }] }
            ]
        }

        function test_click(data) {
            var pill = createTemporaryObject(pillComponent, scene, {
                pillLocked: data.locked, pillActionEdit: data.edit, displayForItemUID: data.forItem,
                pillUID: "ctx-1", pillType: "R", pillSubject: "Phone", itemUID: "task-1" })
            triggered.target = pill
            mouseClick(pill, pill.width / 2, pill.height / 2)
            compare(triggered.count, data.signal)
            compare(Harness.calls("QtHandler"), data.calls)
        }

        function test_hover_data() {
            return [
                { tag: "unlocked, opens", locked: false, edit: false, label: ">>>", hover: "#85a6e6", rest: "#e0e5effe" },
                { tag: "unlocked, removes", locked: false, edit: true, label: "X", hover: "#85a6e6", rest: "#e0e5effe" },
                { tag: "locked", locked: true, edit: false, label: ">>>", hover: "#b1b1b3", rest: "#d0e3e3e6" }
            ]
        }

        function test_hover(data) {
            var pill = createTemporaryObject(pillComponent, scene, { pillLocked: data.locked, pillActionEdit: data.edit,
                                                                      pillSubject: "Errands" })
            verify(Qt.colorEqual(pill.color, data.rest))
            verify(pill.part("pillText").visible && !pill.part("actionLabel").visible)
            mouseMove(pill, 4, 4)
            mouseMove(pill, 6, 6)
            var subject = pill.part("pillText")
            var action = pill.part("actionLabel")
            verify(Qt.colorEqual(pill.color, data.hover))
            verify(Qt.colorEqual(pill.part("pillBackground").color, data.hover))
            verify(action.visible && !subject.visible)
            compare(action.text, data.label)
            verify(Qt.colorEqual(action.color, "white"))
            fuzzyCompare(action.x + action.width / 2, pill.width / 2, 0.5)
            mouseMove(scene, 300, 150)
            subject = pill.part("pillText")
            verify(Qt.colorEqual(pill.color, data.rest))
            verify(subject.visible && !pill.part("actionLabel").visible)
            // From the first hover on, the subject is drawn in a softer black.
            verify(Qt.colorEqual(subject.color, "#444444"))
        }

        function test_touchPlatformsOnlyShow_data() {
            return [ { tag: "ios", platform: "ios" }, { tag: "android", platform: "android" } ]
        }

        function test_touchPlatformsOnlyShow(data) {
            Harness.setPlatformName(data.platform)
            var pill = createTemporaryObject(pillComponent, scene, { pillLocked: true, pillSubject: "Errands" })
            triggered.target = pill
            mouseMove(pill, 4, 4)
            mouseMove(pill, 6, 6)
            mouseClick(pill, 6, 6)
            verify(!pill.part("actionLabel").visible)
            compare(triggered.count, 0)
            // Off Windows the texts are centred.
            var subject = pill.part("pillText")
            fuzzyCompare(subject.y + subject.height / 2, pill.height / 2, 0.5)
        }

        // Values set after the pill is made resize and refill it; a pill whose action is switched
        // off takes no clicks.
        function test_followsLaterValues() {
            var pill = createTemporaryObject(pillComponent, scene, { pillSubject: "Phone", pillUID: "ctx-1" })
            var metrics = createTemporaryObject(metricsComponent, scene, { font: XATheme.lightFont(18) })
            pill.pixelScaleFactor = 2
            pill.pillType = "R"
            pill.pillSubject = "Anna Berg"
            fuzzyCompare(pill.width, metrics.advanceWidth("Anna Berg") + 42, 1)
            compare([pill.height, pill.part("pillText").x, pill.part("pillText").font.pixelSize], [26, 28, 18])
            compare(pill.part("pillTypeText").font.pixelSize, 18)
            pill.pillActionEnabled = false
            mouseMove(pill, 4, 4)
            mouseMove(pill, 6, 6)
            mouseClick(pill, 6, 6)
            verify(!pill.part("actionLabel").visible)
            compare(Harness.calls("QtHandler"), [])
            pill.pillActionEnabled = true
            mouseClick(pill, 6, 6)
            compare(Harness.calls("QtHandler.goToContext"), [["ctx-1"]])
        }

        function test_removeHidesAndTheRowClosesUp() {
            var row = createTemporaryObject(rowComponent, scene)
            var before = row.width
            var gone = row.first.width + row.spacing
            row.first.remove()
            verify(!row.first.visible)
            tryCompare(row.second, "x", 0)
            compare(row.width, before - gone)
            compare(Harness.calls("QtHandler"), [])
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s1.5", scale: 1.5 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            mouseMove(sheet.hovered, 5, 5)
            mouseMove(sheet.hovered, 6, 6)
            Harness.grab(sheet, "ItemContextPill-s" + data.scale)
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            id: sheet
            property real s: 1
            property alias hovered: h
            columns: 4
            spacing: 8 * s
            ItemContextPill { pixelScaleFactor: sheet.s; pillSubject: "Phone" }
            ItemContextPill { pixelScaleFactor: sheet.s; pillSubject: "Anna Berg"; pillType: "R" }
            ItemContextPill { pixelScaleFactor: sheet.s; pillSubject: "Garden"; pillLocked: true }
            ItemContextPill { id: h; pixelScaleFactor: sheet.s; pillSubject: "Office"; pillType: "I"; pillActionEdit: true }
        }
    }
}
