import QtQuick 2.15

// One entry of the recent task activity in the account pop-over: the task's name, the kind of
// change at the left and its local time at the right. No buttons.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool selection: GridView.isCurrentItem
    property int _globalFontRenderType: Text.NativeRendering

    signal clicked()

    GridView.onIsCurrentItemChanged: selection = GridView.isCurrentItem

    PickerCloudRowFrame {
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType
        rightInset: 1 * memberBrowserDelegateItem.pixelScaleFactor
        firstLine: typeof taskname !== "undefined" && taskname !== null ? String(taskname) : ""
        secondLineName: "memberChangeType"
        secondLine: typeof changetype !== "undefined" && changetype !== null ? String(changetype) : ""
        secondLineRight: typeof dts !== "undefined" && dts !== null ? String(dts) : ""
        onRowClicked: memberBrowserDelegateItem.clicked()
    }
}
