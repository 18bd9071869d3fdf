import QtQuick 2.8
import QtQuick.Controls 2.1

// A backstage section: a column of entries under a back bar, and a detail area that shows the
// chosen entry's panel, beside the column in the wide layout and over it in the narrow one.
// Entries go into the column; the panel goes into detailArea.
RibbonBackstagePage {
    id: ribbonBackstageMenuPage

    property int selectedButton: 0
    property int navLayoutWidth: 188 * pixelScaleFactor
    property int detailsLayoutWidth: 320 * pixelScaleFactor
    property color basicBackgroundColor: "#4394fd"
    property bool backButtonForOptionsDarkTheme: false
    default property alias entries: ribbonBackstageButtonColumn.data
    property alias detailArea: ribbonBackstageActionArea.data

    backButtonBackgroundColor: basicBackgroundColor
    slideDistance: navLayoutWidth

    Rectangle {
        id: ribbonBackstageButtonBar
        objectName: "ribbonBackstageButtonBar"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: ribbonBackstageMenuPage.navLayoutWidth
        color: ribbonBackstageMenuPage.basicBackgroundColor

        RibbonBarBackstageButton {
            id: ribbonBackstageBackButton
            objectName: "ribbonBackstageBackButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            backButton: true
            text: ribbonBackstageMenuPage.backButtonLabel
            basicBlueColor: ribbonBackstageMenuPage.backButtonBackgroundColor
            wideLayoutMode: ribbonBackstageMenuPage.wideLayoutMode
            pixelScaleFactor: ribbonBackstageMenuPage.pixelScaleFactor
            onTriggered: ribbonBackstageMenuPage.leavePage()
        }

        Flickable {
            id: ribbonBackstageMenuScrollview
            objectName: "ribbonBackstageMenuScrollview"
            anchors.top: ribbonBackstageBackButton.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            focus: true
            clip: true
            pixelAligned: true
            interactive: contentHeight > height
            contentHeight: ribbonBackstageButtonColumn.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: ribbonBackstageButtonColumn
                objectName: "ribbonBackstageButtonColumn"
                width: ribbonBackstageMenuScrollview.width
                height: implicitHeight
            }
        }
    }

    Rectangle {
        id: ribbonBackstageActionArea
        objectName: "ribbonBackstageActionArea"
        color: "transparent"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: ribbonBackstageMenuPage.wideLayoutMode ? ribbonBackstageButtonBar.right : parent.left
        visible: ribbonBackstageMenuPage.wideLayoutMode || ribbonBackstageMenuPage.selectedButton > 0
    }
}
