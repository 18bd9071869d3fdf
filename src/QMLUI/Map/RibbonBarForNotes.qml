import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Rectangle {
    id: ribbonBarForNotes

    property real pixelScaleFactor: 1.0
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property bool optimizeForTouch: false

    property string selectionFontFamily: qsTr("Font")
    property string selectionFontSize: qsTr("Size")
    property bool textIsSelected: false
    property bool selectionIsBold: false
    property bool selectionIsItalic: false
    property bool selectionIsUnderlined: false
    property bool selectionIsBulletedList: false
    property bool selectionIsNumberedList: false
    property bool selectionIsAlignedLeft: false
    property bool selectionIsAlignedCenter: false
    property bool selectionIsAlignedRight: false
    property bool selectionIsQuickTitle: false
    property bool selectionIsQuickHeading: false
    property bool selectionIsQuickBody: false

    readonly property int ribbonFontFamilyInset: familyButton.x + buttonRow.x
    readonly property int ribbonFontFamilyWidth: familyButton.width
    readonly property int ribbonFontSizeInset: sizeButton.x + buttonRow.x
    readonly property int ribbonFontSizeWidth: sizeButton.width
    readonly property int ribbonInsertURLInset: Math.min(linkButton.x + buttonRow.x, Math.max(0, width - 220 * pixelScaleFactor))

    signal bold()
    signal italic()
    signal underlined()
    signal quickFormatTitle()
    signal quickFormatHeading()
    signal quickFormatBody()
    signal quickFormatBulletedList()
    signal quickFormatNumberedList()
    signal alignLeft()
    signal alignCenter()
    signal alignRight()
    signal outdent()
    signal indent()
    signal insertDateAndTime()
    signal insertURL()
    signal paste()
    signal cut()
    signal copy()
    signal deselectAll()
    signal selectAll()
    signal showFontFamilyPicker()
    signal showFontSizePicker()
    signal saveAndClose()

    implicitHeight: buttonRow.height + 6 * pixelScaleFactor
    color: "#f4f5f7"
    clip: true

    component RibbonButton: Rectangle {
        id: button
        property string icon: ""
        property string label: ""
        property bool checked: false
        property bool labelAtLeft: false
        signal triggered()
        height: (ribbonBarForNotes.optimizeForTouch ? 36 : 24) * ribbonBarForNotes.pixelScaleFactor
        width: icon.length > 0 ? height : buttonLabel.implicitWidth + 14 * ribbonBarForNotes.pixelScaleFactor
        radius: 3 * ribbonBarForNotes.pixelScaleFactor
        color: buttonArea.pressed ? "#c9d9ee" : checked ? "#dbe7f6" : buttonArea.containsMouse ? "#e8ebf0" : "transparent"
        Image {
            anchors.centerIn: parent
            visible: button.icon.length > 0
            width: 16 * ribbonBarForNotes.pixelScaleFactor
            height: width
            sourceSize.width: width
            sourceSize.height: height
            source: button.icon.length > 0
                    ? "qrc:/IC/icons/Formatting2/" + button.icon + (ribbonBarForNotes.pixelScaleFactor < 2 ? "" : "@2x") + ".png" : ""
            smooth: true
        }
        Text {
            id: buttonLabel
            visible: button.icon.length === 0
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 7 * ribbonBarForNotes.pixelScaleFactor
            anchors.rightMargin: 7 * ribbonBarForNotes.pixelScaleFactor
            horizontalAlignment: button.labelAtLeft ? Text.AlignLeft : Text.AlignHCenter
            text: button.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: XATheme.lightFont(12 * ribbonBarForNotes.pixelScaleFactor)
            renderType: ribbonBarForNotes.fontRenderType
            color: "#2b2f36"
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.triggered()
        }
    }

    component RibbonSeparator: Item {
        width: 5 * ribbonBarForNotes.pixelScaleFactor
        height: (ribbonBarForNotes.optimizeForTouch ? 36 : 24) * ribbonBarForNotes.pixelScaleFactor
        Rectangle {
            anchors.centerIn: parent
            width: 1
            height: parent.height - 8 * ribbonBarForNotes.pixelScaleFactor
            color: "#d5d8de"
        }
    }

    Flow {
        id: buttonRow
        x: 4 * ribbonBarForNotes.pixelScaleFactor
        y: 3 * ribbonBarForNotes.pixelScaleFactor
        width: ribbonBarForNotes.width - 8 * ribbonBarForNotes.pixelScaleFactor
        spacing: 1 * ribbonBarForNotes.pixelScaleFactor

        RibbonButton { objectName: "ribbonQuickTitle"; icon: "FontQuickTitle"; checked: selectionIsQuickTitle; onTriggered: quickFormatTitle() }
        RibbonButton { objectName: "ribbonQuickHeading"; icon: "FontQuickHeader"; checked: selectionIsQuickHeading; onTriggered: quickFormatHeading() }
        RibbonButton { objectName: "ribbonQuickBody"; icon: "FontQuickBody"; checked: selectionIsQuickBody; onTriggered: quickFormatBody() }
        RibbonSeparator {}
        RibbonButton {
            id: familyButton
            objectName: "ribbonFontFamily"
            label: selectionFontFamily
            labelAtLeft: true
            width: 84 * ribbonBarForNotes.pixelScaleFactor
            border.width: 1
            border.color: "#d5d8de"
            onTriggered: showFontFamilyPicker()
        }
        RibbonButton {
            id: sizeButton
            objectName: "ribbonFontSize"
            label: selectionFontSize
            width: 40 * ribbonBarForNotes.pixelScaleFactor
            border.width: 1
            border.color: "#d5d8de"
            onTriggered: showFontSizePicker()
        }
        RibbonSeparator {}
        RibbonButton { objectName: "ribbonBold"; icon: "FontBold"; checked: selectionIsBold; onTriggered: bold() }
        RibbonButton { objectName: "ribbonItalic"; icon: "FontItalic"; checked: selectionIsItalic; onTriggered: italic() }
        RibbonButton { objectName: "ribbonUnderlined"; icon: "FontUnderlined"; checked: selectionIsUnderlined; onTriggered: underlined() }
        RibbonSeparator {}
        RibbonButton { objectName: "ribbonBulletedList"; icon: "FontLI"; checked: selectionIsBulletedList; onTriggered: quickFormatBulletedList() }
        RibbonButton { objectName: "ribbonNumberedList"; icon: "FontNumbered"; checked: selectionIsNumberedList; onTriggered: quickFormatNumberedList() }
        RibbonButton { objectName: "ribbonOutdent"; icon: "FontOutdent"; onTriggered: outdent() }
        RibbonButton { objectName: "ribbonIndent"; icon: "FontIndent"; onTriggered: indent() }
        RibbonSeparator {}
        RibbonButton { objectName: "ribbonAlignLeft"; icon: "FontAlignLeft"; checked: selectionIsAlignedLeft; onTriggered: alignLeft() }
        RibbonButton { objectName: "ribbonAlignCenter"; icon: "FontAlignCenter"; checked: selectionIsAlignedCenter; onTriggered: alignCenter() }
        RibbonButton { objectName: "ribbonAlignRight"; icon: "FontAlignRight"; checked: selectionIsAlignedRight; onTriggered: alignRight() }
        RibbonSeparator {}
        RibbonButton { objectName: "ribbonDate"; icon: "FontDate32px"; onTriggered: insertDateAndTime() }
        RibbonButton { id: linkButton; objectName: "ribbonLink"; icon: "FontLink"; onTriggered: insertURL() }
        RibbonSeparator {}
        RibbonButton { objectName: "ribbonDone"; label: qsTr("Done"); onTriggered: saveAndClose() }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#dde0e5"
    }
}
