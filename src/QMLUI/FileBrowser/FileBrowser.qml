import QtQuick 2.8
import Qt.labs.folderlistmodel 2.1
import com.brindlewax.XATheme 1.0
import com.brindlewax.XALocalFiles 1.0

// A panel of the main window that picks a file (operation mode "ADDFILEPICKER") or a folder
// ("SAVETOFOLDERPICKER") of the local file system. It goes into a folder or up to its parent only;
// two lists take turns, the new one sliding in while the old one slides out. Its content is made
// anew at every opening; a picked file's folder is where the next opening starts.
Rectangle {
    id: fileBrowser

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    readonly property string platform: XATheme.platformOS
    property int statusBarTopInset: platform === "ios" ? 20 * pixelScaleFactor : 0
    property string operationMode: "UNKNOWN"
    property string itemUID: ""
    property string folder: ""
    property bool requstBackgroundShading: false
    property bool darkTheme: true
    property color titlebarBackgroundColor: !darkTheme ? "#0068d8" : platform === "windows" ? "white" : "#ededed"
    property color backgroundColor: darkTheme ? "white" : "#ededed"
    property color labelColor: darkTheme ? "#444444" : "white"
    property int itemHeight: 48 * pixelScaleFactor
    property int scaledMargin: 4 * pixelScaleFactor
    property int fontSize: 17 * pixelScaleFactor
    property int buttonBarHeight: 56 * pixelScaleFactor
    property int buttonHeight: 48 * pixelScaleFactor
    property int _globalFontRenderType: Text.NativeRendering
    readonly property Item content: loader.item

    signal fileSelected(string file)
    signal saveToFolderSelected(string folder)

    function show() {
        loader.sourceComponent = fileBrowserComponent
        // Before the first pick the lists start in the documents folder; a picked file's folder
        // that is gone since, in the nearest folder above it that is still there.
        var start = folder !== "" ? XALocalFiles.existingFolder(XALocalFiles.localPath(folder)) : ""
        if (start === "")
            start = XALocalFiles.documentsFolder()
        loader.item.folder = XALocalFiles.folderModelUrl(start)
        requstBackgroundShading = true
    }
    // Ends with a file (a file URL), or without a result for an empty one.
    function selectFile(file) {
        if (file !== "" && operationMode === "ADDFILEPICKER") {
            folder = XALocalFiles.fileUrl(loader.item.folderPath())
            fileSelected(file)
        }
        requstBackgroundShading = false
        loader.sourceComponent = undefined
    }
    // Ends with a folder (a folder URL); only in its own mode.
    function saveToFolder(folderUrl) {
        if (operationMode !== "SAVETOFOLDERPICKER")
            return
        requstBackgroundShading = false
        loader.sourceComponent = undefined
        saveToFolderSelected(XALocalFiles.localPath(folderUrl))
    }

    color: "transparent"
    z: 4

    Loader {
        id: loader
        anchors.fill: parent
        anchors.topMargin: fileBrowser.statusBarTopInset
    }

    Component {
        id: fileBrowserComponent

        Rectangle {
            id: root
            objectName: "fileBrowserContent"

            property bool showFocusHighlight: false
            property QtObject folders: folders1
            property Item view: view1
            property color textColor: fileBrowser.labelColor
            property alias folder: folders1.folder

            // The local path of the folder on screen (the model tells its folder's change only once
            // it has read the folder).
            function folderPath() {
                return XALocalFiles.folderModelPath(String(folders.folder))
            }
            function swapLists(exitState) {
                if (folders === folders1) {
                    view = view2
                    folders = folders2
                    view1.state = exitState
                } else {
                    view = view1
                    folders = folders1
                    view2.state = exitState
                }
            }
            // Into the folder at a local path.
            function down(path) {
                swapLists("exitLeft")
                view.x = root.width
                view.state = "current"
                view.focus = true
                folders.folder = XALocalFiles.folderModelUrl(path)
            }
            // Up to the parent; at the root of the file system nothing moves.
            function up() {
                var path = XALocalFiles.parentPath(folderPath())
                if (path === "")
                    return
                swapLists("exitRight")
                view.x = -root.width
                view.state = "current"
                view.focus = true
                folders.folder = XALocalFiles.folderModelUrl(path)
            }
            function keyPressed(key) {
                if (key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Left || key === Qt.Key_Right)
                    showFocusHighlight = true
            }

            color: fileBrowser.backgroundColor
            clip: true

            Keys.onPressed: {
                keyPressed(event.key)
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Select || event.key === Qt.Key_Right) {
                    if (view.currentItem)
                        view.currentItem.launch()
                    event.accepted = true
                } else if (event.key === Qt.Key_Left) {
                    up()
                }
            }

            FolderListModel { id: folders1 }
            FolderListModel { id: folders2 }
            SystemPalette { id: palette }

            Component {
                id: folderDelegate

                Rectangle {
                    id: wrapper

                    readonly property bool isFolder: wrapper.ListView.view.model.isFolder(index)

                    function launch() {
                        if (isFolder)
                            root.down(filePath)
                        else
                            fileBrowser.selectFile(XALocalFiles.fileUrl(filePath))
                    }

                    width: root.width
                    height: fileBrowser.itemHeight
                    color: "transparent"

                    Rectangle {
                        id: highlight
                        objectName: "highlight"
                        anchors.fill: parent
                        visible: false
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: palette.highlight }
                            GradientStop { position: 1.0; color: Qt.lighter(palette.highlight) }
                        }
                    }
                    Item {
                        width: fileBrowser.itemHeight
                        height: fileBrowser.itemHeight
                        Image {
                            objectName: "folderIcon"
                            anchors.fill: parent
                            anchors.margins: fileBrowser.scaledMargin
                            fillMode: Image.PreserveAspectFit
                            source: "qrc:/QMLUI/Map/pics/project" + fileBrowser.hidpi + ".png"
                            visible: wrapper.isFolder
                        }
                    }
                    Text {
                        id: nameText
                        objectName: "nameText"
                        anchors.fill: parent
                        anchors.leftMargin: fileBrowser.itemHeight + fileBrowser.scaledMargin
                        verticalAlignment: Text.AlignVCenter
                        text: fileName
                        textFormat: Text.PlainText
                        font.pixelSize: fileBrowser.fontSize
                        elide: Text.ElideRight
                        renderType: fileBrowser._globalFontRenderType
                        color: wrapper.ListView.isCurrentItem && root.showFocusHighlight ? palette.highlightedText
                                                                                        : root.textColor
                    }
                    MouseArea {
                        id: mouseRegion
                        objectName: "mouseRegion"
                        anchors.fill: parent
                        onPressed: {
                            root.showFocusHighlight = false
                            wrapper.ListView.view.currentIndex = index
                        }
                        onClicked: {
                            // A row of the list that slides out does nothing.
                            if (root.folders === wrapper.ListView.view.model)
                                wrapper.launch()
                        }
                    }
                    states: State {
                        name: "pressed"
                        when: mouseRegion.pressed
                        PropertyChanges { target: highlight; visible: true }
                        PropertyChanges { target: nameText; color: palette.highlightedText }
                    }
                }
            }

            FileBrowserList {
                id: view1
                objectName: "view1"
                content: root
                itemHeight: fileBrowser.itemHeight
                buttonBarHeight: fileBrowser.buttonBarHeight
                model: folders1
                delegate: folderDelegate
                state: "current"
                focus: true
            }
            FileBrowserList {
                id: view2
                objectName: "view2"
                content: root
                itemHeight: fileBrowser.itemHeight
                buttonBarHeight: fileBrowser.buttonBarHeight
                model: folders2
                delegate: folderDelegate
                x: root.width
            }

            Rectangle {
                id: buttonBar
                objectName: "buttonBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: fileBrowser.buttonBarHeight
                color: fileBrowser.titlebarBackgroundColor

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: 1
                    color: "#353535"
                }
                FileBrowserButton {
                    id: saveToButton
                    objectName: "saveToButton"
                    anchors.left: parent.left
                    anchors.leftMargin: 4 * fileBrowser.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: fileBrowser.buttonHeight
                    text: qsTr("Save To")
                    visible: fileBrowser.operationMode === "SAVETOFOLDERPICKER"
                    onClicked: fileBrowser.saveToFolder(XALocalFiles.fileUrl(root.folderPath()))
                }
                FileBrowserButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 4 * fileBrowser.pixelScaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    height: fileBrowser.buttonHeight
                    text: qsTr("Cancel")
                    onClicked: fileBrowser.selectFile("")
                }
            }

            Rectangle {
                id: titleBar
                objectName: "titleBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: fileBrowser.itemHeight
                color: fileBrowser.titlebarBackgroundColor

                Rectangle {
                    id: upButton
                    objectName: "upButton"
                    anchors.left: parent.left
                    anchors.leftMargin: fileBrowser.scaledMargin
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.height - 2 * fileBrowser.scaledMargin
                    height: width
                    color: upRegion.pressed ? palette.highlight : "transparent"

                    Image {
                        id: buttonIcon
                        anchors.centerIn: parent
                        width: 21 * fileBrowser.pixelScaleFactor
                        height: 15 * fileBrowser.pixelScaleFactor
                        source: "qrc:/QMLUI/Map/pics/RibbonBackstageBackArrow2" + (fileBrowser.darkTheme ? "Dark" : "White")
                                + fileBrowser.hidpi + ".png"
                    }
                    MouseArea {
                        id: upRegion
                        objectName: "upRegion"
                        anchors.fill: parent
                        onClicked: root.up()
                    }
                }
                Text {
                    objectName: "folderTitle"
                    anchors.left: upButton.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 4
                    height: parent.height
                    text: XALocalFiles.fileUrl(root.folderPath())
                    textFormat: Text.PlainText
                    color: fileBrowser.labelColor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideLeft
                    font.pixelSize: fileBrowser.fontSize
                    renderType: fileBrowser._globalFontRenderType
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: titleBar.bottom
                height: 1
                color: "#353535"
            }
        }
    }
}
