import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "ShownTextJS.js" as ShownText

// The frame of one dashboard panel: a dark header with the panel's label, which opens its project,
// and Remove, Up and Down while the pointer is over the header. The map controller places the frame
// and puts the panel's content into dashboardContent_.
Rectangle {
    id: dashboardFrame_

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string label: ""
    property string uid: ""
    property font navLabelFont: XATheme.lightFont(18 * pixelScaleFactor)
    property font actionLabelFont: XATheme.lightFont(10 * pixelScaleFactor)

    color: "#50ffffff"
    border.width: 1
    border.color: "black"
    clip: true

    // The controller makes the frame from C++, which QML's destroy() refuses: it takes it away.
    function remove() {
        QtHandler.removeDashboardFrame(dashboardFrame_)
    }

    // Anchored by id, not by parent: a frame the controller deletes takes its parts' parents away
    // first, and a binding on parent would read one that is gone.
    Rectangle {
        id: dashboardHeader_
        objectName: "dashboardHeader_"

        property bool displayActions: false

        anchors.left: dashboardFrame_.left
        anchors.top: dashboardFrame_.top
        anchors.right: dashboardFrame_.right
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor
        height: 48 * dashboardFrame_.pixelScaleFactor
        color: "#a0343434"

        MouseArea {
            objectName: "dashboardHoverArea_"
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.NoButton
            onEntered: dashboardHeader_.displayActions = true
            onExited: dashboardHeader_.displayActions = false
        }

        Text {
            objectName: "dashboardLabel_"
            anchors.fill: parent
            // A line of the project's name: a synced one can be megabytes long.
            text: ShownText.shown(dashboardFrame_.label)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: dashboardFrame_.navLabelFont
            color: "white"
            renderType: XATheme.uiFeatureRenderStyle

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.goToProject(dashboardFrame_.uid)
            }
        }

        Text {
            id: dashboardActionRemove_
            objectName: "dashboardActionRemove_"
            anchors.left: dashboardHeader_.left
            anchors.leftMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: dashboardHeader_.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            text: qsTr("Remove")
            font: dashboardFrame_.actionLabelFont
            color: "white"
            renderType: XATheme.uiFeatureRenderStyle
            visible: dashboardHeader_.displayActions

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.removeProjectFromDashboard(dashboardFrame_.uid)
            }
        }

        Text {
            id: dashboardActionDown_
            objectName: "dashboardActionDown_"
            anchors.right: dashboardHeader_.right
            anchors.rightMargin: 4 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: dashboardHeader_.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            text: qsTr("Down")
            font: dashboardFrame_.actionLabelFont
            color: "white"
            renderType: XATheme.uiFeatureRenderStyle
            visible: dashboardHeader_.displayActions

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.moveDashboardProjectDown(dashboardFrame_.uid)
            }
        }

        Text {
            id: dashboardActionUp_
            objectName: "dashboardActionUp_"
            anchors.right: dashboardActionDown_.left
            anchors.rightMargin: 12 * dashboardFrame_.pixelScaleFactor
            anchors.bottom: dashboardHeader_.bottom
            anchors.bottomMargin: 4 * dashboardFrame_.pixelScaleFactor
            text: qsTr("Up")
            font: dashboardFrame_.actionLabelFont
            color: "white"
            renderType: XATheme.uiFeatureRenderStyle
            visible: dashboardHeader_.displayActions

            MouseArea {
                anchors.fill: parent
                onClicked: QtHandler.moveDashboardProjectUp(dashboardFrame_.uid)
            }
        }
    }

    Item {
        id: dashboardContent_
        objectName: "dashboardContent_"
        anchors.top: dashboardHeader_.bottom
        anchors.bottom: dashboardFrame_.bottom
        anchors.left: dashboardFrame_.left
        anchors.right: dashboardFrame_.right
        anchors.margins: 1 * dashboardFrame_.pixelScaleFactor
    }
}
