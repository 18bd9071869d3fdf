import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0
import "../Inspector"

// The settings of the project the map shows. QtHandler fills the value properties, the nine pill
// rows and then initUIFromValues between itemIsLoading true and false; every control writes a
// user's change through one QtHandler slot with projectUID. Pickers always open in place.
Rectangle {
    id: mapExtProjectSettingsInspector
    objectName: "mapExtProjectSettingsInspector"

    readonly property string _os: XATheme.platformOS

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property bool useInPlacePickers: true
    property bool itemIsLoading: false
    property bool isEditing: false
    property bool enableToolTips: _os === "windows" || _os === "osx"
    property color deactivatedTextColor: "#9a9a9a"
    property color activatedTextColor: "black"
    property color markerActiveColor: "#4d9ade"
    property color divisionLineColor: "#c8c7cc"
    property bool runsOnDesktop: _os !== "android" && _os !== "ios"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: _os === "winrt" ? 38 * pixelScaleFactor
                                                  : runsOnDesktop ? 32 * pixelScaleFactor : 48 * pixelScaleFactor
    property int titleFontSize: layoutFontBaseSize
    property font titleFont: XATheme.lightFont(titleFontSize)
    property int pickerButtonSize: _os === "winrt" ? 28 * pixelScaleFactor
                                                   : runsOnDesktop ? 20 * pixelScaleFactor : 32 * pixelScaleFactor
    property int pickerButtonRadius: QtHandler.pickerButtonRadius()
    property int pickerButtonFontSize: _os === "ios" ? layoutFontBaseSize + 5 * pixelScaleFactor
                                                     : layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)
    property int labelFontSize: _os === "winrt" ? layoutFontBaseSize + 2 * pixelScaleFactor
                                                : runsOnDesktop ? layoutFontBaseSize : layoutFontBaseSize + 5 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int labelDetailsFontSize: layoutFontBaseSize - 1 * pixelScaleFactor
    property font labelDetailsFont: XATheme.lightFont(labelDetailsFontSize)
    property int labelAIDPickerFontSize: layoutFontBaseSize - 2 * pixelScaleFactor
    property font labelAIDPickerFont: XATheme.lightFont(labelAIDPickerFontSize)
    property int labelInfoFontSize: runsOnDesktop ? layoutFontBaseSize - 3 * pixelScaleFactor
                                                  : layoutFontBaseSize + 2 * pixelScaleFactor
    property font labelInfoFont: XATheme.lightFont(labelInfoFontSize)

    property string projectUID: ""
    property string projectTitle: ""
    property int projectIsFlagged: 0
    property int projectRunStatus: 0
    property int projectStatus: 0
    property int projectBackgroundColor: 0
    property int projectCategory: 0
    property bool projectHasNote: false
    property string projectNote: ""
    property string projectReviewDTS: ""
    property string projectStartDTS: ""
    property int projectStartYear: 0
    property int projectStartMonth: 0
    property int projectStartDay: 0
    property string projectEndDTS: ""
    property int projectEndYear: 0
    property int projectEndMonth: 0
    property int projectEndDay: 0
    property int raci_O_PillCount: 0
    property int raci_B_PillCount: 0
    property int raci_P_PillCount: 0
    property int raci_T_PillCount: 0
    property bool displayProjectOnDashboard: false
    property int projectDefaultsBehaviour: 0
    property int defaults_taskPriority: 0
    property int defaults_taskAIDType: 0
    property int defaultsContextPillCount: 0
    property int defaults_raci_R_PillCount: 0
    property int defaults_raci_A_PillCount: 0
    property int defaults_raci_C_PillCount: 0
    property int defaults_raci_I_PillCount: 0
    property string projectCreatedDTS: ""
    property string projectModifiedDTS: ""

    // The project the last fill showed: an open default-contexts list belongs to it.
    property string _filledProjectUID: ""

    focus: true

    function hasSelectedText() { return extInspectorTitleInput.hasSelectedText() }
    function selectedText() { return extInspectorTitleInput.selectedText() }
    function deleteSelectedText() { extInspectorTitleInput.deleteSelectedText() }
    function pasteText(text) { extInspectorTitleInput.pasteText(text) }
    function undo() { extInspectorTitleInput.undo() }
    function redo() { extInspectorTitleInput.redo() }
    function isUndoAvailable() { return extInspectorTitleInput.isUndoAvailable() }
    function isRedoAvailable() { return extInspectorTitleInput.isRedoAvailable() }
    function selectAll() { extInspectorTitleInput.selectAll() }

    function editTitle() { extInspectorTitleInput.edit() }
    function deactivateEdit() { extInspectorTitleInput.endEdit(true) }
    function reviewAllDataForChanges() {
        if (extInspectorTitleInput.isModified)
            extInspectorTitleInput.endEdit(true)
    }
    function activateFirstInputOnPanel() {}
    // Stores a title still being typed, for the project the panel was filled with; the controller
    // asks before it fills the panel for another project or hides it.
    function commitOpenEdits() {
        extInspectorTitleInput.endEdit(true)
    }

    function _backgroundPressed() {
        QtHandler.saveCachedUpdate()
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
    }

    // The steps of every value control: end edits and close the map's pickers, write unless the
    // controller is filling, then show the choice.
    function _storeChoice(control, property, value, store) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (itemIsLoading)
            return
        // Shown before the write: a write the database refuses fills the panel again.
        control[property] = value
        store()
    }

    function _labelColor(active) {
        return active ? activatedTextColor : deactivatedTextColor
    }

    function _setSegments(picker, titles, toolTips) {
        for (var i = 0; i < titles.length; ++i)
            picker["segment" + i + "Title"] = titles[i]
        for (i = 0; toolTips && i < toolTips.length; ++i)
            picker["segment" + i + "ToolTip"] = toolTips[i]
    }

    // The calendar shows the date it edits, or today when that date is not set.
    function _showEditedDate() {
        if (!extInspectorTimeline.inPlacePickerVisible)
            return
        if (extInspectorTimeline.inPlacePickerActive === 0) {
            if (projectStartDTS.length === 0)
                extInspectorTimelineInPlacePickerCalendar.goToToday()
            else
                extInspectorTimelineInPlacePickerCalendar.goToDate(projectStartYear, projectStartMonth, projectStartDay)
        }
        if (extInspectorTimeline.inPlacePickerActive === 1) {
            if (projectEndDTS.length === 0)
                extInspectorTimelineInPlacePickerCalendar.goToToday()
            else
                extInspectorTimelineInPlacePickerCalendar.goToDate(projectEndYear, projectEndMonth, projectEndDay)
        }
    }

    // Section click: toggles the calendar, opening it on the start date.
    function _toggleTimeline() {
        extInspectorTimeline.inPlacePickerVisible = !extInspectorTimeline.inPlacePickerVisible
        if (extInspectorTimeline.inPlacePickerVisible)
            extInspectorTimeline.inPlacePickerActive = 0
        extInspectorScrollView.autoScrollToTop(extInspectorTimeline)
        if (extInspectorTimeline.inPlacePickerVisible && extInspectorTimeline.inPlacePickerActive === 0)
            _showEditedDate()
    }

    // Date button n (0 start, 1 end): opens or switches the calendar to n, closes it when it shows n.
    function _pressDateButton(n) {
        QtHandler.endEdit(true)
        if (!useInPlacePickers)
            return
        console.debug(n === 0 ? "TOGGLE CALENDAR FOR START_DT" : "TOGGLE CALENDAR FOR END_DT")
        if (extInspectorTimeline.inPlacePickerActive === n) {
            extInspectorTimeline.inPlacePickerVisible = !extInspectorTimeline.inPlacePickerVisible
        } else {
            extInspectorTimeline.inPlacePickerActive = n
            extInspectorTimeline.inPlacePickerVisible = true
        }
        extInspectorScrollView.autoScrollToTop(extInspectorTimeline)
        if (extInspectorTimeline.inPlacePickerActive === n)
            _showEditedDate()
    }

    function _toggleDefaultContexts() {
        QtHandler.endEdit(true)
        if (!useInPlacePickers)
            return
        console.debug("TOGGLE CONTEXT PICKER")
        extInspectorDefaultsContext.inPlacePickerVisible = !extInspectorDefaultsContext.inPlacePickerVisible
        if (extInspectorDefaultsContext.inPlacePickerVisible)
            QtHandler.resetContextModelForSelector("extProjectInspectorDefaultsContextInPlacePickerSelector", "", "", false)
        extInspectorScrollView.autoScrollToTop(extInspectorDefaultsContext)
    }

    function initUIFromValues() {
        console.debug("mapExtProjectSettingsInspector initUIFromValues: " + projectRunStatus)

        // Nothing typed for another project stays in the title.
        if (projectUID !== _filledProjectUID)
            extInspectorTitleInput.endEdit(false)
        extInspectorTitleInput.itemTitle = projectTitle
        extInspectorTitleInput.defaultText = projectTitle
        extInspectorTitleInput.itemIsFlagged = (projectIsFlagged & 1) === 1

        extInspectorProjectStatusPicker.segmentSelected = projectRunStatus
        _setSegments(extInspectorProjectStatusPicker,
                     [qsTr("Active"), qsTr("On Hold"), qsTr("Cancelled"), qsTr("Completed")],
                     [qsTr("<b>Active</b><br/>Select for active projects."),
                      qsTr("<b>On Hold</b><br/>Select if you put your project on temporary hold, but expect to continue soon."),
                      qsTr("<b>Cancelled</b><br/>Select for projects you will not continue."),
                      qsTr("<b>Completed</b><br/>Select for completed projects.")])

        extInspectorType.label.text = qsTr("Type")
        extInspectorTypePicker.segmentSelected = projectCategory
        _setSegments(extInspectorTypePicker, [qsTr("Project"), qsTr("Folder"), qsTr("Meeting")],
                     [qsTr("<b>Project</b><br/>Select for planning projects with start/end time."),
                      qsTr("<b>Folder</b><br/>Select for collecting information and tasks without defined start/end time."),
                      qsTr("<b>Meeting</b><br/>Select for meeting preparations, meeting minutes and follow-ups.")])

        extInspectorNoteLabel.color = _labelColor(projectHasNote)
        extInspectorNoteLabel.text = qsTr("Note")
        extInspectorNote.showNotePreview = projectHasNote
        extInspectorNotePreview.text = projectHasNote ? projectNote : ""

        var dates = [
            { text: projectReviewDTS, line: extInspectorTimelineNextReviewPreviewLabel, prefix: qsTr("Review: ") },
            { text: projectStartDTS, line: extInspectorTimelineStartPreviewLabel, prefix: qsTr("Start: ") },
            { text: projectEndDTS, line: extInspectorTimelineEndPreviewLabel, prefix: qsTr("End: ") }
        ]
        var timelineEntries = 0
        for (var i = 0; i < dates.length; ++i) {
            if (dates[i].text.length > 0)
                ++timelineEntries
        }
        extInspectorTimeline.timelineEntries = timelineEntries
        extInspectorTimelineLabel.color = _labelColor(timelineEntries > 0)
        extInspectorTimelineLabel.text = qsTr("Timeline")
        var topMargin = 0
        for (i = 0; i < dates.length; ++i) {
            if (dates[i].text.length === 0)
                continue
            dates[i].line.anchors.topMargin = topMargin
            dates[i].line.text = dates[i].prefix + dates[i].text
            topMargin += 14 * pixelScaleFactor
        }
        _showEditedDate()

        extInspectorRACI.fill(qsTr("Participants"),
                              [qsTr("Owner:"), qsTr("Board:"), qsTr("Manager:"), qsTr("Team:")])

        extInspectorDefaults.label.text = qsTr("Defaults")
        extInspectorDefaultsPicker.segmentSelected = projectDefaultsBehaviour
        _setSegments(extInspectorDefaultsPicker, [qsTr("None"), qsTr("Inherit"), qsTr("Values")],
                     [qsTr("<b>None</b><br/>New tasks are created without any pre-defined values."),
                      qsTr("<b>Inherit</b><br/>New tasks inherit priority, people-assignment (RACI), AID-type from the currently selected task."),
                      qsTr("<b>Values</b><br/>Manually define presets for priority, people-assignment (RACI), AID-type for new tasks.")])

        var presets = projectDefaultsBehaviour === 2
        extInspectorDefaultsPriority.visible = presets
        extInspectorDefaultsPriority.label.text = qsTr("Priority")
        extInspectorDefaultsPriorityPicker.segmentSelected = defaults_taskPriority
        extInspectorDefaultsPriorityPicker.layoutFontBaseSize = 9
        _setSegments(extInspectorDefaultsPriorityPicker, [qsTr("Low"), qsTr("Normal"), qsTr("Medium"), qsTr("High")])

        extInspectorDefaultsAID.visible = presets
        extInspectorDefaultsAID.label.text = qsTr("AID")
        extInspectorDefaultsAIDPicker.segmentSelected = defaults_taskAIDType
        extInspectorDefaultsAIDPicker.layoutFontBaseSize = 9
        _setSegments(extInspectorDefaultsAIDPicker, [qsTr("Action"), qsTr("Information"), qsTr("Decision")])

        extInspectorDefaultsContext.visible = presets
        extInspectorDefaultsContextLabel.color = _labelColor(defaultsContextPillCount > 0)
        extInspectorDefaultsContextLabel.text = qsTr("Context")
        // The open list edits the shown project: it closes when another project is filled in.
        if (extInspectorDefaultsContext.inPlacePickerVisible && projectUID !== _filledProjectUID)
            extInspectorDefaultsContext.inPlacePickerVisible = false

        extInspectorDefaultsRACI.visible = presets
        extInspectorDefaultsRACI.fill(qsTr("People"),
                                      [qsTr("Responsible:"), qsTr("Accountable:"), qsTr("Consulted:"), qsTr("Informed:")])

        extInspectorDashboard.label.text = qsTr("Dashboard")
        extInspectorDashboardPicker.segmentSelected = displayProjectOnDashboard ? 1 : 0
        _setSegments(extInspectorDashboardPicker, [qsTr("Hide"), qsTr("Show")],
                     [qsTr("<b>Hide</b><br/>Hide this project from the Project Dashboard."),
                      qsTr("<b>Show</b><br/>Show this project on the Project Dashboard.")])

        extInspectorMarkerColorPicker.itemColor = projectBackgroundColor
        extInspectorTrafficLightPicker.itemTrafficLight = projectStatus

        _filledProjectUID = projectUID
    }

    MouseArea {
        objectName: "backgroundMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: mapExtProjectSettingsInspector._backgroundPressed()
        onWheel: wheel.accepted = true
    }

    Item {
        id: extInspectorHeader
        objectName: "extInspectorHeader"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: extInspectorTitleInput.height + 1 * pixelScaleFactor

        MapExtInspectorProjectTitleInput {
            id: extInspectorTitleInput
            objectName: "extInspectorTitleInput"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            font: mapExtProjectSettingsInspector.titleFont
            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
            _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
            isEditable: true
            focus: true
            toolTip: toolTip

            onIsEditingChanged: {
                QtHandler.closeAllPickers()
                mapExtProjectSettingsInspector.isEditing = isEditing
            }
            onTitleUpdated: {
                if (mapExtProjectSettingsInspector.itemIsLoading)
                    return
                if (title === mapExtProjectSettingsInspector.projectTitle)
                    return
                // The controller does not refill after a rename; the next rename compares with this
                // one. A rename the database refuses is filled back.
                mapExtProjectSettingsInspector.projectTitle = title
                QtHandler.setNameForProject(mapExtProjectSettingsInspector.projectUID, title)
            }
            onSetFlagged: {
                QtHandler.endEdit(true)
                QtHandler.closeAllPickers()
                if (!mapExtProjectSettingsInspector.itemIsLoading)
                    QtHandler.setFlaggedForProject(mapExtProjectSettingsInspector.projectUID, isFlagged)
            }
        }

        Rectangle {
            anchors.top: extInspectorTitleInput.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * pixelScaleFactor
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
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        clip: true
        pixelAligned: true
        contentWidth: width
        contentHeight: extInspectorTaskDetailsScrollArea.height

        ScrollBar.vertical: ScrollBar { objectName: "extInspectorScrollBar" }

        function mapY2Scroll(realY) {
            return realY + extInspectorHeader.height - contentY
        }

        // Scrolls as little as it takes to show the item whole (its top first when it is taller);
        // the move is the panel's own, not the user's, so the open picker stays.
        property bool revealing_: false
        function reveal(item) {
            var top = item.mapToItem(extInspectorTaskDetailsScrollArea, 0, 0).y
            var target = Math.min(top, Math.max(contentY, top + item.height - height))
            target = Math.max(0, Math.min(target, contentHeight - height))
            revealing_ = true
            contentY = target
            revealing_ = false
        }

        function autoScrollToTop(item) {
            if (_os === "android" || _os === "ios")
                contentY = item.y
        }

        onContentYChanged: if (!revealing_) QtHandler.closeAllPickers()

        Item {
            id: extInspectorTaskDetailsScrollArea
            objectName: "extInspectorTaskDetailsScrollArea"
            width: extInspectorScrollView.width
            height: extInspectorTaskDetailsColumn.height

            // Presses between the rows' own areas are presses on the panel's background.
            MouseArea {
                anchors.fill: parent
                onPressed: mapExtProjectSettingsInspector._backgroundPressed()
            }

            Column {
                id: extInspectorTaskDetailsColumn
                objectName: "extInspectorTaskDetailsColumn"
                width: parent.width

                Item {
                    id: extInspectorProjectRunStatus
                    objectName: "extInspectorProjectRunStatus"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: labelLineHeight

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: enableToolTips
                        onEntered: toolTip.text = qsTr("<b>Activity</b><br/>Set the current activity status for this project.")
                        onPositionChanged: toolTip.mouseMovedXY(mouse.x + parent.x,
                                                                extInspectorScrollView.mapY2Scroll(mouse.y + parent.y))
                        onExited: toolTip.mouseExited()
                    }

                    MapExtInspectorStatusPicker {
                        id: extInspectorProjectStatusPicker
                        objectName: "extInspectorProjectStatusPicker"
                        anchors.top: parent.top
                        anchors.topMargin: 0
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        focus: true
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: _storeChoice(extInspectorProjectStatusPicker, "segmentSelected", newStatus,
                                                  function() { QtHandler.setRunStatusForProject(projectUID, newStatus) })
                        onTooltipTextChanged: toolTip.text = tooltip
                        onTooltipMousePositionChanged: toolTip.mouseMovedXY(x + parent.x,
                                                                            extInspectorScrollView.mapY2Scroll(y + parent.y))
                        onTooltipMouseExited: toolTip.mouseExited()
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1 * pixelScaleFactor
                        color: divisionLineColor
                    }
                }

                MapExtProjectSettingsRow {
                    id: extInspectorType
                    objectName: "extInspectorType"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    focus: true
                    pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                    labelLineHeight: mapExtProjectSettingsInspector.labelLineHeight
                    labelFont: mapExtProjectSettingsInspector.labelFont
                    divisionLineColor: mapExtProjectSettingsInspector.divisionLineColor
                    enableToolTips: mapExtProjectSettingsInspector.enableToolTips
                    toolTip: toolTip
                    scrollView: extInspectorScrollView
                    iconName: "project"
                    rowToolTip: qsTr("<b>Type</b><br/>Choose Folder, Project or Meeting to enable/disable specific features for these types.")

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorTypePicker
                        objectName: "extInspectorTypePicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * pixelScaleFactor
                        focus: true
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: _storeChoice(extInspectorTypePicker, "segmentSelected", newSegment,
                                                  function() { QtHandler.setCategoryForProject(projectUID, newSegment) })
                        onTooltipTextChanged: toolTip.text = tooltip
                        onTooltipMousePositionChanged: toolTip.mouseMovedXY(x + parent.x,
                                                                            extInspectorScrollView.mapY2Scroll(y + parent.y))
                        onTooltipMouseExited: toolTip.mouseExited()
                    }
                }

                Item {
                    id: extInspectorNote
                    objectName: "extInspectorNote"
                    property bool showNotePreview: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: showNotePreview ? labelLineHeight + 100 * pixelScaleFactor : labelLineHeight

                    function openNote() {
                        QtHandler.endEdit(true)
                        QtHandler.showCommentInspectorForProject(projectUID)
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

                        MouseArea {
                            objectName: "extInspectorNoteRowMouseArea"
                            anchors.fill: parent
                            hoverEnabled: enableToolTips
                            onClicked: extInspectorNote.openNote()
                            onEntered: toolTip.text = qsTr("<b>Note</b><br/>Click to open the Note Editor for this project.")
                            onPositionChanged: toolTip.mouseMovedXY(mouse.x + parent.x,
                                                                    extInspectorScrollView.mapY2Scroll(mouse.y + extInspectorNote.y))
                            onExited: toolTip.mouseExited()
                        }

                        Image {
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: "pics/xaComment" + hidpi + ".png"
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
                            textFormat: Text.PlainText
                            color: deactivatedTextColor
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
                                anchors.fill: parent
                                text: "..."
                                color: "white"
                                font: pickerButtonFont
                                renderType: _globalFontRenderType
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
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
                            visible: projectHasNote
                            color: projectHasNote ? "#4d9adf" : "#c8c7cc"

                            Text {
                                anchors.fill: parent
                                text: "X"
                                color: "white"
                                font: pickerButtonFont
                                renderType: _globalFontRenderType
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }

                            MouseArea {
                                id: extInspectorNoteClearDefaultMouseArea
                                objectName: "extInspectorNoteClearDefaultMouseArea"
                                anchors.fill: parent
                                hoverEnabled: enableToolTips
                                onClicked: {
                                    QtHandler.endEdit(true)
                                    if (projectHasNote)
                                        QtHandler.clearCommentForProjectOrContext(projectUID)
                                }
                                onEntered: toolTip.text = qsTr("<b>Clear Comment</b><br/>Clears the comment field for this task.")
                                onPositionChanged: {
                                    toolTip.mouseMovedXY(mouse.x + parent.x + extInspectorNoteLabelFrame.x,
                                                         extInspectorScrollView.mapY2Scroll(mouse.y + parent.y + extInspectorNote.y))
                                    mouse.accepted = true
                                }
                                onExited: toolTip.mouseExited()
                            }
                        }
                    }

                    Rectangle {
                        objectName: "extInspectorNotePreviewFrame"
                        anchors.top: extInspectorNoteLabelFrame.bottom
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * pixelScaleFactor
                        color: "#90feffd3"
                        clip: true
                        visible: extInspectorNote.showNotePreview

                        // A read-only rich-text view whose document never fetches what a note names.
                        TextEdit {
                            id: extInspectorNotePreview
                            objectName: "extInspectorNotePreview"
                            readonly property bool _guarded: typeof QtCommentHandler !== "undefined" && QtCommentHandler
                                                             ? QtCommentHandler.guardDocument(textDocument) : false
                            x: 8 * pixelScaleFactor
                            y: 4 * pixelScaleFactor
                            width: 2 * (parent.width - 16 * pixelScaleFactor)
                            height: 2 * (parent.height - 8 * pixelScaleFactor)
                            transform: Scale { xScale: 0.72; yScale: 0.72 }
                            textFormat: TextEdit.RichText
                            font: labelFont
                            renderType: Text.QtRendering
                            wrapMode: TextEdit.NoWrap
                            readOnly: true
                            selectByMouse: false
                            activeFocusOnPress: false
                            opacity: 0.8
                            clip: true
                        }

                        MouseArea {
                            objectName: "extInspectorNotePreviewMouseArea"
                            anchors.fill: parent
                            onClicked: extInspectorNote.openNote()
                        }
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1 * pixelScaleFactor
                        color: divisionLineColor
                    }
                }

                Item {
                    id: extInspectorTimeline
                    objectName: "extInspectorTimeline"
                    property int timelineEntries: 0
                    property bool inPlacePickerVisible: false
                    property int inPlacePickerActive: 0
                    anchors.left: parent.left
                    anchors.right: parent.right
                    focus: true
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor
                                                 : timelineEntries > 0 ? labelLineHeight + 4 * pixelScaleFactor + 14 * pixelScaleFactor * timelineEntries
                                                                       : labelLineHeight
                    // The opened calendar is scrolled into view, its Set and Remove with it.
                    onInPlacePickerVisibleChanged: {
                        if (inPlacePickerVisible)
                            Qt.callLater(extInspectorScrollView.reveal, extInspectorTimeline)
                    }

                    MouseArea {
                        objectName: "extInspectorTimelineMouseArea"
                        anchors.fill: parent
                        hoverEnabled: enableToolTips
                        onClicked: _toggleTimeline()
                        onEntered: toolTip.text = qsTr("<b>Timeline - Start Date</b><br/>Set the start date for this project.")
                        onPositionChanged: toolTip.mouseMovedXY(mouse.x + parent.x,
                                                                extInspectorScrollView.mapY2Scroll(mouse.y + parent.y))
                        onExited: toolTip.mouseExited()
                    }

                    Rectangle {
                        id: extInspectorTimelineLabelFrame
                        objectName: "extInspectorTimelineLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        color: "transparent"

                        Image {
                            anchors.left: parent.left
                            anchors.leftMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24 * pixelScaleFactor
                            height: 24 * pixelScaleFactor
                            source: "pics/timeline" + hidpi + ".png"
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
                            textFormat: Text.PlainText
                            color: deactivatedTextColor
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
                                hoverEnabled: enableToolTips
                                onClicked: _pressDateButton(0)
                                onEntered: toolTip.text = qsTr("<b>Start Date</b><br/>Set the start date for this project.")
                                onPositionChanged: {
                                    toolTip.mouseMovedXY(mouse.x + parent.x, extInspectorScrollView.mapY2Scroll(
                                                             mouse.y + parent.y + extInspectorTimeline.y))
                                    mouse.accepted = true
                                }
                                onExited: toolTip.mouseExited()
                            }
                        }

                        Rectangle {
                            id: extInspectorEndDatePicker
                            objectName: "extInspectorEndDatePicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            color: "#4d9adf"

                            Image {
                                anchors.centerIn: parent
                                width: 14 * pixelScaleFactor
                                height: 14 * pixelScaleFactor
                                source: "qrc:/QMLUI/Map/pics/PickerTabEnd14px" + hidpi + ".png"
                            }

                            MouseArea {
                                objectName: "extInspectorTimelineEndMouseArea"
                                anchors.fill: parent
                                hoverEnabled: enableToolTips
                                onClicked: _pressDateButton(1)
                                onEntered: toolTip.text = qsTr("<b>End Date</b><br/>Set the planned end date for this project.")
                                onPositionChanged: {
                                    toolTip.mouseMovedXY(mouse.x + parent.x, extInspectorScrollView.mapY2Scroll(
                                                             mouse.y + parent.y + extInspectorTimeline.y))
                                    mouse.accepted = true
                                }
                                onExited: toolTip.mouseExited()
                            }
                        }

                        PickerTriangle {
                            objectName: "extInspectorTimelinePointer"
                            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                            visible: extInspectorTimeline.inPlacePickerVisible
                            strokeColor: divisionLineColor
                            fillColor: divisionLineColor
                            anchors.horizontalCenter: extInspectorTimeline.inPlacePickerActive === 0
                                                      ? extInspectorStartDatePicker.horizontalCenter
                                                      : extInspectorTimeline.inPlacePickerActive === 1
                                                        ? extInspectorEndDatePicker.horizontalCenter : undefined
                            anchors.top: extInspectorStartDatePicker.bottom
                            anchors.topMargin: -2 * pixelScaleFactor
                            onVisibleChanged: requestPaint()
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
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * pixelScaleFactor
                        visible: extInspectorTimeline.timelineEntries > 0 && !extInspectorTimeline.inPlacePickerVisible

                        Text {
                            id: extInspectorTimelineNextReviewPreviewLabel
                            objectName: "extInspectorTimelineNextReviewPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            font: labelDetailsFont
                            color: deactivatedTextColor
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            visible: projectReviewDTS !== ""
                        }

                        Text {
                            id: extInspectorTimelineStartPreviewLabel
                            objectName: "extInspectorTimelineStartPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            font: labelDetailsFont
                            color: deactivatedTextColor
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            visible: projectStartDTS !== ""
                        }

                        Text {
                            id: extInspectorTimelineEndPreviewLabel
                            objectName: "extInspectorTimelineEndPreviewLabel"
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.right: parent.right
                            height: labelDetailsFontSize
                            font: labelDetailsFont
                            color: deactivatedTextColor
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            visible: projectEndDTS !== ""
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
                        visible: extInspectorTimeline.inPlacePickerVisible
                                 && (extInspectorTimeline.inPlacePickerActive === 0 || extInspectorTimeline.inPlacePickerActive === 1)

                        // Presses on the open calendar's free space do not close it.
                        PickerInputShield {}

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
                            anchors.topMargin: 1
                            color: "transparent"
                            fieldIndex: extInspectorTimeline.inPlacePickerActive === 0 ? "start_dt"
                                                                                       : extInspectorTimeline.inPlacePickerActive === 1 ? "end_dt" : ""
                            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                            labelFont: mapExtProjectSettingsInspector.labelFont
                            styleColor: divisionLineColor
                            markerActiveColor: mapExtProjectSettingsInspector.markerActiveColor
                            activatedTextColor: mapExtProjectSettingsInspector.activatedTextColor
                            onCalendarPickerSetDate: QtHandler.calendarPickerProjectSetDate(fieldIndex, dateYear, dateMonth, dateDay)
                            onCalendarPickerClearDate: QtHandler.calendarPickerProjectClearDate(fieldIndex)
                        }
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1 * pixelScaleFactor
                        color: divisionLineColor
                    }
                }

                MapExtProjectSettingsRoles {
                    id: extInspectorRACI
                    objectName: "extInspectorRACI"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                    useInPlacePickers: mapExtProjectSettingsInspector.useInPlacePickers
                    enableToolTips: mapExtProjectSettingsInspector.enableToolTips
                    projectUID: mapExtProjectSettingsInspector.projectUID
                    labelLineHeight: mapExtProjectSettingsInspector.labelLineHeight
                    labelFontSize: mapExtProjectSettingsInspector.labelFontSize
                    labelFont: mapExtProjectSettingsInspector.labelFont
                    labelDetailsFontSize: mapExtProjectSettingsInspector.labelDetailsFontSize
                    labelDetailsFont: mapExtProjectSettingsInspector.labelDetailsFont
                    pickerButtonSize: mapExtProjectSettingsInspector.pickerButtonSize
                    pickerButtonRadius: mapExtProjectSettingsInspector.pickerButtonRadius
                    pickerButtonFont: mapExtProjectSettingsInspector.pickerButtonFont
                    divisionLineColor: mapExtProjectSettingsInspector.divisionLineColor
                    activatedTextColor: mapExtProjectSettingsInspector.activatedTextColor
                    deactivatedTextColor: mapExtProjectSettingsInspector.deactivatedTextColor
                    toolTip: toolTip
                    scrollView: extInspectorScrollView
                    iconName: "raci"
                    rowToolTip: qsTr("<b>Participants - Owner, Board, Project Manager and Team Members: Owner</b><br/>Set the owner for this project.")
                    roles: ["O", "B", "P", "T"]
                    counts: [raci_O_PillCount, raci_B_PillCount, raci_P_PillCount, raci_T_PillCount]
                    namePrefix: "extInspectorRACI"
                    pillRowPrefix: "extProjectInspectorRACI"
                    selectorName: "extProjectInspectorRACIInPlacePickerSelector"
                }

                MapExtProjectSettingsRow {
                    id: extInspectorDashboard
                    objectName: "extInspectorDashboard"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                    labelLineHeight: mapExtProjectSettingsInspector.labelLineHeight
                    labelFont: mapExtProjectSettingsInspector.labelFont
                    divisionLineColor: mapExtProjectSettingsInspector.divisionLineColor
                    enableToolTips: mapExtProjectSettingsInspector.enableToolTips
                    toolTip: toolTip
                    scrollView: extInspectorScrollView
                    iconName: "project"
                    separatorLeftMargin: 0
                    rowToolTip: qsTr("<b>Dashboard</b><br/>Choose to show or hide this project on the Project Dashboard.")

                    MapExtInspectorInlinePicker2Elements {
                        id: extInspectorDashboardPicker
                        objectName: "extInspectorDashboardPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: _storeChoice(extInspectorDashboardPicker, "segmentSelected", newSegment,
                                                  function() { QtHandler.setProjectDashboard(projectUID, newSegment === 1) })
                        onTooltipTextChanged: toolTip.text = tooltip
                        onTooltipMousePositionChanged: toolTip.mouseMovedXY(x + parent.x,
                                                                            extInspectorScrollView.mapY2Scroll(y + parent.y))
                        onTooltipMouseExited: toolTip.mouseExited()
                    }
                }

                MapExtProjectSettingsRow {
                    id: extInspectorDefaults
                    objectName: "extInspectorDefaults"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                    labelLineHeight: mapExtProjectSettingsInspector.labelLineHeight
                    labelFont: mapExtProjectSettingsInspector.labelFont
                    divisionLineColor: mapExtProjectSettingsInspector.divisionLineColor
                    enableToolTips: mapExtProjectSettingsInspector.enableToolTips
                    toolTip: toolTip
                    scrollView: extInspectorScrollView
                    iconName: "project"
                    separatorLeftMargin: projectDefaultsBehaviour === 2 ? 38 * pixelScaleFactor : 0
                    rowToolTip: qsTr("<b>Defaults</b><br/>Choose which default values are assigned to new tasks.")

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorDefaultsPicker
                        objectName: "extInspectorDefaultsPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: _storeChoice(extInspectorDefaultsPicker, "segmentSelected", newSegment,
                                                  function() { QtHandler.setDefaultsBehaviourForProject(projectUID, newSegment) })
                        onTooltipTextChanged: toolTip.text = tooltip
                        onTooltipMousePositionChanged: toolTip.mouseMovedXY(x + parent.x,
                                                                            extInspectorScrollView.mapY2Scroll(y + parent.y))
                        onTooltipMouseExited: toolTip.mouseExited()
                    }
                }

                MapExtProjectSettingsRow {
                    id: extInspectorDefaultsPriority
                    objectName: "extInspectorDefaultsPriority"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: false
                    pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                    labelLineHeight: mapExtProjectSettingsInspector.labelLineHeight
                    labelFont: mapExtProjectSettingsInspector.labelFont
                    divisionLineColor: mapExtProjectSettingsInspector.divisionLineColor
                    enableToolTips: mapExtProjectSettingsInspector.enableToolTips
                    toolTip: toolTip
                    scrollView: extInspectorScrollView
                    rowToolTip: qsTr("<b>Default Value - Priority</b><br/>Choose the default priority that is assigned to new tasks.")

                    MapExtInspectorInlinePicker4Elements {
                        id: extInspectorDefaultsPriorityPicker
                        objectName: "extInspectorDefaultsPriorityPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: _storeChoice(extInspectorDefaultsPriorityPicker, "segmentSelected", newSegment,
                                                  function() { QtHandler.setDefaultsTaskPriorityForProject(projectUID, newSegment) })
                        onTooltipTextChanged: toolTip.text = tooltip
                        onTooltipMousePositionChanged: toolTip.mouseMovedXY(x + parent.x,
                                                                            extInspectorScrollView.mapY2Scroll(y + parent.y))
                        onTooltipMouseExited: toolTip.mouseExited()
                    }
                }

                MapExtProjectSettingsRow {
                    id: extInspectorDefaultsAID
                    objectName: "extInspectorDefaultsAID"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: false
                    pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                    labelLineHeight: mapExtProjectSettingsInspector.labelLineHeight
                    labelFont: mapExtProjectSettingsInspector.labelFont
                    divisionLineColor: mapExtProjectSettingsInspector.divisionLineColor
                    enableToolTips: mapExtProjectSettingsInspector.enableToolTips
                    toolTip: toolTip
                    scrollView: extInspectorScrollView
                    rowToolTip: qsTr("<b>Default Value - AID</b><br/>Choose the default AID that is assigned to new tasks.")

                    MapExtInspectorInlinePicker3Elements {
                        id: extInspectorDefaultsAIDPicker
                        objectName: "extInspectorDefaultsAIDPicker"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        width: 200 * pixelScaleFactor
                        pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                        onTriggered: _storeChoice(extInspectorDefaultsAIDPicker, "segmentSelected", newSegment,
                                                  function() { QtHandler.setDefaultsTaskAIDTypeForProject(projectUID, newSegment) })
                        onTooltipTextChanged: toolTip.text = tooltip
                        onTooltipMousePositionChanged: toolTip.mouseMovedXY(x + parent.x,
                                                                            extInspectorScrollView.mapY2Scroll(y + parent.y))
                        onTooltipMouseExited: toolTip.mouseExited()
                    }
                }

                Item {
                    id: extInspectorDefaultsContext
                    objectName: "extInspectorDefaultsContext"
                    property bool inPlacePickerVisible: false
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: false
                    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor
                                                 : defaultsContextPillCount > 0 ? labelLineHeight + 18 * pixelScaleFactor
                                                                                : labelLineHeight

                    Rectangle {
                        id: extInspectorDefaultsContextLabelFrame
                        objectName: "extInspectorDefaultsContextLabelFrame"
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right
                        height: labelLineHeight
                        color: "transparent"

                        Text {
                            id: extInspectorDefaultsContextLabel
                            objectName: "extInspectorDefaultsContextLabel"
                            anchors.left: parent.left
                            anchors.leftMargin: 44 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 40 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            font: labelFont
                            renderType: _globalFontRenderType
                            textFormat: Text.PlainText
                            color: deactivatedTextColor
                        }

                        MouseArea {
                            objectName: "extInspectorDefaultsContextLabelMouseArea"
                            anchors.fill: parent
                            hoverEnabled: enableToolTips
                            onClicked: _toggleDefaultContexts()
                            onEntered: toolTip.text = qsTr("<b>Default Values - Context</b><br/>Assign one or more contexts (people, locations, events).")
                            onPositionChanged: toolTip.mouseMovedXY(mouse.x + parent.x,
                                                                    extInspectorScrollView.mapY2Scroll(mouse.y + extInspectorDefaultsContext.y))
                            onExited: toolTip.mouseExited()
                        }

                        MapExtInspectorContextPicker {
                            id: extInspectorDefaultsContextDefaultPicker
                            objectName: "extInspectorDefaultsContextDefaultPicker"
                            anchors.right: parent.right
                            anchors.rightMargin: 8 * pixelScaleFactor
                            anchors.verticalCenter: parent.verticalCenter
                            width: pickerButtonSize
                            height: pickerButtonSize
                            radius: pickerButtonRadius
                            font: pickerButtonFont
                            contextType: ""
                            projectUID: mapExtProjectSettingsInspector.projectUID
                            displayForItemModelIndex: false
                            showPickerAsPopover: !useInPlacePickers
                            displayOffsetX: extInspectorDefaultsContext.x
                            displayOffsetY: extInspectorScrollView.mapY2Scroll(extInspectorDefaultsContext.y)
                            onPickerRequested: _toggleDefaultContexts()
                        }

                        PickerTriangle {
                            objectName: "extInspectorDefaultsContextPointer"
                            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                            visible: extInspectorDefaultsContext.inPlacePickerVisible
                            strokeColor: divisionLineColor
                            fillColor: divisionLineColor
                            anchors.horizontalCenter: visible ? extInspectorDefaultsContextDefaultPicker.horizontalCenter : undefined
                            anchors.top: extInspectorDefaultsContextDefaultPicker.bottom
                            anchors.topMargin: -2 * pixelScaleFactor
                            onVisibleChanged: requestPaint()
                        }
                    }

                    Row {
                        id: extInspectorDefaultsContextPillRect
                        objectName: "extInspectorDefaultsContextPillRect"
                        anchors.top: extInspectorDefaultsContextLabelFrame.bottom
                        anchors.topMargin: -4 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: 44 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 8 * pixelScaleFactor
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 8 * pixelScaleFactor
                        height: 16 * pixelScaleFactor
                        spacing: 4 * pixelScaleFactor
                        clip: true
                        visible: defaultsContextPillCount > 0 && !extInspectorDefaultsContext.inPlacePickerVisible
                    }

                    Item {
                        objectName: "extInspectorDefaultsContextInPlacePicker"
                        anchors.top: extInspectorDefaultsContextPillRect.visible ? extInspectorDefaultsContextPillRect.bottom
                                                                                 : extInspectorDefaultsContextLabelFrame.bottom
                        anchors.topMargin: -1 * pixelScaleFactor
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 1
                        visible: extInspectorDefaultsContext.inPlacePickerVisible

                        Rectangle {
                            anchors.top: parent.top
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            height: 1
                            color: divisionLineColor
                        }

                        PickerContextInline {
                            id: extProjectInspectorDefaultsContextInPlacePickerSelector
                            objectName: "extProjectInspectorDefaultsContextInPlacePickerSelector"
                            anchors.top: parent.top
                            anchors.topMargin: 1
                            anchors.left: parent.left
                            anchors.leftMargin: 38 * pixelScaleFactor
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            contextType: ""
                            projectUID: mapExtProjectSettingsInspector.projectUID
                            pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                            _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                            labelFontSize: mapExtProjectSettingsInspector.labelFontSize
                        }
                    }

                    Rectangle {
                        anchors.left: parent.left
                        anchors.leftMargin: 38 * pixelScaleFactor
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 1 * pixelScaleFactor
                        color: divisionLineColor
                    }
                }

                MapExtProjectSettingsRoles {
                    id: extInspectorDefaultsRACI
                    objectName: "extInspectorDefaultsRACI"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: false
                    pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtProjectSettingsInspector._globalFontRenderType
                    useInPlacePickers: mapExtProjectSettingsInspector.useInPlacePickers
                    enableToolTips: mapExtProjectSettingsInspector.enableToolTips
                    projectUID: mapExtProjectSettingsInspector.projectUID
                    labelLineHeight: mapExtProjectSettingsInspector.labelLineHeight
                    labelFontSize: mapExtProjectSettingsInspector.labelFontSize
                    labelFont: mapExtProjectSettingsInspector.labelFont
                    labelDetailsFontSize: mapExtProjectSettingsInspector.labelDetailsFontSize
                    labelDetailsFont: mapExtProjectSettingsInspector.labelDetailsFont
                    pickerButtonSize: mapExtProjectSettingsInspector.pickerButtonSize
                    pickerButtonRadius: mapExtProjectSettingsInspector.pickerButtonRadius
                    pickerButtonFont: mapExtProjectSettingsInspector.pickerButtonFont
                    divisionLineColor: mapExtProjectSettingsInspector.divisionLineColor
                    activatedTextColor: mapExtProjectSettingsInspector.activatedTextColor
                    deactivatedTextColor: mapExtProjectSettingsInspector.deactivatedTextColor
                    toolTip: toolTip
                    scrollView: extInspectorScrollView
                    rowToolTip: qsTr("<b>Default Values - People - RACI: Responsible</b><br/>Set the responsible for this project.")
                    roles: ["R", "A", "C", "I"]
                    counts: [defaults_raci_R_PillCount, defaults_raci_A_PillCount, defaults_raci_C_PillCount, defaults_raci_I_PillCount]
                    namePrefix: "extInspectorDefaultsRACI"
                    pillRowPrefix: "extProjectInspectorDefaultsRACI"
                    selectorName: "extProjectInspectorDefaultsRACIInPlacePickerSelector"
                }

                Item {
                    id: extInspectorCreated
                    objectName: "extInspectorCreated"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: labelLineHeight

                    Text {
                        id: extInspectorCreatedLabel
                        objectName: "extInspectorCreatedLabel"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: labelInfoFont
                        color: "#c8c7cc"
                        renderType: _globalFontRenderType
                        textFormat: Text.PlainText
                        text: qsTr("Created: ") + projectCreatedDTS
                        visible: projectCreatedDTS !== ""
                    }
                }
            }
        }
    }

    Rectangle {
        id: extInspectorFooter
        objectName: "extInspectorFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72 * pixelScaleFactor
        color: "#e8e8e8"

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * pixelScaleFactor
            color: divisionLineColor
        }

        Rectangle {
            id: extInspectorMarkerColor
            objectName: "extInspectorMarkerColor"
            anchors.top: parent.top
            anchors.topMargin: 1 * pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: 36 * pixelScaleFactor
            color: "#ebebeb"

            MouseArea {
                objectName: "extInspectorMarkerColorMouseArea"
                anchors.fill: parent
                hoverEnabled: enableToolTips
                onEntered: toolTip.text = qsTr("<b>Color Marker</b><br/>Set a color marker for this task.")
                onPositionChanged: toolTip.mouseMovedXY(mouse.x + parent.x, mouse.y + parent.y + parent.parent.y)
                onExited: toolTip.mouseExited()
            }

            AIActionDetailsColorInput {
                id: extInspectorMarkerColorPicker
                objectName: "extInspectorMarkerColorPicker"
                anchors.top: parent.top
                anchors.topMargin: 8 * pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: 20 * pixelScaleFactor
                isEditable: true
                pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                // The input also reports the colour a fill sets: a fill neither commits nor closes anything.
                onTriggered: {
                    if (itemIsLoading)
                        return
                    _storeChoice(extInspectorMarkerColorPicker, "itemColor", newColor,
                                 function() { QtHandler.setViewSettingsForProject(projectUID, newColor) })
                }
            }
        }

        Rectangle {
            objectName: "extInspectorFooterRule"
            anchors.top: extInspectorMarkerColor.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1 * pixelScaleFactor
            color: divisionLineColor
        }

        Rectangle {
            id: extInspectorTrafficLight
            objectName: "extInspectorTrafficLight"
            anchors.top: extInspectorMarkerColor.bottom
            anchors.topMargin: 1 * pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: 36 * pixelScaleFactor
            color: "transparent"

            MouseArea {
                objectName: "extInspectorTrafficLightMouseArea"
                anchors.fill: parent
                hoverEnabled: enableToolTips
                onEntered: toolTip.text = qsTr("<b>Traffic Lights</b><br/>Set the traffic light for your project based on your assumption if the project is in time/budget (green), will run into trouble without countermeasures (yellow) or is already in trouble (red).")
                onPositionChanged: toolTip.mouseMovedXY(mouse.x + parent.x, mouse.y + parent.y + parent.parent.y)
                onExited: toolTip.mouseExited()
            }

            MapExtInspectorTrafficLightPicker {
                id: extInspectorTrafficLightPicker
                objectName: "extInspectorTrafficLightPicker"
                anchors.fill: parent
                anchors.bottomMargin: 1 * pixelScaleFactor
                buttonFont: labelAIDPickerFont
                pixelScaleFactor: mapExtProjectSettingsInspector.pixelScaleFactor
                onTriggered: _storeChoice(extInspectorTrafficLightPicker, "itemTrafficLight", newStatus,
                                          function() { QtHandler.setStatusForProject(projectUID, newStatus) })
            }
        }
    }

    Rectangle {
        id: toolTip
        objectName: "toolTip"
        property string text: ""
        property int mx: 0
        property int my: 0
        visible: false

        function mouseMovedXY(mouseX, mouseY) {
            QtHandler.hideToolTip()
            toolTipShowTimer.restart()
            my = mouseY
            mx = mouseX
        }

        function mouseExited() {
            toolTipShowTimer.stop()
            QtHandler.hideToolTip()
        }

        Timer {
            id: toolTipShowTimer
            objectName: "toolTipShowTimer"
            interval: 1000
            repeat: false
            onTriggered: {
                if (_os === "osx" || _os === "windows")
                    QtHandler.showProjectInspectorToolTip(toolTip.mx, toolTip.my, toolTip.text)
            }
        }
    }
}
