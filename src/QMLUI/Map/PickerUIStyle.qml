import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0

// The map's wallpaper styles as a grid of thumbnails; a click applies the style at once. The row
// number of the model is the style number used everywhere else.
PopOver4Picker {
    id: pickerForUIStyle

    pixelScaleFactor: qtPixelScaleFactor
    property int dtsUIStyle: 0

    signal autohidePicker()

    function _known(level) {
        return level >= 0 && level < themeModel.count
    }

    function doOp(level) {
        dtsUIStyle = level
        autohidePicker()
        QtHandler.uiStyleSelectionChanged(level)
    }

    // A style the table lacks is treated as none: the footer keeps its text.
    function updateToolTip(displayLevel) {
        if (!_known(displayLevel))
            return
        footerLabel.text = themeModel.title(displayLevel)
    }

    function centerOnSelection() {
        console.debug("PickerUIStyle.qml centerOnSelection()")
        var cell = themeGrid.currentItem
        if (!cell)
            return
        var newY = cell.y + cell.height / 2 - themeGrid.height / 2
        // Bounds taken from the grid's own origin, which the header moves above the first row.
        var top = themeGrid.originY
        var bottom = themeGrid.originY + themeGrid.contentHeight - themeGrid.height
        if (newY < top)
            newY = top
        if (newY > bottom)
            newY = bottom
        themeGrid.contentY = newY
    }

    onDtsUIStyleChanged: {
        updateToolTip(dtsUIStyle)
        themeGrid.currentIndex = _known(dtsUIStyle) ? dtsUIStyle : -1
    }

    Rectangle {
        id: contentRect
        anchors.fill: parent
        anchors.margins: 2 * pickerForUIStyle.pixelScaleFactor
        color: "transparent"

        ListModel {
            id: themeModel

            // Translated once, for the life of the picker.
            readonly property var _titles: [
                qsTr("Classic"),
                qsTr("Paper"),
                qsTr("Notepad"),
                qsTr("Vintage Steelblue"),
                qsTr("Basic"),
                qsTr("Dark Wood"),
                qsTr("Dark Chocolate"),
                qsTr("Boat"),
                qsTr("Forest"),
                qsTr("London"),
                qsTr("Paisley"),
                qsTr("Rock 1"),
                qsTr("Rock 2"),
                qsTr("Sphere"),
                qsTr("Blur 1"),
                qsTr("Blur 2"),
                qsTr("Blur 3"),
                qsTr("Blur 4"),
                qsTr("Blur 5"),
                qsTr("Cherry Trees"),
                qsTr("Desert"),
                qsTr("Desk 1"),
                qsTr("Desk 2"),
                qsTr("Gold 1"),
                qsTr("Gold 2"),
                qsTr("Hong Kong"),
                qsTr("Lavender"),
                qsTr("Manhattan"),
                qsTr("Mountain"),
                qsTr("Office"),
                qsTr("Paris"),
                qsTr("Raindrops 1"),
                qsTr("Raindrops 2"),
                qsTr("Sea 1"),
                qsTr("Sea 2"),
                qsTr("Seoul"),
                qsTr("Snow")
            ]

            function title(index) {
                if (index < 0 || index >= _titles.length)
                    return undefined
                return _titles[index]
            }

            ListElement { name: "Classic"; thumbpath: "/wallicons/QMLUI/Wallpapers/Classic/thumbs/classic01_thumb.png" }
            ListElement { name: "Paper"; thumbpath: "/wallicons/QMLUI/Wallpapers/Classic/thumbs/paper01_thumb.png" }
            ListElement { name: "Notepad"; thumbpath: "/wallicons/QMLUI/Wallpapers/Classic/thumbs/notepad01_thumb.png" }
            ListElement { name: "Vintage Steelblue"; thumbpath: "/wallicons/QMLUI/Wallpapers/Classic/thumbs/vintagesteelblue01_thumb.jpg" }
            ListElement { name: "Basic"; thumbpath: "/wallicons/QMLUI/Wallpapers/Classic/thumbs/basicwhite01_thumb.png" }
            ListElement { name: "Dark Wood"; thumbpath: "/wallicons/QMLUI/Wallpapers/Classic/thumbs/darkwood01_thumb.png" }
            ListElement { name: "Dark Chocolate"; thumbpath: "/wallicons/QMLUI/Wallpapers/Classic/thumbs/darkchocolate01_thumb.png" }
            ListElement { name: "Boat"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages/thumbs/boat01_thumb.jpg" }
            ListElement { name: "Forest"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages/thumbs/forest01_thumb.jpg" }
            ListElement { name: "London"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages/thumbs/london01_thumb.jpg" }
            ListElement { name: "Paisley"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages/thumbs/paisley01_thumb.jpg" }
            ListElement { name: "Rock 1"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages/thumbs/rock01_thumb.jpg" }
            ListElement { name: "Rock 2"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages/thumbs/rock02_thumb.jpg" }
            ListElement { name: "Sphere"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages/thumbs/sphere01_thumb.jpg" }
            ListElement { name: "Blur 1"; thumbpath: "/wallicons/QMLUI/Wallpapers/c3/thumbs/blur01_thumb.jpg" }
            ListElement { name: "Blur 2"; thumbpath: "/wallicons/QMLUI/Wallpapers/c3/thumbs/blur02_thumb.jpg" }
            ListElement { name: "Blur 3"; thumbpath: "/wallicons/QMLUI/Wallpapers/c3/thumbs/blur03_thumb.jpg" }
            ListElement { name: "Blur 4"; thumbpath: "/wallicons/QMLUI/Wallpapers/c3/thumbs/blur04_thumb.jpg" }
            ListElement { name: "Blur 5"; thumbpath: "/wallicons/QMLUI/Wallpapers/c3/thumbs/blur05_thumb.jpg" }
            ListElement { name: "Cherry Trees"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/cherryblossom01_thumb.jpg" }
            ListElement { name: "Desert"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/desert01_thumb.jpg" }
            ListElement { name: "Desk 1"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/desk01_thumb.jpg" }
            ListElement { name: "Desk 2"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/desk02_thumb.jpg" }
            ListElement { name: "Gold 1"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/gold01_thumb.jpg" }
            ListElement { name: "Gold 2"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/gold02_thumb.jpg" }
            ListElement { name: "Hong Kong"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/hongkong01_thumb.jpg" }
            ListElement { name: "Lavender"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/lavender01_thumb.jpg" }
            ListElement { name: "Manhattan"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/manhattan01_thumb.jpg" }
            ListElement { name: "Mountain"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/mountain01_thumb.jpg" }
            ListElement { name: "Office"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/office01_thumb.jpg" }
            ListElement { name: "Paris"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/paris01_thumb.jpg" }
            ListElement { name: "Raindrops 1"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/raindrops01_thumb.jpg" }
            ListElement { name: "Raindrops 2"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/raindrops02_thumb.jpg" }
            ListElement { name: "Sea 1"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/sea01_thumb.jpg" }
            ListElement { name: "Sea 2"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/sea02_thumb.jpg" }
            ListElement { name: "Seoul"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/seoul01_thumb.jpg" }
            ListElement { name: "Snow"; thumbpath: "/wallicons/QMLUI/Wallpapers/StockImages2015/thumbs/snow01_thumb.jpg" }
        }

        Component {
            id: numberDelegate

            Item {
                id: cell
                width: 100 * pickerForUIStyle.pixelScaleFactor
                height: 156 * pickerForUIStyle.pixelScaleFactor
                readonly property bool isCurrent: GridView.view.currentIndex === index

                Rectangle {
                    objectName: "thumbFrame"
                    x: 5 * pickerForUIStyle.pixelScaleFactor
                    width: 90 * pickerForUIStyle.pixelScaleFactor
                    height: 134 * pickerForUIStyle.pixelScaleFactor
                    clip: true
                    color: "transparent"
                    border.width: 1
                    border.color: "#aaaaaaaa"

                    Image {
                        objectName: "thumbImage"
                        anchors.fill: parent
                        source: thumbpath
                    }
                }

                Rectangle {
                    objectName: "namePlate"
                    x: 5 * pickerForUIStyle.pixelScaleFactor
                    y: 138 * pickerForUIStyle.pixelScaleFactor
                    width: 90 * pickerForUIStyle.pixelScaleFactor
                    height: 16 * pickerForUIStyle.pixelScaleFactor
                    clip: true
                    color: cell.isCurrent ? "#3366dd" : "#a2f0f0f0"
                    radius: pickerForUIStyle._os === "osx" || pickerForUIStyle._os === "ios" ? 3 * pickerForUIStyle.pixelScaleFactor : 0

                    Text {
                        objectName: "nameText"
                        anchors.centerIn: parent
                        font.pixelSize: 10 * pickerForUIStyle.pixelScaleFactor
                        color: cell.isCurrent ? "white" : "black"
                        text: themeModel.title(index)
                        renderType: pickerForUIStyle.fontRenderType
                    }
                }

                MouseArea {
                    objectName: "cellMouseArea"
                    anchors.fill: parent
                    onClicked: pickerForUIStyle.doOp(index)
                }
            }
        }

        GridView {
            id: themeGrid
            objectName: "themeGrid"
            anchors.top: parent.top
            anchors.topMargin: 4 * pickerForUIStyle.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 35 * pickerForUIStyle.pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: 3 * cellWidth
            cellWidth: 100 * pickerForUIStyle.pixelScaleFactor
            cellHeight: 160 * pickerForUIStyle.pixelScaleFactor
            model: themeModel
            delegate: numberDelegate
            clip: true
            pixelAligned: true
            currentIndex: -1
            highlightFollowsCurrentItem: false
            ScrollBar.vertical: XAScrollBar { pixelScaleFactor: pickerForUIStyle.pixelScaleFactor }
            header: Rectangle { color: "transparent"; width: themeGrid.width; height: 10 * pickerForUIStyle.pixelScaleFactor }
            footer: Rectangle { color: "transparent"; width: themeGrid.width; height: 10 * pickerForUIStyle.pixelScaleFactor }
        }
        XAWheelScroller {
            anchors.fill: themeGrid
            flickable: themeGrid
        }

        Rectangle {
            objectName: "footerSeparator"
            color: "#444444"
            height: 1
            anchors.left: parent.left
            anchors.leftMargin: 10 * pickerForUIStyle.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 10 * pickerForUIStyle.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30 * pickerForUIStyle.pixelScaleFactor
        }

        Rectangle {
            id: footerRect
            objectName: "footerRect"
            color: "transparent"
            height: 22 * pickerForUIStyle.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 25 * pickerForUIStyle.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 25 * pickerForUIStyle.pixelScaleFactor
            anchors.bottom: parent.bottom

            Text {
                id: footerLabel
                objectName: "footerLabel"
                anchors.fill: parent
                color: "#474747"
                font: XATheme.lightFont(12 * pickerForUIStyle.pixelScaleFactor)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                renderType: pickerForUIStyle.fontRenderType
            }
        }
    }
}
