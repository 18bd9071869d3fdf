import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Rectangle {
    id: topBar

    property real pixelScaleFactor: 1.0
    property bool showCompact: false
    property int uiStyle: 0
    property bool optimizeForTouch: false
    property color backgroundColor: "#f6f6fa"
    property bool darkColorMode: true
    property color labelColor: darkColorMode ? "black" : "white"
    property bool projectActionDisplayed: false
    property bool contextActionDisplayed: false
    property bool dashboardActionDisplayed: false
    property bool projectActionEnabled: true
    property bool contextActionEnabled: true
    property bool dashboardActionEnabled: true
    property string projectTitle: ""
    property string projectUID: ""
    property string projectType: ""
    property bool projectIsReadOnly: false
    property bool projectIsSharedByMe: false
    property bool joinedProjectAsTeamMember: false
    property bool joinedProjectAsManager: false
    property int currentMapStyle: 0
    property font titleFont: XATheme.lightFont((showCompact ? 17 : 26) * pixelScaleFactor)
    property font actionFont: XATheme.lightFont(12 * pixelScaleFactor)

    signal projectSettingsClicked()
    signal contextSettingsClicked()
    signal dashboardSettingsClicked()

    implicitHeight: (showCompact ? 38 : 82) * pixelScaleFactor + (projectIsReadOnly ? 104 * pixelScaleFactor : 0)
    color: backgroundColor

    Item {
        id: titleArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: (topBar.showCompact ? 38 : 82) * topBar.pixelScaleFactor

        Text {
            objectName: "topBarTitle"
            anchors.left: parent.left
            anchors.leftMargin: 16 * topBar.pixelScaleFactor
            anchors.right: actions.left
            anchors.rightMargin: 12 * topBar.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            text: topBar.projectTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: topBar.titleFont
            color: topBar.labelColor
            renderType: XATheme.uiFeatureRenderStyle
        }
        Row {
            id: actions
            anchors.right: parent.right
            anchors.rightMargin: 12 * topBar.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6 * topBar.pixelScaleFactor
            Repeater {
                model: ["Project", "Context", "Dashboard"]
                Rectangle {
                    id: action
                    property bool displayed: index === 0 ? topBar.projectActionDisplayed
                                           : index === 1 ? topBar.contextActionDisplayed : topBar.dashboardActionDisplayed
                    objectName: "topBar" + modelData + "Action"
                    visible: index === 0 ? topBar.projectActionEnabled
                           : index === 1 ? topBar.contextActionEnabled : topBar.dashboardActionEnabled
                    width: actionText.implicitWidth + 20 * topBar.pixelScaleFactor
                    height: 26 * topBar.pixelScaleFactor
                    radius: 3 * topBar.pixelScaleFactor
                    color: displayed ? "#4167c7" : actionArea.containsMouse ? "#14000000" : "transparent"
                    border.width: 1
                    border.color: displayed ? "#4167c7" : "#40808080"
                    Text {
                        id: actionText
                        anchors.centerIn: parent
                        text: index === 0 ? qsTr("Project Settings") : index === 1 ? qsTr("Context Settings")
                                                                                   : qsTr("Dashboard Settings")
                        textFormat: Text.PlainText
                        font: topBar.actionFont
                        color: action.displayed ? "white" : topBar.labelColor
                        renderType: XATheme.uiFeatureRenderStyle
                    }
                    MouseArea {
                        id: actionArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            if (index === 0)
                                topBar.projectSettingsClicked()
                            else if (index === 1)
                                topBar.contextSettingsClicked()
                            else
                                topBar.dashboardSettingsClicked()
                        }
                    }
                }
            }
        }
    }
    Rectangle {
        objectName: "topBarReadOnlyNotice"
        anchors.top: titleArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12 * topBar.pixelScaleFactor
        height: 80 * topBar.pixelScaleFactor
        visible: topBar.projectIsReadOnly
        color: "#fff4d6"
        border.width: 1
        border.color: "#e0c070"
        Text {
            anchors.fill: parent
            anchors.margins: 10 * topBar.pixelScaleFactor
            text: qsTr("This project is read-only: its tasks can be viewed but not changed.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
            font: topBar.actionFont
            color: "#5a4500"
            renderType: XATheme.uiFeatureRenderStyle
        }
    }
}
