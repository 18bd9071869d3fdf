import QtQuick 2.8
import QtQuick.Controls 2.1
import com.brindlewax.XATheme 1.0
import ".."

// What every settings page is: a back bar over a scrolling column of rows. Beside a host's column
// (wide layout) the page keeps side margins; over it (narrow layout) it slides in and out by the
// width of the host's column, navLayoutWidth, which it reads from the host that creates it.
// The rows go into the page as its children.
RibbonBackstagePage {
    id: settingsMenuGeneral
    objectName: "settingsMenuGeneral"

    property bool displayBackButton: true
    property bool backButtonDarkTheme: true
    property color basicBackgroundColor: "#4394fd"
    property color actionAreaColor: wideLayoutMode ? "transparent" : "#f0f0f0"
    default property alias rows: settingsOptionsColumn.data
    readonly property Item optionsColumn: settingsOptionsColumn

    // Scrolls the rows to y, kept between the first and the last row.
    function scrollTo(y) {
        var end = Math.max(0, settingsMenuScrollview.contentHeight - settingsMenuScrollview.height)
        settingsMenuScrollview.cancelFlick()
        settingsMenuScrollview.contentY = Math.max(0, Math.min(y, end))
    }

    // Scrolls the least that shows the whole of a row (its top, when it is higher than the view).
    function scrollIntoView(item) {
        if (!item || !item.visible)
            return
        settingsOptionsColumn.forceLayout()
        var top = item.mapToItem(settingsOptionsColumn, 0, 0).y
        var target = settingsMenuScrollview.contentY
        if (top + item.height > target + settingsMenuScrollview.height)
            target = top + item.height - settingsMenuScrollview.height
        if (top < target)
            target = top
        scrollTo(target)
    }

    wideSideMargin: 32 * pixelScaleFactor
    slideDistance: typeof navLayoutWidth === "undefined" ? 0 : navLayoutWidth

    Rectangle {
        id: settingsMenuGeneralActionArea
        objectName: "settingsMenuGeneralActionArea"
        anchors.fill: parent
        color: settingsMenuGeneral.actionAreaColor

        RibbonBarBackstageButton {
            id: ribbonBackstageBackButton
            objectName: "ribbonBackstageBackButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            backButton: true
            visible: settingsMenuGeneral.displayBackButton
            text: settingsMenuGeneral.backButtonLabel
            darkTheme: settingsMenuGeneral.backButtonDarkTheme
            basicBlueColor: settingsMenuGeneral.backButtonBackgroundColor
            wideLayoutMode: settingsMenuGeneral.wideLayoutMode
            pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
            onTriggered: settingsMenuGeneral.leavePage()
        }

        Flickable {
            id: settingsMenuScrollview
            objectName: "settingsMenuScrollview"
            anchors.top: settingsMenuGeneral.displayBackButton ? ribbonBackstageBackButton.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: settingsWriteFailureLine.visible ? settingsWriteFailureLine.top : parent.bottom
            clip: true
            pixelAligned: true
            focus: true
            boundsBehavior: Flickable.StopAtBounds
            contentHeight: settingsOptionsColumn.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            // Keys that reach the page from a row, or from a field that does not use them.
            Keys.onPressed: {
                var line = 48 * settingsMenuGeneral.pixelScaleFactor
                var target = contentY
                if (event.key === Qt.Key_Up)
                    target -= line
                else if (event.key === Qt.Key_Down)
                    target += line
                else if (event.key === Qt.Key_PageUp)
                    target -= Math.max(line, height - line)
                else if (event.key === Qt.Key_PageDown)
                    target += Math.max(line, height - line)
                else if (event.key === Qt.Key_Home)
                    target = 0
                else if (event.key === Qt.Key_End)
                    target = contentHeight
                else
                    return
                settingsMenuGeneral.scrollTo(target)
                event.accepted = true
            }

            // Behind the rows: a press on a caption or between rows gives the page the keyboard.
            MouseArea {
                objectName: "settingsPageFocusArea"
                width: settingsOptionsColumn.width
                height: Math.max(settingsOptionsColumn.height, settingsMenuScrollview.height)
                onPressed: {
                    settingsMenuScrollview.forceActiveFocus()
                    mouse.accepted = false
                }
            }

            Column {
                id: settingsOptionsColumn
                objectName: "settingsOptionsColumn"
                width: settingsMenuScrollview.width
                height: implicitHeight
            }
        }

        // A setting the settings file did not take: said below the rows, on every page, until one is
        // saved. The rows move up by its height, so the row just picked stays in sight.
        Rectangle {
            id: settingsWriteFailureLine
            objectName: "settingsWriteFailure"
            readonly property string text: typeof QtPreferencesHandler !== "undefined" && QtPreferencesHandler
                                           ? QtPreferencesHandler.settingsWriteFailure : ""
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: settingsWriteFailureText.implicitHeight + 16 * settingsMenuGeneral.pixelScaleFactor
            color: "#fdecea"
            visible: text !== ""
            onVisibleChanged: if (visible) Qt.callLater(function() {
                settingsMenuGeneral.scrollTo(settingsMenuScrollview.contentY + settingsWriteFailureLine.height)
            })

            Text {
                id: settingsWriteFailureText
                objectName: "settingsWriteFailureText"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: 12 * settingsMenuGeneral.pixelScaleFactor
                text: settingsWriteFailureLine.text
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font: XATheme.lightFont(15 * settingsMenuGeneral.pixelScaleFactor)
                color: "#c0392b"
                renderType: XATheme.uiFeatureRenderStyle
            }
        }
    }
}
