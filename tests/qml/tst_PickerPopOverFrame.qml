import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"
import "."

// The frame shared by the duration, protection, repeat and project pop-overs, each opened the way
// the map container opens it: sizes, title, footer links and their rules.
Item {
    id: scene
    width: 1600
    height: 1400

    // Placed as the container places them: left of the point, 48 x scale above it.
    Component {
        id: durationComponent
        PickerDuration { visible: false; direction: 2; width: 380 * pixelScaleFactor; height: 232 * pixelScaleFactor }
    }
    Component {
        id: securityComponent
        PickerSecurityLevel { visible: false; direction: 2; width: 380 * pixelScaleFactor; height: 232 * pixelScaleFactor }
    }
    Component {
        id: repeatComponent
        PickerRepeat { visible: false; direction: 2; width: 380 * pixelScaleFactor; height: 320 * pixelScaleFactor }
    }
    Component {
        id: projectComponent
        PickerProject { visible: false; direction: 2; width: 380 * pixelScaleFactor; height: 272 * pixelScaleFactor }
    }

    TestCase {
        name: "PickerPopOverFrame"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function components() {
            return { duration: durationComponent, security: securityComponent, repeat: repeatComponent,
                     project: projectComponent }
        }

        function open(kind, properties, parentItem) {
            var p = properties || {}
            var load = p.load
            delete p.load
            if (kind !== "repeat") {
                delete p.dtsrepeat
                delete p.dtsrepeathr
            }
            var scale = p.pixelScaleFactor || 1
            if (p.pointToX === undefined)
                p.pointToX = 400 * scale
            if (p.pointToY === undefined)
                p.pointToY = 100 * scale
            p.y = p.pointToY - 48 * scale
            p.positioningTarget = scene
            var popover = createTemporaryObject(components()[kind], parentItem || scene, p)
            if (kind === "duration")
                popover.loadDuration(load !== undefined ? load : 90)
            else if (kind === "security")
                popover.loadProtectionLevel(2)
            else if (kind === "repeat")
                popover.initFromPattern()
            else
                popover.resetFilterAndReload()
            popover.visible = true
            return popover
        }

        // The frame's own footer items; a content may carry hidden ones of the same names.
        function footerItem(popover, name) {
            return findChild(findChild(popover, "pickerFooter"), name)
        }

        function test_contentArea_data() {
            var rows = []
            ;[1, 1.5, 2].forEach(function(s) {
                rows.push({ tag: "duration s" + s, kind: "duration", scale: s, w: 370, h: 164 })
                rows.push({ tag: "protection s" + s, kind: "security", scale: s, w: 370, h: 164 })
                rows.push({ tag: "repeat s" + s, kind: "repeat", scale: s, w: 370, h: 252 })
                rows.push({ tag: "project s" + s, kind: "project", scale: s, w: 370, h: 224 })
            })
            return rows
        }

        function test_contentArea(data) {
            var s = data.scale
            var popover = open(data.kind, { title: "Set Something", displayTitle: true, pixelScaleFactor: s })
            var frame = findChild(popover, "contentFrame_")
            var area = findChild(popover, "contentRectangle")
            compare(popover.x, 400 * s - 380 * s)
            compare(frame.width, 372 * s)
            compare(area.width, data.w * s)
            compare(area.height, data.h * s)
            compare(area.mapToItem(frame, 0, 0).x, 1 * s)
            compare(area.mapToItem(frame, 0, 0).y, 32 * s)
            // The content picker fills the area.
            var content = area.children[0]
            compare(content.width, area.width)
            compare(content.height, area.height)
            compare(content.pixelScaleFactor, s)
            compare(findChild(popover, "pickerFooter").visible, data.kind !== "project")
            if (data.kind !== "project")
                compare(findChild(popover, "pickerFooter").height, 24 * s)
        }

        // At scale 1: title 13 px upper-cased, footer 12 px; without a title the content starts 4 below
        // the frame's top.
        function test_titleAndFonts_data() {
            return [
                { tag: "duration", kind: "duration", title: "Set Duration", text: "SET DURATION" },
                { tag: "protection", kind: "security", title: "Set Protection Level", text: "SET PROTECTION LEVEL" },
                { tag: "repeat", kind: "repeat", title: "Repeat Reminder", text: "REPEAT REMINDER" },
                { tag: "project", kind: "project", title: "Set Project", text: "SET PROJECT" }
            ]
        }

        function test_titleAndFonts(data) {
            var popover = open(data.kind, { title: data.title, displayTitle: true })
            var title = findChild(popover, "popoverTitleText_")
            compare(title.text, data.text)
            compare(title.font.pixelSize, 13)
            compare(findChild(popover, "popoverTitle_").height, 28)
            compare(footerItem(popover, "removeLabel").font.pixelSize, 12)
            compare(footerItem(popover, "footerLabel").font.pixelSize, 12)
            compare(popover.labelFont.pixelSize, 12)

            var plain = open(data.kind, { title: data.title })
            compare(findChild(plain, "popoverTitle_").visible, false)
            var frame = findChild(plain, "contentFrame_")
            compare(findChild(plain, "contentRectangle").mapToItem(frame, 0, 0).y, 4)
        }

        function test_hidpi_data() {
            return [ { tag: "1.99", scale: 1.99, hidpi: "" }, { tag: "2", scale: 2, hidpi: "@2x" } ]
        }

        function test_hidpi(data) {
            ;["duration", "security", "repeat", "project"].forEach(function(kind) {
                compare(open(kind, { pixelScaleFactor: data.scale }).hidpi, data.hidpi, kind)
            })
        }

        // Which links show: Set on the duration, protection and repeat pop-overs; Remove as each rule says.
        function test_footerLinks_data() {
            return [
                { tag: "duration 0", kind: "duration", load: 0, set: true, remove: false,
                  hint: "Drag up/down to select" },
                { tag: "duration 5", kind: "duration", load: 5, set: true, remove: true,
                  hint: "Drag up/down to select" },
                { tag: "protection", kind: "security", set: true, remove: true, hint: "Drag up/down to select" },
                { tag: "repeat without rule", kind: "repeat", rule: "", set: true, remove: false, hint: "No repeat" },
                { tag: "repeat with rule", kind: "repeat", rule: "d02", set: true, remove: true, hint: "Every 2 days" }
            ]
        }

        function test_footerLinks(data) {
            var p = { load: data.load }
            if (data.rule !== undefined) {
                p.dtsrepeat = data.rule
                p.dtsrepeathr = data.hint
            }
            var popover = open(data.kind, p)
            compare(footerItem(popover, "setLabel").visible, data.set)
            compare(footerItem(popover, "removeLabel").visible, data.remove)
            compare(footerItem(popover, "footerLabel").text, data.hint)
        }

        // The rule in words starts after Set and is cut before Remove, or at the footer's end while
        // Remove is hidden.
        function test_repeatFooterElides_data() {
            return [ { tag: "with remove", rule: "d01" }, { tag: "without remove", rule: "" } ]
        }

        function test_repeatFooterElides(data) {
            var text = "Every day, starting on the review date, for as long as the task stays open and beyond"
            var popover = open("repeat", { dtsrepeat: data.rule, dtsrepeathr: text })
            var label = footerItem(popover, "footerLabel")
            var remove = footerItem(popover, "removeLabel")
            var footer = findChild(popover, "pickerFooter")
            var set = footerItem(popover, "setLabel")
            verify(label.truncated)
            compare(label.horizontalAlignment, Text.AlignLeft)
            compare(label.x, set.x + set.width + 8)
            compare(label.x + label.width, data.rule !== "" ? remove.x - 8 : footer.width)
        }

        // Presses, clicks and wheel turns inside never reach what lies below.
        function test_inputStaysInside() {
            var below = Qt.createQmlObject("import QtQuick 2.15; MouseArea { anchors.fill: parent }", scene)
            var clicks = 0
            below.clicked.connect(function() { ++clicks })
            var popover = open("security", { title: "Set Protection Level", displayTitle: true })
            var footer = findChild(popover, "pickerFooter")
            mouseClick(footer, footer.width / 2, footer.height / 2)
            mouseClick(findChild(popover, "popoverTitle_"))
            compare(clicks, 0)
            verify(popover.visible)
            below.destroy()
        }

        function test_grab_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_grab(data) {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setReturn("QtHandler.resetProjectModelForSelector", function(selector, filter) {
                var inline = findChild(scene, "PickerProjectInlinePicker_")
                if (inline)
                    inline.projectModel = projects
            })
            var sheet = createTemporaryObject(sheetComponent, scene, { s: data.scale })
            sheet.duration.loadDuration(1565)
            sheet.security.loadProtectionLevel(2)
            sheet.repeat.initFromPattern()
            sheet.project.resetFilterAndReload()
            ;[sheet.duration, sheet.security, sheet.repeat, sheet.project].forEach(function(p) { p.visible = true })
            waitForRendering(sheet)
            wait(1500)
            Harness.grab(sheet, "PickerPopOverFrame-s" + data.scale)
        }
    }

    ListModel {
        id: projects
        ListElement { subject: "Inbox"; level: 0; uid: "GLOBAL INBOX" }
        ListElement { subject: "House"; level: 0; uid: "P1" }
        ListElement { subject: "Garden"; level: 1; uid: "P2" }
        ListElement { subject: "Workshop"; level: 0; uid: "P3" }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            property real s: 1
            property alias duration: duration
            property alias security: security
            property alias repeat: repeat
            property alias project: project
            columns: 2
            Item {
                width: 380 * s; height: 320 * s
                PickerDuration { id: duration; visible: false; title: "Set Duration"; displayTitle: true; pixelScaleFactor: s
                                 direction: 2; pointToX: 380 * s; width: 380 * s; height: 232 * s }
            }
            Item {
                width: 380 * s; height: 320 * s
                PickerSecurityLevel { id: security; visible: false; title: "Set Protection Level"; displayTitle: true
                                      pixelScaleFactor: s; direction: 2; pointToX: 380 * s; width: 380 * s; height: 232 * s }
            }
            Item {
                width: 380 * s; height: 320 * s
                PickerRepeat { id: repeat; visible: false; title: "Repeat Reminder"; displayTitle: true; pixelScaleFactor: s
                               direction: 2; pointToX: 380 * s; width: 380 * s; height: 320 * s
                               dtsrepeat: "w01:0101000"; dtsrepeathr: "Every week on Monday and Wednesday" }
            }
            Item {
                width: 380 * s; height: 320 * s
                PickerProject { id: project; visible: false; title: "Set Project"; displayTitle: true; pixelScaleFactor: s
                                direction: 2; pointToX: 380 * s; width: 380 * s; height: 272 * s; projectUID: "P1" }
            }
        }
    }
}
