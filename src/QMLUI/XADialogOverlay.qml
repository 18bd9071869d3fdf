import QtQuick 2.15

// An in-place modal dialog of the main window: dims the window and swallows its input while
// open. Title, texts and up to three buttons (info, cancel, confirm); Return or Enter confirms,
// Escape or Back cancels. The text-input and rating kinds add their fields.
FocusScope {
    id: dialog

    property string kind: "message"
    property real pixelScaleFactor: 1

    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: ""
    property string cancelButtonLabel: ""
    property string confirmButtonLabel: ""

    property string inputValue: ""

    property string informativeTextForLocalReview: ""
    property string informativeTextForAppStoreReview: ""
    property string replyText: ""
    property string replyValue: ""
    property string reviewText: ""
    property string reviewValue: ""
    property int initialRating: 0
    property int currentRating: 0
    property bool forkRateOnAppStore: false

    signal accepted()
    signal rejected()
    signal help()

    anchors.fill: parent
    visible: false
    z: 1000

    function open() {
        if (kind === "input")
            input_.text = inputValue
        if (kind === "rating") {
            currentRating = initialRating
            reviewValue = reviewText
            review_.text = reviewText
        }
        visible = true
        if (kind === "input")
            input_.forceActiveFocus()
        else
            dialog.forceActiveFocus()
    }
    function close() { visible = false }
    function accept() { close(); accepted() }
    function reject() { close(); rejected() }
    function requestHelp() { close(); help() }

    Keys.onReturnPressed: accept()
    Keys.onEnterPressed: accept()
    Keys.onEscapePressed: reject()
    Keys.onBackPressed: reject()

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
            onWheel: wheel.accepted = true
        }
    }

    Rectangle {
        id: panel_
        anchors.centerIn: parent
        width: Math.min(parent.width - 40 * dialog.pixelScaleFactor, 460 * dialog.pixelScaleFactor)
        height: content_.implicitHeight + 32 * dialog.pixelScaleFactor
        radius: 4 * dialog.pixelScaleFactor
        color: "white"
        border.color: "#a0a0a0"

        Column {
            id: content_
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16 * dialog.pixelScaleFactor
            spacing: 10 * dialog.pixelScaleFactor

            Text {
                width: parent.width
                text: dialog.title
                visible: text.length > 0
                font.pixelSize: 17 * dialog.pixelScaleFactor
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: dialog.text
                visible: text.length > 0 && text !== dialog.title
                font.pixelSize: 14 * dialog.pixelScaleFactor
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: dialog.kind === "rating" ? dialog.informativeTextForLocalReview : dialog.informativeText
                visible: text.length > 0
                font.pixelSize: 13 * dialog.pixelScaleFactor
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: dialog.detailedText
                visible: text.length > 0
                color: "#606060"
                font.pixelSize: 12 * dialog.pixelScaleFactor
                wrapMode: Text.Wrap
            }

            Rectangle {
                visible: dialog.kind === "input"
                width: parent.width
                height: 28 * dialog.pixelScaleFactor
                border.color: "#a0a0a0"
                TextInput {
                    id: input_
                    objectName: "dialogInput"
                    anchors.fill: parent
                    anchors.margins: 5 * dialog.pixelScaleFactor
                    font.pixelSize: 13 * dialog.pixelScaleFactor
                    clip: true
                    onTextChanged: dialog.inputValue = text
                    Keys.onReturnPressed: dialog.accept()
                    Keys.onEnterPressed: dialog.accept()
                    Keys.onEscapePressed: dialog.reject()
                }
            }

            Row {
                visible: dialog.kind === "rating"
                spacing: 4 * dialog.pixelScaleFactor
                Repeater {
                    model: 5
                    Text {
                        text: index < dialog.currentRating ? "\u2605" : "\u2606"
                        font.pixelSize: 24 * dialog.pixelScaleFactor
                        color: "#2146a7"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: dialog.currentRating = index + 1
                        }
                    }
                }
            }
            Rectangle {
                visible: dialog.kind === "rating"
                width: parent.width
                height: 60 * dialog.pixelScaleFactor
                border.color: "#a0a0a0"
                TextEdit {
                    id: review_
                    anchors.fill: parent
                    anchors.margins: 5 * dialog.pixelScaleFactor
                    font.pixelSize: 13 * dialog.pixelScaleFactor
                    wrapMode: TextEdit.Wrap
                    onTextChanged: dialog.reviewValue = text
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 8 * dialog.pixelScaleFactor
                XADialogButton {
                    objectName: "dialogInfoButton"
                    label: dialog.infoButtonLabel
                    pixelScaleFactor: dialog.pixelScaleFactor
                    onClicked: dialog.requestHelp()
                }
                XADialogButton {
                    objectName: "dialogCancelButton"
                    label: dialog.cancelButtonLabel
                    pixelScaleFactor: dialog.pixelScaleFactor
                    onClicked: dialog.reject()
                }
                XADialogButton {
                    objectName: "dialogConfirmButton"
                    label: dialog.confirmButtonLabel
                    isDefault: true
                    pixelScaleFactor: dialog.pixelScaleFactor
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
