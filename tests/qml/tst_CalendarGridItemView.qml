import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import com.brindlewax.XATheme 1.0
import "."

// A calendar deck entry in the row Loader of its deck: its layout, its drag payload and its
// double click.
Item {
    id: scene
    width: 400
    height: 300

    // What the calendar deck's row Loader hands its rows by name.
    Component {
        id: hostComponent
        Loader {
            width: 260
            height: 44 * pixelScaleFactor
            property string uid: "E1"
            property string name: "Dentist"
            property string subtitle: "09:00 - 09:30"
            property int level: 0
            property string realColorMarker: ""
            property string itemUID: uid
            property string itemLabel: name
            property string itemIconPath: ""
            property string itemIconPathSelected: ""
            property string currentSelectionUID: ""
            property bool itemIsSelected: uid === currentSelectionUID
            property bool itemIsEditable: true
            property bool multiLine: true
            property int uiStyle: 0
            property bool desktopStyle: true
            property real pixelScaleFactor: 1.0
            property int fontPixelSize: 14 * pixelScaleFactor
            property int subtitleFontPixelSize: 10 * pixelScaleFactor
            property color fontColor: "#424242"
            property color selectionFontColor: "white"
            property int fontStyle: Text.Raised
            property color fontStyleColor: "#60dbdbdb"
            property color selectionBackgroundColor: "#0068d8"
            property color backgroundColor: "#202020"
            property int sectionHeaderFontRenderType: XATheme.uiFeatureRenderStyle
            source: "qrc:/QMLUI/Map/DeckViews/CalendarGridItemView.qml"
        }
    }

    TestCase {
        name: "CalendarGridItemView"
        when: windowShown

        function init() {
            Harness.reset()
        }

        function make(properties) {
            var host = createTemporaryObject(hostComponent, scene, properties || {})
            tryCompare(host, "status", Loader.Ready)
            tryVerify(function() { return Harness.exposed(host.item) })
            return host
        }

        function test_layout_data() {
            return [
                { tag: "plain", marker: "", style: 0, inset: 0 },
                { tag: "marker", marker: "#ff2b36", style: 1, inset: 0 },
                { tag: "style 2", marker: "#ff2b36", style: 2, inset: 2 },
                { tag: "style 3 s2", marker: "#ff2b36", style: 3, inset: 2, scale: 2 },
                { tag: "other style", marker: "#ff2b36", style: 7, inset: 0 },
                { tag: "one line", marker: "", style: 0, inset: 0, single: true },
                { tag: "selected editable", marker: "", style: 0, inset: 0, selected: true, editable: true, right: 40 },
                { tag: "selected read-only", marker: "", style: 0, inset: 0, selected: true, editable: false },
            ]
        }

        function test_layout(data) {
            var s = data.scale || 1
            var host = make({ realColorMarker: data.marker, uiStyle: data.style, pixelScaleFactor: s,
                              multiLine: !data.single, itemIsEditable: !!data.editable,
                              currentSelectionUID: data.selected ? "E1" : "" })
            var row = host.item
            var marker = findChild(row, "colorMarker")
            var frame = findChild(row, "titleFrame")
            var subtitle = findChild(row, "subtitle")
            compare(marker.visible, data.marker !== "")
            if (data.marker !== "") {
                verify(Qt.colorEqual(marker.color, data.marker))
                compare(marker.y, data.inset * s)
                compare(marker.height, row.height - 2 * data.inset * s)
            }
            compare(frame.x, 10 * s)
            compare(row.width - frame.x - frame.width, (data.right || 12) * s)
            var content = 14 * s + (data.single ? 0 : 10 * s + 2 * s)
            compare(frame.y, Math.floor((row.height - content) / 2))
            compare(subtitle.visible, !data.single)
            compare(findChild(row, "title").text, "Dentist")
            compare(subtitle.text, "09:00 - 09:30")
            var title = findChild(row, "title")
            if (data.selected) {
                verify(Qt.colorEqual(row.color, "#0068d8"))
                verify(Qt.colorEqual(frame.color, "#60ffffff"))
                compare(frame.border.width, 1 * s)
                verify(Qt.colorEqual(title.color, "white"))
                compare(title.style, Text.Normal)
            } else {
                verify(Qt.colorEqual(row.color, "transparent"))
                compare(frame.border.width, 0)
                verify(Qt.colorEqual(title.color, "#424242"))
                compare(title.style, Text.Raised)
            }
        }

        function test_dayRowTintAndBottomLine() {
            var host = make({ level: -2, currentSelectionUID: "E1", desktopStyle: false })
            verify(Qt.colorEqual(host.item.color, "#33ffffff"))
            verify(findChild(host.item, "bottomLine").visible)
            host.desktopStyle = true
            verify(!findChild(host.item, "bottomLine").visible)
        }

        // The payload is made afresh for each drag from the entry shown now.
        function test_dragPayload() {
            var host = make()
            var drag = findChild(host.item, "xaQuickItemViewDrag")
            verify(drag.dragEnabled)
            compare(drag.label, "Dentist")
            host.name = "Dentist <b>moved</b>"
            host.uid = "E2"
            drag.needsMimeDataForDrag()
            compare(drag.mimeData, { "application/x-brindlewax-url-name-list": "Dentist <b>moved</b>",
                                     "quillcrest/aicalendar_entry_notes": "E2" })
            compare(drag.keys, ["quillcrest/aicalendar_entry_notes", "application/x-brindlewax-url-name-list"])
            drag.dragStarted()
            verify(host.item.inDragOperation)
            drag.dragFinished(0)
            verify(!host.item.inDragOperation)
            compare(Harness.calls("QtHandler"), [])
        }

        // The model's notice that the calendar cannot be read is shown as an entry row, but it is no
        // entry: dropped on a list it would become a task titled "Calendar disabled.".
        function test_onlyEntriesAreDragged_data() {
            return [ { tag: "entry", level: 0, uid: "E1", drag: true },
                     { tag: "calendar disabled", level: -3, uid: "INTERNAL REVIEW FAILURE", drag: false } ]
        }

        function test_onlyEntriesAreDragged(data) {
            Harness.setPlatformName("windows")
            var host = make({ level: data.level, uid: data.uid, name: "Calendar disabled." })
            var drag = findChild(host.item, "xaQuickItemViewDrag")
            compare(drag.dragEnabled, data.drag)
            compare(drag.visible, data.drag)
        }

        function test_doubleClickShowsTheEntry_data() {
            return [ { tag: "desktop", platform: "windows", drag: true },
                     { tag: "touch", platform: "ios", drag: false } ]
        }

        function test_doubleClickShowsTheEntry(data) {
            Harness.setPlatformName(data.platform)
            var host = make()
            var drag = findChild(host.item, "xaQuickItemViewDrag")
            compare(drag.visible, data.drag)
            // The drag item counts its first release from its creation.
            wait(450)
            mouseDoubleClickSequence(host.item, 100, 20)
            compare(Harness.calls("QtHandler.showEventInCalendar"), [["E1"]])
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            var sheet = createTemporaryObject(sheetComponent, scene)
            var rows = findChild(sheet, "rows")
            hostComponent.createObject(rows, { realColorMarker: "#ff2b36" })
            hostComponent.createObject(rows, { uid: "E2", name: "Team review", subtitle: "All Day",
                                               currentSelectionUID: "E2", itemIsEditable: false })
            tryVerify(function() { return Harness.exposed(sheet) })
            Harness.grab(sheet, "CalendarGridItemView")
        }
    }

    Component {
        id: sheetComponent
        GrabSheet {
            columns: 1
            Rectangle { width: 260; height: 88; color: "#f3f4f6"; Column { objectName: "rows" } }
        }
    }
}
