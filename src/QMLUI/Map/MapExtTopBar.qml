import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "ShownTextJS.js" as ShownText

// The bar between the ribbon and the map: the shown list's icon, title, role and totals, the
// My Day, history and view buttons, and the red band of a project that may not be changed.
Item {
    id: mapExtTopBar
    objectName: "mapExtTopBar"

    property real pixelScaleFactor: 1.0
    property bool showCompact: false
    property bool optimizeForTouch: true
    property int uiStyle: 0
    property bool darkColorMode: true
    property color backgroundColor: "transparent"
    property string projectUID: ""
    property string projectType: ""
    property string projectCategory: ""
    property string projectFlagged: ""
    property string projectTitle: ""
    property bool projectIsSharedByMe: false
    property bool joinedProjectAsManager: false
    property bool joinedProjectAsTeamMember: false
    property bool projectIsReadOnly: false
    property string joinedProjectOwner: ""
    property string projectDuration: ""
    property string projectProgress: ""
    property bool viewStyleSelectionEnabled: true
    property int historyCount: 0
    property int forwardHistoryCount: 0
    property int currentMapStyle: 0
    property bool projectActionEnabled: true
    property bool contextActionEnabled: true
    property bool dashboardActionEnabled: true
    property bool projectActionDisplayed: false
    property bool contextActionDisplayed: false
    property bool dashboardActionDisplayed: false

    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool __projectActionAvailable: projectActionEnabled && !(projectIsReadOnly || joinedProjectAsTeamMember)
    property bool __contextActionAvailable: contextActionEnabled
    property bool __dashboardActionAvailable: dashboardActionEnabled
    property bool anyActionAvailable: __projectActionAvailable || __contextActionAvailable || __dashboardActionAvailable
    property bool anyActionDisplayed: projectActionDisplayed || contextActionDisplayed || dashboardActionDisplayed
    property bool showProjectIcon: width > 400 * pixelScaleFactor
    property int stylePickerHeight: Math.round(20 * pixelScaleFactor)
    property int stylePickerWidth: Math.round(32 * pixelScaleFactor)
    property int stylePickerSmallWidth: Math.round(32 * pixelScaleFactor)
    property bool showMinimalButtonSet: width < 5 * stylePickerWidth + 20 * pixelScaleFactor
    property bool showHistoryButtonSet: width > 7 * stylePickerWidth + 20 * pixelScaleFactor
    property color labelColor: darkColorMode ? "black" : "white"
    property color divisionLineColor: uiStyle === 0 ? "#f6f6fa" : uiStyle === 1 ? "#252525" : "#909090"
    readonly property color mapStyleSelectionBorderColor: "#30ffffff"
    property int titleFontSize: Math.round(18 * pixelScaleFactor)
    property int subtitleFontSize: Math.round(9 * pixelScaleFactor)
    property int projectCalcFontSize: Math.round(9 * pixelScaleFactor)
    property font titleFont: XATheme.thinFont(titleFontSize)
    property font subtitleFont: XATheme.lightFont(subtitleFontSize)
    property font projectCalcFont: XATheme.lightFont(projectCalcFontSize)
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int fontRenderType: globalFontRenderType
    // Room kept free for the totals in the right corner.
    property real _totalsReserve: (showCompact ? 0 : Math.max(mapExtTopBarProjectDuration.implicitWidth,
                                                              mapExtTopBarProjectProgress.implicitWidth)
                                   + 16 * pixelScaleFactor) + 12 * pixelScaleFactor

    signal projectSettingsClicked()
    signal contextSettingsClicked()
    signal dashboardSettingsClicked()

    implicitHeight: (showCompact ? 38 : 82) * pixelScaleFactor + (projectIsReadOnly ? 104 * pixelScaleFactor : 0)

    // One flat button of the bottom row: an icon, a hover and press light and a delayed tool tip.
    component TopBarButton: Rectangle {
        id: topBarButton

        property real pixelScaleFactor: 1.0
        property string hidpi: ""
        property bool darkColorMode: true
        property string iconPrefix: ""
        property string whiteIconPrefix: ""
        property real iconSize: 20 * pixelScaleFactor
        property real iconOpacity: 1.0
        // The list button's icon is placed at whole pixels.
        property bool iconAtWholePixels: false
        property bool framed: false
        property string toolTipText: ""
        property Item toolTipHolder: null

        signal activated()

        color: "transparent"
        radius: 0
        border.color: "#30ffffff"
        border.width: framed ? 1 : 0
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4 * pixelScaleFactor

        Image {
            objectName: topBarButton.objectName + "Icon"
            width: topBarButton.iconSize
            height: topBarButton.iconSize
            x: topBarButton.iconAtWholePixels ? Math.floor((topBarButton.width - width) / 2) : (topBarButton.width - width) / 2
            y: topBarButton.iconAtWholePixels ? Math.floor((topBarButton.height - height) / 2) : (topBarButton.height - height) / 2
            opacity: topBarButton.iconOpacity
            source: (topBarButton.darkColorMode ? topBarButton.iconPrefix : topBarButton.whiteIconPrefix)
                    + topBarButton.hidpi + ".png"
        }

        MouseArea {
            objectName: topBarButton.objectName + "MouseArea"
            anchors.fill: parent
            hoverEnabled: true
            onEntered: {
                topBarButton.color = "#30ffffff"
                topBarButton.toolTipHolder.text = topBarButton.toolTipText
            }
            onPositionChanged: topBarButton.toolTipHolder.mouseMovedXY(Math.round(mouse.x + topBarButton.x),
                                                                       Math.round(mouse.y + topBarButton.y))
            onPressed: topBarButton.color = "#50ffffff"
            onReleased: topBarButton.color = "transparent"
            onClicked: topBarButton.activated()
            onExited: {
                topBarButton.color = "transparent"
                topBarButton.toolTipHolder.mouseExited()
            }
        }
    }

    function subtitleText() {
        if (projectIsSharedByMe)
            return qsTr("Shared with Others")
        var role = joinedProjectAsManager ? qsTr("Project Manager Access")
                 : joinedProjectAsTeamMember ? qsTr("Team Member Access") : ""
        return role + (projectIsReadOnly ? qsTr(" (Read Only)") : "") + (joinedProjectOwner !== "" ? qsTr(" >") : "")
    }

    // Clicks that nothing above takes clear the map's selection.
    MouseArea {
        objectName: "mapExtTopBarBackgroundMouseArea"
        anchors.fill: parent
        onClicked: QtHandler.deselectAll()
    }

    Rectangle {
        id: mapExtBackground
        objectName: "mapExtBackground"
        anchors.fill: parent
        color: mapExtTopBar.backgroundColor
        opacity: 1
    }

    Item {
        id: mapExtTopBarHeader
        objectName: "mapExtTopBarHeader"
        anchors.fill: parent

        Rectangle {
            id: mapExtTopBarProjectTitlePicker
            objectName: "mapExtTopBarProjectTitlePicker"
            x: 12 * mapExtTopBar.pixelScaleFactor
            y: (mapExtTopBar.showCompact ? 4 : 8) * mapExtTopBar.pixelScaleFactor
            width: (mapExtTopBar.showProjectIcon ? mapExtTopBarProjectIcon.width + 4 * mapExtTopBar.pixelScaleFactor : 0)
                   + mapExtTopBarProjectTitle.width + dropMenuIcon.width + 8 * mapExtTopBar.pixelScaleFactor
            height: mapExtTopBarProjectTitle.implicitHeight + 4 * mapExtTopBar.pixelScaleFactor
            color: "transparent"
            radius: 0
            border.color: mapExtTopBar.mapStyleSelectionBorderColor
            border.width: mapExtTopBar.anyActionDisplayed ? 1 : 0

            Image {
                id: mapExtTopBarProjectIcon
                objectName: "mapExtTopBarProjectIcon"
                width: 24 * mapExtTopBar.pixelScaleFactor
                height: width
                anchors.left: parent.left
                anchors.leftMargin: (mapExtTopBarPickerMyDay.width - width) / 2 + 2 * mapExtTopBar.pixelScaleFactor
                anchors.verticalCenter: mapExtTopBarProjectTitle.verticalCenter
                anchors.verticalCenterOffset: -1 * mapExtTopBar.pixelScaleFactor
                visible: mapExtTopBar.showProjectIcon && !mapExtTopBar.showCompact
                source: QtHandler.projectIconPath(mapExtTopBar.projectUID, mapExtTopBar.projectType,
                                                  mapExtTopBar.projectCategory, mapExtTopBar.projectFlagged, 0,
                                                  !mapExtTopBar.darkColorMode)
            }

            Text {
                id: mapExtTopBarProjectTitle
                objectName: "mapExtTopBarProjectTitle"
                // A long title ends in an ellipsis before the totals in the right corner.
                width: Math.max(0, Math.min(implicitWidth, mapExtTopBar.width - parent.x - x - dropMenuIcon.width
                                                          - 8 * mapExtTopBar.pixelScaleFactor - mapExtTopBar._totalsReserve))
                anchors.left: mapExtTopBar.showProjectIcon ? mapExtTopBarProjectIcon.right : parent.left
                anchors.leftMargin: 4 * mapExtTopBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.topMargin: 2 * mapExtTopBar.pixelScaleFactor
                anchors.bottom: parent.bottom
                visible: !mapExtTopBar.showCompact
                // The first line, however long the stored name.
                text: ShownText.shown(mapExtTopBar.projectTitle)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: mapExtTopBar.titleFont
                color: mapExtTopBar.labelColor
                renderType: mapExtTopBar.fontRenderType
            }

            Image {
                id: dropMenuIcon
                objectName: "dropMenuIcon"
                width: 19 * mapExtTopBar.pixelScaleFactor
                height: width
                anchors.right: parent.right
                anchors.rightMargin: 4 * mapExtTopBar.pixelScaleFactor
                anchors.verticalCenter: mapExtTopBarProjectTitle.verticalCenter
                visible: !mapExtTopBar.showCompact && mapExtTopBar.anyActionAvailable
                source: (mapExtTopBar.darkColorMode ? "qrc:/IC2/icons2/scopeBarExpandList"
                                                    : "qrc:/IC2/icons2/scopeBarExpandListWhite")
                        + mapExtTopBar.hidpi + ".png"
            }

            MouseArea {
                objectName: "mapExtTopBarProjectTitlePickerMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: parent.color = mapExtTopBar.anyActionAvailable ? "#30ffffff" : "transparent"
                onPressed: parent.color = mapExtTopBar.anyActionAvailable ? "#50ffffff" : "transparent"
                onReleased: parent.color = "transparent"
                onExited: parent.color = "transparent"
                onClicked: {
                    parent.color = "transparent"
                    if (mapExtTopBar.__projectActionAvailable)
                        mapExtTopBar.projectSettingsClicked()
                    if (mapExtTopBar.__contextActionAvailable)
                        mapExtTopBar.contextSettingsClicked()
                    if (mapExtTopBar.__dashboardActionAvailable)
                        mapExtTopBar.dashboardSettingsClicked()
                }
            }
        }

        Text {
            id: mapExtTopBarProjectSubtitle
            objectName: "mapExtTopBarProjectSubtitle"
            anchors.left: parent.left
            anchors.leftMargin: 18 * mapExtTopBar.pixelScaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 120 * mapExtTopBar.pixelScaleFactor
            anchors.top: mapExtTopBarProjectTitlePicker.bottom
            anchors.topMargin: -2 * mapExtTopBar.pixelScaleFactor
            visible: !mapExtTopBar.showCompact
            text: mapExtTopBar.subtitleText()
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: mapExtTopBar.subtitleFont
            color: mapExtTopBar.labelColor
            renderType: mapExtTopBar.fontRenderType
        }

        Text {
            id: mapExtTopBarProjectDuration
            objectName: "mapExtTopBarProjectDuration"
            anchors.right: parent.right
            anchors.rightMargin: 16 * mapExtTopBar.pixelScaleFactor
            anchors.top: parent.top
            anchors.topMargin: 10 * mapExtTopBar.pixelScaleFactor
            height: 14 * mapExtTopBar.pixelScaleFactor
            visible: !mapExtTopBar.showCompact
            text: mapExtTopBar.projectDuration
            textFormat: Text.PlainText
            font: mapExtTopBar.projectCalcFont
            color: mapExtTopBar.labelColor
            renderType: mapExtTopBar.fontRenderType
        }

        Text {
            id: mapExtTopBarProjectProgress
            objectName: "mapExtTopBarProjectProgress"
            anchors.right: parent.right
            anchors.rightMargin: 16 * mapExtTopBar.pixelScaleFactor
            anchors.top: mapExtTopBarProjectDuration.bottom
            height: 14 * mapExtTopBar.pixelScaleFactor
            visible: !mapExtTopBar.showCompact
            text: mapExtTopBar.projectProgress
            textFormat: Text.PlainText
            font: mapExtTopBar.projectCalcFont
            color: mapExtTopBar.labelColor
            renderType: mapExtTopBar.fontRenderType
        }

        TopBarButton {
            id: mapExtTopBarPickerMyDay
            objectName: "mapExtTopBarPickerMyDay"
            anchors.left: parent.left
            anchors.leftMargin: 12 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerSmallWidth
            height: mapExtTopBar.stylePickerHeight
            pixelScaleFactor: mapExtTopBar.pixelScaleFactor
            hidpi: mapExtTopBar.hidpi
            darkColorMode: mapExtTopBar.darkColorMode
            iconPrefix: "pics/ToolbarMyDayButton20px"
            whiteIconPrefix: "pics/ToolbarMyDayButtonWhite20px"
            toolTipText: qsTr("<b>My Day</b><br/>Show My Day View")
            toolTipHolder: toolTip
            onActivated: QtHandler.toggleMyDayPanel()
        }
        TopBarButton {
            id: mapExtTopBarHistoryBack
            objectName: "mapExtTopBarHistoryBack"
            anchors.left: mapExtTopBarPickerMyDay.right
            anchors.leftMargin: 12 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerSmallWidth
            height: mapExtTopBar.stylePickerHeight
            visible: mapExtTopBar.showHistoryButtonSet
            pixelScaleFactor: mapExtTopBar.pixelScaleFactor
            hidpi: mapExtTopBar.hidpi
            darkColorMode: mapExtTopBar.darkColorMode
            iconPrefix: "pics/LeftArrow20px"
            whiteIconPrefix: "pics/LeftArrowWhite20px"
            iconOpacity: mapExtTopBar.historyCount > 1 ? 1.0 : 0.42
            toolTipText: qsTr("<b>Back</b><br/>Go back to the previously displayed project, review panel or context")
            toolTipHolder: toolTip
            onActivated: QtHandler.goToPrevInHistory()
        }
        TopBarButton {
            id: mapExtTopBarHistoryNext
            objectName: "mapExtTopBarHistoryNext"
            anchors.left: mapExtTopBarHistoryBack.right
            anchors.leftMargin: 12 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerSmallWidth
            height: mapExtTopBar.stylePickerHeight
            visible: mapExtTopBar.showHistoryButtonSet
            pixelScaleFactor: mapExtTopBar.pixelScaleFactor
            hidpi: mapExtTopBar.hidpi
            darkColorMode: mapExtTopBar.darkColorMode
            iconPrefix: "pics/RightArrow20px"
            whiteIconPrefix: "pics/RightArrowWhite20px"
            iconOpacity: mapExtTopBar.forwardHistoryCount > 0 ? 1.0 : 0.42
            toolTipText: qsTr("<b>Next</b><br/>Go forward to the next project, review panel or context in your history")
            toolTipHolder: toolTip
            onActivated: QtHandler.goToNextInHistory()
        }
        TopBarButton {
            id: mapExtTopBarPickerListView
            objectName: "mapExtTopBarPickerListView"
            anchors.right: mapExtTopBarPickerMindMapView.left
            anchors.rightMargin: 2 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerWidth
            height: mapExtTopBar.stylePickerHeight
            visible: mapExtTopBar.viewStyleSelectionEnabled && !mapExtTopBar.showMinimalButtonSet
            pixelScaleFactor: mapExtTopBar.pixelScaleFactor
            hidpi: mapExtTopBar.hidpi
            darkColorMode: mapExtTopBar.darkColorMode
            iconPrefix: "pics/ToolbarListModeButton20px"
            whiteIconPrefix: "pics/ToolbarListModeButtonWhite20px"
            iconAtWholePixels: true
            framed: mapExtTopBar.currentMapStyle === 2
            toolTipText: qsTr("<b>List View</b><br/>Show tasks as list")
            toolTipHolder: toolTip
            onActivated: QtHandler.viewAsList()
        }
        TopBarButton {
            id: mapExtTopBarPickerMindMapView
            objectName: "mapExtTopBarPickerMindMapView"
            anchors.right: mapExtTopBarPickerWBSView.left
            anchors.rightMargin: 2 * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerWidth
            height: mapExtTopBar.stylePickerHeight
            visible: mapExtTopBarPickerListView.visible
            pixelScaleFactor: mapExtTopBar.pixelScaleFactor
            hidpi: mapExtTopBar.hidpi
            darkColorMode: mapExtTopBar.darkColorMode
            iconPrefix: "pics/ToolbarMapModeButton20px"
            whiteIconPrefix: "pics/ToolbarMapModeButtonWhite20px"
            framed: mapExtTopBar.currentMapStyle === 0
            toolTipText: qsTr("<b>Mind Map View</b><br/>Show tasks as Mind Map")
            toolTipHolder: toolTip
            onActivated: QtHandler.viewAsMindMap()
        }
        TopBarButton {
            id: mapExtTopBarPickerWBSView
            objectName: "mapExtTopBarPickerWBSView"
            anchors.right: mapExtTopBarCalendarToggle.visible ? mapExtTopBarCalendarToggle.left : parent.right
            anchors.rightMargin: (mapExtTopBarCalendarToggle.visible ? 8 : 12) * mapExtTopBar.pixelScaleFactor
            width: mapExtTopBar.stylePickerWidth
            height: mapExtTopBar.stylePickerHeight
            visible: mapExtTopBarPickerListView.visible
            pixelScaleFactor: mapExtTopBar.pixelScaleFactor
            hidpi: mapExtTopBar.hidpi
            darkColorMode: mapExtTopBar.darkColorMode
            iconPrefix: "pics/ToolbarWBSModeButton20px"
            whiteIconPrefix: "pics/ToolbarWBSModeButtonWhite20px"
            framed: mapExtTopBar.currentMapStyle === 1
            toolTipText: qsTr("<b>WBS View</b><br/>Show tasks as Work Breakdown Structure (WBS)")
            toolTipHolder: toolTip
            onActivated: QtHandler.viewAsWBS()
        }
        TopBarButton {
            id: mapExtTopBarCalendarToggle
            objectName: "mapExtTopBarCalendarToggle"
            anchors.right: parent.right
            width: mapExtTopBar.stylePickerSmallWidth
            height: mapExtTopBar.stylePickerHeight
            visible: false
            pixelScaleFactor: mapExtTopBar.pixelScaleFactor
            hidpi: mapExtTopBar.hidpi
            darkColorMode: mapExtTopBar.darkColorMode
            iconPrefix: "qrc:/IC2/icons2/scopeBarCollapseRight2"
            whiteIconPrefix: "qrc:/IC2/icons2/scopeBarCollapseRight2White"
            iconSize: 19 * mapExtTopBar.pixelScaleFactor
            toolTipText: qsTr("<b>Toggle Calendar</b><br/>Show/hide calendar preview sidebar")
            toolTipHolder: toolTip
            onActivated: QtHandler.toggleSideBarRightTriggered()
        }
    }

    Rectangle {
        id: readOnlyOverlay_
        objectName: "readOnlyOverlay_"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 14 * mapExtTopBar.pixelScaleFactor
        color: "#80b73135"
        visible: mapExtTopBar.projectIsReadOnly || mapExtTopBar.joinedProjectAsTeamMember

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 1
            color: mapExtTopBar.divisionLineColor
        }
        Text {
            anchors.fill: parent
            text: qsTr("Read Only")
            color: "white"
            font: mapExtTopBar.projectCalcFont
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The platform's tool tip, shown once the pointer has rested on a button.
    Rectangle {
        id: toolTip
        objectName: "toolTip"
        visible: false

        property string text: ""
        property int mx: 0
        property int my: 0
        property bool tipShown: false

        function mouseMovedXY(mouseX, mouseY) {
            // Only a tip that is up needs hiding: plain moves cost nothing native.
            if (tipShown) {
                tipShown = false
                QtHandler.hideToolTip()
            }
            toolTipShowTimer.restart()
            my = mouseY
            mx = mouseX
        }
        function mouseExited() {
            toolTipShowTimer.stop()
            tipShown = false
            QtHandler.hideToolTip()
        }

        Timer {
            id: toolTipShowTimer
            objectName: "toolTipShowTimer"
            interval: 1000
            repeat: false
            onTriggered: {
                toolTip.tipShown = true
                QtHandler.showHeaderToolTip(toolTip.mx, toolTip.my + Math.round(24 * mapExtTopBar.pixelScaleFactor),
                                            toolTip.text)
            }
        }
    }
}
