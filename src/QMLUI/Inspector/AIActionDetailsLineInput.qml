import QtQuick 2.8
import com.brindlewax.XATheme 1.0
import "../imports/XAComponents"
import "../Map"

// One row of a task-details panel: a caption and a framed value. lineInputType picks the value
// once the row exists: 0 a text edited in place, 1 a date, 2 a context or role, 3 a protection
// level, 4 a repeat rule; a picker row only shows itemText and asks its host, by a signal, to
// open the picker at its icon. The row stores nothing.
Item {
    id: maincomponent

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property int lineInputType: 0
    property string contextInputType: ""
    property int inputInset: 12 * pixelScaleFactor
    property bool itemShowLabel: true
    property string itemLabelText: ""
    property int itemLabelWidth: 120 * pixelScaleFactor
    property string itemPlaceholder: ""
    property string itemText: ""
    property bool isEditable: false
    property bool isEditing: false
    property bool isModified: false
    property bool isSelected: false
    property font labelFont: XATheme.regularFont(12 * pixelScaleFactor)
    property font inputFont: XATheme.lightFont(14 * pixelScaleFactor)
    property font placeholderFont: XATheme.lightFont(12 * pixelScaleFactor)
    property Gradient backgroundGradient: Gradient {
        GradientStop { position: 0.0; color: "white" }
        GradientStop { position: 1.0; color: "#d9d9d9" }
    }

    property alias text: itemTextInput.text
    property alias inputBackgroundColor: inputRect.color

    signal textUpdated(string newText)
    signal dateUpdated(string newSQLDate)
    signal displayDatePickerAt(string field, int x, int y)
    signal displayRepeatPickerAt(string field, int x, int y)
    signal displayContextPickerAt(string contextType, int x, int y)
    signal displaySecurityLevelPickerAt(string field, int x, int y)
    signal contextAssignmentsUpdated()
    signal itemClicked()

    // An edit that ends with a text other than the host's reports it.
    function _endEdit() {
        if (itemTextInput.text !== itemTextInput.defaultText)
            textUpdated(itemTextInput.text)
        isEditing = false
    }

    width: parent ? parent.width : 0
    height: 49 * pixelScaleFactor

    Component.onCompleted: {
        var areas = [itemTextInput]
        for (var group = 0; group < pickerGroups.count; ++group)
            areas.push(pickerGroups.itemAt(group))
        for (var variant = 0; variant < areas.length; ++variant) {
            if (lineInputType == variant) {
                for (var i = 0; i < areas.length; ++i)
                    areas[i].visible = i === variant
                return
            }
        }
    }

    Rectangle {
        id: background
        anchors.fill: parent
        color: "transparent"

        Text {
            id: itemLabel
            objectName: "itemLabel"
            anchors.left: parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.verticalCenter: parent.verticalCenter
            width: maincomponent.itemLabelWidth
            text: maincomponent.itemLabelText
            textFormat: Text.PlainText
            font: maincomponent.labelFont
            color: "#828282"
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            visible: maincomponent.itemShowLabel
        }

        Rectangle {
            id: inputRect
            objectName: "inputRect"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: maincomponent.itemShowLabel ? itemLabel.right : parent.left
            anchors.leftMargin: maincomponent.inputInset
            anchors.right: parent.right
            anchors.rightMargin: maincomponent.inputInset
            color: "white"
            border.width: 1 * maincomponent.pixelScaleFactor
            border.color: itemTextInput.activeFocus ? "lightsteelblue" : "transparent"

            Text {
                id: itemTextInputPlaceholder
                objectName: "itemTextInputPlaceholder"
                anchors.left: parent.left
                anchors.leftMargin: 2 * maincomponent.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 2 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: maincomponent.itemPlaceholder
                textFormat: Text.PlainText
                font: maincomponent.inputFont
                color: "#aaaaaa"
                visible: itemTextInput.text.length === 0
            }

            TextInput {
                id: itemTextInput
                objectName: "itemTextInput"
                // What a cancelled edit goes back to: the host's value.
                property string defaultText: maincomponent.itemText
                anchors.left: parent.left
                anchors.leftMargin: 2 * maincomponent.pixelScaleFactor
                anchors.right: parent.right
                anchors.rightMargin: 2 * maincomponent.pixelScaleFactor
                anchors.verticalCenter: parent.verticalCenter
                text: maincomponent.itemText
                font: maincomponent.inputFont
                color: "black"
                selectionColor: "lightblue"
                selectByMouse: true
                clip: true
                smooth: true
                enabled: true
                focus: false
                visible: false

                onActiveFocusChanged: {
                    if (activeFocus)
                        selectAll()
                    else
                        maincomponent._endEdit()
                }
                onTextChanged: {
                    maincomponent.textUpdated(text)
                    maincomponent.isModified = true
                }
                Keys.onReturnPressed: maincomponent._endEdit()
                // Back to the host's value, and following it again: a later value of the host
                // replaces the field, so the next Return never sends the old text back.
                Keys.onEscapePressed: text = Qt.binding(function() { return maincomponent.itemText })

                MouseArea {
                    anchors.fill: parent
                    visible: !itemTextInput.focus
                    onPressed: {
                        maincomponent.itemClicked()
                        itemTextInput.focus = true
                        itemTextInput.forceActiveFocus()
                    }
                }
            }

            Repeater {
                id: pickerGroups
                // Group, hint, icon, icon size (0: the picture's own), icon's right margin, signal.
                model: [
                    { name: "itemDateInput", hint: qsTr("Click to select date"), icon: "qrc:/QMLUI/Map/pics/PickerTabClock14px",
                      size: 14, margin: 2, field: "review_dt" },
                    { name: "itemContextInput", hint: qsTr("Click to select context"), icon: "", size: 0, margin: 2,
                      field: "" },
                    { name: "itemSecurityLevelInput", hint: qsTr("Click to select security level"),
                      icon: "qrc:/QMLUI/Map/pics/PickerTabSecurity14px", size: 14, margin: 2, field: "protectionlevel" },
                    { name: "itemRepeatInput", hint: qsTr("Click to select repetition"),
                      icon: "qrc:/QMLUI/Map/pics/PickerTabRepeat14px", size: 14, margin: 0, field: "repeat" }
                ]
                Item {
                    id: group
                    objectName: modelData.name
                    anchors.fill: parent

                    Text {
                        objectName: modelData.name + "Placeholder"
                        anchors.left: parent.left
                        anchors.leftMargin: 2 * maincomponent.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 18 * maincomponent.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.hint
                        elide: Text.ElideRight
                        font: maincomponent.placeholderFont
                        color: "#aaaaaa"
                        visible: maincomponent.itemText.length === 0
                    }
                    Text {
                        id: valueText
                        objectName: modelData.name + "Text"
                        anchors.left: parent.left
                        anchors.leftMargin: 2 * maincomponent.pixelScaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 18 * maincomponent.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        text: maincomponent.itemText
                        textFormat: Text.PlainText
                        font: maincomponent.placeholderFont
                        color: "black"
                        clip: true
                        visible: maincomponent.itemText.length !== 0
                    }
                    // The white picker glyphs sit on an accent square, as on the map's inspector.
                    Rectangle {
                        anchors.centerIn: icon
                        width: icon.width + 4 * maincomponent.pixelScaleFactor
                        height: icon.height + 4 * maincomponent.pixelScaleFactor
                        radius: 2 * maincomponent.pixelScaleFactor
                        color: "#4d9adf"
                        visible: modelData.size > 0
                    }
                    Image {
                        id: icon
                        objectName: modelData.name + "PickerIcon"
                        anchors.right: parent.right
                        anchors.rightMargin: modelData.margin * maincomponent.pixelScaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        width: modelData.size > 0 ? modelData.size * maincomponent.pixelScaleFactor : implicitWidth
                        height: modelData.size > 0 ? modelData.size * maincomponent.pixelScaleFactor : implicitHeight
                        source: modelData.icon !== "" ? modelData.icon + maincomponent.hidpi + ".png"
                              : maincomponent.contextInputType == "R" ? "qrc:/ICD/icons2/AIDelegate/PreviewIconRACI_R_12px" + maincomponent.hidpi + ".png"
                              : maincomponent.contextInputType == "A" ? "qrc:/ICD/icons2/AIDelegate/PreviewIconRACI_A_12px" + maincomponent.hidpi + ".png"
                              : maincomponent.contextInputType == "C" ? "qrc:/ICD/icons2/AIDelegate/PreviewIconRACI_C_12px" + maincomponent.hidpi + ".png"
                              : maincomponent.contextInputType == "I" ? "qrc:/ICD/icons2/AIDelegate/PreviewIconRACI_I_12px" + maincomponent.hidpi + ".png"
                              : "qrc:/ICD/icons2/AIDelegate/PreviewIconContext12px.png"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onPressed: {
                            valueText.focus = true
                            var x = Math.round(icon.x)
                            var y = Math.round(icon.y)
                            if (index === 0)
                                maincomponent.displayDatePickerAt(modelData.field, x, y)
                            else if (index === 1)
                                maincomponent.displayContextPickerAt(maincomponent.contextInputType, x, y)
                            else if (index === 2)
                                maincomponent.displaySecurityLevelPickerAt(modelData.field, x, y)
                            else
                                maincomponent.displayRepeatPickerAt(modelData.field, x, y)
                        }
                    }
                }
            }
        }
    }
}
