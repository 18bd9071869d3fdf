import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../Map"
import "ShownTextJS.js" as ShownText

// One editable value of an inspector or settings row: an edit starts on a click or on request
// and reports the new value once, through titleUpdated, when it ends with a change.
Item {
    id: maincomponent

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property font font: XATheme.lightFont(13 * pixelScaleFactor)
    property string text: ""
    property alias defaultText: itemTitleInput.defaultText
    property alias echoMode: itemTitleInput.echoMode
    // What the field shows now, typing included; assigning it replaces the field's text.
    property alias typedText: itemTitleInput.text
    property bool isEditable: true
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property alias activatedColor: itemTitleInput.activatedColor
    property alias activatedBorderColor: itemTitleInput.activatedBorderColor
    property alias deactivatedColor: itemTitleInput.deactivatedColor
    property alias deactivatedBorderColor: itemTitleInput.deactivatedBorderColor

    signal titleUpdated(string title)

    // A value from outside can be megabytes long: until an edit starts, the field holds only the
    // start it shows, and _wholeText the value that start stands for.
    property bool _cut: false
    property string _wholeText: ""

    onTextChanged: {
        _put(text)
        // Another long value with the same start changes the field's text all the same.
        if (_cut)
            isModified = true
    }

    function _put(value) {
        var cut = !isEditing && value.length > ShownText.shownChars
        itemTitleInput.text = cut ? ShownText.shown(value, 1000000) : value
        _cut = cut
        _wholeText = cut ? value : ""
    }

    // Putting the whole value back is no change of it.
    function _takeWholeText() {
        if (!_cut)
            return
        var modified = isModified
        itemTitleInput.text = _wholeText
        isModified = modified
    }

    function _fieldText() {
        return _cut ? _wholeText : itemTitleInput.text
    }

    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function deleteSelectedText() { _takeWholeText(); itemTitleInput.deleteSelectedText() }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function selectAll() { _takeWholeText(); itemTitleInput.selectAll() }
    function pasteText(text) { _takeWholeText(); itemTitleInput.pasteText(text) }

    function edit() {
        startEdit()
    }

    function startEdit() {
        console.debug("MapExtInspectorInlineTextInput startEdit()")
        if (!isEditable)
            return
        _takeWholeText()
        itemTitleInput.activateControl(true)
        isSelected = true
        isEditing = true
    }

    // True while Escape ends an edit: the focus loss that the deactivation causes must not commit
    // what the user meant to throw away.
    property bool _cancelling: false

    // Neither line names the value: it may be a password.
    function endEdit(success) {
        console.debug("MapExtInspectorInlineTextInput endEdit(success) " + success)
        if (!success)
            _cancelling = true
        if (itemTitleInput.isActive)
            itemTitleInput.deactivateControl()
        isEditing = false
        isSelected = false
        if (success) {
            if (isModified && !_cancelling)
                titleUpdated(_fieldText())
            if (!_cancelling) {
                // A long text typed or pasted is held by its start again.
                _put(_fieldText())
                isModified = false
            }
        } else {
            console.debug("RELOAD DEFAULT TEXT")
            _put(itemTitleInput.defaultText)
            isModified = false
            _cancelling = false
        }
    }

    function deactivateEdit() {
        endEdit(true)
    }

    function activateControl(cursorVisible) {
        console.debug("MapExtInspectorInlineTextInput activateControl()")
        if (isEditable)
            _takeWholeText()
        itemTitleInput.activateControl(cursorVisible)
    }

    ItemViewTextInput {
        id: itemTitleInput
        objectName: "itemTitleInput"

        property string defaultText: ""

        anchors.fill: parent
        pixelScaleFactor: maincomponent.pixelScaleFactor
        heightAdjustedByFontSize: true
        visible: true
        enabled: true
        editable: maincomponent.isEditable
        autoActivateOnClick: true
        font: maincomponent.font
        smooth: true
        clip: true
        textColor: maincomponent.isEditable ? "black" : "#444444"
        deactivatedTextColor: "orange"
        activatedColor: "white"
        deactivatedColor: "#f6f6fa"
        deactivatedBorderColor: !maincomponent.isEditable ? "#42444444"
            : (XATheme.platformOS === "windows" || XATheme.platformOS === "android") ? "#444444" : "transparent"

        // Past this length the value is edited on one line, as a wrapped one is laid out whole.
        wrapLimit: 10000

        onInputTextChanged: {
            maincomponent.isModified = true
            maincomponent._cut = false
            maincomponent._wholeText = ""
        }
        onReturnPressed: maincomponent.endEdit(true)
        onEscapePressed: maincomponent.endEdit(false)
        onFocusLost: {
            console.debug("MapExtInspectorInlineTextInput onFocusLost")
            maincomponent.endEdit(true)
        }
        onFocusReceived: {
            console.debug("MapExtInspectorInlineTextInput Focus Received")
            if (!maincomponent.isEditing)
                maincomponent.startEdit()
        }
        onSelectReceived: {
            console.debug("MapExtInspectorInlineTextInput onSelectReceived")
            if (!maincomponent.isEditing)
                maincomponent.startEdit()
        }
    }
}
