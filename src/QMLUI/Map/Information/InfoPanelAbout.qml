import QtQuick 2.8
import QtQuick.Window 2.2
import QtQuick.Controls 2.1
import ".."

// The about panel: the product band above the facts of this device, under an optional back bar.
// In the narrow layout it slides by the host's navLayoutWidth.
RibbonBackstagePage {
    id: settingsMenuGeneral
    objectName: "settingsMenuGeneral"

    property bool backButtonDarkTheme: true
    property bool showBackstageButton: true

    // One text, so a translation orders its parts; the factor in the language's number form ("1,5").
    readonly property string densityText: qsTr("Density %1 for scale factor %2").arg(hidpi === "" ? "@1x" : hidpi)
                                          .arg(Number(pixelScaleFactor).toLocaleString(Qt.locale(), "g", 3))
    readonly property string dimensionsText: qsTr("Dimensions") + " " + Screen.height + " ("
                                             + Screen.desktopAvailableHeight + ")" + " x " + " " + Screen.width
                                             + " (" + Screen.desktopAvailableWidth + ")"
    readonly property string orientationText: qsTr("Orientation") + " " + Screen.orientation

    function languageText() {
        if (typeof xaGlobalsHandler === "undefined" || !xaGlobalsHandler)
            return ""
        return qsTr("Language ") + xaGlobalsHandler.activeLanguage() + " " + xaGlobalsHandler.systemLanguageString()
    }

    slideDistance: typeof navLayoutWidth === "undefined" ? 0 : navLayoutWidth

    onVisibleChanged: anchors.rightMargin = 0

    Rectangle {
        id: settingsMenuGeneralActionArea
        objectName: "settingsMenuGeneralActionArea"
        anchors.fill: parent
        color: settingsMenuGeneral.wideLayoutMode ? "transparent" : "#f0f0f0"

        RibbonBarBackstageButton {
            id: ribbonBackstageBackButton
            objectName: "ribbonBackstageBackButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.right: parent.right
            visible: settingsMenuGeneral.showBackstageButton
            backButton: true
            text: settingsMenuGeneral.backButtonLabel
            basicBlueColor: settingsMenuGeneral.backButtonBackgroundColor
            darkTheme: settingsMenuGeneral.backButtonDarkTheme
            wideLayoutMode: settingsMenuGeneral.wideLayoutMode
            pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
            onTriggered: settingsMenuGeneral.leavePage()
        }

        Flickable {
            id: settingsMenuScrollview
            objectName: "settingsMenuScrollview"
            anchors.top: settingsMenuGeneral.showBackstageButton ? ribbonBackstageBackButton.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            focus: true
            clip: true
            pixelAligned: true
            interactive: contentHeight > height
            contentHeight: settingsOptionsColumn.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: settingsOptionsColumn
                objectName: "settingsOptionsColumn"
                width: settingsMenuScrollview.width
                height: implicitHeight

                InfoOptionAboutApp {
                    objectName: "infoOptionAboutApp"
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                }
                PanelSectionSpacer {
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                }
                PanelSectionHeader {
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: qsTr("About this Device")
                }
                PanelSectionInfo {
                    objectName: "aboutDensityRow"
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: settingsMenuGeneral.densityText
                }
                PanelSectionInfo {
                    objectName: "aboutDimensionsRow"
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: settingsMenuGeneral.dimensionsText
                }
                PanelSectionInfo {
                    objectName: "aboutOrientationRow"
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: settingsMenuGeneral.orientationText
                }
                PanelSectionSpacer {
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                }
                PanelSectionHeader {
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    label: qsTr("Device Properties")
                }
                PanelSectionInfo {
                    objectName: "aboutLanguageRow"
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                    leftSpacing: 32 * settingsMenuGeneral.pixelScaleFactor
                    // Neither call notifies a change: read once, when the row is made.
                    Component.onCompleted: label = settingsMenuGeneral.languageText()
                }
                PanelSectionSpacer {
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                }
                PanelSectionSpacer {
                    width: parent.width
                    pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
                }
            }
        }
    }
}
