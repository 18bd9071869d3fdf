import QtQuick 2.15
import QtTest 1.15
import Plumdeck.Test 1.0
import "qrc:/QMLUI/Map"

// The value tile of the in-place date and duration pickers: texts, colour from the host, clicks.
Item {
    id: scene
    width: 400
    height: 200

    // The tiles take their text colour from the file that places them.
    property color dateSelectorTextColor: "white"

    Component {
        id: tileComponent
        PickerReviewDateButton { color: "#444444"; width: 60; height: 60; mainLabel: "07" }
    }
    Component {
        id: sheetComponent
        Row {
            spacing: 4
            PickerReviewDateButton { color: "#444444"; mainLabel: "07"; infoLabel: "Tuesday" }
            PickerReviewDateButton { color: "#444444"; mainLabel: "03"; infoLabel: "March" }
            PickerReviewDateButton { color: "#444444"; mainLabel: "2024" }
            PickerReviewDateButton { color: "#444444"; mainLabel: "09" }
            PickerReviewDateButton { color: "#444444"; mainLabel: "45" }
        }
    }
    SignalSpy { id: clicks; signalName: "clicked" }

    TestCase {
        name: "PickerReviewDateButton"
        when: windowShown

        function init() {
            Harness.reset()
            clicks.clear()
        }

        function test_defaults() {
            var tile = createTemporaryObject(tileComponent, scene, { width: undefined, height: undefined })
            var bare = createTemporaryObject(Qt.createComponent("qrc:/QMLUI/Map/PickerReviewDateButton.qml"), scene)
            compare(bare.width, 72)
            compare(bare.height, 72)
            verify(Qt.colorEqual(bare.color, "orange"))
            compare(bare.labelFont.pixelSize, 24)
            compare(bare.infoFont.pixelSize, 11)
            verify(tile !== null)
        }

        function test_labels_data() {
            return [
                { tag: "day with weekday", main: "07", info: "Tuesday" },
                { tag: "year without info", main: "2024", info: "" }
            ]
        }

        function test_labels(data) {
            var tile = createTemporaryObject(tileComponent, scene, { mainLabel: data.main, infoLabel: data.info })
            var value = findChild(tile, "dateSelectorDayLabel")
            var info = findChild(tile, "dateSelectorDayInfoLabel")
            compare(value.text, data.main)
            compare(info.text, data.info)
            // The value stays centred whether or not there is an info text.
            compare(value.y + value.height / 2, tile.height / 2)
            compare(value.x, 4)
            compare(info.y + info.height, tile.height - 4)
            verify(Qt.colorEqual(value.color, "white") && Qt.colorEqual(info.color, "white"))
        }

        function test_longValueRunsPastTheTile() {
            var tile = createTemporaryObject(tileComponent, scene, { mainLabel: "September 2024" })
            var value = findChild(tile, "dateSelectorDayLabel")
            verify(value.implicitWidth > value.width)
            compare(value.elide, Text.ElideNone)
            compare(value.wrapMode, Text.NoWrap)
        }

        function test_clicksUnlessHidden() {
            var tile = createTemporaryObject(tileComponent, scene)
            clicks.target = tile
            mouseClick(tile, 10, 10)
            mouseClick(tile, 55, 55)
            compare(clicks.count, 2)
            tile.visible = false
            mouseClick(scene, 10, 10)
            compare(clicks.count, 2)
        }

        function test_look() {
            var row = createTemporaryObject(sheetComponent, scene)
            wait(50)
            Harness.grab(row, "PickerReviewDateButton")
        }
    }
}
