import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// One contact, address or location field of the context settings panel: icon, label and inline
// input over a separator. A commit writes the row's column through the controller; clicks beside
// the input start editing it.
Item {
    id: row

    // The panel: its uid, loading flag, layout values and the value property this row shows.
    property Item inspector: null
    property string key: ""
    property string valueProperty: ""
    property string iconName: ""
    property bool separatorInset: false
    property bool separatorUnscaled: false
    property real inputMargin: 3
    property bool activateOnPress: false
    property bool logCommit: false
    property alias label: rowLabel
    property alias input: rowInput

    readonly property real pixelScaleFactor: inspector ? inspector.pixelScaleFactor : 1
    readonly property string value: inspector && valueProperty !== "" ? inspector[valueProperty] : ""

    height: inspector ? inspector.labelLineHeight : 32
    anchors.left: parent.left
    anchors.right: parent.right

    // Ends an edit still open in the field, storing what was typed.
    function commitEdit() {
        if (rowInput.isEditing || rowInput.isModified)
            rowInput.endEdit(true)
    }

    // Shows the stored value again: nothing typed for another context stays in the field.
    function showStoredValue() {
        rowInput.endEdit(false)
    }

    function commit(title) {
        if (logCommit)
            console.debug("MapExtContextSettingsInspector inTitleUpdated " + title)
        QtHandler.endEdit(true)
        QtHandler.closeAllPickers()
        // The input counts a value the controller filled in as a change: the stored value is
        // not written back as the user's.
        if (inspector.itemIsLoading || title === value)
            return
        // Shown before the write: a text the database refuses is replaced by the refill that follows.
        inspector[valueProperty] = title
        QtHandler.setTextFieldForContext(inspector.contextUID, key, title)
    }

    MouseArea {
        objectName: row.objectName + "MouseArea"
        anchors.fill: parent
        onPressed: if (row.activateOnPress) rowInput.activateControl(true)
        onClicked: if (!row.activateOnPress) rowInput.activateControl(true)
    }

    Image {
        anchors.left: parent.left
        anchors.leftMargin: 8 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 24 * row.pixelScaleFactor
        height: 24 * row.pixelScaleFactor
        visible: row.iconName !== ""
        source: row.iconName !== "" && row.inspector ? "pics/" + row.iconName + row.inspector.hidpi + ".png" : ""
    }

    Text {
        id: rowLabel
        objectName: row.objectName + "Label"
        anchors.left: parent.left
        anchors.leftMargin: 44 * row.pixelScaleFactor
        anchors.right: parent.right
        anchors.rightMargin: 8 * row.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        font: row.inspector ? row.inspector.labelFont : XATheme.lightFont(13 * row.pixelScaleFactor)
        renderType: row.inspector ? row.inspector._globalFontRenderType : XATheme.uiFeatureRenderStyle
        textFormat: Text.PlainText
    }

    MapExtInspectorInlineTextInput {
        id: rowInput
        objectName: row.objectName + "Input"
        anchors.right: parent.right
        anchors.rightMargin: 6 * row.pixelScaleFactor
        anchors.top: parent.top
        anchors.topMargin: row.inputMargin * row.pixelScaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: row.inputMargin * row.pixelScaleFactor
        width: 200 * row.pixelScaleFactor
        pixelScaleFactor: row.pixelScaleFactor
        text: row.value
        defaultText: row.value
        isEditable: true
        onTitleUpdated: row.commit(title)
    }

    Rectangle {
        objectName: row.objectName + "Separator"
        anchors.left: parent.left
        anchors.leftMargin: row.separatorInset ? 38 * row.pixelScaleFactor : 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: row.separatorUnscaled ? 1 : 1 * row.pixelScaleFactor
        color: row.inspector ? row.inspector.divisionLineColor : "#c8c7cc"
    }
}
