import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// The defaults a project gives its new tasks: priority, type and protection level. The host sets
// the codes; a choice stores the new code in its property, then announces it.
Item {
    id: picker

    property string folderDefaultItemPriorityString: ""
    property string folderDefaultItemTypeString: ""
    property string folderDefaultItemSecurityLevel: ""

    signal folderDefaultItemPriorityStringResultUpdated()
    signal folderDefaultItemTypeStringResultUpdated()
    signal folderDefaultItemSecurityLevelResultUpdated()

    width: 250
    height: 364
    visible: false

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 14

        XAQMLOptionGroup {
            objectName: "priorityGroup"
            width: parent.width
            title: qsTr("Priority")
            columns: 2
            options: [ { label: qsTr("Low"), value: "0" }, { label: qsTr("Normal"), value: "1" },
                       { label: qsTr("Medium"), value: "2" }, { label: qsTr("High"), value: "3" } ]
            value: picker.folderDefaultItemPriorityString
            onChosen: {
                picker.folderDefaultItemPriorityString = value
                picker.folderDefaultItemPriorityStringResultUpdated()
            }
        }

        XAQMLOptionGroup {
            objectName: "typeGroup"
            width: parent.width
            title: qsTr("Type")
            options: [ { label: qsTr("Action"), value: "0" }, { label: qsTr("Information"), value: "1" },
                       { label: qsTr("Decision"), value: "2" } ]
            value: picker.folderDefaultItemTypeString
            onChosen: {
                picker.folderDefaultItemTypeString = value
                picker.folderDefaultItemTypeStringResultUpdated()
            }
        }

        // A level outside the six marks none.
        XAQMLOptionGroup {
            objectName: "securityGroup"
            width: parent.width
            title: qsTr("Protection Level")
            columns: 6
            fallbackIndex: -1
            options: [ { label: "L0", value: "0" }, { label: "L1", value: "1" }, { label: "L2", value: "2" },
                       { label: "L3", value: "3" }, { label: "L4", value: "4" }, { label: "L5", value: "5" } ]
            value: picker.folderDefaultItemSecurityLevel
            onChosen: {
                picker.folderDefaultItemSecurityLevel = value
                picker.folderDefaultItemSecurityLevelResultUpdated()
            }
        }
    }
}
