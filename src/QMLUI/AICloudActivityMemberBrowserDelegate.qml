import QtQuick 2.8
import "Map/Widgets"

// One invitation of the cloud activity list: status, project name, who invited and the member
// type, with accept and decline while it is open and a remove, asked inside the row, once it is
// answered. The row answers through QtHandler with the invitation's member uid and database name,
// and a click on it makes it the current row of memberList, the list that shows it.
Item {
    id: memberBrowserDelegateItem

    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false
    property bool displayVerify: false
    property int _globalFontRenderType: Text.NativeRendering

    // The row's values; a role the model lacks reads as empty.
    readonly property string rowStatus: typeof status !== "undefined" && status !== null ? String(status) : ""
    readonly property string rowName: typeof name !== "undefined" && name !== null ? String(name) : ""
    readonly property string rowInvitedBy: typeof invitedby !== "undefined" && invitedby !== null ? String(invitedby) : ""
    readonly property var rowMemberType: typeof membertype !== "undefined" ? membertype : undefined
    readonly property string rowMemberUID: typeof aisyncmembers_uid !== "undefined" && aisyncmembers_uid !== null
                                           ? String(aisyncmembers_uid) : ""
    readonly property string rowTargetDBName: typeof targetdbname !== "undefined" && targetdbname !== null
                                              ? String(targetdbname) : ""

    GridView.onIsCurrentItemChanged: selection = GridView.isCurrentItem
    // Every row opens in its normal state; a verified invitation offers no answer.
    Component.onCompleted: {
        displayDeleteConfirmation = false
        displayVerify = true
    }

    PickerCloudRowFrame {
        renderType: memberBrowserDelegateItem._globalFontRenderType
        status: memberBrowserDelegateItem.rowStatus
        firstLine: memberBrowserDelegateItem.rowName
        secondLine: memberBrowserDelegateItem.rowInvitedBy
        secondLineVisible: !memberBrowserDelegateItem.displayDeleteConfirmation
        onRowClicked: {
            memberList.currentIndex = index
            memberBrowserDelegateItem.selection = true
        }
    }

    PickerCloudRowRole {
        renderType: memberBrowserDelegateItem._globalFontRenderType
        // Loose comparisons: the texts "0" and "1" count as the numbers.
        text: memberBrowserDelegateItem.rowMemberType == 0 ? qsTr("TM")
              : memberBrowserDelegateItem.rowMemberType == 1 ? qsTr("PM") : ""
        textVisible: !memberBrowserDelegateItem.displayDeleteConfirmation
    }

    PickerCloudRowSideButton {
        objectName: "acceptButton"
        slot: 1
        renderType: memberBrowserDelegateItem._globalFontRenderType
        normalColor: "#00a93c"
        text: qsTr("Accept")
        visible: memberBrowserDelegateItem.rowStatus === "UNVERIFIED"
        onClicked: QtHandler.acceptInvitation(memberBrowserDelegateItem.rowMemberUID,
                                              memberBrowserDelegateItem.rowTargetDBName)
    }

    PickerCloudRowSideButton {
        objectName: "declineButton"
        slot: 0
        renderType: memberBrowserDelegateItem._globalFontRenderType
        normalColor: "#d70000"
        text: qsTr("Decline")
        visible: memberBrowserDelegateItem.rowStatus === "UNVERIFIED"
        onClicked: QtHandler.declineInvitation(memberBrowserDelegateItem.rowMemberUID,
                                               memberBrowserDelegateItem.rowTargetDBName)
    }

    PickerCloudRowSideButton {
        objectName: "deleteButton"
        slot: 0
        renderType: memberBrowserDelegateItem._globalFontRenderType
        normalColor: "#4886DF"
        text: qsTr("Remove")
        visible: (memberBrowserDelegateItem.rowStatus === "ACCEPTED" || memberBrowserDelegateItem.rowStatus === "DECLINED")
                 && !memberBrowserDelegateItem.displayDeleteConfirmation
        onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = true
    }

    PickerCloudRowConfirmation {
        renderType: memberBrowserDelegateItem._globalFontRenderType
        confirmText: qsTr("Confirm Remove")
        cancelText: qsTr("Cancel")
        visible: memberBrowserDelegateItem.displayDeleteConfirmation
        onConfirmed: {
            QtHandler.removeInvitation(memberBrowserDelegateItem.rowMemberUID, memberBrowserDelegateItem.rowTargetDBName)
            memberBrowserDelegateItem.displayDeleteConfirmation = false
        }
        onCanceled: memberBrowserDelegateItem.displayDeleteConfirmation = false
    }
}
