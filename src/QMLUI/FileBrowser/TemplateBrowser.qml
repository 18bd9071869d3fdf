import QtQuick 2.8
import QtQuick.Controls 2.1
import QtQml 2.15
import Qt.labs.folderlistmodel 2.1
import com.brindlewax.XATheme 1.0
import com.brindlewax.XALocalFiles 1.0
import "../imports/XAComponents.2"

// The panel a new project's template is chosen in: the included templates, the template files of
// the user's template folder, and an online tab without a source. "Create" hands the choice to the
// host, which closes the panel and imports it; the panel creates nothing itself.
Rectangle {
    id: templateBrowser

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    readonly property string platform: XATheme.platformOS
    property int statusBarTopInset: platform === "ios" ? 20 * pixelScaleFactor : 0
    property alias templateModel: includedTemplatesListView.model
    property string userDefinedTemplatesFolder: ""
    property bool userDefinedTemplatesFolderExists: false
    readonly property bool userFolderKnown_: userDefinedTemplatesFolderExists && userDefinedTemplatesFolder !== ""
    property bool requstBackgroundShading: false
    property bool darkTheme: true
    property color titlebarBackgroundColor: !darkTheme ? "#0068d8"
                                            : platform === "windows" || platform === "winrt" ? "white" : "#ededed"
    property color templateTypeSelectionBarBackgroundColor: "white"
    property color backgroundColor: darkTheme ? "white" : "#ededed"
    property color labelColor: darkTheme ? "#444444" : "white"
    property color highlightColor: "lightsteelblue"
    property color divisionLineColor: buttonBarStyle === 1 ? "#bbc1c2" : "#353535"
    property int itemHeight: (platform === "ios" || platform === "android" ? 48 : 36) * pixelScaleFactor
    property string iconSizeTag: itemHeight === 48 * pixelScaleFactor ? "48px"
                                 : itemHeight === 36 * pixelScaleFactor ? "36px" : ""
    property int scaledMargin: 4 * pixelScaleFactor
    property int buttonBarStyle: ({ "ios": 1, "android": 2, "windows": 3, "osx": 4, "winrt": 5 })[platform] || 3
    property int buttonBarHeight: [0, 43, 48, 36, 36, 46][buttonBarStyle] * pixelScaleFactor
    property int buttonHeight: [0, 43, 48, 26, 26, 30][buttonBarStyle] * pixelScaleFactor
    property font titleBarFont: buttonBarStyle === 5 ? fontOf(false, 13) : fontOf(true, [0, 15, 13, 11, 13][buttonBarStyle])
    property font tabButtonFont: fontOf(false, [0, 15, 13, 11, 13, 13][buttonBarStyle])
    property font templateLabelFont: tabButtonFont
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    // The keyboard highlight of the lists, for their rows.
    readonly property alias showFocusHighlight: root.showFocusHighlight

    signal createFromIncludedTemplate(string templateName)
    signal createFromUDFTemplate(string file)
    signal cancel()

    // Regular or light at n × the scale factor, the fraction dropped.
    function fontOf(regular, n) {
        var size = Math.floor(n * pixelScaleFactor)
        return regular ? XATheme.regularFont(size) : XATheme.lightFont(size)
    }
    function keyPressed(key) {
        root.keyPressed(key)
    }
    function show() {
        console.debug("TemplateBrowser show()")
        visible = true
        requstBackgroundShading = true
    }
    function hide() {
        console.debug("TemplateBrowser hide()")
        visible = false
        requstBackgroundShading = false
    }
    // The list's current row, laid out now if its rows arrived since the last frame.
    function currentRow_(list) {
        if (!list.currentItem && list.count > 0) {
            if (list.currentIndex < 0)
                list.currentIndex = 0
            list.forceLayout()
        }
        return list.currentItem
    }
    function create() {
        console.debug("TemplateBrowser CREATE PROJECT")
        var row
        if (templateTypeSelectionBar.selectedButton === 0) {
            row = currentRow_(includedTemplatesListView)
            if (!row)
                return
            console.debug("Included Template: " + row.title_ + " FROM " + row.template_)
            createFromIncludedTemplate(row.template_)
        } else if (templateTypeSelectionBar.selectedButton === 1) {
            row = currentRow_(udfTemplatesListView)
            if (!row)
                return
            console.debug("User defined Template: " + row.title_ + " FROM " + udfFolderListModel.folder + "/" + row.title_)
            createFromUDFTemplate(userDefinedTemplatesFolder + "/" + row.title_)
        }
    }

    color: "transparent"
    z: 4
    visible: false
    focus: true

    // Nothing inside the panel reaches the views beneath it.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        propagateComposedEvents: false
        onPressed: {
            console.debug("TemplateBrowser responder chain blocker")
            mouse.accepted = true
        }
        onClicked: {
            console.debug("TemplateBrowser responder chain blocker")
            mouse.accepted = true
        }
        onWheel: wheel.accepted = true
    }

    Rectangle {
        id: root
        objectName: "root"

        property bool showFocusHighlight: true

        function keyPressed(key) {
            if (key === Qt.Key_Up || key === Qt.Key_Down || key === Qt.Key_Left || key === Qt.Key_Right)
                showFocusHighlight = true
        }

        anchors.fill: parent
        anchors.topMargin: templateBrowser.statusBarTopInset
        color: templateBrowser.backgroundColor
        radius: [0, 13, 0, 0, 2, 0][templateBrowser.buttonBarStyle]
        clip: true

        Keys.onPressed: {
            keyPressed(event.key)
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Select || event.key === Qt.Key_Right)
                event.accepted = true
        }

        Rectangle {
            id: titleBar
            objectName: "titleBar"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: templateBrowser.itemHeight
            color: templateBrowser.buttonBarStyle === 1 || templateBrowser.buttonBarStyle === 4
                   ? "transparent" : templateBrowser.titlebarBackgroundColor

            Text {
                objectName: "titleText"
                anchors.fill: parent
                text: qsTr("Select Template")
                textFormat: Text.PlainText
                color: templateBrowser.labelColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideLeft
                font: templateBrowser.titleBarFont
                renderType: templateBrowser._globalFontRenderType
            }
        }

        Rectangle {
            id: templateTypeSelectionBar
            objectName: "templateTypeSelectionBar"

            property int selectedButton: 0
            property int buttonWidth_: Math.floor(width / 3)
            // The window's text rendering, where the host provides it.
            readonly property int tabRenderType: typeof fontRenderType === "undefined" ? Text.QtRendering
                                                                                       : fontRenderType

            anchors.top: titleBar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: templateBrowser.itemHeight
            color: templateBrowser.templateTypeSelectionBarBackgroundColor

            TemplateBrowserTabButton {
                id: templateButtonIncluded
                objectName: "templateButtonIncluded"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.buttonWidth_
                text: qsTr("Included")
                selected: parent.selectedButton === 0
                selectionMarkerHeight_: 4 * templateBrowser.pixelScaleFactor
                textColor: templateBrowser.labelColor
                font: templateBrowser.tabButtonFont
                _globalFontRenderType: parent.tabRenderType
                onClicked: parent.selectedButton = 0
            }
            TemplateBrowserTabButton {
                id: templateButtonUserDefined
                objectName: "templateButtonUserDefined"
                anchors.left: templateButtonIncluded.right
                anchors.right: templateButtonOnline.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                text: qsTr("User Defined")
                selected: parent.selectedButton === 1
                selectionMarkerHeight_: 4 * templateBrowser.pixelScaleFactor
                textColor: templateBrowser.labelColor
                font: templateBrowser.tabButtonFont
                _globalFontRenderType: parent.tabRenderType
                onClicked: parent.selectedButton = 1
            }
            TemplateBrowserTabButton {
                id: templateButtonOnline
                objectName: "templateButtonOnline"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.buttonWidth_
                text: qsTr("Online")
                selected: parent.selectedButton === 2
                selectionMarkerHeight_: 4 * templateBrowser.pixelScaleFactor
                textColor: templateBrowser.labelColor
                font: templateBrowser.tabButtonFont
                _globalFontRenderType: parent.tabRenderType
                onClicked: parent.selectedButton = 2
            }
        }

        Component {
            id: templateDelegate
            TemplateBrowserRow {
                id: wrapper
                browser: templateBrowser
                title_: title
                icon_: image + templateBrowser.iconSizeTag + ".png"
                template_: model.template
                onClicked: {
                    console.debug("TemplateBrowser CLICKED: " + title_)
                    includedTemplatesListView.currentIndex = index
                }
            }
        }
        Component {
            id: udfDelegate
            TemplateBrowserRow {
                id: udfWrapper
                browser: templateBrowser
                title_: fileName
                icon_: templateBrowser.platform === "ios" || templateBrowser.platform === "android"
                       ? "qrc:/QMLUI/Map/pics/ProjectTemplate48px.png"
                       : ["osx", "windows", "winrt"].indexOf(templateBrowser.platform) >= 0
                         ? "qrc:/QMLUI/Map/pics/ProjectTemplate36px.png"
                         : "qrc:/QMLUI/Map/pics/project" + templateBrowser.hidpi + ".png"
                onClicked: {
                    console.debug("TemplateBrowser udfDelegate CLICKED: " + title_)
                    console.debug(filePath)
                    udfTemplatesListView.currentIndex = index
                }
            }
        }

        Rectangle {
            objectName: "includedPane"
            anchors.top: templateTypeSelectionBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: templateBrowser.buttonBarHeight
            anchors.left: parent.left
            anchors.right: parent.right
            color: "white"
            visible: templateTypeSelectionBar.selectedButton === 0

            TemplateBrowserList {
                id: includedTemplatesListView
                objectName: "includedTemplatesListView"
                browser: templateBrowser
                delegate: templateDelegate
            }
        }

        Rectangle {
            objectName: "userDefinedPane"
            anchors.top: templateTypeSelectionBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: templateBrowser.buttonBarHeight
            anchors.left: parent.left
            anchors.right: parent.right
            color: "white"
            visible: templateTypeSelectionBar.selectedButton === 1

            Item {
                objectName: "noUserDefinedTemplates"
                anchors.fill: parent
                visible: udfTemplatesListView.count === 0
                Text {
                    anchors.centerIn: parent
                    text: qsTr("No User Defined Templates available.")
                    textFormat: Text.PlainText
                    color: "black"
                    font: templateBrowser.templateLabelFont
                    renderType: templateBrowser._globalFontRenderType
                }
            }
            // Only the template files directly in the user's template folder, never a sub-folder;
            // without a folder the list has no model and shows nothing.
            FolderListModel {
                id: udfFolderListModel
                nameFilters: ["*.pltb"]
                showDirs: false
            }
            Binding {
                target: udfFolderListModel
                property: "folder"
                when: templateBrowser.userFolderKnown_
                value: XALocalFiles.folderModelUrl(templateBrowser.userDefinedTemplatesFolder)
                // Each opening clears the folder before it sets it again.
                restoreMode: Binding.RestoreBindingOrValue
            }
            TemplateBrowserList {
                id: udfTemplatesListView
                objectName: "udfTemplatesListView"
                browser: templateBrowser
                visible: count > 0
                model: templateBrowser.userFolderKnown_ ? udfFolderListModel : null
                delegate: udfDelegate
            }
        }

        Rectangle {
            objectName: "onlinePane"
            anchors.top: templateTypeSelectionBar.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: templateBrowser.buttonBarHeight
            anchors.left: parent.left
            anchors.right: parent.right
            color: "white"
            visible: templateTypeSelectionBar.selectedButton === 2

            Item {
                anchors.fill: parent
                Text {
                    anchors.centerIn: parent
                    text: qsTr("No Online Templates available.")
                    textFormat: Text.PlainText
                    color: "black"
                    font: templateBrowser.templateLabelFont
                    renderType: templateBrowser._globalFontRenderType
                }
            }
        }

        Rectangle {
            objectName: "divider"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: templateBrowser.buttonBarHeight
            height: 1
            color: templateBrowser.divisionLineColor
        }

        Rectangle {
            id: buttonBar
            objectName: "buttonBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: templateBrowser.buttonBarStyle === 5 ? 8 * templateBrowser.pixelScaleFactor : 0
            anchors.rightMargin: anchors.leftMargin
            height: templateBrowser.buttonBarHeight
            color: templateBrowser.buttonBarStyle === 1 || templateBrowser.buttonBarStyle === 4 ? "transparent"
                   : templateBrowser.buttonBarStyle === 2 ? "white" : templateBrowser.titlebarBackgroundColor

            readonly property bool split: templateBrowser.buttonBarStyle === 1
            // Side by side, two buttons of their own width and their gaps are wider than the panel:
            // they share what it has.
            readonly property real buttonWidth_: Math.min(160 * templateBrowser.pixelScaleFactor,
                                                          (width - 16 * templateBrowser.pixelScaleFactor) / 2)

            XADialogButton {
                id: cancelButton
                objectName: "cancelButton"
                width: buttonBar.buttonWidth_
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: buttonBar.split ? parent.left : undefined
                anchors.right: buttonBar.split ? buttonBarCenterLine_.left : createButton.left
                anchors.rightMargin: buttonBar.split ? 0 : 12 * templateBrowser.pixelScaleFactor
                height: templateBrowser.buttonHeight
                pixelScaleFactor: templateBrowser.pixelScaleFactor
                leftCornerRadius: root.radius
                rightCornerRadius: 0
                text: qsTr("Cancel")
                onClicked: templateBrowser.cancel()
            }
            Rectangle {
                id: buttonBarCenterLine_
                objectName: "buttonBarCenterLine_"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 1
                color: templateBrowser.divisionLineColor
                visible: buttonBar.split
            }
            XADialogButton {
                id: createButton
                objectName: "createButton"
                width: buttonBar.buttonWidth_
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: buttonBar.split ? buttonBarCenterLine_.right : undefined
                anchors.right: parent.right
                anchors.rightMargin: buttonBar.split ? 0 : 4 * templateBrowser.pixelScaleFactor
                height: templateBrowser.buttonHeight
                pixelScaleFactor: templateBrowser.pixelScaleFactor
                leftCornerRadius: 0
                rightCornerRadius: root.radius
                text: qsTr("Create")
                onClicked: templateBrowser.create()
            }
        }
    }
}
