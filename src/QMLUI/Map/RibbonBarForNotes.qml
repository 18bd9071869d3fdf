import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The formatting ribbon of the rich-text note editor: four tabs over the command buttons of the
// selected one. Buttons only emit signals; the editor carries the commands out and writes the
// selection's state back. A row too narrow for its labels turns buttons icon-only from the right.
Item {
    id: ribbonForNotesLayoutItem
    objectName: "ribbonForNotesLayoutItem"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color ribbonBackgroundColor: "transparent"
    property color ribbonSelectedTabBackgroundColor: "white"
    property color divisionLineColor: uiStyle === 1 ? "#545454" : "#50909090"
    property int uiStyle: 0
    property bool optimizeForTouch: true
    readonly property string _os: XATheme.platformOS
    property int implicitHeightTabBar: (optimizeForTouch ? 42 : _os === "windows" || _os === "osx" ? 22
                                        : _os === "winrt" ? 30 : 32) * pixelScaleFactor
    property int implicitHeightActionBar: (optimizeForTouch ? 56 : _os === "windows" || _os === "osx" ? 32
                                           : _os === "winrt" ? 44 : _os === "android" ? 48 : _os === "ios" ? 44 : 32)
                                          * pixelScaleFactor
    property bool enableBackstage: true
    property bool displayBackstageAsFileButton: !(_os === "android" || _os === "ios")
    property int ribbonFontFamilyInset: ribbonButtonFontFamily.x
    property int ribbonFontFamilyWidth: ribbonButtonFontFamily.width
    property int ribbonFontSizeInset: ribbonButtonFontSize.x
    property int ribbonFontSizeWidth: ribbonButtonFontSize.width
    property int ribbonInsertURLInset: ribbonButtonInsertURL.x
    property int ribbonInsertURLWidth: ribbonButtonInsertURL.width
    property bool textIsSelected: false
    property bool selectionIsQuickTitle: false
    property bool selectionIsQuickHeading: false
    property bool selectionIsQuickBody: false
    property bool selectionIsBold: false
    property bool selectionIsItalic: false
    property bool selectionIsUnderlined: false
    property bool selectionIsBulletedList: false
    property bool selectionIsNumberedList: false
    property bool selectionIsAlignedLeft: false
    property bool selectionIsAlignedCenter: false
    property bool selectionIsAlignedRight: false
    property string selectionFontFamily: qsTr("Font")
    property string selectionFontSize: qsTr("Size")
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    signal quickFormatTitle()
    signal quickFormatHeading()
    signal quickFormatBody()
    signal quickFormatBulletedList()
    signal quickFormatNumberedList()
    signal insertDateAndTime()
    signal insertURL()
    signal paste()
    signal cut()
    signal copy()
    signal selectAll()
    signal deselectAll()
    signal indent()
    signal outdent()
    signal showFontFamilyPicker()
    signal showFontSizePicker()
    signal bold()
    signal italic()
    signal underlined()
    signal alignLeft()
    signal alignCenter()
    signal alignRight()
    signal saveAndClose()

    implicitHeight: implicitHeightTabBar + implicitHeightActionBar

    // Labels go from the right end leftwards until the row fits; each run starts from all labels.
    function adjustRibbonSize(ribbon) {
        console.debug("RibbonBarForNotes adjustRibbonSize")
        var available = ribbon.width
        var full = fullbarWidth(ribbon)
        resetAdjustedRibbon(ribbon)
        if (available === 0)
            return
        if (full < available)
            return
        var i = ribbon.children.length
        while (barWidth(ribbon) > available) {
            --i
            if (i < 0)
                return
            ribbon.children[i].showIconOnly = true
        }
    }

    function resetAdjustedRibbon(ribbon) {
        for (var i = 0; i < ribbon.children.length; ++i)
            ribbon.children[i].showIconOnly = false
    }

    function barWidth(ribbon) {
        var sum = 0
        for (var i = 0; i < ribbon.children.length; ++i)
            sum += ribbon.children[i].width
        return sum
    }

    function fullbarWidth(ribbon) {
        var sum = 0
        for (var i = 0; i < ribbon.children.length; ++i)
            sum += ribbon.children[i].fullWidth
        return sum
    }

    function _closePickers() {
        // The quick-add window's handler has no pickers to close.
        if (typeof QtHandler !== "undefined" && QtHandler && typeof QtHandler.closeAllPickers === "function")
            QtHandler.closeAllPickers()
    }

    Component.onCompleted: console.debug("RibbonBarForNotes Component.onCompleted")

    // One panel's buttons and lines; it adapts whenever its width or visibility changes.
    component PanelRow: Row {
        id: panelRow
        anchors.fill: parent
        onWidthChanged: if (visible) ribbonForNotesLayoutItem.adjustRibbonSize(panelRow)
        onVisibleChanged: if (visible) ribbonForNotesLayoutItem.adjustRibbonSize(panelRow)
    }

    // Counts like a button in the width adaptation; it has no label to hide.
    component RibbonDivisionLine: Rectangle {
        property bool showIconOnly: false
        property int fullWidth: 1
        width: 1
        height: parent.height
        color: ribbonForNotesLayoutItem.divisionLineColor
    }

    component RibbonTab: RibbonBarTabButton {
        property int tabNumber: 0
        property string trace: ""
        height: ribbonButtonRow.height
        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
        uiStyle: ribbonForNotesLayoutItem.uiStyle
        isSelected: ribbonButtonBar.selectedButton === tabNumber
        strokeButton: isSelected
        selectionBackgroundOverrideColor: ribbonForNotesLayoutItem.ribbonSelectedTabBackgroundColor
        onTriggered: {
            console.debug("RIBBON BUTTON for " + trace + " TRIGGERED")
            ribbonButtonBar.selectedButton = tabNumber
        }
    }

    Rectangle {
        id: ribbonBackground
        objectName: "ribbonBackground"
        anchors.fill: parent
        color: ribbonForNotesLayoutItem.ribbonBackgroundColor

        MouseArea {
            id: ribbonBackgroundMouseArea
            objectName: "ribbonBackgroundMouseArea"
            anchors.fill: parent
            onPressed: console.debug("ribbonBackgroundMouseArea onPressed")
            onClicked: ribbonForNotesLayoutItem._closePickers()
        }

        Rectangle {
            id: ribbonButtonBar
            objectName: "ribbonButtonBar"
            // 1 START, 2 INSERT, 3 SELECTION, 4 TEXT.
            property int selectedButton: 1
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 1 * ribbonForNotesLayoutItem.pixelScaleFactor
            height: ribbonForNotesLayoutItem.implicitHeightTabBar
            color: "transparent"

            onSelectedButtonChanged: {
                console.debug("RibbonBarForNotes onSelectedButtonChanged")
                ribbonForNotesLayoutItem._closePickers()
            }

            Row {
                id: ribbonButtonRow
                objectName: "ribbonButtonRow"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: ribbonButtonDoneTab.visible ? ribbonButtonDoneTab.left : parent.right
                clip: true

                RibbonTab {
                    id: ribbonButtonStartTab
                    objectName: "ribbonButtonStartTab"
                    text: qsTr("START")
                    tabNumber: 1
                    trace: "START"
                }
                RibbonTab {
                    id: ribbonButtonClipboardTab
                    objectName: "ribbonButtonClipboardTab"
                    text: qsTr("SELECTION")
                    tabNumber: 3
                    trace: "SELECTION"
                }
                RibbonTab {
                    id: ribbonButtonTextTab
                    objectName: "ribbonButtonTextTab"
                    text: qsTr("TEXT")
                    tabNumber: 4
                    trace: "TEXT"
                }
                RibbonTab {
                    id: ribbonButtonInsertTab
                    objectName: "ribbonButtonInsertTab"
                    text: qsTr("INSERT")
                    tabNumber: 2
                    trace: "INSERT"
                }
            }

            RibbonBarTabButton {
                id: ribbonButtonDoneTab
                objectName: "ribbonButtonDoneTab"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                uiStyle: ribbonForNotesLayoutItem.uiStyle
                text: qsTr("Done")
                doneButton: true
                visible: ribbonForNotesLayoutItem.enableBackstage && !ribbonForNotesLayoutItem.displayBackstageAsFileButton
                onTriggered: ribbonForNotesLayoutItem.saveAndClose()
            }

            Rectangle {
                objectName: "ribbonButtonBarBottomBorder"
                x: ribbonButtonRow.implicitWidth
                anchors.bottom: parent.bottom
                width: Math.max(0, parent.width - x)
                height: 1
                color: "#919191"
            }
        }

        Rectangle {
            id: ribbonActionBar
            objectName: "ribbonActionBar"
            anchors.top: ribbonButtonBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            color: ribbonForNotesLayoutItem.uiStyle === 1 ? "#a3a3a3" : "white"

            Item {
                id: ribbonPanelStart
                objectName: "ribbonPanelStart"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 1

                PanelRow {
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Title")
                        iconSource: "qrc:/IC/icons/Formatting2/FontQuickTitle" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsQuickTitle
                        onClicked: ribbonForNotesLayoutItem.quickFormatTitle()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Heading")
                        iconSource: "qrc:/IC/icons/Formatting2/FontQuickHeader" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsQuickHeading
                        onClicked: ribbonForNotesLayoutItem.quickFormatHeading()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Body")
                        iconSource: "qrc:/IC/icons/Formatting2/FontQuickBody" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsQuickBody
                        onClicked: ribbonForNotesLayoutItem.quickFormatBody()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Bulleted List")
                        iconSource: "qrc:/IC/icons/Formatting2/FontLI" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsBulletedList
                        onClicked: ribbonForNotesLayoutItem.quickFormatBulletedList()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Numbered List")
                        iconSource: "qrc:/IC/icons/Formatting2/FontNumbered" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsNumberedList
                        onClicked: ribbonForNotesLayoutItem.quickFormatNumberedList()
                    }
                    RibbonDivisionLine {}
                }
            }

            Item {
                id: ribbonPanelInsert
                objectName: "ribbonPanelInsert"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 2

                PanelRow {
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Date & Time")
                        iconSource: "qrc:/IC/icons/Formatting2/FontDate32px" + ribbonForNotesLayoutItem.hidpi + ".png"
                        onClicked: ribbonForNotesLayoutItem.insertDateAndTime()
                    }
                    RibbonDivisionLine {}
                    RibbonBarSmallButton {
                        id: ribbonButtonInsertURL
                        objectName: "ribbonButtonInsertURL"
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("URL")
                        iconSource: "qrc:/IC/icons/Formatting2/FontLink" + ribbonForNotesLayoutItem.hidpi + ".png"
                        onClicked: ribbonForNotesLayoutItem.insertURL()
                    }
                    RibbonDivisionLine {}
                }
            }

            Item {
                id: ribbonPanelClipboard
                objectName: "ribbonPanelClipboard"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 3

                PanelRow {
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Paste")
                        iconSource: "qrc:/ISRB/icons/Icon Set Real Black Small/isbClipboardPaste32px" + ribbonForNotesLayoutItem.hidpi + ".png"
                        onClicked: ribbonForNotesLayoutItem.paste()
                    }
                    RibbonDivisionLine {}
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Cut")
                        iconSource: "qrc:/ISRB/icons/Icon Set Real Black Small/ToolbarEditCut18px" + ribbonForNotesLayoutItem.hidpi + ".png"
                        enabled: ribbonForNotesLayoutItem.textIsSelected
                        onClicked: ribbonForNotesLayoutItem.cut()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Copy")
                        iconSource: "qrc:/ISRB/icons/Icon Set Real Black Small/isbClipboardCopy18px" + ribbonForNotesLayoutItem.hidpi + ".png"
                        enabled: ribbonForNotesLayoutItem.textIsSelected
                        onClicked: ribbonForNotesLayoutItem.copy()
                    }
                    RibbonDivisionLine {}
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Select All")
                        iconSource: "qrc:/ISRB/icons/Icon Set Real Black Small/isbDeselect18px" + ribbonForNotesLayoutItem.hidpi + ".png"
                        onClicked: ribbonForNotesLayoutItem.selectAll()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Deselect")
                        iconSource: "qrc:/ISRB/icons/Icon Set Real Black Small/isbDeselect18px" + ribbonForNotesLayoutItem.hidpi + ".png"
                        enabled: ribbonForNotesLayoutItem.textIsSelected
                        onClicked: ribbonForNotesLayoutItem.deselectAll()
                    }
                    RibbonDivisionLine {}
                }
            }

            Item {
                id: ribbonPanelText
                objectName: "ribbonPanelText"
                anchors.fill: parent
                visible: ribbonButtonBar.selectedButton === 4

                PanelRow {
                    RibbonBarSmallButton {
                        id: ribbonButtonFontFamily
                        objectName: "ribbonButtonFontFamily"
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: ribbonForNotesLayoutItem.selectionFontFamily
                        iconSource: "qrc:/IC/icons/Formatting2/FontFamily" + ribbonForNotesLayoutItem.hidpi + ".png"
                        showDropMenuButton: true
                        onClicked: ribbonForNotesLayoutItem.showFontFamilyPicker()
                    }
                    RibbonBarSmallButton {
                        id: ribbonButtonFontSize
                        objectName: "ribbonButtonFontSize"
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: ribbonForNotesLayoutItem.selectionFontSize
                        iconSource: "qrc:/IC/icons/Formatting2/FontSize" + ribbonForNotesLayoutItem.hidpi + ".png"
                        showDropMenuButton: true
                        onClicked: ribbonForNotesLayoutItem.showFontSizePicker()
                    }
                    RibbonDivisionLine {}
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Bold")
                        iconSource: "qrc:/IC/icons/Formatting2/FontBold" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsBold
                        onClicked: ribbonForNotesLayoutItem.bold()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Italic")
                        iconSource: "qrc:/IC/icons/Formatting2/FontItalic" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsItalic
                        onClicked: ribbonForNotesLayoutItem.italic()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Underlined")
                        iconSource: "qrc:/IC/icons/Formatting2/FontUnderlined" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsUnderlined
                        onClicked: ribbonForNotesLayoutItem.underlined()
                    }
                    RibbonDivisionLine {}
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Left")
                        iconSource: "qrc:/IC/icons/Formatting2/FontAlignLeft" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsAlignedLeft
                        onClicked: ribbonForNotesLayoutItem.alignLeft()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Center")
                        iconSource: "qrc:/IC/icons/Formatting2/FontAlignCenter" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsAlignedCenter
                        onClicked: ribbonForNotesLayoutItem.alignCenter()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Right")
                        iconSource: "qrc:/IC/icons/Formatting2/FontAlignRight" + ribbonForNotesLayoutItem.hidpi + ".png"
                        selected: ribbonForNotesLayoutItem.selectionIsAlignedRight
                        onClicked: ribbonForNotesLayoutItem.alignRight()
                    }
                    RibbonDivisionLine {}
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Outdent")
                        iconSource: "qrc:/IC/icons/Formatting2/FontOutdent" + ribbonForNotesLayoutItem.hidpi + ".png"
                        onClicked: ribbonForNotesLayoutItem.outdent()
                    }
                    RibbonBarSmallButton {
                        height: parent.height
                        pixelScaleFactor: ribbonForNotesLayoutItem.pixelScaleFactor
                        label: qsTr("Indent")
                        iconSource: "qrc:/IC/icons/Formatting2/FontIndent" + ribbonForNotesLayoutItem.hidpi + ".png"
                        onClicked: ribbonForNotesLayoutItem.indent()
                    }
                    RibbonDivisionLine {}
                }
            }
        }
    }

    Rectangle {
        objectName: "barBottomBorder"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: "#919191"
    }
}
