import QtQuick 2.8
import com.brindlewax.XAPopOverItem 1.0

// The bubble of a stand-alone pop-over, filling its parent. Items declared inside it lie in its
// content area, which keeps clear of the handle while one is shown: 8 units on the top or bottom,
// 16 on the left or right, always on the handle's own side.
XAPopOverItem {
    id: frame

    // The length of one unit (the pop-over's scale factor, 1 for plain pixels).
    property real unit: 1.0
    default property alias contentData: contentArea.data

    anchors.fill: parent

    Item {
        id: contentArea
        objectName: "popOverContent"
        anchors.fill: parent
        anchors.topMargin: frame.showHandle && frame.direction === 1 ? 8 * frame.unit : 0
        anchors.bottomMargin: frame.showHandle && frame.direction === 2 ? 8 * frame.unit : 0
        anchors.leftMargin: frame.showHandle && frame.direction === 3 ? 16 * frame.unit : 0
        anchors.rightMargin: frame.showHandle && frame.direction === 4 ? 16 * frame.unit : 0
    }
}
