import QtQuick 2.15

// A row button at the right end of a cloud list row, the row's height less its separator: slot 0
// at the edge, slot 1 just left of it.
PickerCloudRowButton {
    property int slot: 0

    anchors.right: parent.right
    anchors.rightMargin: (slot === 0 ? 1 : 63) * pixelScaleFactor
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 1 * pixelScaleFactor
    width: 62 * pixelScaleFactor
}
