import QtQuick 2.8
import QtQuick.Controls 2.1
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
            anchors.bottom: parent.bottom
            clip: true
            pixelAligned: true
            focus: true
            contentHeight: settingsOptionsColumn.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: settingsOptionsColumn
                objectName: "settingsOptionsColumn"
                width: settingsMenuScrollview.width
                height: implicitHeight
            }
        }
    }
}
