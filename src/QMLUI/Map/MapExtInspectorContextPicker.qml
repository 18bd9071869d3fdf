import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The square button at the start of a context slot: it shows the slot's type letter ("@" for the
// slot without a type) and asks the host, through pickerRequested, to open the context picker.
// It reads pixelScaleFactor from the file that places it.
Rectangle {
    id: contextPicker

    property alias font: contextPickerText.font
    property alias mouseArea: contextPickerMouseArea
    property bool showPickerAsPopover: true
    property bool displayForItemModelIndex: true
    property var itemModelIndex
    property string projectUID: ""
    property string contextType: ""
    property int displayOffsetX: 0
    property int displayOffsetY: 0
    property var toolTip

    signal pickerRequested()

    width: 24
    height: 24
    color: "#4d9adf"

    Text {
        id: contextPickerText
        objectName: "contextPickerText"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: XATheme.platformOS === "ios" ? 0 : -1 * pixelScaleFactor
        text: contextPicker.contextType === "" ? "@" : contextPicker.contextType
        textFormat: Text.PlainText
        color: "white"
    }

    MouseArea {
        id: contextPickerMouseArea
        objectName: "contextPickerMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: mouse.accepted = true
        onClicked: {
            contextPicker.pickerRequested()
            if (!contextPicker.showPickerAsPopover)
                return
            // The hosts open the picker themselves; a controller that offers a pop-over of its own
            // gets the request, one without it is left alone.
            var x = contextPicker.displayOffsetX + contextPicker.x
            var y = contextPicker.displayOffsetY + contextPicker.y
            if (contextPicker.displayForItemModelIndex) {
                if (typeof QtHandler.displayContextPickerAt === "function")
                    QtHandler.displayContextPickerAt(x, y, contextPicker, contextPicker.contextType, true,
                                                     contextPicker.itemModelIndex)
            } else if (typeof QtHandler.displayProjectContextPickerAt === "function") {
                QtHandler.displayProjectContextPickerAt(x, y, contextPicker, contextPicker.contextType, true,
                                                        contextPicker.projectUID)
            }
        }
    }
}
