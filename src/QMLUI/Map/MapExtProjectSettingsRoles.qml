import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// Four participant roles of a project under one label row: a preview line of pills per role that
// holds contexts, and one in-place context list that a role button opens for its role. The
// settings panel places it twice (the project's own participants and the defaults of new tasks)
// and names its parts; the controller finds the pill rows and the list by those names.
Item {
    id: section

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int _globalFontRenderType: XATheme.uiFeatureRenderStyle
    property bool useInPlacePickers: true
    property bool enableToolTips: false
    property string projectUID: ""
    property int labelLineHeight: 32 * pixelScaleFactor
    property int labelFontSize: 13 * pixelScaleFactor
    property font labelFont: XATheme.lightFont(labelFontSize)
    property int labelDetailsFontSize: 12 * pixelScaleFactor
    property font labelDetailsFont: XATheme.lightFont(labelDetailsFontSize)
    property int pickerButtonSize: 20 * pixelScaleFactor
    property int pickerButtonRadius: 0
    property font pickerButtonFont: XATheme.lightFont(15 * pixelScaleFactor)
    property color divisionLineColor: "#c8c7cc"
    property color activatedTextColor: "black"
    property color deactivatedTextColor: "#9a9a9a"
    property string iconName: ""
    property string rowToolTip: ""
    // The panel's tool tip and scroll view (mouseMovedXY, mouseExited; mapY2Scroll, autoScrollToTop).
    property var toolTip: null
    property var scrollView: null

    // Role letters in button order; the names of the parts carry them ("<namePrefix>_O_PreviewLine").
    property var roles: ["O", "B", "P", "T"]
    property var counts: [0, 0, 0, 0]
    property string namePrefix: "extInspectorRACI"
    property string pillRowPrefix: "extProjectInspectorRACI"
    property string selectorName: "extProjectInspectorRACIInPlacePickerSelector"
    readonly property string selectorContextType: inPlacePickerActive >= 0 && inPlacePickerActive < roles.length
                                                  ? roles[inPlacePickerActive] : ""

    property int raciLines: 0
    property bool inPlacePickerVisible: false
    property int inPlacePickerActive: 0

    focus: true
    height: inPlacePickerVisible ? labelLineHeight + 220 * pixelScaleFactor
                                 : raciLines > 0 ? labelLineHeight + 4 * pixelScaleFactor + 16 * pixelScaleFactor * raciLines
                                                 : labelLineHeight

    function _mapY(y) {
        return scrollView ? scrollView.mapY2Scroll(y) : y
    }

    function resetSelectorModel() {
        QtHandler.resetContextModelForSelector(selectorName, selectorContextType, "", false)
    }

    // Label row: opens on the first role, closes from any role; the model is fresh on opening.
    function toggleFromLabel() {
        if (!useInPlacePickers)
            return
        inPlacePickerVisible = !inPlacePickerVisible
        if (inPlacePickerVisible)
            inPlacePickerActive = 0
        if (scrollView)
            scrollView.autoScrollToTop(section)
        if (visible && inPlacePickerVisible && inPlacePickerActive === 0)
            resetSelectorModel()
    }

    // Role button n: opens or switches the list to role n, closes it when it already shows n.
    function pressRole(n) {
        QtHandler.endEdit(true)
        if (!useInPlacePickers)
            return
        console.debug("TOGGLE RACI " + roles[n] + " PICKER")
        if (inPlacePickerActive !== n) {
            inPlacePickerActive = n
            inPlacePickerVisible = true
        } else {
            inPlacePickerVisible = !inPlacePickerVisible
        }
        if (visible && inPlacePickerVisible && inPlacePickerActive === n)
            resetSelectorModel()
    }

    // From the panel's fill: line count, label, stacked preview lines; an open list gets a model
    // of the current assignments.
    function fill(title, lineTexts) {
        var lines = 0
        for (var i = 0; i < counts.length; ++i) {
            if (counts[i] > 0)
                ++lines
        }
        raciLines = lines
        roleLabel.color = lines > 0 ? activatedTextColor : deactivatedTextColor
        roleLabel.text = title
        var top = 0
        for (i = 0; i < counts.length; ++i) {
            if (counts[i] <= 0)
                continue
            var line = previewLines.itemAt(i)
            if (i > 0)
                line.anchors.topMargin = top
            line.label.text = lineTexts[i]
            top += 16 * pixelScaleFactor
        }
        if (inPlacePickerVisible)
            resetSelectorModel()
    }

    Rectangle {
        id: labelFrame
        objectName: section.namePrefix + "LabelFrame"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: section.labelLineHeight
        color: "transparent"

        MouseArea {
            objectName: section.namePrefix + "RowMouseArea"
            anchors.fill: parent
            hoverEnabled: section.enableToolTips
            onClicked: section.toggleFromLabel()
            onEntered: if (section.toolTip) section.toolTip.text = section.rowToolTip
            onPositionChanged: if (section.toolTip)
                                   section.toolTip.mouseMovedXY(mouse.x + parent.x, section._mapY(mouse.y + section.y))
            onExited: if (section.toolTip) section.toolTip.mouseExited()
        }

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 8 * section.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: 24 * section.pixelScaleFactor
            height: 24 * section.pixelScaleFactor
            visible: section.iconName !== ""
            source: section.iconName !== "" ? "pics/" + section.iconName + section.hidpi + ".png" : ""
        }

        Text {
            id: roleLabel
            objectName: section.namePrefix + "Label"
            anchors.left: parent.left
            anchors.leftMargin: 44 * section.pixelScaleFactor
            anchors.right: roleButtons.left
            anchors.rightMargin: 8 * section.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            font: section.labelFont
            renderType: section._globalFontRenderType
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: section.deactivatedTextColor
        }

        Item {
            id: roleButtons
            anchors.right: parent.right
            anchors.rightMargin: 8 * section.pixelScaleFactor
            anchors.verticalCenter: parent.verticalCenter
            width: section.roles.length * section.pickerButtonSize + (section.roles.length - 1) * 2 * section.pixelScaleFactor
            height: section.pickerButtonSize

            Repeater {
                id: buttons
                // itemAt() notifies nothing, and an asynchronous loader adds the buttons after the
                // count is set: the pointer follows this count of buttons made.
                property int made: 0
                model: section.roles.length
                onItemAdded: made++
                onItemRemoved: made--

                MapExtInspectorContextPicker {
                    objectName: section.namePrefix + "_" + section.roles[index] + "_Picker"
                    x: index * (section.pickerButtonSize + 2 * section.pixelScaleFactor)
                    width: section.pickerButtonSize
                    height: section.pickerButtonSize
                    radius: section.pickerButtonRadius
                    font: section.pickerButtonFont
                    contextType: section.roles[index]
                    displayForItemModelIndex: false
                    projectUID: section.projectUID
                    showPickerAsPopover: !section.useInPlacePickers
                    displayOffsetX: section.x + roleButtons.x
                    displayOffsetY: section._mapY(section.y + roleButtons.y)
                    toolTip: section.toolTip
                    onPickerRequested: section.pressRole(index)
                }
            }
        }

        PickerTriangle {
            id: pointer
            objectName: section.namePrefix + "Pointer"
            readonly property Item target: buttons.made > section.inPlacePickerActive && section.inPlacePickerActive >= 0
                                           ? buttons.itemAt(section.inPlacePickerActive) : null
            pixelScaleFactor: section.pixelScaleFactor
            visible: section.inPlacePickerVisible
            strokeColor: section.divisionLineColor
            fillColor: section.divisionLineColor
            x: target ? roleButtons.x + target.x + (target.width - width) / 2 : 0
            y: roleButtons.y + section.pickerButtonSize - 2 * section.pixelScaleFactor
            onVisibleChanged: requestPaint()
        }
    }

    Item {
        id: previewFrame
        objectName: section.namePrefix + "PreviewFrame"
        anchors.top: labelFrame.bottom
        anchors.topMargin: -4 * section.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 44 * section.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * section.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * section.pixelScaleFactor
        visible: section.raciLines > 0 && !section.inPlacePickerVisible

        Repeater {
            id: previewLines
            model: section.roles.length

            Rectangle {
                property alias label: previewLabel
                objectName: section.namePrefix + "_" + section.roles[index] + "_PreviewLine"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: 15 * section.pixelScaleFactor
                color: "transparent"
                visible: section.counts[index] > 0

                Text {
                    id: previewLabel
                    objectName: section.namePrefix + "_" + section.roles[index] + "_PreviewLabel"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: section.labelDetailsFontSize
                    color: section.deactivatedTextColor
                    font: section.labelDetailsFont
                    renderType: section._globalFontRenderType
                    textFormat: Text.PlainText
                }

                Row {
                    objectName: section.pillRowPrefix + "_" + section.roles[index] + "_PillRect"
                    anchors.top: parent.top
                    anchors.topMargin: 1 * section.pixelScaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 72 * section.pixelScaleFactor
                    anchors.right: parent.right
                    height: 15 * section.pixelScaleFactor
                    spacing: 4 * section.pixelScaleFactor
                    clip: true
                }
            }
        }
    }

    Item {
        objectName: section.namePrefix + "InPlacePicker"
        anchors.top: previewFrame.visible ? previewFrame.bottom : labelFrame.bottom
        anchors.topMargin: -1 * section.pixelScaleFactor
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 1
        visible: section.inPlacePickerVisible

        Rectangle {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.leftMargin: 38 * section.pixelScaleFactor
            anchors.right: parent.right
            height: 1
            color: section.divisionLineColor
        }

        PickerContextInline {
            objectName: section.selectorName
            anchors.top: parent.top
            anchors.topMargin: 1
            anchors.left: parent.left
            anchors.leftMargin: 38 * section.pixelScaleFactor
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            projectUID: section.projectUID
            contextType: section.selectorContextType
            pixelScaleFactor: section.pixelScaleFactor
            _globalFontRenderType: section._globalFontRenderType
            labelFontSize: section.labelFontSize
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1 * section.pixelScaleFactor
        color: section.divisionLineColor
    }
}
