import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../Map"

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

    onTextChanged: itemTitleInput.text = text

    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function deleteSelectedText() { itemTitleInput.deleteSelectedText() }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function selectAll() { itemTitleInput.selectAll() }
    function pasteText(text) { itemTitleInput.pasteText(text) }

    function edit() {
        startEdit()
    }

    function startEdit() {
        console.debug("MapExtInspectorInlineTextInput startEdit()")
        if (!isEditable)
            return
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
                titleUpdated(itemTitleInput.text)
            if (!_cancelling)
                isModified = false
        } else {
            console.debug("RELOAD DEFAULT TEXT")
            itemTitleInput.text = itemTitleInput.defaultText
            isModified = false
            _cancelling = false
        }
    }

    function deactivateEdit() {
        endEdit(true)
    }

    function activateControl(cursorVisible) {
        console.debug("MapExtInspectorInlineTextInput activateControl()")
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

        onInputTextChanged: maincomponent.isModified = true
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
