import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The frame of the task-property pop-overs: a title row, the content picker, a divider and a footer
// of text links. Items declared inside a frame fill its content area; the pop-over built on it
// answers setClicked and removeClicked. The links never hide the pop-over: its host does.
PopOver4Picker {
    id: pickerFrame

    default property alias pickerContent: contentRectangle.data

    property string title: ""
    property bool displayTitle: title !== "" && _os === "android"
    property int titleHeight: 28 * pixelScaleFactor
    property int signatureFontSize: (_os === "windows" ? 13 : 15) * pixelScaleFactor
    property font signatureFont: XATheme.lightFont(signatureFontSize)
    property color signatureColor: "#666666"
    property bool signatureBackEnabled: false
    property color labelColor: "#909090"
    property int labelFontSize: (_os === "windows" ? 12 : _os === "android" || _os === "winrt" ? 17 : 13)
                                * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int lineHeight: (_os === "windows" ? 28 : _os === "ios" ? 43 : _os === "android" ? 48
                              : _os === "winrt" ? 42 : 24) * pixelScaleFactor
    property color linkActiveColor: "#4d9adf"
    property color timeLabelColor: "#909090"
    property font timeLabelFont: labelFont
    property color footerColor: "#909090"
    property font footerFont: labelFont
    property int footerHeight: 24 * pixelScaleFactor
    property int markerRadius: (_os === "osx" || _os === "ios" ? 2 : 0) * pixelScaleFactor
    property color markerColor: "#909090"
    property real markerOpacity: 0.08
    property color dividerColor: "#909090"
    property real dividerOpacity: 0.2

    // What the pop-over built on the frame shows in its footer.
    property bool showFooter: true
    property bool showSetLabel: true
    property bool showRemoveLabel: true
    property string footerText: ""
    // A left-aligned footer text stops at Remove; a centred hint spans the footer.
    property int footerTextAlignment: Text.AlignHCenter

    signal setClicked()
    signal removeClicked()

    Rectangle {
        id: contentFrame_
        objectName: "contentFrame_"
        anchors.fill: parent
        anchors.margins: (pickerFrame._appleFrame ? 2 : 4) * pickerFrame.pixelScaleFactor
        color: pickerFrame._os === "android" || pickerFrame._os === "winrt" ? "white" : "transparent"
        border.color: "#666666"
        border.width: 0

        Item {
            id: popoverTitle_
            objectName: "popoverTitle_"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: pickerFrame.titleHeight
            visible: pickerFrame.displayTitle

            Text {
                objectName: "popoverTitleText_"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: pickerFrame.title.toUpperCase()
                color: pickerFrame.labelColor
                font: pickerFrame.signatureFont
                renderType: pickerFrame.fontRenderType
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: pickerFrame.dividerColor
                opacity: pickerFrame.dividerOpacity
            }
        }

        Rectangle {
            id: contentRectangle
            objectName: "contentRectangle"
            readonly property real _sideMargin: (pickerFrame._desktopFrame ? 1 : 4) * pickerFrame.pixelScaleFactor
            color: "transparent"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: _sideMargin
            anchors.rightMargin: _sideMargin
            anchors.top: popoverTitle_.visible ? popoverTitle_.bottom : parent.top
            anchors.topMargin: 4 * pickerFrame.pixelScaleFactor
            anchors.bottom: pickerFrame.showFooter ? pickerFooter.top : parent.bottom
            anchors.bottomMargin: (pickerFrame.showFooter ? 4 : 8) * pickerFrame.pixelScaleFactor
        }

        Rectangle {
            objectName: "footerDivider"
            visible: pickerFrame.showFooter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: pickerFooter.top
            height: 1
            color: pickerFrame.dividerColor
            opacity: pickerFrame.dividerOpacity
        }

        Rectangle {
            id: pickerFooter
            objectName: "pickerFooter"
            visible: pickerFrame.showFooter
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: pickerFrame.footerHeight
            color: "transparent"

            Text {
                objectName: "footerLabel"
                readonly property bool _stopsAtRemove: pickerFrame.footerTextAlignment === Text.AlignLeft
                                                       && removeLabel.visible
                readonly property bool _startsAfterSet: pickerFrame.footerTextAlignment === Text.AlignLeft
                                                        && setLabel.visible
                anchors.left: _startsAfterSet ? setLabel.right : parent.left
                anchors.leftMargin: _startsAfterSet ? 8 * pickerFrame.pixelScaleFactor : 0
                anchors.rightMargin: _stopsAtRemove ? 8 * pickerFrame.pixelScaleFactor : 0
                anchors.right: _stopsAtRemove ? removeLabel.left : parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: pickerFrame.footerTextAlignment
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                text: pickerFrame.footerText
                color: pickerFrame.footerColor
                font: pickerFrame.footerFont
                renderType: pickerFrame.fontRenderType
            }

            Text {
                id: setLabel
                objectName: "setLabel"
                visible: pickerFrame.showSetLabel
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: implicitWidth
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Set")
                color: pickerFrame.linkActiveColor
                font: pickerFrame.footerFont
                renderType: pickerFrame.fontRenderType

                MouseArea {
                    objectName: "setMouseArea"
                    anchors.fill: parent
                    onClicked: pickerFrame.setClicked()
                }
            }

            Text {
                id: removeLabel
                objectName: "removeLabel"
                visible: pickerFrame.showRemoveLabel
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: implicitWidth
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: qsTr("Remove")
                color: pickerFrame.linkActiveColor
                font: pickerFrame.footerFont
                renderType: pickerFrame.fontRenderType

                MouseArea {
                    objectName: "removeMouseArea"
                    anchors.fill: parent
                    onClicked: pickerFrame.removeClicked()
                }
            }
        }
    }
}
