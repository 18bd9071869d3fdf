import QtQuick 2.8
import com.brindlewax.XAWebAddresses 1.0
import "imports/XAComponents"
import "Map/PickerCalendarHelperJS.js" as CalendarHelper

// The details of a project ("P"), a context ("C"), a shared project ("S") or another record in a
// small frameless window. The host hands the record's values in as qt* context properties and
// gets every edit at once as a field and a value (QtHandler.ReviewDataChangedForField); the
// inspector keeps nothing of its own and shows a new value when the host hands it back.
Item {
    id: dtsEditor

    property string windowTitle: qtInputTitle
    property string windowGotFocus: qtWindowGotFocus
    property string windowDisplaysItemOfType: qtItemType
    property string windowDisplaysItemWithUID: qtItemUID
    property string platformID: qtPlatformID

    property string collectionFolderType: qtInputFolderType
    property string collectionFolderFlagged: qtInputFolderFlagged
    property string collectionStatusTrafficLight: qtInputTrafficLight
    property string collectionStatusActivity: qtInputDTSActivity
    property string collectionDTSStart: qtInputDTSStart
    property string collectionDTSStartSQLDate: qtInputDTSStartSQLDate
    property string collectionDTSDue: qtInputDTSDue
    property string collectionDTSDueSQLDate: qtInputDTSDueSQLDate
    property string collectionDefaultItemPriority: qtInputDefaultItemPriority
    property string collectionDefaultItemType: qtInputDefaultItemType
    property string collectionDefaultItemSecurity: qtInputDefaultItemSecurity
    property string collectionDefaultContext: qtInputDefaultContext
    property string raciResponsible: qtInputRACIResponsible
    property string raciAccountible: qtInputRACIAccountible
    property string raciConsulted: qtInputRACIConsulted
    property string raciInformed: qtInputRACIInformed

    property string contextContactName: qtInputContactName
    property string contextContactEmail: qtInputContactEmail
    property string contextContactPhone: qtInputContactPhone
    property string contextContactOrganization: qtInputContactOrganization
    property string contextContactDivision: qtInputContactDivision
    property string contextLocationName: qtInputLocationName
    property string contextLocationStreet: qtInputLocationStreet
    property string contextLocationCity: qtInputLocationCity
    property string contextLocationZIP: qtInputLocationZIP
    property string contextLocationCountry: qtInputLocationCountry

    property bool fieldChange: false
    property int activeInputFieldID: 0

    signal contextAssignmentChanged()

    width: 560
    height: 435
    focus: true

    onCollectionFolderTypeChanged: collectionFolderChanged()
    onCollectionFolderFlaggedChanged: collectionFolderChanged()
    onCollectionStatusActivityChanged: collectionFolderChanged()
    onCollectionStatusTrafficLightChanged: collectionFolderChanged()
    onCollectionDefaultItemPriorityChanged: collectionDefaultItemChanged()
    onCollectionDefaultItemTypeChanged: collectionDefaultItemChanged()
    onCollectionDefaultItemSecurityChanged: collectionDefaultItemChanged()
    // Values that stay empty change nothing, so the summaries are also built once at the start.
    Component.onCompleted: {
        collectionFolderChanged()
        collectionDefaultItemChanged()
    }

    Keys.enabled: true
    Keys.onEscapePressed: QtHandler.CloseButtonClicked()
    Keys.onCancelPressed: QtHandler.CloseButtonClicked()
    Keys.onEnterPressed: reviewAllDataForChanges()

    // ---- tabs and the active input -----------------------------------------------------------

    function updatePanelSelection() {
        var type = windowDisplaysItemOfType
        tabProjectDetailsEditor.visible = type == "P"
        tabContextDetailsEditor.visible = type != "P" && type == "C"
        tabSharedProjectDetailsEditor.visible = type != "P" && type != "C" && type == "S"
        tabInternalDetailsEditor.visible = type != "P" && type != "C" && type != "S"
        if (type == "C")
            locationWebviewPlaceholder.visible = true
    }

    function activateFirstInputOnPanel() {
        setActiveInputFieldByID(0)
    }

    function setActiveInputFieldByID(fieldid) {
        fieldChange = true
        if (windowDisplaysItemOfType == "P")
            activateProjectInput(fieldid)
        else if (windowDisplaysItemOfType == "C")
            activateContextInput(fieldid)
        activeInputFieldID = fieldid
        fieldChange = false
    }

    function reviewAllDataForChanges() {
    }

    function loadItemStarting() {
        for (var i = 0; i < contextInputs.length; ++i)
            contextInputs[i].focus = false
    }

    // ---- project tab ---------------------------------------------------------------------------

    // The nine project inputs in the order of their ids (0, 2 to 9).
    readonly property var projectInputs: {
        var list = [framedTextInputFolderType, framedTextInputStartDate, framedTextInputDueDate,
                    framedTextInputDefaultItemSettings, framedTextInputDefaultContext]
        for (var i = 0; i < raciInputs.count; ++i)
            list.push(raciInputs.itemAt(i))
        return list
    }

    function collectionFolderChanged() {
        var summary = collectionFolderFlagged == "1" ? qsTr("Flagged ") : ""
        summary += collectionFolderType == "1" ? qsTr("Folder") : collectionFolderType == "2" ? qsTr("Meeting") : qsTr("Project")
        summary += " ("
        summary += collectionStatusTrafficLight == "1" ? qsTr("Yellow") : collectionStatusTrafficLight == "2" ? qsTr("Red") : qsTr("Green")
        summary += ", "
        summary += collectionStatusActivity == "1" ? qsTr("On Hold") : collectionStatusActivity == "2" ? qsTr("Cancelled")
                 : collectionStatusActivity == "3" ? qsTr("Completed") : qsTr("Active")
        summary += ")"
        framedTextInputFolderType.text = summary
        if (activeInputFieldID == 0)
            loadFolderTypePicker()
    }

    function loadFolderTypePicker() {
        xaqmlfoldertypepicker.folderFlagged = collectionFolderFlagged == "1"
        xaqmlfoldertypepicker.folderTypeString = collectionFolderType
        xaqmlfoldertypepicker.folderActivityString = collectionStatusActivity
        xaqmlfoldertypepicker.folderTrafficLightString = collectionStatusTrafficLight
    }

    function collectionDefaultItemChanged() {
        var summary = collectionDefaultItemPriority == "1" ? qsTr("Normal Priority")
                    : collectionDefaultItemPriority == "2" ? qsTr("Medium Priority")
                    : collectionDefaultItemPriority == "3" ? qsTr("High Priority") : qsTr("Low Priority")
        summary += " "
        summary += collectionDefaultItemType == "1" ? qsTr("Information") : collectionDefaultItemType == "2" ? qsTr("Decision") : qsTr("Action")
        summary += " L" + collectionDefaultItemSecurity
        framedTextInputDefaultItemSettings.text = summary
        if (activeInputFieldID == 4)
            loadFolderSettingsPicker()
    }

    function loadFolderSettingsPicker() {
        xaqmlfoldersettingspicker.folderDefaultItemPriorityString = collectionDefaultItemPriority
        xaqmlfoldersettingspicker.folderDefaultItemTypeString = collectionDefaultItemType
        xaqmlfoldersettingspicker.folderDefaultItemSecurityLevel = collectionDefaultItemSecurity
    }

    function activateExtensionPanel(extensionid) {
        var flags = [false, false, false, false, false]
        flags[extensionid] = true
        xaqmladdressbookpicker.visible = flags[0] === true
        xaqmlfoldertypepicker.visible = flags[1] === true
        xaqmldatepicker.visible = flags[3] === true
        xaqmlfoldersettingspicker.visible = flags[4] === true
    }

    function activateProjectInput(fieldid) {
        for (var i = 0; i < projectInputs.length; ++i)
            projectInputs[i].deactivateControl()
        if (fieldid === 0) {
            framedTextInputFolderType.activateControl()
            activateExtensionPanel(1)
            // All four values, so the picker never shows those of the record before.
            loadFolderTypePicker()
        } else if (fieldid == 1) {
            return
        } else if (fieldid == 2) {
            setDatePickerFromString(collectionDTSStartSQLDate)
            framedTextInputStartDate.activateControl()
            activateExtensionPanel(3)
        } else if (fieldid == 3) {
            setDatePickerFromString(collectionDTSDueSQLDate)
            framedTextInputDueDate.activateControl()
            activateExtensionPanel(3)
        } else if (fieldid == 4) {
            framedTextInputDefaultItemSettings.activateControl()
            activateExtensionPanel(4)
            loadFolderSettingsPicker()
        } else if ([5, 6, 7, 8, 9].indexOf(Number(fieldid)) >= 0) {
            projectInputs[Number(fieldid) - 1].activateControl()
            activateExtensionPanel(0)
        }
    }

    // A text that names no real date and time ("garbage", 2030-02-30) counts as no date.
    function setDatePickerFromString(text) {
        var f = CalendarHelper._readStoredText(text)
        if (f === null) {
            xaqmldatepicker.loadNow()
            xaqmldatepicker.enabled = false
            return
        }
        xaqmldatepicker.enabled = true
        setDatePicker(CalendarHelper.localMoment(f.year, f.month, f.day, f.hours, f.minutes, f.seconds))
    }

    // The time goes over as 24-hour numbers, never as a locale text.
    function setDatePicker(d) {
        xaqmldatepicker.theYear = d.getFullYear()
        xaqmldatepicker.theMonth = d.getMonth() + 1
        xaqmldatepicker.theDay = d.getDate()
        xaqmldatepicker.theTime = Qt.formatTime(d, "HH:mm:ss")
        xaqmldatepicker.loadSelectedMonth()
        xaqmldatepicker.loadSelectedTime()
    }

    // ---- context tab ---------------------------------------------------------------------------

    // The ten context inputs in the order of their ids.
    readonly property var contextInputs: {
        var list = []
        for (var i = 0; i < contextFields.count; ++i)
            list.push(contextFields.itemAt(i))
        return list
    }

    function activateContextInput(fieldid) {
        for (var i = 0; i < contextInputs.length; ++i)
            contextInputs[i].deactivateControl()
        if (fieldid === 0 || [1, 2, 3, 4, 5, 6, 7, 8, 9].indexOf(Number(fieldid)) >= 0)
            contextInputs[Number(fieldid)].activateControl(true)
    }

    Rectangle {
        id: windowRect
        anchors.fill: parent
        color: "transparent"
        radius: 6
        smooth: true

        Component.onCompleted: dtsEditor.updatePanelSelection()

        XAWindowTitleBar {
            id: xaWindowTitleBar
            objectName: "xaWindowTitleBar"
            windowTitle: dtsEditor.windowTitle
            windowGotFocus: dtsEditor.windowGotFocus
            windowDrawBorder: dtsEditor.platformID == "WIN"
            platformID: dtsEditor.platformID
        }

        // ---- project tab -----------------------------------------------------------------------

        Item {
            id: tabProjectDetailsEditor
            objectName: "tabProjectDetailsEditor"
            anchors.fill: parent

            Rectangle {
                id: titleCollection
                x: 20
                y: 28
                width: 300
                height: 35
                color: "#00000000"
                Text {
                    id: titleCollection_labelShadow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 1
                    text: qsTr("Project")
                    color: "black"
                    font.family: "Open Sans"
                    font.pixelSize: 14
                    font.bold: true
                    smooth: true
                }
                Text {
                    id: titleCollection_label
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    text: qsTr("Project")
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 14
                    font.bold: true
                    smooth: true
                }
            }

            Rectangle {
                id: dtsInputRect
                x: 0
                y: titleCollection.y + 10
                width: 300
                color: "#00000000"

                XAFramedTextInput {
                    id: framedTextInputFolderType
                    objectName: "framedTextInputFolderType"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    anchors.rightMargin: -10
                    anchors.top: parent.top
                    anchors.topMargin: 15
                    label: qsTr("Type and Status:")
                    readOnly: true
                    onFocusReceived: dtsEditor.setActiveInputFieldByID(0)
                }
                XAFramedTextInput {
                    id: framedTextInputStartDate
                    objectName: "framedTextInputStartDate"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    anchors.rightMargin: -10
                    anchors.top: parent.top
                    anchors.topMargin: 45
                    label: qsTr("Start Date:")
                    text: dtsEditor.collectionDTSStart
                    readOnly: true
                    onFocusReceived: dtsEditor.setActiveInputFieldByID(2)
                }
                XAFramedTextInput {
                    id: framedTextInputDueDate
                    objectName: "framedTextInputDueDate"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    anchors.rightMargin: -10
                    anchors.top: parent.top
                    anchors.topMargin: 75
                    label: qsTr("Due Date:")
                    text: dtsEditor.collectionDTSDue
                    readOnly: true
                    onFocusReceived: dtsEditor.setActiveInputFieldByID(3)
                }
            }

            Rectangle {
                id: titleDefaults
                x: 20
                y: 185
                width: 300
                height: 35
                color: "#00000000"
                Text {
                    id: titleDefaults_labelShadow
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 1
                    text: qsTr("Defaults")
                    color: "black"
                    font.family: "Open Sans"
                    font.pixelSize: 14
                    font.bold: true
                    smooth: true
                }
                Text {
                    id: titleDefaults_label
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    text: qsTr("Defaults")
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 14
                    font.bold: true
                    smooth: true
                }
            }

            Rectangle {
                id: contextInputRect
                x: 0
                y: titleDefaults.y + 10
                width: 300
                color: "#00000000"

                XAFramedTextInput {
                    id: framedTextInputDefaultItemSettings
                    objectName: "framedTextInputDefaultItemSettings"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    anchors.rightMargin: -10
                    anchors.top: parent.top
                    anchors.topMargin: 15
                    label: qsTr("Item Settings:")
                    readOnly: true
                    onFocusReceived: dtsEditor.setActiveInputFieldByID(4)
                }
                XAFramedTextInput {
                    id: framedTextInputDefaultContext
                    objectName: "framedTextInputDefaultContext"
                    anchors.left: parent.left
                    anchors.leftMargin: 20
                    anchors.right: parent.right
                    anchors.rightMargin: -10
                    anchors.top: parent.top
                    anchors.topMargin: 45
                    label: qsTr("Context:")
                    text: dtsEditor.collectionDefaultContext
                    readOnly: true
                    onFocusReceived: {
                        dtsEditor.setActiveInputFieldByID(5)
                        QtHandler.setContextModelNeedsRefreshWithType("")
                    }
                }
            }

            Rectangle {
                id: raciInputRect
                x: 0
                y: contextInputRect.y + 75
                width: 300
                height: 135
                color: "#00000000"

                Repeater {
                    id: raciInputs
                    model: [
                        { name: "framedTextInputDefaultRACI_R", label: qsTr("Responsible:"), role: "R", field: 6 },
                        { name: "framedTextInputDefaultRACI_A", label: qsTr("Accountable:"), role: "A", field: 7 },
                        { name: "framedTextInputDefaultRACI_C", label: qsTr("Consulted:"), role: "C", field: 8 },
                        { name: "framedTextInputDefaultRACI_I", label: qsTr("Informed:"), role: "I", field: 9 }
                    ]
                    XAFramedTextInput {
                        objectName: modelData.name
                        anchors.left: parent.left
                        anchors.leftMargin: 20
                        anchors.right: parent.right
                        anchors.rightMargin: -10
                        anchors.top: parent.top
                        anchors.topMargin: 10 + 30 * index
                        label: modelData.label
                        text: [dtsEditor.raciResponsible, dtsEditor.raciAccountible, dtsEditor.raciConsulted,
                               dtsEditor.raciInformed][index]
                        readOnly: true
                        onFocusReceived: {
                            dtsEditor.setActiveInputFieldByID(modelData.field)
                            QtHandler.setContextModelNeedsRefreshWithType(modelData.role)
                        }
                    }
                }
            }

            Rectangle {
                id: markerDatePickerRect
                objectName: "markerDatePickerRect"
                anchors.fill: parent
                anchors.leftMargin: 300
                anchors.topMargin: 22
                anchors.rightMargin: 10
                anchors.bottomMargin: 5
                color: "#222222"
                radius: 10
                opacity: 1

                // "YYYY-MM-DD HH:MM:00 +HHMM", with the zone offset of the chosen date itself; a
                // local time that a clock change skips is written as the time it becomes.
                function composeDTSFromSelection() {
                    if (!xaqmldatepicker.enabled)
                        return ""
                    return CalendarHelper.textOfMoment(CalendarHelper.localMoment(
                        xaqmldatepicker.displayYear, xaqmldatepicker.displayMonth, xaqmldatepicker.theDay,
                        xaqmldatepicker.theHour, xaqmldatepicker.theMinute, 0))
                }

                function updateDateBySelection() {
                    var text = composeDTSFromSelection()
                    if (dtsEditor.activeInputFieldID == 2)
                        QtHandler.ReviewDataChangedForField("start_dt", text)
                    else if (dtsEditor.activeInputFieldID == 3)
                        QtHandler.ReviewDataChangedForField("end_dt", text)
                    dtsEditor.setDatePickerFromString(text)
                }

                XAQMLDatePicker2 {
                    id: xaqmldatepicker
                    objectName: "xaqmldatepicker"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    visible: false
                    enabled: true
                    onDateSelected: {
                        if (!dtsEditor.fieldChange)
                            markerDatePickerRect.updateDateBySelection()
                    }
                }

                XAQMLFolderTypeAndStatusPicker {
                    id: xaqmlfoldertypepicker
                    objectName: "xaqmlfoldertypepicker"
                    width: 250
                    height: 364
                    anchors.centerIn: parent
                    transformOrigin: Item.Center
                    visible: false
                    onFolderFlaggingUpdated: QtHandler.ReviewDataChangedForField("flagged", folderFlaggedResult)
                    onFolderTypeStringResultUpdated: QtHandler.ReviewDataChangedForField("category", folderTypeString)
                    onFolderTrafficLightStringResultUpdated: QtHandler.ReviewDataChangedForField("status", folderTrafficLightString)
                    onFolderActivityStringResultUpdated: QtHandler.ReviewDataChangedForField("runstatus", folderActivityString)
                }

                XAQMLFolderSettingsPicker {
                    id: xaqmlfoldersettingspicker
                    objectName: "xaqmlfoldersettingspicker"
                    width: 250
                    height: 364
                    anchors.centerIn: parent
                    transformOrigin: Item.Center
                    visible: false
                    onFolderDefaultItemPriorityStringResultUpdated:
                        QtHandler.ReviewDataChangedForField("task_priority", folderDefaultItemPriorityString)
                    onFolderDefaultItemTypeStringResultUpdated:
                        QtHandler.ReviewDataChangedForField("task_type", folderDefaultItemTypeString)
                    onFolderDefaultItemSecurityLevelResultUpdated:
                        QtHandler.ReviewDataChangedForField("protectionlevel", folderDefaultItemSecurityLevel)
                }

                XAQMLAddressBookPicker {
                    id: xaqmladdressbookpicker
                    objectName: "xaqmladdressbookpicker"
                    width: 250
                    height: 364
                    anchors.centerIn: parent
                    transformOrigin: Item.Center
                    visible: false
                    onEntrySelectionChanged: dtsEditor.contextAssignmentChanged()
                }
            }
        }

        // ---- context tab -----------------------------------------------------------------------

        Item {
            id: tabContextDetailsEditor
            objectName: "tabContextDetailsEditor"
            anchors.fill: parent

            Rectangle {
                id: titleContact
                x: 20
                y: 28
                width: 300
                height: 35
                color: "#00000000"
                Text {
                    id: titleContact_label
                    anchors.fill: parent
                    text: qsTr("Contact")
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 14
                    font.bold: true
                    smooth: true
                }
            }

            Rectangle {
                id: contactInputRect
                x: 0
                y: titleContact.y + 10
                width: 300
                color: "#00000000"
            }

            Rectangle {
                id: titleLocation
                x: 20
                y: 215
                width: 300
                height: 35
                color: "#00000000"
                Text {
                    id: titleLocation_label
                    anchors.fill: parent
                    text: qsTr("Location")
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: 14
                    font.bold: true
                    smooth: true
                }
            }

            Rectangle {
                id: locationInputRect
                x: 0
                y: titleLocation.y + 10
                width: 300
                color: "#00000000"
            }

            // Each row: the input's group, its label, the host's value and the field it writes.
            Repeater {
                id: contextFields
                model: [
                    { name: "framedTextContextContactName", label: qsTr("Name:"), field: "adr_acronym" },
                    { name: "framedTextContextContactEmail", label: qsTr("Email:"), field: "adr_email" },
                    { name: "framedTextContextContactPhone", label: qsTr("Phone:"), field: "adr_phone" },
                    { name: "framedTextContextContactOrganization", label: qsTr("Organization:"), field: "adr_company" },
                    { name: "framedTextContextContactDivision", label: qsTr("Division:"), field: "adr_division" },
                    { name: "framedTextContextLocationName", label: qsTr("Location:"), field: "location_name" },
                    { name: "framedTextContextLocationStreet", label: qsTr("Street:"), field: "location_street" },
                    { name: "framedTextContextLocationCity", label: qsTr("City:"), field: "location_city" },
                    { name: "framedTextContextLocationZIP", label: qsTr("ZIP:"), field: "location_zip" },
                    { name: "framedTextContextLocationCountry", label: qsTr("Country:"), field: "location_country" }
                ]
                XAFramedTextInput {
                    id: contextField
                    readonly property Item group: index < 5 ? contactInputRect : locationInputRect
                    objectName: modelData.name
                    anchors.left: group.left
                    anchors.leftMargin: 20
                    anchors.right: group.right
                    anchors.rightMargin: -10
                    anchors.top: group.top
                    anchors.topMargin: 15 + 30 * (index % 5)
                    label: modelData.label
                    text: [dtsEditor.contextContactName, dtsEditor.contextContactEmail, dtsEditor.contextContactPhone,
                           dtsEditor.contextContactOrganization, dtsEditor.contextContactDivision,
                           dtsEditor.contextLocationName, dtsEditor.contextLocationStreet, dtsEditor.contextLocationCity,
                           dtsEditor.contextLocationZIP, dtsEditor.contextLocationCountry][index]
                    onFocusReceived: dtsEditor.setActiveInputFieldByID(index)
                    onInputTextChanged: QtHandler.ReviewDataChangedForField(modelData.field, contextField.text)
                    onTab: dtsEditor.contextInputs[(index + 1) % 10].setFocus()
                    onBacktab: dtsEditor.contextInputs[(index + 9) % 10].setFocus()
                }
            }

            Rectangle {
                id: markerLocationPickerRect
                anchors.fill: parent
                anchors.leftMargin: 300
                anchors.topMargin: 22
                anchors.rightMargin: 10
                anchors.bottomMargin: 5
                color: "#222222"
                radius: 10
                opacity: 1

                Rectangle {
                    id: loadInBrowserRect
                    objectName: "loadInBrowserRect"
                    property color textColor: "white"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 7
                    height: 22
                    color: "black"
                    border.width: 1
                    border.color: "white"
                    radius: 3
                    smooth: true

                    Text {
                        id: loadInBrowserLabel
                        anchors.fill: parent
                        text: qsTr("Open Map")
                        font.bold: true
                        color: loadInBrowserRect.textColor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        smooth: true
                    }

                    // The address holds the values the host last handed in, encoded as data.
                    MouseArea {
                        id: loadInBrowserMouseArea
                        objectName: "loadInBrowserMouseArea"
                        anchors.fill: parent
                        onPressed: {
                            loadInBrowserRect.color = "white"
                            loadInBrowserRect.textColor = "black"
                        }
                        onReleased: {
                            loadInBrowserRect.color = "black"
                            loadInBrowserRect.textColor = "white"
                        }
                        onClicked: Qt.openUrlExternally(XAWebAddresses.mapSearch(dtsEditor.contextLocationStreet,
                                                                                 dtsEditor.contextLocationCity,
                                                                                 dtsEditor.contextLocationCountry))
                    }
                }

                Rectangle {
                    id: locationWebviewPlaceholder
                    objectName: "locationWebviewPlaceholder"
                    anchors.fill: parent
                    anchors.topMargin: 38
                    anchors.leftMargin: 7
                    anchors.rightMargin: 7
                    anchors.bottomMargin: 7
                    color: "#55555555"
                    border.color: "#99999999"
                    radius: 8
                    clip: true

                    Text {
                        id: locationWebviewPlaceholderText
                        anchors.fill: parent
                        anchors.leftMargin: 10
                        anchors.rightMargin: 10
                        text: qsTr("Select <b>'Open Map'</b> to open the Map in your Web Browser.")
                        textFormat: Text.StyledText
                        color: "lightgray"
                        font.family: "Open Sans"
                        font.pixelSize: 11
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        smooth: true
                    }
                }
            }
        }

        // ---- shared project tab ----------------------------------------------------------------

        Item {
            id: tabSharedProjectDetailsEditor
            objectName: "tabSharedProjectDetailsEditor"
            anchors.fill: parent

            Text {
                id: titleSharedObject_labelShadow
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -21
                text: qsTr("Shared Project")
                color: "black"
                font.family: "Open Sans"
                font.pixelSize: 14
                font.bold: true
                smooth: true
            }
            Text {
                id: titleSharedObject_label
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -22
                text: qsTr("Shared Project")
                color: "white"
                font.family: "Open Sans"
                font.pixelSize: 14
                font.bold: true
                smooth: true
            }

            Rectangle {
                id: loadSharingInBrowserRect
                objectName: "loadSharingInBrowserRect"
                property color textColor: "white"
                width: 220
                height: 32
                color: "black"
                border.width: 1
                border.color: "white"
                radius: 3
                smooth: true
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 22

                Text {
                    id: loadSharingInBrowserLabel
                    anchors.fill: parent
                    text: qsTr("Manage shared Projects")
                    font.bold: true
                    color: loadSharingInBrowserRect.textColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    smooth: true
                }

                MouseArea {
                    id: loadSharingInBrowserMouseArea
                    objectName: "loadSharingInBrowserMouseArea"
                    anchors.fill: parent
                    onPressed: {
                        loadSharingInBrowserRect.color = "white"
                        loadSharingInBrowserRect.textColor = "black"
                        QtHandler.openUrl(XAWebAddresses.cloudManagePage())
                    }
                    onReleased: {
                        loadSharingInBrowserRect.color = "black"
                        loadSharingInBrowserRect.textColor = "white"
                    }
                }
            }
        }

        // ---- internal object tab ---------------------------------------------------------------

        Item {
            id: tabInternalDetailsEditor
            objectName: "tabInternalDetailsEditor"
            anchors.fill: parent

            Text {
                id: titleInternalObject_labelShadow
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 1
                text: qsTr("Internal Object")
                color: "black"
                font.family: "Open Sans"
                font.pixelSize: 14
                font.bold: true
                smooth: true
            }
            Text {
                id: titleInternalObject_label
                anchors.centerIn: parent
                text: qsTr("Internal Object")
                color: "white"
                font.family: "Open Sans"
                font.pixelSize: 14
                font.bold: true
                smooth: true
            }
        }
    }
}
