import QtQuick 2.15
import QtQuick.Controls 2.15
import com.brindlewax.XATheme 1.0

// The settings of the context the map shows. QtHandler fills the value properties and then
// initUIFromValues between itemIsLoading true and false; every control writes a user's change
// through one QtHandler slot with contextUID, never while a fill runs.
Rectangle {
    id: mapExtContextSettingsInspector
    objectName: "mapExtContextSettingsInspector"

    readonly property string _os: XATheme.platformOS

    property bool itemIsLoading: false
    // The context the panel was last filled with.
    property string _filledContextUID: ""
    property string contextUID: ""
    property string contextTitle: ""
    property int contextIsFlagged: 0
    property int contextType: 0
    property int contextBackgroundColor: 0
    property int contextStatus: 0
    property string context_adr_email: ""
    property string context_adr_acronym: ""
    property string context_adr_name: ""
    property string context_adr_lastname: ""
    property string context_adr_phone: ""
    property string context_adr_company: ""
    property string context_adr_division: ""
    property string context_adr_team: ""
    property string context_adr_street: ""
    property string context_adr_zip: ""
    property string context_adr_city: ""
    property string context_adr_country: ""
    property string context_location_name: ""
    property string context_latitude: ""
    property string context_longitude: ""
    property bool contextHasNote: false
    property string contextNote: ""
    property string contextCreatedDTS: ""
    property string contextModifiedDTS: ""

    property bool isEditing: false

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property bool runsOnDesktop: _os !== "android" && _os !== "ios"
    property int layoutFontBaseSize: 13 * pixelScaleFactor
    property int labelLineHeight: _os === "winrt" ? 38 * pixelScaleFactor
                                                  : runsOnDesktop ? 32 * pixelScaleFactor : 48 * pixelScaleFactor
    property int titleFontSize: layoutFontBaseSize
    property font titleFont: XATheme.regularFont(titleFontSize)
    property int pickerButtonSize: _os === "winrt" ? 28 * pixelScaleFactor
                                                   : runsOnDesktop ? 20 * pixelScaleFactor : 32 * pixelScaleFactor
    property int pickerButtonRadius: QtHandler.pickerButtonRadius()
    property int pickerButtonFontSize: _os === "ios" ? layoutFontBaseSize + 5 * pixelScaleFactor
                                                     : layoutFontBaseSize + 2 * pixelScaleFactor
    property font pickerButtonFont: XATheme.lightFont(pickerButtonFontSize)
    property int labelFontSize: _os === "winrt" ? layoutFontBaseSize + 2 * pixelScaleFactor
                                                : runsOnDesktop ? layoutFontBaseSize : layoutFontBaseSize + 5 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int labelAIDPickerFontSize: layoutFontBaseSize - 2 * pixelScaleFactor
    property font labelAIDPickerFont: XATheme.lightFont(labelAIDPickerFontSize)
    property int labelInfoFontSize: runsOnDesktop ? layoutFontBaseSize - 3 * pixelScaleFactor
                                                  : layoutFontBaseSize + 2 * pixelScaleFactor
    property font labelInfoFont: XATheme.lightFont(labelInfoFontSize)
    property color deactivatedTextColor: "#9a9a9a"
    property color activatedTextColor: "black"
    property color divisionLineColor: "#c8c7cc"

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

    function _fieldRows() {
        var rows = []
        var children = extInspectorTaskDetailsScrollArea.children
        for (var i = 0; i < children.length; ++i) {
            if (typeof children[i].commitEdit === "function")
                rows.push(children[i])
        }
        return rows
    }

    // Stores what the title and the fields hold typed, for the context the panel was filled with;
    // the controller asks before it fills the panel for another context or hides it.
    function commitOpenEdits() {
        extInspectorTitleInput.endEdit(true)
        var rows = _fieldRows()
        for (var i = 0; i < rows.length; ++i)
            rows[i].commitEdit()
    }

    // The steps of every value control: end edits and close the map's pickers and, unless the
    // controller is filling, show the choice and write it. The choice is shown first: a write the
    // database refuses fills the panel again with what is stored.
    function _storeChoice(control, property, value, store) {
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        if (itemIsLoading)
            return false
        control[property] = value
        store()
        return true
    }

    function _openNote() {
        QtHandler.endEdit(true)
        QtHandler.showCommentInspectorForContext(contextUID)
    }

    function initUIFromValues() {
        console.debug("mapExtContextSettingsInspector initUIFromValues")

        extInspectorTitleInput.itemTitle = contextTitle
        extInspectorTitleInput.defaultText = contextTitle
        extInspectorTitleInput.itemIsFlagged = (contextIsFlagged & 1) === 1

        extInspectorContextTypeSelector.segmentSelected = contextType
        extInspectorContextTypeSelector.segment0Title = qsTr("Generic")
        extInspectorContextTypeSelector.segment1Title = qsTr("People")
        extInspectorContextTypeSelector.segment2Title = qsTr("Location")
        extInspectorContextTypeSelector.segment3Title = qsTr("Event")

        extInspectorEmail.label.text = qsTr("Email")
        extInspectorAddressTitle.label.text = qsTr("Alias")
        extInspectorAddressFirstName.label.text = qsTr("Name")
        extInspectorAddressLastName.label.text = qsTr("Last Name")
        extInspectorAddressPhone.label.text = qsTr("Phone")
        extInspectorAddressCompany.label.text = qsTr("Company")
        extInspectorAddressDivision.label.text = qsTr("Division")
        extInspectorAddressTeam.label.text = qsTr("Team")
        extInspectorAddressStreet.label.text = qsTr("Street")
        extInspectorAddressZIP.label.text = qsTr("ZIP")
        extInspectorAddressCity.label.text = qsTr("City")
        extInspectorAddressCountry.label.text = qsTr("Country")
        extInspectorMapTitle.label.text = qsTr("Map")
        extInspectorMapLatitude.label.text = qsTr("Latitude")
        extInspectorMapLongitude.label.text = qsTr("Longitude")

        extInspectorNote.noteLabel.color = contextHasNote ? activatedTextColor : deactivatedTextColor
        extInspectorNote.noteLabel.text = qsTr("Note")
        extInspectorNote.showNotePreview = contextHasNote
        extInspectorNote.notePreview.text = contextHasNote ? contextNote : ""

        extInspectorFooter.markerPicker.itemColor = contextBackgroundColor
        extInspectorFooter.trafficLightPicker.itemTrafficLight = contextStatus

        // A refill of the context shown (each stored field brings one) leaves the field the user
        // went on to as it is; another context ends every edit.
        if (contextUID !== _filledContextUID) {
            _filledContextUID = contextUID
            extInspectorHeader.forceActiveFocus()
            var rows = _fieldRows()
            for (var i = 0; i < rows.length; ++i)
                rows[i].showStoredValue()
        }
    }

    function _backgroundPressed() {
        // Takes the focus from a field, which stores what was typed there.
        extInspectorHeader.forceActiveFocus()
        QtHandler.saveCachedUpdate()
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
    }

    MouseArea {
        objectName: "backgroundMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: _backgroundPressed()
        onWheel: wheel.accepted = true
    }

    FocusScope {
        anchors.fill: parent

        Item {
            id: extInspectorHeader
            objectName: "extInspectorHeader"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: extInspectorTitleInput.height + extInspectorContextType.height + 2 * pixelScaleFactor

            MapExtInspectorProjectTitleInput {
                id: extInspectorTitleInput
                objectName: "extInspectorTitleInput"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                font: mapExtContextSettingsInspector.titleFont
                pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                _globalFontRenderType: mapExtContextSettingsInspector._globalFontRenderType
                isEditable: true
                focus: true

                onIsEditingChanged: {
                    QtHandler.closeAllPickers()
                    mapExtContextSettingsInspector.isEditing = isEditing
                }
                onTitleUpdated: {
                    console.debug("+ QML extInspectorHeader onTitleUpdated:" + title)
                    if (mapExtContextSettingsInspector.itemIsLoading)
                        return
                    if (title === mapExtContextSettingsInspector.contextTitle)
                        return
                    // No fill follows a rename: the next rename compares with the written name. A
                    // rename the database refuses is filled back.
                    mapExtContextSettingsInspector.contextTitle = title
                    QtHandler.setNameForContext(mapExtContextSettingsInspector.contextUID, title)
                }
                onSetFlagged: {
                    QtHandler.endEdit(true)
                    QtHandler.closeAllPickers()
                    if (!mapExtContextSettingsInspector.itemIsLoading)
                        QtHandler.setFlaggedForContext(mapExtContextSettingsInspector.contextUID, isFlagged)
                }
            }

            Rectangle {
                anchors.top: extInspectorTitleInput.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                height: 1 * pixelScaleFactor
                color: divisionLineColor
            }

            Rectangle {
                id: extInspectorContextType
                objectName: "extInspectorContextType"
                anchors.top: parent.top
                anchors.topMargin: extInspectorTitleInput.height + 1 * pixelScaleFactor
                anchors.left: parent.left
                anchors.right: parent.right
                height: labelLineHeight
                color: "#ebebeb"

                MapExtInspector4TabSelector {
                    id: extInspectorContextTypeSelector
                    objectName: "extInspectorContextTypeSelector"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: labelLineHeight
                    pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                    focus: true
                    onTriggered: _storeChoice(extInspectorContextTypeSelector, "segmentSelected", newStatus, function() {
                        contextType = newStatus
                        QtHandler.setTypeForContext(contextUID, newStatus)
                    })
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1 * pixelScaleFactor
                    color: divisionLineColor
                }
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
            clip: true
            pixelAligned: true
            contentWidth: width
            contentHeight: extInspectorTaskDetailsScrollArea.height

            ScrollBar.vertical: ScrollBar { objectName: "extInspectorScrollBar" }

            function mapY2Scroll(realY) {
                return realY + extInspectorHeader.height - contentY
            }

            onContentYChanged: QtHandler.closeAllPickers()

            Item {
                id: extInspectorTaskDetailsScrollArea
                objectName: "extInspectorTaskDetailsScrollArea"
                x: 0
                y: 0
                width: extInspectorScrollView.width
                height: 760 * pixelScaleFactor

                // The scroll view takes presses for flicking: free parts of the body act as the background.
                MouseArea {
                    objectName: "extInspectorScrollAreaMouseArea"
                    anchors.fill: parent
                    onPressed: _backgroundPressed()
                }

                MapExtContextFieldRow {
                    id: extInspectorEmail
                    objectName: "extInspectorEmail"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: parent.top
                    key: "adr_email"; valueProperty: "context_adr_email"; iconName: "email"
                    separatorInset: true; inputMargin: 1; logCommit: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressTitle
                    objectName: "extInspectorAddressTitle"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorEmail.bottom
                    key: "adr_acronym"; valueProperty: "context_adr_acronym"
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressFirstName
                    objectName: "extInspectorAddressFirstName"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressTitle.bottom
                    visible: contextType === 1
                    key: "adr_name"; valueProperty: "context_adr_name"; iconName: "raci"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressLastName
                    objectName: "extInspectorAddressLastName"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressFirstName.bottom
                    visible: contextType === 1
                    key: "adr_lastname"; valueProperty: "context_adr_lastname"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressPhone
                    objectName: "extInspectorAddressPhone"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressLastName.bottom
                    visible: contextType === 1
                    key: "adr_phone"; valueProperty: "context_adr_phone"; separatorUnscaled: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressCompany
                    objectName: "extInspectorAddressCompany"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressPhone.bottom
                    visible: contextType === 1
                    key: "adr_company"; valueProperty: "context_adr_company"; iconName: "company"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressDivision
                    objectName: "extInspectorAddressDivision"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressCompany.bottom
                    visible: contextType === 1
                    key: "adr_division"; valueProperty: "context_adr_division"
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressTeam
                    objectName: "extInspectorAddressTeam"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressDivision.bottom
                    visible: contextType === 1
                    key: "adr_team"; valueProperty: "context_adr_team"; iconName: "team"
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressStreet
                    objectName: "extInspectorAddressStreet"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: contextType === 2 ? extInspectorAddressTitle.bottom : extInspectorAddressTeam.bottom
                    visible: contextType === 1 || contextType === 2
                    key: "adr_street"; valueProperty: "context_adr_street"; iconName: "direction"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressZIP
                    objectName: "extInspectorAddressZIP"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressStreet.bottom
                    visible: contextType === 1 || contextType === 2
                    key: "adr_zip"; valueProperty: "context_adr_zip"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressCity
                    objectName: "extInspectorAddressCity"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressZIP.bottom
                    visible: contextType === 1 || contextType === 2
                    key: "adr_city"; valueProperty: "context_adr_city"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorAddressCountry
                    objectName: "extInspectorAddressCountry"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressCity.bottom
                    visible: contextType === 1 || contextType === 2
                    key: "adr_country"; valueProperty: "context_adr_country"
                }
                MapExtContextFieldRow {
                    id: extInspectorMapTitle
                    objectName: "extInspectorMapTitle"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorAddressCountry.bottom
                    visible: contextType === 2
                    key: "location_name"; valueProperty: "context_location_name"; iconName: "map"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorMapLatitude
                    objectName: "extInspectorMapLatitude"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorMapTitle.bottom
                    visible: contextType === 2
                    key: "location_latitude"; valueProperty: "context_latitude"; separatorInset: true
                }
                MapExtContextFieldRow {
                    id: extInspectorMapLongitude
                    objectName: "extInspectorMapLongitude"
                    inspector: mapExtContextSettingsInspector
                    anchors.top: extInspectorMapLatitude.bottom
                    visible: contextType === 2
                    key: "location_longitude"; valueProperty: "context_longitude"; activateOnPress: true
                }

                MapExtSettingsNoteSection {
                    id: extInspectorNote
                    objectName: "extInspectorNote"
                    anchors.top: contextType === 1 ? extInspectorAddressCountry.bottom
                                                   : contextType === 2 ? extInspectorMapLongitude.bottom
                                                                       : extInspectorAddressTitle.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
                    _globalFontRenderType: mapExtContextSettingsInspector._globalFontRenderType
                    labelLineHeight: mapExtContextSettingsInspector.labelLineHeight
                    labelFont: mapExtContextSettingsInspector.labelFont
                    pickerButtonSize: mapExtContextSettingsInspector.pickerButtonSize
                    pickerButtonRadius: mapExtContextSettingsInspector.pickerButtonRadius
                    pickerButtonFont: mapExtContextSettingsInspector.pickerButtonFont
                    divisionLineColor: mapExtContextSettingsInspector.divisionLineColor
                    hasNote: contextHasNote
                    onOpenRequested: _openNote()
                    onClearRequested: {
                        QtHandler.endEdit(true)
                        if (contextHasNote)
                            QtHandler.clearCommentForProjectOrContext(contextUID)
                    }
                }

                Item {
                    id: extInspectorCreated
                    objectName: "extInspectorCreated"
                    anchors.top: extInspectorNote.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: labelLineHeight
                    focus: false

                    Text {
                        objectName: "extInspectorCreatedLabel"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font: labelInfoFont
                        color: "#c8c7cc"
                        renderType: _globalFontRenderType
                        textFormat: Text.PlainText
                        visible: contextCreatedDTS.length > 0
                        text: qsTr("Created: ") + contextCreatedDTS
                    }
                }
            }
        }

        MapExtSettingsFooter {
            id: extInspectorFooter
            objectName: "extInspectorFooter"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            pixelScaleFactor: mapExtContextSettingsInspector.pixelScaleFactor
            buttonFont: labelAIDPickerFont
            divisionLineColor: mapExtContextSettingsInspector.divisionLineColor
            // The marker also reports the colour a fill sets: a fill neither commits nor closes anything.
            onColorTriggered: {
                if (itemIsLoading)
                    return
                _storeChoice(markerPicker, "itemColor", newColor,
                             function() { QtHandler.setViewSettingsForContext(contextUID, newColor) })
            }
            onStatusTriggered: _storeChoice(trafficLightPicker, "itemTrafficLight", newStatus,
                                            function() { QtHandler.setStatusForContext(contextUID, newStatus) })
        }
    }
}
