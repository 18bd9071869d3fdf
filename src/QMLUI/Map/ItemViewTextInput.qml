import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The in-place editor of a title or a short value: a static preview while inactive, a framed
// TextInput while editing. It keeps no copy of the text; committing or restoring is the host's.
Item {
    id: rectangle

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property color textColor: "gray"
    property color deactivatedTextColor: "lightgray"
    property color deactivatedColor: "transparent"
    property color deactivatedBorderColor: "transparent"
    property color activatedTextColor: "black"
    property color activatedColor: "white"
    property color activatedBorderColor: "#4d9adf"
    property int tabOrder: -1
    property bool editable: true
    property bool autoActivateOnClick: false
    property bool heightAdjustedByFontSize: false
    property int backgroundRadius: 0
    property bool isActive: false
    // The text is the start of a longer one that the host keeps: the preview ends on an ellipsis
    // and, while inactive, the field is no taller than the preview.
    property bool previewCut: false
    // Past this length the field edits on one line: a wrapped field lays out and draws every line
    // of the text, and a title of megabytes took gigabytes and seconds per key.
    property int wrapLimit: 2147483647

    property alias text: textField.text
    property alias font: textField.font
    property alias horizontalAlignment: textField.horizontalAlignment
    property alias echoMode: textField.echoMode
    property alias effectiveHeight: textFieldBorderRect.height

    signal inputTextChanged()
    signal selectReceived()
    signal focusReceived()
    signal focusLost()
    signal returnPressed()
    signal tabPressed()
    signal backtabPressed()
    signal escapePressed()

    // The diagnostic lines never carry the text: it may be a password.
    function activateControl(cursorVisible) {
        console.debug("QML++ ItemViewTextInput activateControl: editable:" + editable)
        if (!editable) {
            console.debug("ALERT: NON-EDITABLE ITEM")
            return
        }
        isActive = true
        var showCursor = cursorVisible === undefined ? false : Boolean(cursorVisible)
        textField.cursorVisible = showCursor
        textField.color = activatedTextColor
        textFieldBorderRect.color = activatedColor
        textFieldBorderRect.border.color = activatedBorderColor
        textField.enabled = true
        textField.visible = true
        textField.focus = true
        textField.forceActiveFocus()
        // Gaining focus shows the cursor; keep what the caller asked for.
        textField.cursorVisible = showCursor
        textField.selectAll()
        if (XATheme.platformOS === "ios")
            QtHandler.showInputMethod()
        console.debug("QML++ ItemViewTextInput activateControl.")
    }

    function deactivateControl() {
        console.debug("QML++ ItemViewTextInput deactivateControl: editable:" + editable)
        isActive = false
        textField.enabled = false
        textField.visible = false
        textField.focus = false
        textField.cursorVisible = false
        textField.color = deactivatedTextColor
        textFieldBorderRect.color = deactivatedColor
        textFieldBorderRect.border.color = deactivatedBorderColor
        if (XATheme.platformOS === "ios")
            QtHandler.hideInputMethod()
        console.debug("QML++ ItemViewTextInput deactivateControl.")
    }

    function deactivateEdit() {
        deactivateControl()
    }

    function setFocus() {
        focusReceived()
        activateControl(true)
    }

    function hasSelectedText() {
        return textField.selectedText.length > 0
    }

    function selectedText() {
        return textField.selectedText
    }

    // The selection as [start, end]. After an undo the field can report a stale selectionStart and
    // selectionEnd while selectedText is right; the cursor then still sits at one end.
    function _selectionRange() {
        var selected = textField.selectedText
        var start = textField.selectionStart
        var end = textField.selectionEnd
        if (end - start === selected.length && textField.text.substr(start, selected.length) === selected)
            return [start, end]
        var cursor = textField.cursorPosition
        if (cursor >= selected.length && textField.text.substr(cursor - selected.length, selected.length) === selected)
            return [cursor - selected.length, cursor]
        return [cursor, cursor + selected.length]
    }

    function deleteSelectedText() {
        var range = _selectionRange()
        textField.remove(range[0], range[1])
        textField.select(range[0], range[0])
    }

    function pasteText(text) {
        console.debug("ItemViewTextInput pasteText")
        var range = _selectionRange()
        if (range[1] > range[0])
            textField.remove(range[0], range[1])
        textField.insert(range[0], text)
        textField.select(range[0] + text.length, range[0] + text.length)
    }

    function undo() {
        textField.undo()
    }

    function redo() {
        textField.redo()
    }

    function isUndoAvailable() {
        return textField.canUndo
    }

    function isRedoAvailable() {
        return textField.canRedo
    }

    function selectAll() {
        textField.selectAll()
    }

    function fillPad(padChar, count) {
        var padded = ""
        while (padded.length < count)
            padded = padChar + padded
        return padded
    }

    Rectangle {
        id: textFieldBorderRect
        objectName: "textFieldBorderRect"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: rectangle.heightAdjustedByFontSize
                ? (rectangle.previewCut && !textField.visible ? textPreview.height : textField.height)
                  + 8 * rectangle.pixelScaleFactor
                                                   : rectangle.height - 6 * rectangle.pixelScaleFactor
        color: rectangle.deactivatedColor
        border.color: rectangle.deactivatedBorderColor
        border.width: Math.floor(1 * rectangle.pixelScaleFactor)
        radius: rectangle.backgroundRadius
        clip: true
        smooth: false

        Text {
            id: textPreview
            objectName: "textPreview"
            anchors.top: textField.top
            anchors.left: textField.left
            anchors.right: textField.right
            font: textField.font
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            wrapMode: rectangle.heightAdjustedByFontSize ? Text.WordWrap : Text.NoWrap
            elide: rectangle.heightAdjustedByFontSize && !rectangle.previewCut ? Text.ElideNone : Text.ElideRight
            maximumLineCount: Math.floor((rectangle.heightAdjustedByFontSize ? 8 : 1) * rectangle.pixelScaleFactor)
            color: rectangle.textColor
            visible: !textField.visible
            renderType: rectangle._globalFontRenderType
            clip: true
            smooth: true
            // Hidden while the field edits: not laid out again for each key.
            text: !visible ? "" : textField.echoMode === TextInput.Normal ? textField.text
                : textField.echoMode === TextInput.Password ? rectangle.fillPad("\u2022", textField.text.length)
                : ""

            MouseArea {
                id: textFieldMouseArea
                objectName: "textFieldMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                propagateComposedEvents: false
                onPressed: {
                    console.debug("ItemViewTextInput textFieldMouseArea onPressed")
                    if (rectangle.editable && rectangle.autoActivateOnClick) {
                        mouse.accepted = true
                        rectangle.activateControl(true)
                    } else {
                        mouse.accepted = false
                    }
                }
            }
        }

        TextInput {
            id: textField
            objectName: "textField"
            anchors.left: parent.left
            anchors.leftMargin: Math.floor(1 + 2 * rectangle.pixelScaleFactor)
            anchors.right: parent.right
            anchors.rightMargin: 2 * rectangle.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            // A cut preview is as tall as its lines; the preview hangs from the field's top.
            anchors.verticalCenterOffset: rectangle.heightAdjustedByFontSize && rectangle.previewCut && !visible
                                          ? (height - textPreview.height) / 2 : 0
            visible: false
            color: rectangle.activatedTextColor
            selectionColor: "#b9d4fe"
            selectedTextColor: rectangle.activatedTextColor
            selectByMouse: true
            cursorVisible: false
            horizontalAlignment: TextInput.AlignLeft
            wrapMode: rectangle.heightAdjustedByFontSize && length <= rectangle.wrapLimit ? TextInput.WordWrap
                                                                                         : TextInput.NoWrap
            focus: rectangle.focus
            enabled: rectangle.editable
            activeFocusOnPress: rectangle.editable
            renderType: rectangle._globalFontRenderType
            clip: true
            smooth: true
            // The default of 32767 characters cut a longer title, which the commit then stored cut.
            maximumLength: 2147483647

            onActiveFocusChanged: {
                console.debug("QML++ ItemViewTextInput onActiveFocusChanged > " + activeFocus)
                if (activeFocus) {
                    rectangle.focusReceived()
                } else {
                    textFieldBorderRect.color = rectangle.deactivatedColor
                    textFieldBorderRect.border.color = rectangle.deactivatedBorderColor
                    rectangle.focusLost()
                }
            }

            onFocusChanged: {
                if (!focus) {
                    textFieldBorderRect.color = rectangle.deactivatedColor
                    textFieldBorderRect.border.color = rectangle.deactivatedBorderColor
                    rectangle.focusLost()
                }
            }

            onTextChanged: {
                console.debug("ItemViewTextInput onTextChanged")
                rectangle.inputTextChanged()
            }

            onAccepted: console.debug("ItemViewTextInput onAccepted")

            onEditingFinished: {
                console.debug("ItemViewTextInput onEditingFinished")
                Qt.inputMethod.commit()
                if (XATheme.platformOS === "ios")
                    rectangle.returnPressed()
            }

            Keys.onReturnPressed: {
                console.debug("ItemViewTextInput::Keys -> RETURN KEY PRESS ItemViewTextInput")
                event.accepted = true
                rectangle.returnPressed()
            }
            Keys.onEnterPressed: {
                console.debug("ItemViewTextInput::Keys -> ENTER KEY PRESS ItemViewTextInput")
                event.accepted = true
                if (XATheme.platformOS === "winrt")
                    rectangle.returnPressed()
            }
            Keys.onTabPressed: {
                event.accepted = true
                rectangle.tabPressed()
            }
            Keys.onBacktabPressed: {
                event.accepted = true
                rectangle.backtabPressed()
            }
            Keys.onEscapePressed: {
                event.accepted = true
                rectangle.escapePressed()
            }
            Keys.onUpPressed: {
                event.accepted = true
                QtHandler.keysUpPressed()
            }
        }
    }
}
