import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI"

// The scope pop-over in the window a host would load it into (the scope picker scene): the scope
// names as a context value, the window as QtHandler.
Item {
    id: scene
    width: 600
    height: 500

    Component {
        id: pickerComponent
        AIScopePicker { width: 220; height: 160 }
    }

    TestCase {
        name: "AIScopePicker"
        when: windowShown

        function init() {
            Harness.reset()
            Harness.useScene("scopePicker")
        }

        function open(values, scale) {
            Harness.setContextProperty("qtPixelScaleFactor", scale || 1)
            for (var name in values)
                Harness.setContextProperty(name, values[name])
            var picker = createTemporaryObject(pickerComponent, scene)
            // Every button in its place in the column.
            var count = values.qtScopeModel ? values.qtScopeModel.length : 0
            tryVerify(function() { return Harness.settled(count > 0 ? findChild(picker, "scopeButton" + (count - 1)) : picker) })
            return picker
        }

        function scopes(count) {
            var names = ["All"]
            for (var i = 1; i < count; ++i)
                names.push("Project " + i)
            return names
        }

        function test_empty() {
            var picker = open({ qtScopeModel: [] })
            compare(findChild(picker, "scopeFieldSelectionRow").height, 0)
            compare(findChild(picker, "scopeButton0"), null)
        }

        // A click reports the entry's position and marks that entry alone.
        function test_choice() {
            var picker = open({ qtScopeModel: scopes(4) })
            compare(findChild(picker, "scopeButton0").selected, false)
            mouseClick(findChild(picker, "scopeButton2"))
            mouseClick(findChild(picker, "scopeButton1"))
            compare(Harness.calls("QtHandler.scopeSelected"), [[2], [1]])
            compare([0, 1, 2, 3].map(function(i) { return findChild(picker, "scopeButton" + i).selected }),
                    [false, true, false, false])
            compare(findChild(picker, "scopeButton1").text, "Project 1")
        }

        // Entries below the pop-over's bottom are reached by scrolling.
        function test_longList_data() {
            return [ { tag: "s1", scale: 1 }, { tag: "s2", scale: 2 } ]
        }

        function test_longList(data) {
            var picker = open({ qtScopeModel: scopes(20) }, data.scale)
            var flick = findChild(picker, "themeGridScrollView")
            var last = findChild(picker, "scopeButton19")
            compare(last.height, 24 * data.scale)
            compare(flick.contentHeight, 20 * 24 * data.scale)
            verify(flick.contentHeight > flick.height)
            flick.contentY = flick.contentHeight - flick.height
            tryVerify(function() { return Harness.settled(last) })
            mouseClick(last)
            compare(Harness.calls("QtHandler.scopeSelected"), [[19]])
        }

        // The panel sits 2, 1, 2 and 2 units in from the content and the list 4 more.
        function test_insets() {
            var picker = open({ qtScopeModel: scopes(2) }, 2)
            var flick = findChild(picker, "themeGridScrollView")
            var origin = flick.mapToItem(picker, 0, 0)
            compare([origin.x, origin.y], [1 * 2 + 8, 2 * 2 + 8])
            compare(picker.width - origin.x - flick.width, 2 * 2 + 8)
            compare(picker.hidpi, "@2x")
        }

        function test_focusLoss() {
            open({})
            Harness.setContextProperty("qtWindowGotFocus", "0")
            Harness.setContextProperty("qtWindowGotFocus", "1")
            compare(Harness.calls("QtHandler.hide").length, 1)
        }

        function test_handleSide_data() {
            return [ { tag: "hidden", show: false, direction: 1, margins: [0, 0, 0, 0] },
                     { tag: "bottom", show: true, direction: 2, margins: [0, 8, 0, 0] },
                     { tag: "left s2", show: true, direction: 3, margins: [0, 0, 32, 0], scale: 2 } ]
        }

        function test_handleSide(data) {
            var picker = open({ qtPickerShowHandle: data.show, qtPickerDirection: data.direction }, data.scale)
            var content = findChild(picker, "popOverContent")
            compare([content.anchors.topMargin, content.anchors.bottomMargin, content.anchors.leftMargin,
                     content.anchors.rightMargin], data.margins)
        }

        function test_grab() {
            if (Harness.grabFolder === "")
                skip("grabs are off")
            Harness.setContextProperty("qtScopeModel", ["All", "Garden", "Kitchen", "Office move", "Taxes 2024", "Holiday", "Car"])
            Harness.setContextProperty("qtPickerShowHandle", true)
            Harness.setContextProperty("qtPickerDirection", 1)
            var sheet = createTemporaryObject(sheetComponent, scene)
            tryVerify(function() { return Harness.settled(findChild(sheet, "scopeButton6")) })
            mouseClick(findChild(sheet, "scopeButton2"))
            Harness.grab(sheet, "AIScopePicker")
        }

        Component {
            id: sheetComponent
            GrabSheet {
                AIScopePicker { width: 220; height: 160 }
            }
        }
    }
}
