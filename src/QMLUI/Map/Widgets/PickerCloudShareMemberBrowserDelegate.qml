import QtQuick 2.15

// One member of the shared list in the share pop-over: status, name, e-mail and member type. The
// current row offers Delete, which asks inside the row and then removes the member through the
// account handler.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false

    // The row's values; a role the model lacks reads as empty.
    readonly property string rowStatus: typeof status !== "undefined" && status !== null ? String(status) : ""
    readonly property string rowName: typeof name !== "undefined" && name !== null ? String(name) : ""
    readonly property string rowEmail: typeof email !== "undefined" && email !== null ? String(email) : ""
    readonly property var rowMemberType: typeof membertype !== "undefined" ? membertype : undefined
    readonly property string rowUID: typeof uid !== "undefined" && uid !== null ? String(uid) : ""

    // Follows the view's current row; a row that stops being current also stops asking.
    GridView.onIsCurrentItemChanged: {
        selection = GridView.isCurrentItem
        if (!selection)
            displayDeleteConfirmation = false
    }

    PickerCloudRowFrame {
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        status: memberBrowserDelegateItem.rowStatus
        firstLine: memberBrowserDelegateItem.rowName
        secondLine: memberBrowserDelegateItem.rowEmail
        secondLineVisible: !memberBrowserDelegateItem.displayDeleteConfirmation
        onRowClicked: {
            memberList.currentIndex = index
            memberBrowserDelegateItem.selection = true
        }
    }

    PickerCloudRowRole {
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        // Loose comparison: "0" and the empty text count as 0; anything else is a project manager.
        text: memberBrowserDelegateItem.rowMemberType == 0 ? qsTr("TM") : qsTr("PM")
        textVisible: !memberBrowserDelegateItem.displayDeleteConfirmation
    }

    PickerCloudRowSideButton {
        objectName: "deleteButton"
        slot: 0
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        normalColor: "#feff0000"
        text: qsTr("Delete")
        visible: memberBrowserDelegateItem.selection && !memberBrowserDelegateItem.displayDeleteConfirmation
        onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = true
    }

    PickerCloudRowConfirmation {
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        confirmText: qsTr("Confirm Delete")
        cancelText: qsTr("Cancel")
        visible: memberBrowserDelegateItem.displayDeleteConfirmation
        onConfirmed: {
            QtCloudLoginHandler.removeMember(memberBrowserDelegateItem.rowUID)
            memberBrowserDelegateItem.displayDeleteConfirmation = false
        }
        onCanceled: memberBrowserDelegateItem.displayDeleteConfirmation = false
    }
}
