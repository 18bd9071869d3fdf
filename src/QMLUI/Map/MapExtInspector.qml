import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQml.Models 2.15
import com.brindlewax.XATheme 1.0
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

    // ---- the load: one call per section, in the order the sections stand ----
    function initUIFromValues() {
        console.debug("MapExtInspector initUIFromValues: " + itemTitle)
        extInspectorTitleInput.itemTitle = itemTitle
        extInspectorTitleInput.defaultText = itemTitle
        extInspectorTitleInput.itemCompleted = itemCompleted
        extInspectorTitleInput.itemIsFlagged = (itemIsFlagged & 1) === 1
        extInspectorPriority.initFromValues()
        extInspectorReviewDate.initFromValues()
        extInspectorNote.initFromValues()
        extInspectorAttachments.initFromValues()
        extInspectorTimeline.initFromValues()
        extInsptectorProgressSlider.value = itemProgress
        var contextTypes = ["", "R", "A", "C", "I"]
        for (var i = 0; i < contextTypes.length; ++i)
            updateContextPicker(contextTypes[i])
    }

    function hideAllInplacePicker() {
        hideReviewAndRepeatInPlacePicker()
        hideAttachmentInPlacePicker()
        hideTimelineInPlacePicker()
    }

    function hideReviewAndRepeatInPlacePicker() { extInspectorReviewDate.inPlacePickerVisible = false }
    function hideAttachmentInPlacePicker() { extInspectorAttachments.inPlacePickerVisible = false }
    function hideTimelineInPlacePicker() { extInspectorTimeline.inPlacePickerVisible = false }

    // Closes the value lists the in-place editors opened; the editors themselves stay.
    function hideAllPicker() {
        console.debug("MapExtInspector hideAllPicker()")
        addAttachmentActionPicker.visible = false
        extInspectorReviewDateInPlacePicker.hidePicker()
        extInspectorDurationInPlacePickerSelector.hidePicker()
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
                    QtHandler.dataChangedByIndex(itemModelIndex, "", "name", title)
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
                                extInspectorRepeatInPlacePicker.dtsRepeatString = itemRepeatPattern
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
                            extInspectorRepeatInPlacePicker.dtsRepeatString = itemRepeatPattern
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
                            visible: itemHasNote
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
                            [extInspectorTimelineProgressPreviewLabel, itemProgress > 0, qsTr("Progress: ") + itemProgress + "%"]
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
                }

                // ---- protection level ----
                Item {
                    id: extInspectorSecurity
                    objectName: "extInspectorSecurity"
                    width: parent.width
                }

                // ---- project ----
                Item {
                    id: extInspectorProject
                    objectName: "extInspectorProject"
                    width: parent.width
                }

                // ---- progress history ----
                Item {
                    id: extInspectorHistory
                    objectName: "extInspectorHistory"
                    width: parent.width

                    DelegateModel {
                        id: visualProgressModel
                        delegate: Item {}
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
        visible: false
    }

    Rectangle {
        id: extInspectorFooter
        objectName: "extInspectorFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 0
        color: footerBackgroundColor

        XAProgressSlider {
            id: extInsptectorProgressSlider
            objectName: "extInsptectorProgressSlider"
            width: 180 * pixelScaleFactor
            height: labelLineHeight
            visible: false
            pixelScaleFactor: mapExtInspector.pixelScaleFactor
            darkBackgroundStyle: inspectorDarkUIStyle
            segmentRadius: pickerButtonRadius
            markerActiveColor: mapExtInspector.markerActiveColor
            enabled: !itemIsReadOnly

            function updateLabelColor() {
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
