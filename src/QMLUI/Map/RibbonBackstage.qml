import QtQuick 2.8
import QtQuick.Controls 2.1
import QtQuick.Window 2.2

// The backstage: a layer over the map that closes it when clicked, and a panel at the right edge
// with the menu column; a chosen section's page covers the column.
Item {
    id: ribbonBackstageLayoutItem
    objectName: "ribbonBackstageLayoutItem"

    property real pixelScaleFactor: 1.0
    property int selectedButton: 0
    property bool wideLayoutMode: false
    property int _calcNavLayoutWidth: width
    property int _calcDetailsLayoutWidth: width
    property color selectionBackgroundColor: "#0068d8"
    property alias sectionInfo: ribbonBackstageAreaInfoMenu_
    property alias sectionPrint: ribbonBackstageAreaPrintMenu_
    property alias sectionSettings: ribbonBackstageSettingsMenu_
    // Whether the information page's slide-out began because the backstage was hidden: its end
    // must not close a backstage that was shown again in the meantime.
    property bool _infoSlideStartedHidden: false

    signal hideBackstage()

    function preselectSection(section) {
        selectedButton = section === "INFO" ? 1 : section === "PRINT" ? 2 : section === "SETTINGS" ? 3 : 0
    }
    function preselectSettingsSection(section) {
        ribbonBackstageSettingsMenu_.preselectSection(section)
    }
    function reloadSettingsForCalendar() {
        ribbonBackstageSettingsMenu_.reloadSettingsForCalendar()
    }

    Rectangle {
        id: ribbonBackstageOverlay_
        objectName: "ribbonBackstageOverlay_"
        anchors.fill: parent
        color: "transparent"

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            propagateComposedEvents: false
            onClicked: ribbonBackstageLayoutItem.hideBackstage()
            onWheel: wheel.accepted = true
            onPressed: console.debug("RibbonBackstage overlay pressed")
        }
    }

    Rectangle {
        id: ribbonBackstageBackground
        objectName: "ribbonBackstageBackground"
        color: "white"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: Math.min(320 * ribbonBackstageLayoutItem.pixelScaleFactor, ribbonBackstageLayoutItem.width)

        MouseArea {
            id: ribbonBackgroundMouseArea
            objectName: "ribbonBackgroundMouseArea"
            anchors.fill: parent
            onClicked: QtHandler.closeAllPickers()
            onPressed: console.debug("RibbonBackstage panel pressed")
        }

        Rectangle {
            id: ribbonBackstageHeader
            objectName: "ribbonBackstageHeader"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            height: 0
            color: "#888888"
        }

        Rectangle {
            id: ribbonBackstageButtonBar
            objectName: "ribbonBackstageButtonBar"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: ribbonBackstageLayoutItem._calcNavLayoutWidth
            color: ribbonBackstageLayoutItem.selectionBackgroundColor

            RibbonBarBackstageButton {
                id: ribbonBackstageBackButton
                objectName: "ribbonBackstageBackButton"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.right: parent.right
                backButton: true
                showBackButtonIcon: false
                text: qsTr("BRINDLEWAX")
                basicBlueColor: ribbonBackstageHeader.color
                pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                onTriggered: ribbonBackstageLayoutItem.hideBackstage()

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: "#919191"
                }
            }

            Flickable {
                id: ribbonBackstageMenuScrollview
                objectName: "ribbonBackstageMenuScrollview"
                anchors.top: ribbonBackstageBackButton.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                focus: true
                pixelAligned: true
                // Takes every click below the entries too: closing the pickers from there would hide the
                // backstage with them.
                contentHeight: ribbonBackstageButtonColumn.height
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: ribbonBackstageButtonColumn
                    objectName: "ribbonBackstageButtonColumn"
                    width: ribbonBackstageMenuScrollview.width
                    height: implicitHeight

                    RibbonBarBackstageButton {
                        objectName: "backstageCaption"
                        width: parent.width
                        titleButton: true
                        text: typeof QtHandler !== "undefined" && QtHandler ? QtHandler.getFullAppName() : ""
                        subtitle: qsTr("by Brindlewax")
                        pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                    }
                    RibbonBarBackstageButton {
                        objectName: "backstageEntryAbout"
                        width: parent.width
                        text: qsTr("About")
                        isSelected: ribbonBackstageLayoutItem.selectedButton === 1
                        pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                        onTriggered: ribbonBackstageLayoutItem.selectedButton = 1
                    }
                    RibbonBarBackstageButton {
                        objectName: "backstageEntryPrint"
                        width: parent.width
                        text: qsTr("Print")
                        isSelected: ribbonBackstageLayoutItem.selectedButton === 2
                        pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                        onTriggered: ribbonBackstageLayoutItem.selectedButton = 2
                    }
                    RibbonBarBackstageButton {
                        objectName: "backstageEntrySettings"
                        width: parent.width
                        text: qsTr("Settings")
                        isSelected: ribbonBackstageLayoutItem.selectedButton === 3
                        pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                        onTriggered: ribbonBackstageLayoutItem.selectedButton = 3
                    }
                }
            }
        }

        Rectangle {
            id: ribbonBackstageActionArea
            objectName: "ribbonBackstageActionArea"
            color: "transparent"
            anchors.fill: parent
            visible: ribbonBackstageLayoutItem.selectedButton > 0

            Item {
                id: ribbonBackstageAreaInfoMenu
                anchors.fill: parent
                visible: ribbonBackstageLayoutItem.selectedButton === 1

                RibbonBackstageInfoMenu {
                    id: ribbonBackstageAreaInfoMenu_
                    objectName: "ribbonBackstageAreaInfoMenu_"
                    anchors.fill: parent
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: ribbonBackstageLayoutItem._calcNavLayoutWidth
                    detailsLayoutWidth: ribbonBackstageLayoutItem._calcDetailsLayoutWidth
                    backButtonLabel: qsTr("About")
                    backButtonBackgroundColor: ribbonBackstageHeader.color
                    onStateChanged: {
                        if (state === "collapsed")
                            ribbonBackstageLayoutItem._infoSlideStartedHidden = !ribbonBackstageLayoutItem.visible
                    }
                    onHideBackstage: {
                        console.debug("RibbonBackstage info page hideBackstage")
                        // A page that slid out because another section was chosen closes nothing.
                        if (ribbonBackstageLayoutItem.selectedButton !== 1)
                            return
                        var late = ribbonBackstageLayoutItem._infoSlideStartedHidden && ribbonBackstageLayoutItem.visible
                        ribbonBackstageLayoutItem.selectedButton = 0
                        if (!late)
                            ribbonBackstageLayoutItem.hideBackstage()
                    }
                }
            }
            Item {
                id: ribbonBackstageAreaPrintMenu
                anchors.fill: parent
                visible: ribbonBackstageLayoutItem.selectedButton === 2

                RibbonBackstagePrintMenu {
                    id: ribbonBackstageAreaPrintMenu_
                    objectName: "ribbonBackstageAreaPrintMenu_"
                    anchors.fill: parent
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: ribbonBackstageLayoutItem._calcNavLayoutWidth
                    detailsLayoutWidth: ribbonBackstageLayoutItem._calcDetailsLayoutWidth
                    backButtonLabel: qsTr("Print")
                    backButtonBackgroundColor: ribbonBackstageHeader.color
                    onHideBackstage: {
                        if (ribbonBackstageLayoutItem.selectedButton === 2)
                            ribbonBackstageLayoutItem.selectedButton = 0
                    }
                }
            }
            Item {
                id: ribbonBackstageAreaSettingsMenu
                anchors.fill: parent
                visible: ribbonBackstageLayoutItem.selectedButton === 3

                RibbonBackstageSettingsMenu {
                    id: ribbonBackstageSettingsMenu_
                    objectName: "ribbonBackstageSettingsMenu_"
                    anchors.fill: parent
                    pixelScaleFactor: ribbonBackstageLayoutItem.pixelScaleFactor
                    wideLayoutMode: ribbonBackstageLayoutItem.wideLayoutMode
                    navLayoutWidth: ribbonBackstageLayoutItem._calcNavLayoutWidth
                    detailsLayoutWidth: ribbonBackstageLayoutItem._calcDetailsLayoutWidth
                    backButtonLabel: qsTr("Settings")
                    backButtonBackgroundColor: ribbonBackstageHeader.color
                    onHideBackstage: {
                        if (ribbonBackstageLayoutItem.selectedButton === 3)
                            ribbonBackstageLayoutItem.selectedButton = 0
                    }
                }
            }
        }
    }
}
