import QtQuick 2.15
import com.brindlewax.XATheme 1.0

// The "Search or create..." field of the list pickers, with its search and clear icons and the
// editing steps that hosts drive from outside the field. Typing asks for a reload once the keys
// pause, so a burst of keys builds one list, not one per key.
Rectangle {
    id: filterBarFrame

    property real pixelScaleFactor: 1.0
    property string hidpi: pixelScaleFactor < 2 ? "" : "@2x"
    property bool desktopStyle: true
    property bool darkBackgroundUIStyle: false
    property font syleFont: XATheme.lightFont(11 * pixelScaleFactor)
    property color placeholderColor: "#b8b8b8"
    property color textColor: "black"
    property int fontRenderType: XATheme.uiFeatureRenderStyle
    property int reloadDelay: 150
    property string logPrefix: ""
    property alias text: filterTextInput.text
    property alias field: filterTextInput
    readonly property string _os: XATheme.platformOS

    signal reloadRequested()
    signal returnPressed()
    signal escapePressed()

    function cancelPendingReload() { reloadDelay_.stop() }

    function activate() {
        filterTextInput.focus = true
        filterTextInput.forceActiveFocus()
        filterTextInput.selectAll()
    }

    function insertText(value) {
        filterTextInput.insert(filterTextInput.cursorPosition, value)
    }

    function removeBeforeCursor() {
        var field = filterTextInput
        if (field.selectedText.length > 0)
            field.remove(field.selectionStart, field.selectionEnd)
        else if (field.cursorPosition > 0)
            field.remove(field.cursorPosition - 1, field.cursorPosition)
    }

    function removeAfterCursor() {
        var field = filterTextInput
        if (field.selectedText.length > 0)
            field.remove(field.selectionStart, field.selectionEnd)
        else if (field.cursorPosition < field.length)
            field.remove(field.cursorPosition, field.cursorPosition + 1)
    }

    function moveCursorLeft() {
        var field = filterTextInput
        if (field.selectedText.length > 0) {
            var start = field.selectionStart
            field.deselect()
            field.cursorPosition = start
        } else if (field.cursorPosition > 0) {
            field.cursorPosition = field.cursorPosition - 1
        }
    }

    function moveCursorRight() {
        var field = filterTextInput
        if (field.selectedText.length > 0) {
            var end = field.selectionEnd
            field.deselect()
            field.cursorPosition = end
        } else if (field.cursorPosition < field.length) {
            field.cursorPosition = field.cursorPosition + 1
        }
    }

    height: (desktopStyle ? 22 : 32) * pixelScaleFactor
    radius: _os === "osx" || _os === "ios" ? 2 * pixelScaleFactor : 0

    Timer {
        id: reloadDelay_
        interval: filterBarFrame.reloadDelay
        onTriggered: filterBarFrame.reloadRequested()
    }

    MouseArea {
        anchors.fill: parent
        onClicked: filterTextInput.forceActiveFocus()
    }

    Image {
        objectName: "searchIcon_"
        anchors.left: parent.left
        anchors.leftMargin: 3 * filterBarFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 12 * filterBarFrame.pixelScaleFactor
        height: 12 * filterBarFrame.pixelScaleFactor
        source: filterBarFrame.darkBackgroundUIStyle
                ? "qrc:/ISB/icons/Icon Set White Small/isbFindWhite" + filterBarFrame.hidpi + ".png"
                : "qrc:/ISRB/icons/Icon Set Real Black Small/isbFind" + filterBarFrame.hidpi + ".png"
        MouseArea {
            anchors.fill: parent
            onClicked: filterTextInput.focus = true
        }
    }

    Text {
        objectName: "filterPlaceholder_"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * filterBarFrame.pixelScaleFactor
        anchors.rightMargin: 20 * filterBarFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        visible: filterTextInput.text.length === 0 && !Qt.inputMethod.visible
        text: qsTr("Search or create...")
        font: filterBarFrame.syleFont
        color: filterBarFrame.placeholderColor
        renderType: filterBarFrame.fontRenderType
    }

    TextInput {
        id: filterTextInput
        objectName: "filterTextInput"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * filterBarFrame.pixelScaleFactor
        anchors.rightMargin: 20 * filterBarFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        font: filterBarFrame.syleFont
        color: filterBarFrame.textColor
        selectionColor: "#b9d4fe"
        selectByMouse: true
        clip: true
        focus: true
        cursorVisible: activeFocus
        renderType: filterBarFrame.fontRenderType

        onTextChanged: {
            console.debug(filterBarFrame.logPrefix + "filter changed: " + text)
            reloadDelay_.restart()
        }
        onEditingFinished: console.debug(filterBarFrame.logPrefix + "filter editing finished")
        Keys.onReturnPressed: filterBarFrame.returnPressed()
        Keys.onEnterPressed: filterBarFrame.returnPressed()
        Keys.onEscapePressed: filterBarFrame.escapePressed()
    }

    Image {
        objectName: "clearButton_"
        anchors.right: parent.right
        anchors.rightMargin: 3 * filterBarFrame.pixelScaleFactor
        anchors.verticalCenter: parent.verticalCenter
        width: 15 * filterBarFrame.pixelScaleFactor
        height: 15 * filterBarFrame.pixelScaleFactor
        visible: filterTextInput.text.length > 0
        source: "qrc:/IC2/icons2/SearchFieldClearButton15px" + filterBarFrame.hidpi + ".png"
        MouseArea {
            anchors.fill: parent
            onClicked: {
                filterTextInput.text = ""
                filterBarFrame.cancelPendingReload()
                filterBarFrame.reloadRequested()
            }
        }
    }
}
