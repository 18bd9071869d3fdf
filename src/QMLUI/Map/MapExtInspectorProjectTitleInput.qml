import QtQuick 2.8
import "../Map"
import "ShownTextJS.js" as ShownText

// The title band of the project and context settings: the editable title, which wraps and makes
// the band grow, and a flag toggle at its right with a hover tip.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: Text.NativeRendering
    property font font
    property string itemTitle: ""
    property string defaultText: ""
    property bool itemIsFlagged: false
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    signal setFlagged(bool isFlagged)
    signal titleUpdated(string title)
    property var toolTip

    // A name from outside can be megabytes long: until something needs all of it, the field
    // holds only the start the band shows, so opening the settings lays out no more than that.
    readonly property int _shownChars: ShownText.shownChars
    property bool _holdsWhole: true
    property bool _puttingText: false

    // A title the host sets counts as a change, as it did when it reached the field directly.
    onItemTitleChanged: {
        if (_puttingText)
            return
        isModified = true
        _putTitle(isEditing || itemTitle.length <= _shownChars)
    }

    function _putTitle(whole) {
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
    function isUndoAvailable() { return itemTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return itemTitleInput.isRedoAvailable() }
    function deleteSelectedText() { _takeWholeTitle(); itemTitleInput.deleteSelectedText() }
    function undo() { itemTitleInput.undo() }
    function redo() { itemTitleInput.redo() }
    function selectAll() { _takeWholeTitle(); itemTitleInput.selectAll() }
    function pasteText(text) { _takeWholeTitle(); itemTitleInput.pasteText(text) }

    function edit() {
        startEdit()
    }

    function startEdit() {
        console.debug("MapExtInspectorProjectTitleInput startEdit()")
        _takeWholeTitle()
        itemTitleInput.activateControl(true)
        isSelected = true
        isEditing = true
    }

    function endEdit(success) {
        console.debug("MapExtInspectorProjectTitleInput endEdit(success) " + success)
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

    function deactivateEdit() {
        console.debug("MapExtInspectorProjectTitleInput deactivateEdit()")
        endEdit(true)
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        color: "#ebebeb"

        MouseArea {
            id: itemTitleInputActivationArea
            objectName: "itemTitleInputActivationArea"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: itemTitleInput.left
            anchors.right: itemTitleInput.right
            onClicked: maincomponent.startEdit()
        }

        ItemViewTextInput {
            id: itemTitleInput
            objectName: "itemTitleInput"

            anchors.top: parent.top
            anchors.topMargin: 14 * maincomponent.pixelScaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 8 * maincomponent.pixelScaleFactor
            anchors.right: itemFlaggedImage.left
            anchors.rightMargin: 8 * maincomponent.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 11 * maincomponent.pixelScaleFactor
            pixelScaleFactor: maincomponent.pixelScaleFactor
            _globalFontRenderType: maincomponent._globalFontRenderType
            font: maincomponent.font
            editable: maincomponent.isEditable
            heightAdjustedByFontSize: true
            previewCut: !maincomponent._holdsWhole
            // The band shows a few lines; a longer name is edited on one line, as a task's title:
            // wrapped, a name of megabytes is laid out as tens of thousands of lines at each key.
            wrapLimit: 10000
            visible: true
            enabled: true
            smooth: true
            clip: true
            textColor: "black"
            activatedColor: "white"
            deactivatedColor: "transparent"

            // Only the user's edits count; they reach the field only while it holds the whole name.
            onInputTextChanged: {
                if (maincomponent._puttingText)
                    return
                maincomponent._puttingText = true
                maincomponent.itemTitle = text
                maincomponent._puttingText = false
                maincomponent.isModified = true
            }
            onReturnPressed: maincomponent.endEdit(true)
            onEscapePressed: maincomponent.endEdit(false)
            onFocusLost: {
                console.debug("MapExtInspectorProjectTitleInput onFocusLost")
                maincomponent.endEdit(true)
            }
            onFocusReceived: {
                console.debug("Focus Received")
                maincomponent.startEdit()
            }
            onSelectReceived: {
                QtHandler.endEdit(true)
                maincomponent.startEdit()
            }
        }

        Image {
            id: itemFlaggedImage
            objectName: "itemFlaggedImage"
            anchors.top: parent.top
            anchors.topMargin: -1 * maincomponent.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 7 * maincomponent.pixelScaleFactor
            width: 22 * maincomponent.pixelScaleFactor
            height: 32 * maincomponent.pixelScaleFactor
            smooth: true
            source: maincomponent.itemIsFlagged ? "pics/PreviewFlagNewOn32px" + maincomponent.hidpi + ".png"
                                                : "pics/PreviewFlagNewOff32px" + maincomponent.hidpi + ".png"

            MouseArea {
                id: itemFlaggedMouseArea
                objectName: "itemFlaggedMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton
                hoverEnabled: true
                onClicked: {
                    maincomponent.itemIsFlagged = !maincomponent.itemIsFlagged
                    maincomponent.setFlagged(maincomponent.itemIsFlagged)
                }
                onEntered: {
                    if (maincomponent.toolTip)
                        maincomponent.toolTip.text = qsTr("<b>Flag</b><br/>Mark this as important.")
                }
                onPositionChanged: {
                    if (maincomponent.toolTip)
                        maincomponent.toolTip.mouseMovedXY(mouse.x + itemFlaggedImage.x + background.x + maincomponent.x,
                                                           mouse.y + itemFlaggedImage.y + background.y + maincomponent.y)
                    mouse.accepted = true
                }
                onExited: {
                    if (maincomponent.toolTip)
                        maincomponent.toolTip.mouseExited()
                }
            }
        }
    }
}
