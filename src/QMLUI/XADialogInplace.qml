import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "imports/XAComponents.2"

// The message dialog drawn inside the window on the roots of the other platforms: a dimmed layer
// that takes every pointer event and a card with the message, an explanation and up to three
// buttons. It only emits its answers; the root closes it and answers the dialog bridge.
FocusScope {
    id: messageDialog_
    objectName: "messageDialog_"

    readonly property string os_: XATheme.platformOS

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool wideDisplaySize: true
    property string title: ""
    property string text: ""
    property string informativeText: ""
    property string detailedText: ""
    property string infoButtonLabel: qsTr("Info")
    property string cancelButtonLabel: qsTr("Cancel")
    property string confirmButtonLabel: qsTr("OK")
    property int buttonCount: (infoButtonLabel !== "" ? 1 : 0) + (cancelButtonLabel !== "" ? 1 : 0)
                              + (confirmButtonLabel !== "" ? 1 : 0)
    property color divisionLineColor: buttonBarStyle === 1 ? "#d9d9dd" : "#353535"
    property font titleFont
    property font infoFont
    property font buttonFont
    property int titleFontSize: [17, 13, 11, 13, 15][buttonBarStyle - 1] * pixelScaleFactor
    property int infoFontSize: [15, 13, 11, 13, 13][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonFontSize: [17, 13, 11, 13, 13][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonHeight: [43, 48, 26, 26, 30][buttonBarStyle - 1] * pixelScaleFactor
    property int buttonBarHeight: buttonBarStyle === 3 || buttonBarStyle === 4 ? 36 * pixelScaleFactor : buttonHeight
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
        console.debug("SHOW DIALOG with pixelScaleFactor " + pixelScaleFactor)
        if (visible) {
            loadFonts()
            confirmButton.forceActiveFocus()
        }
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
            console.debug("XADialogInplace responder chain blocker")
            mouse.accepted = true
        }
        onClicked: {
            console.debug("XADialogInplace responder chain blocker")
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: dialogContentFrame_
        objectName: "dialogContentFrame_"
        anchors.centerIn: parent
        implicitWidth: (messageDialog_.wideDisplaySize ? 460 : 320) * messageDialog_.pixelScaleFactor
        implicitHeight: dialogTitleLabel.implicitHeight + dialogTitleLabel.anchors.topMargin
                        + dialogInformationLabel.implicitHeight + dialogInformationLabel.anchors.topMargin
                        + 12 * messageDialog_.pixelScaleFactor
                        + (messageDialog_.os_ === "ios" ? 8 * messageDialog_.pixelScaleFactor : 2 * messageDialog_.innerMargin_)
                        + buttonBar.height
        width: implicitWidth
        height: implicitHeight
        color: messageDialog_.os_ === "ios" ? "#f8f8f8"
             : messageDialog_.os_ === "android" || messageDialog_.os_ === "winrt" ? "white" : "transparent"
        radius: messageDialog_.cardRadius_

        Keys.enabled: messageDialog_.os_ !== "android"
        Keys.onReturnPressed: messageDialog_.accepted()
        Keys.onEnterPressed: messageDialog_.accepted()
        Keys.onEscapePressed: messageDialog_.rejected()
        Keys.onBackPressed: messageDialog_.rejected()

        Rectangle {
            id: dialogContentInnerFrame_
            objectName: "dialogContentInnerFrame_"
            anchors.fill: parent
            anchors.margins: messageDialog_.innerMargin_
            color: "transparent"
            clip: true

            Text {
                id: dialogTitleLabel
                objectName: "dialogTitleLabel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12 * messageDialog_.pixelScaleFactor
                text: messageDialog_.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                horizontalAlignment: messageDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
                font: messageDialog_.titleFont
            }

            Text {
                id: dialogInformationLabel
                objectName: "dialogInformationLabel"
                anchors.left: parent.left
                anchors.leftMargin: 12 * messageDialog_.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 12 * messageDialog_.pixelScaleFactor
                anchors.top: dialogTitleLabel.bottom
                anchors.topMargin: 12 * messageDialog_.pixelScaleFactor
                text: messageDialog_.informativeText
                textFormat: Text.PlainText
                // A path or name longer than a line breaks inside it.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                horizontalAlignment: messageDialog_.buttonBarStyle === 1 ? Text.AlignHCenter : Text.AlignLeft
                font: messageDialog_.infoFont
            }

            Rectangle {
                id: buttonBar
                objectName: "buttonBar"

                property int buttonWidth: {
                    var count = messageDialog_.buttonCount
                    console.debug("CALC BUTTON SIZE FOR #" + count + " USING " + width + "/" + dialogContentInnerFrame_.width)
                    var result = count === 0 ? 0 : messageDialog_.buttonBarStyle === 1 ? Math.floor(width / count)
                                                                                     : Math.floor((width - (count - 1)) / count)
                    console.debug("USING " + result)
                    return result
                }

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: messageDialog_.buttonBarHeight
                color: messageDialog_.buttonBarStyle === 2 ? "white" : "transparent"

                Rectangle {
                    objectName: "divisionLine"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: messageDialog_.divisionLineColor
                    visible: messageDialog_.buttonBarStyle === 1
                }

                Row {
                    objectName: "dialogButtonRow"
                    anchors.bottom: parent.bottom
                    anchors.right: parent.right
                    anchors.left: messageDialog_.buttonBarStyle === 1 ? parent.left : undefined
                    height: messageDialog_.buttonHeight
                    spacing: 0

                    XADialogButton {
                        id: infoButton
                        objectName: "dialogInfoButton"
                        text: messageDialog_.infoButtonLabel
                        visible: text !== ""
                        height: messageDialog_.buttonHeight
                        useImplicitWidth: messageDialog_.buttonBarStyle !== 1
                        width: messageDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageDialog_.pixelScaleFactor
                        wideDisplaySize: messageDialog_.wideDisplaySize
                        buttonFont: messageDialog_.buttonFont
                        leftCornerRadius: messageDialog_.cardRadius_
                        rightCornerRadius: cancelButton.visible || confirmButton.visible ? 0 : messageDialog_.cardRadius_
                        onClicked: {
                            console.debug("XADialogInplace infoButton")
                            messageDialog_.help()
                        }
                    }
                    Rectangle {
                        objectName: "separatorA"
                        visible: messageDialog_.os_ === "android" ? false : messageDialog_.os_ === "winrt" ? true
                                 : infoButton.visible && (cancelButton.visible || confirmButton.visible)
                        color: messageDialog_.os_ === "winrt" ? "transparent" : messageDialog_.divisionLineColor
                        width: messageDialog_.os_ === "winrt" ? 18 * messageDialog_.pixelScaleFactor : 1
                        height: messageDialog_.buttonHeight
                    }
                    XADialogButton {
                        id: cancelButton
                        objectName: "dialogCancelButton"
                        text: messageDialog_.cancelButtonLabel
                        visible: text !== ""
                        height: messageDialog_.buttonHeight
                        useImplicitWidth: messageDialog_.buttonBarStyle !== 1
                        width: messageDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageDialog_.pixelScaleFactor
                        wideDisplaySize: messageDialog_.wideDisplaySize
                        buttonFont: messageDialog_.buttonFont
                        buttonStyle: messageDialog_.buttonBarStyle
                        leftCornerRadius: infoButton.visible ? 0 : messageDialog_.cardRadius_
                        rightCornerRadius: confirmButton.visible ? 0 : messageDialog_.cardRadius_
                        onClicked: {
                            console.debug("XADialogInplace cancelButton")
                            messageDialog_.rejected()
                        }
                    }
                    Rectangle {
                        objectName: "separatorB"
                        visible: messageDialog_.os_ === "android" ? false : messageDialog_.os_ === "winrt" ? true
                                 : messageDialog_.buttonBarStyle === 1 && cancelButton.visible && confirmButton.visible
                        color: messageDialog_.os_ === "winrt" ? "transparent" : messageDialog_.divisionLineColor
                        width: messageDialog_.os_ === "winrt" ? 18 * messageDialog_.pixelScaleFactor : 1
                        height: messageDialog_.buttonHeight
                    }
                    XADialogButton {
                        id: confirmButton
                        objectName: "dialogConfirmButton"
                        text: messageDialog_.confirmButtonLabel
                        visible: text !== ""
                        isDefault: true
                        height: messageDialog_.buttonHeight
                        useImplicitWidth: messageDialog_.buttonBarStyle !== 1
                        width: messageDialog_.buttonBarStyle === 1 ? buttonBar.buttonWidth : calcImplicitWidth()
                        pixelScaleFactor: messageDialog_.pixelScaleFactor
                        wideDisplaySize: messageDialog_.wideDisplaySize
                        buttonFont: messageDialog_.buttonFont
                        leftCornerRadius: infoButton.visible || cancelButton.visible ? 0 : messageDialog_.cardRadius_
                        rightCornerRadius: messageDialog_.cardRadius_
                        onClicked: {
                            console.debug("XADialogInplace confirmButton")
                            messageDialog_.accepted()
                        }
                    }
                }
            }
        }
    }
}
