import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "imports/XAComponents"
import "Map/Widgets"

// The content of a small frameless window that previews the attachments of one item: title bar,
// the number of attachments with "Save All", a grid of attachment tiles and a bottom bar that
// moves the window and, at its right corner, resizes it. Space closes the window. The host's
// QtHandler moves, resizes and hides the window and acts for the tiles.
Item {
    id: attachmentBrowser

    property real pixelScaleFactor: qtPixelScaleFactor
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property string urlString: qtInputURL
    property string windowTitle: qtInputTitle
    property string windowGotFocus: qtWindowGotFocus
    property string platformID: qtPlatformID
    property bool itemIsReadOnly: qtItemReadOnly

    readonly property bool _onWindows: platformID == "WIN"

    function resetBrowserOnHide() {
        attachmentGrid.currentIndex = -1
        urlString = ""
    }

    function closeWindow() {
        QtHandler.hide()
    }

    focus: true
    Keys.enabled: true
    Keys.onSpacePressed: closeWindow()

    onWindowTitleChanged: {
        attachmentBrowser.focus = true
        attachmentBrowser.Keys.enabled = true
    }

    Rectangle {
        id: windowRect
        anchors.fill: parent
        color: "#eeffffff"
        opacity: 1
        radius: 6
        smooth: true
        clip: true

        XAWindowTitleBarWhite {
            id: xaWindowTitleBar
            objectName: "xaWindowTitleBar"
            windowTitle: attachmentBrowser.windowTitle
            windowGotFocus: attachmentBrowser.windowGotFocus
            windowDrawBorder: attachmentBrowser._onWindows
            platformID: attachmentBrowser.platformID
            pixelScaleFactor: attachmentBrowser.pixelScaleFactor
        }

        Rectangle {
            id: attachmentBrowserRect
            objectName: "attachmentBrowserRect"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: attachmentBrowser._onWindows ? 1 : 0
            anchors.rightMargin: attachmentBrowser._onWindows ? 1 : 0
            anchors.top: parent.top
            anchors.topMargin: 19 * attachmentBrowser.pixelScaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 19 * attachmentBrowser.pixelScaleFactor
            color: "#ffffff"
            opacity: 1
            clip: true

            MouseArea {
                objectName: "backgroundArea"
                anchors.fill: parent
                onClicked: {
                    console.debug("BACKGROUND CLICK")
                    attachmentGrid.currentIndex = -1
                }
            }

            Item {
                id: topBarContainer
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 25 * attachmentBrowser.pixelScaleFactor

                Text {
                    id: topBarAttachmentCount
                    objectName: "topBarAttachmentCount"
                    anchors.left: parent.left
                    anchors.leftMargin: 6 * attachmentBrowser.pixelScaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: topBarAttachmentSaveAll.width
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("%n attachments", "", parseInt(attachmentGrid.count, 10))
                    textFormat: Text.PlainText
                    color: "#444444"
                    clip: true
                    font.family: "Open Sans"
                    font.bold: false
                    font.pixelSize: 13 * attachmentBrowser.pixelScaleFactor
                }

                Text {
                    id: topBarAttachmentSaveAll
                    objectName: "topBarAttachmentSaveAll"
                    anchors.right: parent.right
                    anchors.rightMargin: 6 * attachmentBrowser.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Save All")
                    color: "#3875d7"
                    font.family: "Open Sans"
                    font.bold: false
                    font.pixelSize: 13 * attachmentBrowser.pixelScaleFactor
                    horizontalAlignment: Text.AlignRight
                    visible: XATheme.platformOS !== "ios"

                    MouseArea {
                        objectName: "saveAllArea"
                        anchors.fill: parent
                        onClicked: QtHandler.saveAllAttachments()
                    }
                }

                Rectangle {
                    id: topBarContainerBottomLine
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 24 * attachmentBrowser.pixelScaleFactor
                    height: 1 * attachmentBrowser.pixelScaleFactor
                    color: "#3875d7"
                }
            }

            GridView {
                id: attachmentGrid
                objectName: "attachmentGrid"
                anchors.fill: parent
                anchors.topMargin: 26 * attachmentBrowser.pixelScaleFactor
                anchors.leftMargin: 2 * attachmentBrowser.pixelScaleFactor
                anchors.rightMargin: 2 * attachmentBrowser.pixelScaleFactor
                anchors.bottomMargin: 0
                cellWidth: (attachmentBrowser._onWindows ? 312 : 316) * attachmentBrowser.pixelScaleFactor
                cellHeight: 64 * attachmentBrowser.pixelScaleFactor
                model: attachmentModel
                delegate: attachmentBrowserDelegate
                focus: true
                clip: true
                highlightMoveDuration: 0
                highlight: Item {
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 15 * attachmentBrowser.pixelScaleFactor
                        color: "#cbcbcb"
                        smooth: true
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 14 * attachmentBrowser.pixelScaleFactor
                        color: "#3875d7"
                        smooth: true
                    }
                }
                flickableChildren: MouseArea {
                    objectName: "gridBackgroundArea"
                    // Under the tiles, and down to the grid's bottom below the last one.
                    width: Math.max(parent.width, attachmentGrid.width)
                    height: Math.max(parent.height, attachmentGrid.height)
                    onClicked: {
                        console.debug("<< Background Click detected")
                        attachmentGrid.currentIndex = -1
                    }
                }

                onModelChanged: {
                    console.debug("QML++++++ New Model set for AttachmentGrid")
                    console.debug(attachmentBrowser.itemIsReadOnly ? "COMMENT IS READ ONLY" : "COMMENT IS READ WRITE")
                    if (count == 0)
                        return
                    currentIndex = -1
                }
                // A model set while the view is built: no tile is current either.
                Component.onCompleted: currentIndex = -1
            }

            Component {
                id: attachmentBrowserDelegate
                AIAttachmentsBrowserDelegate {
                    width: attachmentGrid.cellWidth
                    height: attachmentGrid.cellHeight
                    readonly: attachmentBrowser.itemIsReadOnly
                    pixelScaleFactor: attachmentBrowser.pixelScaleFactor
                    baseFontSize: (attachmentBrowser._onWindows ? 11 : 12) * attachmentBrowser.pixelScaleFactor
                }
            }
        }

        Rectangle {
            id: bottombarRect
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.bottom
            anchors.topMargin: -19 * attachmentBrowser.pixelScaleFactor
            height: 19 * attachmentBrowser.pixelScaleFactor
            color: "transparent"

            Rectangle {
                id: bottomBarDivisionLine
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 1
                color: "gray"
                opacity: 0.2
            }

            MouseArea {
                id: bottombarDragArea
                objectName: "bottombarDragArea"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: 15 * attachmentBrowser.pixelScaleFactor
                acceptedButtons: Qt.LeftButton
                onPressed: QtHandler.startMoveTrigger(mouse.x, mouse.y)
                onPositionChanged: QtHandler.moveTrigger(mouse.x, mouse.y)
            }

            Image {
                id: bottombarResizeImage
                objectName: "bottombarResizeImage"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 15 * attachmentBrowser.pixelScaleFactor
                height: 15 * attachmentBrowser.pixelScaleFactor
                source: "qrc:/QMLUI/Map/pics/PreviewCornerResizeHandle15px" + attachmentBrowser.hidpi + ".png"

                MouseArea {
                    id: bottombarResizeArea
                    objectName: "bottombarResizeArea"
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onPressed: QtHandler.startResizeTrigger(mouse.x, mouse.y)
                    onPositionChanged: QtHandler.resizeTrigger(mouse.x, mouse.y)
                }
            }
        }
    }
}
