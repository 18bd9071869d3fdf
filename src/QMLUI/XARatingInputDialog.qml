import QtQuick 2.8
import QtQuick.Dialogs 1.2
import com.brindlewax.XATheme 1.0

Dialog {
    id: dialog

    property real pixelScaleFactor: 1
    property bool wideDisplaySize: false
    property int _globalFontRenderType: 0
    property string text: ""
    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string detailedText: ""
    property string reviewText: ""
    property string reviewValue: ""
    property string replyValue: ""
    property int initialRating: 0
    property int currentRating: 0
    property bool forkRateOnAppStore: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.processRatingForkOnAppStore(currentRating) : false
    property string infoButtonLabel: typeof QtHandler !== "undefined" && QtHandler && QtHandler.processRatingLinkAppStore() ? qsTr("AppStore") : ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: !forkRateOnAppStore ? qsTr("Rate") : XATheme.platformOS === "winrt" ? qsTr("Rate on Store") : qsTr("Rate on AppStore")

    signal confirmButtonClicked()
    signal cancelButtonClicked()
    signal infoButtonClicked()

    visible: false
    width: panel_.implicitWidth
    height: panel_.implicitHeight

    onInitialRatingChanged: currentRating = initialRating
    onAccepted: confirmButtonClicked()
    onRejected: cancelButtonClicked()
    onVisibleChanged: if (visible) panel_.focusInput()

    contentItem: XADialogPanel {
        id: panel_
        dialog: dialog
        kind: "rating"
        onConfirmPressed: dialog.accept()
        onCancelPressed: dialog.reject()
        onInfoPressed: dialog.infoButtonClicked()
    }
}
