import QtQuick 2.15

// One invitation to a shared project in the account pop-over: status, name, who invited, the member
// type and the answers. Accept and decline act at once; remove asks inside the row first. The row
// only reports: its host hands the answers to the account handler.
Item {
    id: memberBrowserDelegateItem

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool selection: GridView.isCurrentItem
    property bool displayDeleteConfirmation: false
    property int _globalFontRenderType: Text.NativeRendering

    signal clicked()
    signal acceptInvitation(string aisyncmembers_uid, string targetdbname)
    signal declineInvitation(string aisyncmembers_uid, string targetdbname)
    signal removeInvitation(string aisyncmembers_uid, string targetdbname)

    // The row's values; a role the model lacks reads as empty (the member type as none).
    readonly property string rowStatus: typeof status !== "undefined" && status !== null ? String(status) : ""
    readonly property string rowName: typeof name !== "undefined" && name !== null ? String(name) : ""
    readonly property string rowInvitedBy: typeof invitedby !== "undefined" && invitedby !== null ? String(invitedby) : ""
    readonly property var rowMemberType: typeof membertype !== "undefined" ? membertype : undefined
    readonly property string rowMemberUID: typeof aisyncmembers_uid !== "undefined" && aisyncmembers_uid !== null
                                           ? String(aisyncmembers_uid) : ""
    readonly property string rowTargetDBName: typeof targetdbname !== "undefined" && targetdbname !== null
                                              ? String(targetdbname) : ""
    readonly property bool answered: rowStatus === "ACCEPTED" || rowStatus === "DECLINED"

    // An answer names the invitation by its member record and the owner's database.
    function report(answer) {
        answer(rowMemberUID, rowTargetDBName)
    }

    // The view sets the attached flag; the row follows it also after the host wrote selection.
    GridView.onIsCurrentItemChanged: selection = GridView.isCurrentItem
    // An invitation the service already counts as verified only waits to be removed.
    Component.onCompleted: displayDeleteConfirmation = rowStatus === "VERIFIED"

    PickerCloudRowFrame {
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType
        status: memberBrowserDelegateItem.rowStatus
        firstLine: memberBrowserDelegateItem.rowName
        secondLine: memberBrowserDelegateItem.rowInvitedBy
        secondLineVisible: !memberBrowserDelegateItem.displayDeleteConfirmation
        onRowClicked: memberBrowserDelegateItem.clicked()
    }

    PickerCloudRowRole {
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType
        // Loose comparisons: "0", "1" and the empty text count as numbers.
        text: memberBrowserDelegateItem.rowMemberType == 0 ? qsTr("TM")
              : memberBrowserDelegateItem.rowMemberType == 1 ? qsTr("PM") : ""
        textVisible: !memberBrowserDelegateItem.displayDeleteConfirmation
    }

    PickerCloudRowSideButton {
        objectName: "acceptButton"
        slot: 1
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType
        normalColor: "#00a93c"
        pressHighlight: true
        text: qsTr("Accept")
        visible: memberBrowserDelegateItem.rowStatus === "UNVERIFIED"
        onClicked: memberBrowserDelegateItem.report(memberBrowserDelegateItem.acceptInvitation)
    }

    PickerCloudRowSideButton {
        objectName: "declineButton"
        slot: 0
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType
        normalColor: "#d70000"
        pressHighlight: true
        text: qsTr("Decline")
        visible: memberBrowserDelegateItem.rowStatus === "UNVERIFIED"
        onClicked: memberBrowserDelegateItem.report(memberBrowserDelegateItem.declineInvitation)
    }

    PickerCloudRowSideButton {
        objectName: "deleteButton"
        slot: 0
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType
        normalColor: "#4886DF"
        pressHighlight: true
        text: qsTr("Remove")
        visible: memberBrowserDelegateItem.answered && !memberBrowserDelegateItem.displayDeleteConfirmation
        onClicked: memberBrowserDelegateItem.displayDeleteConfirmation = true
    }

    PickerCloudRowConfirmation {
        pixelScaleFactor: memberBrowserDelegateItem.pixelScaleFactor
        renderType: memberBrowserDelegateItem._globalFontRenderType
        pressHighlight: true
        confirmText: qsTr("Confirm Remove")
        cancelText: qsTr("Cancel")
        visible: memberBrowserDelegateItem.displayDeleteConfirmation
        onConfirmed: {
            memberBrowserDelegateItem.report(memberBrowserDelegateItem.removeInvitation)
            memberBrowserDelegateItem.displayDeleteConfirmation = false
        }
        onCanceled: memberBrowserDelegateItem.displayDeleteConfirmation = false
    }
}
