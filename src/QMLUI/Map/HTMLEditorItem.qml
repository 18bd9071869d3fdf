import QtQuick 2.8
import QtQuick.Window 2.2
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0
import "../imports/XAComponents.2"

// Edits one note as rich text. Every formatting command goes to QtCommentHandler with the text
// area's document and selection; the handler changes the document in place.
Rectangle {
    id: xaHTMLEditorRectangle

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property alias text: textArea.text
    property alias placeholder: textArea.placeholderText
    property bool ribbonBarVisible: true
    property bool isEditable: true
    property bool readOnly: false
    // False: every change is reported without reading the whole text out to compare it; the
    // receiver compares when it reads the text.
    property bool compareTextOnChange: true
    property bool showBorderFrame: false
    property color linecolor: "#e6e6e6"
    property bool optimizeForTouch: XATheme.platformOS === "android" || XATheme.platformOS === "ios"
    property int fontRenderType: XATheme.uiFeatureRenderStyle

    property string quickTitleFontFamily: "Open Sans"
    property int quickTitleFontSizePoints: 16
    property bool quickTitleFontBold: true
    property string quickHeadingFontFamily: "Open Sans"
    property int quickHeadingFontSizePoints: 14
    property bool quickHeadingFontBold: true
    property string quickBodyFontFamily: "Open Sans"
    property int quickBodyFontSizePoints: 13
    property bool quickBodyFontBold: false

    property int buttonBarStyle: {
        switch (XATheme.platformOS) {
        case "ios": return 1
        case "android": return 2
        case "windows": return 3
        case "osx": return 4
        case "winrt": return 5
        default: return 3
        }
    }
    property int titleFontSize: (buttonBarStyle === 1 ? 17 : buttonBarStyle === 2 || buttonBarStyle === 4 ? 13
                                 : buttonBarStyle === 5 ? 15 : 11) * pixelScaleFactor
    property int buttonFontSize: (buttonBarStyle === 1 ? 17 : buttonBarStyle === 2 || buttonBarStyle === 4
                                  || buttonBarStyle === 5 ? 13 : 11) * pixelScaleFactor
    property font dialogTitleFont: XATheme.lightFont(titleFontSize)
    property font dialogButtonFont: XATheme.lightFont(buttonFontSize)

    property bool _isLoading: false
    // The text last reported or loaded: setting the same note again reports nothing.
    property string _knownText: ""
    property bool _completed: false

    readonly property bool _hasHandler: typeof QtCommentHandler !== "undefined" && QtCommentHandler !== null

    signal editorTextChanged()
    signal editorDeactivated()

    anchors.fill: parent
    color: "transparent"

    Component.onCompleted: _completed = true

    function _selection() {
        return { doc: textArea.textDocument, start: textArea.selectionStart, end: textArea.selectionEnd }
    }

    function activateFocus() {
        console.debug("HTMLEditorItem activateFocus")
        textArea.focus = true
        textArea.forceActiveFocus()
    }

    function setupInputForEmptyComment() {
        console.debug("HTMLEditorItem setupInputForEmptyComment")
        QtCommentHandler.formatSetDefaultFont(textArea.textDocument, quickBodyFontFamily, quickBodyFontSizePoints,
                                              quickBodyFontBold)
    }

    function setFontSize(size) {
        console.debug("HTMLEditorItem setFontSize " + size)
        var s = _selection()
        QtCommentHandler.formatSetFontSize(s.doc, parseInt(size) || 0, s.start, s.end)
    }

    function setFontFamily(family) {
        console.debug("HTMLEditorItem setFontFamily " + family)
        var s = _selection()
        QtCommentHandler.formatSetFontFamily(s.doc, family, s.start, s.end)
    }

    function _quickFormat(family, size, bold) {
        var s = _selection()
        QtCommentHandler.formatClearFormat(s.doc, s.start, s.end, true)
        s = _selection()
        QtCommentHandler.formatSetFontFamily(s.doc, family, s.start, s.end, true)
        s = _selection()
        QtCommentHandler.formatSetFontSize(s.doc, size, s.start, s.end, true)
        s = _selection()
        QtCommentHandler.formatSetBold(s.doc, s.start, s.end, bold, true)
    }

    function setQuickTitle() {
        console.debug("HTMLEditorItem setQuickTitle")
        _quickFormat(quickTitleFontFamily, quickTitleFontSizePoints, quickTitleFontBold)
    }

    function setQuickHeading() {
        console.debug("HTMLEditorItem setQuickHeading")
        _quickFormat(quickHeadingFontFamily, quickHeadingFontSizePoints, quickHeadingFontBold)
    }

    function setQuickBody() {
        console.debug("HTMLEditorItem setQuickBody")
        _quickFormat(quickBodyFontFamily, quickBodyFontSizePoints, quickBodyFontBold)
    }

    function updateRibbonUIForSelection() {
        console.debug("HTMLEditorItem updateRibbonUIForSelection")
        if (!ribbonBarForNotes.visible || !_hasHandler)
            return
        var s = _selection()
        var ribbon = ribbonBarForNotes
        ribbon.selectionFontFamily = QtCommentHandler.formatFontFamily(s.doc, s.start, s.end)
        ribbon.selectionFontSize = "" + QtCommentHandler.formatFontSize(s.doc, s.start, s.end)
        ribbon.textIsSelected = s.start !== s.end
        ribbon.selectionIsBold = QtCommentHandler.formatIsBold(s.doc, s.start, s.end)
        ribbon.selectionIsItalic = QtCommentHandler.formatIsItalic(s.doc, s.start, s.end)
        ribbon.selectionIsUnderlined = QtCommentHandler.formatIsUnderlined(s.doc, s.start, s.end)
        ribbon.selectionIsBulletedList = QtCommentHandler.formatIsBulletList(s.doc, s.start, s.end)
        ribbon.selectionIsNumberedList = QtCommentHandler.formatIsNumberedList(s.doc, s.start, s.end)
        var alignment = QtCommentHandler.formatAlignment(s.doc, s.start, s.end)
        ribbon.selectionIsAlignedLeft = (alignment & Text.AlignLeft) !== 0
        ribbon.selectionIsAlignedCenter = (alignment & Text.AlignHCenter) !== 0
        ribbon.selectionIsAlignedRight = (alignment & Text.AlignRight) !== 0
        console.debug("QUICK FORMAT " + ribbon.selectionFontFamily + " " + ribbon.selectionFontSize + " "
                      + ribbon.selectionIsBold)
        ribbon.selectionIsQuickTitle = ribbon.selectionFontFamily == quickTitleFontFamily
                && ribbon.selectionFontSize == quickTitleFontSizePoints && ribbon.selectionIsBold == quickTitleFontBold
        ribbon.selectionIsQuickHeading = ribbon.selectionFontFamily == quickHeadingFontFamily
                && ribbon.selectionFontSize == quickHeadingFontSizePoints && ribbon.selectionIsBold == quickHeadingFontBold
        ribbon.selectionIsQuickBody = ribbon.selectionFontFamily == quickBodyFontFamily
                && ribbon.selectionFontSize == quickBodyFontSizePoints && ribbon.selectionIsBold == quickBodyFontBold
        if (ribbon.selectionIsQuickTitle)
            console.debug("QUICK FORMAT TITLE")
        if (ribbon.selectionIsQuickHeading)
            console.debug("QUICK FORMAT HEADING")
        if (ribbon.selectionIsQuickBody)
            console.debug("QUICK FORMAT BODY")
    }

    function linkActionShowInput() {
        linkActionInputFrame.visible = true
        linkActionInputField.forceActiveFocus()
    }

    function createLinkFromDialog() {
        linkActionInputFrame.visible = false
        var s = _selection()
        QtCommentHandler.formatInsertLink(s.doc, s.start, s.end, linkActionInputField.text)
        _returnFromLinkInput()
    }

    // The hidden field would keep the keys: the next typing went into the next link, not the note.
    function _returnFromLinkInput() {
        textArea.forceActiveFocus()
    }

    function _saveAndClose() {
        // The quick-add window has no comment inspector to close: there Done only ends the edit.
        if (typeof QtWindowHandler !== "undefined" && QtWindowHandler !== null
                && typeof QtWindowHandler.hideCommentInspector === "function")
            QtWindowHandler.hideCommentInspector()
        else
            editorDeactivated()
    }

    function _focusInside() {
        var item = xaHTMLEditorRectangle.Window.activeFocusItem
        while (item) {
            if (item === xaHTMLEditorRectangle)
                return true
            item = item.parent
        }
        return false
    }

    function _checkDeactivated() {
        if (!_focusInside())
            editorDeactivated()
    }

    RibbonBarForNotes {
        id: ribbonBarForNotes
        objectName: "ribbonBarForNotes"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 3 * pixelScaleFactor
        anchors.rightMargin: 3 * pixelScaleFactor
        height: implicitHeight
        visible: ribbonBarVisible
        pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
        fontRenderType: xaHTMLEditorRectangle.fontRenderType
        optimizeForTouch: xaHTMLEditorRectangle.optimizeForTouch

        onBold: { var s = _selection(); QtCommentHandler.formatSetBold(s.doc, s.start, s.end, !selectionIsBold) }
        onItalic: { var s = _selection(); QtCommentHandler.formatSetItalic(s.doc, s.start, s.end, !selectionIsItalic) }
        onUnderlined: { var s = _selection(); QtCommentHandler.formatSetUnderlined(s.doc, s.start, s.end, !selectionIsUnderlined) }
        onQuickFormatTitle: setQuickTitle()
        onQuickFormatHeading: setQuickHeading()
        onQuickFormatBody: setQuickBody()
        onQuickFormatBulletedList: { var s = _selection(); QtCommentHandler.formatSetBulletList(s.doc, s.start, s.end, !selectionIsBulletedList) }
        onQuickFormatNumberedList: { var s = _selection(); QtCommentHandler.formatSetNumberedList(s.doc, s.start, s.end, !selectionIsNumberedList) }
        onAlignLeft: { var s = _selection(); QtCommentHandler.formatSetAlignment(s.doc, s.start, s.end, Text.AlignLeft) }
        onAlignCenter: { var s = _selection(); QtCommentHandler.formatSetAlignment(s.doc, s.start, s.end, Text.AlignHCenter) }
        onAlignRight: { var s = _selection(); QtCommentHandler.formatSetAlignment(s.doc, s.start, s.end, Text.AlignRight) }
        onOutdent: { var s = _selection(); QtCommentHandler.formatOutdent(s.doc, s.start, s.end) }
        onIndent: { var s = _selection(); QtCommentHandler.formatIndent(s.doc, s.start, s.end) }
        onInsertDateAndTime: { var s = _selection(); QtCommentHandler.formatInsertDate(s.doc, s.start, s.end) }
        onInsertURL: linkActionShowInput()
        onPaste: textArea.paste()
        onCut: textArea.cut()
        onCopy: textArea.copy()
        onDeselectAll: textArea.deselect()
        onSelectAll: textArea.selectAll()
        onShowFontFamilyPicker: fontFamilyPicker.visible = true
        onShowFontSizePicker: fontSizePicker.visible = true
        onSaveAndClose: _saveAndClose()
    }

    Rectangle {
        id: borderFrame
        objectName: "borderFrame"
        anchors.top: ribbonBarForNotes.visible ? ribbonBarForNotes.bottom : parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        color: "transparent"
        border.width: showBorderFrame ? 1 : 0
        border.color: textArea.activeFocus ? "lightsteelblue" : "transparent"

        // The text is laid out at unscaled point sizes and magnified by the scale factor. The
        // magnification sits on the flickable: a flickable's text area takes the flickable's
        // size, and the flickable scrolls by the area's unscaled height, so magnified alone the
        // area ran past the right edge and its last part could not be scrolled to.
        Flickable {
            id: flickable
            objectName: "flickable"
            property real textScaleFactor: XATheme.platformOS === "android" ? 1 : pixelScaleFactor
            x: 0
            y: 0
            width: borderFrame.width / textScaleFactor
            height: borderFrame.height / textScaleFactor
            transform: Scale { origin.x: 0; origin.y: 0; xScale: flickable.textScaleFactor; yScale: flickable.textScaleFactor }
            clip: true
            ScrollBar.vertical: ScrollBar {}

            TextArea.flickable: TextArea {
                id: textArea
                objectName: "textArea"
                readonly property real textScaleFactor: flickable.textScaleFactor
                // Installed before any note arrives: notes never fetch images from outside.
                readonly property bool _imagesGuarded: _hasHandler && QtCommentHandler.guardDocument(textDocument)
                smooth: textScaleFactor !== 1
                textFormat: Qt.RichText
                wrapMode: TextArea.Wrap
                selectByMouse: true
                selectByKeyboard: true
                // The selection outlives a move into the link field, so a link replaces it.
                persistentSelection: true
                selectionColor: "#5291d2"
                enabled: isEditable
                readOnly: xaHTMLEditorRectangle.readOnly
                focus: visible

                onLinkActivated: QtCommentHandler.linkClicked(link)
                onTextChanged: {
                    console.debug("HTMLEditorItem onTextChanged " + _isLoading)
                    // A loaded note's long paragraph of line breaks (a plain note is one) becomes
                    // a paragraph per line before the area lays it out for the screen.
                    if (_isLoading && _hasHandler)
                        QtCommentHandler.splitLongParagraphs(textDocument)
                    if (compareTextOnChange) {
                        if (text === _knownText)
                            return
                        _knownText = text
                    }
                    // The empty document the area starts with, or a note given at creation, is no edit.
                    if (!_isLoading && _completed)
                        editorTextChanged()
                }
                onSelectedTextChanged: updateRibbonUIForSelection()
                onSelectionStartChanged: if (selectedText.length === 0) updateRibbonUIForSelection()
                onSelectionEndChanged: if (selectedText.length === 0) updateRibbonUIForSelection()
                onActiveFocusChanged: if (!activeFocus) Qt.callLater(_checkDeactivated)
                Component.onCompleted: forceActiveFocus()
            }
        }
    }

    Rectangle {
        id: linkActionInputFrame
        objectName: "linkActionInputFrame"
        visible: false
        x: ribbonBarForNotes.x + ribbonBarForNotes.ribbonInsertURLInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: 220 * pixelScaleFactor
        height: 106 * pixelScaleFactor
        color: linecolor

        Item {
            anchors.fill: parent
            anchors.leftMargin: 12 * pixelScaleFactor
            anchors.rightMargin: 12 * pixelScaleFactor
            anchors.topMargin: 8 * pixelScaleFactor
            anchors.bottomMargin: 8 * pixelScaleFactor

            Text {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 22 * pixelScaleFactor
                text: qsTr("Link")
                font: dialogTitleFont
                renderType: fontRenderType
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                y: 20 * pixelScaleFactor
                height: 32 * pixelScaleFactor
                color: "white"
                border.width: 1
                border.color: "#4d9adf"
                TextInput {
                    id: linkActionInputField
                    objectName: "linkActionInputField"
                    anchors.fill: parent
                    anchors.margins: 2 * pixelScaleFactor
                    text: "http://"
                    selectByMouse: true
                    selectionColor: "#4d9adf"
                    mouseSelectionMode: TextInput.SelectCharacters
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font: XATheme.lightFont(13 * pixelScaleFactor)
                    renderType: fontRenderType
                    onAccepted: createLinkFromDialog()
                    onActiveFocusChanged: if (!activeFocus) Qt.callLater(_checkDeactivated)
                }
            }
            XADialogButton {
                id: confirmButton
                objectName: "confirmButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 74 * pixelScaleFactor
                height: 28 * pixelScaleFactor
                text: qsTr("Create Link")
                isDefault: true
                wideDisplaySize: false
                buttonFont: dialogButtonFont
                pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
                onClicked: createLinkFromDialog()
            }
            XADialogButton {
                id: cancelButton
                objectName: "cancelButton"
                anchors.right: confirmButton.left
                anchors.rightMargin: 12 * pixelScaleFactor
                anchors.bottom: parent.bottom
                width: 74 * pixelScaleFactor
                height: 28 * pixelScaleFactor
                text: qsTr("Cancel")
                wideDisplaySize: false
                buttonFont: dialogButtonFont
                pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
                onClicked: {
                    linkActionInputFrame.visible = false
                    linkActionInputField.text = ""
                    _returnFromLinkInput()
                }
            }
        }
    }

    Rectangle {
        id: pickerBackgroundOverlay
        objectName: "pickerBackgroundOverlay"
        anchors.fill: parent
        anchors.leftMargin: 3 * pixelScaleFactor
        anchors.rightMargin: 3 * pixelScaleFactor
        color: "#0a000000"
        visible: fontFamilyPicker.visible || fontSizePicker.visible
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: {
                fontFamilyPicker.visible = false
                fontSizePicker.visible = false
            }
        }
    }

    PickerFontFamily {
        id: fontFamilyPicker
        objectName: "fontFamilyPicker"
        visible: false
        x: ribbonBarForNotes.ribbonFontFamilyInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: Math.max(ribbonBarForNotes.ribbonFontFamilyWidth, 160 * pixelScaleFactor)
        height: 160 * pixelScaleFactor
        pointToX: ribbonBarForNotes.ribbonFontFamilyInset + Math.round(ribbonBarForNotes.ribbonFontFamilyWidth / 2)
        pointToY: y
        pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
        model: _hasHandler ? QtCommentHandler.getFontFamilyList() : 0
        onFontFamilySelectionChanged: {
            visible = false
            setFontFamily(fontFamily)
            resetSelection()
        }
    }

    PickerFontSize {
        id: fontSizePicker
        objectName: "fontSizePicker"
        visible: false
        x: ribbonBarForNotes.ribbonFontSizeInset
        y: ribbonBarForNotes.y + ribbonBarForNotes.height
        width: ribbonBarForNotes.ribbonFontSizeWidth
        height: 160 * pixelScaleFactor
        pointToX: ribbonBarForNotes.ribbonFontSizeInset + Math.round(ribbonBarForNotes.ribbonFontSizeWidth / 2)
        pointToY: y
        pixelScaleFactor: xaHTMLEditorRectangle.pixelScaleFactor
        model: _hasHandler ? QtCommentHandler.getFontSizeList() : 0
        onFontSizeSelectionChanged: {
            visible = false
            setFontSize(fontSize)
            resetSelection()
        }
    }
}
