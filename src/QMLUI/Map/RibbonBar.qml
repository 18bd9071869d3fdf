import QtQuick 2.15
import com.brindlewax.XATheme 1.0

Rectangle {
    id: ribbonBar

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int uiStyle: 0
    property bool optimizeForTouch: false
    property color ribbonBackgroundColor: "white"
    property bool markerIsWhite: false
    property string projectTitle: ""
    property bool enableSearchButton: false
    property bool showRibbonExpanded: true
    property alias selectedTab: tabRow.selectedButton
    property int currentPerspective: 0
    property bool calendarSidebarVisible: true
    property int currentMapStyle: 0
    property int statusBarInset: 0
    property int implicitHeightTabBar: 28 * pixelScaleFactor
    property int implicitHeightActionBar: 64 * pixelScaleFactor

    property int actionButtonWidth: 68 * pixelScaleFactor
    property int ribbonFullMenuInset: rightTabs.x + menuTab.x
    property int ribbonFullMenuWidth: menuTab.width
    property int ribbonTaskStyleInset: actionRow.x
    property int ribbonTaskStyleWidth: actionButtonWidth
    property int ribbonSortInset: actionRow.x + actionButtonWidth
    property int ribbonSortWidth: actionButtonWidth
    property int ribbonTaskFilterInset: actionRow.x + 2 * actionButtonWidth
    property int ribbonTaskFilterWidth: actionButtonWidth
    property int ribbonAutomateInset: actionRow.x + 3 * actionButtonWidth
    property int ribbonAutomateWidth: actionButtonWidth
    property int ribbonImportInset: actionRow.x + 4 * actionButtonWidth
    property int ribbonImportWidth: actionButtonWidth
    property int ribbonAuthorizeInset: actionRow.x + 5 * actionButtonWidth
    property int ribbonAuthorizeWidth: actionButtonWidth
    property int ribbonManageCloudInset: actionRow.x + 6 * actionButtonWidth
    property int ribbonManageCloudWidth: actionButtonWidth

    readonly property color _labelColor: markerIsWhite ? "white" : "#202020"
    readonly property color _dividerColor: markerIsWhite ? "#3a3a3a" : "#d6d6da"
    readonly property string _iconTone: markerIsWhite ? "White" : "Black"
    property font tabFont: XATheme.lightFont(12 * pixelScaleFactor)
    property font buttonFont: XATheme.lightFont(11 * pixelScaleFactor)

    signal toggleSearch()
    signal toggleInspector()
    signal showBackstage()
    signal showLibrary()
    signal showFullMenuPicker()
    signal showTaskStylePicker()
    signal showSortPicker()
    signal showTaskFilterPicker()
    signal showAutomatePicker()
    signal showImportPicker()
    signal showAuthorizePicker()
    signal showHelp()
    signal showManageCloudPicker()

    function closePickers_() {
        if (typeof QtHandler !== "undefined" && QtHandler)
            QtHandler.closeAllPickers(0, true)
    }

    function actionPressed_(key) {
        if (key === "taskStyle") {
            showTaskStylePicker()
        } else if (key === "sort") {
            showSortPicker()
        } else if (key === "filter") {
            showTaskFilterPicker()
        } else if (key === "automate") {
            showAutomatePicker()
        } else if (key === "import") {
            showImportPicker()
        } else {
            closePickers_()
            if (key === "authorize")
                showAuthorizePicker()
            else if (key === "cloud")
                showManageCloudPicker()
            else
                showHelp()
        }
    }

    implicitHeight: statusBarInset + implicitHeightTabBar + (showRibbonExpanded ? implicitHeightActionBar : 0)
    color: ribbonBackgroundColor
    clip: true

    Item {
        id: tabBar
        objectName: "ribbonTabBar"
        y: ribbonBar.statusBarInset
        width: parent.width
        height: ribbonBar.implicitHeightTabBar

        Row {
            id: tabRow
            property int selectedButton: 1
            height: parent.height
            Repeater {
                model: [qsTr("FILE"), qsTr("TASKS"), qsTr("LIBRARY"), qsTr("SHARE"), qsTr("VIEW"), qsTr("HELP")]
                Item {
                    objectName: "ribbonTab" + index
                    width: tabText.implicitWidth + 24 * ribbonBar.pixelScaleFactor
                    height: tabRow.height
                    Text {
                        id: tabText
                        anchors.centerIn: parent
                        text: modelData
                        textFormat: Text.PlainText
                        font: ribbonBar.tabFont
                        color: index === 0 ? "#4167c7" : ribbonBar._labelColor
                        renderType: XATheme.uiFeatureRenderStyle
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 2 * ribbonBar.pixelScaleFactor
                        color: "#4167c7"
                        visible: index > 0 && tabRow.selectedButton === index
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (index === 0) {
                                ribbonBar.closePickers_()
                                ribbonBar.showBackstage()
                            } else {
                                tabRow.selectedButton = index
                            }
                        }
                    }
                }
            }
        }
        Row {
            id: rightTabs
            anchors.right: parent.right
            height: parent.height
            Repeater {
                model: ["search", "library", "settings"]
                Item {
                    objectName: "ribbon_" + modelData + "Tab"
                    visible: modelData !== "search" || ribbonBar.enableSearchButton
                    width: rightText.implicitWidth + 24 * ribbonBar.pixelScaleFactor
                    height: rightTabs.height
                    Text {
                        id: rightText
                        anchors.centerIn: parent
                        text: modelData === "search" ? qsTr("Search") : modelData === "library" ? qsTr("Library")
                                                                                                 : qsTr("Settings")
                        textFormat: Text.PlainText
                        font: ribbonBar.tabFont
                        color: ribbonBar._labelColor
                        renderType: XATheme.uiFeatureRenderStyle
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            ribbonBar.closePickers_()
                            if (modelData === "search")
                                ribbonBar.toggleSearch()
                            else if (modelData === "library")
                                ribbonBar.showLibrary()
                            else
                                ribbonBar.toggleInspector()
                        }
                    }
                }
            }
            Item {
                id: menuTab
                objectName: "ribbonMenuTab"
                width: menuText.implicitWidth + 24 * ribbonBar.pixelScaleFactor
                height: rightTabs.height
                Text {
                    id: menuText
                    anchors.centerIn: parent
                    text: qsTr("Menu")
                    textFormat: Text.PlainText
                    font: ribbonBar.tabFont
                    color: ribbonBar._labelColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: ribbonBar.showFullMenuPicker()
                }
            }
            Item {
                objectName: "ribbonFoldTab"
                width: 36 * ribbonBar.pixelScaleFactor
                height: rightTabs.height
                Text {
                    anchors.centerIn: parent
                    text: ribbonBar.showRibbonExpanded ? "\u25b4" : "\u25be"
                    textFormat: Text.PlainText
                    font: ribbonBar.tabFont
                    color: ribbonBar._labelColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (typeof QtHandler !== "undefined" && QtHandler)
                            QtHandler.setQMLRibbonUIShowExpanded(!ribbonBar.showRibbonExpanded)
                    }
                }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: ribbonBar._dividerColor
        }
    }

    Row {
        id: actionRow
        objectName: "ribbonActionRow"
        x: 8 * ribbonBar.pixelScaleFactor
        y: tabBar.y + tabBar.height
        height: ribbonBar.implicitHeightActionBar
        visible: ribbonBar.showRibbonExpanded
        Repeater {
            model: [
                { key: "taskStyle", text: qsTr("Task Style"), icon: "AX/ToolbarPreviewModeButton", size: "20px" },
                { key: "sort", text: qsTr("Sort"), icon: "AX/ToolbarArrangeButton", size: "20px" },
                { key: "filter", text: qsTr("Filter"), icon: "AXAID/ToolbarAIDFilterOff", size: "20px" },
                { key: "automate", text: qsTr("Automate"), icon: "AX/ToolbarAutomate", size: "20px" },
                { key: "import", text: qsTr("Import"), icon: "AX/ToolbarImportButton", size: "20px" },
                { key: "authorize", text: qsTr("Authorize"), icon: "AX/ToolbarAuthorizeButton", size: "20px" },
                { key: "cloud", text: qsTr("Cloud"), icon: "AXCloud/ToolbarCloudShareButton", size: "20px" },
                { key: "help", text: qsTr("Shortcuts"), icon: "AXHelp/ToolbarHelpKeyboardButton", size: "24px" }
            ]
            Item {
                objectName: "ribbonButton_" + modelData.key
                width: ribbonBar.actionButtonWidth
                height: actionRow.height
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4 * ribbonBar.pixelScaleFactor
                    radius: 2 * ribbonBar.pixelScaleFactor
                    color: buttonArea.pressed ? "#224167c7" : buttonArea.containsMouse ? "#144167c7" : "transparent"
                }
                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10 * ribbonBar.pixelScaleFactor
                    width: 20 * ribbonBar.pixelScaleFactor
                    height: 20 * ribbonBar.pixelScaleFactor
                    source: "qrc:/" + modelData.icon + ribbonBar._iconTone + modelData.size + ribbonBar.hidpi + ".png"
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 36 * ribbonBar.pixelScaleFactor
                    width: parent.width - 4 * ribbonBar.pixelScaleFactor
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData.text
                    textFormat: Text.PlainText
                    font: ribbonBar.buttonFont
                    color: ribbonBar._labelColor
                    renderType: XATheme.uiFeatureRenderStyle
                }
                MouseArea {
                    id: buttonArea
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: ribbonBar.actionPressed_(modelData.key)
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ribbonBar._dividerColor
    }
}
