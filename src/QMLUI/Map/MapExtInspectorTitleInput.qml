import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "ShownTextJS.js" as ShownText

// The top row of the task inspector: completion check box, the title edited in place, and the
// flag. Every user change is reported as a signal; the host writes it.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property color backgroundColor: "#ebebeb"
    property color labelColor: "black"
    property font font: XATheme.lightFont(13 * pixelScaleFactor)
    property string itemTitle: ""
    property string defaultText: ""
    property bool itemCompleted: false
    property bool itemIsFlagged: false
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property int _globalFontRenderType: Text.NativeRendering

    signal titleUpdated(string title)
    signal completedTriggered()
    signal setFlagged(bool isFlagged)

    // A title from outside can be megabytes long: until something needs all of it, the field
    // holds only the start the header shows, so selecting the task lays out no more than that.
    readonly property int _shownChars: ShownText.shownChars
    property bool _holdsWhole: true
    readonly property int _wrapLimit: 10000
    property bool _puttingText: false

    onItemTitleChanged: {
        if (!_puttingText)
            _putTitle(isEditing || itemTitle.length <= _shownChars)
    }

    function _putTitle(whole) {
        // The header shows at most a dozen lines: the cut keeps the title's own line breaks.
        var text = whole ? itemTitle : ShownText.shown(itemTitle, 1000000)
        _puttingText = true
        itemTitleInput.text = text
        _puttingText = false
        _holdsWhole = whole
    }

    function _takeWholeTitle() {
        if (!_holdsWhole)
            _putTitle(true)
    }

    width: parent ? parent.width : 0
    height: itemTitleInput.effectiveHeight + itemTitleInput.anchors.topMargin + itemTitleInput.anchors.bottomMargin

    function hasSelectedText() { return itemTitleInput.hasSelectedText() }
    function selectedText() { return itemTitleInput.selectedText() }
    function deleteSelectedText() { _takeWholeTitle(); itemTitleInput.deleteSelectedText() }
    function pasteText(text) { _takeWholeTitle(); itemTitleInput.pasteText(text) }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function selectAll() { _takeWholeTitle(); itemTitleInput.selectAll() }
    function deactivateEdit() { itemTitleInput.deactivateEdit() }

    function edit() {
        startEdit()
    }

    function startEdit() {
        console.debug("MapExtInspectorTitleInput startEdit()")
        if (isEditing) {
            console.debug("ALREADY IN EDITING MODE - BAILING OUT.")
            return
        }
        _takeWholeTitle()
        itemTitleInput.activateControl(true)
        isEditing = true
        isSelected = true
    }

    // The order matters: deactivating the editor takes its focus, which comes back here as a
    // second, inner commit while isEditing still holds.
    function endEdit(success) {
        console.debug("MapExtInspectorTitleInput endEdit(success) " + success)
        if (!isEditing) {
            console.debug("NOT IN EDITING MODE - BAILING OUT.")
            return
        }
        if (success) {
            if (isModified) {
                titleUpdated(itemTitle)
                defaultText = itemTitle
            }
            isModified = false
        } else {
            _puttingText = true
            itemTitle = defaultText
            _puttingText = false
        }
        if (itemTitleInput.isActive)
            itemTitleInput.deactivateControl()
        isEditing = false
        isSelected = false
        _putTitle(itemTitle.length <= _shownChars)
    }

    function _toggleCompleted() {
        if (isEditable)
            completedTriggered()
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: maincomponent.backgroundColor

        MouseArea {
            id: itemCompletedActivationArea
            objectName: "itemCompletedActivationArea"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: itemCompletedImage.right
            onClicked: maincomponent._toggleCompleted()
        }

        Rectangle {
            id: itemCompletedCheckbox
            objectName: "itemCompletedCheckbox"
            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 22 * maincomponent.pixelScaleFactor
            height: 22 * maincomponent.pixelScaleFactor
            color: "transparent"
            border.color: "#89919B"
            border.width: Math.floor(1 * maincomponent.pixelScaleFactor)
        }

        Image {
            id: itemCompletedImage
            objectName: "itemCompletedImage"
            anchors.left: parent.left
            anchors.leftMargin: 12 * maincomponent.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 25 * maincomponent.pixelScaleFactor
            height: 22 * maincomponent.pixelScaleFactor
            smooth: true
            visible: maincomponent.itemCompleted
            source: maincomponent.itemCompleted ? "pics/ActionCheckboxTaskOn25" + maincomponent.hidpi + ".png" : ""
        }

        MouseArea {
            id: itemCompletedMouseArea
            objectName: "itemCompletedMouseArea"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 34 * maincomponent.pixelScaleFactor
            acceptedButtons: Qt.LeftButton
            hoverEnabled: true
            onClicked: maincomponent._toggleCompleted()
        }

        MouseArea {
            id: itemTitleInputActivationArea
            objectName: "itemTitleInputActivationArea"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: itemTitleInput.left
            anchors.right: itemTitleInput.right
            onClicked: itemTitleInput.activateControl(true)
        }

        ItemViewTextInput {
            id: itemTitleInput
            objectName: "itemTitleInput"

            anchors.top: parent.top
            anchors.topMargin: 14 * maincomponent.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 11 * maincomponent.pixelScaleFactor
            anchors.left: itemCompletedImage.right
            anchors.leftMargin: Math.floor(8 * maincomponent.pixelScaleFactor)
            anchors.right: itemFlaggedActionArea.left
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            pixelScaleFactor: maincomponent.pixelScaleFactor
            font: maincomponent.font
            _globalFontRenderType: maincomponent._globalFontRenderType
            editable: maincomponent.isEditable
            textColor: maincomponent.labelColor
            activatedColor: "white"
            deactivatedColor: "transparent"
            heightAdjustedByFontSize: true
            previewCut: !maincomponent._holdsWhole
            // The header shows a dozen lines at most; a longer title is edited on one line.
            wrapLimit: maincomponent._wrapLimit
            clip: true
            smooth: true
            enabled: true
            visible: true

            // Only the user's edits count; they reach the field only while it holds the whole title.
            onInputTextChanged: {
                if (maincomponent._puttingText)
                    return
                maincomponent._puttingText = true
                maincomponent.itemTitle = text
                maincomponent._puttingText = false
                maincomponent.isModified = true
            }
            onReturnPressed: {
                console.debug("MapExtInspectorTitleInput onReturnPressed")
                maincomponent.endEdit(true)
            }
            onEscapePressed: maincomponent.endEdit(false)
            onFocusLost: {
                console.debug("MapExtInspectorTitleInput onFocusLost")
                maincomponent.endEdit(true)
            }
            onFocusReceived: {
                console.debug("MapExtInspectorTitleInput onFocusReceived")
                maincomponent.startEdit()
            }
        }

        Item {
            id: itemFlaggedActionArea
            objectName: "itemFlaggedActionArea"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -1 * maincomponent.pixelScaleFactor
            width: 44 * maincomponent.pixelScaleFactor
            height: 44 * maincomponent.pixelScaleFactor

            Image {
                id: itemFlaggedImage
                objectName: "itemFlaggedImage"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                width: 22 * maincomponent.pixelScaleFactor
                height: 32 * maincomponent.pixelScaleFactor
                smooth: true
                source: maincomponent.itemIsFlagged ? "pics/PreviewFlagNewOn32px" + maincomponent.hidpi + ".png"
                                                    : "pics/PreviewFlagNewOff32px" + maincomponent.hidpi + ".png"
            }

            MouseArea {
                id: itemFlaggedMouseArea
                objectName: "itemFlaggedMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                onClicked: {
                    if (!maincomponent.isEditable)
                        return
                    maincomponent.itemIsFlagged = !maincomponent.itemIsFlagged
                    maincomponent.setFlagged(maincomponent.itemIsFlagged)
                }
            }
        }
    }
}
