import QtQuick 2.8

// Progress in steps of ten: eleven segments for 0 % to 100 %. A click writes value; the host
// follows its change notification.
Item {
    id: component

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool darkBackgroundStyle: false
    property color baseColor: darkBackgroundStyle ? "#30ffffff" : "#30000000"
    property int value: 0
    property color markerActiveColor: "blue"
    property color markerActiveBorderColor: darkBackgroundStyle ? "white" : "black"
    property int adjustedValue_: Math.floor(value / 10)
    property int segWidth_: width / 11
    property int segmentRadius: 0

    width: 180 * pixelScaleFactor
    height: 32 * pixelScaleFactor

    Rectangle {
        id: background_
        anchors.fill: parent
        color: "transparent"

        Row {
            anchors.fill: parent
            spacing: 0

            Repeater {
                model: 11

                Item {
                    objectName: "segmentSlot" + index
                    width: component.segWidth_
                    height: component.height

                    Rectangle {
                        objectName: "segment" + index
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 3 * component.pixelScaleFactor
                        anchors.rightMargin: 3 * component.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        height: 22 * component.pixelScaleFactor
                        radius: component.segmentRadius
                        color: component.adjustedValue_ !== 0 && index <= component.adjustedValue_
                               ? component.markerActiveColor : component.baseColor
                        border.width: index >= component.adjustedValue_ ? 1 : 0
                        border.color: index === component.adjustedValue_ ? component.markerActiveBorderColor
                                                                          : "#20000000"
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: component.value = index * 10
                    }
                }
            }
        }
    }
}
