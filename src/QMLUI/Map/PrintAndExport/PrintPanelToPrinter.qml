import QtQuick 2.8
import QtQuick.Controls 2.1
import ".."

// Printing the shown list: list type, font size and notes, then the print action.
RibbonBackstagePage {
    id: settingsMenuGeneral
    objectName: "settingsMenuGeneral"

    property bool backButtonDarkTheme: true
    property int printLayout: 0
    property int fontSize: 1
    property int noteSize: 0

    slideDistance: typeof navLayoutWidth === "undefined" ? 0 : navLayoutWidth

    Rectangle {
        anchors.fill: parent
        color: settingsMenuGeneral.wideLayoutMode ? "transparent" : "#f0f0f0"

        RibbonBarBackstageButton {
            id: printPanelBackButton
            objectName: "ribbonBackstageBackButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            backButton: true
            text: settingsMenuGeneral.backButtonLabel
            basicBlueColor: settingsMenuGeneral.backButtonBackgroundColor
            darkTheme: settingsMenuGeneral.backButtonDarkTheme
            wideLayoutMode: settingsMenuGeneral.wideLayoutMode
            pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
            onTriggered: {
                if (!settingsMenuGeneral.wideLayoutMode)
                    settingsMenuGeneral.slideOut()
            }
        }

        Flickable {
            id: printOptionsScrollview
            anchors.top: printPanelBackButton.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            pixelAligned: true
            contentHeight: printOptionsColumn.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: printOptionsColumn
                width: printOptionsScrollview.width
                spacing: 4 * settingsMenuGeneral.pixelScaleFactor

                PanelSectionHeader {
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: qsTr("List Type")
                }
                MapExtInspectorInlinePicker2Elements {
                    objectName: "printLayoutPicker"
                    x: 32 * settingsMenuGeneral.pixelScaleFactor
                    width: parent.width - 64 * settingsMenuGeneral.pixelScaleFactor
                    height: 32 * settingsMenuGeneral.pixelScaleFactor
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    segment0Title: qsTr("Checklist")
                    segment1Title: qsTr("List")
                    segment0ToolTip: segment0Title
                    segment1ToolTip: segment1Title
                    segmentSelected: settingsMenuGeneral.printLayout
                    onTriggered: settingsMenuGeneral.printLayout = newSegment
                }
                PanelSectionHeader {
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: qsTr("Font Size")
                }
                MapExtInspectorInlinePicker3Elements {
                    objectName: "printFontSizePicker"
                    x: 32 * settingsMenuGeneral.pixelScaleFactor
                    width: parent.width - 64 * settingsMenuGeneral.pixelScaleFactor
                    height: 32 * settingsMenuGeneral.pixelScaleFactor
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    segment0Title: qsTr("Large")
                    segment1Title: qsTr("Normal")
                    segment2Title: qsTr("Small")
                    segment0ToolTip: segment0Title
                    segment1ToolTip: segment1Title
                    segment2ToolTip: segment2Title
                    segmentSelected: settingsMenuGeneral.fontSize
                    onTriggered: settingsMenuGeneral.fontSize = newSegment
                }
                PanelSectionHeader {
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: qsTr("Notes")
                }
                MapExtInspectorInlinePicker3Elements {
                    objectName: "printNoteSizePicker"
                    x: 32 * settingsMenuGeneral.pixelScaleFactor
                    width: parent.width - 64 * settingsMenuGeneral.pixelScaleFactor
                    height: 32 * settingsMenuGeneral.pixelScaleFactor
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    segment0Title: qsTr("None")
                    segment1Title: qsTr("Short")
                    segment2Title: qsTr("Full")
                    segment0ToolTip: segment0Title
                    segment1ToolTip: segment1Title
                    segment2ToolTip: segment2Title
                    segmentSelected: settingsMenuGeneral.noteSize
                    onTriggered: settingsMenuGeneral.noteSize = newSegment
                }
                PanelSectionSpacer {
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                }
                RibbonBarBackstageButton {
                    objectName: "printNowButton"
                    width: parent.width
                    text: qsTr("Print Now")
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    // The picker's None, Short and Full are the print manager's note sizes 3 (no
                    // note), 2 (two lines) and 0 (six lines).
                    onTriggered: QtPreferencesHandler.printNow(settingsMenuGeneral.printLayout,
                                                               settingsMenuGeneral.fontSize,
                                                               [3, 2, 0][settingsMenuGeneral.noteSize] || 0, false)
                }
            }
        }
    }
}
