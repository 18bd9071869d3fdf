import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "imports/XAComponents.2"

// The text-input dialog drawn inside the window on the roots of the other platforms: the in-window
// message card with an input line between message and explanation, placed in the upper part of the
// window. It only emits its answers; the root closes it and reads inputValue for the bridge.
FocusScope {
    id: messageTextInputDialog_

    readonly property string os_: XATheme.platformOS

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property bool editMode: false
    property alias inputValue: dialogInput.text
    property string infoButtonLabel: ""
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: editMode ? qsTr("Update") : qsTr("Create")
    property color divisionLineColor: buttonBarStyle === 1 ? "#d9d9dd" : "#353535"
    property font titleFont
    property font infoFont
    property font buttonFont
    property int titleFontSize: [17, 13, 11, 13, 15][buttonBarStyle - 1] * pixelScaleFactor
    property int infoFontSize: [15, 13, 11, 13, 13][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonFontSize: [17, 13, 11, 13, 13][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonHeight: [43, 48, 26, 26, 30][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonBarHeight: [43, 42, 36, 36, 32][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonBarStyle: {
        switch (os_) {
        case "ios": return 1
        case "android": return 2
        case "osx": return 4
        case "winrt": return 5
        default: return 3
        }
    }

    readonly property int innerMargin_: (buttonBarStyle === 1 ? 0 : 8) * pixelScaleFactor
    readonly property int cardRadius_: buttonBarStyle === 1 ? 13 * pixelScaleFactor : 0

    signal rejected()
    signal accepted()
    signal help()
    // Declared for the hosts; the dialog itself answers through the three above.
    signal cancelButtonClicked()
    signal confirmButtonClicked()
    signal infoButtonClicked()

    visible: false

    function open() {
        visible = true
    }

    function close() {
        visible = false
    }

    function loadFonts() {
        infoFont = XATheme.lightFont(infoFontSize)
        if (os_ === "winrt") {
            titleFont = XATheme.lightFont(titleFontSize)
            buttonFont = XATheme.lightFont(buttonFontSize)
        } else {
            titleFont = XATheme.regularFont(titleFontSize)
            buttonFont = XATheme.regularFont(buttonFontSize)
        }
    }

    onVisibleChanged: {
        console.debug("SHOW DIALOG onVisibleChanged with pixelScaleFactor " + pixelScaleFactor)
        if (visible) {
            loadFonts()
            dialogInput.forceActiveFocus()
        }
        console.debug("SHOW DIALOG onVisibleChanged.")
    }

    Rectangle {
        id: backgroundFiller_
        objectName: "backgroundFiller_"
        anchors.fill: parent
        color: "#42000000"
        focus: true
    }

    MouseArea {
        objectName: "inputBlocker_"
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            console.debug("XATextInputDialogInplace responder chain blocker")
            mouse.accepted = true
        }
        onClicked: {
            console.debug("XATextInputDialogInplace responder chain blocker")
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"
        // In the upper part of the window, never closer than 42 to its top.
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: {
            var h = height
            var margin = messageTextInputDialog_.height / 2 > h
                         ? (messageTextInputDialog_.height - 320 * messageTextInputDialog_.pixelScaleFactor - h) / 2 : 0
            return Math.max(margin, 42 * messageTextInputDialog_.pixelScaleFactor)
        }
        implicitWidth: (messageTextInputDialog_.wideDisplaySize ? 460 : 320) * messageTextInputDialog_.pixelScaleFactor
        implicitHeight: dialogTitleLabel.implicitHeight + dialogTitleLabel.anchors.topMargin
                        + dialogInputFrame.height + dialogInputFrame.anchors.topMargin
                        + dialogInformationLabel.implicitHeight + dialogInformationLabel.anchors.topMargin
                        + 12 * messageTextInputDialog_.pixelScaleFactor + 8 * messageTextInputDialog_.pixelScaleFactor
                        + (messageTextInputDialog_.os_ === "winrt" ? 2 * messageTextInputDialog_.innerMargin_ : 0)
                        + buttonBar.height
        width: implicitWidth
        height: implicitHeight
        color: messageTextInputDialog_.os_ === "ios" ? "#f8f8f8"
             : messageTextInputDialog_.os_ === "android" || messageTextInputDialog_.os_ === "winrt" ? "white" : "transparent"
        radius: messageTextInputDialog_.cardRadius_

        Keys.enabled: true
        Keys.onReturnPressed: {
            console.debug("XATextInputDialogInplace Keys.onReturnPressed")
            messageTextInputDialog_.accepted()
        }
        Keys.onEnterPressed: {
            console.debug("XATextInputDialogInplace Keys.onEnterPressed")
            messageTextInputDialog_.accepted()
        }
        Keys.onEscapePressed: messageTextInputDialog_.rejected()
        Keys.onBackPressed: messageTextInputDialog_.rejected()

        Rectangle {
            id: dialogContentInnerFrame_
            objectName: "dialogContentInnerFrame_"
            anchors.fill: parent
            anchors.margins: messageTextInputDialog_.innerMargin_
            color: "transparent"
            clip: true

            Text {
                id: dialogTitleLabel
                objectName: "dialogTitleLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12 * messageTextInputDialog_.pixelScaleFactor
                text: messageTextInputDialog_.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: messageTextInputDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
                font: messageTextInputDialog_.titleFont
            }

            Rectangle {
                id: dialogInputFrame
                objectName: "dialogInputFrame"
                anchors.left: parent.left
                anchors.leftMargin: 12 * messageTextInputDialog_.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 12 * messageTextInputDialog_.pixelScaleFactor
                anchors.top: dialogTitleLabel.bottom
                anchors.topMargin: 12 * messageTextInputDialog_.pixelScaleFactor
                height: dialogInput.implicitHeight + 4 * messageTextInputDialog_.pixelScaleFactor
                color: "transparent"
                border.color: "#b9d4fe"
                border.width: 1 * messageTextInputDialog_.pixelScaleFactor
                radius: messageTextInputDialog_.buttonBarStyle === 1 || messageTextInputDialog_.buttonBarStyle === 4
                        ? 2 * messageTextInputDialog_.pixelScaleFactor : 0

                TextInput {
                    id: dialogInput
                    objectName: "dialogInput"
                    anchors.fill: parent
                    anchors.margins: 2 * messageTextInputDialog_.pixelScaleFactor
                    verticalAlignment: TextInput.AlignVCenter
                    font: messageTextInputDialog_.infoFont
                    selectionColor: "#b9d4fe"
                    selectedTextColor: "white"
                    selectByMouse: true
                    cursorVisible: true
                    clip: true
                }
            }

            Text {
                id: dialogInformationLabel
                objectName: "dialogInformationLabel"
                anchors.left: parent.left
                anchors.leftMargin: 12 * messageTextInputDialog_.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 12 * messageTextInputDialog_.pixelScaleFactor
                anchors.top: dialogInputFrame.bottom
                anchors.topMargin: 12 * messageTextInputDialog_.pixelScaleFactor
                text: messageTextInputDialog_.informativeText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: messageTextInputDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
                font: messageTextInputDialog_.infoFont
            }

            Rectangle {
                id: buttonBar
                objectName: "buttonBar"

                property int buttonCount: (infoButton.text !== "" ? 1 : 0) + (cancelButton.text !== "" ? 1 : 0)
                                          + (confirmButton.text !== "" ? 1 : 0)
                property int buttonWidth: {
                    var count = buttonCount
                    console.debug("CALC BUTTON SIZE FOR #" + count + " USING " + width + "/" + dialogContentInnerFrame_.width)
                    var result = count === 0 ? 0 : messageTextInputDialog_.buttonBarStyle === 1 ? Math.floor(width / count)
                                                                                     : Math.floor((width - (count - 1)) / count)
                    console.debug("USING " + result)
                    return result
                }

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: messageTextInputDialog_.buttonBarHeight
                color: messageTextInputDialog_.buttonBarStyle === 2 ? "white" : "transparent"

                Rectangle {
                    objectName: "divisionLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: messageTextInputDialog_.divisionLineColor
                    visible: messageTextInputDialog_.buttonBarStyle === 1
                }

                Row {
                    id: dialogButtonRow
                    objectName: "dialogButtonRow"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: messageTextInputDialog_.buttonBarStyle === 1 ? undefined : parent.right
                    height: messageTextInputDialog_.buttonHeight
                    spacing: 0

                    XADialogButton {
                        id: infoButton
                        objectName: "dialogInfoButton"
                        text: messageTextInputDialog_.infoButtonLabel
                        visible: text !== ""
                        useImplicitWidth: messageTextInputDialog_.buttonBarStyle !== 1
                        width: messageTextInputDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageTextInputDialog_.pixelScaleFactor
                        wideDisplaySize: messageTextInputDialog_.wideDisplaySize
                        buttonFont: messageTextInputDialog_.buttonFont
                        leftCornerRadius: messageTextInputDialog_.cardRadius_
                        rightCornerRadius: cancelButton.visible || confirmButton.visible ? 0 : messageTextInputDialog_.cardRadius_
                        onClicked: messageTextInputDialog_.help()
                    }
                    Rectangle {
                        objectName: "separatorA"
                        visible: messageTextInputDialog_.os_ === "winrt" ? true
                                 : messageTextInputDialog_.buttonBarStyle === 1 && infoButton.visible
                                   && (cancelButton.visible || confirmButton.visible)
                        color: messageTextInputDialog_.os_ === "winrt" ? "transparent" : messageTextInputDialog_.divisionLineColor
                        width: messageTextInputDialog_.os_ === "winrt" ? 18 * messageTextInputDialog_.pixelScaleFactor : 1
                        height: messageTextInputDialog_.buttonHeight
                    }
                    XADialogButton {
                        id: cancelButton
                        objectName: "dialogCancelButton"
                        text: messageTextInputDialog_.cancelButtonLabel
                        visible: text !== ""
                        useImplicitWidth: messageTextInputDialog_.buttonBarStyle !== 1
                        width: messageTextInputDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageTextInputDialog_.pixelScaleFactor
                        wideDisplaySize: messageTextInputDialog_.wideDisplaySize
                        buttonFont: messageTextInputDialog_.buttonFont
                        leftCornerRadius: infoButton.visible ? 0 : messageTextInputDialog_.cardRadius_
                        rightCornerRadius: confirmButton.visible ? 0 : messageTextInputDialog_.cardRadius_
                        onClicked: messageTextInputDialog_.rejected()
                    }
                    Rectangle {
                        objectName: "separatorB"
                        visible: messageTextInputDialog_.os_ === "winrt" ? true
                                 : messageTextInputDialog_.buttonBarStyle === 1 && cancelButton.visible && confirmButton.visible
                        color: messageTextInputDialog_.os_ === "winrt" ? "transparent" : messageTextInputDialog_.divisionLineColor
                        width: messageTextInputDialog_.os_ === "winrt" ? 18 * messageTextInputDialog_.pixelScaleFactor : 1
                        height: messageTextInputDialog_.buttonHeight
                    }
                    XADialogButton {
                        id: confirmButton
                        objectName: "dialogConfirmButton"
                        text: messageTextInputDialog_.confirmButtonLabel
                        visible: text !== ""
                        isDefault: true
                        useImplicitWidth: messageTextInputDialog_.buttonBarStyle !== 1
                        width: messageTextInputDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageTextInputDialog_.pixelScaleFactor
                        wideDisplaySize: messageTextInputDialog_.wideDisplaySize
                        buttonFont: messageTextInputDialog_.buttonFont
                        leftCornerRadius: infoButton.visible || cancelButton.visible ? 0 : messageTextInputDialog_.cardRadius_
                        rightCornerRadius: messageTextInputDialog_.cardRadius_
                        onClicked: messageTextInputDialog_.accepted()
                    }
                }
            }
        }
    }
}
