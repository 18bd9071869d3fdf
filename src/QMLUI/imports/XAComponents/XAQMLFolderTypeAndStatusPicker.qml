import QtQuick 2.8
import com.brindlewax.XATheme 1.0

// Flag, kind (project, folder, meeting), traffic light and run status of a project. The host sets
// the codes; a choice stores the new code in its property, then announces it.
Item {
    id: picker

    property bool folderFlagged: false
    // "1" flagged, "0" not, after a click on the flag.
    property string folderFlaggedResult: folderFlagged ? "1" : "0"
    property string folderTypeString: ""
    property string folderActivityString: ""
    property string folderTrafficLightString: ""

    signal folderFlaggingUpdated()
    signal folderTypeStringResultUpdated()
    signal folderTrafficLightStringResultUpdated()
    signal folderActivityStringResultUpdated()

    width: 250
    height: 364
    visible: false

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 14

        Rectangle {
            id: flagToggle
            objectName: "flagToggle"
            width: parent.width
            height: 26
            radius: 3
            color: picker.folderFlagged ? "#e5484d" : (flagArea.pressed ? "#3c4046" : "#2a2d31")

            Text {
                anchors.centerIn: parent
                text: picker.folderFlagged ? qsTr("Flagged") : qsTr("Not Flagged")
                color: "white"
                font: XATheme.regularFont(12)
                renderType: XATheme.uiFeatureRenderStyle
            }

            MouseArea {
                id: flagArea
                anchors.fill: parent
                onClicked: {
                    picker.folderFlaggedResult = picker.folderFlagged ? "0" : "1"
                    picker.folderFlagged = picker.folderFlaggedResult === "1"
                    picker.folderFlaggingUpdated()
                }
            }
        }

        XAQMLOptionGroup {
            objectName: "typeGroup"
            width: parent.width
            title: qsTr("Type")
            columns: 3
            options: [ { label: qsTr("Project"), value: "0" }, { label: qsTr("Folder"), value: "1" },
                       { label: qsTr("Meeting"), value: "2" } ]
            value: picker.folderTypeString
            onChosen: {
                picker.folderTypeString = value
                picker.folderTypeStringResultUpdated()
            }
        }

        XAQMLOptionGroup {
            objectName: "trafficLightGroup"
            width: parent.width
            title: qsTr("Status")
            columns: 3
            options: [ { label: qsTr("Green"), value: "0", color: "#2fa84f" },
                       { label: qsTr("Yellow"), value: "1", color: "#f0a020" },
                       { label: qsTr("Red"), value: "2", color: "#e5484d" } ]
            value: picker.folderTrafficLightString
            onChosen: {
                picker.folderTrafficLightString = value
                picker.folderTrafficLightStringResultUpdated()
            }
        }

        XAQMLOptionGroup {
            objectName: "activityGroup"
            width: parent.width
            title: qsTr("Run Status")
            columns: 2
            options: [ { label: qsTr("Active"), value: "0" }, { label: qsTr("On Hold"), value: "1" },
                       { label: qsTr("Cancelled"), value: "2" }, { label: qsTr("Completed"), value: "3" } ]
            value: picker.folderActivityString
            onChosen: {
                picker.folderActivityString = value
                picker.folderActivityStringResultUpdated()
            }
        }
    }
}
