import QtQuick 2.8
import "../imports/XAComponents"
import "../Map"

// The review section of a task-details inspector: the item type and eight rows (next review,
// context, location, start, repeat, end, duration, protection level). It shows what the host
// sets and reports every action upwards; the picker requests carry the panel's own position.
Item {
    id: maincomponent

    property string itemReviewDTSHR: ""
    property string itemContextHR: ""
    property string itemLocation: ""
    property string itemStartDTSHR: ""
    property string itemRepeatDTSHR: ""
    property string itemEndDTSHR: ""
    property string itemDuration: ""
    property string itemSecurityLevelHR: ""
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property int inputInset: 12
    property Gradient backgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 1.0; color: "#d9d9d9" }
    }
    property alias itemAIDType: aidInput.itemAIDType

    signal aidTypeTriggered(int newAIDType)
    signal displayDatePickerAt(string field, int x, int y)
    signal displayRepeatPickerAt(string field, int x, int y)
    signal displayContextPickerAt(string contextType, int x, int y)
    signal displaySecurityLevelPickerAt(string field, int x, int y)
    signal locationUpdated(string newLocation)
    signal durationUpdated(string newDuration)

    // Pickers open beside the panel at the requesting row.
    readonly property int pickerX: 446
    readonly property int pickerYOffset: 105

    Rectangle {
        id: background
        anchors.fill: parent
        color: "transparent"

        AIActionDetailsAIDInput {
            id: aidInput
            objectName: "aidInput"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 6
            height: 21
            onTriggered: {
                QtHandler.closeAllPicker()
                maincomponent.aidTypeTriggered(newAIDType)
            }
        }

        AIActionDetailsLineInput {
            id: nextReviewInput
            objectName: "nextReviewInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: aidInput.bottom
            anchors.topMargin: 6
            height: 21
            lineInputType: 1
            itemLabelText: qsTr("Next Review:")
            itemText: maincomponent.itemReviewDTSHR
            onDisplayDatePickerAt: maincomponent.displayDatePickerAt("review_dt", maincomponent.pickerX,
                                                                     nextReviewInput.y + maincomponent.pickerYOffset)
        }

        AIActionDetailsLineInput {
            id: contextInput
            objectName: "contextInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: nextReviewInput.bottom
            anchors.topMargin: 6
            height: 21
            lineInputType: 2
            itemLabelText: qsTr("Context:")
            itemText: maincomponent.itemContextHR
            onDisplayContextPickerAt: maincomponent.displayContextPickerAt(contextType, maincomponent.pickerX,
                                                                           contextInput.y + maincomponent.pickerYOffset)
        }

        AIActionDetailsLineInput {
            id: locationInput
            objectName: "locationInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: contextInput.bottom
            anchors.topMargin: 6
            height: 21
            lineInputType: 0
            itemLabelText: qsTr("Location:")
            itemText: maincomponent.itemLocation
            onTextUpdated: maincomponent.locationUpdated(newText)
            onItemClicked: QtHandler.closeAllPicker()
        }

        AIActionDetailsLineInput {
            id: startDateInput
            objectName: "startDateInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: locationInput.bottom
            anchors.topMargin: 18
            height: 21
            lineInputType: 1
            itemLabelText: qsTr("Start Date:")
            itemText: maincomponent.itemStartDTSHR
            onDisplayDatePickerAt: maincomponent.displayDatePickerAt("start_dt", maincomponent.pickerX,
                                                                     startDateInput.y + maincomponent.pickerYOffset)
            onDateUpdated: {}
        }

        AIActionDetailsLineInput {
            id: repeatInput
            objectName: "repeatInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: startDateInput.bottom
            anchors.topMargin: 6
            height: 21
            lineInputType: 4
            itemLabelText: qsTr("Repeat:")
            itemText: maincomponent.itemRepeatDTSHR
            onDisplayRepeatPickerAt: maincomponent.displayRepeatPickerAt(field, maincomponent.pickerX,
                                                                         repeatInput.y + maincomponent.pickerYOffset)
            onDateUpdated: {}
        }

        AIActionDetailsLineInput {
            id: endDateInput
            objectName: "endDateInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: repeatInput.bottom
            anchors.topMargin: 6
            height: 21
            lineInputType: 1
            itemLabelText: qsTr("End Date:")
            itemText: maincomponent.itemEndDTSHR
            onDisplayDatePickerAt: maincomponent.displayDatePickerAt("end_dt", maincomponent.pickerX,
                                                                     endDateInput.y + maincomponent.pickerYOffset)
            onDateUpdated: {}
        }

        AIActionDetailsLineInput {
            id: durationInput
            objectName: "durationInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: endDateInput.bottom
            anchors.topMargin: 6
            height: 21
            lineInputType: 0
            itemLabelText: qsTr("Duration (h):")
            itemText: maincomponent.itemDuration
            onTextUpdated: maincomponent.durationUpdated(newText)
            onItemClicked: QtHandler.closeAllPicker()
        }

        AIActionDetailsLineInput {
            id: securityLevelInput
            objectName: "securityLevelInput"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            anchors.top: durationInput.bottom
            anchors.topMargin: 18
            height: 21
            lineInputType: 3
            itemLabelText: qsTr("Security:")
            itemText: maincomponent.itemSecurityLevelHR
            onDisplaySecurityLevelPickerAt: maincomponent.displaySecurityLevelPickerAt(field, maincomponent.pickerX,
                                                                                        securityLevelInput.y + maincomponent.pickerYOffset)
        }
    }
}
