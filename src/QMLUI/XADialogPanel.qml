import QtQuick 2.15
import "imports/XAComponents.2" as XA

// The body the dialogs share until each has its own: heading, informative text, the kind's fields
// (input line; stars, review and reply) and up to three buttons. It reads and writes the values
// of the dialog it shows; in overlay mode it also dims the window and swallows its input.
FocusScope {
    id: panel

    property var dialog: null
    property string kind: "message"
    property bool overlay: false
    property real pixelScaleFactor: dialog ? dialog.pixelScaleFactor : 1
    property bool fieldsEnabled: true

    signal confirmPressed()
    signal cancelPressed()
    signal infoPressed()

    readonly property real s: pixelScaleFactor
    readonly property string informativeShown: !dialog ? ""
        : kind !== "rating" ? dialog.informativeText
        : dialog.forkRateOnAppStore ? dialog.informativeTextForAppStoreReview : dialog.informativeTextForLocalReview

    implicitWidth: card_.width
    implicitHeight: card_.height

    function focusInput() {
        if (kind === "input")
            input_.forceActiveFocus()
        else
            panel.forceActiveFocus()
    }

    Keys.onReturnPressed: confirmPressed()
    Keys.onEnterPressed: confirmPressed()
    Keys.onEscapePressed: cancelPressed()
    Keys.onBackPressed: cancelPressed()

    Rectangle {
        anchors.fill: parent
        visible: panel.overlay
        color: "#99000000"
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: card_
        anchors.centerIn: panel.overlay ? parent : undefined
        width: (panel.dialog && panel.dialog.wideDisplaySize ? 440 : 320) * panel.s
        height: content_.implicitHeight + 40 * panel.s
        color: "white"
        radius: panel.overlay ? 6 * panel.s : 0
        border.color: panel.overlay ? "#c9ced6" : "transparent"

        Column {
            id: content_
            x: 20 * panel.s
            y: 20 * panel.s
            width: parent.width - 40 * panel.s
            spacing: 10 * panel.s

            Text {
                objectName: "dialogHeading"
                width: parent.width
                text: panel.dialog ? panel.dialog.text : ""
                textFormat: Text.PlainText
                visible: text.length > 0
                color: "#2b2f36"
                font.family: "Segoe UI Semilight"
                font.pixelSize: 17 * panel.s
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "dialogInformativeText"
                width: parent.width
                text: panel.informativeShown
                textFormat: Text.PlainText
                visible: text.length > 0
                color: "#5b626d"
                font.family: "Segoe UI"
                font.pixelSize: 13 * panel.s
                wrapMode: Text.Wrap
            }

            Rectangle {
                visible: panel.kind === "input"
                width: parent.width
                height: 30 * panel.s
                radius: 3 * panel.s
                border.color: input_.activeFocus ? "#1370d9" : "#c9ced6"
                TextInput {
                    id: input_
                    objectName: "dialogInput"
                    anchors.fill: parent
                    anchors.leftMargin: 8 * panel.s
                    anchors.rightMargin: 8 * panel.s
                    verticalAlignment: TextInput.AlignVCenter
                    text: panel.dialog && panel.kind === "input" ? panel.dialog.inputValue : ""
                    color: "#2b2f36"
                    selectByMouse: true
                    clip: true
                    font.family: "Segoe UI"
                    font.pixelSize: 13 * panel.s
                    onTextEdited: panel.dialog.inputValue = text
                    Keys.onReturnPressed: panel.confirmPressed()
                    Keys.onEnterPressed: panel.confirmPressed()
                    Keys.onEscapePressed: panel.cancelPressed()
                }
            }

            Row {
                visible: panel.kind === "rating"
                spacing: 6 * panel.s
                Repeater {
                    model: 5
                    Text {
                        objectName: "dialogStar" + (index + 1)
                        text: index < (panel.dialog ? panel.dialog.currentRating : 0) ? "\u2605" : "\u2606"
                        color: "#f0a020"
                        font.pixelSize: 26 * panel.s
                        MouseArea {
                            anchors.fill: parent
                            onClicked: panel.dialog.currentRating = index + 1
                        }
                    }
                }
            }
            Text {
                visible: panel.kind === "rating" && text.length > 0
                width: parent.width
                text: panel.dialog && panel.kind === "rating" ? panel.dialog.reviewText : ""
                textFormat: Text.PlainText
                color: "#5b626d"
                font.family: "Segoe UI"
                font.pixelSize: 12 * panel.s
                wrapMode: Text.Wrap
            }
            Rectangle {
                visible: panel.kind === "rating"
                width: parent.width
                height: 64 * panel.s
                radius: 3 * panel.s
                border.color: review_.activeFocus ? "#1370d9" : "#c9ced6"
                opacity: panel.fieldsEnabled ? 1 : 0.5
                TextEdit {
                    id: review_
                    objectName: "dialogReview"
                    anchors.fill: parent
                    anchors.margins: 6 * panel.s
                    enabled: panel.fieldsEnabled
                    text: panel.dialog && panel.kind === "rating" ? panel.dialog.reviewValue : ""
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    color: "#2b2f36"
                    clip: true
                    font.family: "Segoe UI"
                    font.pixelSize: 13 * panel.s
                    onTextChanged: if (panel.dialog && panel.kind === "rating") panel.dialog.reviewValue = text
                }
            }
            Text {
                visible: panel.kind === "rating" && text.length > 0
                width: parent.width
                text: panel.dialog && panel.kind === "rating" ? panel.dialog.replyText : ""
                textFormat: Text.PlainText
                color: "#5b626d"
                font.family: "Segoe UI"
                font.pixelSize: 12 * panel.s
                wrapMode: Text.Wrap
            }
            Rectangle {
                visible: panel.kind === "rating"
                width: parent.width
                height: 30 * panel.s
                radius: 3 * panel.s
                border.color: reply_.activeFocus ? "#1370d9" : "#c9ced6"
                opacity: panel.fieldsEnabled ? 1 : 0.5
                TextInput {
                    id: reply_
                    objectName: "dialogReply"
                    anchors.fill: parent
                    anchors.leftMargin: 8 * panel.s
                    anchors.rightMargin: 8 * panel.s
                    verticalAlignment: TextInput.AlignVCenter
                    enabled: panel.fieldsEnabled
                    text: panel.dialog && panel.kind === "rating" ? panel.dialog.replyValue : ""
                    color: "#2b2f36"
                    clip: true
                    font.family: "Segoe UI"
                    font.pixelSize: 13 * panel.s
                    onTextEdited: panel.dialog.replyValue = text
                }
            }

            Item {
                width: parent.width
                height: 10 * panel.s
            }
            Row {
                anchors.right: parent.right
                spacing: 8 * panel.s
                XA.XADialogButton {
                    objectName: "dialogInfoButton"
                    text: panel.dialog ? panel.dialog.infoButtonLabel : ""
                    visible: text.length > 0
                    pixelScaleFactor: panel.s
                    wideDisplaySize: panel.dialog ? panel.dialog.wideDisplaySize : false
                    width: implicitWidth
                    onClicked: panel.infoPressed()
                }
                XA.XADialogButton {
                    objectName: "dialogCancelButton"
                    text: panel.dialog ? panel.dialog.cancelButtonLabel : ""
                    visible: text.length > 0
                    pixelScaleFactor: panel.s
                    wideDisplaySize: panel.dialog ? panel.dialog.wideDisplaySize : false
                    width: implicitWidth
                    onClicked: panel.cancelPressed()
                }
                XA.XADialogButton {
                    objectName: "dialogConfirmButton"
                    text: panel.dialog ? panel.dialog.confirmButtonLabel : ""
                    visible: text.length > 0
                    isDefault: true
                    pixelScaleFactor: panel.s
                    wideDisplaySize: panel.dialog ? panel.dialog.wideDisplaySize : false
                    width: implicitWidth
                    onClicked: panel.confirmPressed()
                }
            }
        }
    }
}
