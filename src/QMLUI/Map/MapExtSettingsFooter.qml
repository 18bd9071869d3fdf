import QtQuick 2.15
import com.brindlewax.XATheme 1.0
import "../Inspector"

// The fixed footer of a settings panel: the colour marker row over the traffic light row. The
// panel writes the choices; the marker also reports the values a fill sets.
Rectangle {
    id: footer

    property real pixelScaleFactor: 1.0
    property font buttonFont: XATheme.lightFont(11 * pixelScaleFactor)
    property color divisionLineColor: "#c8c7cc"
    property alias markerRow: markerRow
    property alias trafficLightRow: trafficLightRow
    property alias markerPicker: markerPicker
    property alias trafficLightPicker: trafficLightPicker

    signal colorTriggered(int newColor)
    signal statusTriggered(int newStatus)

    height: 72 * pixelScaleFactor
    color: "#e8e8e8"

    Rectangle {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1 * footer.pixelScaleFactor
        color: footer.divisionLineColor
    }

    Rectangle {
        id: markerRow
        objectName: "extInspectorMarkerColor"
        anchors.top: parent.top
        anchors.topMargin: 1 * footer.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        height: 36 * footer.pixelScaleFactor
        color: "#ebebeb"

        AIActionDetailsColorInput {
            id: markerPicker
            objectName: "extInspectorMarkerColorPicker"
            anchors.top: parent.top
            anchors.topMargin: 8 * footer.pixelScaleFactor
            anchors.left: parent.left
            anchors.right: parent.right
            height: 20 * footer.pixelScaleFactor
            isEditable: true
            pixelScaleFactor: footer.pixelScaleFactor
            onTriggered: footer.colorTriggered(newColor)
        }
    }

    Rectangle {
        objectName: "extInspectorFooterRule"
        anchors.top: markerRow.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1 * footer.pixelScaleFactor
        color: footer.divisionLineColor
    }

    Rectangle {
        id: trafficLightRow
        objectName: "extInspectorTrafficLight"
        anchors.top: markerRow.bottom
        anchors.topMargin: 1 * footer.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        height: 36 * footer.pixelScaleFactor
        color: "transparent"

        MapExtInspectorTrafficLightPicker {
            id: trafficLightPicker
            objectName: "extInspectorTrafficLightPicker"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 1 * footer.pixelScaleFactor
            pixelScaleFactor: footer.pixelScaleFactor
            buttonFont: footer.buttonFont
            onTriggered: footer.statusTriggered(newStatus)
        }
    }
}
