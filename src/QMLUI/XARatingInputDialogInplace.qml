import QtQuick 2.8
import com.brindlewax.XATheme 1.0

Item {
    id: dialog

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property string title: ""
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string replyValue: ""
    property string detailedText: ""
    property string reviewText: ""
    property string reviewValue: ""
    property int initialRating: 0
    property int currentRating: 0
    property bool forkRateOnAppStore: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.processRatingForkOnAppStore(currentRating) : false
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: !forkRateOnAppStore ? qsTr("Rate") : XATheme.platformOS === "winrt" ? qsTr("Rate on Store") : qsTr("Rate on AppStore")

    signal accepted()
    signal rejected()
    signal help()
    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

    visible: false

    onInitialRatingChanged: currentRating = initialRating
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onHelp: infoButtonClicked()

    function open() {
        visible = true
        panel_.focusInput()
    }
    function close() {
        visible = false
    }

    XADialogPanel {
        id: panel_
        anchors.fill: parent
        overlay: true
        dialog: dialog
        kind: "rating"
        fieldsEnabled: dialog.visible && dialog.currentRating > 0
        onConfirmPressed: dialog.accepted()
        onCancelPressed: dialog.rejected()
        onInfoPressed: dialog.help()
    }
}
