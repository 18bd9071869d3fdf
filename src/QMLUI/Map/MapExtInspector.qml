import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import com.brindlewax.XATheme 1.0
import "ShownTextJS.js" as ShownText
import "../Inspector"
import "../imports/XAComponents.2"

// The task inspector: one task of the current list, section by section. The map controller
// writes the task values below, then calls initUIFromValues; every edit goes back through one
// slot of QtHandler, which stores it and loads the panel again. No section keeps an edited value.
Item {
    id: mapExtInspector
    objectName: "mapExtInspector"
    focus: true

    // ---- task values, written by the controller before each load ----
    property string itemUID: ""
    property var itemModelIndex
    property string itemTitle: ""
    property bool itemCompleted: false
    property bool itemDeleted: false
    property string itemProjectUID: ""
    property string itemProjectName: ""
    property int itemIsFlagged: 0
    property int itemPriority: 0
    property int itemAIDType: 0
    property int itemAttachmentCount: 0
    property bool itemHasNote: false
    property string itemNote: ""
    property string itemNotePreview: ""
    property int itemBackgroundColor: 0
    property int itemProgress: 0
    property string itemDuration: ""
    property int itemDurationInMinutes: 0
    property string itemReviewSQLDTS: ""
    property string itemReviewDTS: ""
    property int itemReviewDayIndex: 700
    property int itemReviewHourIndex: 14
    property int itemReviewMinuteIndex: 7
    property int itemReviewYear: 2016
    property int itemReviewMonth: 1
    property int itemReviewDay: 1
    property int itemReviewHour: 9
    property int itemReviewMinutes: 0
    property string itemStartSQLDTS: ""
    property string itemStartDTS: ""
    property int itemStartYear: 0
    property int itemStartMonth: 0
    property int itemStartDay: 0
    property string itemEndSQLDTS: ""
    property string itemEndDTS: ""
    property int itemEndYear: 0
    property int itemEndMonth: 0
    property int itemEndDay: 0
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property string itemCreatedDTS: ""
    property int contextPillCount: 0
    property int raci_R_PillCount: 0
    property int raci_A_PillCount: 0
    property int raci_C_PillCount: 0
    property int raci_I_PillCount: 0
    property int protectionLevel: 0
    property string protectionLevelHR: ""
    property string itemSuperUID: ""
    property string itemType: ""
    property bool itemReviewDTSIsOverdue: false
    property int itemRepeatReviewIcon: 0
    property string itemCompletedDTS: ""

    property alias itemAttachmentModel: extInspectorAttachmentsInPlacePickerTumbler.attachmentModel
    property alias progressHistoryModel: visualProgressModel.model

    // ---- modes ----
    property bool useInPlacePickers: true
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool itemIsReadOnly: false
    property bool inspectorDarkUIStyle: false

    // ---- theme ----
    property color activatedTextColor: inspectorDarkUIStyle ? "white" : "black"
    property color deactivatedTextColor: inspectorDarkUIStyle ? "#d0ffffff" : "#9a9a9a"
    property color deactivatedTextSubtitleColor: inspectorDarkUIStyle ? "#92ffffff" : "#444444"
    property color divisionLineColor: inspectorDarkUIStyle ? "black" : "#c8c7cc"
    property color titleInputBackgroundColor: inspectorDarkUIStyle ? "#92111111" : "#92ffffff"
    property color titleInputLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color footerBackgroundColor: inspectorDarkUIStyle ? "transparent" : titleInputBackgroundColor
    property color footerAIDLabelColor: inspectorDarkUIStyle ? "white" : "black"
    property color footerAIDSelectedBackgroundColor: inspectorDarkUIStyle ? "#80000000" : "#32000000"
    property color footerAIDDeselectedBackgroundColor: "transparent"
    property color markerActiveColor: "#4d9ade"
    property color popoverShadeOverlayColor: _os === "android" || _os === "ios" ? "#78000000" : "#10000000"

    // ---- sizes and fonts ----
    readonly property string _os: XATheme.platformOS
    readonly property bool _tumblerPlatform: _os === "ios" || _os === "android" || _os === "osx"
    property bool runsOnDesktop: _os !== "android" && _os !== "ios" && _os !== "winrt"
    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: (runsOnDesktop ? 32 : _os === "winrt" ? 38 : 48) * pixelScaleFactor
    property int pickerButtonSize: (runsOnDesktop ? 20 : _os === "winrt" ? 28 : 32) * pixelScaleFactor
    property int pickerButtonRadius: QtHandler.pickerButtonRadius()
    property int titleFontSize: layoutFontBaseSize + 2 * pixelScaleFactor
    property int pickerButtonFontSize: layoutFontBaseSize + (_os === "ios" ? 5 : 2) * pixelScaleFactor
    property int labelFontSize: runsOnDesktop ? layoutFontBaseSize
                                              : layoutFontBaseSize + (_os === "winrt" ? 2 : 5) * pixelScaleFactor
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property int labelAIDPickerFontSize: layoutFontBaseSize - 2 * pixelScaleFactor
    property int labelInfoFontSize: layoutFontBaseSize + (runsOnDesktop ? -3 : 2) * pixelScaleFactor
    property int notePreviewFontSize: 11 * pixelScaleFactor
    property font titleFont: XATheme.lightFont(titleFontSize)
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)
    property font labelFont: XATheme.lightFont(labelFontSize)
    property font labelDetailsFont: XATheme.lightFont(labelDetailsFontSize)
    property font labelAIDPickerFont: XATheme.lightFont(labelAIDPickerFontSize)
    property font labelInfoFont: XATheme.lightFont(labelInfoFontSize)
    property font notePreviewFont: XATheme.commentPreviewFont(notePreviewFontSize)
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle

    // ---- scroll anchors: each section's top in the panel, following the scrolling ----
    property int flickAdjust_: extInspectorScrollView.contentY - extInspectorScrollView.y
    property int reviewLineY: extInspectorReviewDate.y - flickAdjust_
    property int attachmentLineY: extInspectorAttachments.y - flickAdjust_
    property int contextLineY: extInspectorContext.y - flickAdjust_
    property int raciLineY: extInspectorRACI.y - flickAdjust_
    property int timelineLineY: extInspectorTimeline.y - flickAdjust_
    property int securityLineY: extInspectorSecurity.y - flickAdjust_
    property int projectLineY: extInspectorProject.y - flickAdjust_

    signal requestSlideOut()
    signal showReviewPicker()
    signal updateReviewPicker(string newDTS)
    signal showRepeatPicker()
    signal updateRepeatPicker(string newPattern)
    signal updateRepeatInfo(string hrPattern)
    signal showContextPicker(string contextType)
    signal updateContextPicker(string contextType)
    signal showStartDatePicker()
    signal showDueDatePicker()
    signal showDurationPicker()
    signal updateStartDatePicker(string newDTS)
    signal updateDueDatePicker(string newDTS)
    signal updateDurationPicker(int durationInMinutes)
    signal showProtectionPicker()
    signal updateProtectionPicker(int newProtectionLevel)
    signal showProjectPicker()
    signal updateProjectPicker(string newProjectUID)

    // An open pop-over follows the task: these run on every change, loading included.
    onItemReviewSQLDTSChanged: updateReviewPicker(itemReviewSQLDTS)
    onItemRepeatPatternChanged: updateRepeatPicker(itemRepeatPattern)
    onItemRepeatReviewDTSChanged: updateRepeatInfo(itemRepeatReviewDTS)
    onItemStartSQLDTSChanged: updateStartDatePicker(itemStartSQLDTS)
    onItemEndSQLDTSChanged: updateDueDatePicker(itemEndSQLDTS)
    onItemDurationInMinutesChanged: updateDurationPicker(itemDurationInMinutes)
    onProtectionLevelChanged: updateProtectionPicker(protectionLevel)
    onItemProjectUIDChanged: updateProjectPicker(itemProjectUID)
    // A value list opened for one task is closed when another is loaded: its pick would reach that one.
    onItemUIDChanged: hideAllPicker()

    onUseInPlacePickersChanged: {
        console.debug("MapExtInspector onUseInPlacePickersChanged " + useInPlacePickers)
        hideAllPicker()
        hideAllInplacePicker()
        if (QtHandler.isAnyPickerVisible())
            QtHandler.closeAllPickers()
    }

    onInspectorDarkUIStyleChanged: {
        console.debug("MapExtInspector onInspectorDarkUIStyleChanged " + inspectorDarkUIStyle)
        extInsptectorProgressSlider.updateLabelColor()
    }
    // The style's colours change after the handler above has run; the percent label follows them.
    onActivatedTextColorChanged: extInsptectorProgressSlider.updateLabelColor()
    onDeactivatedTextColorChanged: extInsptectorProgressSlider.updateLabelColor()

    // ---- the load: one call per section, in the order the sections stand ----
    function initUIFromValues() {
        console.debug("MapExtInspector initUIFromValues: " + itemUID)
        extInspectorTitleInput.itemTitle = itemTitle
        extInspectorTitleInput.defaultText = itemTitle
        extInspectorTitleInput.itemCompleted = itemCompleted
        extInspectorTitleInput.itemIsFlagged = (itemIsFlagged & 1) === 1
        extInspectorPriority.initFromValues()
        extInspectorReviewDate.initFromValues()
        extInspectorNote.initFromValues()
        extInspectorAttachments.initFromValues()
        extInspectorContext.initFromValues()
        extInspectorTimeline.initFromValues()
        extInspectorRACI.initFromValues()
        extInspectorSecurity.initFromValues()
        extInspectorProject.initFromValues()
        extInspectorMarkerColorPicker.itemColor = itemBackgroundColor
        extInspectorAIDPicker.itemAIDType = itemAIDType
        extInsptectorProgressSlider.value = itemProgress
        var contextTypes = ["", "R", "A", "C", "I"]
        for (var i = 0; i < contextTypes.length; ++i)
            updateContextPicker(contextTypes[i])
    }

    function hideAllInplacePicker() {
        hideReviewAndRepeatInPlacePicker()
        hideAttachmentInPlacePicker()
        hideContextInPlacePicker()
        hideTimelineInPlacePicker()
        hideRACIInPlacePicker()
        hideSecurityInPlacePicker()
        hideProjectInPlacePicker()
    }

    function hideReviewAndRepeatInPlacePicker() { extInspectorReviewDate.inPlacePickerVisible = false }
    function hideAttachmentInPlacePicker() { extInspectorAttachments.inPlacePickerVisible = false }
    function hideTimelineInPlacePicker() { extInspectorTimeline.inPlacePickerVisible = false }
    function hideContextInPlacePicker() { extInspectorContext.inPlacePickerVisible = false }
    function hideRACIInPlacePicker() { extInspectorRACI.inPlacePickerVisible = false }
    function hideSecurityInPlacePicker() { extInspectorSecurity.inPlacePickerVisible = false }
    function hideProjectInPlacePicker() { extInspectorProject.inPlacePickerVisible = false }

    // Closes the value lists the in-place editors opened; the editors themselves stay.
    function hideAllPicker() {
        console.debug("MapExtInspector hideAllPicker()")
        addAttachmentActionPicker.visible = false
        extInspectorReviewDateInPlacePicker.hidePicker()
        extInspectorDurationInPlacePickerSelector.hidePicker()
    }

    // The weekday (0 Sunday) a new weekly rule starts on: that of the task's review date, else of
    // its start or due date, else today's.
    function repeatFirstWeekday() {
        if (itemReviewSQLDTS !== "")
            return new Date(itemReviewYear, itemReviewMonth - 1, itemReviewDay, 12).getDay()
        if (itemStartSQLDTS !== "")
            return new Date(itemStartYear, itemStartMonth, itemStartDay, 12).getDay()
        if (itemEndSQLDTS !== "")
            return new Date(itemEndYear, itemEndMonth, itemEndDay, 12).getDay()
        return -1
    }

    function editTitle() {
        console.debug("MapExtInspector editTitle()")
        extInspectorTitleInput.edit()
    }

    // The controller ends edits with true to commit and with false to cancel; both reach the title.
    function deactivateEdit(success) {
        extInspectorTitleInput.endEdit(success === undefined ? true : success)
    }

    function reviewAllDataForChanges() {
        if (extInspectorTitleInput.isModified)
            extInspectorTitleInput.endEdit(true)
    }

    function hasSelectedText() { return extInspectorTitleInput.hasSelectedText() }
    function selectedText() { return extInspectorTitleInput.selectedText() }
    function deleteSelectedText() { extInspectorTitleInput.deleteSelectedText() }
    function pasteText(text) { extInspectorTitleInput.pasteText(text) }
    function undo() { extInspectorTitleInput.undo() }
    function redo() { extInspectorTitleInput.redo() }
    function isUndoAvailable() { return extInspectorTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return extInspectorTitleInput.isRedoAvailable() }
    function selectAll() { extInspectorTitleInput.selectAll() }

    function _requestSlideOut() {
        if (_os === "ios" || _os === "android")
            requestSlideOut()
    }

    // A press nothing else takes commits edits and closes pickers; it and the wheel stop here,
    // so the map under the panel neither selects nor scrolls.
    MouseArea {
        objectName: "extInspectorPressBlocker"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            console.debug("MapExtInspector responder chain blocker")
            QtHandler.saveCachedUpdate()
            QtHandler.endEdit(true)
            QtHandler.closeAllPickers()
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Item {
        id: extInspectorHeader
        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTitleInput.height + 1

        MapExtInspectorTitleInput {
            id: extInspectorTitleInput
            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            pixelScaleFactor: mapExtInspector.pixelScaleFactor
            backgroundColor: titleInputBackgroundColor
            labelColor: titleInputLabelColor
            font: titleFont
            isEditable: !itemIsReadOnly
            _globalFontRenderType: mapExtInspector._globalFontRenderType

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtInspector.isEditing = isEditing
            }
            onTitleUpdated: {
                if (!itemIsLoading && title !== mapExtInspector.itemTitle)
                    QtHandler.commitTitle(itemModelIndex, itemUID, "", title)
            }
            onSetFlagged: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!itemIsLoading)
                    QtHandler.setFlaggedForItem(itemModelIndex, isFlagged)
            }
            onCompletedTriggered: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!itemIsLoading)
                    QtHandler.toggleCompletedForIndex(itemModelIndex)
            }
        }

        Rectangle {
            anchors.top: extInspectorTitleInput.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: divisionLineColor
        }
    }

    Flickable {
        id: extInspectorScrollView
        objectName: "extInspectorScrollView"
        anchors.top: extInspectorHeader.bottom
        anchors.bottom: extInspectorFooter.top
        anchors.left: parent.left
        anchors.right: parent.right
        flickableDirection: Flickable.VerticalFlick
        pixelAligned: true
        clip: true
        focus: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: extInspectorTaskDetailsScrollArea.height
        ScrollBar.vertical: ScrollBar {}

        onContentYChanged: QtHandler.closeAllPickers()

        // A y of the section column in panel coordinates.
        function mapY2Scroll(y) {
            return y + extInspectorHeader.height - contentY
        }

        // Touch systems bring an opened section to the top; a desktop keeps its place.
        function autoScrollToTop(item) {
            if (_os === "android" || _os === "ios")
                contentY = item.y
        }

        Item {
            id: extInspectorTaskDetailsScrollArea
            objectName: "extInspectorTaskDetailsScrollArea"
            width: extInspectorScrollView.width
            height: extInspectorTaskDetailsColumn.height

            MapExtInspectorInlineMouseArea {
                objectName: "extInspectorScrollAreaMouseArea"
                anchors.fill: parent
                onTriggered: {
                    QtHandler.hideContextMenu()
                    QtHandler.closeAllPickers()
                }
                onSwipedRight: _requestSlideOut()
            }

            Column {
                id: extInspectorTaskDetailsColumn
                objectName: "extInspectorTaskDetailsColumn"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right

                // ---- deleted-task banner ----
                Item {
                    id: extInspectorItemDeleted
                    objectName: "extInspectorItemDeleted"
                    width: parent.width
                    height: labelLineHeight
                    visible: itemDeleted

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        onSwipedRight: _requestSlideOut()
                    }
                    Rectangle {
                        anchors.fill: parent
                        color: "#b73135"

                        Text {
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: "white"
                            font: labelFont
                            renderType: _globalFontRenderType
                            elide: Text.ElideRight
                            text: qsTr("Item deleted. ")
                                  + (_os === "osx" || _os === "windows" ? qsTr("Click to restore.") : qsTr("Tap to restore."))
                        }
                        MouseArea {
                            objectName: "extInspectorItemDeletedRestoreArea"
                            anchors.fill: parent
                            onClicked: QtHandler.undeleteItem(itemUID)
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- priority ----
                Item {
                    id: extInspectorPriority
                    objectName: "extInspectorPriority"
                    width: parent.width
                    height: labelLineHeight

                    function initFromValues() {
                        extInspectorPriorityPicker.itemPriority = itemPriority
                    }

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        onSwipedRight: _requestSlideOut()
                    }
                    AIActionDetailsPriorityInput {
                        id: extInspectorPriorityPicker
                        objectName: "extInspectorPriorityPicker"
                        anchors.top: parent.top
                        anchors.topMargin: 0
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        focus: true
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        darkBackgroundStyle: inspectorDarkUIStyle
                        isEditable: !mapExtInspector.itemIsReadOnly
                        onTriggered: {
                            QtHandler.endEdit(true)
                            QtHandler.closeAllPickers()
                            QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "priority", "" + newPriority)
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- review date and repeat ----
                Item {
                    id: extInspectorReviewDate
                    objectName: "extInspectorReviewDate"
                    width: parent.width
                    height: inPlacePickerVisible ? labelLineHeight + (_tumblerPlatform ? 220 : 184) * pixelScaleFactor
                          : reviewDateEntries > 0 ? labelLineHeight + (4 + 14 * reviewDateEntries) * pixelScaleFactor
                          : labelLineHeight

                    property int reviewDateEntries: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0

                    function initFromValues() {
                        if (itemReviewDTS === "") {
                            extInspectorReviewDateLabel.showsValue = false
                            extInspectorReviewDateLabel.text = qsTr("Review Date")
                        } else {
                            extInspectorReviewDateLabel.showsValue = true
                            extInspectorReviewDateLabel.text = itemReviewDTS
                        }
                        reviewDateEntries = itemRepeatReviewDTS !== "" ? 1 : 0
                        if (itemRepeatReviewDTS !== "")
                            extInspectorReviewDateRepeatPreviewLabel.text = qsTr("Repeat: ") + itemRepeatReviewDTS
                        if (itemIsReadOnly)
                            inPlacePickerVisible = false
                        if (inPlacePickerVisible) {
                            if (inPlacePickerActive === 0)
                                positionDateEditor()
                            else
                                extInspectorRepeatInPlacePicker.showRule(itemRepeatPattern)
                        }
                    }

                    // Tomorrow 09:00 for a task without review date, else its own date and time.
                    function positionDateEditor() {
                        if (_tumblerPlatform) {
                            if (itemReviewDTS === "")
                                extInspectorReviewDateInPlaceTumblerPicker.goToTomorrow(9, 0)
                            else
                                extInspectorReviewDateInPlaceTumblerPicker.goToIndex(itemReviewDayIndex, itemReviewHourIndex,
                                                                                     itemReviewMinuteIndex)
                        } else {
                            if (itemReviewDTS === "")
                                extInspectorReviewDateInPlacePicker.goToTomorrow(9, 0)
                            else
                                extInspectorReviewDateInPlacePicker.goToDateTime(itemReviewYear, itemReviewMonth, itemReviewDay,
                                                                                 itemReviewHour, itemReviewMinutes)
                        }
                    }

                    function reviewDateClicked() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!useInPlacePickers) {
                            showReviewPicker()
                            return
                        }
                        console.debug("TOGGLE REVIEW DATE TUMBLER")
                        if (inPlacePickerActive === 0) {
                            inPlacePickerVisible = !inPlacePickerVisible
                        } else {
                            inPlacePickerActive = 0
                            inPlacePickerVisible = true
                            extInspectorScrollView.autoScrollToTop(extInspectorReviewDate)
                        }
                        if (inPlacePickerVisible)
                            positionDateEditor()
                        else if (!_tumblerPlatform)
                            extInspectorReviewDateInPlacePicker.hidePicker()
                    }

                    function repeatClicked() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!useInPlacePickers) {
                            showRepeatPicker()
                            return
                        }
                        if (inPlacePickerActive === 1) {
                            inPlacePickerVisible = !inPlacePickerVisible
                        } else {
                            inPlacePickerActive = 1
                            inPlacePickerVisible = true
                            extInspectorScrollView.autoScrollToTop(extInspectorReviewDate)
                        }
                        if (inPlacePickerVisible)
                            extInspectorRepeatInPlacePicker.showRule(itemRepeatPattern)
                    }

                    Item {
                        id: extInspectorReviewDateLabelLine
                        objectName: "extInspectorReviewDateLabelLine"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorReviewDateLabelArea"
                            anchors.fill: parent
                            onTriggered: {
                                if (mapExtInspector.itemIsReadOnly)
                                    return
                                if (!useInPlacePickers && QtHandler.isAnyPickerVisible())
                                    QtHandler.closeAllPickers()
                                else
                                    extInspectorReviewDate.reviewDateClicked()
                            }
                            onSwipedRight: _requestSlideOut()
                        }
                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/reviewdateWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/reviewdate" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorReviewDateLabel
                            objectName: "extInspectorReviewDateLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 40 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                            text: qsTr("Review Date")
                        }
                        Rectangle {
                            id: extInspectorReviewDatePicker
                            objectName: "extInspectorReviewDatePicker"
                            anchors.right: extInspectorRepeatPicker.left
                            anchors.rightMargin: 2 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly
                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabClock14px" + hidpi + ".png"
                            }
                            MouseArea {
                                id: extInspectorReviewDateDefaultMouseArea
                                objectName: "extInspectorReviewDateDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorReviewDate.reviewDateClicked()
                            }
                        }
                        Rectangle {
                            id: extInspectorRepeatPicker
                            objectName: "extInspectorRepeatPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly
                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabRepeat14px" + hidpi + ".png"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: extInspectorReviewDate.repeatClicked()
                            }
                        }
                        PickerTriangle {
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            strokeColor: divisionLineColor
                            fillColor: divisionLineColor
                            visible: extInspectorReviewDate.inPlacePickerVisible
                            anchors.top: extInspectorReviewDatePicker.bottom
                            anchors.topMargin: (_os === "winrt" ? -6 : -2) * pixelScaleFactor
                            anchors.horizontalCenter: extInspectorReviewDate.inPlacePickerActive === 0
                                                      ? extInspectorReviewDatePicker.horizontalCenter
                                                      : extInspectorRepeatPicker.horizontalCenter
                            onVisibleChanged: requestPaint()
                        }
                    }

                    Item {
                        id: extInspectorReviewDatePreviewFrame
                        objectName: "extInspectorReviewDatePreviewFrame"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -4 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        height: (4 + 14 * extInspectorReviewDate.reviewDateEntries) * pixelScaleFactor
                        visible: extInspectorReviewDate.reviewDateEntries > 0 && !extInspectorReviewDate.inPlacePickerVisible

                        Text {
                            id: extInspectorReviewDateRepeatPreviewLabel
                            objectName: "extInspectorReviewDateRepeatPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            color: deactivatedTextColor
                            font: labelDetailsFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            visible: itemRepeatReviewDTS !== ""
                        }
                    }

                    PickerReviewDateTumbler {
                        id: extInspectorReviewDateInPlaceTumblerPicker
                        objectName: "extInspectorReviewDateInPlaceTumblerPicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: _tumblerPlatform && extInspectorReviewDate.inPlacePickerVisible
                                 && extInspectorReviewDate.inPlacePickerActive === 0
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        color: "transparent"
                        styleColor: divisionLineColor
                        darkBackgroundUIStyle: inspectorDarkUIStyle

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                    }

                    PickerReviewDateInlineForRT {
                        id: extInspectorReviewDateInPlacePicker
                        objectName: "extInspectorReviewDateInPlacePicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: !_tumblerPlatform && extInspectorReviewDate.inPlacePickerVisible
                                 && extInspectorReviewDate.inPlacePickerActive === 0
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        color: "transparent"
                        styleColor: divisionLineColor
                        darkBackgroundUIStyle: inspectorDarkUIStyle
                        pickerParent: mapExtInspector
                        pickerParentYAdjust: extInspectorReviewDate.y + y + labelLineHeight + 18 * pixelScaleFactor
                                             - extInspectorScrollView.contentY
                        onVisibleChanged: if (!visible) hidePicker()
                    }

                    PickerRepeatInline {
                        id: extInspectorRepeatInPlacePicker
                        objectName: "extInspectorRepeatInPlacePicker"
                        anchors.top: extInspectorReviewDateLabelLine.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorReviewDate.inPlacePickerVisible && extInspectorReviewDate.inPlacePickerActive === 1
                        firstWeekday: mapExtInspector.repeatFirstWeekday()
                        pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        labelFontSize: mapExtInspector.labelFontSize
                        color: "transparent"
                        styleColor: divisionLineColor
                        darkBackgroundUIStyle: inspectorDarkUIStyle
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- note ----
                Item {
                    id: extInspectorNote
                    objectName: "extInspectorNote"
                    width: parent.width
                    height: showNotePreview ? labelLineHeight + 100 * pixelScaleFactor : labelLineHeight

                    property bool showNotePreview: false

                    function initFromValues() {
                        extInspectorNoteLabel.showsValue = itemHasNote
                        extInspectorNoteLabel.text = qsTr("Note")
                        showNotePreview = itemHasNote
                        extInspectorNotePreview.text = itemHasNote ? itemNotePreview : ""
                    }

                    function openNote() {
                        console.debug("MapExtInspector extInspectorNoteDefaultMouseArea onClicked")
                        QtHandler.endEdit(true)
                        QtHandler.showCommentInspectorForItem(itemUID)
                    }

                    Rectangle {
                        id: extInspectorNoteLabelFrame
                        objectName: "extInspectorNoteLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        color: "transparent"
                        focus: true

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorNoteLabelArea"
                            anchors.fill: parent
                            onTriggered: {
                                console.debug("MapExtInspector MapExtInspectorInlineMouseArea extInspectorNote")
                                extInspectorNote.openNote()
                            }
                            onSwipedRight: _requestSlideOut()
                        }
                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/xaCommentWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/xaComment" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorNoteLabel
                            objectName: "extInspectorNoteLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                            text: qsTr("Note")
                        }
                        Rectangle {
                            id: extInspectorNotePicker
                            objectName: "extInspectorNotePicker"
                            anchors.right: extInspectorNoteClearPicker.visible ? extInspectorNoteClearPicker.left : parent.right
                            anchors.rightMargin: (extInspectorNoteClearPicker.visible ? 2 : 8) * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            Text {
                                anchors.centerIn: parent
                                color: "white"
                                font: pickerButtonFont
                                renderType: _globalFontRenderType
                                text: "..."
                            }
                            MouseArea {
                                id: extInspectorNoteDefaultMouseArea
                                objectName: "extInspectorNoteDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorNote.openNote()
                            }
                        }
                        Rectangle {
                            id: extInspectorNoteClearPicker
                            objectName: "extInspectorNoteClearPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            // A task the user may not change keeps its note: nothing to clear.
                            visible: itemHasNote && !itemIsReadOnly
                            Text {
                                anchors.centerIn: parent
                                color: "white"
                                font: pickerButtonFont
                                renderType: _globalFontRenderType
                                text: "X"
                            }
                            MouseArea {
                                id: extInspectorNoteClearDefaultMouseArea
                                objectName: "extInspectorNoteClearDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: {
                                    QtHandler.endEdit(true)
                                    if (itemHasNote)
                                        QtHandler.clearCommentForItem(itemUID)
                                }
                            }
                        }
                    }

                    Rectangle {
                        anchors.top: extInspectorNoteLabelFrame.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * pixelScaleFactor
                        color: "#d0feffd3"
                        clip: true
                        visible: extInspectorNote.showNotePreview

                        Text {
                            id: extInspectorNotePreview
                            objectName: "extInspectorNotePreview"
                            x: 8 * pixelScaleFactor
                            y: 4 * pixelScaleFactor
                            width: parent.width - 16 * pixelScaleFactor
                            height: parent.height - 8 * pixelScaleFactor
                            font: notePreviewFont
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            renderType: Text.QtRendering
                            opacity: 0.8
                            clip: true
                        }
                        MouseArea {
                            objectName: "extInspectorNotePreviewArea"
                            anchors.fill: parent
                            onClicked: extInspectorNote.openNote()
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- attachments ----
                Item {
                    id: extInspectorAttachments
                    objectName: "extInspectorAttachments"
                    width: parent.width
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor : labelLineHeight
                    focus: true

                    property bool inPlacePickerVisible: false

                    function initFromValues() {
                        if (itemAttachmentCount === 0) {
                            extInspectorAttachmentsLabel.showsValue = false
                            extInspectorAttachmentsLabel.text = qsTr("Attachment")
                        } else {
                            extInspectorAttachmentsLabel.showsValue = true
                            extInspectorAttachmentsLabel.text = itemAttachmentCount === 1
                                    ? qsTr("1 Attachment") : itemAttachmentCount + qsTr(" Attachments")
                        }
                        if (inPlacePickerVisible)
                            extInspectorAttachmentsInPlacePickerTumbler.attachmentModel = QtHandler.attachmentModel(itemUID)
                    }

                    // The grid opens in the panel whatever the picker preference says.
                    function toggleGrid() {
                        QtHandler.endEdit(true)
                        console.debug("TOGGLE ATTACHMENT LIST")
                        if (QtHandler.isAnyPickerVisible())
                            QtHandler.closeAllPickers()
                        console.debug("FLIPPING")
                        inPlacePickerVisible = !inPlacePickerVisible
                        if (inPlacePickerVisible) {
                            extInspectorScrollView.autoScrollToTop(extInspectorAttachments)
                            extInspectorAttachmentsInPlacePickerTumbler.attachmentModel = QtHandler.attachmentModel(itemUID)
                        }
                    }

                    function addAttachment() {
                        QtHandler.endEdit(true)
                        if (_os === "ios") {
                            addAttachmentActionPicker.model = QtHandler.addAttachmentActionPickerList()
                            addAttachmentActionPicker.lineCount = addAttachmentActionPicker.model.length
                            addAttachmentActionPicker.visible = true
                        } else if (_os === "windows" || _os === "osx" || _os === "android" || _os === "winrt") {
                            QtHandler.addAttachmentToItem(itemUID)
                        }
                    }

                    Item {
                        id: extInspectorAttachmentsLabelFrame
                        objectName: "extInspectorAttachmentsLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight

                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/attachmentWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/attachment" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorAttachmentsLabel
                            objectName: "extInspectorAttachmentsLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 40 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                            text: qsTr("Attachment")
                        }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorAttachmentsLabelArea"
                            anchors.fill: parent
                            onTriggered: extInspectorAttachments.toggleGrid()
                            onSwipedRight: _requestSlideOut()
                        }
                        Rectangle {
                            id: extInspectorAttachmentPicker
                            objectName: "extInspectorAttachmentPicker"
                            anchors.right: extInspectorAttachmentAddPicker.visible ? extInspectorAttachmentAddPicker.left
                                                                                   : parent.right
                            anchors.rightMargin: (extInspectorAttachmentAddPicker.visible ? 2 : 8) * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: extInspectorAttachments.inPlacePickerVisible
                                        ? "qrc:/QMLUI/Map/pics/PickerTabCollapse14px" + hidpi + ".png"
                                        : "qrc:/QMLUI/Map/pics/PickerTabExpand14px" + hidpi + ".png"
                            }
                            MouseArea {
                                id: extInspectorAttachmentsDefaultMouseArea
                                objectName: "extInspectorAttachmentsDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorAttachments.toggleGrid()
                            }
                        }
                        Rectangle {
                            id: extInspectorAttachmentAddPicker
                            objectName: "extInspectorAttachmentAddPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly
                            Text {
                                anchors.centerIn: parent
                                anchors.verticalCenterOffset: -2 * pixelScaleFactor
                                color: "white"
                                font: pickerButtonFont
                                renderType: _globalFontRenderType
                                text: "+"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: extInspectorAttachments.addAttachment()
                            }
                        }
                        PickerTriangle {
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            strokeColor: divisionLineColor
                            fillColor: divisionLineColor
                            visible: extInspectorAttachments.inPlacePickerVisible
                            anchors.top: extInspectorAttachmentPicker.bottom
                            anchors.topMargin: (_os === "winrt" ? -6 : -2) * pixelScaleFactor
                            anchors.horizontalCenter: extInspectorAttachmentPicker.horizontalCenter
                            onVisibleChanged: {
                                console.debug("extInspectorAttachments PickerTriangle onVisibleChanged")
                                requestPaint()
                            }
                        }
                    }

                    Item {
                        id: extInspectorAttachmentsInPlacePicker
                        objectName: "extInspectorAttachmentsInPlacePicker"
                        anchors.top: extInspectorAttachmentsLabelFrame.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorAttachments.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                        PickerAttachments {
                            id: extInspectorAttachmentsInPlacePickerTumbler
                            objectName: "extInspectorAttachmentsInPlacePickerTumbler"
                            anchors.fill: parent
                            anchors.topMargin: 1
                            color: "transparent"
                            itemIsReadOnly: mapExtInspector.itemIsReadOnly
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            styleColor: divisionLineColor
                            darkBackgroundUIStyle: inspectorDarkUIStyle
                            onSaveAllAttachments: QtHandler.saveAllAttachments()
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- contexts ----
                Item {
                    id: extInspectorContext
                    objectName: "extInspectorContext"
                    width: parent.width
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor
                          : contextPillCount > 0 ? labelLineHeight + 18 * pixelScaleFactor
                          : labelLineHeight

                    property bool inPlacePickerVisible: false

                    function initFromValues() {
                        extInspectorContextLabel.showsValue = contextPillCount > 0
                        extInspectorContextLabel.text = qsTr("Context")
                        if (itemIsReadOnly)
                            inPlacePickerVisible = false
                        if (inPlacePickerVisible)
                            extInspectorContextInPlacePickerSelector.reloadContextListForCurrentFilter()
                    }

                    function pickerRequested() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!useInPlacePickers) {
                            showContextPicker(extInspectorContextDefaultPicker.contextType)
                            return
                        }
                        console.debug("TOGGLE CONTEXT PICKER")
                        if (!inPlacePickerVisible)
                            extInspectorContextInPlacePickerSelector.resetFilterAndReload()
                        inPlacePickerVisible = !inPlacePickerVisible
                        // Typing goes into its search field, not to the tasks of the list.
                        if (inPlacePickerVisible)
                            extInspectorContextInPlacePickerSelector.activateFocus()
                        extInspectorScrollView.autoScrollToTop(extInspectorContext)
                    }

                    Rectangle {
                        id: extInspectorContextLabelFrame
                        objectName: "extInspectorContextLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        color: "transparent"
                        focus: true

                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/xaContextWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/xaContext" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorContextLabel
                            objectName: "extInspectorContextLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 40 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                            text: qsTr("Context")
                        }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorContextLabelArea"
                            anchors.fill: parent
                            onTriggered: {
                                if (!mapExtInspector.itemIsReadOnly)
                                    extInspectorContext.pickerRequested()
                            }
                            onSwipedRight: _requestSlideOut()
                        }
                        MapExtInspectorContextPicker {
                            id: extInspectorContextDefaultPicker
                            objectName: "extInspectorContextDefaultPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            font: pickerButtonFont
                            showPickerAsPopover: false
                            itemModelIndex: mapExtInspector.itemModelIndex
                            displayOffsetX: extInspectorContext.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorContext.y)
                            visible: !mapExtInspector.itemIsReadOnly
                            onPickerRequested: extInspectorContext.pickerRequested()
                        }
                        PickerTriangle {
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            strokeColor: divisionLineColor
                            fillColor: divisionLineColor
                            visible: extInspectorContext.inPlacePickerVisible
                            anchors.top: extInspectorContextDefaultPicker.bottom
                            anchors.topMargin: (_os === "winrt" ? -6 : -2) * pixelScaleFactor
                            anchors.horizontalCenter: extInspectorContextDefaultPicker.horizontalCenter
                            onVisibleChanged: {
                                console.debug("extInspectorContext PickerTriangle onVisibleChanged")
                                requestPaint()
                            }
                        }
                    }

                    // The controller fills this row with one pill per plain context.
                    Row {
                        id: extInspectorContextPillRect
                        objectName: "extInspectorContextPillRect"
                        anchors.top: extInspectorContextLabelFrame.bottom
                        anchors.topMargin: -4 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * pixelScaleFactor
                        spacing: 4 * pixelScaleFactor
                        visible: contextPillCount > 0 && !extInspectorContext.inPlacePickerVisible
                    }

                    Item {
                        id: extInspectorContextInPlacePicker
                        objectName: "extInspectorContextInPlacePicker"
                        anchors.top: extInspectorContextPillRect.visible ? extInspectorContextPillRect.bottom
                                                                         : extInspectorContextLabelFrame.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorContext.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                        PickerContextInline {
                            id: extInspectorContextInPlacePickerSelector
                            objectName: "extInspectorContextInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtInspector._globalFontRenderType
                            labelFontSize: mapExtInspector.labelFontSize
                            darkBackgroundUIStyle: inspectorDarkUIStyle
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- timeline ----
                Item {
                    id: extInspectorTimeline
                    objectName: "extInspectorTimeline"
                    width: parent.width
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor
                          : timelineEntries > 0 ? labelLineHeight + (4 + 14 * timelineEntries) * pixelScaleFactor
                          : labelLineHeight

                    property int timelineEntries: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0

                    function initFromValues() {
                        var lines = [
                            [extInspectorTimelineStartPreviewLabel, itemStartDTS !== "", qsTr("Start: ") + itemStartDTS],
                            [extInspectorTimelineEndPreviewLabel, itemEndDTS !== "", qsTr("End: ") + itemEndDTS],
                            [extInspectorTimelineDurationPreviewLabel, itemDuration !== "", qsTr("Duration: ") + itemDuration],
                            [extInspectorTimelineProgressPreviewLabel, itemProgress > 0, qsTr("Progress: ") + qsTr("%1%").arg(itemProgress)]
                        ]
                        var entries = 0
                        for (var i = 0; i < lines.length; ++i) {
                            lines[i][0].anchors.topMargin = 14 * entries * pixelScaleFactor
                            lines[i][0].text = lines[i][2]
                            if (lines[i][1])
                                ++entries
                        }
                        timelineEntries = entries
                        extInspectorTimelineLabel.showsValue = entries > 0
                        extInspectorTimelineLabel.text = qsTr("Timeline")
                        if (itemIsReadOnly)
                            inPlacePickerVisible = false
                        if (inPlacePickerVisible)
                            positionEditor()
                    }

                    function positionEditor() {
                        if (inPlacePickerActive === 0) {
                            if (itemStartDTS === "")
                                extInspectorTimelineInPlacePickerCalendar.goToToday()
                            else
                                extInspectorTimelineInPlacePickerCalendar.goToDate(itemStartYear, itemStartMonth, itemStartDay)
                        } else if (inPlacePickerActive === 1) {
                            if (itemEndDTS === "")
                                extInspectorTimelineInPlacePickerCalendar.goToToday()
                            else
                                extInspectorTimelineInPlacePickerCalendar.goToDate(itemEndYear, itemEndMonth, itemEndDay)
                        } else if (_tumblerPlatform) {
                            extInspectorDurationInPlacePickerTumbler.loadDuration(itemDurationInMinutes)
                        } else {
                            extInspectorDurationInPlacePickerSelector.loadDuration(itemDurationInMinutes)
                        }
                    }

                    // k: 0 start date, 1 due date, 2 duration.
                    function buttonClicked(k) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!useInPlacePickers) {
                            if (k === 0)
                                showStartDatePicker()
                            else if (k === 1)
                                showDueDatePicker()
                            else
                                showDurationPicker()
                            return
                        }
                        console.debug(["TOGGLE CALENDAR FOR START_DT", "TOGGLE CALENDAR FOR END_DT",
                                       "TOGGLE CALENDAR FOR DURATION"][k])
                        if (inPlacePickerActive === k) {
                            inPlacePickerVisible = !inPlacePickerVisible
                        } else {
                            inPlacePickerActive = k
                            inPlacePickerVisible = true
                            extInspectorScrollView.autoScrollToTop(extInspectorTimeline)
                        }
                        if (inPlacePickerVisible)
                            positionEditor()
                        else if (k === 2 && !_tumblerPlatform)
                            extInspectorDurationInPlacePickerSelector.hidePicker()
                    }

                    Item {
                        id: extInspectorTimelineLabelFrame
                        objectName: "extInspectorTimelineLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight

                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/timelineWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/timeline" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorTimelineLabel
                            objectName: "extInspectorTimelineLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                            text: qsTr("Timeline")
                        }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorTimelineLabelArea"
                            anchors.fill: parent
                            onTriggered: {
                                if (mapExtInspector.itemIsReadOnly)
                                    return
                                if (!useInPlacePickers && QtHandler.isAnyPickerVisible())
                                    QtHandler.closeAllPickers()
                                else
                                    extInspectorTimeline.buttonClicked(0)
                            }
                            onSwipedRight: _requestSlideOut()
                        }
                        Rectangle {
                            id: extInspectorStartDatePicker
                            objectName: "extInspectorStartDatePicker"
                            anchors.right: extInspectorEndDatePicker.left
                            anchors.rightMargin: 2 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly
                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabStart14px" + hidpi + ".png"
                            }
                            MouseArea {
                                id: extInspectorTimelineDefaultMouseArea
                                objectName: "extInspectorTimelineDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorTimeline.buttonClicked(0)
                            }
                        }
                        Rectangle {
                            id: extInspectorEndDatePicker
                            objectName: "extInspectorEndDatePicker"
                            anchors.right: extInspectorDurationPicker.left
                            anchors.rightMargin: 2 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly
                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabEnd14px" + hidpi + ".png"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: extInspectorTimeline.buttonClicked(1)
                            }
                        }
                        Rectangle {
                            id: extInspectorDurationPicker
                            objectName: "extInspectorDurationPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly
                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabDuration14px" + hidpi + ".png"
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: extInspectorTimeline.buttonClicked(2)
                            }
                        }
                        PickerTriangle {
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            strokeColor: divisionLineColor
                            fillColor: divisionLineColor
                            visible: extInspectorTimeline.inPlacePickerVisible
                            anchors.top: extInspectorStartDatePicker.bottom
                            anchors.topMargin: (_os === "winrt" ? -6 : -2) * pixelScaleFactor
                            anchors.horizontalCenter: [extInspectorStartDatePicker, extInspectorEndDatePicker,
                                                       extInspectorDurationPicker][extInspectorTimeline.inPlacePickerActive].horizontalCenter
                            onVisibleChanged: {
                                console.debug("extInspectorTimeline PickerTriangle onVisibleChanged")
                                requestPaint()
                            }
                        }
                    }

                    Item {
                        id: extInspectorTimelinePreviewFrame
                        objectName: "extInspectorTimelinePreviewFrame"
                        anchors.top: extInspectorTimelineLabelFrame.bottom
                        anchors.topMargin: -4 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        height: (4 + 14 * extInspectorTimeline.timelineEntries) * pixelScaleFactor
                        visible: extInspectorTimeline.timelineEntries > 0 && !extInspectorTimeline.inPlacePickerVisible

                        Text {
                            id: extInspectorTimelineStartPreviewLabel
                            objectName: "extInspectorTimelineStartPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            color: deactivatedTextColor
                            font: labelDetailsFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            visible: itemStartDTS !== ""
                        }
                        Text {
                            id: extInspectorTimelineEndPreviewLabel
                            objectName: "extInspectorTimelineEndPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            color: deactivatedTextColor
                            font: labelDetailsFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            visible: itemEndDTS !== ""
                        }
                        Text {
                            id: extInspectorTimelineDurationPreviewLabel
                            objectName: "extInspectorTimelineDurationPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            color: deactivatedTextColor
                            font: labelDetailsFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            visible: itemDuration !== ""
                        }
                        Text {
                            id: extInspectorTimelineProgressPreviewLabel
                            objectName: "extInspectorTimelineProgressPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            color: deactivatedTextColor
                            font: labelDetailsFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            visible: itemProgress > 0
                        }
                    }

                    Item {
                        id: extInspectorTimelineInPlacePicker
                        objectName: "extInspectorTimelineInPlacePicker"
                        anchors.top: extInspectorTimelinePreviewFrame.visible ? extInspectorTimelinePreviewFrame.bottom
                                                                              : extInspectorTimelineLabelFrame.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive < 2

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                        PickerCalendarDate {
                            id: extInspectorTimelineInPlacePickerCalendar
                            objectName: "extInspectorTimelineInPlacePickerCalendar"
                            anchors.fill: parent
                            fieldIndex: extInspectorTimeline.inPlacePickerActive === 0 ? "start_dt"
                                      : extInspectorTimeline.inPlacePickerActive === 1 ? "end_dt" : ""
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            markerActiveColor: mapExtInspector.markerActiveColor
                            activatedTextColor: mapExtInspector.activatedTextColor
                            color: "transparent"
                            styleColor: divisionLineColor
                            darkBackgroundUIStyle: inspectorDarkUIStyle
                            onCalendarPickerSetDate: QtHandler.calendarPickerSetDate(fieldIndex, dateYear, dateMonth, dateDay)
                            onCalendarPickerClearDate: QtHandler.calendarPickerClearDate(fieldIndex)
                        }
                    }

                    Item {
                        id: extInspectorDurationInPlacePicker
                        objectName: "extInspectorDurationInPlacePicker"
                        anchors.top: extInspectorTimelineInPlacePicker.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive === 2

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                        PickerDurationTumbler {
                            id: extInspectorDurationInPlacePickerTumbler
                            objectName: "extInspectorDurationInPlacePickerTumbler"
                            anchors.fill: parent
                            visible: _tumblerPlatform
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            darkBackgroundUIStyle: inspectorDarkUIStyle
                            color: "transparent"
                            styleColor: divisionLineColor
                        }
                        PickerDurationInline {
                            id: extInspectorDurationInPlacePickerSelector
                            objectName: "extInspectorDurationInPlacePickerSelector"
                            anchors.fill: parent
                            visible: !_tumblerPlatform
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            color: "transparent"
                            styleColor: divisionLineColor
                            pickerParent: mapExtInspector
                            pickerParentYAdjust: extInspectorTimeline.y + extInspectorDurationInPlacePicker.y + labelLineHeight
                                                 + 18 * pixelScaleFactor - extInspectorScrollView.contentY
                            onVisibleChanged: if (!visible) hidePicker()
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- participants ----
                Item {
                    id: extInspectorRACI
                    objectName: "extInspectorRACI"
                    width: parent.width
                    focus: true
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor
                          : raciLines > 0 ? labelLineHeight + (4 + 16 * raciLines) * pixelScaleFactor
                          : labelLineHeight

                    property int raciLines: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0
                    readonly property var roleLetters: ["R", "A", "C", "I"]

                    function initFromValues() {
                        var counts = [raci_R_PillCount, raci_A_PillCount, raci_C_PillCount, raci_I_PillCount]
                        var lines = [extInspectorRACI_R_PreviewLine, extInspectorRACI_A_PreviewLine,
                                     extInspectorRACI_C_PreviewLine, extInspectorRACI_I_PreviewLine]
                        var labels = [extInspectorRACI_R_PreviewLabel, extInspectorRACI_A_PreviewLabel,
                                      extInspectorRACI_C_PreviewLabel, extInspectorRACI_I_PreviewLabel]
                        var captions = [qsTr("Responsible:"), qsTr("Accountable:"), qsTr("Consulted:"), qsTr("Informed:")]
                        var present = 0
                        for (var k = 0; k < 4; ++k) {
                            if (counts[k] <= 0)
                                continue
                            labels[k].text = captions[k]
                            if (k > 0)
                                lines[k].anchors.topMargin = 16 * present * pixelScaleFactor
                            ++present
                        }
                        raciLines = present
                        extInspectorRACILabel.showsValue = present > 0
                        extInspectorRACILabel.text = qsTr("People")
                        if (itemIsReadOnly)
                            inPlacePickerVisible = false
                        if (extInspectorRACIInPlacePicker.visible)
                            QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector",
                                                                   extInspectorRACIInPlacePickerSelector.contextType)
                    }

                    // k: 0 responsible, 1 accountable, 2 consulted, 3 informed.
                    function rolePressed(k) {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!useInPlacePickers) {
                            showContextPicker(roleLetters[k])
                            return
                        }
                        console.debug("TOGGLE RACI " + roleLetters[k] + " PICKER")
                        if (inPlacePickerActive === k) {
                            inPlacePickerVisible = !inPlacePickerVisible
                        } else {
                            inPlacePickerActive = k
                            inPlacePickerVisible = true
                            extInspectorScrollView.autoScrollToTop(extInspectorRACI)
                        }
                        requestList(k)
                    }

                    // The label row opens the responsible list, whichever role was active last.
                    function labelClicked() {
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!useInPlacePickers) {
                            if (QtHandler.isAnyPickerVisible())
                                QtHandler.closeAllPickers()
                            else
                                rolePressed(0)
                            return
                        }
                        inPlacePickerVisible = !inPlacePickerVisible
                        if (inPlacePickerVisible)
                            inPlacePickerActive = 0
                        extInspectorScrollView.autoScrollToTop(extInspectorRACI)
                        requestList(0)
                    }

                    function requestList(k) {
                        if (extInspectorRACI.visible && inPlacePickerActive === k)
                            QtHandler.resetContextModelForSelector("extInspectorRACIInPlacePickerSelector", roleLetters[k])
                    }

                    Rectangle {
                        id: extInspectorRACILabelFrame
                        objectName: "extInspectorRACILabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        color: "transparent"

                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/raciWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/raci" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorRACILabel
                            objectName: "extInspectorRACILabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                            text: qsTr("People")
                        }
                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorRACILabelArea"
                            anchors.fill: parent
                            onTriggered: extInspectorRACI.labelClicked()
                            onSwipedRight: _requestSlideOut()
                        }
                        MapExtInspectorContextPicker {
                            id: extInspectorRACI_R_Picker
                            objectName: "extInspectorRACI_R_Picker"
                            anchors.right: extInspectorRACI_A_Picker.left
                            anchors.rightMargin: 2 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            font: pickerButtonFont
                            contextType: "R"
                            showPickerAsPopover: false
                            itemModelIndex: mapExtInspector.itemModelIndex
                            displayOffsetX: extInspectorRACI.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                            visible: !mapExtInspector.itemIsReadOnly
                            onPickerRequested: extInspectorRACI.rolePressed(0)
                        }
                        MapExtInspectorContextPicker {
                            id: extInspectorRACI_A_Picker
                            objectName: "extInspectorRACI_A_Picker"
                            anchors.right: extInspectorRACI_C_Picker.left
                            anchors.rightMargin: 2 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            font: pickerButtonFont
                            contextType: "A"
                            showPickerAsPopover: false
                            itemModelIndex: mapExtInspector.itemModelIndex
                            displayOffsetX: extInspectorRACI.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                            visible: !mapExtInspector.itemIsReadOnly
                            onPickerRequested: extInspectorRACI.rolePressed(1)
                        }
                        MapExtInspectorContextPicker {
                            id: extInspectorRACI_C_Picker
                            objectName: "extInspectorRACI_C_Picker"
                            anchors.right: extInspectorRACI_I_Picker.left
                            anchors.rightMargin: 2 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            font: pickerButtonFont
                            contextType: "C"
                            showPickerAsPopover: false
                            itemModelIndex: mapExtInspector.itemModelIndex
                            displayOffsetX: extInspectorRACI.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                            visible: !mapExtInspector.itemIsReadOnly
                            onPickerRequested: extInspectorRACI.rolePressed(2)
                        }
                        MapExtInspectorContextPicker {
                            id: extInspectorRACI_I_Picker
                            objectName: "extInspectorRACI_I_Picker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            font: pickerButtonFont
                            contextType: "I"
                            showPickerAsPopover: false
                            itemModelIndex: mapExtInspector.itemModelIndex
                            displayOffsetX: extInspectorRACI.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorRACI.y)
                            visible: !mapExtInspector.itemIsReadOnly
                            onPickerRequested: extInspectorRACI.rolePressed(3)
                        }
                        PickerTriangle {
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            strokeColor: divisionLineColor
                            fillColor: divisionLineColor
                            visible: extInspectorRACI.inPlacePickerVisible
                            anchors.top: extInspectorRACI_R_Picker.bottom
                            anchors.topMargin: (_os === "winrt" ? -6 : -2) * pixelScaleFactor
                            anchors.horizontalCenter: [extInspectorRACI_R_Picker, extInspectorRACI_A_Picker,
                                                       extInspectorRACI_C_Picker,
                                                       extInspectorRACI_I_Picker][Math.max(0, Math.min(3, extInspectorRACI.inPlacePickerActive))].horizontalCenter
                            onVisibleChanged: {
                                console.debug("extInspectorRACI PickerTriangle onVisibleChanged")
                                requestPaint()
                            }
                        }
                    }

                    Item {
                        id: extInspectorRACIPreviewFrame
                        objectName: "extInspectorRACIPreviewFrame"
                        anchors.top: extInspectorRACILabelFrame.bottom
                        anchors.topMargin: -4 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * pixelScaleFactor
                        visible: extInspectorRACI.raciLines > 0 && !extInspectorRACI.inPlacePickerVisible

                        Rectangle {
                            id: extInspectorRACI_R_PreviewLine
                            objectName: "extInspectorRACI_R_PreviewLine"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 15 * pixelScaleFactor
                            color: "transparent"
                            visible: raci_R_PillCount > 0

                            Text {
                                id: extInspectorRACI_R_PreviewLabel
                                objectName: "extInspectorRACI_R_PreviewLabel"
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: labelDetailsFontSize
                                color: deactivatedTextColor
                                font: labelDetailsFont
                                renderType: _globalFontRenderType
                            }
                            // The controller fills this row with the role's pills.
                            Row {
                                id: extInspectorRACI_R_PillRect
                                objectName: "extInspectorRACI_R_PillRect"
                                anchors.top: parent.top
                                anchors.topMargin: 2 * pixelScaleFactor
                                anchors.left: parent.left
                                anchors.leftMargin: 72 * pixelScaleFactor
                                anchors.right: parent.right
                                height: 13 * pixelScaleFactor
                                spacing: 0
                            }
                        }

                        Rectangle {
                            id: extInspectorRACI_A_PreviewLine
                            objectName: "extInspectorRACI_A_PreviewLine"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 15 * pixelScaleFactor
                            color: "transparent"
                            visible: raci_A_PillCount > 0

                            Text {
                                id: extInspectorRACI_A_PreviewLabel
                                objectName: "extInspectorRACI_A_PreviewLabel"
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: labelDetailsFontSize
                                color: deactivatedTextColor
                                font: labelDetailsFont
                                renderType: _globalFontRenderType
                            }
                            // The controller fills this row with the role's pills.
                            Row {
                                id: extInspectorRACI_A_PillRect
                                objectName: "extInspectorRACI_A_PillRect"
                                anchors.top: parent.top
                                anchors.topMargin: 2 * pixelScaleFactor
                                anchors.left: parent.left
                                anchors.leftMargin: 72 * pixelScaleFactor
                                anchors.right: parent.right
                                height: 13 * pixelScaleFactor
                                spacing: 0
                            }
                        }

                        Rectangle {
                            id: extInspectorRACI_C_PreviewLine
                            objectName: "extInspectorRACI_C_PreviewLine"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 15 * pixelScaleFactor
                            color: "transparent"
                            visible: raci_C_PillCount > 0

                            Text {
                                id: extInspectorRACI_C_PreviewLabel
                                objectName: "extInspectorRACI_C_PreviewLabel"
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: labelDetailsFontSize
                                color: deactivatedTextColor
                                font: labelDetailsFont
                                renderType: _globalFontRenderType
                            }
                            // The controller fills this row with the role's pills.
                            Row {
                                id: extInspectorRACI_C_PillRect
                                objectName: "extInspectorRACI_C_PillRect"
                                anchors.top: parent.top
                                anchors.topMargin: 2 * pixelScaleFactor
                                anchors.left: parent.left
                                anchors.leftMargin: 72 * pixelScaleFactor
                                anchors.right: parent.right
                                height: 13 * pixelScaleFactor
                                spacing: 0
                            }
                        }

                        Rectangle {
                            id: extInspectorRACI_I_PreviewLine
                            objectName: "extInspectorRACI_I_PreviewLine"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: 15 * pixelScaleFactor
                            color: "transparent"
                            visible: raci_I_PillCount > 0

                            Text {
                                id: extInspectorRACI_I_PreviewLabel
                                objectName: "extInspectorRACI_I_PreviewLabel"
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                height: labelDetailsFontSize
                                color: deactivatedTextColor
                                font: labelDetailsFont
                                renderType: _globalFontRenderType
                            }
                            // The controller fills this row with the role's pills.
                            Row {
                                id: extInspectorRACI_I_PillRect
                                objectName: "extInspectorRACI_I_PillRect"
                                anchors.top: parent.top
                                anchors.topMargin: 2 * pixelScaleFactor
                                anchors.left: parent.left
                                anchors.leftMargin: 72 * pixelScaleFactor
                                anchors.right: parent.right
                                height: 13 * pixelScaleFactor
                                spacing: 0
                            }
                        }
                    }

                    Item {
                        id: extInspectorRACIInPlacePicker
                        objectName: "extInspectorRACIInPlacePicker"
                        anchors.top: extInspectorRACIPreviewFrame.visible ? extInspectorRACIPreviewFrame.bottom
                                                                          : extInspectorRACILabelFrame.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorRACI.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                        PickerContextInline {
                            id: extInspectorRACIInPlacePickerSelector
                            objectName: "extInspectorRACIInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            contextType: extInspectorRACI.inPlacePickerActive >= 0 && extInspectorRACI.inPlacePickerActive < 4
                                         ? extInspectorRACI.roleLetters[extInspectorRACI.inPlacePickerActive] : ""
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtInspector._globalFontRenderType
                            labelFontSize: mapExtInspector.labelFontSize
                            darkBackgroundUIStyle: inspectorDarkUIStyle
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- protection level ----
                Item {
                    id: extInspectorSecurity
                    objectName: "extInspectorSecurity"
                    width: parent.width
                    focus: true
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor : labelLineHeight

                    property bool inPlacePickerVisible: false

                    function initFromValues() {
                        extInspectorSecurityLabel.showsValue = protectionLevel !== 0
                        extInspectorSecurityLabel.text = protectionLevelHR
                        if (itemIsReadOnly)
                            inPlacePickerVisible = false
                        if (inPlacePickerVisible)
                            extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(protectionLevel)
                    }

                    function pickerClicked() {
                        QtHandler.endEdit(true)
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        if (!useInPlacePickers) {
                            showProtectionPicker()
                            return
                        }
                        console.debug("TOGGLE SECURITY TUMBLER")
                        inPlacePickerVisible = !inPlacePickerVisible
                        if (inPlacePickerVisible) {
                            extInspectorSecurityInPlacePickerTumbler.loadProtectionLevel(protectionLevel)
                            extInspectorScrollView.autoScrollToTop(extInspectorSecurity)
                        }
                    }

                    Item {
                        id: extInspectorSecurityLabelFrame
                        objectName: "extInspectorSecurityLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorSecurityLabelArea"
                            anchors.fill: parent
                            onTriggered: {
                                if (!mapExtInspector.itemIsReadOnly)
                                    extInspectorSecurity.pickerClicked()
                            }
                            onSwipedRight: _requestSlideOut()
                        }
                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/securityWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/security" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorSecurityLabel
                            objectName: "extInspectorSecurityLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                        }
                        Rectangle {
                            id: extInspectorSecurityPicker
                            objectName: "extInspectorSecurityPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly

                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabSecurity14px" + hidpi + ".png"
                            }
                            MouseArea {
                                id: extInspectorSecurityDefaultMouseArea
                                objectName: "extInspectorSecurityDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorSecurity.pickerClicked()
                            }
                            PickerTriangle {
                                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                                strokeColor: divisionLineColor
                                fillColor: divisionLineColor
                                visible: extInspectorSecurity.inPlacePickerVisible
                                anchors.top: parent.bottom
                                anchors.topMargin: (_os === "winrt" ? -6 : -2) * pixelScaleFactor
                                anchors.horizontalCenter: parent.horizontalCenter
                                onVisibleChanged: {
                                    console.debug("extInspectorSecurity PickerTriangle onVisibleChanged")
                                    requestPaint()
                                }
                            }
                        }
                    }

                    Item {
                        id: extInspectorSecurityInPlacePicker
                        objectName: "extInspectorSecurityInPlacePicker"
                        anchors.top: extInspectorSecurityLabelFrame.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorSecurity.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                        PickerSecurityLevelInline {
                            id: extInspectorSecurityInPlacePickerTumbler
                            objectName: "extInspectorSecurityInPlacePickerTumbler"
                            anchors.fill: parent
                            color: "transparent"
                            styleColor: divisionLineColor
                            darkBackgroundUIStyle: inspectorDarkUIStyle
                            labelFontSize: mapExtInspector.labelFontSize
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- project ----
                Item {
                    id: extInspectorProject
                    objectName: "extInspectorProject"
                    width: parent.width
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor : labelLineHeight

                    property bool inPlacePickerVisible: false
                    // The task the open list was filtered for: another task starts unfiltered.
                    property string _listTaskUID: ""

                    function _reloadList() {
                        if (_listTaskUID === itemUID) {
                            extInspectorProjectInPlacePickerSelector.reloadForCurrentFilter()
                        } else {
                            _listTaskUID = itemUID
                            extInspectorProjectInPlacePickerSelector.resetFilterAndReload()
                        }
                    }

                    function initFromValues() {
                        extInspectorProjectLabel.showsValue = itemProjectUID !== ""
                        extInspectorProjectLabel.text = ShownText.shown(itemProjectName)
                        if (itemIsReadOnly)
                            inPlacePickerVisible = false
                        if (inPlacePickerVisible)
                            _reloadList()
                    }

                    function pickerClicked() {
                        QtHandler.endEdit(true)
                        if (!useInPlacePickers) {
                            showProjectPicker()
                            return
                        }
                        console.debug("TOGGLE Project TUMBLER")
                        inPlacePickerVisible = !inPlacePickerVisible
                        if (inPlacePickerVisible) {
                            _listTaskUID = itemUID
                            extInspectorProjectInPlacePickerSelector.resetFilterAndReload()
                            extInspectorProjectInPlacePickerSelector.activateFocus()
                            extInspectorScrollView.autoScrollToTop(extInspectorProject)
                        }
                    }

                    Item {
                        id: extInspectorProjectLabelFrame
                        objectName: "extInspectorProjectLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight

                        MapExtInspectorInlineMouseArea {
                            objectName: "extInspectorProjectLabelArea"
                            anchors.fill: parent
                            onTriggered: {
                                if (!mapExtInspector.itemIsReadOnly)
                                    extInspectorProject.pickerClicked()
                            }
                            onSwipedRight: _requestSlideOut()
                        }
                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/projectWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/project" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorProjectLabel
                            objectName: "extInspectorProjectLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            // The load tells whether the task has a value here; the colour follows the style.
                            property bool showsValue: false
                            color: showsValue ? activatedTextColor : deactivatedTextColor
                        }
                        Rectangle {
                            id: extInspectorProjectPicker
                            objectName: "extInspectorProjectPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"
                            visible: !mapExtInspector.itemIsReadOnly

                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabProject14px" + hidpi + ".png"
                            }
                            MouseArea {
                                id: extInspectorProjectDefaultMouseArea
                                objectName: "extInspectorProjectDefaultMouseArea"
                                anchors.fill: parent
                                onClicked: extInspectorProject.pickerClicked()
                            }
                            PickerTriangle {
                                pixelScaleFactor: mapExtInspector.pixelScaleFactor
                                strokeColor: divisionLineColor
                                fillColor: divisionLineColor
                                visible: extInspectorProject.inPlacePickerVisible
                                anchors.top: parent.bottom
                                anchors.topMargin: (_os === "winrt" ? -6 : -2) * pixelScaleFactor
                                anchors.horizontalCenter: parent.horizontalCenter
                                onVisibleChanged: {
                                    console.debug("extInspectorProject PickerTriangle onVisibleChanged")
                                    requestPaint()
                                }
                            }
                        }
                    }

                    Item {
                        id: extInspectorProjectInPlacePicker
                        objectName: "extInspectorProjectInPlacePicker"
                        anchors.top: extInspectorProjectLabelFrame.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorProject.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }
                        PickerProjectInline {
                            id: extInspectorProjectInPlacePickerSelector
                            objectName: "extInspectorProjectInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            projectUID: mapExtInspector.itemProjectUID
                            itemUID: mapExtInspector.itemUID
                            darkBackgroundUIStyle: inspectorDarkUIStyle
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            labelFontSize: mapExtInspector.labelFontSize
                            // The selector has asked for the move, which alone changes the project:
                            // it checks the target and takes the subtasks along.
                            onTriggered: {
                                QtHandler.endEdit(true)
                                QtHandler.closeAllPickers()
                            }
                        }
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                    }
                }

                // ---- progress history ----
                Item {
                    id: extInspectorHistory
                    objectName: "extInspectorHistory"
                    width: parent.width
                    height: labelLineHeight

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        onSwipedRight: _requestSlideOut()
                    }
                    Rectangle {
                        id: extInspectorHistoryLabelFrame
                        objectName: "extInspectorHistoryLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        color: "transparent"

                        Image {
                            x: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/timelineWhite" + hidpi + ".png"
                                    : "qrc:/QMLUI/Map/pics/timeline" + hidpi + ".png"
                        }
                        Text {
                            id: extInspectorHistoryLabel
                            objectName: "extInspectorHistoryLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            color: deactivatedTextColor
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            text: itemCreatedDTS.length > 0 ? qsTr("Created: ") + itemCreatedDTS : qsTr("Progress History")
                        }
                    }
                    // Closes a short, empty history; with entries the column's own closing line does.
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: 1
                        color: divisionLineColor
                        visible: visualProgressModel.count === 0
                                 && extInspectorTaskDetailsScrollArea.height < extInspectorScrollView.height
                    }
                }

                GridView {
                    id: extInspectorProgressHistoryGrid
                    objectName: "extInspectorProgressHistoryGrid"
                    anchors.left: parent.left
                    anchors.leftMargin: 44 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * pixelScaleFactor
                    cellWidth: width
                    cellHeight: 64 * pixelScaleFactor
                    height: count * cellHeight
                    interactive: false
                    clip: true
                    model: visualProgressModel
                    displaced: Transition {
                        NumberAnimation { properties: "x,y"; easing.type: Easing.OutQuad }
                    }

                    MapExtInspectorInlineMouseArea {
                        anchors.fill: parent
                        onSwipedRight: _requestSlideOut()
                    }

                    DelegateModel {
                        id: visualProgressModel
                        delegate: Item {
                            id: delegateRoot
                            width: extInspectorProgressHistoryGrid.cellWidth
                            height: extInspectorProgressHistoryGrid.cellHeight
                            // The entry view reads these by name.
                            property string stepDTS: entryDTS
                            property string stepProgressPercent: progressPercent
                            property string stepProcessedBy: processedBy
                            property string stepResults: results

                            Item {
                                id: icon
                                anchors.fill: parent

                                Loader {
                                    id: actionCell
                                    anchors.fill: parent
                                    source: "MapExtProgressHistoryItemView.qml"
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: extInspectorFooterFlap.height + 8 * pixelScaleFactor
                    color: "transparent"
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: divisionLineColor
                    visible: visualProgressModel.count > 0
                             && extInspectorTaskDetailsScrollArea.height < extInspectorScrollView.height
                }
            }
        }
    }

    // ---- footer ----
    Rectangle {
        id: extInspectorFooterFlap
        objectName: "extInspectorFooterFlap"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: extInspectorFooter.top
        anchors.bottomMargin: -1 * pixelScaleFactor
        width: (_os === "windows" || _os === "osx" ? 42 : 56) * pixelScaleFactor
        height: (_os === "windows" || _os === "osx" ? 16 : 32) * pixelScaleFactor
        radius: 1 * pixelScaleFactor
        color: divisionLineColor
        visible: !itemIsReadOnly

        Image {
            anchors.centerIn: parent
            width: 24 * pixelScaleFactor
            height: 24 * pixelScaleFactor
            source: extInspectorFooter.footerFlapExpanded ? "qrc:/QMLUI/Map/pics/xaFooterFlapDown" + hidpi + ".png"
                                                          : "qrc:/QMLUI/Map/pics/xaFooterFlapUp" + hidpi + ".png"
        }
        MouseArea {
            objectName: "extInspectorFooterFlapMouseArea"
            anchors.fill: parent
            onClicked: extInspectorFooter.footerFlapExpanded = !extInspectorFooter.footerFlapExpanded
        }
    }

    Rectangle {
        id: extInspectorFooter
        objectName: "extInspectorFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: extInspectorFooterColumn.visible ? extInspectorFooterColumn.height : 0
        color: footerBackgroundColor

        property bool footerFlapExpanded: false

        // The typed note stays until an entry carrying it was stored.
        function addProgressEntry() {
            if (itemIsReadOnly)
                return
            extInspectorScrollView.autoScrollToTop(extInspectorHistory)
            var note = footerFlapExpanded ? extInspectorProgressNotePreview.text : ""
            if (QtHandler.addProgress(itemUID, extInsptectorProgressSlider.value, note) && footerFlapExpanded)
                extInspectorProgressNotePreview.text = ""
        }

        Column {
            id: extInspectorFooterColumn
            objectName: "extInspectorFooterColumn"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 0
            visible: extInspectorFooter.footerFlapExpanded || mapExtInspector.height > 460 * pixelScaleFactor

            Rectangle {
                width: parent.width
                height: 1
                color: divisionLineColor
            }

            Rectangle {
                id: extInspectorProgressInput
                objectName: "extInspectorProgressInput"
                width: parent.width
                height: extInspectorFooter.footerFlapExpanded ? labelLineHeight + 96 * pixelScaleFactor : labelLineHeight
                color: "transparent"

                // The whole row adds an entry, as the button does.
                MouseArea {
                    objectName: "extInspectorProgressInputMouseArea"
                    anchors.fill: parent
                    onClicked: extInspectorFooter.addProgressEntry()
                }

                Rectangle {
                    id: extInspectorProgressLabelFrame
                    objectName: "extInspectorProgressLabelFrame"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: labelLineHeight
                    color: "transparent"
                    focus: true

                    Image {
                        x: 8 * pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 24 * pixelScaleFactor
                        height: 24 * pixelScaleFactor
                        source: inspectorDarkUIStyle ? "qrc:/QMLUI/Map/pics/xaProgressInput4White" + hidpi + ".png"
                                : "qrc:/QMLUI/Map/pics/xaProgressInput4" + hidpi + ".png"
                    }
                    Rectangle {
                        id: extInsptectorProgressPercentPicker
                        objectName: "extInsptectorProgressPercentPicker"
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 46 * pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: labelLineHeight
                        color: "transparent"

                        XAProgressSlider {
                            id: extInsptectorProgressSlider
                            objectName: "extInsptectorProgressSlider"
                            anchors.left: parent.left
                            anchors.top: parent.top
                            width: 180 * pixelScaleFactor
                            height: parent.height
                            pixelScaleFactor: mapExtInspector.pixelScaleFactor
                            darkBackgroundStyle: inspectorDarkUIStyle
                            segmentRadius: pickerButtonRadius
                            markerActiveColor: mapExtInspector.markerActiveColor
                            enabled: !itemIsReadOnly

                            // Assigned, not bound: the style switch calls this again.
                            function updateLabelColor() {
                                extInsptectorProgressSliderLabel.color = value < 10 ? deactivatedTextColor : activatedTextColor
                            }

                            onValueChanged: {
                                console.debug("PROGRESS CHANGED TO " + value)
                                extInsptectorProgressSliderLabel.text = qsTr("%1%").arg(value)
                                updateLabelColor()
                            }
                        }
                        Text {
                            id: extInsptectorProgressSliderLabel
                            objectName: "extInsptectorProgressSliderLabel"
                            anchors.left: extInsptectorProgressSlider.right
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            horizontalAlignment: Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            font: labelDetailsFont
                            renderType: _globalFontRenderType
                            text: qsTr("%1%").arg(0)
                            color: deactivatedTextColor
                        }
                    }
                    Rectangle {
                        id: extInspectorProgressAddButton
                        objectName: "extInspectorProgressAddButton"
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: 32 * pixelScaleFactor
                        height: pickerButtonSize
                        radius: pickerButtonRadius
                        color: "#4d9adf"
                        visible: !itemIsReadOnly

                        Image {
                            anchors.centerIn: parent
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: "qrc:/QMLUI/Map/pics/xaProgressAdd" + hidpi + ".png"
                        }
                    }
                    MouseArea {
                        id: extInspectorProgressAddButtonMouseArea
                        objectName: "extInspectorProgressAddButtonMouseArea"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 48 * pixelScaleFactor
                        enabled: !itemIsReadOnly
                        onClicked: extInspectorFooter.addProgressEntry()
                    }
                }

                Rectangle {
                    objectName: "extInspectorProgressNoteBox"
                    anchors.top: extInspectorProgressLabelFrame.bottom
                    anchors.left: parent.left
                    anchors.leftMargin: 8 * pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 8 * pixelScaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8 * pixelScaleFactor
                    color: "#feffd3"
                    clip: true
                    visible: extInspectorFooter.footerFlapExpanded

                    Flickable {
                        id: flickable
                        anchors.fill: parent
                        pixelAligned: true
                        ScrollBar.vertical: ScrollBar {}

                        TextArea.flickable: TextArea {
                            id: extInspectorProgressNotePreview
                            objectName: "extInspectorProgressNotePreview"
                            textFormat: TextEdit.PlainText
                            color: "black"
                            selectionColor: "#52a2ff"
                            selectedTextColor: "black"
                            wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
                            selectByMouse: true
                            selectByKeyboard: true
                            focus: false
                            activeFocusOnPress: true
                            font: labelDetailsFont
                            renderType: _globalFontRenderType
                            placeholderText: qsTr("Progress note")
                            placeholderTextColor: "#9a9a9a"
                            background: null
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: divisionLineColor
            }

            Rectangle {
                id: extInspectorMarkerColor
                objectName: "extInspectorMarkerColor"
                width: parent.width
                height: 36 * pixelScaleFactor
                color: "transparent"

                AIActionDetailsColorInput {
                    id: extInspectorMarkerColorPicker
                    objectName: "extInspectorMarkerColorPicker"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 8 * pixelScaleFactor
                    height: 20 * pixelScaleFactor
                    pixelScaleFactor: mapExtInspector.pixelScaleFactor
                    isEditable: !itemIsReadOnly
                    // The load moves the marker too: that neither commits a title nor writes.
                    onTriggered: {
                        if (mapExtInspector.itemIsLoading)
                            return
                        QtHandler.endEdit(true)
                        QtHandler.closeAllPickers()
                        if (mapExtInspector.itemIsReadOnly)
                            return
                        QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "consulted", "" + newColor)
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: 1
                color: divisionLineColor
            }

            Rectangle {
                id: extInspectorAID
                objectName: "extInspectorAID"
                width: parent.width
                height: 36 * pixelScaleFactor
                color: "transparent"

                AIActionDetailsAIDInput {
                    id: extInspectorAIDPicker
                    objectName: "extInspectorAIDPicker"
                    anchors.fill: parent
                    buttonFont: labelAIDPickerFont
                    labelColor: footerAIDLabelColor
                    selectedColor: footerAIDSelectedBackgroundColor
                    deselectedColor: footerAIDDeselectedBackgroundColor
                    _globalFontRenderType: mapExtInspector._globalFontRenderType
                    onTriggered: {
                        QtHandler.endEdit(true)
                        QtHandler.closeAllPickers()
                        QtHandler.dataChangedByIndex(mapExtInspector.itemModelIndex, "", "task_type", "" + newAIDType)
                    }
                }
            }
        }
    }

    Rectangle {
        id: pickerBackgroundOverlay
        x: -3
        width: parent.width + 6
        height: parent.height
        color: popoverShadeOverlayColor
        visible: addAttachmentActionPicker.visible

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onPressed: {
                console.debug("MapExtInspector pickerBackgroundOverlay")
                hideAllPicker()
            }
            onWheel: wheel.accepted = true
        }
    }

    PickerForStringList {
        id: addAttachmentActionPicker
        visible: false
        title: qsTr("Add Attachment")
        displayTitle: true
        width: 240 * pixelScaleFactor
        lineCount: model ? model.length : 0
        linesAdjustCentered: true
        pixelScaleFactor: mapLayoutItem.pixelScaleFactor
        positioningTarget: mapLayoutItem
        direction: 2
        pointToX: extInspectorAttachmentAddPicker.x
        y: Math.round(extInspectorAttachments.y - extInspectorScrollView.contentY + extInspectorScrollView.y - height / 2)
           + labelLineHeight / 2
        pointToY: y + height / 2
        onListSelectionChanged: {
            visible = false
            QtHandler.addAttachmentActionPickerSelection(index, itemUID)
            resetSelection()
        }
    }
}
