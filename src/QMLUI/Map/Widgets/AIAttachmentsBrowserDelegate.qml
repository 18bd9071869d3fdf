import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../ShownTextJS.js" as ShownText

// One row of an attachment list (a view with the id attachmentGrid): the link, shortened to the
// host for web links, and the kind; Save and delete while it is the current row.
Item {
    id: attachmentBrowserDelegateItem

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool readonly: true
    property bool darkBackgroundUIStyle: false
    property color labelColor: darkBackgroundUIStyle ? "white" : "black"
    property int baseFontSize: 13 * pixelScaleFactor
    property font baseFont: XATheme.lightFont(baseFontSize)
    property font labelFont: XATheme.lightFont(baseFontSize - 2 * pixelScaleFactor)
    property color styleColor: "#803875d7"

    readonly property bool _isCurrent: attachmentGrid.currentIndex === index
    readonly property bool _mobile: XATheme.platformOS === "ios" || XATheme.platformOS === "android"

    // The link as shown: web links by their host only.
    function shortLink(u) {
        var rest = ""
        if (u.length > 8 && u.substring(0, 7) === "http://")
            rest = u.substring(7)
        else if (u.length > 8 && u.substring(0, 8) === "https://")
            rest = u.substring(8)
        else
            return u
        var slash = rest.indexOf("/")
        return slash > 0 ? rest.substring(0, slash) : rest
    }

    Rectangle {
        objectName: "separator"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.right: parent.right
        height: 1
        opacity: 0.8
        color: styleColor
        visible: index > 0
    }

    Rectangle {
        id: attachmentBrowserDelegateColumn
        anchors.fill: parent
        anchors.topMargin: 1 * pixelScaleFactor
        anchors.leftMargin: 1 * pixelScaleFactor
        color: "transparent"

        Rectangle {
            id: openButton
            objectName: "openButton"
            anchors.left: parent.left
            anchors.top: parent.top
            width: 48 * pixelScaleFactor
            height: 48 * pixelScaleFactor
            color: "#42c0c0c0"
            clip: true
            visible: _isCurrent
            Text {
                anchors.centerIn: parent
                text: _mobile ? "Share" : qsTr("Save")
                font: baseFont
                color: "black"
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: {
                    if (_mobile) {
                        console.debug("SHARE ATTACHMENT")
                        QtHandler.shareAttachment(modelData.uid)
                    } else {
                        console.debug("SAVE ATTACHMENT")
                        QtHandler.saveAttachment(modelData.uid)
                    }
                }
            }
        }

        Text {
            id: urlSegment
            objectName: "urlSegment"
            anchors.left: openButton.right
            anchors.leftMargin: 8 * pixelScaleFactor
            anchors.right: deleteButton.left
            anchors.rightMargin: 8 * pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 18 * pixelScaleFactor
            font: baseFont
            color: labelColor
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideMiddle
            textFormat: Text.PlainText
            clip: true
            smooth: true
        }

        MouseArea {
            objectName: "linkArea"
            anchors.left: openButton.right
            anchors.leftMargin: 4 * pixelScaleFactor
            anchors.right: deleteButton.left
            anchors.rightMargin: 4 * pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            onClicked: QtHandler.openExternalViewerForAttachment(modelData.uid)
        }

        Rectangle {
            id: deleteButton
            objectName: "deleteButton"
            anchors.right: parent.right
            anchors.top: parent.top
            width: 48 * pixelScaleFactor
            height: 48 * pixelScaleFactor
            color: "#42ff0000"
            clip: true
            visible: _isCurrent && !readonly
            Text {
                anchors.centerIn: parent
                text: qsTr("X")
                font: baseFont
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: QtHandler.removeAttachment(modelData.uid)
            }
        }

        Text {
            objectName: "kindLabel"
            anchors.top: parent.top
            anchors.topMargin: 51 * pixelScaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            text: modelData.name
            textFormat: Text.PlainText
            font: labelFont
            color: _isCurrent ? "white" : labelColor
            smooth: true
        }
    }

    // A line of it: a link that came with a sync can be megabytes long.
    Component.onCompleted: urlSegment.text = ShownText.shown(shortLink("" + modelData.url))
}
