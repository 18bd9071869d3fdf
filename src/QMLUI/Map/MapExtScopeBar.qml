import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The bar above the map: the library toggle, the scope section (Projects or Contexts and a row of
// the names that occur in the current list), the search field and the calendar toggle. Every
// command goes to QtHandler; after each reload of the map the controller refills the row through
// scopeFieldFrame and writes the list's search text into searchFieldInput.
Item {
    id: mapExtScopeBar
    objectName: "mapExtScopeBar"

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int uiStyle: 0
    property int globalFontRenderType: XATheme.uiFeatureRenderStyle
    property int fontRenderType: globalFontRenderType
    property int displayScopeThreshold: 600 * pixelScaleFactor
    property int displaySidebarLabelsThreshold: 320 * pixelScaleFactor
    property bool displayScopeSection: width > displayScopeThreshold
    property bool displaySidebarLabels: width > displaySidebarLabelsThreshold
    property bool desktopStyle: true
    property bool optimizeForTouch: true
    property int scopeButtonInset: scopeFieldFrame.x + scopeFieldExpandMenuFrame.x
    property int scopeButtonWidth: scopeFieldExpandMenuFrame.width
    property bool markerIsWhite: _touchOS ? true : uiStyle === 1
    property color backgroundColor: _touchOS ? "transparent"
                                  : uiStyle === 0 ? "#f6f6fa" : uiStyle === 1 ? "#252525"
                                  : _os === "osx" ? "#d2cfd2" : "#ededed"
    property color actionBackgroundColor: _touchOS ? "#12ffffff" : "white"
    property color actionLabelColor: _touchOS ? "white" : "black"
    property color actionLabelDeactivatedColor: _touchOS ? (markerIsWhite ? "#80ffffff" : "#80000000") : "#dddddd"
    property color ribbonBackgroundColor: "#252525"
    property color labelColor: markerIsWhite ? "white" : "black"
    property color sectionLabelColor: _touchOS ? actionLabelDeactivatedColor : "#838283"
    property color divisionLineColor: markerIsWhite ? "#20ffffff" : (_touchOS ? "#28252525" : "#32909090")
    property color ribbonHoverOverlayColor: markerIsWhite ? "#dd393a39" : "#dddddddd"
    property int topBottomMargin: (desktopStyle ? 2 : 4) * pixelScaleFactor
    // A system without a size of its own reads the desktop's: its 0 would clamp to an unreadable
    // 6 px font for the labels and every button of the bar.
    property int titleFontSize: (_os === "winrt" ? 10
                                 : _os === "osx" ? (desktopStyle ? 11 : 13)
                                 : _touchOS ? (desktopStyle ? 13 : 15)
                                 : (desktopStyle ? 9 : 10)) * pixelScaleFactor
    property font titleFont: XATheme.lightFont(titleFontSize)
    property font toggleFont: XATheme.lightFont(titleFontSize)

    readonly property string _os: XATheme.platformOS
    readonly property bool _touchOS: _os === "android" || _os === "ios"

    signal leftSideBarButtonClicked()
    signal rightSideBarButtonClicked()
    signal showScopePicker()

    anchors.fill: parent

    function initScopeSectionView() {
        console.debug("MapExtScopeBar initScopeSectionView scale " + pixelScaleFactor)
        leftSideBarToggleButton.displayLabel = displaySidebarLabels
        rightSideBarToggleButton.displayLabel = displaySidebarLabels
        if (displayScopeSection) {
            searchFieldFrame.anchors.left = undefined
            searchFieldFrame.width = 180 * pixelScaleFactor
        } else if (_touchOS) {
            searchFieldFrame.anchors.left = mapExtScopeBarHeader.left
            searchFieldFrame.anchors.leftMargin = 4 * pixelScaleFactor
        } else {
            searchFieldFrame.anchors.left = leftSideBarToggleDiv.right
            searchFieldFrame.anchors.leftMargin = 4 * pixelScaleFactor
        }
    }

    function activateSearch() {
        searchFieldInput.visible = true
        searchFieldInput.enabled = true
        searchFieldInput.forceActiveFocus()
    }

    // Empties and closes the field; the controller's next reload shows the list without search.
    function dropSearch() {
        searchFieldInput.text = ""
        searchFieldInput.enabled = false
        searchFieldInput.visible = false
    }

    function clearSearch() {
        dropSearch()
        QtHandler.resetSearch()
    }

    // Only an open field searches: disabling it drops its focus, which ends the editing once more.
    function runSearch() {
        if (!searchFieldInput.enabled)
            return
        if (searchFieldInput.text === "") {
            clearSearch()
        } else {
            searchFieldInput.enabled = false
            QtHandler.startSearch()
        }
    }

    onDisplayScopeSectionChanged: initScopeSectionView()
    onDisplaySidebarLabelsChanged: initScopeSectionView()
    onPixelScaleFactorChanged: initScopeSectionView()
    onUiStyleChanged: console.debug("MapExtScopeBar uiStyle " + uiStyle)
    Component.onCompleted: initScopeSectionView()

    MouseArea {
        objectName: "scopeBarMouseArea"
        anchors.fill: parent
        onClicked: QtHandler.deselectAll()
    }

    Rectangle {
        id: ribbonBackground
        objectName: "ribbonBackground"
        anchors.fill: parent
        color: mapExtScopeBar.ribbonBackgroundColor
    }

    Rectangle {
        id: mapExtScopeBarHeader
        objectName: "mapExtScopeBarHeader"
        anchors.fill: parent
        color: mapExtScopeBar.backgroundColor

        Item {
            id: leftSideBarToggleButton
            objectName: "leftSideBarToggleButton"
            property bool displayLabel: false
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: leftSideBarToggleImage.width + 8 * mapExtScopeBar.pixelScaleFactor
                   + (displayLabel ? leftSideBarToggleLabel.implicitWidth + 4 * mapExtScopeBar.pixelScaleFactor : 0)
            visible: !mapExtScopeBar._touchOS

            Rectangle {
                id: leftSideBarBackgroundFrame
                objectName: "leftSideBarBackgroundFrame"
                anchors.fill: parent
                anchors.leftMargin: 2 * mapExtScopeBar.pixelScaleFactor
                anchors.rightMargin: 2 * mapExtScopeBar.pixelScaleFactor
                anchors.topMargin: mapExtScopeBar.topBottomMargin
                anchors.bottomMargin: mapExtScopeBar.topBottomMargin
                color: "transparent"
                radius: mapExtScopeBar._os === "osx" || mapExtScopeBar._os === "ios" ? 2 * mapExtScopeBar.pixelScaleFactor : 0
            }

            Image {
                id: leftSideBarToggleImage
                objectName: "leftSideBarToggleImage"
                width: 19 * mapExtScopeBar.pixelScaleFactor
                height: 19 * mapExtScopeBar.pixelScaleFactor
                x: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                source: (mapExtScopeBar.markerIsWhite ? "qrc:/IC2/icons2/scopeBarCollapseLeft2White"
                                                      : "qrc:/IC2/icons2/scopeBarCollapseLeft2")
                        + mapExtScopeBar.hidpi + ".png"
            }

            Text {
                id: leftSideBarToggleLabel
                objectName: "leftSideBarToggleLabel"
                anchors.left: leftSideBarToggleImage.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                visible: leftSideBarToggleButton.displayLabel
                textFormat: Text.PlainText
                font: mapExtScopeBar.toggleFont
                color: mapExtScopeBar.labelColor
                renderType: mapExtScopeBar.fontRenderType
                text: qsTr("Library")
            }

            MouseArea {
                objectName: "leftSideBarToggleMouseArea"
                anchors.fill: parent
                onPressed: leftSideBarBackgroundFrame.color = mapExtScopeBar.ribbonHoverOverlayColor
                onClicked: {
                    mapExtScopeBar.leftSideBarButtonClicked()
                    QtHandler.toggleSideBarLeftTriggered()
                    leftSideBarBackgroundFrame.color = "transparent"
                }
            }
        }

        Rectangle {
            id: leftSideBarToggleDiv
            objectName: "leftSideBarToggleDiv"
            width: 1
            anchors.left: leftSideBarToggleButton.right
            anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 2 * mapExtScopeBar.topBottomMargin
            anchors.bottomMargin: 2 * mapExtScopeBar.topBottomMargin
            color: mapExtScopeBar.divisionLineColor
            visible: leftSideBarToggleButton.visible
        }

        Item {
            id: scopeFieldFrame
            objectName: "scopeFieldFrame"
            clip: true
            anchors.left: leftSideBarToggleDiv.visible ? leftSideBarToggleDiv.right : parent.left
            anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.right: searchFieldFrame.left
            anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: (mapExtScopeBar.optimizeForTouch ? 31
                     : mapExtScopeBar.desktopStyle || mapExtScopeBar._os === "windows" ? 19 : 23)
                    * mapExtScopeBar.pixelScaleFactor
            visible: mapExtScopeBar.displayScopeSection

            // Marks the scope of the active filter and its name; -1 marks no name.
            function setCurrentScopeFilter(selector, index) {
                console.debug("MapExtScopeBar setCurrentScopeFilter " + selector + " " + index)
                scopeSelectorButtonProjects.selected = selector === 0
                scopeSelectorButtonContexts.selected = selector === 1
                scopeSelectorButtonProjects.pressed = false
                scopeSelectorButtonContexts.pressed = false
                scopeFieldSelectionRow.selectionIndex = index
            }

            // The names of the selected scope. The same names keep their buttons (the marks go
            // back to following selectionIndex); other names make the row anew.
            function reloadSelectionOptions() {
                var names = null
                var scope = -1
                if (scopeSelectorButtonProjects.selected) {
                    names = QtHandler.currentViewProjectNameList()
                    scope = 0
                }
                if (scopeSelectorButtonContexts.selected) {
                    names = QtHandler.currentViewContextNameList()
                    scope = 1
                }
                scopeFieldSelectionRow.scope = scope
                if (names === null)
                    return
                console.debug("MapExtScopeBar reloadSelectionOptions " + names.length)
                var shown = scopeFieldSelectionRow.names
                var same = shown.length === names.length
                for (var i = 0; same && i < names.length; ++i)
                    same = shown[i] === names[i]
                if (same) {
                    scopeFieldSelectionRow.markingsFollowIndex()
                    return
                }
                var copy = []
                var rows = []
                for (var j = 0; j < names.length; ++j) {
                    copy.push(names[j])
                    rows.push({ "scopeName": names[j] })
                }
                scopeNameModel.clear()
                scopeNameModel.append(rows)
                scopeFieldSelectionRow.names = copy
                ++scopeFieldSelectionRow.namesRevision
                // The buttons stand for the names at once, as after a model of its own.
                scopeFieldSelectionRow.forceLayout()
            }

            // The controller's edits of the names shown, when a task changed in place moved, added
            // or took a name: the other names keep their buttons. [0, at] takes the name at `at`,
            // [1, at, name] puts one in, [2, from, to] moves one.
            function editSelectionOptions(edits) {
                var names = scopeFieldSelectionRow.names
                for (var i = 0; i < edits.length; ++i) {
                    var edit = edits[i]
                    if (edit[0] === 0) {
                        scopeNameModel.remove(edit[1], 1)
                        names.splice(edit[1], 1)
                    } else if (edit[0] === 1) {
                        scopeNameModel.insert(edit[1], { "scopeName": edit[2] })
                        names.splice(edit[1], 0, edit[2])
                    } else {
                        scopeNameModel.move(edit[1], edit[2], 1)
                        names.splice(edit[2], 0, names.splice(edit[1], 1)[0])
                    }
                }
                if (edits.length > 0) {
                    ++scopeFieldSelectionRow.namesRevision
                    scopeFieldSelectionRow.forceLayout()
                }
                scopeFieldSelectionRow.markingsFollowIndex()
            }

            function nameClicked(index) {
                if (scopeSelectorButtonProjects.selected)
                    QtHandler.filterProjectByNameList(index)
                if (scopeSelectorButtonContexts.selected)
                    QtHandler.filterContextByNameList(index)
            }

            Text {
                id: scopeFieldSelectorLabel
                objectName: "scopeFieldSelectorLabel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font: mapExtScopeBar.titleFont
                color: mapExtScopeBar.sectionLabelColor
                renderType: mapExtScopeBar.fontRenderType
                text: qsTr("Scope:")
            }

            MapExtScopeBarButton {
                id: scopeSelectorButtonProjects
                objectName: "scopeSelectorButtonProjects"
                anchors.left: scopeFieldSelectorLabel.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: mapExtScopeBar.pixelScaleFactor
                fontRenderType: mapExtScopeBar.fontRenderType
                titleFont: mapExtScopeBar.titleFont
                markerIsWhite: mapExtScopeBar.markerIsWhite
                desktopStyle: mapExtScopeBar.desktopStyle
                uiStyle: mapExtScopeBar.uiStyle
                selected: true
                text: qsTr("Projects")
                onClicked: {
                    console.debug("MapExtScopeBar scope selector Projects")
                    scopeSelectorButtonContexts.pressed = false
                    scopeSelectorButtonContexts.selected = false
                    QtHandler.setCurrentFilterSelector(0)
                    scopeFieldFrame.reloadSelectionOptions()
                }
            }

            MapExtScopeBarButton {
                id: scopeSelectorButtonContexts
                objectName: "scopeSelectorButtonContexts"
                anchors.left: scopeSelectorButtonProjects.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                pixelScaleFactor: mapExtScopeBar.pixelScaleFactor
                fontRenderType: mapExtScopeBar.fontRenderType
                titleFont: mapExtScopeBar.titleFont
                markerIsWhite: mapExtScopeBar.markerIsWhite
                desktopStyle: mapExtScopeBar.desktopStyle
                uiStyle: mapExtScopeBar.uiStyle
                selected: false
                text: qsTr("Contexts")
                onClicked: {
                    console.debug("MapExtScopeBar scope selector Contexts")
                    scopeSelectorButtonProjects.pressed = false
                    scopeSelectorButtonProjects.selected = false
                    QtHandler.setCurrentFilterSelector(1)
                    scopeFieldFrame.reloadSelectionOptions()
                }
            }

            Rectangle {
                id: scopeFieldDiv
                objectName: "scopeFieldDiv"
                width: 1
                anchors.left: scopeSelectorButtonContexts.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: mapExtScopeBar.topBottomMargin
                anchors.bottomMargin: mapExtScopeBar.topBottomMargin
                color: mapExtScopeBar.divisionLineColor
            }

            // Clips the names that do not fit and never scrolls; the expand arrow offers them all.
            ListView {
                id: scopeFieldSelectionRow
                objectName: "scopeFieldSelectionRow"
                property int selectionIndex: 0
                property var names: []
                // Whose names it shows: 0 projects, 1 contexts, -1 none read; and whose it should.
                // The revision counts the changes of its names, edited in place.
                property int scope: -1
                property int namesRevision: 0
                readonly property int selectedScope: scopeSelectorButtonProjects.selected ? 0
                                                     : scopeSelectorButtonContexts.selected ? 1 : -1
                signal markingsFollowIndex()

                anchors.left: scopeFieldDiv.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.right: scopeFieldExpandMenuFrame.left
                anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                orientation: ListView.Horizontal
                interactive: false
                clip: true
                spacing: 0
                model: ListModel { id: scopeNameModel }

                delegate: MapExtScopeBarButton {
                    id: nameButton
                    objectName: "scopeNameButton" + index
                    y: anchors.topMargin
                    height: scopeFieldSelectionRow.height - anchors.topMargin - anchors.bottomMargin
                    pixelScaleFactor: mapExtScopeBar.pixelScaleFactor
                    fontRenderType: mapExtScopeBar.fontRenderType
                    titleFont: mapExtScopeBar.titleFont
                    markerIsWhite: mapExtScopeBar.markerIsWhite
                    desktopStyle: mapExtScopeBar.desktopStyle
                    uiStyle: mapExtScopeBar.uiStyle
                    text: model.scopeName
                    selected: scopeFieldSelectionRow.selectionIndex === index
                    onClicked: scopeFieldFrame.nameClicked(index)

                    Connections {
                        target: scopeFieldSelectionRow
                        function onMarkingsFollowIndex() {
                            nameButton.selected = Qt.binding(function() {
                                return scopeFieldSelectionRow.selectionIndex === index
                            })
                        }
                    }
                }
            }

            Image {
                id: scopeFieldExpandMenuFrame
                objectName: "scopeFieldExpandMenuFrame"
                width: 19
                height: 19
                anchors.right: parent.right
                anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: scopeFieldSelectionRow.contentWidth > scopeFieldSelectionRow.width
                source: (mapExtScopeBar.markerIsWhite ? "qrc:/IC2/icons2/scopeBarExpandListWhite"
                                                      : "qrc:/IC2/icons2/scopeBarExpandList")
                        + mapExtScopeBar.hidpi + ".png"
            }

            MouseArea {
                objectName: "scopeFieldExpandMouseArea"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 24 * mapExtScopeBar.pixelScaleFactor
                onClicked: mapExtScopeBar.showScopePicker()
            }
        }

        Rectangle {
            id: searchFieldFrame
            objectName: "searchFieldFrame"
            property bool isActive: searchFieldInput.enabled && searchFieldInput.focus
            anchors.right: rightSideBarToggleDiv.visible ? rightSideBarToggleDiv.left : parent.right
            anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            height: scopeFieldFrame.height
            color: mapExtScopeBar.actionBackgroundColor
            border.width: 1 * mapExtScopeBar.pixelScaleFactor
            border.color: isActive ? "#4898e1" : mapExtScopeBar.divisionLineColor
            radius: mapExtScopeBar._os === "osx" ? 3 * mapExtScopeBar.pixelScaleFactor
                    : mapExtScopeBar._os === "ios" ? height : 0

            MouseArea {
                objectName: "searchFieldMouseArea"
                anchors.fill: parent
                onClicked: mapExtScopeBar.activateSearch()
            }

            Image {
                id: searchFieldTypeSelector
                objectName: "searchFieldTypeSelector"
                x: (mapExtScopeBar._os === "ios" ? 8 : 4) * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                width: (mapExtScopeBar._touchOS ? 18 : 12) * mapExtScopeBar.pixelScaleFactor
                height: width
                source: (mapExtScopeBar._touchOS
                         ? (mapExtScopeBar.markerIsWhite ? "qrc:/ISB/icons/Icon Set White Small/isbFindWhite"
                                                         : "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind")
                         : "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind12px")
                        + mapExtScopeBar.hidpi + ".png"
            }

            Text {
                objectName: "searchFieldPlaceholder"
                anchors.left: searchFieldTypeSelector.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                visible: !searchFieldFrame.isActive && searchFieldInput.text === ""
                textFormat: Text.PlainText
                font: mapExtScopeBar.titleFont
                color: mapExtScopeBar.actionLabelDeactivatedColor
                renderType: mapExtScopeBar.fontRenderType
                text: qsTr("Search")
            }

            TextInput {
                id: searchFieldInput
                objectName: "searchFieldInput"
                anchors.left: searchFieldTypeSelector.right
                anchors.leftMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                clip: true
                font: mapExtScopeBar.titleFont
                color: mapExtScopeBar.actionLabelColor
                selectionColor: "#b9d4fe"
                selectByMouse: true
                activeFocusOnPress: true
                renderType: mapExtScopeBar.fontRenderType
                enabled: false
                visible: searchFieldFrame.isActive || text !== ""
                Keys.onReturnPressed: mapExtScopeBar.runSearch()
                Keys.onEnterPressed: mapExtScopeBar.runSearch()
                Keys.onEscapePressed: mapExtScopeBar.clearSearch()
                onEditingFinished: mapExtScopeBar.runSearch()
            }

            Image {
                id: searchFieldResetButton
                objectName: "searchFieldResetButton"
                width: 15 * mapExtScopeBar.pixelScaleFactor
                height: 15 * mapExtScopeBar.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: (mapExtScopeBar._os === "ios" ? 8 : 4) * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                visible: searchFieldInput.text !== ""
                source: "qrc:/IC2/icons2/SearchFieldClearButton15px" + mapExtScopeBar.hidpi + ".png"
            }

            MouseArea {
                objectName: "searchFieldResetMouseArea"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: 22 * mapExtScopeBar.pixelScaleFactor
                onClicked: mapExtScopeBar.clearSearch()
            }
        }

        Rectangle {
            id: rightSideBarToggleDiv
            objectName: "rightSideBarToggleDiv"
            width: 1
            anchors.right: rightSideBarToggleButton.left
            anchors.rightMargin: 4 * mapExtScopeBar.pixelScaleFactor
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: 2 * mapExtScopeBar.topBottomMargin
            anchors.bottomMargin: 2 * mapExtScopeBar.topBottomMargin
            color: mapExtScopeBar.divisionLineColor
            visible: rightSideBarToggleButton.visible
        }

        Item {
            id: rightSideBarToggleButton
            objectName: "rightSideBarToggleButton"
            property bool displayLabel: true
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: rightSideBarToggleImage.width + 8 * mapExtScopeBar.pixelScaleFactor
                   + (displayLabel ? rightSideBarToggleLabel.implicitWidth + 4 * mapExtScopeBar.pixelScaleFactor : 0)
            visible: !mapExtScopeBar._touchOS

            Rectangle {
                id: rightSideBarBackgroundFrame
                objectName: "rightSideBarBackgroundFrame"
                anchors.fill: parent
                anchors.leftMargin: 2 * mapExtScopeBar.pixelScaleFactor
                anchors.rightMargin: 2 * mapExtScopeBar.pixelScaleFactor
                anchors.topMargin: mapExtScopeBar.topBottomMargin
                anchors.bottomMargin: mapExtScopeBar.topBottomMargin
                color: "transparent"
                radius: mapExtScopeBar._os === "osx" || mapExtScopeBar._os === "ios" ? 2 * mapExtScopeBar.pixelScaleFactor : 0
            }

            Text {
                id: rightSideBarToggleLabel
                objectName: "rightSideBarToggleLabel"
                x: 4 * mapExtScopeBar.pixelScaleFactor
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                visible: rightSideBarToggleButton.displayLabel
                textFormat: Text.PlainText
                font: mapExtScopeBar.toggleFont
                color: mapExtScopeBar.labelColor
                renderType: mapExtScopeBar.fontRenderType
                text: qsTr("Calendar")
            }

            Image {
                id: rightSideBarToggleImage
                objectName: "rightSideBarToggleImage"
                width: 19 * mapExtScopeBar.pixelScaleFactor
                height: 19 * mapExtScopeBar.pixelScaleFactor
                x: rightSideBarToggleLabel.visible
                   ? rightSideBarToggleLabel.x + rightSideBarToggleLabel.width + 4 * mapExtScopeBar.pixelScaleFactor
                   : 4 * mapExtScopeBar.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                source: (mapExtScopeBar.markerIsWhite ? "qrc:/IC2/icons2/scopeBarCollapseRight2White"
                                                      : "qrc:/IC2/icons2/scopeBarCollapseRight2")
                        + mapExtScopeBar.hidpi + ".png"
            }

            MouseArea {
                objectName: "rightSideBarToggleMouseArea"
                anchors.fill: parent
                onPressed: rightSideBarBackgroundFrame.color = mapExtScopeBar.ribbonHoverOverlayColor
                onClicked: {
                    mapExtScopeBar.rightSideBarButtonClicked()
                    QtHandler.toggleSideBarRightTriggered()
                    rightSideBarBackgroundFrame.color = "transparent"
                }
            }
        }
    }
}
