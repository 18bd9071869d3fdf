import QtQuick 2.8
import QtQuick.Controls 2.1
import "PrintAndExport"

// The print section of the backstage: one entry that opens the print-to-printer panel.
RibbonBackstageMenuPage {
    id: ribbonBackstagePrintMenuItem
    objectName: "ribbonBackstagePrintMenuItem"

    RibbonBarBackstageButton {
        objectName: "printMenuCaption"
        width: parent.width
        titleButton: true
        text: qsTr("Print and Export")
        basicBlueColor: ribbonBackstagePrintMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstagePrintMenuItem.pixelScaleFactor
    }
    RibbonBarBackstageButton {
        objectName: "printMenuToPrinter"
        width: parent.width
        text: qsTr("To Printer")
        isSelected: ribbonBackstagePrintMenuItem.selectedButton === 1
        basicBlueColor: ribbonBackstagePrintMenuItem.basicBackgroundColor
        pixelScaleFactor: ribbonBackstagePrintMenuItem.pixelScaleFactor
        onTriggered: ribbonBackstagePrintMenuItem.selectedButton = 1
    }

    detailArea: PrintPanelToPrinter {
        id: printPanelToPrinter
        objectName: "printPanelToPrinter"
        anchors.fill: parent
        pixelScaleFactor: ribbonBackstagePrintMenuItem.pixelScaleFactor
        wideLayoutMode: ribbonBackstagePrintMenuItem.wideLayoutMode
        backButtonLabel: qsTr("To Printer")
        backButtonBackgroundColor: ribbonBackstagePrintMenuItem.backButtonBackgroundColor
        backButtonDarkTheme: ribbonBackstagePrintMenuItem.backButtonForOptionsDarkTheme
        visible: ribbonBackstagePrintMenuItem.selectedButton === 1
        onHideBackstage: ribbonBackstagePrintMenuItem.selectedButton = 0
    }
}
