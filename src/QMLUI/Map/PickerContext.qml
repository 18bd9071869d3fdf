import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The context picker as a pop-over: a title above the inline context picker, which does the
// filtering, listing and assigning. It stays open for several toggles; the host hides it.
PopOver4Picker {
    id: pickerContext

    property string title: ""
    property bool displayTitle: title.length > 0 && _os === "android"
    property int titleHeight: 28
    property int signatureFontSize: (_os === "windows" ? 13 : 15) * pixelScaleFactor
    property font signatureFont: XATheme.lightFont(signatureFontSize)
    property color labelColor: "#909090"
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2

    property alias context: pickerContextInlinePicker_.context
    property alias contextType: pickerContextInlinePicker_.contextType
    property alias projectUID: pickerContextInlinePicker_.projectUID
    property alias contextModel: pickerContextInlinePicker_.contextModel
    property alias text: pickerContextInlinePicker_.text

    function resetFilterAndReload() { pickerContextInlinePicker_.resetFilterAndReload() }
    function activateFocus() { pickerContextInlinePicker_.activateFocus() }
    function reloadContextListForCurrentFilter() { pickerContextInlinePicker_.reloadContextListForCurrentFilter() }

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: (pickerContext._appleFrame ? 2 : 4) * pickerContext.pixelScaleFactor
        color: pickerContext._os === "android" || pickerContext._os === "winrt" ? "white" : "transparent"
        border.color: "#666666"
        border.width: 0

        Item {
            id: popoverTitle_
            objectName: "popoverTitle_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerContext.titleHeight * pickerContext.pixelScaleFactor
            visible: pickerContext.displayTitle

            Text {
                objectName: "popoverTitleText_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: pickerContext.title.toUpperCase()
                color: pickerContext.labelColor
                font: pickerContext.signatureFont
                renderType: pickerContext.fontRenderType
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: pickerContext.dividerColor
                opacity: pickerContext.dividerOpacity
            }
        }

        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            color: "transparent"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: pickerContext.displayTitle ? popoverTitle_.bottom : parent.top
            anchors.bottom: parent.bottom
            anchors.leftMargin: (pickerContext._desktopFrame ? 1 : 4) * pickerContext.pixelScaleFactor
            anchors.rightMargin: (pickerContext._desktopFrame ? 1 : 4) * pickerContext.pixelScaleFactor
            anchors.topMargin: 4 * pickerContext.pixelScaleFactor
            anchors.bottomMargin: 8 * pickerContext.pixelScaleFactor

            PickerContextInline {
                id: pickerContextInlinePicker_
                objectName: "pickerContextInlinePicker_"
                anchors.fill: parent
                pixelScaleFactor: pickerContext.pixelScaleFactor
                color: "transparent"
                filterBarFrameColor: darkBackgroundUIStyle ? "#82ffffff" : "#12000000"
            }
        }
    }
}
