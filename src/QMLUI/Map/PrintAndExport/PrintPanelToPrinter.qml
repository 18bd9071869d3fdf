import QtQuick 2.8
import "../Settings"

// Printing the shown list: as a checklist, or as a task sheet with a font and a note size. The
// choices live in the rows as long as the page does; Print Now hands them to the print manager.
SettingsPanelFrame {
    id: settingsMenuGeneral

    actionAreaColor: "#f0f0f0"
    wideSideMargin: 0

    function printNow() {
        console.debug("START PRINTING")
        QtPreferencesHandler.printNow(toPrinterListTypeSelector.currentSegmentSelection,
                                      toPrinterFontSize.currentSegmentSelection,
                                      toPrinterNoteSize.currentSegmentSelection, false)
    }

    ToPrinterOptionListTypeSelector {
        id: toPrinterListTypeSelector
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
    }
    ToPrinterOptionFontSize {
        id: toPrinterFontSize
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: toPrinterListTypeSelector.currentSegmentSelection === 1
    }
    ToPrinterOptionNoteSize {
        id: toPrinterNoteSize
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        visible: toPrinterListTypeSelector.currentSegmentSelection === 1
    }
    ToPrinterOptionPrintNow {
        pixelScaleFactor: settingsMenuGeneral.pixelScaleFactor
        onActionFinished: settingsMenuGeneral.printNow()
    }
}
