import QtQuick 2.15

Item {
    id: mapExtInspector
    objectName: "mapExtInspector"

    property bool inspectorDarkUIStyle: false
    property real pixelScaleFactor: 1
    property int layoutFontBaseSize: 13
    property bool useInPlacePickers: true

    property string itemReviewSQLDTS: ""
    property string itemStartSQLDTS: ""
    property string itemEndSQLDTS: ""
    property string itemRepeatPattern: ""
    property string itemRepeatReviewDTS: ""
    property string itemProjectUID: ""
    property string itemUID: ""
    property int itemDurationInMinutes: 0
    property int protectionLevel: 0

    property int labelLineHeight: 0
    property int reviewLineY: 0
    property int attachmentLineY: 0
    property int contextLineY: 0
    property int raciLineY: 0
    property int timelineLineY: 0
    property int securityLineY: 0
    property int projectLineY: 0

    signal requestSlideOut()
    signal showReviewPicker()
    signal showRepeatPicker()
    signal showContextPicker(string contextType)
    signal showStartDatePicker()
    signal showDueDatePicker()
    signal showDurationPicker()
    signal showProtectionPicker()
    signal showProjectPicker()
    signal updateReviewPicker(string newDTS)
    signal updateRepeatPicker(string newPattern)
    signal updateRepeatInfo(string hrPattern)
    signal updateStartDatePicker(string newDTS)
    signal updateDueDatePicker(string newDTS)
    signal updateDurationPicker(int durationInMinutes)
    signal updateProtectionPicker(int newProtectionLevel)
    signal updateProjectPicker(string newProjectUID)
    signal updateContextPicker(string contextType)

    onItemReviewSQLDTSChanged: updateReviewPicker(itemReviewSQLDTS)
    onItemRepeatPatternChanged: updateRepeatPicker(itemRepeatPattern)
    onItemRepeatReviewDTSChanged: updateRepeatInfo(itemRepeatReviewDTS)
    onItemStartSQLDTSChanged: updateStartDatePicker(itemStartSQLDTS)
    onItemEndSQLDTSChanged: updateDueDatePicker(itemEndSQLDTS)
    onItemDurationInMinutesChanged: updateDurationPicker(itemDurationInMinutes)
    onProtectionLevelChanged: updateProtectionPicker(protectionLevel)
    onItemProjectUIDChanged: updateProjectPicker(itemProjectUID)

    function initUIFromValues() {
    }
    function hideAllPicker() {
    }
}
