import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The quick-picker strips of a touch-style row, near the right end of its bottom edge: the context
// and role tabs, and the review date and repeat tabs. Each tab asks for its picker at its own place.
// The strips start hidden and nothing in the row shows them yet. Fills the row: x and y here are the
// row's.
Item {
    id: pickers

    property Item row: null
    readonly property real s: row ? row.pixelScaleFactor : 1
    readonly property string hidpi: row ? row.hidpi : ""
    readonly property int renderType: row ? row._globalFontRenderType : Text.QtRendering

    // The roles in the order of their tabs; the empty one is a plain context.
    readonly property var roles: ["", "R", "A", "C", "I"]

    anchors.fill: parent

    function requestContextPicker(raciType) {
        var n = roles.indexOf(raciType)
        if (!row || n < 0)
            return
        var strip = contextAndRACIPicker
        QtHandler.displayContextPickerAt(strip.x + n * (strip.tabWidth + strip.tabSpacing), strip.y, row, raciType,
                                         row.itemModelIndex)
    }

    function requestDatePicker(dateType) {
        if (!row || (dateType !== "" && dateType !== "review_dt"))
            return
        QtHandler.displayDatePickerAt("review_dt", timeAndRepeatPicker.x, timeAndRepeatPicker.y, row, false,
                                      row.itemModelIndex)
    }

    function requestRepeatPicker() {
        if (!row)
            return
        var strip = timeAndRepeatPicker
        QtHandler.displayRepeatPickerAt(strip.x + strip.tabWidth + strip.tabSpacing, strip.y, row, false,
                                        row.itemModelIndex)
    }

    Rectangle {
        id: contextAndRACIPicker
        objectName: "contextAndRACIPicker"

        property int tabWidth: 14 * pickers.s
        property int tabHeight: 14 * pickers.s
        property int tabSpacing: 1 * pickers.s
        property int lrMargin: 1 * pickers.s

        anchors.right: parent.right
        anchors.rightMargin: 114 * pickers.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * pickers.s
        width: contextAndRACIPickerRow.width + 2 * (tabSpacing + lrMargin)
        height: 16 * pickers.s
        color: "white"
        clip: true
        visible: false
        border.width: 1 * pickers.s
        border.color: pickers.row ? pickers.row.selectionColor : "#4d9adf"

        Row {
            id: contextAndRACIPickerRow
            objectName: "contextAndRACIPickerRow"
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.rightMargin: parent.tabSpacing + parent.lrMargin
            height: parent.height
            spacing: parent.tabSpacing

            Repeater {
                model: pickers.roles

                Rectangle {
                    objectName: "context" + modelData + "Picker"
                    y: parent.height - height
                    width: contextAndRACIPicker.tabWidth
                    height: contextAndRACIPicker.tabHeight
                    color: "#4d9adf"

                    Text {
                        objectName: index === 0 ? "contextPickerText" : ""
                        anchors.fill: parent
                        anchors.bottomMargin: index === 0 && XATheme.platformOS !== "osx" ? 1 * pickers.s : 0
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: "white"
                        font: XATheme.lightFont(pickers.row ? pickers.row.layoutPickerButtonFontSize : 11)
                        renderType: pickers.renderType
                        text: index === 0 ? "@" : modelData
                    }

                    MouseArea {
                        anchors.fill: parent
                        onPressed: pickers.row.contextPickerRequested(modelData)
                    }
                }
            }
        }
    }

    Rectangle {
        id: timeAndRepeatPicker
        objectName: "timeAndRepeatPicker"

        property int tabWidth: 16 * pickers.s
        property int tabHeight: 14 * pickers.s
        property int tabSpacing: 1 * pickers.s
        property int lrMargin: 1 * pickers.s

        anchors.right: parent.right
        anchors.rightMargin: 70 * pickers.s
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1 * pickers.s
        width: timeAndRepeatPickerRow.width + 2 * (tabSpacing + lrMargin)
        height: 16 * pickers.s
        color: "white"
        clip: true
        visible: false
        border.width: 1 * pickers.s
        border.color: "#4d9adf"

        Row {
            id: timeAndRepeatPickerRow
            objectName: "timeAndRepeatPickerRow"
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.rightMargin: parent.tabSpacing + parent.lrMargin
            height: parent.height
            spacing: parent.tabSpacing

            Repeater {
                model: [ { name: "timePicker", image: "PickerTabClock14px" },
                         { name: "repeatPicker", image: "PickerTabRepeat14px" } ]

                Rectangle {
                    objectName: modelData.name
                    y: parent.height - height
                    width: timeAndRepeatPicker.tabWidth
                    height: timeAndRepeatPicker.tabHeight
                    color: "#4d9adf"

                    Image {
                        anchors.centerIn: parent
                        width: 12 * pickers.s
                        height: 12 * pickers.s
                        source: "pics/" + modelData.image + pickers.hidpi + ".png"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onPressed: {
                            if (index === 0)
                                pickers.row.datePickerRequested("")
                            else
                                pickers.requestRepeatPicker()
                        }
                    }
                }
            }
        }
    }
}
